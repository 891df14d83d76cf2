# SPDX-License-Identifier: MIT
"""Turns pq_bench's runs, in every build, into tables of ratios to std::priority_queue.

usage: pq_report.py OUT_JSON BUILD_DIR...   keep each run's medians in OUT_JSON, and write the tables beside it (.md)
       pq_report.py --check OUT_JSON        fail if the tables are not what OUT_JSON gives

Each BUILD_DIR holds one build's runs, run-01.json, run-02.json, ..., as
pq_bench wrote them. A figure is the median of one run's repetitions of a
contender over the median of std::priority_queue's in the same run; a range
is over the runs.
"""
import glob
import json
import os
import statistics
import sys
from collections import defaultdict

STD = "priority_queue"
CONTENDERS = [("heap_priority_queue", "heap::priority_queue"), ("boost_d_ary_2", "Boost d_ary_heap, arity 2"),
              ("boost_d_ary_4", "Boost d_ary_heap, arity 4")]
# Where heap::priority_queue must take at most this much of std's time, in every run of every build.
TARGET = 0.75
TARGET_CASES = {("fill_drain", "random"), ("hold", "random")}
LEVELS = {"Release": "-O3", "RelWithDebInfo": "-O2"}


def Keep(build_dir):
    runs, ctx = [], {}
    for path in sorted(glob.glob(os.path.join(build_dir, "run-*.json"))):
        with open(path) as f:
            results = json.load(f)
        ctx = results["context"]
        ns = defaultdict(list)
        for b in results["benchmarks"]:
            if b.get("run_type") == "iteration":
                ns[b["run_name"]].append(1e9 / b["items_per_second"])
        runs.append({"date": ctx.get("date", ""), "load_avg": [round(x, 2) for x in ctx.get("load_avg", [])],
                     "median_ns": {k: round(statistics.median(v), 3) for k, v in sorted(ns.items())}})
    if not runs:
        sys.exit(f"pq_report.py: no run-*.json in {build_dir}")
    compiler = ctx.get("compiler", "unknown").replace("GNU", "GCC")
    return {"name": f"{compiler} {LEVELS.get(ctx.get('build_type'), ctx.get('build_type'))}", "runs": runs}


def Span(values):
    low, high = f"{min(values):.2f}", f"{max(values):.2f}"
    return low if low == high else f"{low}–{high}"


def Tables(kept):
    builds = kept["builds"]
    cases = sorted({tuple(name.split("/")[:3]) for b in builds for r in b["runs"] for name in r["median_ns"]},
                   key=lambda c: (c[0] != "fill_drain", c[0], c[1] != "random", c[1], int(c[2])))
    out = ["<!-- Written by bench/pq_report.py from priority_queue-results.json; do not edit. -->", ""]
    misses = []
    # Boost's only where the runs have them: pq_bench built without Boost times none.
    timed = {name.split("/")[3] for b in builds for r in b["runs"] for name in r["median_ns"]}
    for contender, title in [c for c in CONTENDERS if c[0] in timed]:
        out += [f"{title}, as a share of std::priority_queue's time:", "",
                "| case | " + " | ".join(b["name"] for b in builds) + " |",
                "|---" * (len(builds) + 1) + "|"]
        for kind, keys, n in cases:
            cells = []
            for b in builds:
                ratios = [r["median_ns"][f"{kind}/{keys}/{n}/{contender}"] / r["median_ns"][f"{kind}/{keys}/{n}/{STD}"]
                          for r in b["runs"]]
                cells.append(Span(ratios))
                if contender == CONTENDERS[0][0] and (kind, keys) in TARGET_CASES and max(ratios) > TARGET:
                    misses.append(f"{kind} {keys} 2^{int(n).bit_length() - 1} in {b['name']}: {Span(ratios)}")
            out.append(f"| {kind} {keys} 2^{int(n).bit_length() - 1} | " + " | ".join(cells) + " |")
        out.append("")
    runs = ", ".join(f"{b['name']} " + "; ".join(" ".join(f"{x:.1f}" for x in r["load_avg"]) for r in b["runs"])
                     for b in builds)
    out += [f"Load averages (1, 5, 15 minutes) at the start of each run: {runs}.", "",
            f"Over {TARGET} of std's time for random keys: " + ("; ".join(misses) if misses else "none") + ".", ""]
    return "\n".join(out)


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2]) as f:
            kept = json.load(f)
        with open(os.path.splitext(argv[2])[0] + ".md") as f:
            if f.read() != Tables(kept):
                sys.exit(f"pq_report.py: the tables are stale; run pq_report.py again on the runs behind {argv[2]}")
        return
    if len(argv) < 3:
        sys.exit(__doc__)
    kept = {"builds": [Keep(d) for d in argv[2:]]}
    with open(argv[1], "w") as f:
        json.dump(kept, f, indent=1, ensure_ascii=False)
        f.write("\n")
    with open(os.path.splitext(argv[1])[0] + ".md", "w") as f:
        f.write(Tables(kept))


if __name__ == "__main__":
    main(sys.argv)
