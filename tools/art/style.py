"""Shared drawing helpers: colours, outlined shapes and deterministic PNG output."""
import json
import math
import os
from dataclasses import dataclass

import cairo

FONT = "WenQuanYi Micro Hei"


@dataclass
class Style:
    body: tuple
    accent: tuple
    marking: str
    rank: int  # 0 for the plainest quality (107) up to 7 for the finest (100)
    career: int
    variant: int


def rgb(hexs):
    return tuple(int(hexs[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def dark(c, k=0.6):
    return tuple(x * k for x in c)


def light(c, t=0.3):
    return mix(c, (1, 1, 1), t)


def set_rgb(ctx, c, alpha=1.0):
    ctx.set_source_rgba(c[0], c[1], c[2], alpha)


def fill_stroke(ctx, fill, outline, width):
    """Fills and outlines the current path; either may be None. Clears the path."""
    if fill is not None:
        set_rgb(ctx, fill, fill[3] if len(fill) > 3 else 1.0)
        if outline is not None:
            ctx.fill_preserve()
        else:
            ctx.fill()
    if outline is not None:
        set_rgb(ctx, outline)
        ctx.set_line_width(width)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()
    ctx.new_path()


def stroke(ctx, colour, width, alpha=1.0):
    """Strokes the current path in one colour and width. Clears the path."""
    set_rgb(ctx, colour, alpha)
    ctx.set_line_width(width)
    ctx.stroke()


def polyline(ctx, *points):
    """Adds an open line through the (x, y) points to the current path."""
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)


def disc_surface(size, r, fill, outline, width):
    """A square picture with a filled, outlined circle of radius r in its middle."""
    s, ctx = surface(size, size)
    ctx.arc(size / 2, size / 2, r, 0, 2 * math.pi)
    fill_stroke(ctx, fill, outline, width)
    return s, ctx


def rounded_rect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()



def dashed_arrow(length, start, shaft_end, tip, vertical=False):
    """A tutorial's drag path on a strip 60 wide: a dashed shaft from start to shaft_end along the
    strip, then a filled head to tip."""
    s, ctx = surface(60, length) if vertical else surface(length, 60)

    def at(along, across):
        return (across, along) if vertical else (along, across)

    set_rgb(ctx, rgb("FFF2A0"), 0.95)
    ctx.set_line_width(12)
    ctx.set_dash([26, 16])
    ctx.move_to(*at(start, 30))
    ctx.line_to(*at(shaft_end, 30))
    ctx.stroke()
    ctx.set_dash([])
    ctx.move_to(*at(shaft_end, 6))
    ctx.line_to(*at(tip, 30))
    ctx.line_to(*at(shaft_end, 54))
    ctx.close_path()
    fill_stroke(ctx, rgb("FFF2A0"), rgb("B08A2A"), 3)
    return s


def clear(ctx):
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.paint()
    ctx.restore()


def surface(w, h):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(w), int(h))
    ctx = cairo.Context(s)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return s, ctx


def text(ctx, s, x, y, size, colour, outline=None, align=0.5, bold=True):
    """Draws s centred (align 0.5) on x with its baseline at y; outline draws a dark edge first."""
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ext = ctx.text_extents(s)
    ctx.new_path()
    ctx.move_to(x - ext.x_advance * align, y)
    ctx.text_path(s)
    if outline is not None:
        set_rgb(ctx, outline)
        ctx.set_line_width(max(2.0, size / 8))
        ctx.stroke_preserve()
    set_rgb(ctx, colour)
    ctx.fill()


class Writer:
    """Writes PNGs under the asset root and remembers what it wrote. Cairo's PNG writer puts no
    time or text chunk in the file, so the same drawing gives the same bytes."""

    def __init__(self, root):
        self.root = root
        self.written = []

    def png(self, rel, surf):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        surf.flush()
        surf.write_to_png(path)
        self.written.append(rel)


def alpha_box(surf):
    """Bounding box (x0, y0, x1, y1) of the pixels with any cover, or None."""
    surf.flush()
    w, h, stride = surf.get_width(), surf.get_height(), surf.get_stride()
    data = bytes(surf.get_data())
    xs, ys = [], []
    for y in range(h):
        row = data[y * stride:y * stride + w * 4]
        alphas = row[3::4]
        if any(alphas):
            ys.append(y)
            first = next(i for i, a in enumerate(alphas) if a)
            last = w - 1 - next(i for i, a in enumerate(reversed(alphas)) if a)
            xs += [first, last]
    return (min(xs), min(ys), max(xs) + 1, max(ys) + 1) if ys else None


def fitted(draw, cw, ch, size_w, size_h=None, margin=6):
    """Draws draw(ctx) (made for a cw x ch canvas) scaled to fit a size_w x size_h picture."""
    size_h = size_h or size_w
    probe, pctx = surface(cw, ch)
    draw(pctx)
    box = alpha_box(probe) or (0, 0, cw, ch)
    bw, bh = box[2] - box[0], box[3] - box[1]
    k = min((size_w - 2 * margin) / bw, (size_h - 2 * margin) / bh)
    s, ctx = surface(size_w, size_h)
    ctx.translate(size_w / 2, size_h / 2)
    ctx.scale(k, k)
    ctx.translate(-(box[0] + bw / 2), -(box[1] + bh / 2))
    draw(ctx)
    return s


def rays_path(ctx, x, y, r, count, half):
    """Adds count thin wedges from (x, y) out to radius r, each half radians either side of its angle
    (the first along +x), to the current path; the caller fills them."""
    for k in range(count):
        a = k * 2 * math.pi / count
        ctx.move_to(x, y)
        ctx.line_to(x + r * math.cos(a - half), y + r * math.sin(a - half))
        ctx.line_to(x + r * math.cos(a + half), y + r * math.sin(a + half))
        ctx.close_path()


def star_path(ctx, x, y, r, inner, points=5):
    ctx.new_path()
    for k in range(points * 2):
        a = -math.pi / 2 + k * math.pi / points
        rr = r if k % 2 == 0 else inner
        (ctx.move_to if k == 0 else ctx.line_to)(x + rr * math.cos(a), y + rr * math.sin(a))
    ctx.close_path()


def write_json_files(root, files):
    """Writes each {relative path: data} file under root as indented JSON."""
    for rel, data in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f, ensure_ascii=False, indent=1)
            f.write("\n")


def draw_pictures(out, pictures):
    """Draws each picture of a path -> drawing function map; returns the paths drawn."""
    drawn = set()
    for path, draw in sorted(pictures.items()):
        out.png(path, draw())
        drawn.add(path)
    return drawn


def grass_tufts(ctx, w, y0, y1, colour, n, seed):
    for i in range(n):
        x = ((i * 97 + seed * 31) % 1000) / 1000.0 * w
        y = y0 + ((i * 61 + seed * 17) % 1000) / 1000.0 * (y1 - y0)
        hgt = 10 + (i * 13 % 9)
        ctx.move_to(x - 5, y)
        ctx.line_to(x - 2, y - hgt)
        ctx.line_to(x, y - 2)
        ctx.line_to(x + 3, y - hgt * 1.2)
        ctx.line_to(x + 5, y)
        ctx.close_path()
    set_rgb(ctx, colour)
    ctx.fill()
