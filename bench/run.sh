#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the benchmarks four ways, GCC and Clang each at -O3 (Release) and
# -O2 (RelWithDebInfo, as most distributions build packages), and runs the
# whole suite in each build three times (RUNS to change it), the builds
# taking turns within each round, every case 15 times a run with the
# contenders interleaved. BENCH_CPUS pins every run to those CPUs with
# taskset (e.g. BENCH_CPUS=13 on a machine shared with builds).
# Writes docs/benchmark-results.{json,md}, docs/benchmarks.dat and the plot
# docs/benchmarks.svg, all from these runs alone: nothing in docs/ changes
# unless every run and the plot succeeded.
# Extra arguments go to the benchmark program (e.g. --benchmark_filter=hold).
set -eu
cd "$(dirname "$0")/.."
for tool in python3 gnuplot clang++; do
  if ! command -v "$tool" >/dev/null; then
    echo "run.sh: $tool is not installed (apt-get install python3 gnuplot-nox clang); nothing was run" >&2
    exit 1
  fi
done
runs=${RUNS:-3}
builds="bench bench-o2 bench-clang bench-clang-o2"
pin=""
if [ -n "${BENCH_CPUS:-}" ]; then
  pin="taskset -c $BENCH_CPUS"
fi
for preset in $builds; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run=1
while [ "$run" -le "$runs" ]; do
  for preset in $builds; do
    echo "run $run of $runs: $preset"
    mkdir -p "$work/$preset"
    $pin "build/$preset/bench/heap_bench" --benchmark_repetitions=15 --benchmark_min_time=0.05 \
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
python3 bench/report.py "$work" $dirs
gnuplot -e "data='$work/benchmarks.dat'; out='$work/benchmarks.svg'" bench/plot.gp
python3 bench/report.py --check "$work"
mv "$work/benchmark-results.json" "$work/benchmark-results.md" "$work/benchmarks.dat" "$work/benchmarks.svg" docs/
python3 docs/pictures.py write docs/benchmarks.sha256 docs/benchmarks.svg docs/benchmarks.dat bench/plot.gp
echo "wrote docs/benchmark-results.md and docs/benchmarks.svg"
