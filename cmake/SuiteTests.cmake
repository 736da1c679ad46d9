# Run after a test program is linked (cmake -P): lists its tests and writes one
# ctest test per test suite, run as one process with --gtest_filter=Suite.*.
# A process start costs more than most tests (more again under the
# sanitizers), and a suite's tests share their fixture's set-up anyway.
#   EXE      the test program       OUT  the ctest file to write
#   WORKDIR  where the tests run     TIMEOUT  seconds per test of a suite
#   ENVIRONMENT  NAME=VALUE|NAME=VALUE... for every suite
#   PREFIX   put before each suite's name    LABEL  a label for every suite (may be empty)
execute_process(COMMAND "${EXE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc
  TIMEOUT 120)
if(NOT rc EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${rc}):\n${errors}${listing}")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
string(REPLACE "|" ";" environment "${ENVIRONMENT}")
set(suites "")
foreach(line IN LISTS lines)
  # a suite line is "Suite." (with "  # TypeParam = ..." after a typed one);
  # its tests follow, indented
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(tests_${suite} 0)
  elseif(line MATCHES "^  [^ ]" AND suites)
    math(EXPR tests_${suite} "${tests_${suite}} + 1")
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${EXE} lists no tests")
endif()
set(script "")
foreach(suite IN LISTS suites)
  math(EXPR timeout "${TIMEOUT} * ${tests_${suite}}")
  set(test "${PREFIX}${suite}")
  string(APPEND script
    "add_test([==[${test}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==]"
    " TIMEOUT ${timeout} ENVIRONMENT [==[${environment}]==])\n")
  if(LABEL)
    string(APPEND script "set_tests_properties([==[${test}]==] PROPERTIES LABELS [==[${LABEL}]==])\n")
  endif()
endforeach()
file(WRITE "${OUT}" "${script}")
