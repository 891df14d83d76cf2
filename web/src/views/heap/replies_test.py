# SPDX-License-Identifier: MIT
"""The heap view's replies: the texts are maxheap_walk's transcript, the counts
and the keys each operation leaves are those of the header run on a key of
its own, and the fields the page relies on are there when, and only when,
they are due.

env: STEPPER, COUNTS (stepper_runs.py)
"""
import random
import subprocess
import unittest

from stepper_runs import (STEPPER, EngineTest, action, counted, expected, keys_left, operations, replies, source,
                          texts, view_of, written)

VIEW = view_of(__file__)

# "초기 Heap, ", " 제거 후 \n" and " 제거 후\n" as EUC-KR bytes.
INITIAL = b"\xc3\xca\xb1\xe2 Heap, "
FIRST = b" \xc1\xa6\xb0\xc5 \xc8\xc4 \n"
LATER = b" \xc1\xa6\xb0\xc5 \xc8\xc4\n"


def heap_ops(capacity, ops):
    return operations(replies(VIEW, action("reset", capacity), *ops))


def random_mix(seed, count, batch=True, slots=False):
    """Runs of inserts of few distinct keys (ties everywhere), runs of removals
    past empty, and, halfway, a batch of twenty keys that overfills the heap.
    With `slots`, changed keys and removals at slots too, some outside the heap."""
    rng = random.Random(seed)
    ops = []
    for i in range(count):
        filling = (i // 25) % 2 == 0
        ops.append(action("insert", rng.randint(-2, 2)) if rng.random() < (0.8 if filling else 0.25) else "remove")
        if slots and rng.random() < 0.3:
            ops[-1] = rng.choice([action("changeKey", rng.randint(-1, 13), rng.randint(-3, 3)),
                                  action("deleteAt", rng.randint(0, 13))])
        if batch and i == count // 2:
            ops.append(action("insertMany", *(rng.randint(-2, 2) for _ in range(20))))
    return ops


def as_counted(ops):
    """The same operations as native_counts' maxheap command spells them."""
    short = {"insert": "i", "remove": "r", "changeKey": "c", "deleteAt": "d"}
    return [short[op.split(",")[0]] + op.partition(",")[2] for op in ops]


class TextsTest(unittest.TestCase):
    def test_the_programs_run_writes_its_transcript(self):
        walk = replies("program")[0]["maxheap_walk"]
        ops = heap_ops(walk["capacity"], [*(action("insert", k) for k in walk["keys"]), *["remove"] * walk["removals"]])
        self.assertEqual(b"".join(map(written, ops)), expected("maxheap_walk.out"))
        self.assertEqual([written(op) for op in ops[:10]], [b""] * 10, "the insertions write nothing")

    def test_each_text_where_the_program_writes_it(self):
        cases = [
            ("a removal from an empty heap writes Heap Empty, and nothing else", 3, ["remove"],
             [(b"", b"Heap Empty\n", b"")]),
            ("a full heap writes Heap Full, with no line end", 1, ["insert,1", "insert,2"],
             [(b"", b"", b""), (b"", b"Heap Full", b"")]),
            ("the first caption and array come before the first removal that finds a key", 3,
             ["remove", "insert,5", "insert,3", "remove", "remove", "remove"],
             [(b"", b"Heap Empty\n", b""), (b"", b"", b""), (b"", b"", b""),
              (INITIAL + b" [5,3, ] \n\n\n", b"", b"5" + FIRST + b" [3, ] \n"),
              (b"", b"", b"\n3" + LATER + b" [ ] \n"), (b"", b"Heap Empty\n", b"")]),
            ("a batch writes Heap Full once a dropped key", 2, ["insertMany,7,8,9,10"],
             [(b"", b"", b""), (b"", b"", b""), (b"", b"Heap Full", b""), (b"", b"Heap Full", b"")]),
        ]
        for name, capacity, ops, wanted in cases:
            with self.subTest(name):
                self.assertEqual([texts(op) for op in heap_ops(capacity, ops)], wanted)


class CountsTest(EngineTest):
    def test_counts_and_keys_left_are_the_headers(self):
        # Every operation, the slot ones with slots outside the heap, against the header run on a key that only counts.
        cases = [
            ("inserts and removals", 9, random_mix(7, 200, batch=False)),
            ("slot operations among the rest", 9, random_mix(5, 240, batch=False, slots=True)),
            ("around a full and an empty heap", 2, ["remove", "insert,4", "changeKey,2,1", "insert,4", "insert,9",
                                                    "deleteAt,2", "changeKey,1,-1", "deleteAt,1", "deleteAt,1"]),
        ]
        for name, capacity, ops in cases:
            with self.subTest(name):
                engine = keys_left(replies(VIEW, action("reset", capacity), *ops))
                self.assertEqual(engine, counted("maxheap", str(capacity), *as_counted(ops)))
                self.assert_counts(heap_ops(capacity, ops), [counts for counts, _ in engine])


class SlotOperationsTest(unittest.TestCase):
    def test_a_slot_outside_the_heap_is_refused_and_nothing_changes(self):
        cases = [
            ("an empty heap", ["changeKey,1,5", "deleteAt,1"]),
            ("slot 0, negative and one past the last",
             ["insert,3", "insert,8", "changeKey,0,9", "changeKey,-1,9", "changeKey,3,9", "deleteAt,0", "deleteAt,-4",
              "deleteAt,3"]),
            ("past a heap that shrank", ["insertMany,5,4,3,2", "remove", "deleteAt,4", "changeKey,4,1"]),
        ]
        for name, ops in cases:
            with self.subTest(name):
                refusals = 0
                for op in heap_ops(4, ops):
                    if op["kind"] in ("changeKey", "deleteAt") and not (1 <= op["slot"] <= op["countBefore"]):
                        refused = "ChangeKey" if op["kind"] == "changeKey" else "DeleteAt"
                        self.assertEqual([e["line"] for e in op["events"]], [f"{refused}Outside", f"{refused}Refused"])
                        self.assertEqual((op["count"], op.get("changed", False), op.get("removed")),
                                         (op["countBefore"], False, None))
                        self.assertNotIn("before", op)
                        self.assertEqual(texts(op), (b"", b"", b""))
                        refusals += 1
                self.assertGreaterEqual(refusals, 2)

    def test_what_a_slot_operation_reports(self):
        # 10 climbs from slot 4 to the root, 0 sinks from it, 4 fills slot 3, slot 6 is the last.
        ops = heap_ops(8, ["insertMany,9,7,8,3,6,5,4", "changeKey,4,10", "changeKey,1,0", "deleteAt,3", "deleteAt,6"])
        said = [(op["kind"], op["slot"], op.get("changed", op.get("removed")), op["countBefore"], op["count"])
                for op in ops[7:]]
        self.assertEqual(said, [("changeKey", 4, True, 7, 7), ("changeKey", 1, True, 7, 7),
                                ("deleteAt", 3, 8, 7, 6), ("deleteAt", 6, 4, 6, 5)])
        self.assertTrue(all(texts(op) == (b"", b"", b"") for op in ops))
        climb = [e for e in ops[7]["events"] if e["did"] == "copy"]
        self.assertEqual([(e["to"]["index"], e["value"]) for e in climb], [(4, 7), (2, 9), (1, 10)])
        # The key to change comes in as the argument, the removed one leaves into `out`.
        self.assertEqual(next(e for e in ops[7]["events"] if e["did"] == "copy-new")["from"], {"at": "argument"})
        self.assertIn({"at": "out"}, [e["to"] for e in ops[9]["events"] if "to" in e])


class ReplyTest(unittest.TestCase):
    def test_a_batch_is_its_keys_one_by_one(self):
        keys = [3, 3, -1, 8, 3, 0, 8, 2]
        self.assertEqual(heap_ops(6, ["insert,1", "remove", action("insertMany", *keys)]),
                         heap_ops(6, ["insert,1", "remove", *(action("insert", k) for k in keys)]))

    def test_before_only_when_a_key_moves_and_then_as_the_last_operation_left_them(self):
        capacity = 9
        slots = [0] * (capacity + 1)
        for number, op in enumerate(heap_ops(capacity, random_mix(11, 200, slots=True)), start=1):
            moves = [e for e in op["events"] if "slots" in e]
            keys = [e for e in op["events"] if e["did"] != "line"]
            if keys:
                self.assertEqual(op["before"], slots, f"operation {number}")
            else:
                self.assertNotIn("before", op, f"operation {number}")
            if moves:
                slots = moves[-1]["slots"]

    def test_each_operation_names_anchors_of_its_own_part(self):
        parts = {name: a["parts"] for name, a in source()["anchors"].items()}
        part_of = {"insert": VIEW, "remove": VIEW, "changeKey": f"{VIEW}.slots", "deleteAt": f"{VIEW}.slots"}
        ops = heap_ops(5, random_mix(3, 80, slots=True))
        self.assertEqual({op["kind"] for op in ops}, set(part_of))
        for op in ops:
            self.assertTrue(all(part_of[op["kind"]] in parts[e["line"]] for e in op["events"]), op)

    def test_the_heap_view_reports_no_order(self):
        for op in heap_ops(4, ["insert,3", "insert,9", "insert,1", "remove", "remove"]):
            self.assertNotIn("brokenBefore", op)
            self.assertFalse(any("broken" in e for e in op["events"]))

    def test_before_its_first_reset_the_heap_is_one_of_capacity_0(self):
        ops = ["insert,4", "remove", "changeKey,1,2", "deleteAt,1"]
        self.assertEqual(operations(replies(VIEW, *ops)), heap_ops(0, ops))
        self.assertEqual(replies(VIEW, "insert,4")[0]["capacity"], 0)


class ArgumentsTest(unittest.TestCase):
    def test_what_an_action_cannot_take_is_an_error_naming_it(self):
        cases = [
            (["reset,-1"], "a heap's capacity cannot be -1"),
            (["insert"], f'view "{VIEW}", insert takes 1 argument, not 0'),
            (["changeKey,1"], f'view "{VIEW}", changeKey takes 2 arguments, not 1'),
            (["remove,1"], f'view "{VIEW}", remove takes 0 arguments, not 1'),
        ]
        for args, said in cases:
            with self.subTest(args[0]):
                run = subprocess.run([STEPPER, VIEW, "reset,2", *args], stdout=subprocess.PIPE, text=True)
                self.assertEqual(run.returncode, 1)
                self.assertEqual(run.stdout.splitlines()[-1], '{"error":"' + said.replace('"', '\\"') + '"}')


if __name__ == "__main__":
    unittest.main()
