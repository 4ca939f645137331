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

# fail MESSAGE stops the test with MESSAGE and every log in $work.
fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do echo "--- $log" >&2; cat "$log" >&2; done
    exit 1
}

# expect_clean_exit WHAT: the game ($game) ends by itself within a while,
# with exit code 0, after WHAT.
expect_clean_exit() {
    local status=0
    timeout 20 tail --pid="$game" -f /dev/null || fail "the program did not end after $1"
    wait "$game" || status=$?
    game=''
    [ "$status" -eq 0 ] || fail "exit code $status after $1"
}

# stop_game closes the game's window (`window`) as a close box does, with
# `x11_close`, and expects the game to end cleanly.
stop_game() {
    "$x11_close" "$window" || fail "could not ask the window to close"
    expect_clean_exit "the window was closed"
}

# The board on the screen, its client area at client_x, client_y (set by the
# caller) and the shot in $work: sample X Y is the screen pixel of cell
# (X, Y) at its point (30, 30), white on a light disc, grey on a dark one,
# cyan on an empty cell or a marker.
sample() { echo "$((client_x + 48 * $1 - 43 + 30)) $((client_y + 48 * $2 - 32 + 30))"; }
# Prints "light dark" counts over the 64 cells and the kind at cell (4, 3).
read_board() {
    local fmt='' x y px py
    for x in 1 2 3 4 5 6 7 8; do
        for y in 1 2 3 4 5 6 7 8; do
            read -r px py <<<"$(sample "$x" "$y")"
            fmt+="%[fx:int(255*p{$px,$py}.r)],%[fx:int(255*p{$px,$py}.g)] "
        done
    done
    import -window root "$work/shot.png"
    convert "$work/shot.png" -format "$fmt" info: | tr ' ' '\n' | awk -F, '
        NF == 2 { n++; kind = ($1 == 255 && $2 == 255) ? "light" : ($1 == $2 && $1 < 200) ? "dark" : "empty"
                  count[kind]++; if (n == 4 * 8 - 8 + 3) at = kind }
        END { printf "%d %d %s\n", count["light"], count["dark"], at }'
}
# Reads the board until it shows "$1" (light dark at43, a pattern: * for
# any), for up to ten seconds; sets light, dark and at43.
await_board() {
    for _ in $(seq 50); do
        read -r light dark at43 <<<"$(read_board)"
        # shellcheck disable=SC2053
        [[ "$light $dark $at43" == $1 ]] && return 0
        sleep 0.2
    done
    return 1
}
