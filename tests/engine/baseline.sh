#!/usr/bin/env bash
# The programs run on an emulated x86-64 processor without POPCNT or anything
# newer (qemu's own model, near the distribution's baseline): an instruction
# beyond it stops a program with SIGILL. There the search runs its baseline
# build, and the bench signature must come out as on this machine.
#   baseline.sh QEMU BENCH_SIGNATURE_TEST DIFFERENTIAL_TEST BITS_TEST QUORB_ENGINE
set -euo pipefail
qemu=$1 bench=$2 differential=$3 bits=$4 engine=$5
cpu=qemu64
run() {
  local status=0
  "$qemu" -cpu "$cpu" "$@" > "$out" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$out"
    echo "FAIL: $* exited with $status on -cpu $cpu" >&2
    exit 1
  fi
}
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# The emulated processor really lacks the instruction: the chosen build is
# the baseline one there.
run "$differential" --gtest_filter='SearchBuilds.*'
echo "ok: the search runs its baseline build on -cpu $cpu"
run "$bits"
echo "ok: bit operations ($(grep -c '^\[       OK' "$out") tests)"
run "$bench"
echo "ok: the bench signature: the same moves with one thread and two, the same nodes with one"
# Every position of a game's opening, answered by the computer at level 7.
positions=$("$engine" transcript 7 <<< f5d6c3d3c4f4f6f3e6e7)
want=$("$engine" --threads 1 move <<< "$positions" | grep -v '^ms ')
run "$engine" --threads 1 move <<< "$positions"
if [ "$(grep -v '^ms ' "$out")" != "$want" ]; then
  echo "FAIL: quorb-engine answers differently on -cpu $cpu" >&2
  diff <(echo "$want") <(grep -v '^ms ' "$out") >&2 || true
  exit 1
fi
echo "ok: quorb-engine answers $(grep -c '^outcome' "$out") positions at level 7 as on this machine"
