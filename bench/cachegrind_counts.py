# SPDX-License-Identifier: MIT
"""Counts each benchmark case under cachegrind and writes a table per operation.

Instruction counts and cachegrind's simulated branch predictor depend only on
the binary and its input, not on what else the machine is doing, so they show
where time goes when wall-clock timings are noisy; the simulated cache misses
can move from run to run, as they depend on where the arrays land. What
they cannot show is how long the processor waits on one load before it can
start the next: branch-free code trades mispredicted branches for such waits.
Each case runs one and three of its steps' worth of operations (2N for most,
a stream of 16N keys for top_k); the difference is the cost of the two steps
alone, without the set-up.

usage: cachegrind_counts.py HEAP_PROFILE_BINARY OUTPUT.md
"""
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

from report import CASES, WHOLE_ARRAY, Label

SHOWN = ["MaxHeap", "priority_queue"]
SIZES = {"fill_drain": [1 << 10, 1 << 16, 1 << 20], "hold": [1 << 10, 1 << 16, 1 << 20]}
OTHER_SIZES = [1 << 10, 1 << 16]
# Operations in one step of a case, in units of N, where a step is not 2N.
STEP = {"top_k": 16}

COUNTERS = {
    "Ir": r"I\s+refs:\s+([\d,]+)",
    "Bcm": r"Mispredicts:\s+([\d,]+)",
    "D1m": r"D1\s+misses:\s+([\d,]+)",
    "LLm": r"LL misses:\s+([\d,]+)",
}


def count(binary, kind, keys, n, contender, operations):
    with tempfile.TemporaryDirectory() as tmp:
        log = os.path.join(tmp, "log")
        subprocess.run(
            ["valgrind", "--tool=cachegrind", "--branch-sim=yes", "--cache-sim=yes",
             f"--cachegrind-out-file={tmp}/out", f"--log-file={log}",
             binary, kind, keys, str(n), contender, str(operations)],
            check=True, stdout=subprocess.DEVNULL)
        with open(log) as f:
            text = f.read()
    return {k: int(re.search(rx, text).group(1).replace(",", "")) for k, rx in COUNTERS.items()}


def per_op(binary, case):
    kind, keys, n, contender = case
    step = STEP.get(kind, 2) * n
    few = count(binary, kind, keys, n, contender, step)
    many = count(binary, kind, keys, n, contender, 3 * step)
    return case, {k: (many[k] - few[k]) / (2 * step) for k in COUNTERS}


def main(binary, out_path):
    # The queues' cases only: Build and HeapSort time part of each step by hand,
    # and a drawn size is drawn around 2^10 alone.
    rows = [(k, p, n) for k, p in CASES if (k, p) not in WHOLE_ARRAY
            for n in ([1 << 10] if p == "ascending_drawn_size" else SIZES.get(k, OTHER_SIZES))]
    cases = [row + (c,) for row in rows for c in SHOWN]
    # One valgrind a core, or as many as the build's job cap allows.
    jobs = int(os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or os.cpu_count())
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        results = dict(pool.map(lambda c: per_op(binary, c), cases))

    lines = [
        "# Where the time goes: cachegrind counts per operation",
        "",
        "Per operation (an insertion or a removal; for top_k, a key of the stream):",
        "instructions (Ir), branches the simulated predictor",
        "got wrong (Bcm), and simulated first-level and last-level data cache misses",
        "(D1m, LLm), for MaxHeap and `std::priority_queue`. Unlike timings on a shared",
        "machine, Ir and Bcm repeat exactly from run to run of the same binary (the",
        "predictor is a fixed model). D1m and LLm need not: they depend on where the",
        "arrays land in memory and on the cache sizes cachegrind takes from the",
        "processor, so a rerun can change them. None of them shows how long the",
        "processor waits for one load before it can issue the next. Produced by",
        "`bash bench/profile.sh`.",
        "",
        "| case | Ir MaxHeap | Ir pq | Bcm MaxHeap | Bcm pq | D1m MaxHeap | D1m pq | LLm MaxHeap | LLm pq |",
        "|---|---:|---:|---:|---:|---:|---:|---:|---:|",
    ]
    for row in rows:
        a, b = (results[row + (c,)] for c in SHOWN)
        cells = [f"{x[c]:.2f}" for c in COUNTERS for x in (a, b)]
        lines.append(f"| {Label(*row)} | " + " | ".join(cells) + " |")
    lines.append("")
    with open(out_path, "w") as f:
        f.write("\n".join(lines))
    print(f"wrote {out_path}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
