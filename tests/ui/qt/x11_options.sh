#!/usr/bin/env bash
# The real program in a real X server with every option of the Game menu on,
# as the settings file remembers them: played by pointer presses and keys,
# the board shows each turn once the animation is over, a paste through the
# X clipboard shows its game, and closing ends the program with exit code 0
# and the options still on in the file.
# Usage: x11_options.sh PATH-TO-quorb PATH-TO-x11_close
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

find_window() {
    window=$(timeout 20 xdotool search --sync --name '^Quorb [0-9.]*$' | head -n 1) ||
        fail "the main window did not appear"
    sleep 0.7
    geometry=$(xwininfo -id "$window")
    left=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
    top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
    height=$(awk '/^  Height/ {print $2}' <<<"$geometry")
    width=$(awk '/^  Width/ {print $2}' <<<"$geometry")
}

# The designed window first, for the height of its menu bar.
"$quorb" >"$work/plain.log" 2>&1 &
game=$!
find_window
menu=$((height - 460))
"$x11_close" "$window" || fail "could not ask the window to close"
expect_clean_exit "closing the designed window"

mkdir -p "$XDG_CONFIG_HOME/quorb"
printf '[Level]\nNumber=4\n[Options]\nShowLastMove=1\nAnimateMoves=1\nCoordinates=1\nStatusLine=1\nMoveList=1\n' \
    >"$XDG_CONFIG_HOME/quorb/Quorby.ini"
"$quorb" >"$work/game.log" 2>&1 &
game=$!
find_window
[ "$width" -gt 396 ] || fail "window width $width: no move list beside the board"
[ "$height" -gt $((menu + 460)) ] || fail "window height $height: no status line below the board"
client_x=$left
client_y=$((top + menu))

# The board is read at each cell's point (30, 30), clear of the last-move
# mark and the coordinates (read_board in xvfb.sh).
# The red of the last-move mark in the middle of cell (x, y).
marked() {
    local px=$((client_x + 48 * $1 - 43 + 24)) py=$((client_y + 48 * $2 - 32 + 24))
    import -window root "$work/mark.png"
    [ "$(convert "$work/mark.png" -format "%[fx:int(255*p{$px,$py}.r)],%[fx:int(255*p{$px,$py}.g)]" info:)" = "215,25" ]
}

await_board "2 2 empty" || fail "opening shows $light light, $dark dark, (4,3) $at43"

read -r px py <<<"$(sample 4 3)"
xdotool mousemove "$px" "$py" click 1
await_board "3 3 dark" || fail "after the press: $light light, $dark dark, (4,3) $at43"
echo "after the press: $light light, $dark dark, cell (4,3) $at43"
marked 4 3 && fail "the mark stayed on the player's disc after the computer's reply"

# A paste by keys: f5 d6 c3, and the computer answers.
# xclip serves the text until it is stopped: the game asks the owner for the
# text's size before it fetches the text.
printf 'f5d6c3' | xclip -quiet -selection clipboard -i >"$work/xclip.log" 2>&1 &
xclip_pid=$!
sleep 0.3
xdotool windowfocus --sync "$window" key ctrl+v
# Four discs each once the computer has answered.
await_board "4 4 *" || fail "after Ctrl+V: $light light, $dark dark"
echo "after Ctrl+V: $light light, $dark dark"
kill "$xclip_pid" 2>/dev/null || true
# Back one move by key: the player's c3 carries the mark.
xdotool windowfocus --sync "$window" key Delete
sleep 0.7
marked 3 3 || fail "no last-move mark on c3 after Take back"
echo "Take back: c3 marked"

"$x11_close" "$window" || fail "could not ask the window to close"
expect_clean_exit "closing the window with every option on"
grep -q '^MoveList=1' "$XDG_CONFIG_HOME/quorb/Quorby.ini" || fail "the options were not kept"
grep -q '^Number=4' "$XDG_CONFIG_HOME/quorb/Quorby.ini" || fail "the level was lost"
echo "options kept"
