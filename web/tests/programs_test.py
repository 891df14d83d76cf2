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

    def test_meld_walk_main(self):
        code, _ = literals("meld_walk/main.cpp")
        meld = self.data["meld_walk"]
        # A's keys, then B's, each pushed by a loop over a braced list.
        lists = [ints(m) for m in re.findall(r"for \(int key : \{(.*?)\}\)", code)]
        self.assertEqual(lists, [meld["a"], meld["b"]])
        self.assertEqual(int(re.search(r"round < (\d+);", code).group(1)), meld["pops"])

    def test_meld_walk_transcript(self):
        text = expected("meld_walk.out").decode("ascii")
        meld = self.data["meld_walk"]
        for kind, half in (("leftist", text.splitlines()[:6]), ("skew", text.splitlines()[6:])):
            with self.subTest(kind):
                captions = [line.split(": ")[0] for line in half]
                pops = [f"{kind} pop {k}" for k in sorted(meld["a"] + meld["b"])[: meld["pops"]]]
                self.assertEqual(captions, [f"{kind} A", f"{kind} B", f"{kind} A.merge(B)", *pops])
                # Each tree holds the keys pushed so far: each key opens a node, "(key".
                keys = lambda line: sorted(int(k) for k in re.findall(r"\((-?\d+)", line.split(": ")[1]))
                self.assertEqual(keys(half[0]), sorted(meld["a"]))
                self.assertEqual(keys(half[1]), sorted(meld["b"]))
                self.assertEqual(keys(half[2]), sorted(meld["a"] + meld["b"]))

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
