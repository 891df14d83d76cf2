# SPDX-License-Identifier: MIT
"""The engine's lines against the lines that really ran, for every view whose
events are made by the code it shows (one whose runs.json names fields that
depend on the standard library has its events made by the library's code,
and checks its lines itself).

env: GDB, STEPPER (stepper_runs.py). native_stepper built without optimisation
and with debugging information. Exits 77 (skipped) when gdb is not installed.

gdb steps through each operation of the view's runs (runs.json), and the
shown functions of its parts it calls, line by line, and writes down the
caller's line of each copy, move and comparison of a traced key. From that
alone it follows what every event of the engine's must be: each key event
with the line that made it, and a "line" event for each statement that ran
and touched no key. The engine's reply must be exactly that, action by action
and, where an action's operations are the calls gdb saw, operation by
operation. Together the runs must prove every anchor of the view's parts, and
meet ties.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from stepper_runs import SOURCE, STEPPER, WEB, declared, operations, parts_of, replies, source, views

GDB = os.environ.get("GDB", "gdb")

# The engine's names for what a key went through, as the Did enum spells them.
DID = {"copy-new": "CopyNew", "copy": "Copy", "move-new": "MoveNew", "move": "Move", "less": "Less",
       "greater": "Greater", "line": "line"}


def traced(shown, *command):
    """gdb_trace.py's record of a run of `command`."""
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "trace.json")
        env = {**os.environ, "SHOWN": json.dumps(shown), "TRACE": out, "WEB": os.path.realpath(WEB)}
        run = subprocess.run([GDB, "-batch", "-nx", "-x", os.path.join(WEB, "tests", "gdb_trace.py"), "--args",
                              *command], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                             errors="replace")
        if run.returncode != 0 or not os.path.exists(out):
            raise AssertionError(f"gdb failed ({run.returncode}):\n{run.stdout[-3000:]}")
        with open(out, encoding="utf-8") as f:
            return json.load(f)


class Code:
    """The shown functions of some parts, and what gdb makes of their lines."""

    def __init__(self, reply, parts):
        self.line_of = {name: anchor["line"] for name, anchor in reply["anchors"].items()}
        self.shown, self.heads, self.text = {}, set(), {}
        for part in parts:
            path = os.path.realpath(os.path.join(SOURCE, reply["parts"][part]["file"]))
            for function in reply["parts"][part]["functions"]:
                self.shown.setdefault(path, {})[function["name"]] = function["first"]
                self.heads.add((path, function["first"]))
            if path not in self.text:
                with open(path, encoding="utf-8") as f:
                    self.text[path] = f.read().split("\n")
        [self.path] = self.text  # the steps' lines are this one file's

    def no_statement(self, line):
        """A function's head, where a sanitizer's code on the way out is filed,
        and lines of braces alone. Clang's line table stops at `do {` and
        `} else {` too, where no code of the statement's own runs. A call of
        the header's tracing hook, which compiles to nothing for users, is
        how the engine hears of a step, and none of the heap's own. Nor is
        the second line of a statement written over two (Clang's line table
        stops at its arguments' line): the line before it ends in a comma.
        Nor a meldable heap's test of whether its keys' order may throw,
        which the compiler settles for int keys (Clang keeps no line for it)."""
        text = self.show(line)
        return ((self.path, line) in self.heads or text in ("{", "}", "};", "do {", "} else {", "if (MayThrow()) {")
                or text.startswith("Tracer().")
                or self.continues(line))

    def continues(self, line):
        """Whether the line is a statement's second, the one before it ending in a comma."""
        return line > 1 and self.show(line - 1).endswith(",")

    def show(self, line):
        return self.text[self.path][line - 1].strip()


def what_ran(code, trace):
    """From gdb's steps, the events each operation of each action must have: (what, line).

    Each time a line starts, a statement runs: a "line" event, unless the next
    thing that happens is a key event of that same line, which stands for it.
    A line gdb shows again on coming back from a call it made is the same
    statement going on, and a function's head, a line of braces alone, `do {`
    or `} else {` is no statement."""
    actions = []
    last_line = {}  # the statement under way at each depth of calls
    depth = 0
    may_stand_for = False  # the last event is a "line" event a key event may replace
    previous = None  # the line gdb last stopped at in a shown function
    for entry in trace:
        if "action" in entry:
            actions.append([])
        elif "op" in entry:
            if actions[-1]:
                returned(code, actions[-1][-1])
            actions[-1].append([])
            last_line, depth, may_stand_for = {}, 0, False
        elif "elsewhere" in entry:
            depth, may_stand_for = entry["depth"], False
        elif "ran" in entry:
            line, here = entry["ran"], entry["depth"]
            # Back from a call it made, or from its own second line (Clang's line table goes 430, 431, 430),
            # which leaves the statement's "line" event for its key event to stand for.
            second = code.continues(line) or (previous == line + 1 and code.continues(previous))
            going_on = (here < depth or second) and last_line.get(here) == line
            previous = line
            depth, may_stand_for = here, may_stand_for and second
            if going_on or code.no_statement(line):
                continue
            last_line = {d: l for d, l in last_line.items() if d < here}
            last_line[here] = line
            actions[-1][-1].append(("line", line))
            may_stand_for = True
        elif "key" in entry and entry["line"] is not None:
            # (One outside the shown functions is no event of theirs, and the engine ties none to them.)
            ops = actions[-1][-1]
            if may_stand_for and ops[-1] == ("line", entry["line"]):
                ops.pop()
            ops.append((entry["key"], entry["line"]))
            may_stand_for = False
    for ops in actions:
        if ops:
            returned(code, ops[-1])
    return actions


def returned(code, events):
    """GCC, unoptimised, files the jump of an early `return;` under the
    statement before it when a local further down has a destructor (an Undo),
    and gdb never stops at that `return;`: one that follows the operation's
    last statement ran."""
    if events and events[-1][0] == "line" and code.show(events[-1][1] + 1) == "return;":
        events.append(("line", events[-1][1] + 1))


def said_once(events):
    """The events, each statement once: a step that the engine says on the
    statement just said (the root that stays, on the comparison that chose
    it) is that statement going on."""
    return [e for k, e in enumerate(events)
            if not (k > 0 and e["did"] == "line" and len(e) > 2 and e["line"] == events[k - 1]["line"])]


def show(code, events):
    return "\n".join(f"  {what:8} {line:4} {code.show(line)}" for what, line in events)


class LinesTest(unittest.TestCase):
    def test_every_view_whose_code_runs(self):
        reply = source()
        checked = [view for view in views() if not declared(view)["library"]]
        self.assertTrue(checked)
        for view in checked:
            with self.subTest(view):
                self.check(view, Code(reply, parts_of(view, reply)))

    def check(self, view, code):
        used, ties = set(), 0
        for number, run in enumerate(declared(view)["runs"], start=1):
            said_by_action = [operations([reply]) for reply in replies(view, *run)]
            ran = what_ran(code, traced(code.shown, STEPPER, view, *run))
            self.assertEqual(len(ran), len(run), f"run {number}: gdb saw another number of actions")
            for act, ops, wanted in zip(run, said_by_action, ran):
                said = [[(DID[e["did"]], code.line_of[e["line"]]) for e in said_once(op["events"])] for op in ops]
                if len(said) != len(wanted):  # one call the reply splits, as a build and its rounds
                    said, wanted = [sum(said, [])], [sum(wanted, [])]
                for k, (mine, real) in enumerate(zip(said, wanted), start=1):
                    if mine != real:
                        self.fail(f"run {number}, {act}, operation {k}: the engine said\n{show(code, mine)}\n"
                                  f"but these ran:\n{show(code, real)}")
                events = [e for op in ops for e in op["events"]]
                used |= {e["line"] for e in events}
                ties += sum(e["did"] in ("less", "greater") and e["aValue"] == e["bValue"] for e in events)
        parts = set(parts_of(view, source()))
        anchors = {name for name, a in source()["anchors"].items() if set(a["parts"]) & parts}
        self.assertEqual(anchors - used, set(), "anchors no run proved")
        self.assertTrue(ties, "the runs met no ties")


if __name__ == "__main__":
    if shutil.which(GDB) is None and not os.path.exists(GDB):
        print(f"SKIP: {GDB} is not installed")
        sys.exit(77)
    unittest.main()
