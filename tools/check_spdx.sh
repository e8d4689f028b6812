#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every tracked source file names its licence in an SPDX line:
#   // SPDX-License-Identifier: GPL-3.0-or-later   first line of each .cpp and .h
#   # SPDX-License-Identifier: GPL-3.0-or-later    first line of each .py, .sh, .cmake and
#                                                  CMakeLists.txt, and of .ci/run; second,
#                                                  after the #! line, in a script that has one
# Usage: tools/check_spdx.sh          list the files without it; exit 1 if there are any
#        tools/check_spdx.sh --fix    add it where it is missing
# A file that already names another licence in an SPDX line is reported and never changed:
# its licence is its authors' to say.
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
case "${1:-}" in
  --fix) fix=1 ;;
  "") ;;
  *) echo "usage: tools/check_spdx.sh [--fix]" >&2; exit 2 ;;
esac
licence="GPL-3.0-or-later"
missing=0 foreign=0 fixed=0

# check FILE COMMENT: the SPDX line is expected on line 1, or on line 2 after a #! line.
check() {
  local file=$1 comment=$2 line=1 first expected
  expected="$comment SPDX-License-Identifier: $licence"
  IFS= read -r first <"$file" || first=""
  [[ $first == '#!'* ]] && line=2
  if [ "$(sed -n "${line}p" "$file")" = "$expected" ]; then return; fi
  # An SPDX line of its own near the top (not one quoted in a comment, as in this script).
  local other
  other=$(head -n 5 "$file" | grep -m1 -E '^(//|#|/\*|--)[[:space:]]*SPDX-License-Identifier:' || true)
  if [ -n "$other" ]; then
    echo "$file: has another SPDX line, left as it is: $other"
    foreign=$((foreign + 1))
    return
  fi
  if [ $fix -eq 1 ]; then
    local tmp
    tmp=$(mktemp "$file.XXXXXX")
    if [ $line -eq 2 ]; then
      { printf '%s\n%s\n' "$first" "$expected"; tail -n +2 "$file"; } >"$tmp"
    else
      { printf '%s\n' "$expected"; cat "$file"; } >"$tmp"
    fi
    chmod --reference="$file" "$tmp"
    mv "$tmp" "$file"
    fixed=$((fixed + 1))
  else
    echo "$file: no SPDX line"
    missing=$((missing + 1))
  fi
}

while IFS= read -r -d '' f; do
  case "$f" in
    *.cpp | *.h) check "$f" "//" ;;
    *.py | *.sh | *.cmake | CMakeLists.txt | */CMakeLists.txt | .ci/run) check "$f" "#" ;;
  esac
done < <(git ls-files -z)

if [ $fix -eq 1 ]; then
  echo "check_spdx: added the line to $fixed files"
else
  [ $missing -eq 0 ] && [ $foreign -eq 0 ] && echo "check_spdx: every source file carries its SPDX line"
fi
[ $missing -eq 0 ] && [ $foreign -eq 0 ]
