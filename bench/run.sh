#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the benchmarks optimised and runs the whole suite three times (RUNS
# to change it), every case 15 times a run with the contenders interleaved.
# Writes docs/benchmark-results.{json,md}, docs/benchmarks.dat and the plot
# docs/benchmarks.svg, all from these runs alone: nothing in docs/ changes
# unless every run and the plot succeeded.
# Extra arguments go to the benchmark program (e.g. --benchmark_filter=hold).
set -eu
cd "$(dirname "$0")/.."
for tool in python3 gnuplot; do
  if ! command -v "$tool" >/dev/null; then
    echo "run.sh: $tool is not installed (apt-get install python3 gnuplot-nox); nothing was run" >&2
    exit 1
  fi
done
runs=${RUNS:-3}
cmake --workflow --preset bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run=1
while [ "$run" -le "$runs" ]; do
  echo "run $run of $runs"
  build/bench/bench/heap_bench --benchmark_repetitions=15 --benchmark_min_time=0.05 \
    --benchmark_enable_random_interleaving=true \
    --benchmark_display_aggregates_only=true --benchmark_out="$work/run-$(printf %02d "$run").json" \
    --benchmark_out_format=json "$@" >/dev/null
  run=$((run + 1))
done
hash=$(python3 bench/report.py "$work" "$work"/run-*.json)
gnuplot -e "data='$work/benchmarks.dat'; out='$work/benchmarks.svg'; hash='$hash'" bench/plot.gp
python3 bench/report.py --check "$work"
mv "$work/benchmark-results.json" "$work/benchmark-results.md" "$work/benchmarks.dat" "$work/benchmarks.svg" docs/
python3 docs/pictures.py write docs/benchmarks.sha256 docs/benchmarks.svg
echo "wrote docs/benchmark-results.md and docs/benchmarks.svg"
