# SPDX-License-Identifier: MIT
"""pictures.py check: a hand edit of any picture fails, and so does a change
to what it was drawn from; a redraw passes.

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
        """The edits a reader could make to each kind of picture and to what
        one is drawn from, on a copy of docs/ beside the rest of the tree."""
        root = os.path.dirname(DOCS)
        for name in os.listdir(root):
            if name != os.path.basename(DOCS):
                os.symlink(os.path.join(root, name), os.path.join(self.docs, name))
        self.docs = os.path.join(self.docs, os.path.basename(DOCS))
        shutil.copytree(DOCS, self.docs)
        self.assertEqual(self.check()[0], 0, "the checked-in pictures already fail")

        def flip_pixel_byte(png):
            at = png.index(b"IDAT") + 8
            return png[:at] + bytes([png[at] ^ 1]) + png[at + 1 :]

        picture = "its bytes differ"
        source = "changed since the pictures of"
        for name, edit, said in [
            ("walkthrough/stage-3.svg", lambda svg: svg.replace(b">11<", b">12<", 1), picture),  # a key in a tree
            ("benchmarks.svg", lambda svg: svg.replace(b"fill_drain", b"fill-drain", 1), picture),  # the plot's label
            ("heap_stepper-375.png", flip_pixel_byte, picture),  # the page's screenshot
            ("walkthrough/stage-3.dot", lambda dot: dot.replace(b">11<", b">12<", 1), source),  # a tree's source
            ("benchmarks.dat", lambda dat: dat.replace(b"0.", b"1.", 1), source),  # the plot's data
        ]:
            with self.subTest(name):
                path = os.path.join(self.docs, name)
                with open(path, "rb") as f:
                    original = f.read()
                self.assertNotEqual(edit(original), original)
                self.put(name, edit(original))
                status, out = self.check()
                self.assertEqual(status, 1)
                self.assertIn(f"{name}: {said}", out)
                self.put(name, original)
                self.assertEqual(self.check()[0], 0)

    def test_the_screenshots_are_stale_only_when_what_their_page_is_made_of_changed(self):
        """A view added, or a file no screenshot's page is made of, leaves
        them as drawn; a file of a view they show does not."""
        root = os.path.dirname(DOCS)
        for name in os.listdir(root):
            if name == os.path.basename(DOCS):
                shutil.copytree(DOCS, os.path.join(self.docs, name))
            elif name == "web":
                shutil.copytree(os.path.join(root, name), os.path.join(self.docs, name),
                                ignore=shutil.ignore_patterns("node_modules"), symlinks=True)
            else:
                os.symlink(os.path.join(root, name), os.path.join(self.docs, name))
        top = self.docs
        self.docs = os.path.join(top, os.path.basename(DOCS))
        listed = self.pictures.read(os.path.join(self.docs, "screenshots.sha256"))
        views = os.path.join(top, "web", "src", "views")
        shown = sorted({name.split("/")[4] for name in listed if name.startswith("../web/src/views/")})
        self.assertTrue(shown, "the screenshots' manifest lists no view's file")
        self.assertEqual(self.check()[0], 0, "the checked-in pictures already fail")

        def append(path, text):
            with open(path, "a", encoding="utf-8") as f:
                f.write(text)

        # A view of its own, copied from one they show: no screenshot shows it.
        shutil.copytree(os.path.join(views, shown[0]), os.path.join(views, "copied"))
        append(os.path.join(views, "copied", "view.js"), "// changed\n")
        self.assertEqual(self.check()[0], 0, "a new view made the screenshots stale")
        # A file of a view they show that their page is not made of (its tests' runs).
        unlisted = [f for f in sorted(os.listdir(os.path.join(views, shown[0])))
                    if f"../web/src/views/{shown[0]}/{f}" not in listed]
        self.assertTrue(unlisted, f"every file of {shown[0]} is the screenshots'")
        append(os.path.join(views, shown[0], unlisted[0]), "\n")
        self.assertEqual(self.check()[0], 0, f"{unlisted[0]} made the screenshots stale")
        # A file their page is made of: the view's own module.
        append(os.path.join(views, shown[0], "view.js"), "// changed\n")
        status, out = self.check()
        self.assertEqual(status, 1)
        self.assertIn(f"../web/src/views/{shown[0]}/view.js: changed since the pictures of screenshots.sha256", out)

    def test_a_redraw_passes_and_strays_fail(self):
        manifest = os.path.join(self.docs, "gen.sha256")
        drawn = [self.put("a.svg", b"<svg>1</svg>"), self.put("sub/b.png", b"\x89PNG 1")]
        source = self.put("a.dot", b"digraph { 1 }")
        self.pictures.write(manifest, drawn + [source])
        said = "2 pictures are as their generators drew them, from sources unchanged since\n"
        self.assertEqual(self.check(), (0, said))

        # A redraw that comes out different, from changed sources or another Graphviz.
        self.put("a.svg", b"<svg>2</svg>")
        self.assertEqual(self.check()[0], 1)
        self.pictures.write(manifest, drawn + [source])
        self.assertEqual(self.check()[0], 0)
        # Sources changed, and the pictures not yet redrawn from them.
        self.put("a.dot", b"digraph { 2 }")
        self.assertEqual(self.check()[0], 1)
        self.pictures.write(manifest, drawn + [source])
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
