# SPDX-License-Identifier: MIT
"""The native engine's runs, for the engine's tests: its replies, their
operations and texts, and a mix of own operations as a learner makes them."""
import json
import random
import subprocess


def replies(stepper, *args):
    """native_stepper's replies, one a line, parsed."""
    out = subprocess.run([stepper, *args], check=True, stdout=subprocess.PIPE, text=True).stdout
    return [json.loads(line) for line in out.splitlines()]


def operations(reply_list):
    """The operations of a run, a batch's among them, in order."""
    ops = []
    for reply in reply_list:
        if "operations" in reply:
            ops += reply["operations"]
        elif "kind" in reply:
            ops.append(reply)
    return ops


def written(op):
    """What an operation adds to the transcript, as bytes."""
    return b"".join(bytes.fromhex(op[part]) for part in ("textBefore", "textDuring", "textAfter"))


def random_mix(seed, count, batch=True, slots=False):
    """Runs of inserts of few distinct keys (ties everywhere), runs of removals
    past empty, and, halfway, a batch of twenty keys that overfills the heap.
    With `slots`, changed keys and removals at slots too, some outside the
    heap, and now and then a build of up to fourteen keys."""
    rng = random.Random(seed)
    ops = []
    for i in range(count):
        filling = (i // 25) % 2 == 0
        ops.append(f"i{rng.randint(-2, 2)}" if rng.random() < (0.8 if filling else 0.25) else "r")
        if slots and rng.random() < 0.3:
            ops[-1] = rng.choice([f"c{rng.randint(-1, 13)},{rng.randint(-3, 3)}", f"d{rng.randint(0, 13)}"])
        if slots and rng.random() < 0.03:
            ops[-1] = "b" + ",".join(str(rng.randint(-2, 2)) for _ in range(rng.randint(0, 14)))
        if batch and i == count // 2:
            ops.append("m" + ",".join(str(rng.randint(-2, 2)) for _ in range(20)))
    return ops
