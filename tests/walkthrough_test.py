# SPDX-License-Identifier: MIT
"""The walkthrough's reader of maxheap_walk's transcript, on the lines that
matter, and its drawing, which must leave the checked-in pictures alone
when it cannot draw them all.

usage: walkthrough_test.py [MAXHEAP_WALK NATIVE_STEPPER]
The drawing's cases need the two built programs and are skipped without them.
"""
import filecmp
import os
import shutil
import sys
import tempfile
import unittest
from unittest import mock

DOCS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "docs")
sys.path.insert(0, DOCS)
import walkthrough  # noqa: E402
from walkthrough import Stage, read_transcript  # noqa: E402

PROGRAMS = sys.argv[1:3]
del sys.argv[1:3]

# "초기 Heap, ", " 제거 후 \n" and " 제거 후\n" as EUC-KR bytes.
INITIAL = b"\xc3\xca\xb1\xe2 Heap, "
FIRST = b" \xc1\xa6\xb0\xc5 \xc8\xc4 \n"
LATER = b" \xc1\xa6\xb0\xc5 \xc8\xc4\n"

CASES = [
    ("an empty heap's line", INITIAL + b" [ ] \n", [Stage(None, [])]),
    ("one key", INITIAL + b" [5, ] \n", [Stage(None, [5])]),
    ("keys of several digits", INITIAL + b" [134,99,7,-12, ] \n", [Stage(None, [134, 99, 7, -12])]),
    ("the first removal's caption, with its space",
     INITIAL + b" [22,3, ] \n\n\n22" + FIRST + b" [3, ] \n", [Stage(None, [22, 3]), Stage(22, [3])]),
    ("a later removal's caption, without it",
     INITIAL + b" [9,3, ] \n\n\n9" + FIRST + b" [3, ] \n\n3" + LATER + b" [ ] \n",
     [Stage(None, [9, 3]), Stage(9, [3]), Stage(3, [])]),
]

MALFORMED = [
    ("a key without its comma", INITIAL + b" [5 ] \n"),
    ("an array with no caption before it", INITIAL + b" [5, ] \n\n [5, ] \n"),
    ("a caption in other bytes", "제거 후".encode("utf-8") + b"\n"),
]


class ReadTranscriptTest(unittest.TestCase):
    def test_reads_each_form(self):
        for name, data, stages in CASES:
            with self.subTest(name):
                self.assertEqual(read_transcript(data), stages)

    def test_refuses_what_the_program_never_writes(self):
        for name, data in MALFORMED:
            with self.subTest(name):
                with self.assertRaises(ValueError):
                    read_transcript(data)


@unittest.skipUnless(PROGRAMS, "needs the built maxheap_walk and native_stepper")
class EngineRunTest(unittest.TestCase):
    def test_the_heap_views_actions_are_the_programs_run(self):
        maxheap_walk, native_stepper = PROGRAMS
        actions = walkthrough.walk_actions(native_stepper)
        self.assertEqual(actions[:2], ["heap", "reset,20"])
        ops = walkthrough.read_engine_run(walkthrough.run(native_stepper, *actions).decode("ascii"))
        stages = read_transcript(walkthrough.run(maxheap_walk))
        self.assertEqual([op.kind for op in ops], ["insert"] * 10 + ["remove"] * 8)
        self.assertEqual([op.key for op in ops[10:]], [stage.removed for stage in stages[1:]])
        self.assertEqual([op.keys for op in ops[9:]], [stage.keys for stage in stages])


@unittest.skipUnless(PROGRAMS, "needs the built maxheap_walk and native_stepper")
class DrawingTest(unittest.TestCase):
    """Redrawing without a working dot fails, says why, and changes nothing."""

    def setUp(self):
        self.work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.work)
        self.docs = os.path.join(self.work, "docs")
        os.makedirs(self.docs)
        shutil.copy(os.path.join(DOCS, "walkthrough.md"), self.docs)
        shutil.copytree(os.path.join(DOCS, "walkthrough"), os.path.join(self.docs, "walkthrough"))
        self.pristine = os.path.join(self.work, "pristine")
        shutil.copytree(self.docs, self.pristine)

    def redraw(self, dot):
        with mock.patch("shutil.which", return_value=dot), mock.patch("sys.stderr") as stderr:
            status = walkthrough.main([*PROGRAMS, self.docs])
        return status, "".join(call.args[0] for call in stderr.write.call_args_list)

    def assert_unchanged(self):
        compared = filecmp.dircmp(self.pristine, self.docs)
        self.assertEqual(compared.left_only + compared.right_only + compared.diff_files, [])
        sub = compared.subdirs["walkthrough"]
        self.assertEqual(sub.left_only + sub.right_only + sub.diff_files, [])

    def test_without_dot(self):
        status, said = self.redraw(None)
        self.assertEqual(status, 1)
        self.assertIn("dot is not installed", said)
        self.assert_unchanged()

    def test_with_a_dot_that_fails(self):
        failing = os.path.join(self.work, "dot")
        with open(failing, "w") as f:
            f.write("#!/bin/sh\nexit 3\n")
        os.chmod(failing, 0o755)
        status, said = self.redraw(failing)
        self.assertEqual(status, 1)
        self.assertIn("dot failed", said)
        self.assert_unchanged()


if __name__ == "__main__":
    unittest.main()
