#!/usr/bin/env python3
"""The skeletal mantis, dressed as the figure dresses it, is the flat mantis of the same type: the
shipped skeleton's attachment pictures at their places cover what the eight flat part pictures
cover (up to position and size). Run: check_mantis_skeleton_art.py ASSET_ROOT"""
import json
import os
import struct
import sys
import zlib

ROOT = sys.argv[1]


def alpha(path):
    """(width, height, rows of alpha bytes) of an 8-bit RGBA PNG, the kind the art generator writes."""
    data = open(os.path.join(ROOT, path), "rb").read()
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
            assert (depth, colour) == (8, 6), path + ": not 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride, rows, prev = zlib.decompress(idat), w * 4, [], bytearray(w * 4)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line[3::4]))
        prev = line
    return w, h, rows


def table(name):
    lines = open(os.path.join(ROOT, "CSV", name + ".txt"), encoding="utf-8").read().splitlines()
    cols = lines[1].split("|")
    return [dict(zip(cols, l.split("|"))) for l in lines[3:] if l.strip()]


FLAT = {1: [1], 2: [2, 7], 3: [3, 4, 5, 6, 8]}  # part position -> flat image numbers (wings shown)
SLOTS = {1: ("tou", "chujiao"), 2: ("qianjiao", "qianbi", "dao"), 3: ("qiantui", "houtui", "houjiao", "shenti", "weiba", "chibang")}


def check(type_row, parts, skin):
    mods = {}
    for col in ("AccessoryHead", "AccessoryClaw", "AccessoryBody"):
        p = parts[type_row[col]]
        mods[int(p["Position"])] = p["Mod"]
    # The flat figure: every part picture on the shared canvas.
    flat = None
    for pos, ns in FLAT.items():
        for n in ns:
            w, h, rows = alpha("Common/ImageRes/MantisMinParts/TL_%s_%d.png" % (mods[pos], n))
            if flat is None:
                flat = [bytearray(w) for _ in range(h)]
            for y, r in enumerate(rows):
                for x, a in enumerate(r):
                    if a > 127:
                        flat[y][x] = 1
    # The dressed skeleton (molted, so with wings).
    atts = []
    for pos, fams in SLOTS.items():
        for slot, names in skin.items():
            if slot.rstrip("0123456789") in fams:
                a = names.get("%s_%s" % (slot, mods[pos]))
                assert a and a["image"], "%s: no attachment for %s" % (slot, mods[pos])
                atts.append((a, alpha(a["image"])))
    sx0 = min(a["x"] - a["width"] / 2 for a, _ in atts)
    sx1 = max(a["x"] + a["width"] / 2 for a, _ in atts)
    sy0 = min(a["y"] - a["height"] / 2 for a, _ in atts)
    sy1 = max(a["y"] + a["height"] / 2 for a, _ in atts)
    ys = [y for y, r in enumerate(flat) if any(r)]
    xs = [x for r in flat for x, v in enumerate(r) if v]
    fx0, fx1, fy0, fy1 = min(xs), max(xs) + 1, min(ys), max(ys) + 1
    both = either = 0
    for y in range(fy0, fy1):
        v = sy1 - (y + 0.5 - fy0) / (fy1 - fy0) * (sy1 - sy0)
        for x in range(fx0, fx1):
            u = sx0 + (x + 0.5 - fx0) / (fx1 - fx0) * (sx1 - sx0)
            covered = False
            for a, (pw, ph, rows) in atts:
                px = (u - a["x"] + a["width"] / 2) / a["width"] * pw
                py = (a["y"] + a["height"] / 2 - v) / a["height"] * ph
                if 0 <= px < pw and 0 <= py < ph and rows[int(py)][int(px)] > 127:
                    covered = True
                    break
            both += covered and flat[y][x]
            either += covered or flat[y][x]
    return both / either


def main():
    parts = {r["Id"]: r for r in table("MantisBodyParts")}
    types = table("MantisType")
    skin = json.load(open(os.path.join(ROOT, "Common/Spine/Mantis/MantisSpine.json"), encoding="utf-8"))
    skin = skin["skins"]["default"]
    failed = 0
    # The first, a middle and the last type: plain, middling and finest parts.
    for t in (types[0], types[len(types) // 2], types[-1]):
        overlap = check(t, parts, skin)
        print("%s: skeletal and flat figure overlap %.3f" % (t["Id"], overlap))
        if overlap < 0.9:
            failed += 1
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
