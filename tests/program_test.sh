#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a demonstration program under one condition and checks what it did.
# usage: program_test.sh [--crlf] CONDITION EXPECTED_STDOUT PROGRAM...
# PROGRAM... is the command that starts the program: the program itself, or an
# emulator and the program. With --crlf each line feed of EXPECTED_STDOUT is
# expected as CR LF, as a Windows program's text-mode output writes it.
# Conditions that must not change the transcript: plain, arguments, stdin_random,
# stdin_closed, lang_utf8, empty_env, valgrind.
# Conditions under which the transcript cannot be written: stdout_full, stdout_closed.
set -u
crlf=false
if [ "$1" = --crlf ]; then crlf=true; shift; fi
condition=$1 expected=$2
shift 2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

if $crlf; then
  cr=$(printf '\r')
  LC_ALL=C sed "s/\$/$cr/" "$expected" >"$work/expected"
  expected=$work/expected
fi

run() { "$@" >"$work/stdout" 2>"$work/stderr"; }

case $condition in
  plain)         run "$@" ;;
  arguments)     run "$@" --help -v input.txt ;;
  stdin_random)  head -c 4096 /dev/urandom >"$work/stdin"; run "$@" <"$work/stdin" ;;
  stdin_closed)  run "$@" <&- ;;
  lang_utf8)
    # A real Korean UTF-8 locale, compiled here: a program that wrote its
    # captions in the locale's character set would write UTF-8 under it.
    # (Under ko_KR.EUC-KR it would write the expected bytes, so that locale
    # could catch nothing that plain does not.)
    localedef -i ko_KR -f UTF-8 "$work/ko_KR.UTF-8" >/dev/null 2>&1 &&
      [ "$(LOCPATH=$work LC_ALL=ko_KR.UTF-8 locale charmap 2>/dev/null)" = UTF-8 ] || {
      echo "SKIP: cannot compile the ko_KR.UTF-8 locale (apt-get install locales)"; exit 77
    }
    LOCPATH=$work LANG=ko_KR.UTF-8 LC_ALL=ko_KR.UTF-8 run "$@" ;;
  empty_env)     run env -i "$@" ;;
  valgrind)
    if ! command -v valgrind >/dev/null; then
      echo "SKIP: valgrind is not installed"; exit 77
    fi
    run valgrind -q --error-exitcode=99 --leak-check=full \
      --errors-for-leak-kinds=definite,indirect --log-file="$work/valgrind" "$@"
    cat "$work/valgrind" >>"$work/stderr" ;;
  stdout_full)   "$@" >/dev/full 2>"$work/stderr" ;;
  stdout_closed) "$@" >&- 2>"$work/stderr" ;;
  *) echo "unknown condition: $condition"; exit 2 ;;
esac
status=$?

fail() { echo "FAIL ($condition): $*"; exit 1; }

case $condition in
  stdout_full|stdout_closed)
    [ "$status" -ne 0 ] || fail "exit status 0 although nothing could be written"
    [ "$(wc -l <"$work/stderr")" -eq 1 ] && grep -q 'cannot write to standard output' "$work/stderr" ||
      fail "expected the one-line message on stderr, got: $(cat "$work/stderr")"
    echo "stderr: $(cat "$work/stderr")" ;;
  *)
    [ "$status" -eq 0 ] || fail "exit status $status; stderr: $(cat "$work/stderr")"
    [ ! -s "$work/stderr" ] || fail "unexpected stderr: $(cat "$work/stderr")"
    if ! cmp "$expected" "$work/stdout"; then
      echo "expected:"; od -An -tx1 "$expected"; echo "got:"; od -An -tx1 "$work/stdout"
      fail "transcript differs"
    fi ;;
esac
echo "ok: $condition"
