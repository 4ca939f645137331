#!/usr/bin/env bash
# The real program on the real accessibility bus: an X server (Xvfb), a
# private D-Bus session, the AT-SPI bus launcher, and atspi_probe.py reading
# the tree a screen reader reads while xdotool plays d3 with keys.
# Usage: atspi_smoke.sh PATH-TO-quorb
set -euo pipefail
. "$(dirname "$0")/xvfb.sh"

quorb=$1
probe="$(dirname "$0")/atspi_probe.py"
launcher=/usr/libexec/at-spi-bus-launcher
# Debian's own Python, which the python3-pyatspi package serves.
python=/usr/bin/python3
for tool in Xvfb xdotool dbus-run-session "$python"; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done
[ -x "$launcher" ] || { echo "missing $launcher (at-spi2-core)" >&2; exit 1; }
"$python" -c 'import pyatspi' || { echo "missing pyatspi (python3-pyatspi)" >&2; exit 1; }

work=$(mktemp -d)
xvfb=''
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# -noreset: the bus launcher comes and goes as a client, and a reset then
# would turn the game away.
start_xvfb "$work" 800x600x24 -noreset
unset QT_QPA_PLATFORM QT_SCALE_FACTOR AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" HOME="$work"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The probe starts the bus launcher and the game and ends both; the session
# bus ends with it.
status=0
timeout 120 dbus-run-session -- "$python" "$probe" "$quorb" "$launcher" || status=$?
[ "$status" -eq 0 ] || echo "FAIL: the probe ended with $status" >&2
exit "$status"
