#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the README's install block, as it stands, in a copy of the repository's
# tracked files with nothing built (at a path with a space), with HOME in a
# scratch folder; then checks that it builds without a compiler warning and
# that the files it installs are exactly those the README says land there,
# the page only where emcc is on PATH.
# usage: install_test.sh SOURCE_DIR
set -u
source=$(cd "$1" && pwd) || exit 1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

section() { awk '/^## Installing$/ { in_section = 1; next } /^## / { in_section = 0 } in_section' "$source/README.md"; }
section | awk '$0 == "```sh" { inside = 1; next } inside && $0 == "```" { exit } inside' >"$work/block.sh"
[ -s "$work/block.sh" ] || fail "no sh block under 'Installing' in README.md"
# Every file named outside the block, as `~/.local/...`.
section | awk '/^```/ { fenced = !fenced; next } !fenced' | grep -o '`~/\.local/[^`]*`' | tr -d '`' |
  sed 's|^~/\.local/||' | sort -u >"$work/named"
[ -s "$work/named" ] || fail "the README names no installed file"
command -v emcc >/dev/null || grep -v '/heap_stepper\.html$' "$work/named" >"$work/expected"
[ -f "$work/expected" ] || cp "$work/named" "$work/expected"

clone="$work/fresh clone"
mkdir "$clone" "$work/home"
(cd "$source" && git ls-files -z | tar --null -T - -cf -) | (cd "$clone" && tar -xf -) ||
  fail "cannot copy the tracked files of $source"
(cd "$clone" && HOME="$work/home" sh -ex "$work/block.sh") >"$work/log" 2>&1 ||
  fail "the README's install block failed: $(cat "$work/log")"
# A user who builds what the README says reads every line of it.
! grep -q 'warning:' "$work/log" || fail "the README's install block warns: $(grep -A3 'warning:' "$work/log")"
(cd "$work/home/.local" && find . -type f | sed 's|^\./||' | sort) >"$work/installed"
diff "$work/expected" "$work/installed" >"$work/diff" ||
  fail "named in the README (<) and installed (>) differ: $(cat "$work/diff")"
cmp "$source/LICENSE" "$work/home/.local/include/heap/LICENSE" || fail "the installed LICENSE is not the project's"
echo "ok: the README's install block installs the $(wc -l <"$work/expected") files it names"
