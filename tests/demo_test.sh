#!/bin/sh
# SPDX-License-Identifier: MIT
# The demo workflow's two steps, as `cmake --workflow --preset demo` runs
# them, in a copy of the repository's tracked files with nothing built, with
# cache settings added to its configure step, which the workflow itself
# takes none of: with an optional package hidden, both must pass. Where the
# benchmarks are configured, they must build too.
# usage: demo_test.sh SOURCE_DIR CMAKE_ARG...
set -u
source=$(cd "$1" && pwd) || exit 1
shift
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$source" && git ls-files -z | tar --null -T - -cf -) | (cd "$work" && tar -xf -) ||
  fail "cannot copy the tracked files of $source"
cd "$work" || exit 1
cmake --preset release "$@" >configure.log 2>&1 || fail "configure with $*: $(cat configure.log)"
cmake --build --preset demo >demo.log 2>&1 || fail "the demo with $*: $(cat demo.log)"
for program in maxheap_walk minqueue_drain meld_walk; do
  grep -q "==> $program" demo.log || fail "the demo showed no transcript of $program: $(cat demo.log)"
done
if grep -q '^-- pq_bench times' configure.log; then
  cmake --build build/release --target pq_bench meld_bench >bench.log 2>&1 ||
    fail "pq_bench and meld_bench with $*: $(cat bench.log)"
fi
echo "ok: configured with $*, the demo ran; $(grep -o 'pq_bench times .*' configure.log || echo 'no benchmarks')"
