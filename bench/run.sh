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
. bench/rounds.sh
requires "python3 gnuplot clang++" "python3 gnuplot-nox clang"
build_all all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rounds "$work" heap_bench "$@"
# shellcheck disable=SC2046 # mktemp's directory has no spaces
python3 bench/report.py "$work" $(build_dirs "$work")
gnuplot -e "data='$work/benchmarks.dat'; out='$work/benchmarks.svg'" bench/plot.gp
python3 bench/report.py --check "$work"
mv "$work/benchmark-results.json" "$work/benchmark-results.md" "$work/benchmarks.dat" "$work/benchmarks.svg" docs/
python3 docs/pictures.py write docs/benchmarks.sha256 docs/benchmarks.svg docs/benchmarks.dat bench/plot.gp
echo "wrote docs/benchmark-results.md and docs/benchmarks.svg"
