# SPDX-License-Identifier: MIT
"""Run inside gdb: records which lines of code really ran, and which line made
each key's copy, move or comparison, for lines_test.py to hold the engine's
anchors to.

usage: TRACE=out.json gdb -batch -nx -x gdb_trace.py --args PROGRAM ARGS...
       with GDB_TRACE_MODE=heap:     PROGRAM is native_stepper; every line that runs
                                     in the heap's shown functions, stepped one by one
       with GDB_TRACE_MODE=calls:    PROGRAM is native_stepper or minqueue_drain; every
                                     call made on a std::priority_queue, with the
                                     line of the caller's that made it

Writes a JSON list of entries, in the order they happened:
  {"op": name}                              heap: an operation (Insert, DeleteMax,
                                            ChangeKey, DeleteAt, Build, HeapSort) begins
  {"ran": line, "function": name}           heap: a line of a shown function starts
  {"key": did, "line": line, ...}           a key was copied, moved or compared
  {"call": member, "line": line}            calls: a call on the queue
"""
import json
import os
import re

import gdb

SHOWN = re.compile(r"^(MaxHeap<.*>::(Insert|DeleteMax|Sink|SinkOneLevel|ChangeKey|DeleteAt|Place|SinkFrom|Build<.*>"
                   r"|BuildSlots|Removals::Sink)|HeapSort<.*>)$")
# Where each operation starts. A bare name stops in every scope (the engine's
# own Walk::Insert too), which step_through_operations passes over; the free
# template is named with its key type.
OPERATIONS = ("Insert", "DeleteMax", "ChangeKey", "DeleteAt", "Build", "HeapSort<(anonymous namespace)::Traced>")
OPERATION = re.compile(r"^(MaxHeap<.*>::(Insert|DeleteMax|ChangeKey|DeleteAt|Build<.*>)|HeapSort<.*>)$")
QUEUE = re.compile(r"^std::priority_queue<.*>::(~?[A-Za-z_]+)(<.*>)?$")

trace = []


def frames(frame):
    while frame is not None:
        yield frame
        frame = frame.older()


def depth(frame):
    return sum(1 for _ in frames(frame))


def name(frame):
    """A shown function's name as the page gives it: Build, Removals::Sink, HeapSort."""
    bare = re.sub(r"<[^<>]*(<[^<>]*(<[^<>]*>[^<>]*)*>[^<>]*)*>", "", frame.name())
    return bare.split("MaxHeap::")[-1]


def shown(frame):
    """The innermost frame, from `frame` out, of a function the page shows."""
    return next((f for f in frames(frame) if f.name() and SHOWN.match(f.name())), None)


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
        frame = gdb.newest_frame()
        did = str(gdb.parse_and_eval("did")).split("::")[-1]
        entry = {"key": did}
        heap = shown(frame)
        if heap is not None:
            entry.update(line=heap.find_sal().line, function=name(heap))
        else:
            call = queue_call(frame)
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


def step_through_operations():
    """Stops at each operation, then steps line by line until it returns."""
    for operation in OPERATIONS:
        gdb.Breakpoint(operation, internal=True)
    gdb.execute("run")
    while gdb.selected_inferior().pid != 0:
        frame = gdb.newest_frame()
        if not (frame.name() and OPERATION.match(frame.name())):
            gdb.execute("continue")
            continue
        trace.append({"op": name(frame)})
        bottom = depth(frame)
        while True:
            frame = gdb.newest_frame()
            if depth(frame) < bottom:
                break
            if frame.name() and SHOWN.match(frame.name()):
                trace.append({"ran": frame.find_sal().line, "function": name(frame),
                              "depth": depth(frame) - bottom})
            else:
                trace.append({"elsewhere": frame.name(), "depth": depth(frame) - bottom})
            gdb.execute("step", to_string=True)
        gdb.execute("continue")


def main():
    gdb.execute("set pagination off")
    gdb.execute("set confirm off")
    gdb.execute("set breakpoint pending off")
    mode = os.environ["GDB_TRACE_MODE"]
    if mode == "heap":
        # Step through the header's own lines only: the standard library, the
        # engine, the implicit members of Element, the heap's slot lookup and
        # its undo, which runs only when something throws, are stepped over.
        # (In a file glob, * stops at a slash.)
        for pattern in ("/usr/*/*", "/usr/*/*/*", "/usr/*/*/*/*", "/usr/*/*/*/*/*"):
            gdb.execute(f"skip -gfi {pattern}", to_string=True)
        for name in ("stepper.cpp", "native_stepper.cpp"):
            gdb.execute(f"skip -fi {name}", to_string=True)
        gdb.execute("skip -rfu ^Element<", to_string=True)
        gdb.execute("skip -rfu ^MaxHeap<.*>::(Slots|Undo|Replace)::", to_string=True)
        KeyEvent("(anonymous namespace)::Note", internal=True)
        step_through_operations()
    elif mode == "calls":
        gdb.execute("rbreak ^std::priority_queue<", to_string=True)
        for b in gdb.breakpoints():
            b.enabled = False
        for location in sorted({b.location for b in gdb.breakpoints()}):
            QueueCall(location, internal=True)
        try:
            KeyEvent("(anonymous namespace)::Note", internal=True)
        except gdb.error:
            pass  # minqueue_drain itself has no traced key
        gdb.execute("run")
    with open(os.environ["TRACE"], "w", encoding="utf-8") as f:
        json.dump(trace, f)


main()
