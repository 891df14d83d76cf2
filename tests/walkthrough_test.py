"""The walkthrough's reader of maxheap_walk's transcript, on the lines that matter."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "docs"))
from walkthrough import Stage, read_transcript  # noqa: E402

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


if __name__ == "__main__":
    unittest.main()
