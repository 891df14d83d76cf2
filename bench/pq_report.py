# SPDX-License-Identifier: MIT
"""Turns pq_bench's runs, in every build, into tables of ratios to std::priority_queue.

usage: pq_report.py OUT_JSON BUILD_DIR...   keep each run's medians in OUT_JSON, and write the tables beside it (.md)
       pq_report.py --check OUT_JSON        fail if the tables are not what OUT_JSON gives

Each BUILD_DIR holds one build's runs, run-01.json, run-02.json, ..., as
pq_bench wrote them. A figure is the median of one run's repetitions of a
contender over the median of std::priority_queue's in the same run; a range
is over the runs. Runs that count comparisons (the count_* contenders) are
kept as counts, and their tables say each workload's target and whether
every run of every build met it.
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
# With comparisons counted: heap::priority_queue's target by workload, as a share of std's time.
COUNTED = ("count_priority_queue", "count_heap_priority_queue", "count_heap_priority_queue_cheap")
STRINGS, DIJKSTRA, ANY = 1.00, 0.90, 1.00
CHEAP = 0.80


def Target(kind, keys):
    if keys.startswith("string"):
        return STRINGS
    if kind == "dijkstra":
        return DIJKSTRA
    if "drawn_size" in keys or keys == "random":
        return ANY  # sorted pairs; and ints, held to the figures recorded before
    return CHEAP


def Keep(build_dir):
    runs, ctx = [], {}
    for path in sorted(glob.glob(os.path.join(build_dir, "run-*.json"))):
        with open(path) as f:
            results = json.load(f)
        ctx = results["context"]
        ns, counts = defaultdict(list), {}
        for b in results["benchmarks"]:
            if b.get("run_type") != "iteration":
                continue
            if "compares_per_op" in b:
                name = "/".join(b["run_name"].split("/")[:4])
                counts[name] = [round(b["compares_per_op"], 3), round(b["compares_per_pop"], 3)]
            else:
                ns[b["run_name"]].append(1e9 / b["items_per_second"])
        run = {"date": ctx.get("date", ""), "load_avg": [round(x, 2) for x in ctx.get("load_avg", [])],
               "median_ns": {k: round(statistics.median(v), 3) for k, v in sorted(ns.items())}}
        if counts:
            run["compares"] = dict(sorted(counts.items()))
        runs.append(run)
    if not runs:
        sys.exit(f"pq_report.py: no run-*.json in {build_dir}")
    compiler = ctx.get("compiler", "unknown").replace("GNU", "GCC")
    return {"name": f"{compiler} {LEVELS.get(ctx.get('build_type'), ctx.get('build_type'))}", "runs": runs}


def Span(values):
    low, high = f"{min(values):.2f}", f"{max(values):.2f}"
    return low if low == high else f"{low}–{high}"


def Tables(kept):
    builds = kept["builds"]
    if any("compares" in r for b in builds for r in b["runs"]):
        return CountedTables(builds)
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


def Power(n):
    return f"2^{int(n).bit_length() - 1}"


def CountedTables(builds):
    cases = sorted({tuple(name.split("/")[:3]) for b in builds for r in b["runs"] for name in r["median_ns"]},
                   key=lambda c: (c[1] == "random" and c[0] != "dijkstra", c[0], c[1], int(c[2])))
    timed = {name.split("/")[3] for b in builds for r in b["runs"] for name in r["median_ns"]}
    out = ["<!-- Written by bench/pq_report.py from priority_queue-results-users.json; do not edit. -->", ""]
    misses = []
    names = [title for contender, title in CONTENDERS if contender in timed]
    out += ["Each cell: heap::priority_queue's share of std::priority_queue's time"
            + (", then Boost's d_ary_heap at arity 2 and 4 in brackets" if len(names) > 1 else "")
            + "; ranges over the runs. The target is heap::priority_queue's, in every run of every build.", "",
            "| workload | target | " + " | ".join(b["name"] for b in builds) + " |", "|---" * (len(builds) + 2) + "|"]
    for kind, keys, n in cases:
        target = Target(kind, keys)
        cells = []
        for b in builds:
            spans = []
            for contender, _ in [c for c in CONTENDERS if c[0] in timed]:
                ratios = [r["median_ns"][f"{kind}/{keys}/{n}/{contender}"] / r["median_ns"][f"{kind}/{keys}/{n}/{STD}"]
                          for r in b["runs"]]
                spans.append(Span(ratios))
                if contender == CONTENDERS[0][0] and max(ratios) > target:
                    misses.append(f"{kind} {keys} {Power(n)} in {b['name']}: {Span(ratios)} (target {target:.2f})")
            first = f"**{spans[0]}**" if any(m.startswith(f"{kind} {keys} {Power(n)} in {b['name']}:") for m in misses) else spans[0]
            cells.append(first + (f" ({', '.join(spans[1:])})" if len(spans) > 1 else ""))
        out.append(f"| {kind} {keys} {Power(n)} | {target:.2f} | " + " | ".join(cells) + " |")
    out += ["", "Over the target (in bold above): " + ("; ".join(misses) if misses else "none") + ".", ""]
    # Counts are the same in every run of every build where the code is the same; a range says where not.
    out += ["Comparisons a pop (and a push or pop, in brackets), counted by an order that forwards to the "
            "workload's: std's; heap::priority_queue's with that order not declared cheap (the path of fewest "
            "comparisons), and its share of std's; and with the order declared cheap (the faster sink).", "",
            "| workload | std | heap, costly path | share of std's | heap, cheap path |", "|---|---|---|---|---|"]
    over = []
    for kind, keys, n in cases:
        got = {c: [r["compares"][f"{kind}/{keys}/{n}/{c}"] for b in builds for r in b["runs"]] for c in COUNTED}
        cell = lambda c, i: Span([x[i] for x in got[c]])
        shares = [o[0] / s[0] for o, s in zip(got[COUNTED[1]], got[COUNTED[0]])]
        if max(shares) > 1.05:
            over.append(f"{kind} {keys} {Power(n)}: {Span(shares)}")
        out.append(f"| {kind} {keys} {Power(n)} | {cell(COUNTED[0], 1)} ({cell(COUNTED[0], 0)}) | "
                   f"{cell(COUNTED[1], 1)} ({cell(COUNTED[1], 0)}) | {Span(shares)} | "
                   f"{cell(COUNTED[2], 1)} ({cell(COUNTED[2], 0)}) |")
    runs = ", ".join(f"{b['name']} " + "; ".join(" ".join(f"{x:.1f}" for x in r["load_avg"]) for r in b["runs"])
                     for b in builds)
    out += ["", "The costly path over 1.05 of std's comparisons: " + ("; ".join(over) if over else "none") + ".", "",
            f"Load averages (1, 5, 15 minutes) at the start of each run: {runs}.", ""]
    return "\n".join(out)


# Where priority_queue.md, beside the record, carries a record's tables
# between these two lines, they are written there too, and checked.
def Markers(record):
    return f"<!-- the tables of {os.path.basename(record)}, by bench/pq_report.py -->\n", "<!-- end of the tables -->\n"


def Embedded(record, tables, write):
    page = os.path.join(os.path.dirname(record), "priority_queue.md")
    begin, end = Markers(record)
    if not os.path.exists(page):
        return True
    with open(page) as f:
        text = f.read()
    if begin not in text:
        return True
    head, rest = text.split(begin, 1)
    body, tail = rest.split(end, 1)
    if write:
        with open(page, "w") as f:
            f.write(head + begin + tables + end + tail)
    return body == tables


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2]) as f:
            kept = json.load(f)
        with open(os.path.splitext(argv[2])[0] + ".md") as f:
            tables = Tables(kept)
            if f.read() != tables or not Embedded(argv[2], tables, False):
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
    Embedded(argv[1], Tables(kept), True)


if __name__ == "__main__":
    main(sys.argv)
