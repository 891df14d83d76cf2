# SPDX-License-Identifier: MIT
"""Run inside gdb: records every call made on a std::priority_queue, with the
line of the caller's that made it, and which of the queue's members made each
key's copy, move or comparison, for lines_test.py beside it.

usage: TRACE=out.json gdb -batch -nx -x gdb_calls.py --args PROGRAM ARGS...
       PROGRAM is minqueue_drain, or native_stepper running this view
Writes a JSON list of entries, in the order they happened:
  {"call": member, "line": line}      main calls a member of the queue
  {"key": did, "member": member, ...}  a key was copied, moved or compared
"""
import json
import os
import re

import gdb

QUEUE = re.compile(r"^std::priority_queue<.*>::(~?[A-Za-z_]+)(<.*>)?$")

trace = []


def frames(frame):
    while frame is not None:
        yield frame
        frame = frame.older()


def queue_call(frame):
    """The outermost std::priority_queue member on the stack, and its caller."""
    outer = None
    for f in frames(frame):
        m = f.name() and QUEUE.match(f.name())
        if m:
            outer = (m.group(1), f)
    if outer is None:
        return None
    member, f = outer
    return member, f.older()


class KeyEvent(gdb.Breakpoint):
    """The engine's Note: every copy, move and comparison of a traced key.
    Never stops the program; it only writes down who called."""

    def stop(self):
        if not bool(gdb.parse_and_eval("recording")):
            return False
        entry = {"key": str(gdb.parse_and_eval("did")).split("::")[-1]}
        call = queue_call(gdb.newest_frame())
        if call is not None:
            entry.update(member=call[0], line=call[1].find_sal().line, caller=call[1].name())
        trace.append(entry)
        return False


class QueueCall(gdb.Breakpoint):
    """A member of std::priority_queue<int...>, as main calls it."""

    def stop(self):
        frame = gdb.newest_frame()
        caller = frame.older()
        if caller is not None and caller.name() == "main":
            trace.append({"call": QUEUE.match(frame.name()).group(1), "line": caller.find_sal().line})
        return False


def main():
    gdb.execute("set pagination off")
    gdb.execute("set confirm off")
    gdb.execute("set breakpoint pending off")
    gdb.execute("rbreak ^std::priority_queue<", to_string=True)
    for b in gdb.breakpoints():
        b.enabled = False
    for location in sorted({b.location for b in gdb.breakpoints()}):
        QueueCall(location, internal=True)
    try:
        KeyEvent("stepper::Note", internal=True)
    except gdb.error:
        pass  # minqueue_drain itself has no traced key
    gdb.execute("run")
    with open(os.environ["TRACE"], "w", encoding="utf-8") as f:
        json.dump(trace, f)


main()
