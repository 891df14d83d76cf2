# SPDX-License-Identifier: MIT
"""Shows that the fuzzer finds each tie bug a faster sink could hide, and each
wrong rule of the other operations (ChangeKey, DeleteAt, Build, HeapSort).

usage: python3 tests/fuzz/mutants.py [SECONDS]    (from the repository's root; needs clang++)

Builds the fuzz target against copies of heap/max_heap.h, each with one
comparison made non-strict, one slot chosen wrongly or one rule broken, and
fuzzes each for at most SECONDS (60 by default): once from the seed corpus,
and once from nothing. Prints how long each took to find its bug; the real header must
survive the same time.
"""
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SEEDS = os.path.join(ROOT, "tests", "fuzz", "corpus")
ONE_LEVEL_END = "        return i;\n    }\n\npublic:"
TAIL_END = "        return i;\n    }\n\n    // A hint"
STOP = "            if (!(key < heap[j].key)) {\n                break;\n            }\n            heap[i] = heap[j];\n            i = j;\n        }\n"
NON_STRICT_STOP = "            if (heap[j].key < key) {\n                break;\n            }\n            heap[i] = heap[j];\n            i = j;\n        }\n"

MUTANTS = [
    ("none: the header itself", "", ""),
    ("one level: the right of two equal children", "if (j < n && heap[j].key < heap[j + 1].key) {",
     "if (j < n && !(heap[j + 1].key < heap[j].key)) {"),
    ("one level: sinks below an equal child", STOP + ONE_LEVEL_END, NON_STRICT_STOP + ONE_LEVEL_END),
    ("two levels: the right of two equal children", "static_cast<std::size_t>(left < right);",
     "static_cast<std::size_t>(!(right < left));"),
    ("two levels: the right of two equal grandchildren, left child's", "static_cast<std::size_t>(g0 < g1);",
     "static_cast<std::size_t>(!(g1 < g0));"),
    ("two levels: the right of two equal grandchildren, right child's", "static_cast<std::size_t>(g2 < g3);",
     "static_cast<std::size_t>(!(g3 < g2));"),
    ("two levels: sinks below an equal child", "if (!(key < heap[j].key)) {\n                return i;",
     "if (heap[j].key < key) {\n                return i;"),
    ("two levels: sinks below an equal grandchild", "if (!(key < heap[k].key)) {", "if (heap[k].key < key) {"),
    ("two levels: the other child's grandchildren", "(std::size_t{0} - go_right)", "(std::size_t{0} - (go_right ^ 1))"),
    ("last levels: the right of two equal children",
     "j += static_cast<std::size_t>(j < n && heap[j].key < heap[j + 1].key);",
     "j += static_cast<std::size_t>(j < n && !(heap[j + 1].key < heap[j].key));"),
    ("last levels: sinks below an equal child", STOP + TAIL_END, NON_STRICT_STOP + TAIL_END),
    ("insertion: climbs past an equal parent", "while (i > 1 && slots[i / 2].key < x.key) {",
     "while (i > 1 && !(x.key < slots[i / 2].key)) {"),
    ("ChangeKey: climbs past an equal parent rather than sinking", "if (i > 1 && slots[i / 2].key < x.key) {",
     "if (i > 1 && !(x.key < slots[i / 2].key)) {"),
    ("DeleteAt: the last element only sinks, never climbs", "            Place(i, last);",
     "            slots[SinkFrom(Heap(), static_cast<std::size_t>(count), last.key, i)] = last;"),
    ("Build: sinks the parents from the root down", "for (std::size_t i = n / 2; i >= 1; --i) {",
     "for (std::size_t i = 1; i <= n / 2; ++i) {"),
    ("HeapSort: one round too few", "for (std::size_t m = n; m > 1; --m) {", "for (std::size_t m = n; m > 2; --m) {"),
]


def fuzz(binary, seconds, seeds, work):
    new = tempfile.mkdtemp(dir=work)
    started = time.time()
    found = subprocess.run(
        [binary, f"-max_total_time={seconds}", f"-artifact_prefix={new}/", new, *seeds],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0
    return f"{time.time() - started:5.1f} s" if found else "not found"


def main(argv):
    seconds = int(argv[0]) if argv else 60
    header = open(os.path.join(ROOT, "heap", "max_heap.h")).read()
    print(f"| change | from the seeds | from nothing |\n|---|---|---|")
    with tempfile.TemporaryDirectory() as work:
        os.makedirs(os.path.join(work, "heap"))
        empty = os.path.join(work, "empty")
        os.makedirs(empty)
        for name, before, after in MUTANTS:
            if before and header.count(before) != 1:
                sys.exit(f"the header no longer has the line that '{name}' changes")
            with open(os.path.join(work, "heap", "max_heap.h"), "w") as f:
                f.write(header.replace(before, after) if before else header)
            binary = os.path.join(work, "fuzzer")
            subprocess.run(
                ["clang++", "-std=c++20", "-g", "-O1", "-fsanitize=fuzzer,address,undefined",
                 "-fno-sanitize-recover=undefined", f"-I{work}", f"-I{os.path.join(ROOT, 'tests')}",
                 os.path.join(ROOT, "tests", "fuzz", "heap_fuzzer.cpp"), "-o", binary], check=True)
            print(f"| {name} | {fuzz(binary, seconds, [SEEDS], work)} | {fuzz(binary, seconds, [empty], work)} |",
                  flush=True)


if __name__ == "__main__":
    main(sys.argv[1:])
