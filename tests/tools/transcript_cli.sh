#!/usr/bin/env bash
# quorb-engine transcript run as a program: its positions go straight into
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
echo PASS
