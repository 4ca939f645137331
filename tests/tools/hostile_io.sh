#!/usr/bin/env bash
# quorb-engine against input and output that fight back: standard input that
# never ends or is not text, output to a full disk, output into a pipe whose
# reader left early. It must answer at once, say what went wrong on standard
# error once, stop working when nobody gets its answers, and never crash.
# Usage: hostile_io.sh PATH-TO-quorb-engine
set -uo pipefail
engine=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; sed 's/^/  err: /' "$work/err" >&2; failed=1; }
ok() { echo "ok: $*"; }

# run NAME INPUT-FILE ARGS...: status in $status, standard error in $work/err.
run() {
    local input=$1
    shift
    status=0
    timeout 20 "$engine" "$@" <"$input" >"$work/out" 2>"$work/err" || status=$?
}

# --- Standard input: bounded like a game file ------------------------------
too_long='^quorb-engine: Standard input is too long to hold a game\.$'
head -c 3000000 /dev/urandom >"$work/random"
printf 'f5%.0s' $(seq 40000) >"$work/longline"
for input in /dev/zero /dev/urandom "$work/random" "$work/longline"; do
    run "$input" transcript
    if [ "$status" -eq 2 ] && grep -Eq "$too_long" "$work/err" && [ "$(wc -l <"$work/err")" -eq 1 ] &&
        ! [ -s "$work/out" ]; then
        ok "transcript < $input"
    else
        fail "transcript < $input: exit code $status"
    fi
done
# NUL bytes and text that is not UTF-8, short enough to be read: refused,
# each byte quoted as plain ASCII.
printf 'f5\000d6' >"$work/nul"
printf 'f5 \377\376' >"$work/latin"
for input in "$work/nul" "$work/latin"; do
    run "$input" transcript
    if [ "$status" -eq 2 ] && grep -Eq '^quorb-engine: Move 2, "\?.?", is not a cell' "$work/err"; then
        ok "transcript < $(basename "$input")"
    else
        fail "transcript < $(basename "$input"): exit code $status"
    fi
done

# --- The protocols: any input is answered, line by line ----------------------
# Random bytes: every answer is one the protocol has, and the session ends
# with the input. An endless line is refused at once and the rest of it skipped.
for protocol in gtp nboard; do
    run "$work/random" "$protocol"
    if [ "$protocol" = gtp ]; then
        bad=$(grep -Evc '^([=?][0-9]*( .*)?)?$' "$work/out" || true)
    else
        bad=$(grep -Evc '^(status .*|set myname .*|pong.*|learned|nodestats .*|=== .*|search .*)$' "$work/out" || true)
    fi
    if [ "$status" -eq 0 ] && [ "$bad" -eq 0 ] && [ -s "$work/out" ]; then
        ok "$protocol < random"
    else
        fail "$protocol < random: exit code $status, $bad lines that are no answer"
    fi
    status=0
    timeout 3 "$engine" "$protocol" </dev/zero >"$work/out" 2>"$work/err" || status=$?
    first=$(head -n 1 "$work/out")
    if [ "$status" -eq 124 ] && { [ "$first" = "? line too long" ] || [ "$first" = "status line too long" ]; }; then
        ok "$protocol < /dev/zero answers at once"
    else
        fail "$protocol < /dev/zero: exit code $status, first answer '$first'"
    fi
done

# --- Standard input that cannot be read ------------------------------------
# A folder, and no standard input at all: the read error is named, exit 2,
# no crash (a failing read once threw out of `move`, `gtp` and `nboard` and
# dumped core).
for command in move transcript gtp nboard; do
    for how in folder closed; do
        status=0
        if [ "$how" = folder ]; then
            timeout 20 "$engine" "$command" <"$work" >"$work/out" 2>"$work/err" || status=$?
            reason='Is a directory'
        else
            timeout 20 "$engine" "$command" <&- >"$work/out" 2>"$work/err" || status=$?
            reason='Bad file descriptor'
        fi
        if [ "$status" -eq 2 ] && [ "$(cat "$work/err")" = \
            "quorb-engine: cannot read standard input: $reason" ] && ! [ -s "$work/out" ]; then
            ok "$command with standard input $how"
        else
            fail "$command with standard input $how: exit code $status"
        fi
    done
done

# --- Output to a full disk -------------------------------------------------
printf 'f5d6c3d3c4\n' >"$work/game"
position='level 4\nboard ---------------------------OX------XO--------------------------- X\n\n'
# The same position many times, then one that is refused: a `move` that went
# on after its output failed would search them all and name the last.
for ((i = 0; i < 200; ++i)); do printf "$position"; done >"$work/many"
{ cat "$work/many"; printf 'level 3\n\n'; } >"$work/positions"
write_error='^quorb-engine: cannot write to standard output: No space left on device$'
printf 'name\nversion\nping 1\n' >"$work/session"
for args in "--help" "--version" "perft 3" "transcript" "move" "gtp" "nboard"; do
    status=0
    input="$work/game"
    [ "$args" = move ] && input="$work/positions"
    { [ "$args" = gtp ] || [ "$args" = nboard ]; } && input="$work/session"
    # shellcheck disable=SC2086
    timeout 60 "$engine" $args <"$input" >/dev/full 2>"$work/err" || status=$?
    if [ "$status" -eq 1 ] && grep -Eq "$write_error" "$work/err" &&
        [ "$(wc -l <"$work/err")" -eq 1 ]; then
        ok "$args > /dev/full"
    else
        fail "$args > /dev/full: exit code $status"
    fi
done

# --- Output into a pipe closed early -----------------------------------------
# Whether or not whoever started it ignores SIGPIPE, the engine stops
# quietly: no message, no crash.
for ignore in no yes; do
    status=0
    (
        [ "$ignore" = yes ] && trap '' PIPE
        timeout 60 "$engine" move <"$work/many" 2>"$work/err" | head -n 1 >/dev/null
        exit "${PIPESTATUS[0]}"
    ) || status=$?
    if [ "$status" -ne 124 ] && [ "$status" -lt 128 ] && ! [ -s "$work/err" ]; then
        ok "move | head -n 1 (SIGPIPE ignored: $ignore): exit code $status"
    else
        fail "move | head -n 1 (SIGPIPE ignored: $ignore): exit code $status"
    fi
done
exit "$failed"
