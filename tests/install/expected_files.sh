# The files every install holds, relative to the prefix, for app ID $1 and
# program folder $2 (bin, or games in the Debian package); sourced.
expected_files() {
    local id=$1 bindir=$2 size
    echo "$bindir/quorb"
    echo "$bindir/quorb-engine"
    echo "share/applications/$id.desktop"
    echo "share/metainfo/$id.metainfo.xml"
    for size in 16 22 24 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x$size/apps/$id.png"
    done
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    echo "share/man/man6/quorb.6.gz"
    echo "share/man/man6/quorb-engine.6.gz"
}

# The files below folder $1, relative to it, sorted.
files_below() {
    (cd "$1" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort
}

# Fails unless folder $1 holds exactly the lines of $2 (sorted file names).
same_files() {
    local got
    got=$(files_below "$1")
    if [ "$got" != "$2" ]; then
        echo "FAIL: the files differ from those wanted (< wanted, > found):" >&2
        diff <(echo "$2") <(echo "$got") >&2 || true
        exit 1
    fi
}
