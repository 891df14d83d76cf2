#!/bin/sh
# SPDX-License-Identifier: MIT
# Fuzzes for a bounded time from the seed corpus, which it leaves unchanged.
# A finding fails the test and is kept as BUILD_DIR/FUZZER-finding (one a
# fuzzer, as two may run at once), to be replayed with: FUZZER BUILD_DIR/FUZZER-finding
# usage: fuzz.sh FUZZER SEED_CORPUS SECONDS BUILD_DIR
set -u
fuzzer=$1 seeds=$2 seconds=$3 build=$4
kept="$build/$(basename "$fuzzer")-finding"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir "$work/new"
"$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" "$work/new" "$seeds" \
  >"$work/log" 2>&1
status=$?
tail -n 8 "$work/log"
if [ "$status" -ne 0 ]; then
  for finding in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
    [ -f "$finding" ] || continue
    cp "$finding" "$kept"
    echo "FAIL: a finding, kept as $kept:"
    od -An -tx1 "$finding"
  done
  grep -A4 -m1 'mismatch\|ERROR' "$work/log"
  exit 1
fi
echo "ok: no finding in $seconds s"
