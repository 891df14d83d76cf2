# SPDX-License-Identifier: MIT
"""The engine's reply, built natively: the texts are the programs' transcripts,
the counts are those a key of its own counts, and the fields the page relies
on are there when, and only when, the contract says.

usage: engine_test.py NATIVE_STEPPER NATIVE_COUNTS
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from stepper_runs import operations, random_mix, replies, written

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
if len(sys.argv) < 3:
    sys.exit(__doc__)
STEPPER, COUNTS = sys.argv[1:3]
del sys.argv[1:3]

# "초기 Heap, ", " 제거 후 \n" and " 제거 후\n" as EUC-KR bytes.
INITIAL = b"\xc3\xca\xb1\xe2 Heap, "
FIRST = b" \xc1\xa6\xb0\xc5 \xc8\xc4 \n"
LATER = b" \xc1\xa6\xb0\xc5 \xc8\xc4\n"


def expected(name):
    with open(os.path.join(ROOT, "tests", "expected", name), "rb") as f:
        return f.read()


def heap_ops(capacity, ops):
    return operations(replies(STEPPER, "heap", str(capacity), *ops))


def texts(op):
    return tuple(bytes.fromhex(op[part]) for part in ("textBefore", "textDuring", "textAfter"))


class TextsTest(unittest.TestCase):
    def test_the_programs_runs_write_their_transcripts(self):
        walk = operations(replies(STEPPER, "walk"))
        self.assertEqual(b"".join(map(written, walk)), expected("maxheap_walk.out"))
        self.assertEqual([written(op) for op in walk[:10]], [b""] * 10, "the insertions write nothing")
        drain = replies(STEPPER, "minqueue")[0]["operations"]
        self.assertEqual(b"".join(map(written, drain)), expected("minqueue_drain.out"))

    def test_each_text_where_the_program_writes_it(self):
        cases = [
            ("a removal from an empty heap writes Heap Empty, and nothing else", 3, ["r"],
             [(b"", b"Heap Empty\n", b"")]),
            ("a full heap writes Heap Full, with no line end", 1, ["i1", "i2"],
             [(b"", b"", b""), (b"", b"Heap Full", b"")]),
            ("the first caption and array come before the first removal that finds a key", 3,
             ["r", "i5", "i3", "r", "r", "r"],
             [(b"", b"Heap Empty\n", b""), (b"", b"", b""), (b"", b"", b""),
              (INITIAL + b" [5,3, ] \n\n\n", b"", b"5" + FIRST + b" [3, ] \n"),
              (b"", b"", b"\n3" + LATER + b" [ ] \n"), (b"", b"Heap Empty\n", b"")]),
            ("a batch writes Heap Full once a dropped key", 2, ["m7,8,9,10"],
             [(b"", b"", b""), (b"", b"", b""), (b"", b"Heap Full", b""), (b"", b"Heap Full", b"")]),
        ]
        for name, capacity, ops, wanted in cases:
            with self.subTest(name):
                self.assertEqual([texts(op) for op in heap_ops(capacity, ops)], wanted)


class CountsTest(unittest.TestCase):
    def counted(self, *args):
        out = subprocess.run([COUNTS, *args], check=True, stdout=subprocess.PIPE, text=True).stdout
        return [tuple(map(int, line.split())) for line in out.splitlines()]

    def assert_counts(self, ops, wanted):
        said = [(op["counts"]["comparisons"], op["counts"]["copies"]) for op in ops]
        self.assertEqual(said, wanted)
        tallies = [(sum(e["did"] in ("less", "greater") for e in op["events"]),
                    sum(e["did"] not in ("less", "greater", "line") for e in op["events"])) for op in ops]
        self.assertEqual(said, tallies, "the counts are the events' own")

    def test_heap_counts_as_the_code_makes_them(self):
        ops = random_mix(7, 200, batch=False)
        self.assert_counts(heap_ops(9, ops), self.counted("heap", "9", *ops))

    def test_minqueue_counts_as_the_library_makes_them(self):
        self.assert_counts(replies(STEPPER, "minqueue")[0]["operations"], self.counted("minqueue"))


class ReplyTest(unittest.TestCase):
    def test_a_batch_is_its_keys_one_by_one(self):
        keys = ["3", "3", "-1", "8", "3", "0", "8", "2"]
        self.assertEqual(heap_ops(6, ["i1", "r", "m" + ",".join(keys)]),
                         heap_ops(6, ["i1", "r", *(f"i{k}" for k in keys)]))

    def test_before_only_when_a_key_moves_and_then_as_the_last_operation_left_them(self):
        capacity = 9
        slots = [0] * (capacity + 1)
        for number, op in enumerate(heap_ops(capacity, random_mix(11, 200)), start=1):
            moves = [e for e in op["events"] if "slots" in e]
            keys = [e for e in op["events"] if e["did"] != "line"]
            if keys:
                self.assertEqual(op["before"], slots, f"operation {number}")
            else:
                self.assertNotIn("before", op, f"operation {number}")
            if moves:
                slots = moves[-1]["slots"]

    def test_every_event_names_an_anchor_of_its_view(self):
        source = replies(STEPPER, "source")[0]
        views = {name: a["view"] for name, a in source["anchors"].items()}
        runs = {"heap": heap_ops(5, random_mix(3, 60)), "minqueue": replies(STEPPER, "minqueue")[0]["operations"]}
        for view, ops in runs.items():
            for op in ops:
                self.assertTrue(all(views.get(e["line"]) == view for e in op["events"]), op)


def heap_order_replayed(ops):
    """The min-queue's broken edges, worked out here from the events' moves:
    a slot holds a key once one is put in it, until a key is moved out of it.
    The heap part is the whole vector while it is built, and during a pop the
    slots that stay once pop_back is done; before a pop, the whole heap."""
    holds, said, worked = set(), [], []

    def broken(slots, heap):
        return [[(c - 1) // 2, c] for c in range(1, heap)
                if {c, (c - 1) // 2} <= holds and slots[c] < slots[(c - 1) // 2]]

    for op in ops:
        if "before" in op:
            said.append(op["brokenBefore"])
            worked.append(broken(op["before"], op["count"] if op["kind"] == "build" else op["countBefore"]))
        for e in op["events"]:
            if "slots" not in e:
                continue
            if e["did"].startswith("move") and e["from"]["at"] == "slot":
                holds.discard(e["from"]["index"])
            if e["to"]["at"] == "slot":
                holds.add(e["to"]["index"])
            said.append(e["broken"])
            worked.append(broken(e["slots"], op["count"]))
    return said, worked


class HeapOrderTest(unittest.TestCase):
    def setUp(self):
        self.ops = replies(STEPPER, "minqueue")[0]["operations"]

    def test_the_broken_edges_are_those_the_moves_leave(self):
        said, worked = heap_order_replayed(self.ops)
        self.assertEqual(said, worked)
        self.assertTrue(any(said), "no edge is ever broken: nothing is checked")

    def test_where_the_vector_is_a_heap_and_where_not(self):
        build, pops = self.ops[0], self.ops[1:]
        copies = [e["broken"] for e in build["events"] if e.get("from", {}).get("at") == "input"]
        cases = [
            ("one key copied breaks nothing", copies[0], []),
            ("31 copied below 45 breaks their edge", copies[1], [[0, 1]]),
            ("6 below 45 too", copies[2], [[0, 1], [0, 2]]),
            ("make_heap leaves a heap", [e for e in build["events"] if "slots" in e][-1]["broken"], []),
        ]
        for name, got, wanted in cases:
            with self.subTest(name):
                self.assertEqual(got, wanted)
        for number, op in enumerate(pops, start=2):
            with self.subTest(f"operation {number} starts and ends with a heap"):
                moves = [e for e in op["events"] if "slots" in e]
                self.assertEqual(op.get("brokenBefore", []), [])
                if moves:
                    self.assertEqual(moves[-1]["broken"], [])

    def test_the_heap_view_reports_no_order(self):
        for op in heap_ops(4, ["i3", "i9", "i1", "r", "r"]):
            self.assertNotIn("brokenBefore", op)
            self.assertFalse(any("broken" in e for e in op["events"]))


class SourceCodeTest(unittest.TestCase):
    def test_the_text_is_the_files_own(self):
        source = replies(STEPPER, "source")[0]
        for view in ("heap", "minqueue"):
            with open(os.path.join(ROOT, source[view]["file"]), encoding="utf-8") as f:
                lines = f.read().split("\n")
            for function in source[view]["functions"]:
                first = function["first"]
                self.assertEqual(function["lines"], lines[first - 1 : first - 1 + len(function["lines"])])
                for anchor in source["anchors"].values():
                    if anchor["view"] == view and first <= anchor["line"] < first + len(function["lines"]):
                        self.assertNotEqual(lines[anchor["line"] - 1].strip(), "")

    def test_a_changed_statement_fails_naming_it(self):
        with tempfile.TemporaryDirectory() as work:
            for name in ("heap/max_heap.h", "minqueue_drain/main.cpp"):
                os.makedirs(os.path.join(work, os.path.dirname(name)), exist_ok=True)
                shutil.copy(os.path.join(ROOT, name), os.path.join(work, name))
            header = os.path.join(work, "heap", "max_heap.h")
            with open(header, encoding="utf-8") as f:
                text = f.read()
            with open(header, "w", encoding="utf-8") as f:
                f.write(text.replace("            i /= 2;\n", "            i = i / 2;\n"))
            run = subprocess.run([sys.executable, os.path.join(HERE, "..", "source_code.py"), work,
                                  os.path.join(work, "source_code.h")], stderr=subprocess.PIPE, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertIn("Insert: the statement `i /= 2;` is not there", run.stderr)
            self.assertFalse(os.path.exists(os.path.join(work, "source_code.h")))


if __name__ == "__main__":
    unittest.main()
