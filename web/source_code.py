# SPDX-License-Identifier: MIT
"""Writes the header the engine includes for its source_code() reply: the text
of the functions the page shows, cut from the files they are in as they
stand, and the line of each anchor.

usage: source_code.py SOURCE_DIR OUT_HEADER [DEPFILE]

What is shown is declared in web/code.json, for the functions that the shared
tracers (web/*_lines.h) follow, and in each view's web/src/views/<id>/code.json:
  "shows": [function, ...]      the view's first part: the functions its code
                                pane shows, in order, all from one file
  "parts": {name: [function, ...]}  any further parts, <id>.<name>
  "functions": {function: {"file": path from SOURCE_DIR, "signature": its
                head line, trimmed, "through": a statement}}
                                where a function is; with "through" it is shown
                                only up to the end of that statement's block
  "anchors": {anchor: [function, statement(, after)]}
                                a statement an event is tied to; with
                                "after", the first such statement after that
                                one, where the function has it twice
web/code.json has only "functions" and "anchors"; a view declares those of
the functions only it follows. Two files may declare the same function or
anchor only alike; otherwise this fails, naming both.

An anchor is found by its own text, the whole line trimmed, once in its
function; a statement that spans lines is found by its first. If the code no
longer holds it there, this fails, naming the statement, and so does the
build. With DEPFILE, writes there the files it read, for the build to watch.
"""
import glob
import json
import os
import re
import sys

SHARED = "web/code.json"
VIEWS = "web/src/views/*/code.json"
KEYS = {SHARED: {"functions", "anchors"}, VIEWS: {"shows", "parts", "functions", "anchors"}}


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


def declarations(source_dir):
    """Each code.json, shared first then by folder: (its path, its view or None, its content)."""
    found = [(SHARED, None)]
    for path in sorted(glob.glob(os.path.join(source_dir, VIEWS))):
        found.append((os.path.relpath(path, source_dir).replace(os.sep, "/"), os.path.basename(os.path.dirname(path))))
    out = []
    for path, view in found:
        with open(os.path.join(source_dir, path), encoding="utf-8") as f:
            content = json.load(f)
        unknown = set(content) - KEYS[SHARED if view is None else VIEWS]
        if unknown:
            raise Missing(f"{path}: no such field as {', '.join(sorted(unknown))}")
        out.append((path, view, content))
    return out


def merged(files, field):
    """Every file's `field` in one dictionary; a name two files declare must be declared alike."""
    out, where = {}, {}
    for path, _, content in files:
        for name, value in content.get(field, {}).items():
            if name in out and out[name] != value:
                raise Missing(f"{where[name]} and {path} declare the {field[:-1]} {name} differently")
            out[name] = value
            where.setdefault(name, path)
    return out


def extract(source_dir):
    """The source_code() reply, and the files read for it."""
    files = declarations(source_dir)
    functions = merged(files, "functions")
    anchors = merged(files, "anchors")
    texts = {}
    spans = {}  # function: (file, first index, last index, partial, the parts that show it)
    for name, declared in functions.items():
        path = declared["file"]
        if path not in texts:
            try:
                with open(os.path.join(source_dir, path), encoding="utf-8") as f:
                    texts[path] = f.read().split("\n")
            except OSError as e:
                raise Missing(f"{name} is in {path}, which cannot be read ({e.strerror})") from e
        lines = texts[path]
        start = find(lines, declared["signature"], 0, len(lines) - 1, f"{path}, {name}")
        end = block_end(lines, start)
        if "through" in declared:
            end = block_end(lines, find(lines, declared["through"], start, end, f"{path}, {name}"))
        spans[name] = (path, start, end, "through" in declared, [])

    parts = {}
    for path, view, content in files:
        if view is None:
            continue
        shown = [(view, content.get("shows", []))] + [(f"{view}.{n}", f) for n, f in content.get("parts", {}).items()]
        for part, names in shown:
            for name in names:
                if name not in spans:
                    raise Missing(f"{path}: part {part} shows {name}, which no code.json declares")
            in_files = sorted({spans[name][0] for name in names})
            if len(in_files) != 1:
                raise Missing(f"{path}: part {part} shows functions of {' and '.join(in_files) or 'no file'}")
            parts[part] = {"file": in_files[0], "functions": [shown_function(texts, name, spans[name]) for name in names]}
            for name in names:
                spans[name][4].append(part)

    lines_of = {}
    for anchor, (function, statement, *after) in anchors.items():
        if not re.fullmatch(r"[A-Za-z_]\w*", anchor):
            raise Missing(f"the anchor {anchor!r} is no name the engine can spell")
        if function not in spans:
            raise Missing(f"the anchor {anchor} is in {function}, which no code.json declares")
        path, start, end, _, shown_in = spans[function]
        where = f"{path}, {function}"
        if after:
            start = find(texts[path], after[0], start, end, where) + 1
            end = next((k for k in range(start, end + 1) if texts[path][k].strip() == statement), end)
        line = find(texts[path], statement, start, end, where) + 1
        lines_of[anchor] = {"parts": shown_in, "line": line}
    read = [os.path.join(source_dir, p) for p, _, _ in files] + [os.path.join(source_dir, p) for p in texts]
    return {"parts": parts, "anchors": lines_of}, read


def shown_function(texts, name, span):
    path, start, end, partial, _ = span
    shown = {"name": name, "first": start + 1}
    if partial:
        shown["partial"] = True
    shown["lines"] = texts[path][start : end + 1]
    # The captions as the Korean they are, shown in place of their bytes' escapes.
    decoded = {str(start + 1 + k): readable(line) for k, line in enumerate(shown["lines"])}
    decoded = {number: text for number, text in decoded.items() if text is not None}
    if decoded:
        shown["readable"] = decoded
    return shown


def header(reply):
    names = list(reply["anchors"])
    text = json.dumps(reply, ensure_ascii=True, separators=(",", ":"))
    # One C++ literal a source line, so that none grows long.
    pieces = text.replace('"lines":[', '"lines":[\n').replace('",', '",\n').split("\n")
    literal = "\n".join("    " + json.dumps(piece) for piece in pieces)
    return (
        "// Generated by web/source_code.py from the code.json files; do not edit.\n"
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


def make_path(path):
    """A path as a Makefile's rule spells it."""
    return path.replace(" ", "\\ ")


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(__doc__)
    source_dir, out = argv[:2]
    try:
        reply, read = extract(source_dir)
    except Missing as e:
        print(f"source_code.py: {e}: the page's code pane can no longer tie its steps to it", file=sys.stderr)
        return 1
    with open(out, "w", encoding="ascii") as f:
        f.write(header(reply))
    if len(argv) == 3:
        with open(argv[2], "w", encoding="utf-8") as f:
            f.write(": ".join([make_path(out), " ".join(map(make_path, read))]) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
