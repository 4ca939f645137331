#!/usr/bin/env bash
# The real program in a real X server (Xvfb, a 2560x1600 screen): the window
# grown to twice its size plays the cell pressed where the picture shows it,
# fills the whole screen crisply, opens at the size it was closed at, and
# every text stays readable (contrast 4.5:1 or more) under a light and a dark
# desktop theme. With QUORB_SHOTS naming a folder, the screenshots stay there.
# Usage: x11_window.sh PATH-TO-quorb PATH-TO-x11_close
set -euo pipefail
here=$(dirname "$0")
. "$here/xvfb.sh"

quorb=$1
x11_close=$2
need_tools Xvfb xdotool xwininfo xprop import convert python3

start_work

start_xvfb "$work" 2560x1600x24
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORMTHEME GTK_THEME
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
settings="$XDG_CONFIG_HOME/quorb/Quorby.ini"

window=''
left=0 top=0 width=0 height=0
start_game() {
    env "$@" "$quorb" >"$work/game.log" 2>&1 &
    game=$!
    window=$(timeout 20 xdotool search --sync --name '^Quorb 5\.3$' | head -n 1) ||
        fail "no window ($*)"
    sleep 0.5
    measure
}
measure() {
    local geometry
    geometry=$(xwininfo -id "$window")
    left=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
    top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
    width=$(awk '/^  Width/ {print $2}' <<<"$geometry")
    height=$(awk '/^  Height/ {print $2}' <<<"$geometry")
}
# The window as the screen shows it, without its frame: $work/$1.png.
shot() {
    import -window root -crop "${width}x${height}+${left}+${top}" +repage "$work/$1.png"
    if [ -n "${QUORB_SHOTS:-}" ]; then
        mkdir -p "$QUORB_SHOTS"
        cp "$work/$1.png" "$QUORB_SHOTS/$1.png"
    fi
}
# What the window shows at client pixel (x, y) of the default size, the
# picture being $scale times that size from the client area's corner
# ($cx, $cy in the window): light, dark or empty (cyan).
kind_at() {
    local px py
    read -r px py <<<"$(awk -v s="$scale" -v cx="$cx" -v cy="$cy" -v x="$2" -v y="$3" \
        'BEGIN { printf "%d %d", cx + s * x, cy + s * y }')"
    convert "$work/$1.png" -format \
        "%[fx:int(255*p{$px,$py}.r)],%[fx:int(255*p{$px,$py}.g)]" info: | awk -F, '
        { print ($1 >= 230 && $2 >= 230) ? "light" : ($1 == $2 && $1 < 200) ? "dark" : "empty" }'
}
# Cell (x, y) at its client point (30, 30).
cell_kind() { kind_at "$1" $((48 * $2 - 43 + 30)) $((48 * $3 - 32 + 30)); }

# ---- The icon the window offers the desktop, every size of the icon theme ----
start_game
# Without -len xprop shows only the first part of a long property.
icons=$(xprop -len 100000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr -dc '0-9 \n' |
    awk '{ print $1 }' | sort -n | tr '\n' ' ')
[ "$icons" = "16 22 24 32 48 64 128 256 " ] || fail "the window's icon sizes are $icons"
echo "window icon sizes: $icons"

# ---- Twice the default size -------------------------------------------------
[ "$width" -eq 396 ] || fail "default width $width, not 396"
menu=$((height - 460))
# A window manager would resize the frame; without one the window is asked
# directly, as xdotool does.
xdotool windowsize "$window" 792 $((menu + 920))
sleep 1
measure
[ "$width" -eq 792 ] || fail "grown width $width, not 792"
scale=2 cx=0 cy=$menu
shot twice
kinds="$(cell_kind twice 4 4) $(cell_kind twice 5 4) $(cell_kind twice 4 3)"
[ "$kinds" = "light dark empty" ] || fail "at twice the size cells d4 e4 d3 show $kinds"
# Press d3 where the grown picture shows it: the player's dark disc lands
# there (the computer answers elsewhere).
xdotool mousemove $((left + 2 * (48 * 4 - 43 + 24))) $((top + menu + 2 * (48 * 3 - 32 + 24))) \
    click 1
sleep 1
shot twice-played
[ "$(cell_kind twice-played 4 3)" = dark ] || fail "a press on d3 at twice the size did not play d3"
stop_game
grep -q '^Width=792$' "$settings" || fail "the grown width is not in the settings file: $(cat "$settings")"
echo "twice the size: 792x$height, d3 played by a press at the scaled place, size remembered"

# ---- The next run opens at that size; then the whole screen ----------------
start_game
[ "$width" -eq 792 ] && [ "$height" -eq $((menu + 920)) ] ||
    fail "reopened at ${width}x$height, not 792x$((menu + 920))"
xdotool windowmove "$window" 0 0 windowsize "$window" 2560 1600
sleep 1
measure
[ "$width" -eq 2560 ] || fail "full-screen width $width, not 2560"
scale=$(awk -v h="$((height - menu))" 'BEGIN { s = h / 460; if (2560 / 396 < s) s = 2560 / 396; print s }')
cx=$(awk -v s="$scale" 'BEGIN { printf "%d", int((2560 - int(396 * s + 0.5)) / 2) }')
cy=$menu
shot screen
kinds="$(cell_kind screen 4 4) $(cell_kind screen 5 4) $(cell_kind screen 4 5) $(cell_kind screen 1 1)"
[ "$kinds" = "light dark dark empty" ] || fail "on the whole screen cells d4 e4 d5 a1 show $kinds"
stop_game
echo "whole screen: ${width}x$height at scale $scale"
rm -f "$settings"

# ---- Light and dark themes ---------------------------------------------------
# Contrast of the texts: the menu bar's entries, the counts and their
# captions, the four enabled buttons.
check_contrast() {
    local name=$1
    # The menu bar's height follows the theme's font.
    local menu=$((height - 460))
    shot "$name"
    local regions=(
        "menu 0 0 120 $menu"
        "counts 0 $menu 150 14"
        "start 11 $((menu + 419)) 27 19"
        "back 43 $((menu + 419)) 27 19"
        "forward 75 $((menu + 419)) 27 19"
        "end 107 $((menu + 419)) 27 19"
    )
    local r label x y w h c
    for r in "${regions[@]}"; do
        read -r label x y w h <<<"$r"
        c=$(python3 "$here/contrast.py" "$work/$name.png" "$x" "$y" "$w" "$h")
        awk -v c="$c" 'BEGIN { exit !(c >= 4.5) }' || fail "$name theme: $label contrast $c"
        echo "$name theme: $label contrast $c"
    done
}
start_game
check_contrast light
stop_game
if compgen -G "/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so" >/dev/null; then
    start_game QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
    check_contrast dark
    stop_game
else
    fail "the GTK platform theme of Qt 6 is missing (qt6-gtk-platformtheme)"
fi
echo "PASS"
