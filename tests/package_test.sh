#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the headers and their package alone, as the component `heap`, and
# checks that these and the licence are all it installs, and that a whole
# install puts the licence beside the programs too. Then builds and runs a
# user's project against that package: a program at every standard it lists,
# and each of the README's example programs, whose output must be the one the
# README shows. Then the same project again, with a copy of the repository's
# tracked files added as its subproject and every optional package hidden: it
# must build the very same targets, and nothing of the repository's own.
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

source=$(dirname "$readme")
cmake --install "$build" --prefix "$work/prefix" --component heap >"$work/install.log" ||
  fail "install: $(cat "$work/install.log")"
(cd "$work/prefix" && find . -type f | sed 's|^\./||' | sort) >"$work/installed"
printf '%s\n' include/heap/LICENSE include/heap/max_heap.h include/heap/meldable_heap.h include/heap/priority_queue.h \
  share/cmake/heap/heapConfig.cmake share/cmake/heap/heapConfigVersion.cmake >"$work/component"
diff "$work/component" "$work/installed" >"$work/diff" ||
  fail "the component heap should install (<) but installs (>): $(cat "$work/diff")"
cmake --install "$build" --prefix "$work/all" >"$work/install.log" || fail "install: $(cat "$work/install.log")"
for licence in "$work/prefix/include/heap/LICENSE" "$work/all/share/doc/priority_queues/LICENSE"; do
  cmp "$source/LICENSE" "$licence" || fail "the install tree has no LICENSE as $licence"
done

# One folder of the user's builds: NAME VERSION [CMAKE_ARG...]. The targets
# are listed by `make help`, so Makefiles it is, less those of the install
# rules that a subproject brings and a package has not.
configure() {
  name=$1 version=$2
  shift 2
  cmake -S "$consumer" -B "$work/$name" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_PREFIX_PATH="$work/prefix" -DHEAP_VERSION="$version" -DREADME_EXAMPLES="${examples#;}" "$@" \
    >"$work/$name.log" 2>&1
}
targets() {
  cmake --build "$work/$1" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p' |
    grep -v -e '^install' -e '^list_install_components$' | sort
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

mkdir "$work/copy"
(cd "$source" && git ls-files -z | tar --null -T - -cf -) | (cd "$work/copy" && tar -xf -) ||
  fail "cannot copy the tracked files of $source"
configure subproject 1.0 -DHEAP_SOURCE_DIR="$work/copy" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Boost=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON || fail "configure as a subproject: $(cat "$work/subproject.log")"
targets build >"$work/targets.package"
targets subproject >"$work/targets.subproject"
diff "$work/targets.package" "$work/targets.subproject" >"$work/diff" ||
  fail "with the package (<) and as a subproject (>), the targets differ: $(cat "$work/diff")"
! grep -E '^(BUILD_TESTING|HEAP_STEPPER_PAGE|FUZZ_SECONDS)[:=]' "$work/subproject/CMakeCache.txt" ||
  fail "as a subproject the repository set up more than its library"
cmake --build "$work/subproject" $parallel >"$work/make.log" 2>&1 || fail "build as a subproject: $(cat "$work/make.log")"
for program in "$work"/subproject/consumer_cxx*; do
  "$program" || fail "$program, with the subproject"
done
echo "ok: $ran standards, the README's $((n - 1)) examples, and the same as a subproject"
