#!/usr/bin/env bash
# Runs scripts/check-paths on small trees: one whose paths stay inside passes
# silently; each planted path outside the project fails naming its place.
set -uo pipefail

check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-paths
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

plant() {  # plant TREE FILE TEXT...
  local tree=$1 file=$2
  shift 2
  mkdir -p "$(dirname "$tree/$file")"
  printf '%s\n' "$@" >"$tree/$file"
}

clean=$work/clean
plant "$clean" tests/docx/T_test.cpp \
  'auto p = std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/docx/" + name;' \
  'auto tmp = std::filesystem::temp_directory_path() / "x";'
plant "$clean" scripts/make 'here=$(dirname "$0")/..' 'cp a /tmp/b' 'x = os.path.join(HERE, "..", "tests")'
plant "$clean" CMakeLists.txt 'add_test(NAME t COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/t.sh)'
out=$("$check" "$clean" 2>&1)
rc=$?
if [ $rc -ne 0 ] || [ -n "$out" ]; then
  echo "FAIL clean tree: exit $rc, output:"
  echo "$out"
  failures=$((failures + 1))
fi

n=0
expect_outside() {  # NAME FILE WHERE TEXT...
  local name=$1 file=$2 where=$3
  shift 3
  n=$((n + 1))
  local tree=$work/case$n
  cp -r "$clean" "$tree"
  plant "$tree" "$file" "$@"
  local out rc
  out=$("$check" "$tree" 2>&1)
  rc=$?
  if [ $rc -eq 0 ] || ! grep -q "^$where:" <<<"$out"; then
    echo "FAIL $name: exit $rc, expected a report at $where, got:"
    echo "$out"
    failures=$((failures + 1))
  fi
}

expect_outside "a test reads the folder beside the project" tests/docx/T_test.cpp tests/docx/T_test.cpp:2 \
  '// fixtures' 'return std::string(ZARN_SOURCE_DIR) + "/../shared/fixtures/docx/" + name;'
expect_outside "a benchmark climbs out of the source folder" bench/B.cpp bench/B.cpp:1 \
  'const std::string path = std::string(ZARN_SOURCE_DIR) + "/../data/large.docx";'
expect_outside "a build file climbs out" CMakeLists.txt CMakeLists.txt:1 'set(F ${CMAKE_SOURCE_DIR}/../fixtures)'
expect_outside "a script names a work folder" scripts/run scripts/run:1 'cp /work/shared/x .'

if [ $failures -ne 0 ]; then
  echo "$failures of the path check's cases failed"
  exit 1
fi
echo "path check: the clean tree passes, every planted path outside the project is named"
