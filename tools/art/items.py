"""Icons, frames, labels, pedestals, marks and hero pictures, in the same flat outlined style."""
import math
import os
import re

import cairo

import sprite_paths
from art import mantis, skillicons, symbols
from art.collection import statue_piece_icon
from art.style import (dark, fill_stroke, fitted, light, mix, polyline, rgb, rounded_rect, set_rgb, stroke, surface,
                       text, star_path)

OUTLINE = rgb("3A2A1A")

# Quality colours (border, fill): props 1 to 5, mantis qualities 107 (plain) up to 100 and the
# starred qualities below 100.
QUALITY = {
    1: ("B8BEC6", "4A5058"), 2: ("6CC24A", "2E4E2A"), 3: ("4A9CE8", "243C5C"), 4: ("B06CE8", "442C5E"),
    5: ("F09A3A", "5E3C1E"),
    107: ("B8BEC6", "4A5058"), 106: ("6CC24A", "2E4E2A"), 105: ("4A9CE8", "243C5C"), 104: ("B06CE8", "442C5E"),
    103: ("F09A3A", "5E3C1E"), 102: ("E84A4A", "5A2020"), 101: ("F6D04A", "5C4A1A"), 100: ("FF6EC8", "5A264A"),
}
# Hero qualities 1 to 3 are the table's; 0 is the not-owned look, 4 and 5 spares.
HERO_QUALITY = {0: "8A8F96", 1: "4A9CE8", 2: "B06CE8", 3: "F6A83A", 4: "E84A4A", 5: "FF6EC8"}


def quality_colours(q):
    if q in QUALITY:
        b, f = QUALITY[q]
        return rgb(b), rgb(f)
    if q < 100:  # the starred mythic qualities: deeper pinks
        t = min(1.0, (100 - q) / 5.0)
        return mix(rgb("FF6EC8"), rgb("FF3A6A"), t), mix(rgb("5A264A"), rgb("4A1030"), t)
    return rgb("B8BEC6"), rgb("4A5058")


# The information panel's quality plate (the template's QUALITY_PLATE in make_mantis_info_templates.py).
QUALITY_PLATE = (440, 690)


def frame(w, h, border, fill, radius=22, width=8):
    s, ctx = surface(w, h)
    rounded_rect(ctx, 1, 1, w - 2, h - 2, radius)
    fill_stroke(ctx, border, None, 0)
    rounded_rect(ctx, width, width, w - 2 * width, h - 2 * width, radius - width / 2)
    fill_stroke(ctx, fill, None, 0)
    # A lighter top half keeps the flat fill from looking dead.
    ctx.save()
    rounded_rect(ctx, width, width, w - 2 * width, h - 2 * width, radius - width / 2)
    ctx.clip()
    set_rgb(ctx, light(fill, 0.18))
    ctx.rectangle(0, 0, w, h * 0.45)
    ctx.fill()
    ctx.restore()
    rounded_rect(ctx, 1, 1, w - 2, h - 2, radius)
    fill_stroke(ctx, None, dark(border, 0.5), 2)
    return s


def talent_frame(level, border, fill):
    """A talent's icon: the level's frame with the talent mark (a claw crossed by a spark) and a
    pip per level, so a talent reads as one and not as an empty slot."""
    s = frame(100, 100, border, fill, radius=18, width=7)
    ctx = cairo.Context(s)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    mark = light(fill, 0.65)
    ctx.move_to(34, 74)
    ctx.curve_to(30, 48, 44, 28, 68, 22)
    ctx.curve_to(56, 36, 52, 54, 58, 72)
    ctx.close_path()
    fill_stroke(ctx, mark, dark(border, 0.45), 3)
    ctx.move_to(60, 30)
    for x, y in ((50, 50), (60, 50), (48, 74)):
        ctx.line_to(x, y)
    set_rgb(ctx, rgb("FFE066"))
    ctx.set_line_width(5)
    ctx.stroke()
    for k in range(level):
        ctx.arc(50 + (k - (level - 1) / 2) * 12, 86, 4, 0, 2 * math.pi)
        fill_stroke(ctx, rgb("FFF6C8"), dark(border, 0.45), 1.5)
    return s


def pill(w, h, colour, label, font=None):
    s, ctx = surface(w, h)
    rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, (h - 3) / 2)
    fill_stroke(ctx, colour, dark(colour, 0.45), 2.5)
    if label:
        text(ctx, label, w / 2, h * 0.72, font or h * 0.58, (1, 1, 1), outline=dark(colour, 0.4))
    return s


# --- prop icons -----------------------------------------------------------------------------------

def coin(ctx, x, y, r, c=rgb("F2C14E")):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    fill_stroke(ctx, c, dark(c, 0.5), 3)
    ctx.arc(x, y, r * 0.7, 0, 2 * math.pi)
    fill_stroke(ctx, light(c, 0.2), dark(c, 0.6), 2)
    ctx.rectangle(x - r * 0.18, y - r * 0.38, r * 0.36, r * 0.76)
    fill_stroke(ctx, dark(c, 0.7), None, 0)


def leaf(ctx, x, y, r, c=rgb("6CC24A")):
    ctx.move_to(x - r, y + r * 0.8)
    ctx.curve_to(x - r, y - r * 0.4, x + r * 0.2, y - r, x + r, y - r)
    ctx.curve_to(x + r, y, x + r * 0.2, y + r, x - r, y + r * 0.8)
    ctx.close_path()
    fill_stroke(ctx, c, dark(c, 0.45), 3)
    polyline(ctx, (x - r, y + r * 0.8), (x + r * 0.7, y - r * 0.7))
    stroke(ctx, dark(c, 0.55), 2.5)


def gem(ctx, x, y, r, c):
    pts = [(x - r, y - r * 0.3), (x - r * 0.5, y - r * 0.8), (x + r * 0.5, y - r * 0.8), (x + r, y - r * 0.3), (x, y + r)]
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    fill_stroke(ctx, c, dark(c, 0.45), 3)
    polyline(ctx, (x - r, y - r * 0.3), (x + r, y - r * 0.3))
    ctx.move_to(x - r * 0.5, y - r * 0.8)
    ctx.line_to(x - r * 0.25, y - r * 0.3)
    ctx.line_to(x, y + r)
    ctx.line_to(x + r * 0.25, y - r * 0.3)
    ctx.line_to(x + r * 0.5, y - r * 0.8)
    stroke(ctx, dark(c, 0.6), 1.8)
    polyline(ctx, (x - r * 0.55, y - r * 0.5), (x - r * 0.2, y - r * 0.65))
    stroke(ctx, (1, 1, 1), 3, 0.8)


def orb(ctx, x, y, r, c, mark=None):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    fill_stroke(ctx, c, dark(c, 0.45), 3)
    ctx.arc(x - r * 0.3, y - r * 0.35, r * 0.25, 0, 2 * math.pi)
    set_rgb(ctx, (1, 1, 1), 0.7)
    ctx.fill()
    if mark:
        text(ctx, mark, x, y + r * 0.38, r * 1.05, (1, 1, 1), outline=dark(c, 0.4))


def flame(ctx, x, y, r, c):
    ctx.move_to(x, y + r)
    ctx.curve_to(x - r, y + r, x - r, y, x - r * 0.3, y - r * 0.4)
    ctx.curve_to(x - r * 0.2, y - r * 0.1, x, y - r * 0.2, x + r * 0.05, y - r)
    ctx.curve_to(x + r * 0.8, y - r * 0.5, x + r, y + r * 0.2, x + r * 0.6, y + r * 0.7)
    ctx.curve_to(x + r * 0.4, y + r, x + r * 0.2, y + r, x, y + r)
    ctx.close_path()
    fill_stroke(ctx, c, dark(c, 0.45), 3)
    ctx.arc(x, y + r * 0.45, r * 0.35, 0, 2 * math.pi)
    fill_stroke(ctx, light(c, 0.5), None, 0)


def hourglass(ctx, x, y, r):
    c = rgb("8FD3F0")
    ctx.move_to(x - r * 0.6, y - r)
    ctx.line_to(x + r * 0.6, y - r)
    ctx.line_to(x + r * 0.1, y)
    ctx.line_to(x + r * 0.6, y + r)
    ctx.line_to(x - r * 0.6, y + r)
    ctx.line_to(x - r * 0.1, y)
    ctx.close_path()
    fill_stroke(ctx, c, dark(c, 0.45), 3)
    polyline(ctx, (x - r * 0.4, y + r * 0.9), (x + r * 0.4, y + r * 0.9), (x, y + r * 0.35))
    ctx.close_path()
    fill_stroke(ctx, rgb("F2C14E"), None, 0)
    for yy in (y - r, y + r):
        rounded_rect(ctx, x - r * 0.8, yy - r * 0.12, r * 1.6, r * 0.24, r * 0.1)
        fill_stroke(ctx, rgb("B0834A"), dark(rgb("B0834A"), 0.5), 2.5)


def clock_badge(ctx, x, y, r):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    fill_stroke(ctx, (1, 1, 1), OUTLINE, 2.5)
    polyline(ctx, (x, y), (x, y - r * 0.65))
    polyline(ctx, (x, y), (x + r * 0.5, y))
    stroke(ctx, OUTLINE, 2.5)


def egg(ctx, x, y, r, c, spots=None):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(0.8, 1.0)
    ctx.arc(0, 0, r, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, c, dark(c, 0.5), 3)
    if spots:
        for dx, dy, rr in ((-0.3, -0.3, 0.16), (0.25, 0.1, 0.2), (-0.1, 0.45, 0.12)):
            ctx.arc(x + dx * r, y + dy * r, rr * r, 0, 2 * math.pi)
            fill_stroke(ctx, spots, None, 0)


def crown(ctx, x, y, r, c=rgb("F6D04A")):
    ctx.move_to(x - r, y + r * 0.6)
    ctx.line_to(x - r, y - r * 0.4)
    ctx.line_to(x - r * 0.5, y + r * 0.05)
    ctx.line_to(x, y - r * 0.7)
    ctx.line_to(x + r * 0.5, y + r * 0.05)
    ctx.line_to(x + r, y - r * 0.4)
    ctx.line_to(x + r, y + r * 0.6)
    ctx.close_path()
    fill_stroke(ctx, c, dark(c, 0.45), 3)


def shard(ctx, x, y, r, c):
    ctx.move_to(x - r * 0.7, y - r * 0.5)
    ctx.line_to(x + r * 0.1, y - r)
    ctx.line_to(x + r * 0.8, y - r * 0.2)
    ctx.line_to(x + r * 0.4, y + r)
    ctx.line_to(x - r * 0.8, y + r * 0.5)
    ctx.close_path()
    fill_stroke(ctx, c, dark(c, 0.45), 3)
    polyline(ctx, (x - r * 0.2, y - r * 0.6), (x + r * 0.1, y + r * 0.1), (x - r * 0.4, y + r * 0.5))
    stroke(ctx, light(c, 0.5), 2.5)


def house(ctx, x, y, r, c):
    polyline(ctx, (x - r, y), (x, y - r), (x + r, y))
    ctx.close_path()
    fill_stroke(ctx, rgb("E8584A"), OUTLINE, 3)
    ctx.rectangle(x - r * 0.7, y, r * 1.4, r * 0.9)
    fill_stroke(ctx, c, OUTLINE, 3)
    ctx.rectangle(x - r * 0.2, y + r * 0.35, r * 0.4, r * 0.55)
    fill_stroke(ctx, rgb("8A5A3A"), OUTLINE, 2)


def tower(ctx, x, y, r, c):
    polyline(ctx, (x - r * 0.5, y + r), (x - r * 0.35, y - r * 0.6), (x + r * 0.35, y - r * 0.6), (x + r * 0.5, y + r))
    ctx.close_path()
    fill_stroke(ctx, c, OUTLINE, 3)
    for i in range(3):
        ctx.rectangle(x - r * 0.45 + i * r * 0.35, y - r * 0.85, r * 0.2, r * 0.25)
    fill_stroke(ctx, c, OUTLINE, 2.5)
    ctx.rectangle(x - r * 0.12, y + r * 0.4, r * 0.24, r * 0.6)
    fill_stroke(ctx, OUTLINE, None, 0)


def gate(ctx, x, y, r, c):
    polyline(ctx, (x - r, y + r), (x - r, y - r * 0.2))
    ctx.arc(x, y - r * 0.2, r, math.pi, 0)
    ctx.line_to(x + r, y + r)
    ctx.close_path()
    fill_stroke(ctx, c, OUTLINE, 3)
    polyline(ctx, (x - r * 0.5, y + r), (x - r * 0.5, y))
    ctx.arc(x, y, r * 0.5, math.pi, 0)
    ctx.line_to(x + r * 0.5, y + r)
    ctx.close_path()
    fill_stroke(ctx, rgb("2A1A3A"), OUTLINE, 2.5)


def net(ctx, x, y, r):
    polyline(ctx, (x - r * 0.2, y + r * 0.2), (x + r, y + r))
    stroke(ctx, rgb("8A5A3A"), 6)
    ctx.arc(x - r * 0.4, y - r * 0.3, r * 0.6, 0, 2 * math.pi)
    fill_stroke(ctx, (1, 1, 1, 0.5), OUTLINE, 3)
    ctx.save()
    ctx.arc(x - r * 0.4, y - r * 0.3, r * 0.6, 0, 2 * math.pi)
    ctx.clip()
    set_rgb(ctx, OUTLINE, 0.6)
    ctx.set_line_width(1.5)
    for i in range(-4, 5):
        polyline(ctx, (x - r + i * 8, y - r), (x + i * 8, y + r))
        polyline(ctx, (x + r + i * 8, y - r), (x + i * 8 - r * 0.5, y + r))
    ctx.stroke()
    ctx.restore()


def vip_mark(ctx, perk, x, y):
    """What the perk gives, so the perks a pack grants tell apart: no adverts (a crossed-out play
    sign), quicker hatching (an egg), more resources (a coin with a rising arrow); a crown else."""
    if perk == "adsfree":
        rounded_rect(ctx, x - 17, y - 12, 34, 24, 5)
        fill_stroke(ctx, rgb("E84A4A"), dark(rgb("E84A4A"), 0.5), 2)
        polyline(ctx, (x - 5, y - 7), (x + 8, y), (x - 5, y + 7))
        ctx.close_path()
        fill_stroke(ctx, (1, 1, 1), None, 0)
        polyline(ctx, (x - 18, y + 13), (x + 18, y - 13))
        stroke(ctx, rgb("F6D04A"), 4)
    elif perk == "breed":
        egg(ctx, x, y, 13, rgb("F4EBD0"), rgb("8FD16A"))
    elif perk == "resourceup":
        coin(ctx, x - 6, y + 1, 12)
        polyline(ctx, (x + 12, y + 12), (x + 12, y - 9))
        stroke(ctx, rgb("7FF927"), 4)
        polyline(ctx, (x + 5, y - 5), (x + 12, y - 13), (x + 19, y - 5))
        stroke(ctx, rgb("7FF927"), 4)
    else:
        crown(ctx, x, y, 18)


def prop_icon(icon, d):
    """Picks the picture from the icon name, so a prop added to the table gets a matching icon."""
    s, ctx = surface(120, 120)
    x, y, r = 60, 62, 40
    name = icon.lower()
    m = re.match(r"shard_(\d+)_(\d+)", name)
    if m:
        # A statue piece looks as it does in the statue: its stone quarter, numbered.
        s = statue_piece_icon(icon)
        ctx = cairo.Context(s)
        text(ctx, m.group(2), x + 34, y + 44, 30, (1, 1, 1), outline=OUTLINE)
        return s
    if name.startswith("herosui_"):
        shard(ctx, x, y, r, rgb("F6A83A"))
        text(ctx, name.split("_")[1].upper(), x, y + 12, 26, (1, 1, 1), outline=OUTLINE)
        return s
    if name.startswith("icon_time"):
        kind = name[len("icon_time"):].split("_")[0]
        base = {"gold": "icon_gold", "diamond": "icon_diamond", "leaf": "icon_leaf", "exp": "icon_exp",
                "godexp": "icon_godexp"}.get(kind, "icon_gold")
        inner = prop_icon(base, d)
        ctx.set_source_surface(inner, -8, -8)
        ctx.paint()
        clock_badge(ctx, 90, 88, 20)
        return s
    if name.startswith("icon_func_"):
        what = name[len("icon_func_"):].split("_")[0]  # the small "_s" copy is the same function
        ctx.arc(x, y, 50, 0, 2 * math.pi)
        fill_stroke(ctx, rgb("F4EBD0"), OUTLINE, 3)
        if what == "build":
            house(ctx, x, y + 4, 34, rgb("F2C14E"))
        elif what == "hero":
            crown(ctx, x, y, 34)
        elif what == "dungeon":
            gate(ctx, x, y + 2, 32, rgb("8E8274"))
        elif what == "catch":
            net(ctx, x + 4, y + 4, 34)
        elif what == "talent":
            star_path(ctx, x, y, 36, 16)
            fill_stroke(ctx, rgb("F6D04A"), OUTLINE, 3)
        elif what == "tower":
            tower(ctx, x, y, 38, rgb("B8BEC6"))
        else:
            star_path(ctx, x, y, 34, 15)
            fill_stroke(ctx, rgb("9AC8F0"), OUTLINE, 3)
        return s
    if "gold" in name and "god" not in name:
        coin(ctx, x - 10, y + 8, 30)
        coin(ctx, x + 10, y - 6, 32)
    elif "leaf" in name:
        leaf(ctx, x, y, r)
    elif "godexp" in name:
        symbols.flask(ctx, x, y + 4, r, rgb("F6A83A"))
        symbols.halo(ctx, x, y - r + 2, r * 0.55)
    elif "exp" in name:
        symbols.flask(ctx, x, y, r, rgb("4A9CE8"))
    elif "mantissoul" in name:
        flame(ctx, x, y, r, rgb("7FC8F8"))
    elif "diamond_god" in name:
        gem(ctx, x, y, r, rgb("C86CF2"))
    elif "diamond" in name:
        gem(ctx, x, y, r, rgb("5AB8F8"))
    elif "skiptime" in name:
        hourglass(ctx, x, y, r)
    elif "point" in name:
        polyline(ctx, (x - 18, y - 44), (x - 4, y - 8), (x + 4, y - 8), (x + 18, y - 44))
        ctx.close_path()
        fill_stroke(ctx, rgb("E84A4A"), OUTLINE, 3)
        ctx.arc(x, y + 14, 28, 0, 2 * math.pi)
        fill_stroke(ctx, rgb("F6D04A"), OUTLINE, 3)
        star_path(ctx, x, y + 14, 16, 7)
        fill_stroke(ctx, (1, 1, 1), None, 0)
    elif "randommantis" in name:
        c = rgb("B06CE8") if "zhen" in name else rgb("8FD16A")
        egg(ctx, x, y, r + 4, c, light(c, 0.4))
        text(ctx, "?", x, y + 16, 44, (1, 1, 1), outline=OUTLINE)
    elif name.startswith("icon_vip"):
        # Drawn a size up: in a goods cell the plate and its mark are the whole picture.
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(1.2, 1.2)
        ctx.translate(-x, -y)
        rounded_rect(ctx, 14, 30, 92, 64, 12)
        fill_stroke(ctx, rgb("2B1D12"), rgb("F6D04A"), 4)
        vip_mark(ctx, name[len("icon_vip"):].split("_")[0], x, y - 10)
        text(ctx, "VIP", x, y + 28, 22, rgb("F6D04A"))
        ctx.restore()
    elif "temple" in name:
        gate(ctx, x, y + 4, 34, rgb("F0EAD0"))
        flame(ctx, x, y + 10, 16, rgb("F09A3A"))
    elif "battlespeed" in name:
        # Fast-forward arrows on a coin, as many as the speed the perk gives.
        digits = "".join(ch for ch in name if ch.isdigit())
        coin_disc(ctx, x, y, r + 8, rgb("4A9CE8"))
        symbols.chevrons(ctx, x, y, r * 0.7, max(2, min(int(digits or 2), 4)))
    else:
        coin_disc(ctx, x, y, r + 4, rgb("B8BEC6"))
        star_path(ctx, x, y, r * 0.6, r * 0.26)
        fill_stroke(ctx, (1, 1, 1), OUTLINE, 3)
    return s


def coin_disc(ctx, x, y, r, c):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    fill_stroke(ctx, c, OUTLINE, 3)
    ctx.arc(x, y, r * 0.82, 0, 2 * math.pi)
    fill_stroke(ctx, None, light(c, 0.4), 3)


# --- hero pictures ---------------------------------------------------------------------------------

def hero_styles(icon, quality):
    """A hero mantis is drawn as a mantis figure in a look of its own with the finest trims."""
    h = sum(ord(c) * (i + 3) for i, c in enumerate(icon))
    looks = list(mantis.TYPE_LOOKS.keys())
    base = looks[h % len(looks)]
    body, accent, marking = mantis.look_of(base)
    st = lambda career: mantis.Style(body=body, accent=accent, marking=marking, rank=5 + min(2, quality - 1),
                                     career=career, variant=h % 7)
    career = int(icon[1]) if len(icon) > 1 and icon[1].isdigit() else 1
    return {1: st(career), 2: st(career), 3: st(career)}


def hero_portrait(icon, quality, size, grey=False, head_only=False):
    styles = hero_styles(icon, quality)

    def draw(ctx):
        if head_only:
            mantis.draw_head(ctx, styles[1])
        else:
            mantis.draw_figure(ctx, styles, wings=True)

    s = fitted(draw, mantis.W, mantis.H, size, margin=8)
    if not head_only:
        # A hero stands in a glow of its quality's colour, which no ordinary mantis has.
        import cairo
        out, ctx = surface(size, size)
        glow = cairo.RadialGradient(size / 2, size / 2, size * 0.1, size / 2, size / 2, size * 0.5)
        c = rgb(HERO_QUALITY.get(quality, "8A8F96"))
        glow.add_color_stop_rgba(0, c[0], c[1], c[2], 0.75)
        glow.add_color_stop_rgba(1, c[0], c[1], c[2], 0.0)
        ctx.set_source(glow)
        ctx.paint()
        ctx.set_source_surface(s, 0, 0)
        ctx.paint()
        s = out
    if grey:
        grey_out(s)
    return s


def grey_out(s):
    s.flush()
    data = s.get_data()
    for i in range(0, len(data), 4):
        b, g, r = data[i], data[i + 1], data[i + 2]
        v = (r * 30 + g * 59 + b * 11) // 100
        v = v * 3 // 4
        data[i] = data[i + 1] = data[i + 2] = v
    s.mark_dirty()


# --- the rest ----------------------------------------------------------------------------------------

def career_icon(c):
    s, ctx = surface(56, 56)
    colour = {1: rgb("E84A4A"), 2: rgb("4A9CE8"), 3: rgb("6CC24A")}.get(c, rgb("B8BEC6"))
    ctx.arc(28, 28, 26, 0, 2 * math.pi)
    fill_stroke(ctx, colour, dark(colour, 0.45), 3)
    set_rgb(ctx, (1, 1, 1))
    if c == 1:  # a blade
        polyline(ctx, (16, 40), (38, 14), (42, 18), (20, 44))
        ctx.close_path()
        fill_stroke(ctx, (1, 1, 1), dark(colour, 0.4), 2)
        polyline(ctx, (14, 34), (26, 46))
        stroke(ctx, (1, 1, 1), 4)
    elif c == 2:  # a shield
        polyline(ctx, (28, 12), (42, 18))
        ctx.curve_to(42, 32, 36, 40, 28, 45)
        ctx.curve_to(20, 40, 14, 32, 14, 18)
        ctx.close_path()
        fill_stroke(ctx, (1, 1, 1), dark(colour, 0.4), 2)
    else:  # an arrow
        polyline(ctx, (14, 42), (40, 16))
        stroke(ctx, (1, 1, 1), 4)
        polyline(ctx, (42, 14), (30, 16), (40, 26))
        ctx.close_path()
        fill_stroke(ctx, (1, 1, 1), None, 0)
    return s


def pedestal(n):
    colour = {0: rgb("8A6A4A"), 1: rgb("7FC8F8"), 2: rgb("B06CE8"), 10: rgb("F6D04A")}.get(n, rgb("6CC24A"))
    s, ctx = surface(200, 64)
    ctx.save()
    ctx.translate(100, 36)
    ctx.scale(1.0, 0.28)
    ctx.arc(0, 0, 96, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, dark(colour, 0.7), dark(colour, 0.4), 3)
    ctx.save()
    ctx.translate(100, 30)
    ctx.scale(1.0, 0.25)
    ctx.arc(0, 0, 90, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, colour, dark(colour, 0.45), 2.5)
    ctx.save()
    ctx.translate(100, 30)
    ctx.scale(1.0, 0.25)
    ctx.arc(0, 0, 60, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, light(colour, 0.3), None, 0)
    return s


# Talent levels take the prop quality colours, plain grey up to orange.
TALENT_LEVEL_QUALITY = {1: 1, 2: 2, 3: 3, 4: 4, 5: 5}


def aptitude_grade(i):
    label = ["C", "B", "A", "S", "SS", "SSS"][min(i, 5)]
    colour = [rgb("8A8F96"), rgb("6CC24A"), rgb("4A9CE8"), rgb("B06CE8"), rgb("F09A3A"), rgb("E84A4A")][min(i, 5)]
    s, ctx = surface(100, 100)
    rounded_rect(ctx, 4, 4, 92, 92, 20)
    fill_stroke(ctx, dark(colour, 0.7), dark(colour, 0.4), 4)
    text(ctx, label, 50, 68, 46 if len(label) == 1 else 36, (1, 1, 1), outline=dark(colour, 0.4))
    return s


def locked_slot():
    s, ctx = surface(100, 100)
    rounded_rect(ctx, 3, 3, 94, 94, 18)
    fill_stroke(ctx, rgb("2E3338"), rgb("6A7078"), 4)
    # A padlock.
    ctx.arc(50, 44, 14, math.pi, 2 * math.pi)
    ctx.set_line_width(6)
    set_rgb(ctx, rgb("B8BEC6"))
    ctx.stroke()
    rounded_rect(ctx, 30, 44, 40, 30, 6)
    fill_stroke(ctx, rgb("B8BEC6"), dark(rgb("B8BEC6"), 0.5), 2.5)
    ctx.arc(50, 57, 4, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("4A5058"), None, 0)
    return s


def order_button(up):
    s, ctx = surface(100, 100)
    rounded_rect(ctx, 3, 3, 94, 94, 20)
    fill_stroke(ctx, rgb("6C8A5A"), dark(rgb("6C8A5A"), 0.45), 3)
    # An arrow with a bar: the order the list runs.
    tip, base = (22, 62) if up else (78, 38)
    polyline(ctx, (50, tip), (30, base), (70, base))
    ctx.close_path()
    fill_stroke(ctx, (1, 1, 1), dark(rgb("6C8A5A"), 0.4), 2)
    ctx.new_path()
    ctx.rectangle(42, base if up else 18, 16, 20)
    fill_stroke(ctx, (1, 1, 1), dark(rgb("6C8A5A"), 0.4), 2)
    return s


def kind_mark(n):
    """A rare (a gem), changed (a twisted strand) or god (a halo and star) mantis's mark on its seal."""
    colour = {1: rgb("4A9CE8"), 2: rgb("B06CE8"), 10: rgb("F6A83A")}.get(n, rgb("8A8F96"))
    s, ctx = surface(56, 56)
    star_path(ctx, 28, 28, 27, 21, points=8)
    fill_stroke(ctx, colour, dark(colour, 0.45), 2.5)
    if n == 1:
        gem(ctx, 28, 30, 13, light(colour, 0.45))
    elif n == 2:
        symbols.helix(ctx, 28, 28, 14, rgb("F4EBD0"))
    elif n == 10:
        symbols.halo(ctx, 28, 15, 10)
        star_path(ctx, 28, 32, 12, 5)
        fill_stroke(ctx, rgb("FFF2A0"), OUTLINE, 2)
    else:
        ctx.arc(28, 28, 8, 0, 2 * math.pi)
        fill_stroke(ctx, (1, 1, 1), OUTLINE, 2)
    return s


def hero_star(tier):
    colour = [rgb("8A8F96"), rgb("F6D04A"), rgb("FF6EC8"), rgb("E84A4A"), rgb("7FC8F8")][tier % 5]
    s, ctx = surface(44, 44)
    star_path(ctx, 22, 23, 20, 9)
    fill_stroke(ctx, colour, dark(colour, 0.45), 2.5)
    star_path(ctx, 20, 21, 8, 3.6)
    fill_stroke(ctx, light(colour, 0.5), None, 0)
    return s


def skill_icon(icon, d):
    """The icon of the skill or talent whose row names icon, drawn from that row."""
    return skillicons.skill_icon(*skillicons.row_for_icon(d, icon))


def hp_bar(colour):
    s, ctx = surface(100, 14)
    rounded_rect(ctx, 1, 1, 98, 12, 6)
    fill_stroke(ctx, colour, dark(colour, 0.5), 2)
    set_rgb(ctx, light(colour, 0.4))
    ctx.rectangle(6, 3, 88, 3)
    ctx.fill()
    return s


def button(colour, w=200, h=80):
    s, ctx = surface(w, h)
    rounded_rect(ctx, 2, 6, w - 4, h - 8, 22)
    fill_stroke(ctx, dark(colour, 0.6), None, 0)
    rounded_rect(ctx, 2, 2, w - 4, h - 10, 22)
    fill_stroke(ctx, colour, dark(colour, 0.45), 3)
    ctx.save()
    rounded_rect(ctx, 2, 2, w - 4, h - 10, 22)
    ctx.clip()
    set_rgb(ctx, light(colour, 0.3))
    ctx.rectangle(0, 0, w, h * 0.35)
    ctx.fill()
    ctx.restore()
    rounded_rect(ctx, 2, 2, w - 4, h - 10, 22)
    fill_stroke(ctx, None, dark(colour, 0.45), 3)
    return s


def offer_icon(what):
    base = {"1": "icon_gold", "2": "icon_leaf", "jingyan": "icon_exp", "langhun": "icon_godexp"}.get(what)
    if base:
        return prop_icon(base, None)
    s, ctx = surface(120, 120)
    hourglass(ctx, 60, 60, 40)
    return s


def hero_quality_number(path):
    m = re.search(r"(\d+)(?:_hei)?\.png$", path)
    return int(m.group(1)) if m else 0


def draw_path(path, d):
    """The picture for one named path, or None when no drawer knows the path."""
    name = os.path.basename(path)
    m = re.fullmatch(r"img_tongyong_daojudi(\d+)\.png", name)
    if m:
        b, f = quality_colours(int(m.group(1)))
        return frame(180, 180, b, f)
    m = re.fullmatch(r"img_tongyong_pinzhi(\d+)\.png", name)
    if m:
        b, f = quality_colours(int(m.group(1)))
        return frame(220, 280, b, f, radius=26, width=10)
    m = re.fullmatch(r"img_xiaoban_pinzhi(\d+)\.png", name)
    if m:
        # The backdrop of the information panel's figure column, shown at this size.
        b, f = quality_colours(int(m.group(1)))
        return frame(*QUALITY_PLATE, b, f, radius=26, width=10)
    m = re.fullmatch(r"img_liebiao_zizhidi(\d+)\.png", name)
    if m:
        return aptitude_grade(int(m.group(1)))
    m = re.fullmatch(r"img_liebiao_tianfudi(\d+)\.png", name)
    if m:
        b, f = quality_colours(TALENT_LEVEL_QUALITY.get(int(m.group(1)), 107))
        return talent_frame(int(m.group(1)), b, f)
    if name == "img_liebiao_tianfudikong.png":
        return frame(100, 100, rgb("6A7078"), rgb("2E3338"), radius=18, width=5)
    if name == "img_liebiao_tianfudisuo.png":
        return locked_slot()
    m = re.fullmatch(r"race_tianfu_colour_(\d+)\.png", name)
    if m:
        lv = int(m.group(1))
        return pill(96, 40, quality_colours(TALENT_LEVEL_QUALITY.get(lv, 107))[0], "Lv%d" % lv, font=22)
    m = re.fullmatch(r"btn_liebiao_zhengxu(-?\d)\.png", name)
    if m:
        return order_button(up=m.group(1) == "1")
    m = re.fullmatch(r"btn_(weizhi|shuxing)_(normal|light)\.png", name)
    if m:
        w = 150 if m.group(1) == "weizhi" else 220
        return button(rgb("F09A3A") if m.group(2) == "light" else rgb("6C8A5A"), w=w, h=80)
    if name in ("img_yuhua_yes.png", "img_yuhua_no.png"):  # molted or not
        return pill(96, 44, rgb("B06CE8") if name == "img_yuhua_yes.png" else rgb("8A8F96"), "羽化", font=24)
    if name in ("img_zhu.png", "img_fu.png"):
        return pill(64, 40, rgb("E84A4A") if name == "img_zhu.png" else rgb("4A9CE8"),
                    "主" if name == "img_zhu.png" else "副", font=24)
    m = re.fullmatch(r"txt_tongyong_pinzhi(\d+)\.png", name)
    if m:
        q = int(m.group(1))
        label = d.quality_names.get(q, str(q))
        # Shown at its own size beside 30-odd pixel captions: large enough to be read as they are.
        return pill(max(92, 34 * len(label) + 28), 44, quality_colours(q)[0], label, font=28)
    m = re.fullmatch(r"img_liebiao_zhanshi(\d+)\.png", name)
    if m:
        return career_icon(int(m.group(1)))
    m = re.fullmatch(r"img_dizuo_dizuo(\d+)\.png", name)
    if m:
        return pedestal(int(m.group(1)))
    m = re.fullmatch(r"img_liebiao_(\d+)\.png", name)
    if m:
        return kind_mark(int(m.group(1)))
    if path.startswith("Common/ImageRes/Props/"):
        return prop_icon(name[:-4], d)
    m = re.fullmatch(r"shenpin_pic_(?:herosui_)?(\w+?)\.png", name)
    if m:
        hero = d.hero_by_icon.get(m.group(1))
        return hero_portrait(m.group(1), int(hero["Quality"]) if hero else 1, 200)
    m = re.fullmatch(r"img_shenpin_(hui_)?(h\d+)\.png", name)
    if m:
        hero = d.hero_by_icon.get(m.group(2))
        s = hero_portrait(m.group(2), int(hero["Quality"]) if hero else 1, 120, grey=bool(m.group(1)), head_only=True)
        return s
    if name.startswith("img_hero_quality_"):
        q = hero_quality_number(path)
        colour = rgb(HERO_QUALITY.get(q, "8A8F96"))
        if name.endswith("_hei.png"):
            colour = mix(colour, (0.2, 0.2, 0.2), 0.65)
        return pill(84, 36, colour, {0: "", 1: "R", 2: "SR", 3: "SSR", 4: "UR", 5: "LR"}.get(q, str(q)), font=22)
    m = re.fullmatch(r"img_shenpin_pinzhidi_2_(\d+)\.png", name)
    if m:
        c = rgb(HERO_QUALITY.get(int(m.group(1)), "8A8F96"))
        return frame(220, 300, c, dark(c, 0.35), radius=24, width=10)
    m = re.fullmatch(r"img_shenpin_pinzhidi(\d+)\.png", name)
    if m:  # the battle's ace-button frame of a hero
        c = rgb(HERO_QUALITY.get(int(m.group(1)), "8A8F96"))
        return frame(140, 140, c, dark(c, 0.35), radius=20, width=8)
    m = re.fullmatch(r"img_shenpin_name_bg(\d+)\.png", name)
    if m:
        c = rgb(HERO_QUALITY.get(int(m.group(1)), "8A8F96"))
        return pill(220, 48, dark(c, 0.8), "")
    m = re.fullmatch(r"img_shenpin_xingxing(\d+)\.png", name)
    if m:
        return hero_star(int(m.group(1)))
    if path.startswith("Common/ImageRes/Skill/"):
        return skill_icon(name[:-4], d)
    m = re.fullmatch(r"Common/ImageRes/TalentIcon/(\w+)_(\d+)\.png", path)
    if m:
        label, ident, kind = skillicons.row_for_icon(d, m.group(1))
        return skillicons.talent_icon(label, ident, kind, int(m.group(2)))
    m = re.fullmatch(r"tiao_pic_(\d+)\.png", name)
    if m:
        return hp_bar(rgb("6CC24A") if m.group(1) == "8" else rgb("E84A4A"))
    if name == "btn_tongyong_anniu.png":
        return button(rgb("6CC24A"))
    if name == "btn_tongyong_anniu5.png":
        return button(rgb("9A9FA6"))
    m = re.fullmatch(r"img_qiandao_(\w+)\.png", name)
    if m:
        return offer_icon(m.group(1))
    if path.startswith("Scene/MainScene/BreedGround/"):
        return breed_ground_path(name)
    return None


def named_paths(d, root):
    """Every path the game names: tables, the code's fixed list, templates, skeletons, the missing list."""
    paths = [p for _, _, _, p in sprite_paths.table_paths(d.rows)]
    paths += sprite_paths.CODE_SPRITES + sprite_paths.SCENE_SPRITES + sprite_paths.star_tiers(d.rows("MantisHeroStar"))
    paths += sprite_paths.graded_paths(d.rows)
    paths += [p for _, p in sprite_paths.template_paths(root)]
    # The skeletons' pictures are written with the skeletons (make_mantis_skeletons.py).
    paths += [m for m in sprite_paths.declared_missing(root) if not m.endswith("/")]
    # Hero quality art for every hero quality code the widgets can ask for.
    for q in range(0, 6):
        for pat in ("img_hero_quality_%d.png", "img_hero_quality_%d_hei.png", "img_shenpin_pinzhidi_2_%d.png",
                    "img_shenpin_name_bg%d.png"):
            paths.append("Common/ImageRes/MantisHeroQuality/" + pat % q)
    seen, out = set(), []
    for p in paths:
        if p not in seen and not p.startswith("Common/ImageRes/MantisMinParts/") and \
                not p.startswith("Common/ImageRes/MantisParts/"):
            seen.add(p)
            out.append(p)
    return out


def draw_all(d, out, root, skip=()):
    undrawn = []
    for p in named_paths(d, root):
        if p in skip:
            continue
        s = draw_path(p, d)
        if s is None:
            undrawn.append(p)
        else:
            out.png(p, s)
    return undrawn


# --- the breeding ground's things ------------------------------------------------------------------

EGG_COLOURS = {1: "D8D2C0", 2: "A8D88A", 3: "8AC0F0", 4: "C8A0F0", 5: "F6B870", 6: "F08A8A", 7: "F6DC70", 8: "FFA8DC"}


def ground_egg(mod):
    c = rgb(EGG_COLOURS.get(mod, "D8D2C0"))
    s, ctx = surface(96, 112)
    egg(ctx, 48, 60, 44, c, dark(c, 0.75))
    if mod >= 5:  # the finer eggs carry a band of their own
        ctx.save()
        ctx.translate(48, 60)
        ctx.scale(0.8, 1.0)
        ctx.arc(0, 0, 44, 0, 2 * math.pi)
        ctx.restore()
        ctx.clip()
        set_rgb(ctx, light(c, 0.55))
        ctx.rectangle(0, 54, 96, 10)
        ctx.fill()
        ctx.reset_clip()
        ctx.save()
        ctx.translate(48, 60)
        ctx.scale(0.8, 1.0)
        ctx.arc(0, 0, 44, 0, 2 * math.pi)
        ctx.restore()
        fill_stroke(ctx, None, dark(c, 0.5), 3)
    return s


def cocoon(mod):
    c = mix(rgb(EGG_COLOURS.get(mod, "D8D2C0")), rgb("C8B080"), 0.5)
    s, ctx = surface(80, 130)
    polyline(ctx, (40, 4), (40, 14))
    stroke(ctx, OUTLINE, 3)
    ctx.save()
    ctx.translate(40, 70)
    ctx.scale(0.55, 1.0)
    ctx.arc(0, 0, 56, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, c, dark(c, 0.5), 3)
    for i in range(5):
        y = 34 + i * 16
        ctx.move_to(16, y)
        ctx.curve_to(30, y + 6, 50, y + 6, 64, y)
    stroke(ctx, dark(c, 0.7), 2)
    return s


def nest():
    s, ctx = surface(200, 110)
    straw, edge = rgb("C8A060"), rgb("6E4A28")
    ctx.save()
    ctx.translate(100, 62)
    ctx.scale(1.0, 0.45)
    ctx.arc(0, 0, 94, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, straw, edge, 3)
    ctx.save()
    ctx.translate(100, 56)
    ctx.scale(1.0, 0.35)
    ctx.arc(0, 0, 70, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, dark(straw, 0.7), None, 0)
    set_rgb(ctx, dark(straw, 0.6))
    ctx.set_line_width(2)
    for i in range(14):
        x = 14 + i * 12.5
        polyline(ctx, (x, 70 + (i % 3) * 6), (x + 16, 58 + (i % 2) * 10))
    ctx.stroke()
    return s


def butterfly():
    s, ctx = surface(100, 80)
    wing = rgb("F6A83A")
    for sx in (-1, 1):
        ctx.save()
        ctx.translate(50, 40)
        ctx.scale(sx, 1)
        ctx.move_to(0, -4)
        ctx.curve_to(20, -40, 48, -30, 40, -4)
        ctx.curve_to(36, 6, 12, 4, 0, 0)
        ctx.move_to(0, 2)
        ctx.curve_to(16, 6, 34, 16, 22, 30)
        ctx.curve_to(12, 36, 4, 20, 0, 6)
        ctx.restore()
        fill_stroke(ctx, wing, dark(wing, 0.45), 2.5)
        ctx.arc(50 + sx * 26, 22, 5, 0, 2 * math.pi)
        fill_stroke(ctx, (1, 1, 1), None, 0)
    rounded_rect(ctx, 46, 20, 8, 44, 4)
    fill_stroke(ctx, OUTLINE, None, 0)
    ctx.move_to(49, 22)
    ctx.curve_to(44, 10, 40, 6, 36, 6)
    ctx.move_to(51, 22)
    ctx.curve_to(56, 10, 60, 6, 64, 6)
    stroke(ctx, OUTLINE, 2)
    return s


def snail():
    s, ctx = surface(110, 80)
    body, shell = rgb("E8C8A0"), rgb("B0834A")
    ctx.move_to(8, 70)
    ctx.curve_to(8, 56, 30, 58, 60, 60)
    ctx.line_to(96, 58)
    ctx.curve_to(104, 58, 106, 70, 96, 72)
    ctx.close_path()
    fill_stroke(ctx, body, dark(body, 0.5), 2.5)
    for dx in (0, 8):
        polyline(ctx, (92 + dx * 0.3, 58), (96 + dx, 38))
        stroke(ctx, dark(body, 0.5), 2.5)
        ctx.arc(96 + dx, 37, 3.5, 0, 2 * math.pi)
        fill_stroke(ctx, OUTLINE, None, 0)
    ctx.arc(50, 40, 26, 0, 2 * math.pi)
    fill_stroke(ctx, shell, dark(shell, 0.45), 3)
    ctx.move_to(50, 40)
    for k in range(1, 40):
        a = k * 0.4
        r = 2 + k * 0.55
        ctx.line_to(50 + r * math.cos(a), 40 + r * math.sin(a))
    stroke(ctx, dark(shell, 0.55), 2.5)
    return s


def food():
    s, ctx = surface(64, 64)
    c = rgb("8FD16A")
    ctx.arc(32, 36, 22, 0, 2 * math.pi)
    fill_stroke(ctx, c, dark(c, 0.45), 3)
    ctx.arc(25, 29, 6, 0, 2 * math.pi)
    set_rgb(ctx, (1, 1, 1), 0.6)
    ctx.fill()
    leaf(ctx, 42, 12, 9, rgb("4E9A3A"))
    return s


def ground_coin():
    s, ctx = surface(64, 64)
    coin(ctx, 32, 32, 28)
    return s


def breed_ground_path(name):
    m = re.fullmatch(r"egg_(\d+)\.png", name)
    if m:
        return ground_egg(int(m.group(1)))
    m = re.fullmatch(r"cocoon_(\d+)\.png", name)
    if m:
        return cocoon(int(m.group(1)))
    return {"nest.png": nest, "butterfly.png": butterfly, "snail.png": snail, "food.png": food,
            "coin.png": ground_coin}.get(name, lambda: None)()
