# SPDX-License-Identifier: MIT
"""Run inside gdb: records which lines of the shown functions really ran, and
which line made each key's copy, move or comparison, for lines_test.py to
hold the engine's anchors to.

usage: TRACE=out.json SHOWN='{"FILE": {FUNCTION: LINE, ...}}' WEB=web-folder \\
         gdb -batch -nx -x gdb_trace.py --args native_stepper VIEW ACTION...
FILE is a full path, FUNCTION a name as code.json gives it (Build,
Removals::Sink; an overload with its tag, "MeldableHeap::Meld (skew)", told
from the others by the line of its head), LINE the line of its head. Every line that runs in these functions is stepped through
one by one; the engine's own code (in WEB), the standard library, the
implicit members of Element and the heap's slot lookup are stepped over.

Writes a JSON list of entries, in the order they happened:
  {"action": n}                  the engine is called: an action begins
  {"op": name}                   a shown function is called from outside them:
                                 an operation begins
  {"ran": line, "function": name, "depth": d}  a line of a shown function starts
  {"elsewhere": name, "depth": d}  the step is in another function
  {"key": did, "line": line, "function": name}  a key was copied, moved or
                                 compared, by that line of a shown function
"""
import json
import os
import re

import gdb

SHOWN = json.loads(os.environ["SHOWN"])
TEMPLATE_ARGUMENTS = re.compile(r"<[^<>]*(<[^<>]*(<[^<>]*>[^<>]*)*>[^<>]*)*>")

trace = []


def frames(frame):
    while frame is not None:
        yield frame
        frame = frame.older()


def depth(frame):
    return sum(1 for _ in frames(frame))


def name(frame):
    """The shown function `frame` runs, as code.json names it, or None."""
    symtab = frame.find_sal().symtab
    path = symtab and os.path.realpath(symtab.fullname())
    if not frame.name() or path not in SHOWN:
        return None
    bare = TEMPLATE_ARGUMENTS.sub("", frame.name())
    head = frame.function() and frame.function().line
    matches = [n for n, first in SHOWN[path].items()
               if (bare == untagged(n) or bare.endswith("::" + untagged(n))) and (n == untagged(n) or head == first)]
    return max(matches, key=len, default=None)


def untagged(function):
    """A function's name without the tag that tells its overloads apart: "Meld (skew)" is Meld."""
    return function.split(" (")[0]


def shown(frame):
    """The innermost frame, from `frame` out, of a function the page shows."""
    return next((f for f in frames(frame) if name(f) is not None), None)


class KeyEvent(gdb.Breakpoint):
    """The engine's Note: every copy, move and comparison of a traced key.
    Never stops the program; it only writes down who called."""

    def stop(self):
        if not bool(gdb.parse_and_eval("recording")):
            return False
        did = str(gdb.parse_and_eval("did")).split("::")[-1]
        heap = shown(gdb.newest_frame())
        entry = {"key": did, "line": None if heap is None else heap.find_sal().line}
        if heap is not None:
            entry["function"] = name(heap)
        trace.append(entry)
        return False


class HookEvent(gdb.Breakpoint):
    """A key event the heap's tracing hook sees where the keys are not traced
    (the meldable heaps' int keys): written down as `did`, by its caller's line."""

    def __init__(self, location, did):
        super().__init__(location, internal=True)
        self.did = did

    def stop(self):
        heap = shown(gdb.newest_frame())
        entry = {"key": self.did, "line": None if heap is None else heap.find_sal().line}
        if heap is not None:
            entry["function"] = name(heap)
        trace.append(entry)
        return False


class ActionCall(gdb.Breakpoint):
    def stop(self):
        trace.append({"action": sum(1 for e in trace if "action" in e)})
        return False


def step_through_operations():
    """Stops at each shown function called from outside them, then steps line by line until it returns."""
    # At the line of each one's head: that stops at its every instantiation.
    for path, functions in SHOWN.items():
        for first in functions.values():
            gdb.Breakpoint(f"{path}:{first}", internal=True)
    gdb.execute("run")
    while gdb.selected_inferior().pid != 0:
        frame = gdb.newest_frame()
        if name(frame) is None or shown(frame.older()) is not None:
            gdb.execute("continue")
            continue
        trace.append({"op": name(frame)})
        bottom = depth(frame)
        while True:
            frame = gdb.newest_frame()
            if depth(frame) < bottom:
                break
            if name(frame) is not None:
                trace.append({"ran": frame.find_sal().line, "function": name(frame), "depth": depth(frame) - bottom})
            else:
                trace.append({"elsewhere": frame.name(), "depth": depth(frame) - bottom})
            gdb.execute("step", to_string=True)
        gdb.execute("continue")


def main():
    gdb.execute("set pagination off")
    gdb.execute("set confirm off")
    gdb.execute("set breakpoint pending off")
    # (In a file glob, * stops at a slash.)
    web = os.environ["WEB"]
    for pattern in ("/usr/*/*", "/usr/*/*/*", "/usr/*/*/*/*", "/usr/*/*/*/*/*", f"{web}/*", f"{web}/src/views/*/*"):
        gdb.execute(f"skip -gfi {pattern}", to_string=True)
    gdb.execute("skip -rfu ^Element<", to_string=True)
    # A sanitizer's allocator and runtime, whose sources are not under /usr: a new node's `new` is one statement.
    for pattern in ("^operator.new", "^operator.delete", "^__sanitizer::", "^__asan::", "^__ubsan::", "^__lsan::"):
        gdb.execute(f"skip -rfu {pattern}", to_string=True)
    # The heap's slot lookup and its undo, which runs only when something throws, are stepped over.
    gdb.execute("skip -rfu ^MaxHeap<.*>::(Slots|Undo|Replace)::", to_string=True)
    # A meldable heap's comparison, whose key event its caller's line stands for.
    gdb.execute("skip -rfu ::MeldableHeap<.*>::Higher", to_string=True)
    KeyEvent("stepper::Note", internal=True)
    # A meldable heap's comparison, by the hook it reports to, and its key's copy into a new node.
    HookEvent("stepper::meld::Trace::compared", "Greater")
    HookEvent("heap::meld_node<int>::meld_node", "CopyNew")
    ActionCall("stepper_call", internal=True)
    step_through_operations()
    with open(os.environ["TRACE"], "w", encoding="utf-8") as f:
        json.dump(trace, f)


main()
