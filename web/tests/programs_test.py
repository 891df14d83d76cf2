# SPDX-License-Identifier: MIT
"""Holds what the engine says the programs run on (web/programs.h, through
native_stepper's program_data() reply) to the two programs' own mains and to
their expected transcripts, so that neither copy can drift from the other.

env: STEPPER, SOURCE (stepper_runs.py)
"""
import re
import unittest

from stepper_runs import SOURCE, expected, replies

LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def c_bytes(text):
    """The bytes of a C++ string literal's body: the sources write captions as hex escapes."""
    return re.sub(
        rb"\\(x[0-9A-Fa-f]{2}|n|\\|\")",
        lambda m: bytes.fromhex(m.group(1)[1:].decode()) if m.group(1).startswith(b"x")
        else {b"n": b"\n", b"\\": b"\\", b'"': b'"'}[m.group(1)],
        text.encode("ascii"),
    )


def literals(path):
    with open(f"{SOURCE}/{path}", encoding="utf-8") as f:
        code = f.read()
    # The comments beside the captions hold them readable, not as bytes.
    code = re.sub(r"//[^\n]*", "", code)
    return code, [c_bytes(m.group(1)) for m in LITERAL.finditer(code)]


def ints(text):
    return [int(k) for k in re.findall(r"-?\d+", text)]


class Programs(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.data = replies("program")[0]
        cls.captions = {k: bytes.fromhex(v) for k, v in cls.data["captions"].items()}

    def test_maxheap_walk_main(self):
        code, strings = literals("maxheap_walk/main.cpp")
        heap = self.data["maxheap_walk"]
        self.assertEqual(int(re.search(r"MaxHeap<int> heap\((\d+)\);", code).group(1)), heap["capacity"])
        self.assertEqual(ints(re.search(r"records\[\] = \{(.*)\};", code).group(1)), heap["keys"])
        # One removal before the loop, and the loop's rounds from 2.
        self.assertEqual(code.count("heap.DeleteMax(removed)"), 2)
        self.assertEqual(int(re.search(r"round = 2; round <= (\d+);", code).group(1)), heap["removals"])
        for name in ("initial", "firstRemoval", "laterRemoval"):
            self.assertIn(self.captions[name], strings, name)

    def test_minqueue_drain_main(self):
        code, strings = literals("minqueue_drain/main.cpp")
        self.assertEqual(ints(re.search(r"keys\[\] = \{(.*)\};", code).group(1)), self.data["minqueue_drain"]["keys"])
        for name in ("drain", "drained"):
            self.assertIn(self.captions[name], strings, name)

    def test_maxheap_walk_transcript(self):
        text = expected("maxheap_walk.out")
        c = self.captions
        heap = self.data["maxheap_walk"]
        self.assertTrue(text.startswith(c["initial"]))
        first_line = text[len(c["initial"]):text.index(b"\n")].decode("ascii")
        self.assertEqual(sorted(ints(first_line)), sorted(heap["keys"]))
        removed = re.findall(rb"\n(-?\d+)(" + re.escape(c["firstRemoval"]) + b"|" + re.escape(c["laterRemoval"]) + b")", text)
        self.assertEqual([r[1] for r in removed], [c["firstRemoval"]] + [c["laterRemoval"]] * (heap["removals"] - 1))
        self.assertEqual([int(r[0]) for r in removed], sorted(heap["keys"], reverse=True)[: heap["removals"]])

    def test_minqueue_drain_transcript(self):
        text = expected("minqueue_drain.out")
        c = self.captions
        keys = self.data["minqueue_drain"]["keys"]
        lines = [c["drain"] + str(k).rjust(4).encode() + b"\n" for k in sorted(keys)]
        self.assertEqual(text, b"".join(lines) + c["drained"] + b"0\n")


if __name__ == "__main__":
    unittest.main()
