"""Grounds drawn where a dialog showed a flat colour: the chapter map's meadow, the tower's floors
and windows, and the gift box of the packs."""
import math

from art.items import OUTLINE
from art.style import dark, fill_stroke, grass_tufts, light, polyline, rgb, rounded_rect, set_rgb, star_path, surface

TOWER = "Dialog/ClimbingTowerDialog/Image/"


def map_ground():
    w, h = 1600, 1500
    s, ctx = surface(w, h)
    set_rgb(ctx, rgb("8CC06E"))
    ctx.paint()
    # Lighter and darker meadow patches, then a winding sand road and tufts, all from fixed numbers.
    for i in range(26):
        x, y = (i * 389) % w, (i * 577) % h
        r = 90 + (i * 37) % 120
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(1.6, 1)
        ctx.arc(0, 0, r, 0, 2 * math.pi)
        ctx.restore()
        set_rgb(ctx, rgb("9CCC7A") if i % 2 else rgb("7CB260"))
        ctx.fill()
    ctx.move_to(-20, 1300)
    ctx.curve_to(400, 1100, 300, 800, 800, 760)
    ctx.curve_to(1300, 720, 1100, 300, 1620, 200)
    set_rgb(ctx, rgb("6A8A4A"))
    ctx.set_line_width(86)
    ctx.stroke_preserve()
    set_rgb(ctx, rgb("E4CC94"))
    ctx.set_line_width(70)
    ctx.stroke()
    grass_tufts(ctx, w, 40, h - 20, rgb("5E9A46"), 140, 3)
    for i in range(18):
        x, y = 60 + (i * 263) % (w - 120), 60 + (i * 419) % (h - 120)
        ctx.arc(x, y, 7, 0, 2 * math.pi)
        fill_stroke(ctx, (rgb("F6D04A"), rgb("F4F4F4"), rgb("E884B0"))[i % 3], OUTLINE, 2)
    return s


def tower_floor():
    """One storey of the tower: stone courses on a wall, darker at its sides."""
    w, h = 900, 300
    s, ctx = surface(w, h)
    stone = rgb("8A7458")
    rounded_rect(ctx, 3, 3, w - 6, h - 6, 18)
    fill_stroke(ctx, stone, None, 0)
    ctx.save()
    rounded_rect(ctx, 3, 3, w - 6, h - 6, 18)
    ctx.clip()
    for row in range(6):
        y = 6 + row * 50
        shift = 60 if row % 2 else 0
        for k in range(-1, 9):
            x = k * 120 + shift
            rounded_rect(ctx, x + 4, y + 4, 112, 42, 8)
            set_rgb(ctx, light(stone, 0.08 * ((row * 3 + k) % 3)))
            ctx.fill_preserve()
            set_rgb(ctx, dark(stone, 0.7))
            ctx.set_line_width(3)
            ctx.stroke()
    ctx.restore()
    rounded_rect(ctx, 3, 3, w - 6, h - 6, 18)
    fill_stroke(ctx, None, OUTLINE, 6)
    return s


def tower_window():
    w, h = 90, 120
    s, ctx = surface(w, h)
    ctx.move_to(8, h - 6)
    ctx.line_to(8, 44)
    ctx.arc(45, 44, 37, math.pi, 0)
    ctx.line_to(82, h - 6)
    ctx.close_path()
    fill_stroke(ctx, rgb("F6D67A"), OUTLINE, 6)
    polyline(ctx, (45, 10), (45, h - 6))
    polyline(ctx, (8, 64), (82, 64))
    set_rgb(ctx, rgb("6A4A2A"))
    ctx.set_line_width(6)
    ctx.stroke()
    return s


def tick():
    s, ctx = surface(64, 64)
    polyline(ctx, (10, 34), (26, 50), (54, 14))
    set_rgb(ctx, OUTLINE)
    ctx.set_line_width(16)
    ctx.stroke()
    polyline(ctx, (10, 34), (26, 50), (54, 14))
    set_rgb(ctx, rgb("6CC24A"))
    ctx.set_line_width(9)
    ctx.stroke()
    return s


def gift():
    """A gift box in gold and blue with a star on its lid: the god pack's button, the three-day pack's offer."""
    s, ctx = surface(140, 140)
    gold, blue = rgb("F2C14E"), rgb("4A7BD0")
    rounded_rect(ctx, 22, 60, 96, 70, 10)
    fill_stroke(ctx, blue, OUTLINE, 5)
    rounded_rect(ctx, 14, 40, 112, 28, 8)
    fill_stroke(ctx, light(blue, 0.2), OUTLINE, 5)
    for x, y, ww, hh in ((60, 40, 20, 90),):
        ctx.rectangle(x, y, ww, hh)
        fill_stroke(ctx, gold, OUTLINE, 4)
    for sign in (-1, 1):
        ctx.move_to(70, 40)
        ctx.curve_to(70 + sign * 10, 10, 70 + sign * 44, 14, 70 + sign * 26, 38)
        ctx.close_path()
        fill_stroke(ctx, gold, OUTLINE, 4)
    star_path(ctx, 104, 26, 16, 7)
    fill_stroke(ctx, rgb("FFF2A0"), OUTLINE, 3)
    return s


def temple(lit):
    """The heroes' temple: a gold roof on four pillars over three steps, its flame in the middle
    (tall and ringed with light when lit by energy)."""
    s, ctx = surface(260, 260)
    if lit:
        for k in range(6):
            ctx.arc(130, 130, 120 - k * 14, 0, 2 * math.pi)
            set_rgb(ctx, rgb("FFE066"), 0.08)
            ctx.fill()
    for i, (w, y) in enumerate(((220, 226), (196, 210), (172, 194))):
        rounded_rect(ctx, 130 - w / 2, y, w, 18, 4)
        fill_stroke(ctx, light(rgb("C8B48A"), 0.1 * i), OUTLINE, 4)
    for x in (62, 100, 160, 198):
        rounded_rect(ctx, x - 10, 100, 20, 94, 4)
        fill_stroke(ctx, rgb("F4EBD0"), OUTLINE, 4)
    polyline(ctx, (24, 104), (130, 38), (236, 104))
    ctx.close_path()
    fill_stroke(ctx, rgb("F2C14E"), OUTLINE, 5)
    rounded_rect(ctx, 34, 96, 192, 14, 4)
    fill_stroke(ctx, rgb("D8A030"), OUTLINE, 4)
    star_path(ctx, 130, 76, 14, 6)
    fill_stroke(ctx, rgb("FFF2A0"), OUTLINE, 3)
    r = 30 if lit else 18
    flame_y = 170 if lit else 176
    ctx.move_to(130, flame_y + r * 0.6)
    ctx.curve_to(130 - r, flame_y + r * 0.6, 130 - r * 0.6, flame_y - r * 0.4, 130, flame_y - r * 1.3)
    ctx.curve_to(130 + r * 0.6, flame_y - r * 0.4, 130 + r, flame_y + r * 0.6, 130, flame_y + r * 0.6)
    ctx.close_path()
    fill_stroke(ctx, rgb("F07A2A"), OUTLINE, 3)
    return s


def pieces(d):
    return {
        "Dialog/ChapterMapDialog/Image/map_ground.png": (map_ground(), None),
        TOWER + "tower_floor.png": (tower_floor(), None),
        TOWER + "tower_window.png": (tower_window(), None),
        "Common/ImageRes/UI/icon_tick.png": (tick(), None),
        "Dialog/MantisHeroBuildDialog/Image/temple.png": (temple(False), None),
        "Dialog/MantisHeroBuildDialog/Image/temple_lit.png": (temple(True), None),
        "Common/ImageRes/UI/icon_gift.png": (gift(), None),
    }
