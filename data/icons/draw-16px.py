#!/usr/bin/env python3
"""Draws hicolor/16x16/apps/org.corvella.Corvella.png pixel by pixel.

Scaled down to 16 pixels, org.corvella.Corvella.svg blurs its cards and lines into one another; at this size each
card is three pixels high with one line of text, and every edge falls on a pixel's edge.

Usage: python3 data/icons/draw-16px.py [OUTPUT.png]
"""
import os
import struct
import sys
import zlib

PIXELS = [
    "................",
    ".cBBBBBBBBBBBBc.",
    ".BWWWWWWWWBBBBB.",
    ".BWOWGGGGWBBBBB.",
    ".BWWWWWWWWBBBBB.",
    ".BBBBBBBBBBBBBB.",
    ".BBBWWWWWWWWBBB.",
    ".BBBWOWGGGGWBBB.",
    ".BBBWWWWWWWWBBB.",
    ".BBBBBBBBBBBBBB.",
    ".BBBBBWWWWWWWWB.",
    ".BBBBBWOWGGGGWB.",
    ".BBBBBWWWWWWWWB.",
    ".BBBBBBBBBBBBBB.",
    ".cBBBBBBBBBBBBc.",
    "................",
]

# The colours of the large icon; "c" rounds the background's corners.
COLOURS = {
    ".": (0, 0, 0, 0),
    "B": (0x1E, 0x6A, 0x8D, 255),
    "c": (0x1E, 0x6A, 0x8D, 70),
    "W": (0xFF, 0xFF, 0xFF, 255),
    "O": (0xF3, 0x9C, 0x32, 255),
    "G": (0x7F, 0xA8, 0xBF, 255),
}


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(pixels):
    rows = b"".join(b"\0" + b"".join(bytes(COLOURS[c]) for c in row) for row in pixels)
    header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
            chunk(b"IEND", b""))


if __name__ == "__main__":
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "hicolor/16x16/apps/org.corvella.Corvella.png")
    with open(sys.argv[1] if len(sys.argv) > 1 else default, "wb") as output:
        output.write(png(PIXELS))
