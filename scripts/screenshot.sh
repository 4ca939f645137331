#!/usr/bin/env bash
# Remakes docs/screenshot.png: a few moves played with mouse presses on Qt's
# offscreen platform, the window saved as it shows them.
# Usage: scripts/screenshot.sh [BUILD-DIR]   (default: build/screenshot)
# A folder of its own: build/ also holds the test and sanitizer builds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/screenshot}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target quorb_screenshot -- -j2
mkdir -p "$root/docs"
"$build/bin/quorb_screenshot" "$root/docs/screenshot.png"
echo "wrote $root/docs/screenshot.png"
