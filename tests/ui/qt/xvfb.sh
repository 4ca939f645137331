# Sourced by the tests that run the real program in a real X server.
#
# start_xvfb WORK SCREEN [XVFB-OPTION...] starts Xvfb with one screen of
# SCREEN (WIDTHxHEIGHTxDEPTH), its log in WORK/xvfb.log, sets `xvfb` to its
# process for the caller's clean-up and exports DISPLAY once it listens.
# The server picks a free display itself, so tests running side by side
# cannot take the same one.
start_xvfb() {
    local work=$1 screen=$2
    shift 2
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "$@" \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
}

# need_tools TOOL... stops the test when one of the tools is missing.
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
    done
}

# start_work sets `work` to a new scratch folder; at exit the game (`game`)
# and the X server (`xvfb`) the test started end and the folder goes.
start_work() {
    work=$(mktemp -d)
    xvfb=''
    game=''
    trap end_work EXIT
}
end_work() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}

# stop_game closes the game's window (`window`) as a close box does, with
# `x11_close`, and waits for the game (`game`) to end with exit code 0;
# `fail` is the caller's.
stop_game() {
    "$x11_close" "$window" || fail "could not ask the window to close"
    local status=0
    timeout 20 tail --pid="$game" -f /dev/null || fail "the game did not end"
    wait "$game" || status=$?
    game=''
    [ "$status" -eq 0 ] || fail "the game ended with $status"
}
