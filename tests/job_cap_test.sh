#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test that builds a fresh CMake project, with a cap of 2 jobs and a
# compiler launcher that counts the compilers running at once; fails if ever
# more than 2 did.
# usage: job_cap_test.sh TEST_COMMAND...
#        job_cap_test.sh --launch COMPILER ARGUMENTS...   (the launcher)
set -u
if [ "$1" = --launch ]; then
  shift
  : >"$JOB_CAP_DIR/running/$$"
  # Long enough for compilers that a build starts together to overlap.
  sleep 0.5
  ls "$JOB_CAP_DIR/running" | wc -l >>"$JOB_CAP_DIR/counts"
  "$@"
  status=$?
  rm -f "$JOB_CAP_DIR/running/$$"
  exit $status
fi

self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
JOB_CAP_DIR=$(mktemp -d) || exit 1
trap 'rm -rf "$JOB_CAP_DIR"' EXIT
mkdir "$JOB_CAP_DIR/running"
export JOB_CAP_DIR CMAKE_BUILD_PARALLEL_LEVEL=2 CMAKE_CXX_COMPILER_LAUNCHER="sh;$self;--launch"
"$@" || { echo "FAIL: the test failed under the cap"; exit 1; }
peak=$(sort -n "$JOB_CAP_DIR/counts" 2>/dev/null | tail -n 1)
[ -n "$peak" ] || { echo "FAIL: no compiler ran through the counting launcher"; exit 1; }
[ "$peak" -le 2 ] || { echo "FAIL: $peak compilers ran at once with CMAKE_BUILD_PARALLEL_LEVEL=2"; exit 1; }
echo "ok: at most $peak compilers at once with CMAKE_BUILD_PARALLEL_LEVEL=2"
