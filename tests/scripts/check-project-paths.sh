#!/usr/bin/env bash
# Keeps the tests, benchmarks and scripts to the project's own files, so that
# a clone placed anywhere passes its tests: no text of them names
#   - the folder beside the project that holds the design documents
#     ("..", then "/shared");
#   - a place above the project's root (the source folder, then "/..");
#   - an absolute path of a developer's machine (a work or home folder).
# Usage: tests/scripts/check-project-paths.sh [ROOT]   (ROOT defaults to the project root)
# Prints "file:line: text" for each such line and exits 1; silent and 0 when clean.
set -uo pipefail

root=${1:-"$(cd "$(dirname "$0")/../.." && pwd)"}
cd "$root" || exit 2

# Written so that these lines do not name what they look for.
beside='[.][.]/shared([/"'"'"' ]|$)'
above='SOURCE_DIR[^/]{0,12}/[.][.]([/"'"'"')}]|$)'
machine='(^|[^[:alnum:]_.~-])/(work|home)/'

mapfile -t files < <(
  for p in tests bench scripts cmake .ci CMakeLists.txt; do
    [ -e "$p" ] && find "$p" -type f
  done | LC_ALL=C sort)
[ ${#files[@]} -gt 0 ] || exit 0

out=$(grep -nHIE -e "$beside" -e "$above" -e "$machine" "${files[@]}" || true)
if [ -n "$out" ]; then
  echo "$out"
  exit 1
fi
exit 0
