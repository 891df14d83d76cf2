# SPDX-License-Identifier: MIT
"""The Heapsort view's replies: HeapSort's counts and the keys it leaves are the
header's on a key of its own; a build, then rounds that each move the sorted
part's boundary one slot left, within the sort's bounds.

env: STEPPER, COUNTS (stepper_runs.py)
"""
import random
import unittest

from stepper_runs import EngineTest, action, counted, floor_log_sum, replies, shapes, total, view_of

VIEW = view_of(__file__)


def sorted_run(keys):
    return replies(VIEW, action("run", *keys))[0]["operations"]


class CountsTest(EngineTest):
    def test_counts_and_keys_left_are_the_headers(self):
        rng = random.Random(5)
        sorts = [[], [4], [2, 2, 1, 1, 3, 3, 2], list(range(20, 0, -1)), [k % 3 for k in range(17)],
                 [rng.randint(-9, 9) for _ in range(40)], [-2147483648, 2147483647, 0, 0]]
        native = counted(VIEW, *(",".join(map(str, keys)) for keys in sorts))
        for keys, (counts, left) in zip(sorts, native, strict=True):
            with self.subTest(keys=keys):
                ops = sorted_run(keys)
                moves = [e["slots"] for op in ops for e in op["events"] if "slots" in e]
                self.assertEqual((total(ops, "comparisons"), total(ops, "copies")), counts)
                self.assertEqual(moves[-1][1:] if moves else keys, left)
                self.assert_counts(ops, [(op["counts"]["comparisons"], op["counts"]["copies"]) for op in ops])


class HeapSortTest(unittest.TestCase):
    def test_a_build_then_rounds_each_moving_the_boundary_left(self):
        for keys in ([], [4], [3, 1, 2], [5, 5, 1, 9, 5, 0, 9, 2, 2, 7, 1]):
            with self.subTest(keys=keys):
                reply = replies(VIEW, action("run", *keys))[0]
                self.assertEqual(reply["input"], keys)
                ops = reply["operations"]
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


class BoundsTest(unittest.TestCase):
    def test_the_programs_ten_keys(self):
        ten = replies("program")[0]["maxheap_walk"]["keys"]
        self.assertEqual(total(sorted_run(ten), "comparisons"), 39)

    def test_within_its_bounds(self):
        for name, keys in shapes():
            n = len(keys)
            with self.subTest(f"{name}, {n} keys"):
                self.assertLessEqual(total(sorted_run(keys), "comparisons"), 2 * n + 2 * floor_log_sum(n))


if __name__ == "__main__":
    unittest.main()
