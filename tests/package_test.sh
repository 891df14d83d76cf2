#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the project from its build tree, checks that the licence is beside
# the header and the programs, then builds and runs a user's project against
# the installed package: a program at every standard it lists, and each of the
# README's example programs, whose output must be the one the README shows.
# usage: package_test.sh BUILD_DIR CXX_COMPILER CONSUMER_SOURCE_DIR README (beside LICENSE)
set -u
build=$1 cxx=$2 consumer=$3 readme=$4
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The N-th block of the given language in the given section of the README.
block() {
  awk -v section="## $1" '$0 == section { in_section = 1; next } /^## / { in_section = 0 } in_section' "$readme" |
    awk -v fence="\`\`\`$2" -v n="$3" '$0 == fence { k++; inside = k == n; next } inside && $0 == "```" { exit } inside'
}
# Each cpp block of these sections is a whole program, and the text block of
# the same number in its section is what it writes.
examples=""
n=1
for section in "Using the heap" "Which heap to use"; do
  k=1
  while block "$section" cpp $k >"$work/readme_example_$n.cpp" && [ -s "$work/readme_example_$n.cpp" ]; do
    block "$section" text $k >"$work/readme_example_$n.expected"
    [ -s "$work/readme_example_$n.expected" ] || fail "no text block for cpp block $k under '$section' in $readme"
    examples="$examples;$work/readme_example_$n.cpp"
    n=$((n + 1))
    k=$((k + 1))
  done
  [ "$k" -gt 1 ] || fail "no cpp block and text block under '$section' in $readme"
done

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || fail "install: $(cat "$work/install.log")"
for licence in include/heap/LICENSE share/doc/priority_queues/LICENSE; do
  cmp "$(dirname "$readme")/LICENSE" "$work/prefix/$licence" || fail "the install tree has no LICENSE as $licence"
done

configure() {
  cmake -S "$consumer" -B "$work/$1" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_PREFIX_PATH="$work/prefix" -DHEAP_VERSION="$2" -DREADME_EXAMPLES="${examples#;}" \
    >"$work/$1.log" 2>&1
}

# Same major version only: 1.0 is found, 2.0 is refused.
configure major2 2.0 && fail "find_package(heap 2.0) accepted version 1.0"
grep -q 'version: 1.0' "$work/major2.log" || fail "no version in the refusal: $(cat "$work/major2.log")"

configure build 1.0 || fail "configure: $(cat "$work/build.log")"
# As the presets build: all at once, unless CMAKE_BUILD_PARALLEL_LEVEL caps the
# jobs; --parallel with no number would start them all whatever it says.
parallel=--parallel
[ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] && parallel=
cmake --build "$work/build" $parallel >"$work/make.log" 2>&1 || fail "build: $(cat "$work/make.log")"
ran=0
for program in "$work"/build/consumer_cxx*; do
  "$program" || fail "$program"
  ran=$((ran + 1))
done
[ "$ran" -gt 0 ] || fail "no consumer program was built"

k=1
while [ "$k" -lt "$n" ]; do
  "$work/build/readme_example_$k" >"$work/readme_example_$k.out" || fail "the README's example $k exited with $?"
  cmp "$work/readme_example_$k.expected" "$work/readme_example_$k.out" ||
    fail "the README's example $k wrote: $(cat "$work/readme_example_$k.out")"
  k=$((k + 1))
done
echo "ok: $ran standards, and the README's $((n - 1)) examples"
