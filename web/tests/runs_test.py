# SPDX-License-Identifier: MIT
"""Every registered view, through the runs it declares (its runs.json): each
answers them, its events name anchors of its own parts and together reach
every one of them, with ties among the keys compared, and its counts are its
events'. A call the engine cannot answer is an error that names what was wrong.

env: STEPPER (stepper_runs.py)
"""
import json
import subprocess
import unittest

from stepper_runs import STEPPER, declared, operations, parts_of, replies, source, views, EngineTest


class RunsTest(EngineTest):
    @classmethod
    def setUpClass(cls):
        cls.source = source()

    def test_there_are_views(self):
        self.assertGreaterEqual(len(views()), 2)

    def test_each_view_has_a_part_named_after_it(self):
        for view in views():
            with self.subTest(view):
                self.assertIn(view, self.source["parts"])

    def test_the_runs_name_and_reach_the_anchors_of_their_parts(self):
        for view in views():
            with self.subTest(view):
                parts = set(parts_of(view, self.source))
                mine = {name for name, a in self.source["anchors"].items() if parts & set(a["parts"])}
                ops = [op for run in declared(view)["runs"] for op in operations(replies(view, *run))]
                self.assertTrue(ops)
                named = {e["line"] for op in ops for e in op["events"]}
                self.assertEqual(named - mine, set(), "anchors of other views' parts")
                self.assertEqual(mine - named, set(), "anchors the runs never reach")
                ties = [e for op in ops for e in op["events"] if e["did"] in ("less", "greater")
                        and e["aValue"] == e["bValue"]]
                self.assertTrue(ties, "no two equal keys are ever compared")
                self.assert_counts(ops, [(op["counts"]["comparisons"], op["counts"]["copies"]) for op in ops])


class ErrorsTest(unittest.TestCase):
    def refused(self, *args):
        run = subprocess.run([STEPPER, *args], stdout=subprocess.PIPE, text=True)
        self.assertEqual(run.returncode, 1)
        return json.loads(run.stdout.splitlines()[-1])["error"]

    def test_a_view_or_action_that_is_not_there_is_named(self):
        self.assertEqual(self.refused("no-such-view", "run"), 'there is no view "no-such-view"')
        for view in views():
            with self.subTest(view):
                self.assertEqual(self.refused(view, "no-such-action,1"), f'view "{view}" has no action "no-such-action"')

    def test_a_name_is_written_as_json_whatever_it_holds(self):
        self.assertEqual(self.refused('a "view"\\\t', "run"), 'there is no view "a "view"\\\t"')


if __name__ == "__main__":
    unittest.main()
