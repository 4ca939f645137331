#!/usr/bin/env bash
# The real program on Wayland through Qt's own Wayland platform, in Weston.
# A headless Weston at output scale 1 and 2: the window's title, app ID,
# size, buffer scale and a screenshot of the board. Weston's X11 backend
# inside Xvfb, driven by xdotool: a move by mouse, Ctrl+C and Ctrl+V through
# wl-paste and wl-copy, the About box opened by keys with the main window as
# its parent and kept above it, and Ctrl+Q. What the compositor sees comes
# from its own debug streams (weston --debug): the scene graph and the
# protocol.
# Usage: wayland.sh PATH-TO-quorb
set -euo pipefail
here=$(dirname "$0")
. "$here/xvfb.sh"

quorb=$1
need_tools weston weston-debug weston-screenshooter wl-copy wl-paste Xvfb xdotool convert

start_work
weston='' listener=''
end_wayland() {
    [ -n "$listener" ] && kill "$listener" 2>/dev/null || true
    [ -n "$weston" ] && kill "$weston" 2>/dev/null || true
    end_work
}
trap end_wayland EXIT

unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORMTHEME GTK_THEME DISPLAY
export QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$work/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
animation=none
close-animation=none
startup-animation=none
focus-animation=none
locking=false
panel-position=none
background-color=0xff336699
EOF

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do echo "--- $log" >&2; tail -n 40 "$log" >&2; done
    exit 1
}

# start_weston NAME OPTION...: a compositor on socket NAME, its protocol
# recorded in NAME-proto.log.
start_weston() {
    local name=$1
    shift
    weston --socket="$name" --use-pixman --idle-time=0 --debug --config="$work/weston.ini" \
        "$@" >"$work/$name.log" 2>&1 &
    weston=$!
    export WAYLAND_DISPLAY=$name
    for _ in $(seq 100); do
        weston-debug -l >/dev/null 2>&1 && break
        sleep 0.1
    done
    weston-debug -l >/dev/null 2>&1 || fail "weston ($name) did not start"
    proto="$work/$name-proto.log"
    weston-debug proto >"$proto" 2>&1 &
    listener=$!
}
stop_weston() {
    kill "$listener" "$weston" 2>/dev/null || true
    wait "$listener" "$weston" 2>/dev/null || true
    listener='' weston=''
}
scene() { weston-debug scene-graph 2>/dev/null; }

# wait_for TEXT [SECONDS]: until the scene graph holds TEXT.
wait_for() {
    for _ in $(seq $((${2:-20} * 10))); do
        scene | grep -qF "$1" && return 0
        sleep 0.1
    done
    return 1
}
wait_gone() {
    for _ in $(seq 50); do
        scene | grep -qF "$1" || return 0
        sleep 0.1
    done
    return 1
}

main_view="top-level window 'Quorb 5.3' of org.quorb.Quorb"
about_view="top-level window 'Quorb 5.2' of org.quorb.Quorb"

# Sets left top width height (the window's opaque part: menu bar and client
# area) and surface, the main surface's protocol ID.
start_game() {
    "$quorb" >"$work/game.log" 2>&1 &
    game=$!
    wait_for "$main_view" || fail "no window titled 'Quorb 5.3' with app ID org.quorb.Quorb"
    sleep 0.5
    local view
    view=$(scene | grep -F -A2 "$main_view")
    surface=$(sed -n 's/.*surface ID \([0-9]*\),.*/\1/p' <<<"$view" | head -n 1)
    read -r left top right bottom < <(sed -n \
        's/.*\[opaque: (\([0-9-]*\), \([0-9-]*\)) -> (\([0-9-]*\), \([0-9-]*\))\].*/\1 \2 \3 \4/p' \
        <<<"$view")
    width=$((right - left)) height=$((bottom - top))
}

echo "== headless Weston"
for scale in 1 2; do
    # 800 x 700 logical pixels, scale x scale device pixels each.
    start_weston "headless$scale" --backend=headless-backend.so --width=800 --height=700 \
        --scale=$scale
    start_game
    [ "$width" -eq 396 ] && [ "$height" -gt 460 ] ||
        fail "scale $scale: the window shows ${width}x$height, not 396 wide and 460 + menu bar high"
    buffer_scale=$(sed -n "s/.*wl_surface@$surface\.set_buffer_scale(\([0-9]*\)).*/\1/p" "$proto" |
        tail -n 1)
    [ "${buffer_scale:-1}" -eq "$scale" ] ||
        fail "scale $scale: the window's buffer scale is ${buffer_scale:-1}"
    echo "ok: scale $scale: '$main_view', ${width}x$height (menu bar $((height - 460))), buffer scale ${buffer_scale:-1}"
    (cd "$work" && weston-screenshooter) || fail "scale $scale: no screenshot"
    shot=$(ls "$work"/wayland-screenshot-*.png)
    size=$(convert "$shot" -format '%wx%h' info:)
    [ "$size" = "$((800 * scale))x$((700 * scale))" ] || fail "scale $scale: screenshot $size"
    # The cells' pale cyan ground, scale x scale pixels for each of the window's.
    cyan=$(convert "$shot" -alpha off -fuzz 3% -fill black +opaque 'rgb(196,235,234)' \
        -fill white -opaque 'rgb(196,235,234)' -format '%[fx:round(mean*w*h)]' info:)
    per=$((cyan / (scale * scale)))
    [ "$per" -gt 125000 ] && [ "$per" -lt 145000 ] ||
        fail "scale $scale: $cyan pixels of the cells' ground in the screenshot"
    echo "ok: scale $scale: screenshot $size, $cyan pixels of the cells' ground ($per per window pixel)"
    rm "$shot"
    kill "$game"
    wait "$game" 2>/dev/null || true
    game=''
    stop_weston
done

echo "== Weston on X11 (Xvfb), driven by xdotool"
start_xvfb "$work" 1024x800x24
start_weston x11 --backend=x11-backend.so --width=800 --height=700
xdotool search --sync --class 'Weston Compositor' >/dev/null
# The first motion only tells the compositor where the pointer is.
xdotool mousemove 400 350
sleep 0.3
xdotool mousemove 10 10
start_game
menu=$((height - 460))
game_client=$(grep -m 1 'set_title("Quorb 5\.3")' "$proto" | sed 's/.*client \(0x[0-9a-f]*\) .*/\1/')
# wait_keyboard: until the main window holds the keyboard (wl-copy and
# wl-paste take it for a moment), at most ten seconds.
wait_keyboard() {
    local last
    for _ in $(seq 100); do
        last=$(grep -E 'ev wl_keyboard@[0-9]+\.(enter|leave)\(' "$proto" | tail -n 1)
        [[ "$last" == *"client $game_client ev "*".enter("*"wl_surface@$surface,"* ]] && return 0
        sleep 0.1
    done
    return 1
}
# click X Y: a press at client pixel X, Y of the main window.
click() {
    xdotool mousemove $((left + $1)) $((top + menu + $2))
    sleep 0.3
    xdotool click 1
}
# copied REGEX [TRIES]: Ctrl+C until the game copied matches REGEX (the
# computer may still be thinking), at most TRIES times (20, about ten
# seconds); the text is in game_text.
copied() {
    for _ in $(seq "${2:-20}"); do
        xdotool key ctrl+c
        sleep 0.3
        game_text=$(timeout 5 wl-paste -n 2>/dev/null) || game_text=''
        [[ "$game_text" =~ $1 ]] && return 0
        sleep 0.2
    done
    return 1
}
click $((48 * 4 - 43 + 24)) $((48 * 3 - 32 + 24)) # d3
copied '^d3[a-h][1-8]$' || fail "after a press on d3 the game reads '$game_text'"
echo "ok: a press on d3 plays it and the computer answers: Ctrl+C gives '$game_text'"
timeout 5 wl-copy f5d6c3 || fail "wl-copy"
# wl-copy takes the keyboard for a moment to set the selection; a Ctrl+V
# sent meanwhile goes to it, so the key is pressed again until it arrives.
pasted=''
for _ in $(seq 5); do
    wait_keyboard || fail "the keyboard did not come back to the game after wl-copy"
    xdotool key ctrl+v
    copied '^f5d6c3[a-h][1-8]$' 6 && pasted=1 && break
done
[ -n "$pasted" ] || fail "after Ctrl+V of f5d6c3 the game reads '$game_text'"
echo "ok: Ctrl+V takes f5d6c3 from wl-copy and the computer answers: '$game_text'"

# The About box by keys: F10 opens the Game menu, Right the Level menu, and
# Right again reaches About, which has none.
wait_keyboard || fail "the keyboard did not come back to the game after wl-paste"
xdotool key F10
wait_for "role xdg_popup" 10 || fail "F10 opened no menu"
xdotool key Right
sleep 0.5
wait_for "role xdg_popup" 10 || fail "Right left no menu open"
xdotool key Right
wait_gone "role xdg_popup" || fail "a menu stayed open on About"
xdotool key Return
wait_for "$about_view" 10 || fail "F10, Right, Right, Return opened no About box"
main_toplevel=$(sed -n 's/.*rq xdg_toplevel@\([0-9]*\)\.set_title("Quorb 5\.3").*/\1/p' "$proto" |
    tail -n 1)
about_toplevel=$(sed -n 's/.*rq xdg_toplevel@\([0-9]*\)\.set_title("Quorb 5\.2").*/\1/p' "$proto" |
    tail -n 1)
grep -q "rq xdg_toplevel@$about_toplevel\.set_parent(xdg_toplevel@$main_toplevel)" "$proto" ||
    fail "the About box (xdg_toplevel@$about_toplevel) is not a child of the main window (xdg_toplevel@$main_toplevel)"
min=$(sed -n "s/.*rq xdg_toplevel@$about_toplevel\.set_min_size(\(.*\))/\1/p" "$proto" | tail -n 1)
max=$(sed -n "s/.*rq xdg_toplevel@$about_toplevel\.set_max_size(\(.*\))/\1/p" "$proto" | tail -n 1)
[ -n "$min" ] && [ "$min" = "$max" ] || fail "the About box may be resized: min $min, max $max"
echo "ok: the About box opens by keys as a child of the main window, fixed at $min"
# A press on the main window's title bar leaves the modal box on top.
xdotool mousemove $((left + 200)) $((top - 15))
sleep 0.3
xdotool click 1
sleep 0.5
first=$(scene | grep -F "top-level window" | head -n 1)
[[ "$first" == *"'Quorb 5.2'"* ]] || fail "a press on the main window's title raised it over the About box"
echo "ok: a press on the main window's title bar leaves the About box above it"
xdotool key Return
wait_gone "$about_view" || fail "Return did not close the About box"
echo "ok: Return closes the About box"
sleep 0.3
xdotool key ctrl+q
status=0
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "Ctrl+Q did not quit"
wait "$game" || status=$?
game=''
[ "$status" -eq 0 ] || fail "the game ended with status $status"
wait_gone "$main_view" || fail "the window stayed after Ctrl+Q"
echo "ok: Ctrl+Q quits with status 0"
