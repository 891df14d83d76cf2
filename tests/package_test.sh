#!/bin/sh
# Installs the project from its build tree, then builds and runs a user's
# project against the installed package, at every standard it lists.
# usage: package_test.sh BUILD_DIR CXX_COMPILER CONSUMER_SOURCE_DIR
set -u
build=$1 cxx=$2 consumer=$3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || fail "install: $(cat "$work/install.log")"

configure() {
  cmake -S "$consumer" -B "$work/$1" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_PREFIX_PATH="$work/prefix" -DHEAP_VERSION="$2" >"$work/$1.log" 2>&1
}

# Same major version only: 1.0 is found, 2.0 is refused.
configure major2 2.0 && fail "find_package(heap 2.0) accepted version 1.0"
grep -q 'version: 1.0' "$work/major2.log" || fail "no version in the refusal: $(cat "$work/major2.log")"

configure build 1.0 || fail "configure: $(cat "$work/build.log")"
cmake --build "$work/build" --parallel >"$work/make.log" 2>&1 || fail "build: $(cat "$work/make.log")"
ran=0
for program in "$work"/build/consumer_cxx*; do
  "$program" || fail "$program"
  ran=$((ran + 1))
done
[ "$ran" -gt 0 ] || fail "no consumer program was built"
