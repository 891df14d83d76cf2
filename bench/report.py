"""Turns heap_bench's results into the ratio table and the plot's data.

usage: report.py HEAP_BENCH.json DOCS_DIR   keep the results and write the table and data
       report.py --check DOCS_DIR           fail if the table, data or plot are stale

DOCS_DIR/benchmark-results.json keeps what the table needs of a run: its
context and each repetition's time per operation. From it come
benchmark-results.md and benchmarks.dat, and from that benchmarks.svg, whose
footer names a hash of the data it was drawn from.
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
    ("steady", "uniform"),
]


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


def Keep(results_path):
    """What the table needs of heap_bench's JSON: the context and, per case, each repetition."""
    with open(results_path) as f:
        results = json.load(f)
    runs = defaultdict(list)
    for b in results["benchmarks"]:
        if b.get("run_type") == "iteration":
            runs[b["run_name"]].append(round(1e9 / b["items_per_second"], 3))
    ctx = results["context"]
    ctx["processor"] = Processor()
    ctx["machine"] = platform.machine()
    return {"context": ctx, "ns_per_operation": dict(sorted(runs.items()))}


def Medians(kept):
    """{(kind, keys, n): {contender: median ns per operation}} and the repetitions."""
    medians = defaultdict(dict)
    for name, ns in kept["ns_per_operation"].items():
        kind, keys, n, contender = name.split("/")
        medians[(kind, keys, int(n))][contender] = statistics.median(ns)
    return medians, max(len(v) for v in kept["ns_per_operation"].values())


def Label(kind, keys, n):
    return f"{kind} {keys} 2^{n.bit_length() - 1}"


def Render(kept):
    """The table and the plot's data, as text."""
    medians, repetitions = Medians(kept)
    ctx = kept["context"]
    rows = [(k, p, n) for k, p in CASES for n in sorted({c[2] for c in medians if c[:2] == (k, p)})]
    lines = [
        "# Benchmark results",
        "",
        f"The median time per operation (an insertion or a removal) of {repetitions} interleaved",
        "repetitions, and each contender's ratio to `std::priority_queue<int>`'s median in the",
        "same run: below 1.00 is faster. `std::push_heap`/`std::pop_heap` run the same",
        "library code as `std::priority_queue`, so their ratio shows how far apart this",
        "machine measures identical work. [benchmarks.md](benchmarks.md) says what each case is.",
        "",
        f"Machine: {ctx['processor']} ({ctx['machine']}), {ctx.get('num_cpus')} CPUs at "
        f"{ctx.get('mhz_per_cpu')} MHz; caches {Caches(ctx)}.",
        f"Produced by `bash bench/run.sh` on {ctx.get('date', '')}.",
        "",
        "| case | keys | N | MaxHeap ns | priority_queue ns | push/pop_heap ns | **MaxHeap ratio** | push/pop_heap ratio |",
        "|---|---|---:|---:|---:|---:|---:|---:|",
    ]
    plot = []
    ratios = []
    gauges = []
    for kind, keys, n in rows:
        t = [medians[(kind, keys, n)][c] for c in CONTENDERS]
        ratio, gauge = t[0] / t[1], t[2] / t[1]
        ratios.append(ratio)
        gauges.append(gauge)
        mark = "**" if ratio > 1.0 else ""
        lines.append(
            f"| {kind} | {keys} | 2^{n.bit_length() - 1} | {t[0]:.2f} | {t[1]:.2f} | {t[2]:.2f} "
            f"| {mark}{ratio:.2f}{mark} | {gauge:.2f} |"
        )
        plot.append(f'"{Label(kind, keys, n)}" {ratio:.3f} {gauge:.3f}')
    lines += [
        "",
        f"MaxHeap ratios from {min(ratios):.2f} to {max(ratios):.2f}; the gauge, identical work, "
        f"from {min(gauges):.2f} to {max(gauges):.2f}.",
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
            if not os.path.exists(path) or open(path).read() != text:
                stale.append(name)
        svg = os.path.join(docs, "benchmarks.svg")
        if not os.path.exists(svg) or f"data {DataHash(data)}" not in open(svg).read():
            stale.append("benchmarks.svg")
        if stale:
            print("stale, regenerate with bash bench/run.sh:", *stale, sep="\n  ")
            return 1
        print("benchmark table, data and plot agree with benchmark-results.json")
        return 0
    if len(argv) != 2:
        sys.exit(__doc__)
    results, docs = argv
    kept = Keep(results)
    with open(os.path.join(docs, "benchmark-results.json"), "w") as f:
        json.dump(kept, f, indent=1, sort_keys=True)
        f.write("\n")
    table, data = Render(kept)
    with open(os.path.join(docs, "benchmark-results.md"), "w") as f:
        f.write(table)
    with open(os.path.join(docs, "benchmarks.dat"), "w") as f:
        f.write(data)
    print(DataHash(data))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
