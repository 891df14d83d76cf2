#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds meld_bench the four ways run.sh builds the benchmarks and runs it in
# each build three times (RUNS to change it), the builds taking turns within
# each round, every case 15 times a run with the contenders interleaved.
# BENCH_CPUS pins every run to those CPUs with taskset (e.g. BENCH_CPUS=14).
# Writes docs/meldable_heap-results.json and the tables in docs/meldable_heap.md
# from these runs alone: nothing in docs/ changes unless every run succeeded.
# Extra arguments go to meld_bench (e.g. --benchmark_filter=hold).
set -eu
cd "$(dirname "$0")/.."
. bench/rounds.sh
requires "python3 clang++" "python3 clang"
build_all meld_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rounds "$work" meld_bench "$@"
cp docs/meldable_heap.md "$work/"
# shellcheck disable=SC2046 # mktemp's directory has no spaces
python3 bench/meld_report.py "$work/meldable_heap-results.json" $(build_dirs "$work")
python3 bench/meld_report.py --check "$work/meldable_heap-results.json"
mv "$work/meldable_heap-results.json" "$work/meldable_heap.md" docs/
echo "wrote docs/meldable_heap-results.json and the tables in docs/meldable_heap.md"
