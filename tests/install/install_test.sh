#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: exactly the files a user needs, a
# desktop entry that starts the installed game, and metadata and manual pages
# that Debian's own checkers pass without a warning.
# Usage: install_test.sh BUILD-DIR APP-ID VERSION SOURCE-DIR
set -euo pipefail
build=$1
id=$2
version=$3
source=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expected_files.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in appstreamcli desktop-file-validate man lexgrog msgfmt; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

same_files "$prefix" "$(expected_files "$id" bin | LC_ALL=C sort)"

entry=$prefix/share/applications/$id.desktop
exec_line=$(grep '^Exec=' "$entry")
[ "$exec_line" = "Exec=$prefix/bin/quorb" ] || { echo "FAIL: $exec_line" >&2; exit 1; }
grep -qx "Icon=$id" "$entry" || { echo "FAIL: the entry's icon is not $id" >&2; exit 1; }
# desktop-file-validate prints its hints and errors; nothing printed is clean.
report=$(desktop-file-validate "$entry" 2>&1) || true
[ -z "$report" ] || { echo "FAIL: desktop-file-validate: $report" >&2; exit 1; }

# The metainfo with the entry and icons beside it; pedantic notes allowed.
report=$(appstreamcli validate-tree --no-net --pedantic "$prefix" 2>&1) ||
    { echo "FAIL: appstreamcli: $report" >&2; exit 1; }
if grep -E '^ *[EWI]: ' <<<"$report" >&2; then
    echo "FAIL: appstreamcli found the above" >&2
    exit 1
fi
metainfo=$prefix/share/metainfo/$id.metainfo.xml
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "newest release $newest, program $version"
# Dated as the package's changelog dates it.
released=$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f4)
changed=$(date -u -d "$(sed -n 's/^ -- .*  //p' "$source/packaging/debian/changelog" | head -n 1)" +%F)
[ "$released" = "$changed" ] || fail "release dated $released, changelog $changed"

# Licensed, and no link to a place that does not exist.
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the metainfo names no GPL-3.0-or-later"
grep -Eq '<metadata_license>(FSFAP|CC0-1.0)</metadata_license>' "$metainfo" ||
    fail "the metainfo's own licence is missing"
if grep -rn 'example\.org' "$prefix/share/metainfo" "$prefix/share/applications"; then
    fail "a placeholder link is installed"
fi

# Every language of po/ in the summary, each paragraph and item of the
# description, and the entry's generic name, comment and keywords.
english=$(grep -Ec '<(summary|p|li)>' "$metainfo")
while read -r lang; do
    got=$(grep -Ec "<(summary|p|li) xml:lang=\"$lang\">" "$metainfo")
    [ "$got" = "$english" ] || fail "$lang: $got of $english metainfo texts translated"
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=" "$entry" || fail "$lang: no $key in the entry"
    done
done < <(cd "$source/po" && ls -- *.po | sed 's/\.po$//')

# With a home page and a screenshot, as a build for a site would name them:
# valid, and the caption translated too.
cmake -DKIND=xml -DSOURCE="$source/data/org.quorb.Quorb.metainfo.xml" -DOUTPUT="$work/site.metainfo.xml" \
    -DAPP_ID="$id" -DHOMEPAGE=https://quorb.test/ -DSCREENSHOT_URL=https://quorb.test/s.png \
    -DPO_DIR="$source/po" -DMSGFMT="$(command -v msgfmt)" -P "$source/data/translate.cmake"
report=$(appstreamcli validate --no-net "$work/site.metainfo.xml" 2>&1) || fail "appstreamcli: $report"
grep -q '<url type="homepage">https://quorb.test/</url>' "$work/site.metainfo.xml" || fail "no home page"
while read -r lang; do
    grep -q "<caption xml:lang=\"$lang\">" "$work/site.metainfo.xml" || fail "$lang: no caption"
done < <(cd "$source/po" && ls -- *.po | sed 's/\.po$//')

for page in "$prefix"/share/man/man6/*.6.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "FAIL: $page: $warnings" >&2; exit 1; }
    lexgrog "$page" >/dev/null || { echo "FAIL: no NAME line in $page" >&2; exit 1; }
    zcat "$page" | grep -q "Quorb $version" || { echo "FAIL: $page lacks version $version" >&2; exit 1; }
done

# The installed engine answers the example of its manual page as the page
# shows (all but the time), so the page keeps up with the program.
zcat "$prefix/share/man/man6/quorb-engine.6.gz" |
    awk -v out="$work/example" '/^\.EX$/ { n++; inside = 1; next }
                                /^\.EE$/ { inside = 0; next }
                                inside { print > (out n) }'
answer=$("$prefix/bin/quorb-engine" move <"$work/example1" | grep -v '^ms ')
shown=$(grep -v '^ms ' "$work/example2")
[ "$answer" = "$shown" ] || {
    echo "FAIL: quorb-engine answers the page's example otherwise:" >&2
    diff <(echo "$shown") <(echo "$answer") >&2 || true
    exit 1
}
# And its GTP session as the page shows it: the command, then the answers.
session=$(printf 'boardsize 8\nclear_board\ngenmove black\nplay white c5\n' |
    "$prefix/bin/quorb-engine" --level Expert gtp)
shown=$(tail -n +3 "$work/example3")
[ "$session" = "$shown" ] || {
    echo "FAIL: quorb-engine answers the page's GTP session otherwise:" >&2
    diff <(echo "$shown") <(echo "$session") >&2 || true
    exit 1
}
grep -q "printf 'boardsize 8\\\\enclear_board\\\\engenmove black\\\\enplay white c5\\\\en'" "$work/example3" ||
    { echo "FAIL: the page's GTP session is not the one tested" >&2; exit 1; }
echo "PASS"
