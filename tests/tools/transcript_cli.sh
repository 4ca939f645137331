#!/usr/bin/env bash
# quorb-engine transcript and convert run as a program: its positions go straight into
# `move`, one result each; a bad level or transcript gives status 2.
# Usage: transcript_cli.sh PATH-TO-quorb-engine
set -euo pipefail
engine=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

moved=$(printf 'F5 d6\nc3\n' | "$engine" transcript 8 | "$engine" move | grep -c '^outcome moved$')
[ "$moved" -eq 4 ] || fail "$moved positions moved, not 4"

status=0
printf 'f5' | "$engine" transcript 3 >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "level 3 gave status $status"
status=0
err=$(printf 'f5 a1' | "$engine" transcript 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] || fail "an illegal move gave status $status"
[ "$err" = "quorb-engine: Move 2, a1, is illegal for light (O)." ] || fail "message: $err"
# convert: a transcript to each format and back gives the same moves; a
# game from a set-up position has no transcript.
game='f5d6c3d3c4f4c5b3c2e6c6b4b5d2e3a6c1b1'
for format in sgf ggf transcript; do
    back=$(printf '%s' "$game" | "$engine" convert "$format" | "$engine" convert transcript)
    [ "$back" = "$game" ] || fail "convert $format and back gave $back"
done
printf '(;GM[2]AB[aa];B[fe])' | "$engine" convert ggf | grep -q 'BO\[8 \*-' ||
    fail "convert ggf lost the set-up"
status=0
printf '(;GM[2]AB[aa])' | "$engine" convert transcript >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "a set-up game as a transcript gave status $status"
# match: bad options are usage errors, before any program starts.
for args in "--games 0" "--levels 3" "--jobs" "--bogus"; do
    status=0
    # shellcheck disable=SC2086
    "$engine" match $args >/dev/null 2>&1 || status=$?
    [ "$status" -eq 2 ] || fail "match $args gave status $status"
done
echo PASS
