# SPDX-License-Identifier: MIT
"""An independent model of the meld rules that writes meld_walk's twelve lines.

usage: meld_model.py              write the lines to standard output (LF)
       meld_model.py --check FILE fail unless FILE holds exactly those lines

Its own tree type and plain recursion, nothing of the header: min-first, so a
root gives way to the other tree's only when the other's key is strictly
smaller, and on equal keys the first tree's root stays.
"""
import sys

# Worked by hand from the rules, before this model was written.
HAND_WORKED = [
    "leftist A: (2 2 (4 1 (8 1 . .) .) (6 1 (8 1 (10 1 . .) .) .))",
    "leftist B: (3 2 (3 2 (9 1 . .) (7 1 . .)) (5 1 . .))",
]


class Node:
    def __init__(self, key):
        self.key, self.s, self.left, self.right = key, 1, None, None


def s(tree):
    return tree.s if tree else 0


def meld(a, b, leftist):
    if a is None:
        return b
    if b is None:
        return a
    if b.key < a.key:
        a, b = b, a
    a.right = meld(a.right, b, leftist)
    if not leftist or s(a.left) < s(a.right):
        a.left, a.right = a.right, a.left
    a.s = s(a.right) + 1
    return a


def written(tree, leftist):
    if tree is None:
        return "."
    parts = [str(tree.key)] + ([str(tree.s)] if leftist else [])
    return "(" + " ".join(parts + [written(tree.left, leftist), written(tree.right, leftist)]) + ")"


def lines():
    out = []
    for kind in ("leftist", "skew"):
        leftist = kind == "leftist"
        a = b = None
        for key in (4, 8, 2, 8, 10, 6):
            a = meld(a, Node(key), leftist)
        for key in (5, 3, 9, 3, 7):
            b = meld(b, Node(key), leftist)
        out.append(f"{kind} A: {written(a, leftist)}")
        out.append(f"{kind} B: {written(b, leftist)}")
        a = meld(a, b, leftist)
        out.append(f"{kind} A.merge(B): {written(a, leftist)}")
        for _ in range(3):
            key = a.key
            a = meld(a.left, a.right, leftist)
            out.append(f"{kind} pop {key}: {written(a, leftist)}")
    return out


def main(argv):
    text = "".join(line + "\n" for line in lines())
    if lines()[:2] != HAND_WORKED:
        sys.exit("meld_model.py: the model's first two lines are not the hand-worked ones:\n" + text)
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2], "rb") as f:
            if f.read() != text.encode("ascii"):
                sys.exit(f"meld_model.py: {argv[2]} is not what the model writes:\n{text}")
        return
    if len(argv) != 1:
        sys.exit(__doc__)
    sys.stdout.buffer.write(text.encode("ascii"))


if __name__ == "__main__":
    main(sys.argv)
