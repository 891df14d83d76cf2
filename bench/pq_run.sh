#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds pq_bench four ways (GCC and Clang, -O3 and -O2) and runs it RUNS
# times in each (3 unless told), the builds taking turns within each round,
# every case REPS times a run (7 unless told) with the contenders
# interleaved; BENCH_CPUS pins every run (e.g. BENCH_CPUS=13). Then
# pq_report.py keeps the medians in OUT (a .json under docs/) and writes the
# tables beside it.
# usage: bench/pq_run.sh OUT [pq_bench arguments, e.g. --benchmark_filter=...]
set -eu
cd "$(dirname "$0")/.."
. bench/rounds.sh
out=$1
shift
REPS=${REPS:-7}
build_all pq_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rounds "$work" pq_bench "$@"
# shellcheck disable=SC2046 # mktemp's directory has no spaces
python3 bench/pq_report.py "$out" $(build_dirs "$work")
echo "wrote $out and its tables"
