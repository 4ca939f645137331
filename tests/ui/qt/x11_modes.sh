#!/usr/bin/env bash
# The real program in a real X server in each mode the settings file can
# remember: against the computer the reply comes at once; two players take
# turns by pointer presses and the computer never moves; the demo plays by
# itself at its pace, a key stops it, and the game it played copies to the X
# clipboard as a transcript. Each run ends with exit code 0.
# Usage: x11_modes.sh PATH-TO-quorb PATH-TO-x11_close
set -euo pipefail
. "$(dirname "$0")/xvfb.sh"

quorb=$1
x11_close=$2
need_tools Xvfb xdotool xwininfo import convert xclip

start_work

start_xvfb "$work" 1024x768x24
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/quorb"

# Starts the program with `Mode` set to $1 and finds its board.
start_in_mode() {
    printf '[Level]\nNumber=4\n[Options]\nMode=%s\nDemoLevel=4\n' "$1" \
        >"$XDG_CONFIG_HOME/quorb/Quorby.ini"
    "$quorb" >"$work/game.log" 2>&1 &
    game=$!
    window=$(timeout 20 xdotool search --sync --name '^Quorb [0-9.]*$' | head -n 1) ||
        fail "the main window did not appear in mode $1"
    sleep 0.7
    local geometry
    geometry=$(xwininfo -id "$window")
    client_x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
    local top height
    top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
    height=$(awk '/^  Height/ {print $2}' <<<"$geometry")
    client_y=$((top + height - 460))
}
click_cell() {
    local px py
    read -r px py <<<"$(sample "$1" "$2")"
    xdotool mousemove "$px" "$py" click 1
}
close_game() {
    "$x11_close" "$window" || fail "could not ask the window to close"
    expect_clean_exit "closing the window in $1"
}

# Against the computer: d3, and the computer answers at once.
start_in_mode 0
await_board "2 2 empty" || fail "opening shows $light light, $dark dark"
click_cell 4 3
await_board "3 3 dark" || fail "against the computer: $light light, $dark dark, (4,3) $at43"
echo "against the computer: the reply came"
close_game "the designed game"

# Two players: d3 by dark, and nobody answers; then light plays e3.
start_in_mode 1
await_board "2 2 empty" || fail "opening shows $light light, $dark dark"
click_cell 4 3
await_board "1 4 dark" || fail "two players, after d3: $light light, $dark dark"
sleep 1
read -r light dark at43 <<<"$(read_board)"
[ "$light $dark" = "1 4" ] || fail "two players: the computer moved ($light light, $dark dark)"
click_cell 5 3
await_board "3 3 dark" || fail "two players, after e3: $light light, $dark dark"
echo "two players: d3 and e3 by presses, no reply of the computer's"
close_game "two-player mode"

# The demo: it plays by itself, about two moves a second.
start_in_mode 2
for _ in $(seq 50); do
    read -r light dark at43 <<<"$(read_board)"
    [ $((light + dark)) -ge 12 ] && break
    sleep 0.2
done
[ $((light + dark)) -ge 12 ] || fail "the demo did not play: $light light, $dark dark"
xdotool windowfocus --sync "$window" key shift
sleep 0.3
read -r light dark at43 <<<"$(read_board)"
stopped="$light $dark"
sleep 1.5
read -r light dark at43 <<<"$(read_board)"
[ "$light $dark" = "$stopped" ] || fail "the demo went on after a key: $stopped, then $light $dark"
echo "demo stopped at $stopped"
xdotool windowfocus --sync "$window" key ctrl+c
sleep 0.3
moves=$(xclip -selection clipboard -o)
discs=$((light + dark))
[[ "$moves" =~ ^([a-h][1-8])+$ ]] || fail "the copy is no transcript: $moves"
[ ${#moves} -eq $((2 * (discs - 4))) ] || fail "the copy $moves does not hold $discs discs' moves"
echo "demo copied: $moves"
close_game "the demo"
grep -q '^Mode=2' "$XDG_CONFIG_HOME/quorb/Quorby.ini" || fail "the mode was not kept"
