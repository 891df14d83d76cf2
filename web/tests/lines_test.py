# SPDX-License-Identifier: MIT
"""The engine's lines against the lines that really ran.

usage: lines_test.py GDB NATIVE_STEPPER MINQUEUE_DRAIN
The engine built natively, without optimisation and with debugging
information, and minqueue_drain built the same way. Exits 77 (skipped) when
gdb is not installed.

The header's parts: gdb steps through each operation (Insert, DeleteMax,
ChangeKey, DeleteAt, Build, HeapSort) and the shown functions they call line by
line, and writes down the caller's line of each copy, move and comparison of a
traced key. From that alone it follows what every event of the engine's must
be: each key event with the line that made it, and a "line" event for each
statement that ran and touched no key. The engine's reply must be exactly
that, operation by operation (a heapsort's build and rounds together, as one
call), for maxheap_walk's run, for a random mix of own operations with many
equal keys, full and empty heaps, slots outside the heap and a batch, and for
builds and heapsorts.

Min-queue view: gdb writes down every call the real minqueue_drain's main makes
on its queue, with the line it makes it on. The engine's events, a call each
(a run of key events, or a line event), must name those lines in that order;
and gdb on the engine says which of the queue's members made each key event,
which must be the member the real program calls on that line.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from stepper_runs import operations, random_mix, replies

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
if len(sys.argv) < 4:
    sys.exit(__doc__)
GDB, STEPPER, MINQUEUE_DRAIN = sys.argv[1:4]
del sys.argv[1:4]

# The engine's names for what a key went through, as the Did enum spells them.
DID = {"copy-new": "CopyNew", "copy": "Copy", "move-new": "MoveNew", "move": "Move", "less": "Less",
       "greater": "Greater", "line": "line"}


def stepper(*args):
    return replies(STEPPER, *args)


def traced(mode, *command):
    """gdb_trace.py's record of a run of `command`."""
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "trace.json")
        env = {**os.environ, "GDB_TRACE_MODE": mode, "TRACE": out}
        run = subprocess.run([GDB, "-batch", "-nx", "-x", os.path.join(HERE, "gdb_trace.py"), "--args", *command],
                             env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
        if run.returncode != 0 or not os.path.exists(out):
            raise AssertionError(f"gdb failed ({run.returncode}):\n{run.stdout[-3000:]}")
        with open(out, encoding="utf-8") as f:
            return json.load(f)


SOURCE = stepper("source")[0]
LINE_OF = {name: anchor["line"] for name, anchor in SOURCE["anchors"].items()}
with open(os.path.join(ROOT, "heap", "max_heap.h"), encoding="utf-8") as f:
    HEADER = f.read().split("\n")


# The lines of a shown function that are no statement: its head, where a
# sanitizer's code on the way out is filed, and lines of braces alone.
HEADS = {f["first"] for name, part in SOURCE.items() if name != "anchors" and part["file"] == "heap/max_heap.h"
         for f in part["functions"]}


def no_statement(line):
    # Clang's line table stops at `do {` and `} else {` too, where no code of the statement's own runs.
    return line in HEADS or HEADER[line - 1].strip() in ("{", "}", "};", "do {", "} else {")


def returned(events):
    """GCC, unoptimised, files the jump of an early `return;` under the
    statement before it when a local further down has a destructor (an Undo),
    and gdb never stops at that `return;`: one that follows the operation's
    last statement ran."""
    if events and events[-1][0] == "line" and HEADER[events[-1][1]].strip() == "return;":
        events.append(("line", events[-1][1] + 1))


def what_ran(trace):
    """From gdb's steps, the events each operation must have: (what, line).

    Each time a line starts, a statement runs: a "line" event, unless the next
    thing that happens is a key event of that same line, which stands for it.
    A line gdb shows again on coming back from a call it made is the same
    statement going on, and a function's head, a line of braces alone, `do {`
    or `} else {` is no statement."""
    ops = []
    last_line = {}  # the statement under way at each depth of calls
    depth = 0
    may_stand_for = False  # the last event is a "line" event a key event may replace
    for entry in trace:
        if "op" in entry:
            if ops:
                returned(ops[-1])
            ops.append([])
            last_line, depth, may_stand_for = {}, 0, False
        elif "elsewhere" in entry:
            depth, may_stand_for = entry["depth"], False
        elif "ran" in entry:
            line, here = entry["ran"], entry["depth"]
            going_on = here < depth and last_line.get(here) == line
            depth, may_stand_for = here, False
            if going_on or no_statement(line):
                continue
            last_line = {d: l for d, l in last_line.items() if d < here}
            last_line[here] = line
            ops[-1].append(("line", line))
            may_stand_for = True
        elif "key" in entry:
            if may_stand_for and ops[-1][-1] == ("line", entry["line"]):
                ops[-1].pop()
            ops[-1].append((entry["key"], entry["line"]))
            may_stand_for = False
    if ops:
        returned(ops[-1])
    return ops


def calls(reply_list):
    """The engine's operations as gdb sees the calls: a heapsort's are one."""
    ops = []
    for reply in reply_list:
        if "input" in reply:
            ops.append({"kind": "heapsort", "events": [e for op in reply["operations"] for e in op["events"]]})
        else:
            ops += operations([reply])
    return ops


def engine_said(op):
    return [(DID[e["did"]], LINE_OF[e["line"]]) for e in op["events"]]


def show(events):
    return "\n".join(f"  {what:8} {line:4} {HEADER[line - 1].strip()}" for what, line in events)


class HeapLinesTest(unittest.TestCase):
    def check(self, args, parts):
        ops = calls(stepper(*args))
        ran = what_ran(traced("heap", STEPPER, *args))
        self.assertEqual(len(ran), len(ops), "gdb saw another number of operations")
        for number, (op, wanted) in enumerate(zip(ops, ran), start=1):
            said = engine_said(op)
            if said != wanted:
                self.fail(f"operation {number} ({op['kind']} {op.get('key', op.get('removed'))}): the engine said\n"
                          f"{show(said)}\nbut these ran:\n{show(wanted)}")
        # Every anchor of these parts was proved at least once, and the runs
        # met ties.
        used = {e["line"] for op in ops for e in op["events"]}
        anchors = {name for name, a in SOURCE["anchors"].items() if set(a["views"]) & set(parts)}
        self.assertEqual(anchors - used, set())
        ties = [e for op in ops for e in op["events"] if e["did"] == "less" and e["aValue"] == e["bValue"]]
        self.assertTrue(ties)

    def test_the_program_run(self):
        self.check(["walk"], [])

    def test_own_operations_with_ties(self):
        # Full and empty heaps, and slots outside the heap, are among them.
        self.check(["heap", "12", *random_mix(20261222, 160, slots=True)], ["heap", "slots"])

    def test_builds_and_heapsorts(self):
        builds = ["b", "b5", "b2,9,2,7,2,9,1,0,9,2", "b1,2,3,4,5,6,7,8,9,10,11", "b3,3,3,1"]
        sorts = ["s", "s4", "s2,9,2,7,2,9,1,0,9,2", "s1,2,3,4,5,6,7,8"]
        self.check(["heap", "10", *builds, *sorts], ["build", "heapsort"])


class MinqueueLinesTest(unittest.TestCase):
    def test_calls_of_main(self):
        reply = stepper("minqueue")[0]
        # The engine's events, a call each: a run of key events of one line, or a line event.
        calls = []
        for op in reply["operations"]:
            for e in op["events"]:
                line = LINE_OF[e["line"]]
                if e["did"] != "line" and calls and calls[-1]["line"] == line and calls[-1]["keys"]:
                    calls[-1]["keys"] += 1
                else:
                    calls.append({"line": line, "keys": 0 if e["did"] == "line" else 1})
        real = [c for c in traced("calls", MINQUEUE_DRAIN) if not c["call"].startswith("~")]
        self.assertEqual([c["line"] for c in calls], [c["line"] for c in real])

        # Each key event of the engine's, made by the member the program calls on its line.
        members = [member for c, r in zip(calls, real) for member in [r["call"]] * c["keys"]]
        made_by = [e["member"] for e in traced("calls", STEPPER, "minqueue") if "key" in e]
        self.assertEqual(made_by, members)
        self.assertEqual(set(members), {"priority_queue", "pop"})


if __name__ == "__main__":
    if shutil.which(GDB) is None and not os.path.exists(GDB):
        print(f"SKIP: {GDB} is not installed")
        sys.exit(77)
    unittest.main()
