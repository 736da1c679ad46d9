#!/usr/bin/env bash
# Runs tests/scripts/check-project-paths.sh on small trees: a clean one passes
# silently; each planted path outside the project fails naming its line.
set -uo pipefail

check=$(cd "$(dirname "$0")" && pwd)/check-project-paths.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
# kept apart, so that this file names no such path itself
up=..
home=home

plant() {  # plant TREE FILE TEXT...
  local tree=$1 file=$2
  shift 2
  mkdir -p "$(dirname "$tree/$file")"
  printf '%s\n' "$@" >"$tree/$file"
}

# Paths inside the project, system paths, and code outside the checked
# folders (the document may read a file a person names anywhere).
clean=$work/clean
plant "$clean" tests/docx/DocxTables_test.cpp \
  'return std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/docx/" + name;' '#include "../support/ProgramFolder.h"'
plant "$clean" tests/scripts/x_test.sh 'check=$(cd "$(dirname "$0")/'"$up/$up"'" && pwd)/scripts/check-layers'
plant "$clean" bench/Large.cpp 'auto p = "/usr/share/fonts/truetype"; auto q = "/tmp/x";'
plant "$clean" CMakeLists.txt 'add_test(NAME t COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-layers ${CMAKE_SOURCE_DIR})'
plant "$clean" docx/lookup/Lookup.cpp 'auto p = "'"$up"'/shared/notes";'

out=$("$check" "$clean" 2>&1)
rc=$?
if [ $rc -ne 0 ] || [ -n "$out" ]; then
  echo "FAIL clean tree: exit $rc, output:"
  echo "$out"
  failures=$((failures + 1))
fi

n=0
expect_named() {  # expect_named NAME FILE WHERE TEXT...
  local name=$1 file=$2 where=$3
  shift 3
  n=$((n + 1))
  local tree=$work/case$n
  cp -r "$clean" "$tree"
  plant "$tree" "$file" "$@"
  local out rc
  out=$("$check" "$tree" 2>&1)
  rc=$?
  if [ $rc -eq 0 ] || ! grep -q "^$where:" <<<"$out" || [ "$(wc -l <<<"$out")" -ne 1 ]; then
    echo "FAIL $name: exit $rc, expected one line at $where, got:"
    echo "$out"
    failures=$((failures + 1))
  fi
}

expect_named "the design folder from a test" tests/docx/Reader_test.cpp tests/docx/Reader_test.cpp:2 \
  '#include <string>' 'auto p = std::string(ZARN_SOURCE_DIR) + "/'"$up"'/shared/fixtures/docx/a.docx";'
expect_named "above the root from a benchmark" bench/Lookup.cpp bench/Lookup.cpp:1 \
  'auto p = std::string(ZARN_SOURCE_DIR) + "/'"$up"'/other/large.docx";'
expect_named "above the root in the build" CMakeLists.txt CMakeLists.txt:1 \
  'set(FIXTURES ${CMAKE_SOURCE_DIR}/'"$up"')'
expect_named "a developer's folder in a script" scripts/run scripts/run:2 '#!/bin/sh' 'cd /'"$home"'/someone/zarn && make'
expect_named "the design folder in a fixture tool" tests/fixtures/docx/tools/make.py \
  tests/fixtures/docx/tools/make.py:1 'SRC = "'"$up"'/shared/fixtures"'

if [ $failures -ne 0 ]; then
  echo "$failures of the path check's cases failed"
  exit 1
fi
echo "path check: the clean tree passes, every planted path outside the project is named"
