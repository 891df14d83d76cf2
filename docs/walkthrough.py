"""Draws every stage of maxheap_walk as a binary tree, from the programs' own output.

usage: walkthrough.py MAXHEAP_WALK INSERTION_STEPS DOCS_DIR [--check]

Runs the built maxheap_walk, decodes its EUC-KR transcript and reads the
removed keys and the nine arrays; runs insertion_steps (the same ten
insertions through the real header, an array after each) for the strip of
climbs. Writes DOCS_DIR/walkthrough.md and a Graphviz source per picture in
DOCS_DIR/walkthrough/, and renders each to SVG with `dot`. Each source
carries a hash of itself, which `dot` copies into the SVG, so that a stale
picture can be told without depending on Graphviz's version.

With --check nothing is written: it fails if what is checked in differs from
what the programs now show, or if an SVG was not rendered from its source.
"""
import hashlib
import os
import re
import subprocess
import sys
from dataclasses import dataclass, field

INITIAL = "초기 Heap, "
REMOVED = re.compile(r"(-?\d+) 제거 후 ?")
DISPLAY = re.compile(r" \[((?:-?\d+,)*) \] ")

MOVED = "#ffe08a"  # a key that moved one level along the path
TRAVELLER = "#ff9f6b"  # the key that climbed or sank
PATH = "#d9480f"
MUTED = "#777777"
FONT = "Helvetica"


def read_display(line):
    """The keys of one display() line, in slot order."""
    m = DISPLAY.fullmatch(line)
    if not m:
        raise ValueError(f"not a display line: {line!r}")
    return [int(k) for k in m.group(1).split(",")[:-1]]


@dataclass
class Stage:
    removed: int | None  # the key written before the array, None for the first
    keys: list


def read_transcript(data):
    """maxheap_walk's stages, from its EUC-KR bytes."""
    stages = []
    removed = None
    for line in data.decode("euc-kr").split("\n"):
        if line.startswith(INITIAL):
            stages.append(Stage(None, read_display(line[len(INITIAL):])))
        elif m := REMOVED.fullmatch(line):
            removed = int(m.group(1))
        elif line.startswith(" ["):
            if removed is None:
                raise ValueError(f"an array with no removal before it: {line!r}")
            stages.append(Stage(removed, read_display(line)))
            removed = None
        elif line:
            raise ValueError(f"unexpected line: {line!r}")
    return stages


def read_insertions(text):
    """insertion_steps' output: (key, array after it) for each insertion."""
    lines = text.split("\n")
    if lines[-1] != "" or len(lines) % 2 != 1:
        raise ValueError("insertion_steps wrote an odd number of lines")
    return [(int(lines[i]), read_display(lines[i + 1])) for i in range(0, len(lines) - 1, 2)]


# --- What moved between two arrays -------------------------------------------
# Slots are numbered from 1; a[s - 1] is the key in slot s.


def ancestors(slot):
    """The slots from the root down to slot."""
    path = []
    while slot >= 1:
        path.append(slot)
        slot //= 2
    return path[::-1]


@dataclass
class Move:
    key: int  # the key that travelled
    start: int  # the slot it left
    end: int  # the slot it stopped in
    path: list = field(default_factory=list)  # the slots it passed, in order


def climb(before, after, key):
    """How the key inserted into `before` climbed to give `after`.

    Of the places consistent with the two arrays the deepest is the one: a key
    climbs only past a strictly smaller parent."""
    n = len(after)
    line = ancestors(n)
    for top in reversed(range(len(line))):
        path = line[top:]
        end = path[0]
        expected = before + [None]
        for upper, lower in zip(path, path[1:]):
            expected[lower - 1] = before[upper - 1]
        expected[end - 1] = key
        if expected == after:
            return Move(key, n, end, path[::-1])
    raise ValueError(f"no climb of {key} turns {before} into {after}")


def sink(before, after):
    """How the last key of `before` sank from the root to give `after`.

    Of the places consistent with the two arrays the first in preorder is
    the one: the sink stops as soon as it can and, between equal children,
    takes the left one."""
    if not after:
        return None
    last = before[-1]
    for end in sorted(range(1, len(after) + 1), key=lambda s: bin(s)[3:]):
        path = ancestors(end)
        expected = before[: len(after)]
        for upper, lower in zip(path, path[1:]):
            expected[upper - 1] = before[lower - 1]
        expected[end - 1] = last
        if expected == after:
            return Move(last, len(before), end, path)
    raise ValueError(f"no sink turns {before} into {after}")


# --- Pictures ------------------------------------------------------------------


def node_label(key, slot, size):
    return f'<<font point-size="{size}">{key}</font><br/><font point-size="{size - 5}" color="{MUTED}">{slot}</font>>'


def tree_lines(keys, move, moved, small):
    """The nodes and edges of the tree, each child on its own side."""
    size = 11 if small else 14
    lines = [
        f'node [shape=circle, fixedsize=true, width={0.42 if small else 0.62}, style=filled, '
        f'fillcolor=white, color="#555555", fontname="{FONT}"]',
        'edge [arrowhead=none, color="#999999"]',
    ]
    for slot, key in enumerate(keys, start=1):
        fill = ""
        if move and slot == move.end:
            fill = f', fillcolor="{TRAVELLER}"'
        elif slot in moved:
            fill = f', fillcolor="{MOVED}"'
        lines.append(f"s{slot} [label={node_label(key, slot, size)}{fill}]")
    on_path = set(zip(move.path, move.path[1:])) | set(zip(move.path[1:], move.path)) if move else set()
    for slot in range(1, len(keys) // 2 + 1):
        # An invisible node between the two children centres the parent above
        # them; another stands in for a missing right child.
        left, right = 2 * slot, 2 * slot + 1
        lines.append(f's{slot} -> s{left}' + (f' [color="{PATH}", penwidth=3]' if (slot, left) in on_path else ""))
        lines.append(f'm{slot} [style=invis, label="", width=0.1]')
        lines.append(f"s{slot} -> m{slot} [style=invis, weight=10]")
        if right <= len(keys):
            lines.append(f's{slot} -> s{right}' + (f' [color="{PATH}", penwidth=3]' if (slot, right) in on_path else ""))
        else:
            lines.append(f's{right} [style=invis, label=""]')
            lines.append(f"s{slot} -> s{right} [style=invis]")
    return lines


def array_table(keys, move, moved, vacated):
    """The array beneath the tree, slot 0 included, with the same slot numbers."""
    slots = ['<td width="30"><font color="#999999">0</font></td>']
    cells = ['<td bgcolor="#eeeeee"> </td>']
    for slot, key in enumerate(keys, start=1):
        colour = TRAVELLER if move and slot == move.end else MOVED if slot in moved else "white"
        slots.append(f'<td width="30"><font color="{MUTED}">{slot}</font></td>')
        cells.append(f'<td width="30" bgcolor="{colour}">{key}</td>')
    if vacated:
        slots.append(f'<td width="30"><font color="#999999">{vacated}</font></td>')
        cells.append('<td bgcolor="#eeeeee"> </td>')
    table = (
        '<<table border="0" cellborder="1" cellspacing="0" cellpadding="5">'
        f'<tr><td border="0"><font color="{MUTED}">slot</font></td>{"".join(slots)}</tr>'
        f'<tr><td border="0"><font color="{MUTED}">key</font></td>{"".join(cells)}</tr></table>>'
    )
    return table


def moved_slots(move):
    """The slots a key moved into by one level: the path but its end."""
    return set(move.path) - {move.end} if move else set()


def dot_source(name, title, keys, move, small=False, vacated=None):
    moved = moved_slots(move)
    graph = [
        f'graph [fontname="{FONT}", fontsize={12 if small else 16}, labelloc=t, '
        f'nodesep={0.12 if small else 0.3}, ranksep={0.22 if small else 0.35}, ordering=out, '
        f"label=<{title}>]",
    ]
    tree = tree_lines(keys, move, moved, small)
    if small:
        body = graph + tree
    else:
        # The array is the label of a borderless cluster around the tree, so
        # that it sits centred beneath it and inside the picture's bounds.
        body = graph + [
            "subgraph cluster_tree {",
            f"  graph [peripheries=0, labelloc=b, fontsize=13, label={array_table(keys, move, moved, vacated)}]",
            *(f"  {line}" for line in tree),
            "}",
        ]
    text = "".join(f"  {line}\n" for line in body)
    digest = hashlib.sha256(text.encode()).hexdigest()[:16]
    return f'digraph {name} {{\n  comment="dot source {digest}"\n{text}}}\n', digest


# --- Words ---------------------------------------------------------------------


def arrow(slots):
    return " → ".join(str(s) for s in slots)


def insertion_caption(key, before, move):
    if move.end == move.start:
        if move.start == 1:
            return f"`{key}` goes into the root, slot 1."
        parent = move.start // 2
        why = (f"an equal `{key}`, and a key climbs only past a strictly smaller parent"
               if before[parent - 1] == key else f"`{before[parent - 1]}`, which is larger")
        return f"`{key}` stays in slot {move.start}: its parent, slot {parent}, holds {why}."
    text = f"`{key}` climbs from slot {move.start} to slot {move.end} ({arrow(move.path)})"
    if move.end == 1:
        return text + ", the root."
    parent = move.end // 2
    return text + f"; there its parent, slot {parent}, holds `{before[parent - 1]}`, which is not smaller."


def removal_caption(stage, before, move):
    n = len(stage.keys)
    if move is None:
        return f"`{stage.removed}` leaves, and the heap is empty."
    words = [
        f"`{stage.removed}` leaves the root, which is now a hole. The last key, `{move.key}`, leaves "
        f"slot {move.start} and is placed again from the root down."
    ]
    if move.end == 1:
        words.append(f"It stays in slot 1, since {stop_reason(move, before, n)}.")
    else:
        words.append(
            f"While the hole's larger child is larger than `{move.key}`, that child moves up into the "
            f"hole: `{move.key}` sinks along slots {arrow(move.path)} and stops in slot {move.end}, "
            f"since {stop_reason(move, before, n)}."
        )
    for upper in move.path[:-1]:
        left, right = 2 * upper, 2 * upper + 1
        if right <= n and before[left - 1] == before[right - 1]:
            words.append(
                f"Slots {left} and {right} both held `{before[left - 1]}`; the left one, slot {left}, moved up."
            )
    return " ".join(words)


def stop_reason(move, before, n):
    """Why the sinking key stopped where it did, read off the array it sank through."""
    left, right = 2 * move.end, 2 * move.end + 1
    if left > n:
        return "that slot has no child"
    child = right if right <= n and before[left - 1] < before[right - 1] else left
    which = f"its larger child, slot {child}," if right <= n else f"its only child, slot {child},"
    key = before[child - 1]
    if key == move.key:
        return f"{which} holds an equal `{key}`, and a key sinks only below a strictly larger child"
    return f"{which} holds `{key}`, which is smaller"


def equal_keys_note(keys):
    """Where the equal keys sit, if any."""
    seen = {}
    for slot, key in enumerate(keys, start=1):
        seen.setdefault(key, []).append(slot)
    notes = [f"`{k}` in slots {' and '.join(map(str, s))}" for k, s in seen.items() if len(s) > 1]
    if not notes:
        return ""
    return (f" Equal keys: {', '.join(notes)}. Heap order asks only that a parent be at least as "
            f"large as its children, so equal keys may sit anywhere that keeps it; the insertions "
            f"above show how these came to be where they are.")


# --- The whole walkthrough -----------------------------------------------------


def build(transcript, insertions):
    """{file name: text} for every source and the page."""
    files = {}
    digests = {}

    def picture(name, *args, **kwargs):
        text, digest = dot_source(name.replace("-", "_"), *args, **kwargs)
        files[f"walkthrough/{name}.dot"] = text
        digests[f"walkthrough/{name}.svg"] = digest

    stages = read_transcript(transcript)
    steps = read_insertions(insertions)
    if len(stages) != 9:
        raise ValueError(f"expected nine arrays in the transcript, found {len(stages)}")
    if steps[-1][1] != stages[0].keys:
        raise ValueError("insertion_steps does not end with the heap maxheap_walk shows first")

    page = [
        "# Walkthrough: `maxheap_walk`, stage by stage",
        "",
        "Generated by `docs/walkthrough.py` from the programs' own output; do not edit.",
        "",
        "Each picture is the heap as a tree, in slot order: a node shows its key and,",
        "beneath it in grey, its slot. The children of slot *i* are slots 2*i* and",
        "2*i*+1, and its parent is slot *i*/2. The array beneath each tree holds the",
        "same keys under the same slot numbers; slot 0 is never used.",
        "",
        "Colours: the key that climbed or sank is orange, the keys it moved past",
        "(one level each, into the hole it left) are yellow, and its path is drawn in red.",
        "",
        "## The ten insertions",
        "",
        "`maxheap_walk` shows the array only after all ten; these trees come from the",
        "same insertions made one at a time through the same header. A new key goes",
        "into the first free slot and climbs while its parent is strictly smaller: the",
        "parent moves down into the key's place, and the key takes the parent's.",
        "",
    ]
    before = []
    rows = []
    for number, (key, after) in enumerate(steps, start=1):
        move = climb(before, after, key)
        name = f"insert-{number:02d}"
        picture(name, f"{number}. insert {key}", after, move, small=True)
        rows.append((name, insertion_caption(key, before, move)))
        before = after
    # Two to a row, so that the strip fits the width of a repository's page.
    page.append("<table>")
    for i in range(0, len(rows), 2):
        page.append("<tr>")
        for name, caption in rows[i : i + 2]:
            html = re.sub(r"`([^`]*)`", r"<code>\1</code>", caption)
            page.append(f'<td valign="top"><img src="walkthrough/{name}.svg" alt="{name}"><br>{html}</td>')
        page.append("</tr>")
    page += ["</table>", ""]

    page += ["## The nine arrays the program shows", ""]
    before = None
    for number, stage in enumerate(stages):
        name = f"stage-{number}"
        if stage.removed is None:
            title = "After the ten insertions"
            picture(name, title, stage.keys, None)
            text = ("The first array `maxheap_walk` writes: the largest key, "
                    f"`{stage.keys[0]}`, is in the root, slot 1." + equal_keys_note(stage.keys))
        else:
            move = sink(before, stage.keys)
            title = f"Removal {number}: {stage.removed} leaves"
            picture(name, title, stage.keys, move, vacated=len(before))
            text = removal_caption(stage, before, move)
        page += [f"### {title}", "", f"![{title}](walkthrough/{name}.svg)", "", text, ""]
        before = stage.keys
    files["walkthrough.md"] = "\n".join(page)
    return files, digests


def run(program):
    return subprocess.run([program], check=True, stdout=subprocess.PIPE).stdout


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    if len(args) != 3:
        sys.exit(__doc__)
    maxheap_walk, insertion_steps, docs = args
    files, digests = build(run(maxheap_walk), run(insertion_steps).decode("ascii"))

    if check:
        stale = []
        for name, text in files.items():
            path = os.path.join(docs, name)
            if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
                stale.append(name)
        for name, digest in digests.items():
            path = os.path.join(docs, name)
            if not os.path.exists(path) or f"<!-- dot source {digest} -->" not in open(path, encoding="utf-8").read():
                stale.append(name)
        if stale:
            print("stale, regenerate with the walkthrough target:", *stale, sep="\n  ")
            return 1
        print(f"walkthrough up to date: {len(files)} sources, {len(digests)} pictures")
        return 0

    os.makedirs(os.path.join(docs, "walkthrough"), exist_ok=True)
    for name in os.listdir(os.path.join(docs, "walkthrough")):
        if name.endswith((".dot", ".svg")):
            os.remove(os.path.join(docs, "walkthrough", name))
    for name, text in files.items():
        with open(os.path.join(docs, name), "w", encoding="utf-8") as f:
            f.write(text)
    for name in digests:
        source = os.path.join(docs, name[:-4] + ".dot")
        subprocess.run(["dot", "-Tsvg", source, "-o", os.path.join(docs, name)], check=True)
    print(f"wrote {len(files)} files and {len(digests)} pictures in {docs}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
