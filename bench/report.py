"""Turns heap_bench's JSON into the ratio table and the plot's data.

usage: report.py RESULTS.json TABLE.md PLOT.dat
"""
import json
import platform
import statistics
import sys
from collections import defaultdict

CONTENDERS = ["MaxHeap", "priority_queue", "push_pop_heap"]
PATTERNS = ["random", "ascending", "descending", "few"]
KINDS = ["fill_drain", "steady"]


def Processor():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or platform.machine()


def Caches(ctx):
    names = {1: "L1", 2: "L2", 3: "L3"}
    parts = []
    for c in ctx.get("caches", []):
        if c.get("type") in ("Data", "Unified"):
            parts.append(f"{names.get(c['level'], c['level'])} {c['size'] // 1024} KiB")
    return ", ".join(parts) or "unknown"


def main(results_path, table_path, plot_path):
    with open(results_path) as f:
        results = json.load(f)

    # "kind/pattern/n/contender" -> nanoseconds per operation, one value per repetition
    runs = defaultdict(list)
    for b in results["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        kind, pattern, n, contender = b["run_name"].split("/")
        runs[(kind, pattern, int(n), contender)].append(1e9 / b["items_per_second"])
    # Interference on a shared machine only ever adds time, so the fastest
    # repetition is the steadiest estimate; the median is shown beside it.
    ns = {k: min(v) for k, v in runs.items()}
    med = {k: statistics.median(v) for k, v in runs.items()}

    sizes = sorted({k[2] for k in ns})
    cases = [(k, p, n) for k in KINDS for p in PATTERNS for n in sizes]
    ctx = results["context"]
    lines = [
        "# Benchmarks",
        "",
        "Time per operation (an insertion or a removal): the fastest of 15 interleaved",
        "repetitions, and each contender's ratio to `std::priority_queue<int>` in the",
        "same run (below 1.00 is faster); the ratio of the medians follows. The",
        "fastest repetition is the one least disturbed by anything else on the machine.",
        "`std::push_heap`/`std::pop_heap` run the same code as `std::priority_queue`, so",
        "their ratio shows how far apart one machine measures the same work.",
        "",
        f"Machine: {Processor()} ({platform.machine()}), {ctx.get('num_cpus')} CPUs at "
        f"{ctx.get('mhz_per_cpu')} MHz, caches {Caches(ctx)}.",
        f"Produced by `bash bench/run.sh` on {ctx.get('date', '')}.",
        "",
        "| case | keys | N | MaxHeap ns | priority_queue ns | push/pop_heap ns | MaxHeap ratio | push/pop_heap ratio | MaxHeap ratio of medians |",
        "|---|---|---:|---:|---:|---:|---:|---:|---:|",
    ]
    worst = 0.0
    for kind, pattern, n in cases:
        t = [ns.get((kind, pattern, n, c)) for c in CONTENDERS]
        if None in t:
            continue
        ratio = t[0] / t[1]
        worst = max(worst, ratio)
        lines.append(
            f"| {kind} | {pattern} | 2^{n.bit_length() - 1} | {t[0]:.2f} | {t[1]:.2f} | {t[2]:.2f} "
            f"| {'**' if ratio > 1.0 else ''}{ratio:.2f}{'**' if ratio > 1.0 else ''} | {t[2] / t[1]:.2f} "
            f"| {med[(kind, pattern, n, CONTENDERS[0])] / med[(kind, pattern, n, CONTENDERS[1])]:.2f} |"
        )
    lines += ["", f"Largest MaxHeap ratio: {worst:.2f}.", ""]
    with open(table_path, "w") as f:
        f.write("\n".join(lines))

    # One block per (case kind, pattern): N, then ns per item for each contender.
    with open(plot_path, "w") as f:
        for kind in KINDS:
            for pattern in PATTERNS:
                f.write(f"# {kind} {pattern}\n")
                for n in sizes:
                    row = [ns.get((kind, pattern, n, c), float("nan")) for c in CONTENDERS]
                    f.write(f"{n} " + " ".join(f"{v:.3f}" for v in row) + "\n")
                f.write("\n\n")
    print(f"wrote {table_path} and {plot_path}; largest MaxHeap ratio {worst:.2f}")


if __name__ == "__main__":
    main(*sys.argv[1:4])
