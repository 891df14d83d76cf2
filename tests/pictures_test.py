# SPDX-License-Identifier: MIT
"""pictures.py check: a hand edit of any picture fails, a redraw passes.

usage: pictures_test.py DOCS_DIR
"""
import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

DOCS = os.path.abspath(sys.argv.pop(1)) if __name__ == "__main__" else None


def load_pictures():
    sys.path.insert(0, DOCS)
    import pictures  # noqa: E402  pylint: disable=import-outside-toplevel
    return pictures


class Check(unittest.TestCase):
    def setUp(self):
        self.pictures = load_pictures()
        self.docs = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.docs)

    def check(self):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = self.pictures.check(self.docs)
        return status, out.getvalue()

    def put(self, name, data):
        path = os.path.join(self.docs, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def test_the_checked_in_pictures_after_a_hand_edit(self):
        """The edits a reader could make to each kind of picture, on a copy of docs/."""
        shutil.rmtree(self.docs)
        shutil.copytree(DOCS, self.docs)
        self.assertEqual(self.check()[0], 0, "the checked-in pictures already fail")

        def flip_pixel_byte(png):
            at = png.index(b"IDAT") + 8
            return png[:at] + bytes([png[at] ^ 1]) + png[at + 1 :]

        for name, edit in [
            ("walkthrough/stage-3.svg", lambda svg: svg.replace(b">11<", b">12<", 1)),  # a key in a tree
            ("benchmarks.svg", lambda svg: svg.replace(b"fill_drain", b"fill-drain", 1)),  # a label of the plot
            ("heap_stepper-375.png", flip_pixel_byte),  # the page's screenshot
        ]:
            with self.subTest(name):
                path = os.path.join(self.docs, name)
                with open(path, "rb") as f:
                    original = f.read()
                self.assertNotEqual(edit(original), original)
                self.put(name, edit(original))
                status, out = self.check()
                self.assertEqual(status, 1)
                self.assertIn(f"{name}: its bytes differ", out)
                self.put(name, original)
                self.assertEqual(self.check()[0], 0)

    def test_a_redraw_passes_and_strays_fail(self):
        manifest = os.path.join(self.docs, "gen.sha256")
        drawn = [self.put("a.svg", b"<svg>1</svg>"), self.put("sub/b.png", b"\x89PNG 1")]
        self.pictures.write(manifest, drawn)
        self.assertEqual(self.check(), (0, "2 pictures are as their generators drew them\n"))

        # A redraw that comes out different, from changed sources or another Graphviz.
        self.put("a.svg", b"<svg>2</svg>")
        self.assertEqual(self.check()[0], 1)
        self.pictures.write(manifest, drawn)
        self.assertEqual(self.check()[0], 0)

        cases = [
            ("a picture no generator drew", lambda: self.put("c.svg", b"<svg/>"), "c.svg: no generator's manifest"),
            ("a picture gone", lambda: os.remove(drawn[1]), "sub/b.png: listed in gen.sha256 but missing"),
            ("two generators claim one", lambda: self.pictures.write(os.path.join(self.docs, "other.sha256"),
                                                                     drawn[:1]),
             "a.svg: listed in both gen.sha256 and other.sha256"),
        ]
        for what, change, message in cases:
            with self.subTest(what):
                change()
                status, out = self.check()
                self.assertEqual(status, 1)
                self.assertIn(message, out)
                for stray in ("c.svg", "other.sha256"):
                    with contextlib.suppress(FileNotFoundError):
                        os.remove(os.path.join(self.docs, stray))
                self.put("sub/b.png", b"\x89PNG 1")
                self.assertEqual(self.check()[0], 0)


if __name__ == "__main__":
    unittest.main()
