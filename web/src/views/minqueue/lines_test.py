# SPDX-License-Identifier: MIT
"""The min-queue view's lines against the calls the real minqueue_drain makes.

env: GDB, MINQUEUE_DRAIN, STEPPER (stepper_runs.py): both built without
optimisation and with debugging information. Exits 77 (skipped) when gdb is
not installed.

gdb writes down every call the real minqueue_drain's main makes on its
queue, with the line it makes it on. The engine's events, a call each (a run
of key events, or a line event), must name those lines in that order; and
gdb on the engine says which of the queue's members made each key event,
which must be the member the real program calls on that line. Every anchor
of the view's parts is among them.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from stepper_runs import STEPPER, parts_of, replies, source, view_of

HERE = os.path.dirname(os.path.abspath(__file__))
VIEW = view_of(__file__)
GDB = os.environ.get("GDB", "gdb")


def traced(*command):
    """gdb_calls.py's record of a run of `command`."""
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "trace.json")
        run = subprocess.run([GDB, "-batch", "-nx", "-x", os.path.join(HERE, "gdb_calls.py"), "--args", *command],
                             env={**os.environ, "TRACE": out}, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             text=True, errors="replace")
        if run.returncode != 0 or not os.path.exists(out):
            raise AssertionError(f"gdb failed ({run.returncode}):\n{run.stdout[-3000:]}")
        with open(out, encoding="utf-8") as f:
            return json.load(f)


class LinesTest(unittest.TestCase):
    def test_calls_of_main(self):
        reply = source()
        line_of = {name: anchor["line"] for name, anchor in reply["anchors"].items()}
        ops = replies(VIEW, "program")[0]["operations"]
        # The engine's events, a call each: a run of key events of one line, or a line event.
        calls = []
        for op in ops:
            for e in op["events"]:
                line = line_of[e["line"]]
                if e["did"] != "line" and calls and calls[-1]["line"] == line and calls[-1]["keys"]:
                    calls[-1]["keys"] += 1
                else:
                    calls.append({"line": line, "keys": 0 if e["did"] == "line" else 1})
        real = [c for c in traced(os.environ["MINQUEUE_DRAIN"]) if not c["call"].startswith("~")]
        self.assertEqual([c["line"] for c in calls], [c["line"] for c in real])

        # Each key event of the engine's, made by the member the program calls on its line.
        members = [member for c, r in zip(calls, real) for member in [r["call"]] * c["keys"]]
        made_by = [e["member"] for e in traced(STEPPER, VIEW, "program") if "key" in e]
        self.assertEqual(made_by, members)
        self.assertEqual(set(members), {"priority_queue", "pop"})

        parts = set(parts_of(VIEW, reply))
        anchors = {name for name, a in reply["anchors"].items() if set(a["parts"]) & parts}
        self.assertEqual(anchors - {e["line"] for op in ops for e in op["events"]}, set())


if __name__ == "__main__":
    if shutil.which(GDB) is None and not os.path.exists(GDB):
        print(f"SKIP: {GDB} is not installed")
        sys.exit(77)
    unittest.main()
