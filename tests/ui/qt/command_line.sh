#!/usr/bin/env bash
# quorb's command line where no display can be reached: --help and --version
# print and exit 0 (a window would need a display, so none was opened); an
# unknown option is a usage error on standard error with exit code 2.
# Usage: command_line.sh PATH-TO-quorb VERSION
set -euo pipefail

quorb=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# check ARGS EXIT-CODE STDOUT-PATTERN STDERR-PATTERN [LANGUAGE]
# (grep -E; '^$' for empty); with LANGUAGE, on a desktop in that language.
check() {
    local args=$1 code=$2 out=$3 err=$4 language=${5:-} status=0
    local locale=()
    [ -z "$language" ] || locale=(-u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE="$language")
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${locale[@]}" \
        XDG_CONFIG_HOME="$work/config" \
        timeout 20 "$quorb" $args >"$work/out" 2>"$work/err" || status=$?
    local why=''
    [ "$status" -eq "$code" ] || why+=" exit code $status, not $code;"
    if [ "$out" = '^$' ]; then [ -s "$work/out" ] && why+=" unexpected standard output;"
    else grep -Eq -- "$out" "$work/out" || why+=" standard output lacks /$out/;"; fi
    if [ "$err" = '^$' ]; then [ -s "$work/err" ] && why+=" unexpected standard error;"
    else grep -Eq -- "$err" "$work/err" || why+=" standard error lacks /$err/;"; fi
    if [ -n "$why" ]; then
        echo "FAIL: quorb $args:$why" >&2
        sed 's/^/  out: /' "$work/out" >&2
        sed 's/^/  err: /' "$work/err" >&2
        failed=1
    else
        echo "ok: ${language:+LANGUAGE=$language }quorb $args"
    fi
}

v="^quorb ${version//./\\.}\$"
check "--help" 0 '^  -v, --version ' '^$'
check "-h" 0 '^Usage: .*quorb \[options\] \[file\]$' '^$'
check "--version" 0 "$v" '^$'
check "-v" 0 "$v" '^$'
# Qt's own options are Qt's; they are no error.
check "-platform offscreen --version" 0 "$v" '^$'
check "--bogus" 2 '^$' "^quorb: Unknown option 'bogus'\.$"
check "--help -x" 2 '^$' "^Try 'quorb --help' for more information\.$"
check "-hv" 2 '^$' "Unknown option 'hv'"

# One file at most, told before a display is needed.
check "a.txt b.txt" 2 '^$' '^quorb: One file at most, not 2: a\.txt, b\.txt\.$'

# An empty file name is said to be one, not taken for no name.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" \
    timeout 20 "$quorb" '' >"$work/out" 2>"$work/err" || status=$?
if [ "$status" -eq 2 ] && grep -q '^quorb: The file name is empty\.$' "$work/err"; then
    echo "ok: quorb ''"
else
    echo "FAIL: quorb '': exit code $status" >&2
    sed 's/^/  err: /' "$work/err" >&2
    failed=1
fi

# No display to be had: said plainly, exit status 3, no abort and no core
# (Qt's own end was SIGABRT and advice to reinstall).
for display in unset empty wrong wayland; do
    case $display in
    unset) environment=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM) ;;
    empty) environment=(-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=) ;;
    wrong) environment=(-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987) ;;
    wayland) environment=(-u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=quorb-none
                          XDG_RUNTIME_DIR="$work") ;;
    esac
    status=0
    env "${environment[@]}" XDG_CONFIG_HOME="$work/config" \
        timeout 20 "$quorb" >"$work/out" 2>"$work/err" || status=$?
    if [ "$status" -eq 3 ] && grep -q '^quorb: no display could be opened\. ' "$work/err" &&
        ! grep -qi 'reinstall' "$work/err"; then
        echo "ok: quorb with DISPLAY $display"
    else
        echo "FAIL: quorb with DISPLAY $display: exit code $status" >&2
        sed 's/^/  err: /' "$work/err" >&2
        failed=1
    fi
done

# Output that cannot be written: said once, exit code 1; a reader that left
# early (a pipe closed) is no error to tell.
for args in --help --version; do
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" \
        timeout 20 "$quorb" "$args" >/dev/full 2>"$work/err" || status=$?
    if [ "$status" -eq 1 ] &&
        grep -q '^quorb: cannot write to standard output: No space left on device$' "$work/err"; then
        echo "ok: quorb $args >/dev/full"
    else
        echo "FAIL: quorb $args >/dev/full: exit code $status" >&2
        sed 's/^/  err: /' "$work/err" >&2
        failed=1
    fi
done
status=0
(
    # The reader is gone before quorb writes.
    (sleep 0.5 && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        XDG_CONFIG_HOME="$work/config" timeout 20 "$quorb" --help 2>"$work/err") | true
    exit "${PIPESTATUS[0]}"
) || status=$?
if [ "$status" -lt 128 ] && ! [ -s "$work/err" ]; then
    echo "ok: quorb --help into a closed pipe: exit code $status"
else
    echo "FAIL: quorb --help into a closed pipe: exit code $status" >&2
    sed 's/^/  err: /' "$work/err" >&2
    failed=1
fi

# --help and the usage error speak the desktop's language, as the window does.
check "--help" 0 '^Othello \(Reversi\) gegen den Computer' '^$' de
check "--help" 0 'Versionsinformation' '^$' de
check "--bogus" 2 '^$' '^quorb: Unbekannte Option „bogus“\.$' de
# The French quotes hold narrow no-break spaces.
check "--bogus" 2 '^$' '^Essayez « quorb --help » pour plus d’informations\.$' fr
check "-x -y" 2 '^$' '^quorb: Opciones desconocidas: x, y\.$' es
check "a.txt b.txt" 2 '^$' '^quorb: Höchstens eine Datei, nicht 2: a\.txt, b\.txt\.$' de
exit "$failed"
