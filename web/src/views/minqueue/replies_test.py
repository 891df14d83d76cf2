# SPDX-License-Identifier: MIT
"""The min-queue view's replies: the texts are minqueue_drain's transcript,
the counts the library's on a key of its own, own keys leave in ascending
order, and the broken edges are those the moves leave.

env: STEPPER, COUNTS (stepper_runs.py)
"""
import unittest

from stepper_runs import EngineTest, action, counted, expected, replies, view_of, written

VIEW = view_of(__file__)
KEYS = [5, 5, -1, 3, 5, 0, -1, 8, 2147483647, -2147483648, 5]


def drain(*keys):
    return replies(VIEW, action("run", *keys) if keys else "program")[0]


class TextsTest(unittest.TestCase):
    def test_the_programs_run_writes_its_transcript(self):
        self.assertEqual(b"".join(map(written, drain()["operations"])), expected("minqueue_drain.out"))


class CountsTest(EngineTest):
    def test_counts_as_the_library_makes_them(self):
        for keys in ([], KEYS, [7]):
            with self.subTest(keys=keys):
                native = counted(VIEW, *([",".join(map(str, keys))] if keys else []))
                self.assert_counts(drain(*keys)["operations"], [counts for counts, _ in native])


class OwnKeysTest(unittest.TestCase):
    def test_the_programs_keys_given_are_the_programs_run(self):
        twelve = replies("program")[0]["minqueue_drain"]["keys"]
        self.assertEqual(drain(*twelve), drain())

    def test_own_keys_leave_in_ascending_order(self):
        keys = [4, -1, 4, 0, 9, -1]
        reply = drain(*keys)
        self.assertEqual(reply["input"], keys)
        pops = reply["operations"][1:]
        self.assertEqual([op["removed"] for op in pops], sorted(keys))
        self.assertTrue(bytes.fromhex(pops[-1]["textAfter"]).endswith(b"pq size =  0\n"))

    def test_no_keys_are_the_build_alone(self):
        reply = replies(VIEW, "run")[0]
        self.assertEqual(([op["kind"] for op in reply["operations"]], reply["input"]), (["build"], []))
        self.assertEqual(written(reply["operations"][0]), b"")


def heap_order_replayed(ops):
    """The broken edges, worked out here from the events' moves: a slot holds
    a key once one is put in it, until a key is moved out of it. The heap
    part is the whole vector while it is built, and during a pop the slots
    that stay once pop_back is done; before a pop, the whole heap."""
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
        self.ops = drain()["operations"]

    def test_the_broken_edges_are_those_the_moves_leave(self):
        for ops in (self.ops, drain(*KEYS)["operations"]):
            said, worked = heap_order_replayed(ops)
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


if __name__ == "__main__":
    unittest.main()
