# SPDX-License-Identifier: MIT
"""Turns heap_bench's runs into the ratio table and the plot's data.

usage: report.py OUT_DIR RUN.json...   keep the runs and write the table and the plot's data
       report.py --check DOCS_DIR      fail if the table, data or plot are stale

OUT_DIR/benchmark-results.json keeps what the table needs of every run: the
machine and, per run, its date and each repetition's time per operation.
From it come benchmark-results.md and benchmarks.dat, and from that
benchmarks.svg, whose footer names a hash of the data it was drawn from.
Every figure in the table is a median of one run's repetitions; a range is
over the runs kept.
"""
import hashlib
import json
import os
import platform
import statistics
import sys
from collections import defaultdict

CONTENDERS = ["MaxHeap", "priority_queue", "push_pop_heap"]
# The order of the table and the plot: (kind, keys), each at the sizes it has.
CASES = [
    ("fill_drain", "random"),
    ("fill_drain", "ascending"),
    ("fill_drain", "descending"),
    ("fill_drain", "few"),
    ("hold", "random"),
    ("top_k", "random"),
    ("steady", "descending"),
    ("top_k_push_pop", "random"),
    ("steady", "uniform"),
]
# Workloads in which most new keys climb to the root and leave at once: no
# user runs them on purpose, and they are held to a looser target.
DEGENERATE = {("top_k_push_pop", "random"), ("steady", "uniform")}
# The targets, as the largest ratio allowed in any run kept.
TARGET = 1.00
TARGET_DEGENERATE = 1.10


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
    names = {1: "L1d", 2: "L2", 3: "L3"}
    parts = []
    for c in ctx.get("caches", []):
        if c.get("type") in ("Data", "Unified"):
            shared = "" if c.get("num_sharing", 1) <= 1 else f" shared by {c['num_sharing']}"
            parts.append(f"{names.get(c['level'], c['level'])} {c['size'] // 1024} KiB{shared}")
    return ", ".join(parts) or "unknown"


def Keep(results_paths):
    """What the table needs of heap_bench's JSON files: the machine, and per run each repetition."""
    runs = []
    ctx = None
    for path in results_paths:
        with open(path) as f:
            results = json.load(f)
        times = defaultdict(list)
        for b in results["benchmarks"]:
            if b.get("run_type") == "iteration":
                times[b["run_name"]].append(round(1e9 / b["items_per_second"], 3))
        ctx = ctx or results["context"]
        runs.append({"date": results["context"].get("date", ""), "ns_per_operation": dict(sorted(times.items()))})
    ctx = {k: v for k, v in ctx.items() if k not in ("date", "load_avg", "executable")}
    ctx["processor"] = Processor()
    ctx["machine"] = platform.machine()
    return {"context": ctx, "runs": runs}


def Medians(run):
    """{(kind, keys, n): {contender: median ns per operation}} of one run."""
    medians = defaultdict(dict)
    for name, ns in run["ns_per_operation"].items():
        kind, keys, n, contender = name.split("/")
        medians[(kind, keys, int(n))][contender] = statistics.median(ns)
    return medians


def Label(kind, keys, n):
    return f"{kind} {keys} 2^{n.bit_length() - 1}"


def Span(values):
    low, high = min(values), max(values)
    return f"{low:.2f}" if f"{low:.2f}" == f"{high:.2f}" else f"{low:.2f}–{high:.2f}"


def Render(kept):
    """The table and the plot's data, as text."""
    runs = [Medians(run) for run in kept["runs"]]
    repetitions = max(len(v) for run in kept["runs"] for v in run["ns_per_operation"].values())
    ctx = kept["context"]
    rows = [(k, p, n) for k, p in CASES for n in sorted({c[2] for c in runs[0] if c[:2] == (k, p)})]
    dates = ", ".join(run["date"] for run in kept["runs"])
    run_columns = " | ".join(f"run {i + 1}" for i in range(len(runs)))
    lines = [
        "# Benchmark results",
        "",
        f"{len(runs)} runs of `bash bench/run.sh`, one after another. In each run every case",
        f"is timed {repetitions} times, the contenders interleaved, and the figures are",
        "medians of those repetitions: the time per operation (an insertion or a removal;",
        "for top_k, a key of the stream) and MaxHeap's ratio to `std::priority_queue<int>`'s",
        "median in the same run. Below 1.00 is faster. `std::push_heap`/`std::pop_heap`",
        "run the same library code as `std::priority_queue`, so their ratio (the gauge)",
        "shows how far apart this machine measures identical work.",
        "[benchmarks.md](benchmarks.md) says what each case is.",
        "",
        f"Machine: {ctx['processor']} ({ctx['machine']}), {ctx.get('num_cpus')} CPUs at "
        f"{ctx.get('mhz_per_cpu')} MHz; caches {Caches(ctx)}. "
        f"Google Benchmark's own build: {ctx.get('library_build_type', 'unknown')}.",
        f"Runs started {dates}.",
        "",
        f"| case | keys | N | MaxHeap ns | priority_queue ns | MaxHeap ratio, {run_columns} | **range** "
        "| gauge range |",
        "|---|---|---:|---:|---:|" + "---:|" * len(runs) + "---:|---:|",
    ]
    plot = []
    misses = []
    for kind, keys, n in rows:
        times = [[run[(kind, keys, n)][c] for c in CONTENDERS] for run in runs]
        ratios = [t[0] / t[1] for t in times]
        gauges = [t[2] / t[1] for t in times]
        degenerate = (kind, keys) in DEGENERATE
        target = TARGET_DEGENERATE if degenerate else TARGET
        if max(ratios) > target:
            misses.append(f"{Label(kind, keys, n)} (up to {max(ratios):.2f}, target {target:.2f})")
        mark = "**" if max(ratios) > target else ""
        name = f"{kind} (degenerate)" if degenerate else kind
        lines.append(
            f"| {name} | {keys} | 2^{n.bit_length() - 1} "
            f"| {statistics.median(t[0] for t in times):.2f} | {statistics.median(t[1] for t in times):.2f} | "
            + " | ".join(f"{r:.2f}" for r in ratios)
            + f" | {mark}{Span(ratios)}{mark} | {Span(gauges)} |"
        )
        label = Label(kind, keys, n) + (" (degenerate)" if degenerate else "")
        plot.append(
            f'"{label}" {statistics.median(ratios):.3f} {min(ratios):.3f} {max(ratios):.3f} '
            f"{statistics.median(gauges):.3f} {min(gauges):.3f} {max(gauges):.3f}"
        )
    every = [run[r]["MaxHeap"] / run[r]["priority_queue"] for run in runs for r in rows]
    gauge = [run[r]["push_pop_heap"] / run[r]["priority_queue"] for run in runs for r in rows]
    lines += [
        "",
        f"MaxHeap ratios from {min(every):.2f} to {max(every):.2f}; the gauge, identical work, "
        f"from {min(gauge):.2f} to {max(gauge):.2f}.",
        "",
        f"Targets: at most {TARGET:.2f} in every run, or {TARGET_DEGENERATE:.2f} for the two degenerate "
        "workloads. " + (f"Missed: {'; '.join(misses)}." if misses else "Every case meets its target."),
        "",
    ]
    return "\n".join(lines), "\n".join(plot) + "\n"


def DataHash(data):
    return hashlib.sha256(data.encode()).hexdigest()[:16]


def main(argv):
    if len(argv) == 2 and argv[0] == "--check":
        docs = argv[1]
        with open(os.path.join(docs, "benchmark-results.json")) as f:
            table, data = Render(json.load(f))
        stale = []
        for name, text in (("benchmark-results.md", table), ("benchmarks.dat", data)):
            path = os.path.join(docs, name)
            if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
                stale.append(name)
        svg = os.path.join(docs, "benchmarks.svg")
        if not os.path.exists(svg) or f"data {DataHash(data)}" not in open(svg, encoding="utf-8").read():
            stale.append("benchmarks.svg")
        if stale:
            print("stale, regenerate with bash bench/run.sh:", *stale, sep="\n  ")
            return 1
        print("benchmark table, data and plot agree with benchmark-results.json")
        return 0
    if len(argv) < 2:
        sys.exit(__doc__)
    out, results = argv[0], argv[1:]
    kept = Keep(results)
    with open(os.path.join(out, "benchmark-results.json"), "w") as f:
        json.dump(kept, f, indent=1, sort_keys=True)
        f.write("\n")
    table, data = Render(kept)
    with open(os.path.join(out, "benchmark-results.md"), "w", encoding="utf-8") as f:
        f.write(table)
    with open(os.path.join(out, "benchmarks.dat"), "w", encoding="utf-8") as f:
        f.write(data)
    print(DataHash(data))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
