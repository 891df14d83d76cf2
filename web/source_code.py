# SPDX-License-Identifier: MIT
"""Writes the header the engine includes for its source_code() reply: the text
of the functions the page shows, cut from heap/max_heap.h and
minqueue_drain/main.cpp as they stand, and the line of each anchor.

usage: source_code.py SOURCE_DIR OUT_HEADER

An anchor names one statement the engine ties its events to. It is found by
its own text, the whole line trimmed, once in its function; if the code no
longer holds it there, this fails, naming the statement, and so does the build.
"""
import json
import re
import sys

HEAP = "heap/max_heap.h"
MINQUEUE = "minqueue_drain/main.cpp"

# (part, file, function, its signature line, the block the part stops after).
# A part is what one view's code pane shows; a function may be shown in more
# than one. "slots" is the heap's operations at a slot, ChangeKey and
# DeleteAt, for a view that steps them. The traced key is not cheap to copy, so Sink, SinkFrom and the
# removals' Sink only ever hand it to SinkOneLevel: the page shows Sink's and
# Removals::Sink's lines up to that dispatch and no more.
FUNCTIONS = [
    ("heap", HEAP, "Insert", "void Insert(const Element<Type>& x) override", None),
    ("heap", HEAP, "DeleteMax", "Element<Type>* DeleteMax(Element<Type>& x) override", None),
    ("heap", HEAP, "Sink", "std::size_t Sink(const Type& key)", "if (!kCheapToCopy) {"),
    ("heap", HEAP, "SinkOneLevel",
     "static std::size_t SinkOneLevel(Slots heap, std::size_t n, const Type& key, std::size_t i)", None),
    ("slots", HEAP, "ChangeKey", "bool ChangeKey(int slot, const Type& key)", None),
    ("slots", HEAP, "DeleteAt", "Element<Type>* DeleteAt(int slot, Element<Type>& x)", None),
    ("slots", HEAP, "Place", "void Place(std::size_t i, const Element<Type>& x)", None),
    ("slots", HEAP, "SinkFrom",
     "static std::size_t SinkFrom(Slots heap, std::size_t n, const Type& key, std::size_t i)", None),
    ("slots", HEAP, "SinkOneLevel", None, None),
    ("build", HEAP, "Build", "void Build(ForwardIterator first, ForwardIterator last)", None),
    ("build", HEAP, "BuildSlots", "static void BuildSlots(Slots heap, std::size_t n)", None),
    ("build", HEAP, "SinkFrom", None, None),
    ("build", HEAP, "SinkOneLevel", None, None),
    ("heapsort", HEAP, "HeapSort", "void HeapSort(Element<Type>* first, Element<Type>* last)", None),
    ("heapsort", HEAP, "BuildSlots", None, None),
    ("heapsort", HEAP, "SinkFrom", None, None),
    ("heapsort", HEAP, "Removals::Sink", "std::size_t Sink(Slots heap, std::size_t n, const Type& key)",
     "if (!kCheapToCopy) {"),
    ("heapsort", HEAP, "SinkOneLevel", None, None),
    ("minqueue", MINQUEUE, "main", "int main()", None),
]

# (anchor, function, statement). In the header's parts every statement of the
# shown functions that runs for the traced key (Sink's and Removals::Sink's
# test of kCheapToCopy is settled when compiling, and no code of it runs); in
# the min-queue part every statement of main that calls the queue. A
# statement that spans lines is found by its first. An anchor of a function
# shown in several parts is in each of them.
ANCHORS = [
    ("InsertFull", "Insert", "if (count == capacity) {"),
    ("InsertHeapFull", "Insert", "HeapFull();"),
    ("InsertReturn", "Insert", "return;"),
    ("InsertCount", "Insert", "auto i = static_cast<std::size_t>(++count);"),
    ("InsertUndo", "Insert", "Undo undo(*this, i);"),
    ("InsertWhile", "Insert", "while (i > 1 && slots[i / 2].key < x.key) {"),
    ("InsertParentDown", "Insert", "slots[i] = slots[i / 2];"),
    ("InsertUp", "Insert", "i /= 2;"),
    ("InsertPlace", "Insert", "slots[i] = x;"),
    ("InsertDismiss", "Insert", "undo.Dismiss();"),
    ("DeleteMaxEmpty", "DeleteMax", "if (count == 0) {"),
    ("DeleteMaxHeapEmpty", "DeleteMax", "HeapEmpty();"),
    ("DeleteMaxReturnNull", "DeleteMax", "return nullptr;"),
    ("DeleteMaxOut", "DeleteMax", "x = slots[1];"),
    ("DeleteMaxLast", "DeleteMax", "const Element<Type> last = slots[static_cast<std::size_t>(count)];"),
    ("DeleteMaxCount", "DeleteMax", "--count;"),
    ("DeleteMaxUndo", "DeleteMax", "Undo undo(*this, 1, x);"),
    ("DeleteMaxPlace", "DeleteMax", "slots[Sink(last.key)] = last;"),
    ("DeleteMaxDismiss", "DeleteMax", "undo.Dismiss();"),
    ("DeleteMaxReturn", "DeleteMax", "return &x;"),
    ("SinkPlain", "Sink", "return SinkOneLevel(Heap(), static_cast<std::size_t>(count), key, 1);"),
    ("SinkReport", "SinkOneLevel", "const Report report(heap, i);"),
    ("SinkFor", "SinkOneLevel", "for (std::size_t j = 2 * i; j <= n; j = 2 * i) {"),
    ("SinkChildren", "SinkOneLevel", "if (j < n && heap[j].key < heap[j + 1].key) {"),
    ("SinkRight", "SinkOneLevel", "++j;"),
    ("SinkStop", "SinkOneLevel", "if (!(key < heap[j].key)) {"),
    ("SinkBreak", "SinkOneLevel", "break;"),
    ("SinkChildUp", "SinkOneLevel", "heap[i] = heap[j];"),
    ("SinkDown", "SinkOneLevel", "i = j;"),
    ("SinkReturn", "SinkOneLevel", "return i;"),
    ("ChangeKeyOutside", "ChangeKey", "if (slot < 1 || slot > count) {"),
    ("ChangeKeyRefused", "ChangeKey", "return false;"),
    ("ChangeKeyUndo", "ChangeKey", "Replace undo(*this, slot, key);"),
    ("ChangeKeyPlace", "ChangeKey", "Place(static_cast<std::size_t>(slot), Element<Type>{key});"),
    ("ChangeKeyDismiss", "ChangeKey", "undo.Dismiss();"),
    ("ChangeKeyReturn", "ChangeKey", "return true;"),
    ("DeleteAtOutside", "DeleteAt", "if (slot < 1 || slot > count) {"),
    ("DeleteAtRefused", "DeleteAt", "return nullptr;"),
    ("DeleteAtSlot", "DeleteAt", "const auto i = static_cast<std::size_t>(slot);"),
    ("DeleteAtOut", "DeleteAt", "x = slots[i];"),
    ("DeleteAtLast", "DeleteAt", "const Element<Type> last = slots[static_cast<std::size_t>(count)];"),
    ("DeleteAtCount", "DeleteAt", "--count;"),
    ("DeleteAtUndo", "DeleteAt", "Undo undo(*this, i, x);"),
    ("DeleteAtWasLast", "DeleteAt",
     "if (i <= static_cast<std::size_t>(count)) {  // otherwise the last element itself left"),
    ("DeleteAtPlace", "DeleteAt", "Place(i, last);"),
    ("DeleteAtDismiss", "DeleteAt", "undo.Dismiss();"),
    ("DeleteAtReturn", "DeleteAt", "return &x;"),
    ("PlaceUndo", "Place", "Undo undo(Heap(), i);"),
    ("PlaceClimbs", "Place", "if (i > 1 && slots[i / 2].key < x.key) {"),
    ("PlaceParentDown", "Place", "slots[i] = slots[i / 2];"),
    ("PlaceUp", "Place", "i /= 2;"),
    ("PlaceWhile", "Place", "} while (i > 1 && slots[i / 2].key < x.key);"),
    ("PlaceSink", "Place", "i = SinkFrom(Heap(), static_cast<std::size_t>(count), x.key, i);"),
    ("PlaceStore", "Place", "slots[i] = x;"),
    ("PlaceDismiss", "Place", "undo.Dismiss();"),
    ("SinkFromPlain", "SinkFrom",
     "return kCheapToCopy ? SinkTwoLevels(heap, n, key, i) : SinkOneLevel(heap, n, key, i);"),
    ("BuildCounted", "Build", "std::size_t n = 0;"),
    ("BuildCount", "Build", "for (ForwardIterator it = first; it != last; ++it) {"),
    ("BuildFull", "Build", "if (n++ == static_cast<std::size_t>(capacity)) {"),
    ("BuildHeapFull", "Build", "HeapFull();"),
    ("BuildReturn", "Build", "return;"),
    ("BuildUndo", "Build", "Undo undo(*this);"),
    ("BuildSlot", "Build", "std::size_t slot = 1;"),
    ("BuildLay", "Build", "for (; first != last; ++first) {"),
    ("BuildLayKey", "Build", "slots[slot++] = *first;"),
    ("BuildSize", "Build", "count = static_cast<int>(n);"),
    ("BuildSink", "Build", "BuildSlots(Heap(), n);"),
    ("BuildDismiss", "Build", "undo.Dismiss();"),
    ("BuildRemovals", "Build", "removals = Removals();  // these contents have seen no removal"),
    ("BuildSlotsFor", "BuildSlots", "for (std::size_t i = n / 2; i >= 1; --i) {"),
    ("BuildSlotsAside", "BuildSlots", "const Element<Type> x = heap[i];"),
    ("BuildSlotsUndo", "BuildSlots", "Undo undo(heap, i, x);"),
    ("BuildSlotsPlace", "BuildSlots", "heap[SinkFrom(heap, n, x.key, i)] = x;"),
    ("BuildSlotsDismiss", "BuildSlots", "undo.Dismiss();"),
    ("HeapSortSize", "HeapSort", "const auto n = static_cast<std::size_t>(last - first);"),
    ("HeapSortSlots", "HeapSort", "typename Heap::Slots heap(first);"),
    ("HeapSortBuild", "HeapSort", "Heap::BuildSlots(heap, n);"),
    ("HeapSortRemovals", "HeapSort", "typename Heap::Removals removals;"),
    ("HeapSortFor", "HeapSort", "for (std::size_t m = n; m > 1; --m) {"),
    ("HeapSortTop", "HeapSort", "const Element<Type> x = heap[1];"),
    ("HeapSortEnd", "HeapSort", "const Element<Type> end = heap[m];"),
    ("HeapSortUndo", "HeapSort", "typename Heap::Undo undo(heap, 1, x);"),
    ("HeapSortPlace", "HeapSort", "heap[removals.Sink(heap, m - 1, end.key)] = end;"),
    ("HeapSortDismiss", "HeapSort", "undo.Dismiss();"),
    ("HeapSortStore", "HeapSort", "heap[m] = x;"),
    ("RemovalsSinkPlain", "Removals::Sink", "return SinkOneLevel(heap, n, key, 1);"),
    ("MainBuild", "main",
     "std::priority_queue<int, std::vector<int>, std::greater<int>> pq(std::begin(keys), std::end(keys));"),
    ("MainWhile", "main", "while (!pq.empty()) {"),
    ("MainTop", "main",
     r'std::cout << " \xB3\xA1\xB1\xEE\xC1\xF6 \xBB\xCC\xBE\xC6\xB3\xBB\xB1\xE2 " << std::setw(4) << pq.top()'),
    ("MainPop", "main", "pq.pop();"),
    ("MainSize", "main",
     r'std::cout << "\n \xB8\xF0\xB5\xCE \xBB\xCC\xBE\xC6\xB3\xBD \xB5\xDA\xC0\xC7 pq size =  " << pq.size()'),
]


class Missing(Exception):
    pass


ESCAPES = re.compile(r"(?:\\x[0-9A-Fa-f]{2})+")


def readable(line):
    """The line with each run of hexadecimal escapes written as the EUC-KR text
    its bytes spell (the programs' captions), or None if it has none."""

    def korean(match):
        data = bytes.fromhex(match.group(0).replace("\\x", ""))
        try:
            return data.decode("euc-kr")
        except UnicodeDecodeError:
            return match.group(0)

    text = ESCAPES.sub(korean, line)
    return None if text == line else text


def braces(line):
    """The braces of a line of code, outside its comment, strings and characters."""
    found = []
    quote = None
    k = 0
    while k < len(line):
        c = line[k]
        if quote:
            if c == "\\":
                k += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
        elif line.startswith("//", k):
            break
        elif c in "{}":
            found.append(c)
        k += 1
    return found


def block_end(lines, start):
    """The index of the line that closes the block opened on or after lines[start]."""
    depth = 0
    opened = False
    for k in range(start, len(lines)):
        for c in braces(lines[k]):
            depth += 1 if c == "{" else -1
            opened = True
        if opened and depth == 0:
            return k
    raise Missing(f"the block that starts on line {start + 1} never closes")


def find(lines, text, first, last, where):
    """The index of the one line in lines[first..last] that is `text`, trimmed."""
    hits = [k for k in range(first, last + 1) if lines[k].strip() == text]
    if len(hits) != 1:
        raise Missing(f"{where}: the statement `{text}` is " + ("not there" if not hits else "there twice"))
    return hits[0]


def read(source_dir, name):
    with open(f"{source_dir}/{name}", encoding="utf-8") as f:
        return f.read().split("\n")


def extract(source_dir):
    """The source_code() reply, and each anchor's line."""
    files = {name: read(source_dir, name) for name in {f[1] for f in FUNCTIONS}}
    parts = {}
    spans = {}  # function: (file, its span, the parts that show it)
    for part, name, function, signature, through in FUNCTIONS:
        lines = files[name]
        if signature is not None:
            start = find(lines, signature, 0, len(lines) - 1, f"{name}, {function}")
            end = block_end(lines, start)
            if through is not None:
                end = block_end(lines, find(lines, through, start, end, f"{name}, {function}"))
            spans[function] = (name, start, end, through is not None, [])
        name, start, end, partial, shown_in = spans[function]
        shown = {"name": function, "first": start + 1}
        if partial:
            shown["partial"] = True
        shown["lines"] = lines[start : end + 1]
        # The captions as the Korean they are, shown in place of their bytes' escapes.
        decoded = {str(start + 1 + k): readable(line) for k, line in enumerate(shown["lines"])}
        decoded = {number: text for number, text in decoded.items() if text is not None}
        if decoded:
            shown["readable"] = decoded
        parts.setdefault(part, {"file": name, "functions": []})["functions"].append(shown)
        shown_in.append(part)
    anchors = {}
    for anchor, function, statement in ANCHORS:
        name, start, end, _, shown_in = spans[function]
        line = find(files[name], statement, start, end, f"{name}, {function}") + 1
        anchors[anchor] = {"view": shown_in[0], "views": shown_in, "line": line}
    return {**parts, "anchors": anchors}


def header(reply):
    names = list(reply["anchors"])
    text = json.dumps(reply, ensure_ascii=True, separators=(",", ":"))
    # One C++ literal a source line, so that none grows long.
    pieces = text.replace('"lines":[', '"lines":[\n').replace('",', '",\n').split("\n")
    literal = "\n".join("    " + json.dumps(piece) for piece in pieces)
    return (
        "// Generated by web/source_code.py from heap/max_heap.h and minqueue_drain/main.cpp; do not edit.\n"
        "#pragma once\n\n"
        "namespace source {\n\n"
        f"enum class Anchor {{ {', '.join(names)} }};\n\n"
        "inline const char* Name(Anchor anchor)\n{\n"
        f"    static const char* const names[] = {{{', '.join(json.dumps(n) for n in names)}}};\n"
        "    return names[static_cast<int>(anchor)];\n}\n\n"
        "// source_code()'s reply.\n"
        f"inline const char kReply[] =\n{literal};\n\n"
        "}  // namespace source\n"
    )


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    source_dir, out = argv
    try:
        text = header(extract(source_dir))
    except Missing as e:
        print(f"source_code.py: {e}: the page's code pane can no longer tie its steps to it", file=sys.stderr)
        return 1
    with open(out, "w", encoding="ascii") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
