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
out=$1
shift
runs=${RUNS:-3}
reps=${REPS:-7}
builds="bench bench-o2 bench-clang bench-clang-o2"
pin=""
if [ -n "${BENCH_CPUS:-}" ]; then
  pin="taskset -c $BENCH_CPUS"
fi
for preset in $builds; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target pq_bench
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run=1
while [ "$run" -le "$runs" ]; do
  for preset in $builds; do
    echo "run $run of $runs: $preset"
    mkdir -p "$work/$preset"
    $pin "build/$preset/bench/pq_bench" --benchmark_repetitions="$reps" --benchmark_min_time=0.05 \
      --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true \
      --benchmark_out="$work/$preset/run-$(printf %02d "$run").json" --benchmark_out_format=json "$@" >/dev/null
  done
  run=$((run + 1))
done
dirs=""
for preset in $builds; do
  dirs="$dirs $work/$preset"
done
# shellcheck disable=SC2086 # mktemp's directory has no spaces
python3 bench/pq_report.py "$out" $dirs
echo "wrote $out and its tables"
