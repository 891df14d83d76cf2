# SPDX-License-Identifier: MIT
"""The engine's reply, built natively: the texts are the programs' transcripts,
the counts and the keys each operation leaves are those of the header run on a
key of its own, the bounds a class is shown hold, and the fields the page
relies on are there when, and only when, the contract says.

usage: engine_test.py NATIVE_STEPPER NATIVE_COUNTS
"""
import json
import os
import shutil
import subprocess
import sys
import random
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


def calls(reply_list):
    """Each call's counts and the keys it leaves, after heap_reset's reply: the
    heap's slots 1 to count, or a heapsort's array, its build's and rounds'
    counts summed."""
    out = []
    slots = []
    for reply in reply_list[1:]:
        ops = reply.get("operations", [reply])
        moves = [e["slots"] for op in ops for e in op["events"] if "slots" in e]
        counts = tuple(sum(op["counts"][c] for op in ops) for c in ("comparisons", "copies"))
        if "input" in reply:
            out.append((counts, moves[-1][1:] if moves else list(reply["input"])))
        else:
            slots = moves[-1] if moves else slots
            out.append((counts, slots[1 : ops[-1]["count"] + 1]))
    return out


def floor_log_sum(n):
    """The sum of floor(log2 i) for i = 1 to n: the most n inserts into an empty heap compare."""
    return sum(i.bit_length() - 1 for i in range(1, n + 1))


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
        """native_counts' lines: (comparisons, copies) and the keys after each operation."""
        out = subprocess.run([COUNTS, *args], check=True, stdout=subprocess.PIPE, text=True).stdout
        rows = [line.split("|") for line in out.splitlines()]
        return [(tuple(map(int, counts.split())), list(map(int, keys.split()))) for counts, keys in rows]

    def assert_counts(self, ops, wanted):
        said = [(op["counts"]["comparisons"], op["counts"]["copies"]) for op in ops]
        self.assertEqual(said, wanted)
        tallies = [(sum(e["did"] in ("less", "greater") for e in op["events"]),
                    sum(e["did"] not in ("less", "greater", "line") for e in op["events"])) for op in ops]
        self.assertEqual(said, tallies, "the counts are the events' own")

    def test_heap_counts_as_the_code_makes_them(self):
        ops = random_mix(7, 200, batch=False)
        self.assert_counts(heap_ops(9, ops), [counts for counts, _ in self.counted("heap", "9", *ops)])

    def test_counts_and_keys_left_are_the_headers(self):
        # Every operation, the slot ones with slots outside the heap, builds
        # that overfill it, and heapsorts of ties, against the header run on a
        # key that only counts.
        cases = [
            ("slot operations and builds among the rest", 9, random_mix(5, 240, batch=False, slots=True)),
            ("builds from full, over full and empty", 6,
             ["i4", "b3,3,1,3,3,3", "c6,9", "d1", "b1,2,3,4,5,6,7", "b", "i2", "b2,8,2,8,2,8", "d6", "c1,-1"]),
            ("heapsorts", 1, ["s", "s4", "s2,2,1,1,3,3,2", "s" + ",".join(str(k) for k in range(20, 0, -1)),
                              "s" + ",".join(str(k % 3) for k in range(17))]),
        ]
        for name, capacity, ops in cases:
            with self.subTest(name):
                engine = calls(replies(STEPPER, "heap", str(capacity), *ops))
                self.assertEqual(engine, self.counted("heap", str(capacity), *ops))
                for op in heap_ops(capacity, ops):
                    self.assert_counts([op], [(op["counts"]["comparisons"], op["counts"]["copies"])])

    def test_minqueue_counts_as_the_library_makes_them(self):
        native = [counts for counts, _ in self.counted("minqueue")]
        self.assert_counts(replies(STEPPER, "minqueue")[0]["operations"], native)
        keys = "5,5,-1,3,5,0,-1,8,2147483647,-2147483648,5"
        native = [counts for counts, _ in self.counted("minqueue", keys)]
        self.assert_counts(replies(STEPPER, "minqueue", keys)[0]["operations"], native)


def built(capacity, keys):
    return heap_ops(capacity, ["b" + ",".join(map(str, keys))])[0]


def sorted_run(keys):
    return replies(STEPPER, "heap", "1", "s" + ",".join(map(str, keys)))[1]["operations"]


def total(ops, count):
    return sum(op["counts"][count] for op in ops)


class BoundsTest(unittest.TestCase):
    def test_the_figures_a_class_is_shown(self):
        ten = replies(STEPPER, "program")[0]["heap"]["keys"]
        ascending = list(range(1, 64))
        cases = [
            ("the program's ten keys build", total([built(20, ten)], "comparisons"), 15),
            ("the program's ten keys inserted", total(heap_ops(20, [f"i{k}" for k in ten]), "comparisons"), 16),
            ("63 ascending keys build", total([built(63, ascending)], "comparisons"), 114),
            ("63 ascending keys inserted", total(heap_ops(63, [f"i{k}" for k in ascending]), "comparisons"), 258),
            ("the program's ten keys heapsorted", total(sorted_run(ten), "comparisons"), 39),
        ]
        for name, said, wanted in cases:
            with self.subTest(name):
                self.assertEqual(said, wanted)

    def test_build_inserts_and_heapsort_within_their_bounds(self):
        rng = random.Random(28)
        runs = [("ascending", list(range(n))) for n in (1, 2, 7, 63, 64, 200)]
        runs += [("descending", list(range(n, 0, -1))) for n in (9, 100)]
        runs += [("random", [rng.randint(-50, 50) for _ in range(rng.randint(1, 150))]) for _ in range(8)]
        runs += [("ties", [rng.randint(0, 1) for _ in range(90)])]
        for name, keys in runs:
            n = len(keys)
            with self.subTest(f"{name}, {n} keys"):
                build = built(n, keys)
                self.assertLessEqual(build["counts"]["comparisons"], 2 * n)
                self.assertLessEqual(build["counts"]["copies"], 3 * n)
                inserts = heap_ops(n, [f"i{k}" for k in keys])
                self.assertLessEqual(total(inserts, "comparisons"), floor_log_sum(n))
                self.assertLessEqual(total(sorted_run(keys), "comparisons"), 2 * n + 2 * floor_log_sum(n))


class SlotOperationsTest(unittest.TestCase):
    def test_a_slot_outside_the_heap_is_refused_and_nothing_changes(self):
        cases = [
            ("an empty heap", ["c1,5", "d1"]),
            ("slot 0, negative and one past the last", ["i3", "i8", "c0,9", "c-1,9", "c3,9", "d0", "d-4", "d3"]),
            ("past a heap that shrank", ["b5,4,3,2", "r", "d4", "c4,1"]),
        ]
        for name, ops in cases:
            with self.subTest(name):
                for op in heap_ops(4, ops):
                    if op["kind"] in ("changeKey", "deleteAt") and not (1 <= op["slot"] <= op["countBefore"]):
                        refused = "ChangeKey" if op["kind"] == "changeKey" else "DeleteAt"
                        self.assertEqual([e["line"] for e in op["events"]], [f"{refused}Outside", f"{refused}Refused"])
                        self.assertEqual((op["count"], op.get("changed", False), op.get("removed")),
                                         (op["countBefore"], False, None))
                        self.assertNotIn("before", op)
                        self.assertEqual(texts(op), (b"", b"", b""))

    def test_what_a_slot_operation_reports(self):
        # 10 climbs from slot 4 to the root, 0 sinks from it, 4 fills slot 3, slot 6 is the last.
        ops = heap_ops(8, ["b9,7,8,3,6,5,4", "c4,10", "c1,0", "d3", "d6"])
        said = [(op["kind"], op["slot"], op.get("changed", op.get("removed")), op["countBefore"], op["count"])
                for op in ops[1:]]
        self.assertEqual(said, [("changeKey", 4, True, 7, 7), ("changeKey", 1, True, 7, 7),
                                ("deleteAt", 3, 8, 7, 6), ("deleteAt", 6, 4, 6, 5)])
        self.assertTrue(all(texts(op) == (b"", b"", b"") for op in ops))
        climb = [e for e in ops[1]["events"] if e["did"] == "copy"]
        self.assertEqual([(e["to"]["index"], e["value"]) for e in climb], [(4, 7), (2, 9), (1, 10)])
        # The key to change comes in as the argument, the removed one leaves into `out`.
        self.assertEqual(next(e for e in ops[1]["events"] if e["did"] == "copy-new")["from"], {"at": "argument"})
        self.assertIn({"at": "out"}, [e["to"] for e in ops[3]["events"] if "to" in e])


class BuildTest(unittest.TestCase):
    def test_more_keys_than_the_capacity_are_heap_full_and_change_nothing(self):
        ops = heap_ops(3, ["i5", "b1,2,3,4", "r", "b1,2,3"])
        full = ops[1]
        self.assertEqual(texts(full), (b"", b"Heap Full", b""))
        self.assertEqual((full["countBefore"], full["count"]), (1, 1))
        self.assertTrue(all(e["did"] == "line" for e in full["events"]))
        self.assertEqual(ops[2]["removed"], 5, "the heap is as it was")
        self.assertEqual((texts(ops[3])[1], ops[3]["count"]), (b"", 3), "as many keys as the capacity fit")

    def test_keys_are_laid_from_the_input_then_parents_sunk_from_the_last(self):
        op = built(10, [1, 2, 3, 4, 5, 6, 7])
        laid = [e for e in op["events"] if e["line"] == "BuildLayKey"]
        self.assertEqual([(e["from"], e["to"]["index"]) for e in laid],
                         [({"at": "input", "index": k}, k + 1) for k in range(7)])
        aside = [e["from"]["index"] for e in op["events"] if e["line"] == "BuildSlotsAside"]
        self.assertEqual(aside, [3, 2, 1])
        self.assertEqual(op["keys"], [1, 2, 3, 4, 5, 6, 7])


class HeapSortTest(unittest.TestCase):
    def test_a_build_then_rounds_each_moving_the_boundary_left(self):
        for keys in ([], [4], [3, 1, 2], [5, 5, 1, 9, 5, 0, 9, 2, 2, 7, 1]):
            with self.subTest(keys=keys):
                ops = sorted_run(keys)
                n = len(keys)
                self.assertEqual([op["kind"] for op in ops], ["build"] + ["round"] * max(n - 1, 0))
                self.assertEqual([op["boundary"] for op in ops[1:]], list(range(n, 1, -1)))
                slots = [0, *keys]
                for op in ops:
                    if "before" in op:
                        self.assertEqual(op["before"], slots)
                    moves = [e["slots"] for e in op["events"] if "slots" in e]
                    slots = moves[-1] if moves else slots
                    if op["kind"] == "round":
                        m = op["boundary"]
                        self.assertEqual(slots[m:], sorted(keys)[m - 1 :], f"round {m}")
                        self.assertEqual((op["countBefore"], op["count"]), (m, m - 1))
                self.assertEqual(slots[1:], sorted(keys))

    def test_the_loops_last_test_ends_the_last_round(self):
        ops = sorted_run([2, 1, 3])
        self.assertEqual([e["line"] for e in ops[-1]["events"]][-2:], ["HeapSortStore", "HeapSortFor"])
        self.assertEqual([e["line"] for e in ops[1]["events"]][0], "HeapSortFor")


class OwnMinqueueTest(unittest.TestCase):
    def test_the_programs_keys_given_are_the_programs_run(self):
        twelve = replies(STEPPER, "program")[0]["minqueue"]["keys"]
        self.assertEqual(replies(STEPPER, "minqueue", ",".join(map(str, twelve))), replies(STEPPER, "minqueue"))

    def test_own_keys_leave_in_ascending_order(self):
        keys = [4, -1, 4, 0, 9, -1]
        reply = replies(STEPPER, "minqueue", ",".join(map(str, keys)))[0]
        self.assertEqual(reply["input"], keys)
        pops = reply["operations"][1:]
        self.assertEqual([op["removed"] for op in pops], sorted(keys))
        self.assertTrue(bytes.fromhex(pops[-1]["textAfter"]).endswith(b"pq size =  0\n"))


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

    def test_every_event_names_an_anchor_of_its_part(self):
        source = replies(STEPPER, "source")[0]
        parts = {name: a["views"] for name, a in source["anchors"].items()}
        mixed = heap_ops(5, random_mix(3, 80, slots=True))
        part_of = {"insert": "heap", "remove": "heap", "changeKey": "slots", "deleteAt": "slots", "build": "build"}
        runs = {part: [op for op in mixed if part_of[op["kind"]] == part] for part in ("heap", "slots", "build")}
        runs["heapsort"] = sorted_run([3, 1, 3, 2, 0, 5])
        runs["minqueue"] = replies(STEPPER, "minqueue")[0]["operations"]
        for part, ops in runs.items():
            self.assertTrue(ops, part)
            for op in ops:
                self.assertTrue(all(part in parts.get(e["line"], []) for e in op["events"]), op)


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
        parts = [part for part in source if part != "anchors"]
        self.assertEqual(sorted(parts), ["build", "heap", "heapsort", "minqueue", "slots"])
        for part in parts:
            with open(os.path.join(ROOT, source[part]["file"]), encoding="utf-8") as f:
                lines = f.read().split("\n")
            spans = []
            for function in source[part]["functions"]:
                first = function["first"]
                self.assertEqual(function["lines"], lines[first - 1 : first - 1 + len(function["lines"])])
                spans.append(range(first, first + len(function["lines"])))
            # Each anchor of the part stands on a statement of one of its functions.
            for name, anchor in source["anchors"].items():
                if part in anchor["views"]:
                    self.assertTrue(any(anchor["line"] in span for span in spans), f"{part}: {name}")
                    self.assertNotEqual(lines[anchor["line"] - 1].strip(), "")
            self.assertTrue(all(a["view"] == a["views"][0] for a in source["anchors"].values()))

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
