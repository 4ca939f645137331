#!/usr/bin/env bash
# The real program read by the real screen reader: Orca (Debian's) on the
# accessibility bus under Xvfb, its speech written to a file by orca_run.py,
# and orca_listen.py playing with keys sent by xdotool and checking what Orca
# said after each.
# Usage: orca_speech.sh PATH-TO-quorb [LISTENER]   (default: orca_listen.py)
set -euo pipefail
. "$(dirname "$0")/xvfb.sh"

quorb=$1
here=$(dirname "$0")
listener=${2:-$here/orca_listen.py}
launcher=/usr/libexec/at-spi-bus-launcher
# Debian's own Python, which Orca and python3-pyatspi are built for.
python=/usr/bin/python3
for tool in Xvfb xdotool dbus-run-session "$python" /usr/bin/orca; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done
[ -x "$launcher" ] || { echo "missing $launcher (at-spi2-core)" >&2; exit 1; }

work=$(mktemp -d)
xvfb=''
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" 800x600x24 -noreset
unset QT_QPA_PLATFORM QT_SCALE_FACTOR AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
# Orca's settings, Qt's and the game's in the test's own folders: Orca starts
# with its defaults, as for a new user.
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" HOME="$work"
mkdir -m 700 "$XDG_RUNTIME_DIR"

status=0
timeout 150 dbus-run-session -- "$python" "$listener" "$quorb" "$launcher" \
    "$here/orca_run.py" "$work" || status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: the listener ended with $status; Orca said:" >&2
    cat "$work/speech" >&2 2>/dev/null || true
fi
exit "$status"
