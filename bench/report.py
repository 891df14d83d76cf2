# SPDX-License-Identifier: MIT
"""Turns heap_bench's runs, in every build, into the ratio tables and the plot's data.

usage: report.py OUT_DIR BUILD_DIR...   keep the runs and write the tables and the plot's data
       report.py --redraw DOCS_DIR      write the tables and the plot's data again from the runs kept
       report.py --check DOCS_DIR       fail if the tables or the plot's data are stale

Each BUILD_DIR holds one build's runs, run-01.json, run-02.json, ..., as
heap_bench wrote them. OUT_DIR/benchmark-results.json keeps what the tables
need of every run: the machine and, per build, its compiler and flags and,
per run, its date, the load average and each repetition's time per
operation. From it come benchmark-results.md and benchmarks.dat, and from
that benchmarks.svg.
Every figure in the tables is a median of one run's repetitions; a range is
over the runs kept.
"""
import glob
import json
import os
import platform
import statistics
import sys
from collections import defaultdict

CONTENDERS = ["MaxHeap", "priority_queue", "push_pop_heap"]
# The order of the tables and the plot: (kind, keys), each at the sizes it has.
CASES = [
    ("fill_drain", "random"),
    ("fill_drain", "ascending"),
    ("fill_drain", "ascending_drawn_size"),
    ("fill_drain", "descending"),
    ("fill_drain", "few"),
    ("hold", "random"),
    ("top_k", "random"),
    ("steady", "descending"),
    ("top_k_push_pop", "random"),
    ("steady", "uniform"),
    ("build", "random"),
    ("heapsort", "random"),
]
# Workloads in which most new keys climb to the root and leave at once: no
# user runs them on purpose, and they are held to a looser target.
DEGENERATE = {("top_k_push_pop", "random"), ("steady", "uniform")}
# Where keys come in no order and the heap should be well ahead.
AHEAD = {("fill_drain", "random"), ("hold", "random")}
# Build and HeapSort, whose standard contenders are std::make_heap, and
# std::make_heap then std::sort_heap, over the same fresh keys.
WHOLE_ARRAY = {("build", "random"): 0.80, ("heapsort", "random"): 0.70}
# The targets, as the largest ratio allowed in any run of any build.
TARGET = 1.00
TARGET_AHEAD = 0.75
TARGET_DEGENERATE = 1.10


def Target(kind, keys, n):
    if (kind, keys) in WHOLE_ARRAY:
        return WHOLE_ARRAY[(kind, keys)]
    if (kind, keys) in DEGENERATE:
        return TARGET_DEGENERATE
    if (kind, keys) in AHEAD and n <= 1 << 16:
        return TARGET_AHEAD
    return TARGET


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


def KeepBuild(build_dir):
    """One build's runs, as the tables need them: its compiler and flags, and per run each repetition."""
    runs = []
    ctx = None
    for path in sorted(glob.glob(os.path.join(build_dir, "run-*.json"))):
        with open(path) as f:
            results = json.load(f)
        times = defaultdict(list)
        for b in results["benchmarks"]:
            if b.get("run_type") == "iteration":
                # A case timed by hand is named with "/manual_time" after it.
                name = b["run_name"].removesuffix("/manual_time")
                times[name].append(round(1e9 / b["items_per_second"], 3))
        ctx = ctx or results["context"]
        runs.append({
            "date": results["context"].get("date", ""),
            "load_avg": [round(x, 2) for x in results["context"].get("load_avg", [])],
            "ns_per_operation": dict(sorted(times.items())),
        })
    if not runs:
        sys.exit(f"report.py: no run-*.json in {build_dir}")
    build = {"name": os.path.basename(os.path.normpath(build_dir)), "runs": runs}
    for key in ("compiler", "build_type", "flags"):
        build[key] = ctx.get(key, "unknown")
    return build, ctx


def Keep(build_dirs):
    builds = []
    ctx = None
    for d in build_dirs:
        build, build_ctx = KeepBuild(d)
        builds.append(build)
        ctx = ctx or build_ctx
    skip = ("date", "load_avg", "executable", "compiler", "build_type", "flags")
    ctx = {k: v for k, v in ctx.items() if k not in skip}
    ctx["processor"] = Processor()
    ctx["machine"] = platform.machine()
    return {"context": ctx, "builds": builds}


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


def BuildName(build):
    """"GCC 12.2.0 -O3" from the compiler's version string and the build type."""
    version = build["compiler"]
    family = {"GNU": "GCC"}.get(version.split()[0], version.split()[0]) if version.split() else version
    number = next((w for w in version.split() if w[:1].isdigit()), version)
    level = {"Release": "-O3", "RelWithDebInfo": "-O2"}.get(build["build_type"], build["build_type"])
    return f"{family} {number} {level}"


class Build:
    """One build's medians per run, and the ratios the tables show."""

    def __init__(self, kept):
        self.kept = kept
        self.name = BuildName(kept)
        self.runs = [Medians(run) for run in kept["runs"]]

    def Ratios(self, row, contender="MaxHeap"):
        return [run[row][contender] / run[row]["priority_queue"] for run in self.runs]


def Rows(builds):
    first = builds[0].runs[0]
    return [(k, p, n) for k, p in CASES for n in sorted({c[2] for c in first if c[:2] == (k, p)})]


def CaseName(kind, keys):
    return f"{kind} (degenerate)" if (kind, keys) in DEGENERATE else kind


def Summary(builds, rows):
    """The table of ranges, one column per build, and what each build misses."""
    lines = [
        "| case | keys | N | target | " + " | ".join(b.name for b in builds) + " | gauge, every build |",
        "|---|---|---:|---:|" + "---:|" * len(builds) + "---:|",
    ]
    misses = defaultdict(list)
    for row in rows:
        target = Target(*row)
        cells = []
        for b in builds:
            ratios = b.Ratios(row)
            over = max(ratios) > target
            if over:
                misses[b.name].append(f"{Label(*row)} (up to {max(ratios):.2f}, target {target:.2f})")
            cells.append(f"**{Span(ratios)}**" if over else Span(ratios))
        gauges = [g for b in builds for g in b.Ratios(row, "push_pop_heap")]
        kind, keys, n = row
        lines.append(f"| {CaseName(kind, keys)} | {keys} | 2^{n.bit_length() - 1} | {target:.2f} | "
                     + " | ".join(cells) + f" | {Span(gauges)} |")
    lines.append("")
    for b in builds:
        every = [r for row in rows for r in b.Ratios(row)]
        gauge = [g for row in rows for g in b.Ratios(row, "push_pop_heap")]
        missed = misses[b.name]
        lines.append(f"- **{b.name}**: MaxHeap's ratios from {min(every):.2f} to {max(every):.2f}, the gauge's "
                     f"from {min(gauge):.2f} to {max(gauge):.2f}. "
                     + (f"Missed: {'; '.join(missed)}." if missed else "Every case meets its target."))
    return lines


def Detail(build, rows):
    """One build's table, run by run, as the single-build table was."""
    kept = build.kept
    run_columns = " | ".join(f"run {i + 1}" for i in range(len(build.runs)))
    starts = "; ".join(f"{run['date']} (load {', '.join(f'{x:.2f}' for x in run['load_avg'])})"
                       for run in kept["runs"])
    lines = [
        f"### {build.name}",
        "",
        f"`{kept['compiler']}`, {kept['build_type']} (`{kept['flags'].strip()}`), preset `{kept['name']}`. "
        f"Runs started {starts}.",
        "",
        f"| case | keys | N | MaxHeap ns | priority_queue ns | MaxHeap ratio, {run_columns} | **range** "
        "| gauge range |",
        "|---|---|---:|---:|---:|" + "---:|" * len(build.runs) + "---:|---:|",
    ]
    for row in rows:
        times = [[run[row][c] for c in CONTENDERS] for run in build.runs]
        ratios = build.Ratios(row)
        mark = "**" if max(ratios) > Target(*row) else ""
        kind, keys, n = row
        lines.append(
            f"| {CaseName(kind, keys)} | {keys} | 2^{n.bit_length() - 1} "
            f"| {statistics.median(t[0] for t in times):.2f} | {statistics.median(t[1] for t in times):.2f} | "
            + " | ".join(f"{r:.2f}" for r in ratios)
            + f" | {mark}{Span(ratios)}{mark} | {Span(build.Ratios(row, 'push_pop_heap'))} |"
        )
    return lines + [""]


def Render(kept):
    """The tables and the plot's data, as text."""
    builds = [Build(b) for b in kept["builds"]]
    rows = Rows(builds)
    ctx = kept["context"]
    runs = len(builds[0].runs)
    repetitions = max(len(v) for b in kept["builds"] for run in b["runs"] for v in run["ns_per_operation"].values())
    lines = [
        "# Benchmark results",
        "",
        f"`bash bench/run.sh`: {len(builds)} builds of the same suite, {runs} runs of each, the builds taking",
        "turns within each round. In each run every case is timed",
        f"{repetitions} times, the contenders interleaved, and the figures are medians of those",
        "repetitions: the time per operation (an insertion or a removal; for top_k, a key",
        "of the stream) and MaxHeap's ratio to `std::priority_queue<int>`'s median in the",
        "same run. Below 1.00 is faster. `std::push_heap`/`std::pop_heap` run the same",
        "library code as `std::priority_queue`, so their ratio (the gauge) shows how far",
        "apart this machine measures identical work. In the build and heapsort cases",
        "(the time per key) both standard contenders run `std::make_heap`, and",
        "`std::make_heap` then `std::sort_heap`, on a vector of the same keys, against",
        "`MaxHeap::Build` (copying the keys into its slots) and `HeapSort`.",
        "[benchmarks.md](benchmarks.md) says what each case is and why the targets are",
        "what they are.",
        "",
        f"Machine: {ctx['processor']} ({ctx['machine']}), {ctx.get('num_cpus')} CPUs at "
        f"{ctx.get('mhz_per_cpu')} MHz; caches {Caches(ctx)}. "
        f"Google Benchmark's own build: {ctx.get('library_build_type', 'unknown')}.",
        "",
        "## The ratio's range over the runs, in each build",
        "",
        f"A range in bold misses its target: at most {TARGET_AHEAD:.2f} for fill_drain random and hold at 2^10",
        f"and 2^16, {TARGET_DEGENERATE:.2f} for the two degenerate workloads, "
        f"{WHOLE_ARRAY[('build', 'random')]:.2f} for build, {WHOLE_ARRAY[('heapsort', 'random')]:.2f} for heapsort "
        f"and {TARGET:.2f} for every other case, in every run.",
        "",
    ]
    lines += Summary(builds, rows)
    lines += ["", "## Each build, run by run", ""]
    for b in builds:
        lines += Detail(b, rows)
    plot = []
    for row in rows:
        cells = []
        for b in builds:
            ratios = b.Ratios(row)
            cells.append(f"{statistics.median(ratios):.3f} {min(ratios):.3f} {max(ratios):.3f}")
        gauges = [g for b in builds for g in b.Ratios(row, "push_pop_heap")]
        cells.append(f"{statistics.median(gauges):.3f} {min(gauges):.3f} {max(gauges):.3f}")
        label = Label(*row) + (" (degenerate)" if row[:2] in DEGENERATE else "")
        plot.append(f'"{label}" ' + " ".join(cells))
    # Each contender's median, lowest and highest ratio, named for the plot's key.
    names = [b.name for b in builds] + ["std::push_heap/pop_heap, the same code as priority_queue, in every build: the noise"]
    header = "case " + " ".join(f'"{name}" lowest highest' for name in names)
    return "\n".join(lines), header + "\n" + "\n".join(plot) + "\n"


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
        if stale:
            print("stale, regenerate with bash bench/run.sh:", *stale, sep="\n  ")
            return 1
        print("benchmark tables and data agree with benchmark-results.json")
        return 0
    if len(argv) < 2:
        sys.exit(__doc__)
    if argv[0] == "--redraw":
        out = argv[1]
        with open(os.path.join(out, "benchmark-results.json")) as f:
            kept = json.load(f)
    else:
        out, build_dirs = argv[0], argv[1:]
        kept = Keep(build_dirs)
        with open(os.path.join(out, "benchmark-results.json"), "w") as f:
            json.dump(kept, f, indent=1, sort_keys=True)
            f.write("\n")
    table, data = Render(kept)
    with open(os.path.join(out, "benchmark-results.md"), "w", encoding="utf-8") as f:
        f.write(table)
    with open(os.path.join(out, "benchmarks.dat"), "w", encoding="utf-8") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
