#!/usr/bin/env bash
# The real program in a real X server (Xvfb): a real pointer press on a legal
# cell shows the player's disc and the computer's answer on screen; closing
# the window ends the program with exit code 0. A game file named on the
# command line opens (also from standard input as "-", and after "--"); a
# pipe that nobody writes to gives a message, not a window that never comes.
# Ctrl+C and Ctrl+V go through the real X clipboard.
# Also: an unwritable settings folder gives the message box and exit code 0
# without the main window.
# Usage: x11_smoke.sh PATH-TO-quorb PATH-TO-x11_close
set -euo pipefail
. "$(dirname "$0")/xvfb.sh"

quorb=$1
x11_close=$2
for tool in Xvfb xdotool xwininfo import convert xclip; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=''
game=''
clip=''
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    [ -n "$clip" ] && kill "$clip" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" 800x600x24
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# --- A move and its answer -------------------------------------------------
export XDG_CONFIG_HOME="$work/config"
"$quorb" >"$work/game.log" 2>&1 &
game=$!
# Finds the main window and its client area.
locate() {
    window=$(timeout 20 xdotool search --sync --name '^Quorb 5\.3$' | head -n 1) ||
        fail "the main window did not appear"
    sleep 0.5
    geometry=$(xwininfo -id "$window")
    left=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
    top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
    height=$(awk '/^  Height/ {print $2}' <<<"$geometry")
    width=$(awk '/^  Width/ {print $2}' <<<"$geometry")
    [ "$width" -eq 396 ] || fail "window width $width, not 396"
    # The client area is the bottom 460 rows; the menu bar lies above it.
    client_x=$left
    client_y=$((top + height - 460))
}
locate

await_board "2 2 empty" || fail "opening shows $light light, $dark dark, (4,3) $at43"

read -r px py <<<"$(sample 4 3)"
xdotool mousemove "$px" "$py" click 1
# The player's disc on (4,3) with its flip, and the computer's answer: three
# discs each.
await_board "3 3 dark" ||
    fail "after the press: $light light, $dark dark, (4,3) $at43; wanted 3 light, 3 dark, (4,3) dark"
echo "after the press: $light light, $dark dark, cell (4,3) $at43"

"$x11_close" "$window" || fail "could not ask the window to close"
expect_clean_exit "closing the window"

# --- A game file, Ctrl+C and Ctrl+V through the X clipboard -----------------
printf 'F5 d6\n' >"$work/game.txt"
"$quorb" "$work/game.txt" >"$work/file.log" 2>&1 &
game=$!
locate
# f5 and d6 leave three discs each and (4,3) empty.
await_board "3 3 empty" || fail "the game file shows $light light, $dark dark, (4,3) $at43"
xdotool windowfocus --sync "$window" key ctrl+c
copied=''
for _ in $(seq 50); do
    copied=$(timeout 5 xclip -selection clipboard -o 2>/dev/null || true)
    [ "$copied" = f5d6 ] && break
    sleep 0.1
done
[ "$copied" = f5d6 ] || fail "Ctrl+C put '$copied' on the clipboard, not f5d6"
echo "Ctrl+C copied $copied"
# Light fills row 1, dark holds a2 and b2 and cannot move: PASS, no answer.
# xclip serves the text in the foreground, so it can be stopped by its id.
printf '%s X' "OOOOOOOOXX$(printf -- '-%.0s' $(seq 54))" >"$work/board.txt"
xclip -quiet -selection clipboard -i "$work/board.txt" >"$work/xclip.log" 2>&1 &
clip=$!
for _ in $(seq 50); do
    [ "$(timeout 5 xclip -selection clipboard -o 2>/dev/null || true)" = "$(cat "$work/board.txt")" ] &&
        break
    sleep 0.1
done
xdotool windowfocus --sync "$window" key ctrl+v
await_board "8 2 empty" ||
    fail "after Ctrl+V: $light light, $dark dark, (4,3) $at43; wanted 8 light, 2 dark"
echo "after Ctrl+V: $light light, $dark dark"
"$x11_close" "$window" || fail "could not ask the window to close"
expect_clean_exit "closing the window with a game file"

# --- A game from standard input and after "--"; a pipe without a writer -----
printf 'F5 d6\n' | "$quorb" - >"$work/stdin.log" 2>&1 &
game=$!
locate
await_board "3 3 empty" || fail "a game on standard input shows $light light, $dark dark"
"$x11_close" "$window" || fail "could not ask the window to close"
expect_clean_exit "closing the window with a game from standard input"

"$quorb" -- "$work/game.txt" >"$work/dashes.log" 2>&1 &
game=$!
locate
await_board "3 3 empty" || fail "quorb -- FILE shows $light light, $dark dark"
"$x11_close" "$window" || fail "could not ask the window to close"
expect_clean_exit "closing the window with a game after --"

# Nobody ever writes: the window comes with a message, and the opening.
mkfifo "$work/fifo"
"$quorb" "$work/fifo" >"$work/fifo.log" 2>&1 &
game=$!
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^quorb$' | head -n 1) ||
    fail "no message for a pipe without a writer"
locate
sleep 0.5
xdotool windowfocus --sync "$box" key Return
await_board "2 2 empty" || fail "after a pipe without a writer: $light light, $dark dark"
"$x11_close" "$window" || fail "could not ask the window to close"
expect_clean_exit "closing the window after a pipe without a writer"

# --- Unwritable settings ---------------------------------------------------
# A folder below a plain file can never be created, whoever runs this.
touch "$work/plainfile"
export XDG_CONFIG_HOME="$work/plainfile"
"$quorb" >"$work/blocked.log" 2>&1 &
game=$!
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^quorb$' | head -n 1) ||
    fail "no message box for the unwritable settings file"
if xdotool search --onlyvisible --name '^Quorb 5\.3$' >/dev/null 2>&1; then
    fail "the main window appeared although the settings could not be written"
fi
sleep 0.5
xdotool windowfocus --sync "$box" key Return
expect_clean_exit "the message"

echo "PASS"
