#!/bin/sh
# Runs a demonstration program under one condition and checks what it did.
# usage: program_test.sh CONDITION PROGRAM EXPECTED_STDOUT
# Conditions that must not change the transcript: plain, arguments, stdin_random,
# stdin_closed, lang_utf8, lang_euckr, empty_env, valgrind.
# Conditions under which the transcript cannot be written: stdout_full, stdout_closed.
set -u
condition=$1 program=$2 expected=$3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

run() { "$@" >"$work/stdout" 2>"$work/stderr"; }

case $condition in
  plain)         run "$program" ;;
  arguments)     run "$program" --help -v input.txt ;;
  stdin_random)  head -c 4096 /dev/urandom >"$work/stdin"; run "$program" <"$work/stdin" ;;
  stdin_closed)  run "$program" <&- ;;
  lang_utf8)     LANG=ko_KR.UTF-8 LC_ALL=ko_KR.UTF-8 run "$program" ;;
  lang_euckr)    LANG=ko_KR.EUC-KR LC_ALL=ko_KR.EUC-KR run "$program" ;;
  empty_env)     run env -i "$program" ;;
  valgrind)
    if ! command -v valgrind >/dev/null; then
      echo "SKIP: valgrind is not installed"; exit 77
    fi
    run valgrind -q --error-exitcode=99 --leak-check=full \
      --errors-for-leak-kinds=definite,indirect --log-file="$work/valgrind" "$program"
    cat "$work/valgrind" >>"$work/stderr" ;;
  stdout_full)   "$program" >/dev/full 2>"$work/stderr" ;;
  stdout_closed) "$program" >&- 2>"$work/stderr" ;;
  *) echo "unknown condition: $condition"; exit 2 ;;
esac
status=$?

fail() { echo "FAIL ($condition): $*"; exit 1; }

case $condition in
  stdout_full|stdout_closed)
    [ "$status" -ne 0 ] || fail "exit status 0 although nothing could be written"
    [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "expected one line on stderr, got: $(cat "$work/stderr")"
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
