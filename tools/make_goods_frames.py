#!/usr/bin/env python3
"""Writes the goods icon's quality art under assets/Common/ImageRes/: the frames
GoodQuality/img_tongyong_daojudi{N}.png (a rounded square with a coloured border over a darker fill; prop
qualities 1 to 5, mantis qualities 100 to 107, 107 also being the empty slot) and the small quality tags
MantisQuality/txt_tongyong_pinzhi{N}.png (100 to 107) and MantisHeroQuality/img_hero_quality_{N}.png (1 to 5),
plain pills in the quality's colour. Standard library only; the same inputs give the same bytes."""
import os
import struct
import zlib

W = H = 180
RADIUS = 22
BORDER = 8
# (border, fill) per quality number.
COLOURS = {
    1: ((0xB8, 0xBE, 0xC6), (0x4A, 0x50, 0x58)),
    2: ((0x6C, 0xC2, 0x4A), (0x2E, 0x4E, 0x2A)),
    3: ((0x4A, 0x9C, 0xE8), (0x24, 0x3C, 0x5C)),
    4: ((0xB0, 0x6C, 0xE8), (0x44, 0x2C, 0x5E)),
    5: ((0xF0, 0x9A, 0x3A), (0x5E, 0x3C, 0x1E)),
    100: ((0xFF, 0x6E, 0xC8), (0x5A, 0x26, 0x4A)),
    101: ((0xF6, 0xD0, 0x4A), (0x5C, 0x4A, 0x1A)),
    102: ((0xE8, 0x4A, 0x4A), (0x5A, 0x20, 0x20)),
    103: ((0xF0, 0x9A, 0x3A), (0x5E, 0x3C, 0x1E)),
    104: ((0xB0, 0x6C, 0xE8), (0x44, 0x2C, 0x5E)),
    105: ((0x4A, 0x9C, 0xE8), (0x24, 0x3C, 0x5C)),
    106: ((0x6C, 0xC2, 0x4A), (0x2E, 0x4E, 0x2A)),
    107: ((0xB8, 0xBE, 0xC6), (0x4A, 0x50, 0x58)),
}


def inside(x, y, inset, w=None, h=None, radius=None):
    """Coverage (0..1) of the pixel centre (x, y) by the rounded rectangle inset by `inset`."""
    w, h, radius = w or W, h or H, radius or RADIUS
    r = max(radius - inset, 1)
    cx = min(max(x, inset + r), w - inset - r)
    cy = min(max(y, inset + r), h - inset - r)
    if x < inset or x > w - inset or y < inset or y > h - inset:
        return 0.0
    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    return max(0.0, min(1.0, r - d + 0.5))


def frame(border, fill):
    rows = []
    for y in range(H):
        row = bytearray([0])  # filter: none
        for x in range(W):
            px, py = x + 0.5, y + 0.5
            outer = inside(px, py, 0)
            inner = inside(px, py, BORDER)
            # A soft top-down shade on the fill.
            shade = 1.0 + 0.25 * (1 - y / H)
            f = tuple(min(255, int(c * shade)) for c in fill)
            r, g, b = (int(border[i] * (1 - inner) + f[i] * inner) for i in range(3))
            row += bytes((r, g, b, int(255 * outer)))
        rows.append(bytes(row))
    return b"".join(rows)


def tag(colour, w=64, h=30):
    rows = []
    for y in range(h):
        row = bytearray([0])
        for x in range(w):
            a = inside(x + 0.5, y + 0.5, 0, w, h, h // 2)
            light = 1.0 + 0.2 * (1 - y / h)
            row += bytes(tuple(min(255, int(c * light)) for c in colour) + (int(255 * a),))
        rows.append(bytes(row))
    return w, h, b"".join(rows)


def png(pixels, w=None, h=None):
    w, h = w or W, h or H
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def write(folder, name, data):
    out = os.path.join(os.path.dirname(__file__), "..", "assets", "Common", "ImageRes", folder)
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)


def main():
    for quality, (border, fill) in sorted(COLOURS.items()):
        write("GoodQuality", "img_tongyong_daojudi%d.png" % quality, png(frame(border, fill)))
        if quality >= 100:
            w, h, pixels = tag(border)
            write("MantisQuality", "txt_tongyong_pinzhi%d.png" % quality, png(pixels, w, h))
    # Hero qualities 1 (best) to 5 share the colours of the mantis frames 104 down to 100.
    for quality in range(1, 6):
        w, h, pixels = tag(COLOURS[105 - quality][0])
        write("MantisHeroQuality", "img_hero_quality_%d.png" % quality, png(pixels, w, h))


if __name__ == "__main__":
    main()
