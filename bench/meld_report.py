# SPDX-License-Identifier: MIT
"""Turns meld_bench's runs, in every build, into tables of ratios to Boost.Heap's skew_heap.

usage: meld_report.py OUT_JSON BUILD_DIR...  keep each run's medians in OUT_JSON, and write the tables
                                             into meldable_heap.md beside it, between its markers
       meld_report.py --check OUT_JSON       fail if the page's tables are not what OUT_JSON gives

Each BUILD_DIR holds one build's runs, run-01.json, run-02.json, ..., as
meld_bench wrote them. A figure is the median of one run's repetitions of a
contender over the median of Boost skew_heap's in the same run; a range is
over the runs.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pq_report import Keep, Span  # noqa: E402

BASE = "boost_skew_heap"
CONTENDERS = [("leftist_heap", "heap::leftist_heap"), ("skew_heap", "heap::skew_heap"),
              ("boost_pairing_heap", "Boost pairing_heap")]
# Ours must take at most Boost skew_heap's time, in every run of every build.
TARGET = 1.0
OURS = {"leftist_heap", "skew_heap"}
KEYS = {"int": "`int`, `std::less`", "pair_long_int": "`std::pair<long, int>`, `std::greater`"}
WORKLOADS = {"merge": "merge 1024 × 256", "hold": "hold 2^16"}
BEGIN = "<!-- meld_report.py writes from here; do not edit. -->"
END = "<!-- meld_report.py: end -->"


def Tables(kept):
    builds = kept["builds"]
    names = {name for b in builds for r in b["runs"] for name in r["median_ns"]}
    if not any(name.endswith("/" + BASE) for name in names):
        sys.exit("meld_report.py: the runs time no Boost skew_heap, which every ratio is to: "
                 "build meld_bench with Boost (apt-get install libboost-dev)")
    cases = sorted({tuple(name.split("/")[:3]) for name in names},
                   key=lambda c: (list(WORKLOADS).index(c[0]), list(KEYS).index(c[1])))
    out = [BEGIN, "", "Time as a share of Boost skew_heap's in the same run (ranges over the runs):", "",
           "| workload | keys | contender | " + " | ".join(b["name"] for b in builds) + " |",
           "|---" * (len(builds) + 3) + "|"]
    misses = []
    for kind, keys, n in cases:
        for contender, title in CONTENDERS:
            if f"{kind}/{keys}/{n}/{contender}" not in names:
                continue
            cells = []
            for b in builds:
                ratios = [r["median_ns"][f"{kind}/{keys}/{n}/{contender}"] / r["median_ns"][f"{kind}/{keys}/{n}/{BASE}"]
                          for r in b["runs"]]
                cells.append(Span(ratios))
                if contender in OURS:
                    misses.append((title, max(ratios) > TARGET, max(ratios), f"{WORKLOADS[kind]}, {keys}, {b['name']}"))
            out.append(f"| {WORKLOADS[kind]} | {KEYS[keys]} | {title} | " + " | ".join(cells) + " |")
    out += ["", "Boost skew_heap's own time, in ns a key (merge) or an operation (hold):", "",
            "| workload | keys | " + " | ".join(b["name"] for b in builds) + " |",
            "|---" * (len(builds) + 2) + "|"]
    for kind, keys, n in cases:
        times = [[r["median_ns"][f"{kind}/{keys}/{n}/{BASE}"] for r in b["runs"]] for b in builds]
        cells = [f"{min(t):.0f}" if round(min(t)) == round(max(t)) else f"{min(t):.0f}–{max(t):.0f}" for t in times]
        out.append(f"| {WORKLOADS[kind]} | {KEYS[keys]} | " + " | ".join(cells) + " |")
    loads = ", ".join(f"{b['name']} " + "; ".join(" ".join(f"{x:.1f}" for x in r["load_avg"]) for r in b["runs"])
                      for b in builds)
    out += ["", f"Load averages (1, 5, 15 minutes) at the start of each run: {loads}.", "",
            "Over Boost skew_heap's time in some run: " + Misses(misses) + ".", "", END]
    return "\n".join(out)


def Misses(cells):
    said = []
    for title in dict.fromkeys(c[0] for c in cells):
        mine = [c for c in cells if c[0] == title]
        over = [c for c in mine if c[1]]
        worst = max(mine, key=lambda c: c[2])
        said.append(f"{title} in {len(over)} of {len(mine)} cases and builds" +
                    (f", at worst {worst[2]:.2f} ({worst[3]})" if over else ""))
    return "; ".join(said)


def Page(json_path):
    return os.path.join(os.path.dirname(json_path), "meldable_heap.md")


def Split(text, page):
    start, stop = text.find(BEGIN), text.find(END)
    if start < 0 or stop < start:
        sys.exit(f"meld_report.py: {page} has no '{BEGIN}' ... '{END}' for the tables")
    return text[:start], text[start:stop + len(END)], text[stop + len(END):]


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2]) as f:
            kept = json.load(f)
        with open(Page(argv[2])) as f:
            if Split(f.read(), Page(argv[2]))[1] != Tables(kept):
                sys.exit(f"meld_report.py: the tables are stale; run meld_report.py again on the runs behind {argv[2]}")
        return
    if len(argv) < 3:
        sys.exit(__doc__)
    kept = {"builds": [Keep(d) for d in argv[2:]]}
    with open(Page(argv[1])) as f:
        before, _, after = Split(f.read(), Page(argv[1]))
    tables = Tables(kept)
    with open(argv[1], "w") as f:
        json.dump(kept, f, indent=1, ensure_ascii=False)
        f.write("\n")
    with open(Page(argv[1]), "w") as f:
        f.write(before + tables + after)


if __name__ == "__main__":
    main(sys.argv)
