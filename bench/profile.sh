#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the benchmarks and counts every case under cachegrind: docs/profile.md.
set -eu
cd "$(dirname "$0")/.."
cmake --workflow --preset bench
python3 bench/cachegrind_counts.py build/bench/bench/heap_profile docs/profile.md
