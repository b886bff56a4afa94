"""Skill and talent icons, each drawn from its own row: the symbol from what its name says (a
blade, a shield, a flame...), or, for a name no word here knows, one picked by its id; the plate's
colour from its kind; a talent's frame and pips from its level. A new row gets an icon of its own."""
import math
import zlib

from art import symbols
from art.style import dark, fill_stroke, light, polyline, rgb, rounded_rect, set_rgb, star_path, surface

INK = rgb("3A2A1A")
# Plate colours by talent kind (Talent.SkillType): passive, trigger, super skill, support; duel skills.
KIND_COLOURS = {"1": rgb("4A90D9"), "2": rgb("D9534F"), "3": rgb("F0A030"), "4": rgb("6CC24A"), "duel": rgb("A060E0")}
# Talent level frames: grey, green, blue, purple, orange.
LEVEL_COLOURS = [rgb(c) for c in ("9AA5AE", "6CC24A", "4A90D9", "A060E0", "F0A030")]


def inked_stroke(ctx, colour, width, ink_width):
    """Strokes the current path in its colour over a wider ink line, then clears it."""
    set_rgb(ctx, INK)
    ctx.set_line_width(ink_width)
    ctx.stroke_preserve()
    set_rgb(ctx, colour)
    ctx.set_line_width(width)
    ctx.stroke()


def shield(ctx, x, y, r, c=rgb("B8C8D8")):
    ctx.move_to(x, y - r)
    ctx.curve_to(x + r * 0.5, y - r * 0.75, x + r * 0.8, y - r * 0.8, x + r * 0.85, y - r * 0.8)
    ctx.curve_to(x + r * 0.9, y + r * 0.2, x + r * 0.4, y + r * 0.75, x, y + r)
    ctx.curve_to(x - r * 0.4, y + r * 0.75, x - r * 0.9, y + r * 0.2, x - r * 0.85, y - r * 0.8)
    ctx.curve_to(x - r * 0.8, y - r * 0.8, x - r * 0.5, y - r * 0.75, x, y - r)
    ctx.close_path()
    fill_stroke(ctx, c, INK, 3.5)
    polyline(ctx, (x, y - r * 0.75), (x, y + r * 0.75))
    set_rgb(ctx, light(c, 0.5))
    ctx.set_line_width(4)
    ctx.stroke()


def drop(ctx, x, y, r, c=rgb("D8303A")):
    ctx.move_to(x, y - r)
    ctx.curve_to(x + r * 0.3, y - r * 0.4, x + r * 0.75, y, x + r * 0.75, y + r * 0.3)
    ctx.arc(x, y + r * 0.3, r * 0.75, 0, math.pi)
    ctx.curve_to(x - r * 0.75, y, x - r * 0.3, y - r * 0.4, x, y - r)
    ctx.close_path()
    fill_stroke(ctx, c, INK, 3.5)
    ctx.arc(x - r * 0.3, y + r * 0.3, r * 0.15, 0, 2 * math.pi)
    fill_stroke(ctx, light(c, 0.6), None, 0)


def flame(ctx, x, y, r, c=rgb("F07A2A")):
    for k, col in ((1.0, c), (0.55, rgb("FFE066"))):
        rr = r * k
        yy = y + r * (1 - k) * 0.6
        ctx.move_to(x, yy + rr)
        ctx.curve_to(x - rr, yy + rr, x - rr, yy, x - rr * 0.3, yy - rr * 0.4)
        ctx.curve_to(x - rr * 0.2, yy - rr * 0.1, x, yy - rr * 0.2, x + rr * 0.05, yy - rr)
        ctx.curve_to(x + rr * 0.8, yy - rr * 0.5, x + rr, yy + rr * 0.2, x + rr * 0.6, yy + rr * 0.7)
        ctx.curve_to(x + rr * 0.4, yy + rr, x + rr * 0.2, yy + rr, x, yy + rr)
        ctx.close_path()
        fill_stroke(ctx, col, INK if k == 1.0 else None, 3.5)


def bolt(ctx, x, y, r, c=rgb("FFE066")):
    polyline(ctx, (x + r * 0.2, y - r), (x - r * 0.55, y + r * 0.1), (x - r * 0.05, y + r * 0.1), (x - r * 0.3, y + r),
             (x + r * 0.6, y - r * 0.2), (x + r * 0.05, y - r * 0.2), (x + r * 0.35, y - r))
    ctx.close_path()
    fill_stroke(ctx, c, INK, 3.5)


def swirl(ctx, x, y, r, c=rgb("DFF4FF")):
    for k in range(3):
        a0 = k * 2 * math.pi / 3
        ctx.new_path()
        for i in range(21):
            t = i / 20.0
            a = a0 + t * 2.2
            rr = r * (0.2 + 0.8 * t)
            (ctx.line_to if i else ctx.move_to)(x + rr * math.cos(a), y + rr * math.sin(a))
        inked_stroke(ctx, c, 5, 9)


def slashes(ctx, x, y, r, count=2, c=rgb("F4F8FF")):
    for k in range(count):
        dx = (k - (count - 1) / 2) * r * 0.5
        ctx.move_to(x + dx - r * 0.5, y + r * 0.8)
        ctx.curve_to(x + dx - r * 0.1, y, x + dx + r * 0.1, y - r * 0.4, x + dx + r * 0.5, y - r * 0.9)
        ctx.curve_to(x + dx + r * 0.15, y - r * 0.3, x + dx, y + r * 0.2, x + dx - r * 0.5, y + r * 0.8)
        ctx.close_path()
        fill_stroke(ctx, c, INK, 3)


def burst(ctx, x, y, r, c=rgb("FFE066")):
    star_path(ctx, x, y, r, r * 0.45, points=8)
    fill_stroke(ctx, c, INK, 3.5)
    ctx.arc(x, y, r * 0.25, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("E84A4A"), None, 0)


def counter(ctx, x, y, r, c=rgb("F4F8FF")):
    """A turned-back arrow: the blow returned."""
    ctx.new_path()
    ctx.arc(x, y, r * 0.65, math.pi * 0.9, math.pi * 2.2)
    inked_stroke(ctx, c, 8, 14)
    ex, ey = x + r * 0.65 * math.cos(math.pi * 2.2), y + r * 0.65 * math.sin(math.pi * 2.2)
    polyline(ctx, (ex - r * 0.4, ey - r * 0.05), (ex + r * 0.1, ey + r * 0.45), (ex + r * 0.35, ey - r * 0.25))
    ctx.close_path()
    fill_stroke(ctx, c, INK, 3)


def cross(ctx, x, y, r, c=rgb("6CE07A")):
    w = r * 0.36
    polyline(ctx, (x - w, y - r), (x + w, y - r), (x + w, y - w), (x + r, y - w), (x + r, y + w), (x + w, y + w),
             (x + w, y + r), (x - w, y + r), (x - w, y + w), (x - r, y + w), (x - r, y - w), (x - w, y - w))
    ctx.close_path()
    fill_stroke(ctx, c, INK, 3.5)


def snowflake(ctx, x, y, r, c=rgb("BFEFFF")):
    for k in range(3):
        a = k * math.pi / 3
        dx, dy = math.cos(a) * r, math.sin(a) * r
        polyline(ctx, (x - dx, y - dy), (x + dx, y + dy))
    inked_stroke(ctx, c, 6, 11)
    ctx.arc(x, y, r * 0.22, 0, 2 * math.pi)
    fill_stroke(ctx, c, INK, 3)


def drum(ctx, x, y, r):
    ctx.save()
    ctx.translate(x, y - r * 0.45)
    ctx.scale(1, 0.35)
    ctx.arc(0, 0, r * 0.8, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, rgb("F4EBD0"), INK, 3)
    rounded_rect(ctx, x - r * 0.8, y - r * 0.45, r * 1.6, r * 1.1, r * 0.2)
    fill_stroke(ctx, rgb("C8453E"), INK, 3.5)
    for k in range(4):
        xx = x - r * 0.6 + k * r * 0.4
        polyline(ctx, (xx, y - r * 0.3), (xx + r * 0.2, y + r * 0.5))
    set_rgb(ctx, rgb("F6D04A"))
    ctx.set_line_width(3)
    ctx.stroke()
    for sign in (-1, 1):
        polyline(ctx, (x + sign * r * 0.2, y - r * 0.6), (x + sign * r * 0.75, y - r * 1.05))
        set_rgb(ctx, INK)
        ctx.set_line_width(6)
        ctx.stroke()


def scarecrow(ctx, x, y, r):
    polyline(ctx, (x, y - r * 0.4), (x, y + r))
    polyline(ctx, (x - r * 0.8, y - r * 0.1), (x + r * 0.8, y - r * 0.1))
    set_rgb(ctx, rgb("8A5A34"))
    ctx.set_line_width(8)
    ctx.stroke()
    ctx.arc(x, y - r * 0.55, r * 0.32, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("F2D9A0"), INK, 3)
    polyline(ctx, (x - r * 0.5, y - r * 0.75), (x, y - r * 1.05), (x + r * 0.5, y - r * 0.75))
    ctx.close_path()
    fill_stroke(ctx, rgb("C8A060"), INK, 3)


def charge(ctx, x, y, r):
    symbols.chevrons(ctx, x, y, r * 0.85, 2, rgb("F4F8FF"))


def will(ctx, x, y, r):
    symbols.heart(ctx, x, y + r * 0.15, r * 0.75, rgb("E84A5A"))
    symbols.halo(ctx, x, y - r * 0.75, r * 0.55)


def fallback(ctx, x, y, r, n):
    """For a name no word here knows: one of a few marks, picked by the row's id."""
    k = n % 4
    if k == 0:
        star_path(ctx, x, y, r, r * 0.45)
        fill_stroke(ctx, rgb("FFF2A0"), INK, 3.5)
    elif k == 1:
        ctx.arc(x, y, r * 0.7, 0, 2 * math.pi)
        fill_stroke(ctx, rgb("BFEFFF"), INK, 3.5)
        ctx.arc(x - r * 0.25, y - r * 0.25, r * 0.2, 0, 2 * math.pi)
        fill_stroke(ctx, (1, 1, 1), None, 0)
    elif k == 2:
        polyline(ctx, (x, y - r), (x + r * 0.8, y), (x, y + r), (x - r * 0.8, y))
        ctx.close_path()
        fill_stroke(ctx, rgb("C8A0F0"), INK, 3.5)
    else:
        slashes(ctx, x, y, r, 3)


# A word of the name -> the symbol; the first that the name holds is drawn.
WORDS = (
    ("旋风", swirl), ("雷", bolt), ("烈焰", flame), ("狂暴", flame), ("火", flame),
    ("盾", shield), ("守护", shield), ("外壳", shield), ("甲", shield),
    ("吸血", drop), ("连击", lambda c, x, y, r: slashes(c, x, y, r, 2)), ("致命", burst), ("暴击", burst),
    ("反击", counter), ("治疗", cross), ("冰", snowflake), ("战鼓", drum), ("稻草人", scarecrow), ("嘲讽", scarecrow),
    ("神速", charge), ("突袭", charge), ("冲锋", charge), ("疾风", lambda c, x, y, r: symbols.wind(c, x, y, r * 0.9)),
    ("不灭", will), ("意志", will), ("飞刀", lambda c, x, y, r: symbols.blade(c, x, y, r * 1.05)),
    ("刀", lambda c, x, y, r: symbols.blade(c, x, y, r * 1.05)), ("斩", lambda c, x, y, r: slashes(c, x, y, r, 1)),
    ("一击", burst),
)


def _symbol(ctx, x, y, r, name, ident):
    draw = next((f for w, f in WORDS if w in name), None)
    if draw:
        draw(ctx, x, y, r)
    else:
        fallback(ctx, x, y, r, zlib.crc32(ident.encode("utf-8")))


def _plate(ctx, colour, size):
    rounded_rect(ctx, 3, 3, size - 6, size - 6, size * 0.2)
    fill_stroke(ctx, dark(colour, 0.75), dark(colour, 0.4), 4)
    ctx.save()
    rounded_rect(ctx, 3, 3, size - 6, size - 6, size * 0.2)
    ctx.clip()
    ctx.arc(size / 2, size * 0.42, size * 0.42, 0, 2 * math.pi)
    set_rgb(ctx, light(colour, 0.15))
    ctx.fill()
    ctx.restore()


def skill_icon(name, ident, kind):
    """A skill's or a super skill's icon on its kind's plate."""
    colour = KIND_COLOURS.get(kind, rgb("8A8F96"))
    s, ctx = surface(100, 100)
    _plate(ctx, colour, 100)
    _symbol(ctx, 50, 50, 30, name, ident)
    return s


def talent_icon(name, ident, kind, level):
    """A talent at a level: its symbol on its kind's plate, in the level's frame with a pip per level."""
    frame = LEVEL_COLOURS[max(0, min(level, len(LEVEL_COLOURS)) - 1)]
    colour = KIND_COLOURS.get(kind, rgb("8A8F96"))
    s, ctx = surface(100, 100)
    rounded_rect(ctx, 3, 3, 94, 94, 18)
    fill_stroke(ctx, frame, dark(frame, 0.45), 4)
    rounded_rect(ctx, 11, 11, 78, 78, 12)
    fill_stroke(ctx, dark(colour, 0.75), dark(frame, 0.5), 2.5)
    ctx.save()
    rounded_rect(ctx, 11, 11, 78, 78, 12)
    ctx.clip()
    ctx.arc(50, 42, 34, 0, 2 * math.pi)
    set_rgb(ctx, light(colour, 0.15))
    ctx.fill()
    ctx.restore()
    _symbol(ctx, 50, 46, 25, name, ident)
    for k in range(level):
        ctx.arc(50 + (k - (level - 1) / 2) * 12, 88, 4, 0, 2 * math.pi)
        fill_stroke(ctx, rgb("FFF6C8"), dark(frame, 0.45), 1.5)
    return s


def row_for_icon(d, icon):
    """(name, id, kind) of the skill or talent whose Icon is icon; kind is the talent's SkillType
    or "duel" for a duel skill."""
    for r in d.rows("Talent"):
        if r.get("Icon") == icon:
            return r.get("Name", ""), r.get("ID", icon), r.get("SkillType", "")
    for r in d.rows("Skill"):
        if r.get("Icon") == icon:
            return r.get("Name", ""), r.get("ID", icon), "duel"
    return "", icon, ""
