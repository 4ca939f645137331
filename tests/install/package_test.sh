#!/usr/bin/env bash
# The Debian package as CPack makes it from this build: its fields, exactly
# the installed files with the programs in /usr/games, no lintian error or
# warning, and the game from the unpacked package playing in a real X server.
# Usage: package_test.sh BUILD-DIR APP-ID VERSION X11-SMOKE-SCRIPT X11-CLOSE
set -euo pipefail
build=$1
id=$2
version=$3
smoke=$4
x11_close=$5
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expected_files.sh"
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
deb=$work/out/quorb_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$work/out" >&2; echo "FAIL: no $deb" >&2; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorb ] || { echo "FAIL: package $(field Package)" >&2; exit 1; }
[ "$(field Section)" = games ] || { echo "FAIL: section $(field Section)" >&2; exit 1; }
[ "$(field Version)" = "$version" ] || { echo "FAIL: version $(field Version)" >&2; exit 1; }
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] ||
    { echo "FAIL: no maintainer or description" >&2; exit 1; }
# Found by dpkg-shlibdeps in the programs, not written down by us.
grep -q 'libqt6widgets6 (>=' <<<"$(field Depends)" ||
    { echo "FAIL: depends: $(field Depends)" >&2; exit 1; }
# Qt's own words in the window (key names, dialog buttons) come translated,
# every script the game speaks has its face, and a Wayland desktop runs the
# game natively.
for font in qt6-translations-l10n fonts-lohit-deva fonts-noto-cjk qt6-wayland; do
    grep -qw "$font" <<<"$(field Recommends)" ||
        { echo "FAIL: recommends: $(field Recommends)" >&2; exit 1; }
done
for font in fonts-dejavu-core fonts-liberation; do
    grep -qw "$font" <<<"$(field Depends)" || { echo "FAIL: depends: $(field Depends)" >&2; exit 1; }
done

root=$work/root
dpkg-deb -x "$deb" "$root"
same_files "$root" "$( (expected_files "$id" games; echo share/doc/quorb/changelog.gz
    echo share/doc/quorb/copyright) | sed 's|^|usr/|' | LC_ALL=C sort)"
grep -qx 'Exec=/usr/games/quorb' "$root/usr/share/applications/$id.desktop" ||
    { echo "FAIL: the entry does not start /usr/games/quorb" >&2; exit 1; }

# The copyright file in Debian's machine-readable format, GPL 3 or later
# pointing at the licence text every Debian system has.
copyright=$root/usr/share/doc/quorb/copyright
for line in '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    '^Files: \*$' '^Copyright: [0-9]{4} ' '^License: GPL-3\+$' '/usr/share/common-licenses/GPL-3'; do
    grep -Eq "$line" "$copyright" || { echo "FAIL: copyright lacks /$line/" >&2; exit 1; }
done

# Not even a note of lintian's about the copyright file.
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; echo "FAIL: lintian" >&2; exit 1; }
if grep -i 'copyright' "$work/lintian.log" >&2; then
    echo "FAIL: lintian about the copyright file" >&2
    exit 1
fi

# The unpacked game in a real X server: a move, its answer, a clean close.
bash "$smoke" "$root/usr/games/quorb" "$x11_close"
