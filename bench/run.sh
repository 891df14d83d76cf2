#!/bin/sh
# Builds the benchmarks optimised, runs every case 15 times with the
# contenders interleaved, and writes docs/benchmark-results.md and
# docs/benchmarks.png.
# Extra arguments go to the benchmark program (e.g. --benchmark_filter=steady).
set -eu
cd "$(dirname "$0")/.."
cmake --workflow --preset bench
build/bench/bench/heap_bench --benchmark_repetitions=15 --benchmark_min_time=0.05 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_display_aggregates_only=true --benchmark_out=build/bench/results.json \
  --benchmark_out_format=json "$@"
python3 bench/report.py build/bench/results.json docs/benchmark-results.md build/bench/plot.dat
if command -v gnuplot >/dev/null; then
  gnuplot -e "data='build/bench/plot.dat'; out='docs/benchmarks.png'" bench/plot.gp
else
  echo "gnuplot not found: docs/benchmarks.png not redrawn (apt-get install gnuplot-nox)"
fi
