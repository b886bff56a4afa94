#!/usr/bin/python3
"""Lays the screenshots of a folder out on one sheet: a grid of reduced pictures, each with its
file's name (the screen's template path) under it, written as sheet.png in the same folder.
Debian's python3-cairo.

    contact_sheet.py FOLDER [COLUMNS]"""
import os
import sys

import cairo

FONT = "WenQuanYi Micro Hei"
CELL_W = 270  # a quarter of the 1080-wide screen
LABEL_H = 34


def main():
    folder = sys.argv[1]
    cols = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    names = sorted(n for n in os.listdir(folder) if n.endswith(".png") and n != "sheet.png")
    if not names:
        sys.exit("contact_sheet: no pictures in " + folder)
    pictures = [cairo.ImageSurface.create_from_png(os.path.join(folder, n)) for n in names]
    scale = CELL_W / max(p.get_width() for p in pictures)
    cell_h = int(max(p.get_height() for p in pictures) * scale) + LABEL_H
    rows = (len(names) + cols - 1) // cols
    sheet = cairo.ImageSurface(cairo.FORMAT_RGB24, cols * (CELL_W + 8) + 8, rows * (cell_h + 8) + 8)
    ctx = cairo.Context(sheet)
    ctx.set_source_rgb(0.16, 0.16, 0.18)
    ctx.paint()
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    for i, (name, pic) in enumerate(zip(names, pictures)):
        x = 8 + (i % cols) * (CELL_W + 8)
        y = 8 + (i // cols) * (cell_h + 8)
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(scale, scale)
        ctx.set_source_surface(pic, 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_GOOD)
        ctx.paint()
        ctx.restore()
        # The name without the folder's own words, fitted to the cell.
        label = name[:-4].replace("Dialog_", "", 1).replace("Scene_", "Scene ", 1)
        size = 15
        ctx.set_font_size(size)
        while ctx.text_extents(label).width > CELL_W - 6 and size > 8:
            size -= 1
            ctx.set_font_size(size)
        ctx.set_source_rgb(0.95, 0.95, 0.9)
        ctx.move_to(x + 3, y + cell_h - LABEL_H / 2 + size / 2 - 2)
        ctx.show_text(label)
    out = os.path.join(folder, "sheet.png")
    sheet.write_to_png(out)
    print("%s: %d screens" % (out, len(names)))


if __name__ == "__main__":
    main()
