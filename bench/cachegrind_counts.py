"""Counts each benchmark case under cachegrind and writes a table per operation.

Instruction counts and cachegrind's simulated branch predictor and caches
depend only on the binary and its input, not on what else the machine is
doing, so they show where time goes when wall-clock timings are noisy.
Each case runs with 1 and with 3 rounds; the difference is the cost of two
rounds alone, without the set-up.

usage: cachegrind_counts.py HEAP_PROFILE_BINARY OUTPUT.md [N ...]
"""
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

from report import KINDS, PATTERNS

SHOWN = ["MaxHeap", "priority_queue"]

COUNTERS = {
    "Ir": r"I\s+refs:\s+([\d,]+)",
    "Bcm": r"Mispredicts:\s+([\d,]+)",
    "D1m": r"D1\s+misses:\s+([\d,]+)",
    "LLm": r"LL misses:\s+([\d,]+)",
}


def count(binary, kind, pattern, n, contender, rounds):
    with tempfile.TemporaryDirectory() as tmp:
        log = os.path.join(tmp, "log")
        subprocess.run(
            ["valgrind", "--tool=cachegrind", "--branch-sim=yes", "--cache-sim=yes",
             f"--cachegrind-out-file={tmp}/out", f"--log-file={log}",
             binary, kind, pattern, str(n), contender, str(rounds)],
            check=True, stdout=subprocess.DEVNULL)
        text = open(log).read()
    return {k: int(re.search(rx, text).group(1).replace(",", "")) for k, rx in COUNTERS.items()}


def per_op(binary, case):
    kind, pattern, n, contender = case
    one = count(binary, kind, pattern, n, contender, 1)
    three = count(binary, kind, pattern, n, contender, 3)
    ops = 2 * (2 * n)  # two rounds of n insertions and n removals
    return case, {k: (three[k] - one[k]) / ops for k in COUNTERS}


def main(binary, out_path, sizes):
    # The table compares the heap with std::priority_queue; push/pop_heap runs the same library code.
    cases = [(k, p, n, c) for k in KINDS for p in PATTERNS for n in sizes for c in SHOWN]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        results = dict(pool.map(lambda c: per_op(binary, c), cases))

    lines = [
        "# Where the time goes: cachegrind counts per operation",
        "",
        "Per insertion or removal: instructions (Ir), branches the simulated",
        "predictor got wrong (Bcm), and simulated first-level and last-level data",
        "cache misses (D1m, LLm). These counts are exact and repeatable, unlike timings on",
        "a shared machine. Produced by `bash bench/profile.sh`.",
        "",
        "| case | keys | N | Ir MaxHeap | Ir pq | Bcm MaxHeap | Bcm pq | D1m MaxHeap | D1m pq | LLm MaxHeap | LLm pq |",
        "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|",
    ]
    for k in KINDS:
        for p in PATTERNS:
            for n in sizes:
                a = results[(k, p, n, "MaxHeap")]
                b = results[(k, p, n, "priority_queue")]
                cells = []
                for c in COUNTERS:
                    cells += [f"{a[c]:.2f}", f"{b[c]:.2f}"]
                lines.append(f"| {k} | {p} | 2^{n.bit_length() - 1} | " + " | ".join(cells) + " |")
    lines.append("")
    with open(out_path, "w") as f:
        f.write("\n".join(lines))
    print(f"wrote {out_path}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], [int(a) for a in sys.argv[3:]] or [1 << 10, 1 << 16, 1 << 20])
