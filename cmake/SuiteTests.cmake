# Run after a test program is linked (cmake -P): lists its tests and writes one
# ctest test per test suite, run as one process with --gtest_filter=Suite.*.
# A process start costs more than most tests (more again under the
# sanitizers), and a suite's tests share their fixture's set-up anyway.
#   EXE      the test program       OUT  the ctest file to write
#   WORKDIR  where the tests run     TIMEOUT  seconds per test of a suite
#   ENVIRONMENT  NAME=VALUE|NAME=VALUE... for every suite
#   PREFIX   put before each suite's name    LABEL  a label for every suite (may be empty)
#   FONTS    the fonts.conf every suite runs with (FONTCONFIG_FILE)
#   OTHER_FONTS, SOURCES  (optional) the suites of the test files under the
#            folder SOURCES that include a layout helper of tests/support run
#            once more with this fonts.conf, named "urw:" and the suite
#   SHARDS   (optional) Suite=n|Suite=n...: such a suite is registered as n
#            tests, "Suite/1" ... "Suite/n", each with ZARN_TEST_SHARD=k/n
#            (tests/support/Shards.h), so that its points are spread over them
cmake_policy(VERSION 3.25)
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
# The suites that check layout: those of the test files that include a
# layout helper (read here, after each link, so a new one counts at once).
set(layout_suites "")
if(OTHER_FONTS AND SOURCES)
  file(GLOB_RECURSE sources "${SOURCES}/*.cpp")
  foreach(source IN LISTS sources)
    file(READ "${source}" text)
    if(NOT text MATCHES "#include \"tests/support/(LayoutFits|CaptionsFit)\\.h\"")
      continue()
    endif()
    string(REGEX MATCHALL "TEST(_F|_P)?\\([ \n]*[A-Za-z0-9_]+" found "${text}")
    foreach(f IN LISTS found)
      string(REGEX REPLACE ".*\\([ \n]*" "" f "${f}")
      list(APPEND layout_suites "${f}")
    endforeach()
  endforeach()
endif()
set(script "")
function(add_suite test suite fonts)
  set(env "${environment};FONTCONFIG_FILE=${fonts}")
  if(ARGN)
    list(APPEND env ${ARGN})
  endif()
  string(APPEND script
    "add_test([==[${test}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==]"
    " TIMEOUT ${timeout} ENVIRONMENT [==[${env}]==])\n")
  if(LABEL)
    string(APPEND script "set_tests_properties([==[${test}]==] PROPERTIES LABELS [==[${LABEL}]==])\n")
  endif()
  set(script "${script}" PARENT_SCOPE)
endfunction()
string(REPLACE "|" ";" shards "${SHARDS}")
foreach(suite IN LISTS suites)
  math(EXPR timeout "${TIMEOUT} * ${tests_${suite}}")
  set(count 0)
  foreach(entry IN LISTS shards)
    if(entry MATCHES "^${suite}=([0-9]+)$")
      set(count ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(count GREATER 0)
    foreach(k RANGE 1 ${count})
      add_suite("${PREFIX}${suite}/${k}" "${suite}" "${FONTS}" "ZARN_TEST_SHARD=${k}/${count}")
    endforeach()
    continue()
  endif()
  add_suite("${PREFIX}${suite}" "${suite}" "${FONTS}")
  if(suite IN_LIST layout_suites)
    add_suite("${PREFIX}urw:${suite}" "${suite}" "${OTHER_FONTS}")
  endif()
endforeach()
file(WRITE "${OUT}" "${script}")
