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
