# SPDX-License-Identifier: MIT
"""Draws every stage of maxheap_walk as a binary tree, from the programs' own output.

usage: walkthrough.py MAXHEAP_WALK NATIVE_STEPPER DOCS_DIR [--check]

Runs the built maxheap_walk, decodes its EUC-KR transcript and reads the
removed keys and the nine arrays. Takes every move from the page's engine,
built natively (`native_stepper heap reset,20 insert,5 ... remove ...`: the
same ten insertions and eight removals, as the engine's program data gives
them, through the real header, on a key that reports each copy and
comparison), and holds its arrays to the transcript's. Writes
DOCS_DIR/walkthrough.md and a Graphviz source per picture in
DOCS_DIR/walkthrough/, renders each to SVG with `dot`, and records the
pictures and the sources they were drawn from in DOCS_DIR/walkthrough.sha256
(docs/pictures.py), so that a stale picture can be told without depending on
Graphviz's version.

With --check nothing is written: it fails if the page or a source that is
checked in differs from what the programs now show. Whether each SVG is the
one drawn from its source is docs/pictures.py's check.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

import pictures

INITIAL = "초기 Heap, "
REMOVED = re.compile(r"(-?\d+) 제거 후 ?")
DISPLAY = re.compile(r" \[((?:-?\d+,)*) \] ")

# Colours that stay apart for colour-blind readers too (Okabe and Ito's
# palette): orange and yellow differ in lightness, and neither is ever
# confused with the blue of the path. Shape tells them apart as well: the
# key that travelled has a thick ring, one that stayed put a double ring.
# The page uses them too: both read them from web/palette.css.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "palette.css"), encoding="utf-8") as f:
    PALETTE = dict(re.findall(r"--([a-z]+): (#[0-9a-f]{6});", f.read()))
TRAVELLER = PALETTE["traveller"]  # orange: the key that climbed or sank
MOVED = PALETTE["moved"]  # light yellow: a key it moved past, one level, into the hole it left
STAYED = PALETTE["stayed"]  # light blue: a key placed where it started, neither climbing nor sinking
PATH = PALETTE["path"]  # blue: the path the key took
VACATED = PALETTE["vacated"]  # grey: the slot the last key left, now past the end of the heap
TEXT = "#333333"  # slot numbers and labels: at least 5:1 on every fill above
EDGE = "#999999"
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


# --- The moves, as the page's engine reports them ----------------------------
# Slots are numbered from 1; a[s - 1] is the key in slot s.


@dataclass
class Move:
    key: int  # the key that travelled
    start: int  # the slot it left
    end: int  # the slot it stopped in
    path: list = field(default_factory=list)  # the slots it passed, in order

    @property
    def stayed(self):
        """Neither climbed nor sank: put in place at its first slot."""
        return len(self.path) == 1


@dataclass
class Operation:
    kind: str  # "insert" or "remove"
    key: int  # the key inserted, or the one that left
    keys: list  # the heap's keys after it, in slot order
    move: Move | None  # the key that travelled; None once the heap is empty


def travel(op, moves):
    """How the key of one operation travelled, from the engine's moves."""
    def in_slot(place):
        return place["at"] == "slot"

    if op["kind"] == "insert":
        # It starts in the first free slot, and climbs a level each time a parent moves down into its slot.
        start = op["count"]
        path = [start] + [e["from"]["index"] for e in moves if in_slot(e["from"])]
        [placed] = [e for e in moves if e["from"]["at"] == "argument"]
        move = Move(op["key"], start, placed["to"]["index"], path)
    elif op["count"] == 0:
        return None
    else:
        # The last key is set aside, and the hole sinks from the root as children move up into it.
        [last] = [e for e in moves if e["to"]["at"] == "aside"]
        path = [1] + [e["from"]["index"] for e in moves if in_slot(e["from"]) and in_slot(e["to"])]
        [placed] = [e for e in moves if e["from"]["at"] == "aside"]
        move = Move(last["value"], last["from"]["index"], placed["to"]["index"], path)
    if move.path[-1] != move.end:
        raise ValueError(f"the engine put {move.key} in slot {move.end}, off its path {move.path}")
    return move


def read_engine_run(text):
    """native_stepper's replies: each operation, the keys after it and its move."""
    replies = [json.loads(line) for line in text.splitlines()]
    slots = [0] * (replies[0]["capacity"] + 1)
    ops = []
    for op in replies[1:]:
        moves = [e for e in op["events"] if "slots" in e]
        if moves:
            slots = moves[-1]["slots"]
        key = op["key"] if op["kind"] == "insert" else op["removed"]
        ops.append(Operation(op["kind"], key, slots[1 : op["count"] + 1], travel(op, moves)))
    return ops


# --- Pictures ------------------------------------------------------------------


KEY_SIZE = {False: 14, True: 12}  # point sizes: a stage's tree, the strip's
SLOT_SIZE = {False: 10, True: 9}  # no smaller than 9 pt at 100 %
NODE_WIDTH = {False: 0.62, True: 0.5}  # inches
CELL_WIDTH = {False: 30, True: 24}  # points


def node_label(key, slot, small):
    return (f'<<font point-size="{KEY_SIZE[small]}">{key}</font><br/>'
            f'<font point-size="{SLOT_SIZE[small]}" color="{TEXT}">{slot}</font>>')


def node_style(slot, move, moved):
    """How a node looks: the key that travelled, one it moved past, one that stayed."""
    if move and slot == move.end:
        if move.stayed:
            return f', fillcolor="{STAYED}", peripheries=2'
        return f', fillcolor="{TRAVELLER}", penwidth=3'
    if slot in moved:
        return f', fillcolor="{MOVED}"'
    return ""


def cell_colour(slot, move, moved):
    if move and slot == move.end:
        return STAYED if move.stayed else TRAVELLER
    return MOVED if slot in moved else "white"


def tree_lines(keys, move, moved, small):
    """The nodes and edges of the tree, each child on its own side."""
    lines = [
        f'node [shape=circle, fixedsize=true, width={NODE_WIDTH[small]}, style=filled, '
        f'fillcolor=white, color="#555555", fontname="{FONT}"]',
        f'edge [arrowhead=none, color="{EDGE}"]',
    ]
    for slot, key in enumerate(keys, start=1):
        lines.append(f"s{slot} [label={node_label(key, slot, small)}{node_style(slot, move, moved)}]")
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


def array_table(keys, move, moved, vacated, small):
    """The array beneath the tree, slot 0 included, with the same slot numbers."""
    width = CELL_WIDTH[small]
    size = SLOT_SIZE[small]
    slots = [f'<td width="{width}"><font point-size="{size}" color="{TEXT}">0</font></td>']
    cells = ['<td bgcolor="#f4f4f4"> </td>']
    for slot, key in enumerate(keys, start=1):
        slots.append(f'<td width="{width}"><font point-size="{size}" color="{TEXT}">{slot}</font></td>')
        cells.append(f'<td width="{width}" bgcolor="{cell_colour(slot, move, moved)}">{key}</td>')
    if vacated:
        slots.append(f'<td width="{width}"><font point-size="{size}" color="{TEXT}">{vacated}</font></td>')
        cells.append(f'<td bgcolor="{VACATED}" style="dashed"> </td>')
    return (
        f'<<table border="0" cellborder="1" cellspacing="0" cellpadding="{3 if small else 5}">'
        f'<tr><td border="0"><font point-size="{size}" color="{TEXT}">slot</font></td>{"".join(slots)}</tr>'
        f'<tr><td border="0"><font point-size="{size}" color="{TEXT}">key</font></td>{"".join(cells)}</tr></table>>'
    )


def moved_slots(move):
    """The slots a key moved into by one level: the path but its end."""
    return set(move.path) - {move.end} if move else set()


def removed_node(key):
    """The key that left, beside the root, in a dashed ring."""
    return [
        f'removed [label=<<font point-size="{KEY_SIZE[False]}">{key}</font><br/>'
        f'<font point-size="{SLOT_SIZE[False]}" color="{TEXT}">left</font>>, style="dashed,filled", fillcolor=white]',
        "{ rank=same; removed -> s1 [style=invis, minlen=3] }",
    ]


def dot_source(name, title, keys, move, small=False, vacated=None, removed=None):
    moved = moved_slots(move)
    graph = [
        f'graph [fontname="{FONT}", fontsize={13 if small else 16}, labelloc=t, '
        f'nodesep={0.12 if small else 0.3}, ranksep={0.22 if small else 0.35}, ordering=out, '
        f"label=<{title}>]",
    ]
    tree = tree_lines(keys, move, moved, small)
    if removed is not None:
        tree += removed_node(removed)
    # The array is the label of a borderless cluster around the tree, so
    # that it sits centred beneath it and inside the picture's bounds.
    body = graph + [
        "subgraph cluster_tree {",
        f"  graph [peripheries=0, labelloc=b, fontsize={11 if small else 13}, "
        f"label={array_table(keys, move, moved, vacated, small)}]",
        *(f"  {line}" for line in tree),
        "}",
    ]
    return graph_source(name, body)


def graph_source(name, body):
    return f"digraph {name} {{\n" + "".join(f"  {line}\n" for line in body) + "}\n"


LEGEND = [
    ("travelled", f'fillcolor="{TRAVELLER}", penwidth=3',
     "orange, thick ring: the key that climbed (insertion) or sank (removal)"),
    ("moved", f'fillcolor="{MOVED}"', "light yellow: a key it passed, which moved one level into the slot it had left"),
    ("stayed", f'fillcolor="{STAYED}", peripheries=2',
     "light blue, double ring: a key that was put in place but neither climbed nor sank"),
    ("left", 'style="dashed,filled", fillcolor=white', "dashed ring, beside the root: the key that left"),
]


def legend_text(text):
    """A legend's words, left-aligned in a column of one width."""
    return f'<<table border="0" cellpadding="0"><tr><td align="left" width="620">{text}</td></tr></table>>'


def legend_source():
    """One picture that names every colour and mark the others use: a swatch
    and its words a row, the swatches in one column and the words in the next."""
    body = [
        f'graph [fontname="{FONT}", rankdir=LR, nodesep=0.12, ranksep=0.25]',
        f'node [fontname="{FONT}", fontsize=12]',
    ]
    swatches = [
        f'{name} [shape=circle, fixedsize=true, width=0.4, style=filled, color="#555555", label="", {style}]'
        for name, style, _ in LEGEND
    ]
    swatches += [
        'path [shape=plaintext, label=<<table border="0" cellpadding="0" cellspacing="0">'
        f'<tr><td bgcolor="{PATH}" width="36" height="4"></td></tr></table>>]',
        'cells [shape=plaintext, label=<<table border="0" cellborder="1" cellspacing="0" cellpadding="5">'
        f'<tr><td bgcolor="#f4f4f4" width="14"> </td><td border="0" width="2"> </td>'
        f'<td bgcolor="{VACATED}" style="dashed" width="14"> </td></tr></table>>]',
    ]
    texts = [text for _, _, text in LEGEND] + [
        "blue edge: the path it took",
        "in the array: slot 0, never used (left); grey and dashed, the slot the last key left, now past the end",
    ]
    names = [line.split(" ", 1)[0] for line in swatches]
    # Listed bottom up: a left-to-right graph stacks its column that way.
    body.append("{ rank=same; " + " ".join(reversed(swatches)) + " }")
    body += [f"{name}_text [shape=plaintext, label={legend_text(text)}]" for name, text in zip(names, texts)]
    body += [f"{name} -> {name}_text [style=invis]" for name in names]
    return graph_source("legend", body)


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
    if right > n:
        which = f"its only child, slot {left}, holds"
        child = left
    elif before[left - 1] == before[right - 1]:
        # Equal children: the rule compares the key with the left one.
        which = f"its two children, slots {left} and {right}, both hold"
        child = left
    else:
        child = right if before[left - 1] < before[right - 1] else left
        which = f"its larger child, slot {child}, holds"
    key = before[child - 1]
    if key == move.key:
        return f"{which} an equal `{key}`, and a key sinks only below a strictly larger child"
    return f"{which} `{key}`, which is smaller"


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


def build(transcript, engine_run):
    """{file name: text} for every source and the page."""
    files = {}

    def picture(name, *args, **kwargs):
        files[f"walkthrough/{name}.dot"] = dot_source(name.replace("-", "_"), *args, **kwargs)

    files["walkthrough/legend.dot"] = legend_source()

    stages = read_transcript(transcript)
    ops = read_engine_run(engine_run)
    insertions = [op for op in ops if op.kind == "insert"]
    removals = [op for op in ops if op.kind == "remove"]
    if len(stages) != 9:
        raise ValueError(f"expected nine arrays in the transcript, found {len(stages)}")
    shown = [(s.removed, s.keys) for s in stages]
    if [(None, insertions[-1].keys)] + [(op.key, op.keys) for op in removals] != shown:
        raise ValueError("the engine's run does not give the keys and arrays maxheap_walk shows")

    page = [
        "# Walkthrough: `maxheap_walk`, stage by stage",
        "",
        "Generated by `docs/walkthrough.py` from the programs' own output; do not edit.",
        "Every move is the one the page's engine reports, built natively: the real header,",
        "on a key that reports each copy and comparison the code makes.",
        "",
        "To watch these moves one at a time, go back, or try keys of your own, open the",
        "[heap stepper](../README.md#in-a-browser), `heap_stepper.html`: the same header",
        "in a browser, with the same colours.",
        "",
        "Each picture is the heap as a tree, in slot order: a node shows its key and,",
        "beneath it in smaller type, its slot. The children of slot *i* are slots 2*i*",
        "and 2*i*+1, and its parent is slot *i*/2. The array beneath each tree holds the",
        "same keys under the same slot numbers; slot 0 is never used. Each picture",
        "marks what the step did. The colours are from Okabe and Ito's palette, which",
        "stays apart for colour-blind readers, and a ring's shape tells the same as its",
        "colour:",
        "",
        "![Legend](walkthrough/legend.svg)",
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
    for number, op in enumerate(insertions, start=1):
        name = f"insert-{number:02d}"
        picture(name, f"{number}. insert {op.key}", op.keys, op.move, small=True)
        rows.append((name, insertion_caption(op.key, before, op.move)))
        before = op.keys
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
            move = removals[number - 1].move
            title = f"Removal {number}: {stage.removed} leaves"
            picture(name, title, stage.keys, move, vacated=len(before), removed=stage.removed)
            text = removal_caption(stage, before, move)
        page += [f"### {title}", "", f"![{title}](walkthrough/{name}.svg)", "", text, ""]
        before = stage.keys
    files["walkthrough.md"] = "\n".join(page)
    return files


def run(program, *args):
    return subprocess.run([program, *args], check=True, stdout=subprocess.PIPE).stdout


def walk_actions(native_stepper):
    """The heap view's actions that are maxheap_walk's run, from what the engine says it runs on."""
    walk = json.loads(run(native_stepper, "program"))["maxheap_walk"]
    inserts = [f"insert,{key}" for key in walk["keys"]]
    return ["heap", f"reset,{walk['capacity']}", *inserts, *["remove"] * walk["removals"]]


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    if len(args) != 3:
        sys.exit(__doc__)
    maxheap_walk, native_stepper, docs = args
    dot = shutil.which("dot")
    if not check and dot is None:
        print("walkthrough: Graphviz's dot is not installed (apt-get install graphviz); nothing was changed",
              file=sys.stderr)
        return 1
    files = build(run(maxheap_walk), run(native_stepper, *walk_actions(native_stepper)).decode("ascii"))
    svgs = [name[:-4] + ".svg" for name in files if name.endswith(".dot")]

    if check:
        stale = []
        for name, text in files.items():
            path = os.path.join(docs, name)
            if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
                stale.append(name)
        if stale:
            print("stale, regenerate with the walkthrough target:", *stale, sep="\n  ")
            return 1
        print(f"walkthrough up to date: {len(files)} sources")
        return 0

    # Every picture is drawn in a scratch folder first, and the checked-in
    # files are replaced only once all of them were: a failure changes nothing.
    target = os.path.join(docs, "walkthrough")
    os.makedirs(target, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=docs) as scratch:
        os.makedirs(os.path.join(scratch, "walkthrough"))
        for name, text in files.items():
            with open(os.path.join(scratch, name), "w", encoding="utf-8") as f:
                f.write(text)
        for name in svgs:
            source = os.path.join(scratch, name[:-4] + ".dot")
            drawn = subprocess.run([dot, "-Tsvg", source, "-o", os.path.join(scratch, name)])
            if drawn.returncode != 0:
                print(f"walkthrough: dot failed on {name[:-4]}.dot; nothing was changed", file=sys.stderr)
                return 1
        for name in os.listdir(target):
            if name.endswith((".dot", ".svg")) and f"walkthrough/{name}" not in [*files, *svgs]:
                os.remove(os.path.join(target, name))
        for name in [*files, *svgs]:
            os.replace(os.path.join(scratch, name), os.path.join(docs, name))
        drawn_from = [name for name in files if name.endswith(".dot")]
        pictures.write(os.path.join(docs, "walkthrough.sha256"), [os.path.join(docs, n) for n in svgs + drawn_from])
    print(f"wrote {len(files)} files and {len(svgs)} pictures in {docs}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
