# SPDX-License-Identifier: MIT
"""The Build heap view's replies: Build's counts and the keys it leaves are the
header's on a key of its own, as are the inserts it is compared with; Build
lays the keys and sinks the parents as it should, within its bounds, and with
too many keys for the heap writes Heap Full and changes nothing.

env: STEPPER, COUNTS (stepper_runs.py)
"""
import random
import unittest

from stepper_runs import (EngineTest, action, counted, floor_log_sum, keys_left, operations, replies, shapes, texts,
                          total, view_of)

VIEW = view_of(__file__)


def run(keys):
    return replies(VIEW, action("run", *keys))[0]


def built(keys):
    return run(keys)["operations"][0]


class CountsTest(EngineTest):
    def test_builds_count_and_leave_the_keys_the_header_does(self):
        rng = random.Random(5)
        cases = [
            ("builds from full, over full and empty", 6,
             [[3, 3, 1, 3, 3, 3], [1, 2, 3, 4, 5, 6, 7], [], [2, 8, 2, 8, 2, 8]]),
            ("builds of ties, some past the capacity", 12,
             [[rng.randint(-2, 2) for _ in range(rng.randint(0, 14))] for _ in range(30)]),
        ]
        for name, capacity, builds in cases:
            with self.subTest(name):
                reply_list = replies(VIEW, action("reset", capacity), *(action("build", *keys) for keys in builds))
                native = counted("maxheap", str(capacity), *("b" + ",".join(map(str, keys)) for keys in builds))
                self.assertEqual(keys_left(reply_list[1:]), native)
                self.assert_counts(operations(reply_list), [counts for counts, _ in native])

    def test_the_inserts_count_as_the_header_does(self):
        rng = random.Random(6)
        for keys in ([], [4], [rng.randint(-3, 3) for _ in range(40)], list(range(30))):
            with self.subTest(n=len(keys)):
                inserts = run(keys)["inserts"]
                native = counted("maxheap", str(len(keys)), *(f"i{k}" for k in keys))
                self.assertEqual([(op["counts"]["comparisons"], op["counts"]["copies"]) for op in inserts],
                                 [counts for counts, _ in native])
                self.assertEqual([(op["kind"], op["key"], op["countBefore"], op["count"]) for op in inserts],
                                 [("insert", k, n, n + 1) for n, k in enumerate(keys)])

    def test_count_is_the_header_s_build_and_inserts_with_no_events(self):
        # Up to the Growth figure's 4,096 keys, ascending (every insert climbing to the root), random and with ties.
        rng = random.Random(36)
        cases = [("none", []), ("one", [7]), ("ten", [5, 3, 11, 3, 15, 2, 8, 22, 20, 9]),
                 ("4,096 ascending", list(range(1, 4097))), ("3,000 shuffled", rng.sample(range(1, 3001), 3000)),
                 ("1,000 with ties", [rng.randint(0, 9) for _ in range(1000)])]
        for name, keys in cases:
            with self.subTest(name):
                n = len(keys)
                [reply] = replies(VIEW, action("count", *keys))
                [(build, _)] = counted("maxheap", str(n), "b" + ",".join(map(str, keys)))
                inserts = counted("maxheap", str(n), *(f"i{k}" for k in keys))
                self.assertEqual((reply["build"]["comparisons"], reply["build"]["copies"]), build)
                self.assertEqual((reply["inserts"]["comparisons"], reply["inserts"]["copies"]),
                                 tuple(sum(c[i] for c, _ in inserts) for i in (0, 1)))
                self.assertLessEqual(reply["build"]["comparisons"], 2 * n)
                self.assertLessEqual(reply["inserts"]["comparisons"], floor_log_sum(n))

    def test_count_leaves_the_session_and_the_recording_as_they_were(self):
        keys = [4, 1, 7, 3]
        alone = replies(VIEW, action("run", *keys), action("build", 9))
        between = replies(VIEW, action("run", *keys), action("count", *range(50)), action("build", 9))
        self.assertEqual(between[0], alone[0])
        self.assertEqual(between[2], alone[1], "the run's heap, full, still refuses the key and records as before")

    def test_a_run_is_a_build_on_a_heap_of_its_keys_number(self):
        keys = [2, 9, 2, 7, 2, 9, 1, 0, 9, 2]
        self.assertEqual(run(keys)["operations"], replies(VIEW, action("reset", len(keys)), action("build", *keys))[1:])


class BuildTest(unittest.TestCase):
    def test_more_keys_than_the_capacity_are_heap_full_and_change_nothing(self):
        ops = replies(VIEW, "reset,3", "build,5", "build,1,2,3,4", "build,1,2,3")[1:]
        full = ops[1]
        self.assertEqual(texts(full), (b"", b"Heap Full", b""))
        self.assertEqual((full["countBefore"], full["count"]), (1, 1))
        self.assertTrue(all(e["did"] == "line" for e in full["events"]))
        self.assertEqual(keys_left(ops)[1][1], [5], "the heap is as it was")
        self.assertEqual((texts(ops[2])[1], ops[2]["countBefore"], ops[2]["count"]), (b"", 1, 3),
                         "as many keys as the capacity fit")

    def test_keys_are_laid_from_the_input_then_parents_sunk_from_the_last(self):
        op = built([1, 2, 3, 4, 5, 6, 7])
        laid = [e for e in op["events"] if e["line"] == "BuildLayKey"]
        self.assertEqual([(e["from"], e["to"]["index"]) for e in laid],
                         [({"at": "input", "index": k}, k + 1) for k in range(7)])
        aside = [e["from"]["index"] for e in op["events"] if e["line"] == "BuildSlotsAside"]
        self.assertEqual(aside, [3, 2, 1])
        self.assertEqual((op["keys"], op["capacity"]), ([1, 2, 3, 4, 5, 6, 7], 7))


class BoundsTest(unittest.TestCase):
    def test_the_figures_a_class_is_shown(self):
        ten = replies("program")[0]["maxheap_walk"]["keys"]
        ascending = list(range(1, 64))
        cases = [
            ("the program's ten keys build", total([built(ten)], "comparisons"), 15),
            ("the program's ten keys inserted", total(run(ten)["inserts"], "comparisons"), 16),
            ("63 ascending keys build", total([built(ascending)], "comparisons"), 114),
            ("63 ascending keys inserted", total(run(ascending)["inserts"], "comparisons"), 258),
        ]
        for name, said, wanted in cases:
            with self.subTest(name):
                self.assertEqual(said, wanted)

    def test_build_and_inserts_within_their_bounds(self):
        for name, keys in shapes():
            n = len(keys)
            with self.subTest(f"{name}, {n} keys"):
                reply = run(keys)
                build = reply["operations"][0]
                self.assertLessEqual(build["counts"]["comparisons"], 2 * n)
                self.assertLessEqual(build["counts"]["copies"], 3 * n)
                self.assertLessEqual(total(reply["inserts"], "comparisons"), floor_log_sum(n))


if __name__ == "__main__":
    unittest.main()
