#!/bin/sh
# Builds the benchmarks optimised, runs every case 15 times with the
# contenders interleaved, and writes docs/benchmark-results.{json,md},
# docs/benchmarks.dat and the plot docs/benchmarks.svg.
# Extra arguments go to the benchmark program (e.g. --benchmark_filter=hold).
set -eu
cd "$(dirname "$0")/.."
cmake --workflow --preset bench
build/bench/bench/heap_bench --benchmark_repetitions=15 --benchmark_min_time=0.05 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_display_aggregates_only=true --benchmark_out=build/bench/results.json \
  --benchmark_out_format=json "$@"
hash=$(python3 bench/report.py build/bench/results.json docs)
if command -v gnuplot >/dev/null; then
  gnuplot -e "data='docs/benchmarks.dat'; out='docs/benchmarks.svg'; hash='$hash'" bench/plot.gp
else
  echo "gnuplot not found: docs/benchmarks.svg not redrawn (apt-get install gnuplot-nox)"
fi
python3 bench/report.py --check docs
