# SPDX-License-Identifier: MIT
"""The native engine's runs, for the engine's tests: its replies, their
operations and texts, the registered views and the runs each declares, and
the header's own counts.

The tests take the built tools from the environment, as the build sets it:
STEPPER (native_stepper), COUNTS (native_counts), SOURCE (the source tree),
and for some GDB, MAXHEAP_WALK and MINQUEUE_DRAIN.
"""
import glob
import json
import os
import random
import subprocess
import unittest

WEB = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE = os.environ.get("SOURCE", os.path.dirname(WEB))
STEPPER = os.environ.get("STEPPER")
COUNTS = os.environ.get("COUNTS")


def view_of(test_file):
    """The view a test in a view's folder is about: the folder's name."""
    return os.path.basename(os.path.dirname(os.path.abspath(test_file)))


def views():
    """The registered views: each folder of web/src/views with an engine.cpp, by name."""
    return sorted(os.path.basename(os.path.dirname(p)) for p in glob.glob(os.path.join(WEB, "src", "views", "*", "engine.cpp")))


def declared(view):
    """The view's runs.json: "runs", native_stepper's argument lists after the
    view, which together reach every anchor of its parts, and "library", the
    fields of its replies that depend on the standard library it is built with."""
    with open(os.path.join(WEB, "src", "views", view, "runs.json"), encoding="utf-8") as f:
        return {"library": [], **json.load(f)}


def replies(*args):
    """native_stepper's replies, one a line, parsed."""
    out = subprocess.run([STEPPER, *args], check=True, stdout=subprocess.PIPE, text=True).stdout
    return [json.loads(line) for line in out.splitlines()]


def action(name, *args):
    """One of native_stepper's ACTION[,INT...] arguments."""
    return ",".join([name, *map(str, args)])


def operations(reply_list):
    """The operations of a run, a batch's among them, in order."""
    ops = []
    for reply in reply_list:
        if "operations" in reply:
            ops += reply["operations"]
        elif "kind" in reply:
            ops.append(reply)
    return ops


def source():
    return replies("source")[0]


def parts_of(view, source_reply):
    """The view's parts: its own, named after it, and <view>.<name>."""
    return [p for p in source_reply["parts"] if p == view or p.startswith(view + ".")]


def written(op):
    """What an operation adds to the transcript, as bytes."""
    return b"".join(bytes.fromhex(op[part]) for part in ("textBefore", "textDuring", "textAfter"))


def texts(op):
    return tuple(bytes.fromhex(op[part]) for part in ("textBefore", "textDuring", "textAfter"))


def expected(name):
    with open(os.path.join(SOURCE, "tests", "expected", name), "rb") as f:
        return f.read()


def counted(*args):
    """native_counts' lines: (comparisons, copies) and the keys after each operation."""
    out = subprocess.run([COUNTS, *args], check=True, stdout=subprocess.PIPE, text=True).stdout
    rows = [line.split("|") for line in out.splitlines()]
    return [(tuple(map(int, counts.split())), list(map(int, keys.split()))) for counts, keys in rows]


def keys_left(reply_list):
    """Each operation's counts and the keys it leaves, a heap's slots 1 to count."""
    out = []
    slots = []
    for op in operations(reply_list):
        moves = [e["slots"] for e in op["events"] if "slots" in e]
        slots = moves[-1] if moves else slots
        out.append(((op["counts"]["comparisons"], op["counts"]["copies"]), slots[1 : op["count"] + 1]))
    return out


def total(ops, count):
    return sum(op["counts"][count] for op in ops)


def shapes():
    """Lists of keys a bound is tried on: ascending, descending, random, ties."""
    rng = random.Random(28)
    runs = [("ascending", list(range(n))) for n in (1, 2, 7, 63, 64, 200)]
    runs += [("descending", list(range(n, 0, -1))) for n in (9, 100)]
    runs += [("random", [rng.randint(-50, 50) for _ in range(rng.randint(1, 150))]) for _ in range(8)]
    return runs + [("ties", [rng.randint(0, 1) for _ in range(90)])]


def floor_log_sum(n):
    """The sum of floor(log2 i) for i = 1 to n: the most n inserts into an empty heap compare."""
    return sum(i.bit_length() - 1 for i in range(1, n + 1))


class EngineTest(unittest.TestCase):
    def assert_counts(self, ops, wanted):
        """The operations' counts are `wanted`, and are their events' own."""
        said = [(op["counts"]["comparisons"], op["counts"]["copies"]) for op in ops]
        self.assertEqual(said, wanted)
        tallies = [(sum(e["did"] in ("less", "greater") for e in op["events"]),
                    sum(e["did"] not in ("less", "greater", "line") for e in op["events"])) for op in ops]
        self.assertEqual(said, tallies, "the counts are the events' own")
