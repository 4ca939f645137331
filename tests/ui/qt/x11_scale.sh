#!/usr/bin/env bash
# The real program in a real X server (Xvfb) at the scales a desktop asks
# for: QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS and the X server's Xft.dpi.
# The window is its 396-pixel-wide layout times the factor, and the board's
# discs are where the factor puts them.
# Usage: x11_scale.sh PATH-TO-quorb
set -euo pipefail
. "$(dirname "$0")/xvfb.sh"

quorb=$1
need_tools Xvfb xdotool xwininfo xprop import convert

start_work

# -noreset keeps the root window's resources (Xft.dpi) after the client
# that set them has gone.
start_xvfb "$work" 1600x1200x24 -noreset
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Starts the game with the environment given, checks its window at scale
# factor $1, and ends it.
check_scale() {
    local factor=$1
    shift
    env "$@" "$quorb" >"$work/game.log" 2>&1 &
    game=$!
    local window
    window=$(timeout 20 xdotool search --sync --name '^Quorb 5\.3$' | head -n 1) ||
        fail "no window at factor $factor"
    sleep 0.5
    local geometry left top width height
    geometry=$(xwininfo -id "$window")
    left=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
    top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
    width=$(awk '/^  Width/ {print $2}' <<<"$geometry")
    height=$(awk '/^  Height/ {print $2}' <<<"$geometry")
    local want
    want=$(awk -v f="$factor" 'BEGIN { printf "%d", 396 * f + 0.5 }')
    [ "$width" -eq "$want" ] || fail "factor $factor: window width $width, not $want"

    # Screen pixel of cell (x, y) at its client point (30, 30), near white on
    # a light disc, grey on a dark one, cyan on an empty cell; counted from
    # the bottom-left of the window, where the client area ends.
    sample() {
        awk -v f="$factor" -v l="$left" -v b="$((top + height))" -v x="$1" -v y="$2" \
            'BEGIN { printf "%d %d", l + f * (48 * x - 43 + 30), b - f * 460 + f * (48 * y - 32 + 30) }'
    }
    import -window root "$work/shot.png"
    local kinds='' px py
    for cell in "4 4" "5 4" "4 3"; do
        read -r px py <<<"$(sample $cell)"
        kinds+=$(convert "$work/shot.png" -format \
            "%[fx:int(255*p{$px,$py}.r)],%[fx:int(255*p{$px,$py}.g)] " info: | awk -F, '
            { print ($1 >= 230 && $2 >= 230) ? "light" : ($1 == $2 && $1 < 200) ? "dark" : "empty" }')
        kinds+=' '
    done
    [ "$kinds" = "light dark empty " ] ||
        fail "factor $factor: cells (4,4) (5,4) (4,3) show $kinds, not light dark empty"
    echo "factor $factor: window ${width}x${height}, cells $kinds"
    kill "$game"
    wait "$game" 2>/dev/null || true
    game=''
}

check_scale 2 QT_SCALE_FACTOR=2
check_scale 1.5 QT_SCALE_FACTOR=1.5
check_scale 1.25 QT_SCREEN_SCALE_FACTORS=1.25
# A 4K desktop on X11 tells its scale through Xft.dpi.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t192\n')"
check_scale 2
echo "PASS"
