# SPDX-License-Identifier: MIT
"""The code the page shows (source_code()'s reply): the files' own text, each
anchor on a statement of a function of its parts; and source_code.py, which
collects the code.json files, failing with a name when a statement is gone or
two files declare one thing differently.

env: STEPPER, SOURCE (stepper_runs.py)
"""
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from stepper_runs import SOURCE, WEB, source

SOURCE_CODE = os.path.join(WEB, "source_code.py")


class ReplyTest(unittest.TestCase):
    def test_the_text_is_the_files_own(self):
        reply = source()
        for name, part in reply["parts"].items():
            with self.subTest(name):
                with open(os.path.join(SOURCE, part["file"]), encoding="utf-8") as f:
                    lines = f.read().split("\n")
                spans = []
                for function in part["functions"]:
                    first = function["first"]
                    self.assertEqual(function["lines"], lines[first - 1 : first - 1 + len(function["lines"])])
                    spans.append(range(first, first + len(function["lines"])))
                # Each anchor of the part stands on a statement of one of its functions.
                for anchor, where in reply["anchors"].items():
                    if name in where["parts"]:
                        self.assertTrue(any(where["line"] in span for span in spans), anchor)
                        self.assertNotEqual(lines[where["line"] - 1].strip(), "")
        shown = {part for a in reply["anchors"].values() for part in a["parts"]}
        self.assertEqual(shown, set(reply["parts"]), "a part with no anchor")


class CollectTest(unittest.TestCase):
    """source_code.py on a copy of what it reads, changed."""

    def setUp(self):
        self.work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.work)
        reply = source()
        named = {part["file"] for part in reply["parts"].values()}
        code = [os.path.relpath(p, SOURCE) for p in glob.glob(os.path.join(WEB, "src", "views", "*", "code.json"))]
        for name in [*named, *code, "web/code.json"]:
            os.makedirs(os.path.join(self.work, os.path.dirname(name)), exist_ok=True)
            shutil.copy(os.path.join(SOURCE, name), os.path.join(self.work, name))
        self.view = sorted(code)[0]

    def edit(self, name, change):
        path = os.path.join(self.work, name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        with open(path, "w", encoding="utf-8") as f:
            f.write(change(text))

    def fails_saying(self, said):
        out = os.path.join(self.work, "source_code.h")
        run = subprocess.run([sys.executable, SOURCE_CODE, self.work, out], stderr=subprocess.PIPE, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertIn(said, run.stderr)
        self.assertFalse(os.path.exists(out))

    def declare(self, name, field, entry, value):
        def change(text):
            content = json.loads(text)
            content.setdefault(field, {})[entry] = value
            return json.dumps(content)

        self.edit(name, change)

    def test_a_changed_statement_fails_naming_it(self):
        self.edit("heap/max_heap.h", lambda text: text.replace("            i /= 2;\n", "            i = i / 2;\n"))
        self.fails_saying("Insert: the statement `i /= 2;` is not there")

    def test_a_function_declared_twice_differently_fails_naming_both(self):
        shared = json.load(open(os.path.join(self.work, "web", "code.json")))["functions"]
        name, declared = next(iter(shared.items()))
        self.declare(self.view, "functions", name, {**declared, "signature": "void Other()"})
        self.fails_saying(f"web/code.json and {self.view} declare the function {name} differently")

    def test_an_anchor_declared_twice_differently_fails_naming_both(self):
        shared = json.load(open(os.path.join(self.work, "web", "code.json")))["anchors"]
        name, (function, _) = next(iter(shared.items()))
        self.declare(self.view, "anchors", name, [function, "return;"])
        self.fails_saying(f"web/code.json and {self.view} declare the anchor {name} differently")

    def test_the_same_declared_twice_alike_is_one(self):
        shared = json.load(open(os.path.join(self.work, "web", "code.json")))
        name, declared = next(iter(shared["functions"].items()))
        anchor, where = next(iter(shared["anchors"].items()))
        self.declare(self.view, "functions", name, declared)
        self.declare(self.view, "anchors", anchor, where)
        out = os.path.join(self.work, "source_code.h")
        subprocess.run([sys.executable, SOURCE_CODE, self.work, out], check=True)
        with open(out, encoding="ascii") as f:
            self.assertEqual(f.read().count(f" {anchor},"), 1)

    def test_a_part_that_shows_an_undeclared_function_fails_naming_it(self):
        self.edit(self.view, lambda text: json.dumps({**json.loads(text), "shows": ["Nowhere"]}))
        self.fails_saying(f"{self.view}: part {self.view.split('/')[-2]} shows Nowhere, which no code.json declares")


if __name__ == "__main__":
    unittest.main()
