#!/usr/bin/env python3
"""The contrast of a text with what is behind it, read from a screenshot.

Usage: contrast.py IMAGE X Y WIDTH HEIGHT
Prints the contrast ratio (1 to 21, as the web's accessibility guidelines
define it) between the colour most pixels of the rectangle have, the ground,
and the pixel furthest from it, the ink.
"""
import collections
import subprocess
import sys


def luminance(rgb):
    def channel(v):
        s = v / 255
        return s / 12.92 if s <= 0.04045 else ((s + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def pixels(image, x, y, w, h):
    raw = subprocess.run(["convert", image, "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                          "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


def main():
    image = sys.argv[1]
    x, y, w, h = (int(v) for v in sys.argv[2:6])
    counts = collections.Counter(pixels(image, x, y, w, h))
    ground = counts.most_common(1)[0][0]
    print(f"{max(ratio(c, ground) for c in counts):.2f}")


if __name__ == "__main__":
    main()
