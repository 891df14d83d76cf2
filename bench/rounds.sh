# SPDX-License-Identifier: MIT
# shellcheck shell=sh
# Sourced by run.sh, meld_run.sh and pq_run.sh: the four builds, GCC and Clang each at
# -O3 (Release) and -O2 (RelWithDebInfo), and the rounds in which they take
# turns. RUNS is the number of rounds (3), REPS the times each case runs in a
# round (15); BENCH_CPUS pins every run to those CPUs with taskset.
builds="bench bench-o2 bench-clang bench-clang-o2"

# requires "TOOL..." "PACKAGE...": stops, with nothing run, where a tool is missing.
requires() {
  for tool in $1; do
    if ! command -v "$tool" >/dev/null; then
      echo "$(basename "$0"): $tool is not installed (apt-get install $2); nothing was run" >&2
      exit 1
    fi
  done
}

# build_all TARGET: configures each build and builds TARGET in it (all: the whole build).
build_all() {
  for preset in $builds; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target "$1"
  done
}

# rounds WORK PROGRAM ARG...: runs bench/PROGRAM of each build into
# WORK/PRESET/run-NN.json, every case REPS times a run with the contenders
# interleaved, the builds taking turns within each round; ARG... go to PROGRAM.
rounds() {
  work=$1 program=$2
  shift 2
  pin=""
  if [ -n "${BENCH_CPUS:-}" ]; then
    pin="taskset -c $BENCH_CPUS"
  fi
  run=1
  while [ "$run" -le "${RUNS:-3}" ]; do
    for preset in $builds; do
      echo "run $run of ${RUNS:-3}: $preset"
      mkdir -p "$work/$preset"
      $pin "build/$preset/bench/$program" --benchmark_repetitions="${REPS:-15}" --benchmark_min_time=0.05 \
        --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true \
        --benchmark_out="$work/$preset/run-$(printf %02d "$run").json" --benchmark_out_format=json "$@" >/dev/null
    done
    run=$((run + 1))
  done
}

# build_dirs WORK: the folders rounds wrote, one a build, in the builds' order.
build_dirs() {
  for preset in $builds; do
    echo "$1/$preset"
  done
}
