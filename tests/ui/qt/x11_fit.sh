#!/usr/bin/env bash
# The real program in a real X server, with a window manager that frames it
# (Openbox): a stored size larger than the screen opens with the whole
# frame on the screen, and closing it without a resize leaves the file as it
# was; on a screen smaller than the window, its title bar and menu bar are
# on the screen. At scales that cannot work it says so: one that is no
# number is dropped, one that makes the window far larger than the screen
# ends the program with exit status 3 before any window is drawn.
# Usage: x11_fit.sh PATH-TO-quorb PATH-TO-x11_close
set -euo pipefail
here=$(dirname "$0")
. "$here/xvfb.sh"

quorb=$1
x11_close=$2
need_tools Xvfb xdotool xwininfo xprop openbox xclip strace

start_work
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORMTHEME GTK_THEME
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
settings="$XDG_CONFIG_HOME/quorb/Quorby.ini"
wm=''

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do echo "--- $log" >&2; cat "$log" >&2; done
    exit 1
}
end_fit() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    end_work
}
trap end_fit EXIT

# A screen of $1 with Openbox framing its windows.
start_screen() {
    local process
    for process in $wm $xvfb; do
        kill "$process" 2>/dev/null || true
        wait "$process" 2>/dev/null || true
    done
    # The display of the server before is no answer from the next.
    rm -f "$work/display"
    start_xvfb "$work" "$1"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTED 2>/dev/null | grep -q '_NET_ACTIVE_WINDOW' && break
        sleep 0.1
    done
}

window=''
start_game() {
    env "$@" "$quorb" >"$work/game.log" 2>&1 &
    game=$!
    window=$(timeout 20 xdotool search --sync --name '^Quorb 5\.3$' | head -n 1) ||
        fail "no window ($*)"
    sleep 1
}
# The frame's left, top, right and bottom edges on the screen.
frame_edges() {
    local geometry extents l r t b
    geometry=$(xwininfo -id "$window")
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ')
    IFS=, read -r l r t b <<<"$extents"
    local x y w h
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
    w=$(awk '/^  Width/ {print $2}' <<<"$geometry")
    h=$(awk '/^  Height/ {print $2}' <<<"$geometry")
    echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

# ---- A stored size larger than the screen -----------------------------------
start_screen 1024x768x24
mkdir -p "$(dirname "$settings")"
stored=$'[Level]\nNumber=4\n[Window]\nWidth=2147483647\nHeight=2147483647\nMaximized=0\n'
printf '%s' "$stored" >"$settings"
start_game
read -r left top right bottom <<<"$(frame_edges)"
[ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1024 ] && [ "$bottom" -le 768 ] ||
    fail "the frame spans ($left, $top) to ($right, $bottom) on a 1024x768 screen"
stop_game
[ "$(cat "$settings")" = "${stored%$'\n'}" ] || fail "closed unchanged, the file became: $(cat "$settings")"
echo "a size larger than the screen: frame ($left, $top) to ($right, $bottom), file unchanged"

# ---- A screen smaller than the window -----------------------------------------
start_screen 600x380x24
rm -f "$settings"
start_game
read -r left top right bottom <<<"$(frame_edges)"
[ "$left" -ge 0 ] && [ "$top" -ge 0 ] || fail "on a 600x380 screen the frame starts at ($left, $top)"
stop_game
echo "a 600x380 screen: the frame starts at ($left, $top)"

# ---- A clipboard far too big for a game ---------------------------------------
# Refused by the size its owner tells, before any of it is fetched: the
# game's peak memory stays below the clipboard's size (it held 3.2 times it).
head -c 100000000 /dev/zero | tr '\0' 'f' | xclip -selection clipboard -i &
clip=$!
# A sanitized build keeps freed memory aside (ASan's quarantine) and would
# count every part the owner sent; told not to, it counts what is held.
start_game ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0"
before=$(awk '/VmHWM/ {print $2}' "/proc/$game/status")
xdotool windowactivate --sync "$window"
sleep 0.5
xdotool key ctrl+v
# The refusal's message box: a second window of the program's name.
for _ in $(seq 40); do
    [ "$(xdotool search --name '^quorb$' | wc -l)" -ge 2 ] && break
    sleep 0.25
done
[ "$(xdotool search --name '^quorb$' | wc -l)" -ge 2 ] || fail "no message for a 100 MB paste"
peak=$(awk '/VmHWM/ {print $2}' "/proc/$game/status")
[ "$peak" -lt 100000 ] || fail "a paste of 100 MB took the game from $before to $peak KiB"
kill "$game" "$clip" 2>/dev/null || true
wait "$game" 2>/dev/null || true
game=''
echo "a 100 MB clipboard: peak memory $((before / 1024)) MiB before the paste, $((peak / 1024)) MiB after"

# ---- No session bus ---------------------------------------------------------------
# As for a system account: D-Bus would start a bus through dbus-launch and
# the window waited three seconds for it. The game starts none.
status=0
env -u DBUS_SESSION_BUS_ADDRESS timeout 5 strace -f -e trace=execve -o "$work/exec.log" \
    "$quorb" >"$work/game.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "with no session bus the game ended with $status"
! grep -q 'dbus-launch' "$work/exec.log" || fail "with no session bus the game ran dbus-launch"
echo "no session bus: no dbus-launch"

# ---- Scales that cannot work --------------------------------------------------
start_screen 1920x1080x24
for factor in 50 150 1e9; do
    status=0
    QT_SCALE_FACTOR=$factor timeout 20 "$quorb" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 3 ] && grep -q "^quorb: at a scale of .* the window needs " "$work/err" ||
        fail "QT_SCALE_FACTOR=$factor: exit code $status, $(cat "$work/err")"
    echo "QT_SCALE_FACTOR=$factor: refused with exit status 3"
done
for factor in 0 -2 nan inf x; do
    start_game QT_SCALE_FACTOR=$factor
    width=$(xwininfo -id "$window" | awk '/^  Width/ {print $2}')
    [ "$width" -eq 396 ] || fail "QT_SCALE_FACTOR=$factor: the window is $width wide, not 396"
    stop_game
    grep -q "^quorb: QT_SCALE_FACTOR=$factor is no scale" "$work/game.log" ||
        fail "QT_SCALE_FACTOR=$factor was not told"
    echo "QT_SCALE_FACTOR=$factor: dropped, the window at scale 1"
done
