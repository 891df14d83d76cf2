# SPDX-License-Identifier: MIT
"""Keeps a manifest of the bytes of every picture a generator draws, and of
the files it drew them from, so that a picture edited by hand, or one whose
sources have changed since, is seen.

usage: pictures.py write MANIFEST FILE...   record exactly these pictures and sources in MANIFEST
       pictures.py check DOCS_DIR           fail unless every picture and source matches a manifest

Each generator calls `write` once it has put its pictures in place, with the
pictures and the files it drew them from; its manifest (in `sha256sum`
format, paths relative to the manifest's folder) then says what it drew and
from what. `check` reads every *.sha256 in DOCS_DIR and fails if a listed
file's bytes differ from its entry or it is gone, or if an SVG or PNG under
DOCS_DIR is in no manifest. Whether the sources themselves are what the
programs now give is for each generator's own check to say.
"""
import hashlib
import os
import sys

PICTURES = (".svg", ".png")


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def write(manifest, files):
    folder = os.path.dirname(os.path.abspath(manifest))
    entries = sorted((os.path.relpath(os.path.abspath(p), folder).replace(os.sep, "/"), digest(p)) for p in files)
    with open(manifest, "w", encoding="utf-8", newline="\n") as f:
        f.writelines(f"{hexdigest}  {name}\n" for name, hexdigest in entries)


def read(manifest):
    """{path relative to the manifest's folder: hash}"""
    entries = {}
    with open(manifest, encoding="utf-8") as f:
        for number, line in enumerate(f, start=1):
            hexdigest, sep, name = line.rstrip("\n").partition("  ")
            if not sep or len(hexdigest) != 64:
                raise ValueError(f"{manifest}:{number}: not a '<sha256>  <path>' line")
            entries[name] = hexdigest
    return entries


def drawn(docs):
    """Every picture under docs, relative to it; generators' scratch folders aside."""
    found = []
    for folder, subfolders, files in os.walk(docs):
        subfolders[:] = sorted(d for d in subfolders if not d.startswith((".", "tmp")))
        found += [os.path.relpath(os.path.join(folder, f), docs).replace(os.sep, "/")
                  for f in sorted(files) if f.endswith(PICTURES)]
    return found


def check(docs):
    problems = []
    owner = {}
    for manifest in sorted(f for f in os.listdir(docs) if f.endswith(".sha256")):
        for name, hexdigest in read(os.path.join(docs, manifest)).items():
            if name in owner and name.endswith(PICTURES):
                problems.append(f"{name}: listed in both {owner[name]} and {manifest}")
            owner.setdefault(name, manifest)
            path = os.path.join(docs, name)
            if not os.path.exists(path):
                problems.append(f"{name}: listed in {manifest} but missing")
            elif digest(path) == hexdigest:
                continue
            elif name.endswith(PICTURES):
                problems.append(f"{name}: its bytes differ from {manifest}; redraw it with its generator")
            else:
                problems.append(f"{name}: changed since the pictures of {manifest} were drawn from it; redraw them")
    pictures = drawn(docs)
    problems += [f"{name}: no generator's manifest lists it" for name in pictures if name not in owner]
    if problems:
        print("pictures not as their generator drew them, or drawn from what has changed since:", *problems, sep="\n  ")
        return 1
    print(f"{len(pictures)} pictures are as their generators drew them, from sources unchanged since")
    return 0


def main(argv):
    if len(argv) >= 2 and argv[0] == "write":
        write(argv[1], argv[2:])
        return 0
    if len(argv) == 2 and argv[0] == "check":
        return check(argv[1])
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
