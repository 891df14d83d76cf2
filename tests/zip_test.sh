#!/bin/sh
# SPDX-License-Identifier: MIT
# Makes the Windows ZIP and checks that it holds the files named, nothing
# else, that its LICENSE.txt is the project's, and that a program taken out
# of it runs alone.
# usage: zip_test.sh BUILD_DIR PROGRAM_TEST EXPECTED_DIR WINE LICENSE FILE...
set -u
build=$1 program_test=$2 expected=$3 wine=$4 licence=$5
shift 5
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || fail "cpack: $(cat "$work/cpack.log")"
for file in "$@"; do echo "$file"; done | sort >"$work/files"
set -- "$work"/*.zip
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one ZIP, found: $*"
zip=$1
top=$(basename "$zip" .zip)
cmake -E tar tf "$zip" | sort >"$work/listing"
sed "s|^|$top/|" "$work/files" >"$work/wanted"
cmp -s "$work/wanted" "$work/listing" || fail "the ZIP holds: $(cat "$work/listing")"

mkdir "$work/unzipped" && (cd "$work/unzipped" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
cmp "$licence" "$work/unzipped/$top/LICENSE.txt" || fail "the ZIP's LICENSE.txt is not $licence"
for program in maxheap_walk meld_walk; do
  sh "$program_test" --crlf plain "$expected/$program.out" "$wine" "$work/unzipped/$top/$program.exe" || exit 1
done
