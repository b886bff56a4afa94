"""The market's entries: one picture each, what the entry leads to drawn on its own ground."""
import math

from art import mantis
from art.items import OUTLINE, crown, gate, net, tower
from art.style import dark, fill_stroke, light, polyline, rgb, rounded_rect, set_rgb, star_path, surface

FOLDER = "Dialog/Market/Image/"
W, H = 200, 180


def _ground(ctx, top, bottom):
    rounded_rect(ctx, 4, 4, W - 8, H - 8, 26)
    ctx.save()
    ctx.clip_preserve()
    set_rgb(ctx, top)
    ctx.fill()
    set_rgb(ctx, bottom)
    ctx.rectangle(0, H * 0.62, W, H)
    ctx.fill()
    ctx.restore()
    rounded_rect(ctx, 4, 4, W - 8, H - 8, 26)
    fill_stroke(ctx, None, OUTLINE, 5)


def _figure(ctx, d, x, y, k, wings=True):
    t = d.types[len(d.types) // 2]
    ctx.save()
    ctx.translate(x - mantis.W * k / 2, y - mantis.H * k / 2)
    ctx.scale(k, k)
    mantis.draw_figure(ctx, d.type_styles(t), wings=wings)
    ctx.restore()


def bowls(d):
    s, ctx = surface(W, H)
    _ground(ctx, rgb("F2D9A0"), rgb("C89A5A"))
    ctx.arc(100, 128, 9, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("F6D04A"), OUTLINE, 3)
    for i, x in enumerate((46, 100, 154)):
        y = 112 - (18 if i == 1 else 0)
        ctx.move_to(x - 34, y + 20)
        ctx.curve_to(x - 34, y - 30, x + 34, y - 30, x + 34, y + 20)
        ctx.close_path()
        fill_stroke(ctx, rgb("B0603A"), OUTLINE, 4)
        polyline(ctx, (x - 22, y - 2), (x - 6, y - 14))
        set_rgb(ctx, light(rgb("B0603A"), 0.45))
        ctx.set_line_width(5)
        ctx.stroke()
    return s


def specimen(d):
    s, ctx = surface(W, H)
    _ground(ctx, rgb("8A6A4A"), rgb("7A5A3A"))
    rounded_rect(ctx, 26, 22, 148, 128, 10)
    fill_stroke(ctx, rgb("F4EBD0"), rgb("5A3A1A"), 8)
    _figure(ctx, d, 100, 86, 0.62)
    for x, y in ((40, 36), (160, 36)):
        ctx.arc(x, y, 5, 0, 2 * math.pi)
        fill_stroke(ctx, rgb("E84A4A"), OUTLINE, 2)
    return s


def duel(d):
    s, ctx = surface(W, H)
    _ground(ctx, rgb("E8704A"), rgb("A83A2A"))
    for sign in (-1, 1):
        ctx.save()
        ctx.translate(100, 92)
        ctx.rotate(sign * 0.75)
        ctx.move_to(-8, 56)
        ctx.line_to(-8, -44)
        ctx.line_to(0, -66)
        ctx.line_to(8, -44)
        ctx.line_to(8, 56)
        ctx.close_path()
        fill_stroke(ctx, rgb("DDE4EA"), OUTLINE, 4)
        rounded_rect(ctx, -24, 30, 48, 12, 5)
        fill_stroke(ctx, rgb("F6D04A"), OUTLINE, 3)
        rounded_rect(ctx, -7, 42, 14, 24, 4)
        fill_stroke(ctx, rgb("8A5A3A"), OUTLINE, 3)
        ctx.restore()
    star_path(ctx, 100, 92, 16, 7)
    fill_stroke(ctx, rgb("FFF2A0"), OUTLINE, 3)
    return s


def catch(d):
    s, ctx = surface(W, H)
    _ground(ctx, rgb("9BD8F0"), rgb("6CB04A"))
    for i in range(7):
        x = 16 + i * 28
        polyline(ctx, (x, 176), (x + 6, 122 - (i % 3) * 8), (x + 12, 176))
        fill_stroke(ctx, rgb("4E9A3A"), dark(rgb("4E9A3A"), 0.6), 2)
    _figure(ctx, d, 126, 110, 0.45)
    ctx.save()
    ctx.translate(-10, -6)
    net(ctx, 100, 86, 62)
    ctx.restore()
    return s


def daily(d):
    s, ctx = surface(W, H)
    _ground(ctx, rgb("A8D8A0"), rgb("6C9A5A"))
    rounded_rect(ctx, 42, 36, 116, 112, 14)
    fill_stroke(ctx, (1, 1, 1), OUTLINE, 4)
    ctx.save()
    rounded_rect(ctx, 42, 36, 116, 112, 14)
    ctx.clip()
    ctx.rectangle(42, 36, 116, 32)
    fill_stroke(ctx, rgb("E84A4A"), None, 0)
    ctx.restore()
    rounded_rect(ctx, 42, 36, 116, 112, 14)
    fill_stroke(ctx, None, OUTLINE, 4)
    for x in (68, 132):
        rounded_rect(ctx, x - 5, 26, 10, 22, 4)
        fill_stroke(ctx, rgb("8A8F96"), OUTLINE, 2.5)
    polyline(ctx, (76, 106), (94, 124), (126, 86))
    set_rgb(ctx, rgb("3F8E5A"))
    ctx.set_line_width(11)
    ctx.stroke()
    return s


def climb(d):
    s, ctx = surface(W, H)
    _ground(ctx, rgb("B8C8E8"), rgb("7A8AA8"))
    tower(ctx, 100, 96, 66, rgb("C8A878"))
    ctx.move_to(150, 40)
    ctx.line_to(150, 14)
    ctx.line_to(176, 22)
    ctx.line_to(150, 30)
    fill_stroke(ctx, rgb("E84A4A"), OUTLINE, 3)
    return s


def boss(d):
    s, ctx = surface(W, H)
    _ground(ctx, rgb("5A3A6A"), rgb("3A2A4A"))
    gate(ctx, 100, 112, 56, rgb("8A7A9A"))
    # Two red eyes in the gate's dark.
    for x in (88, 112):
        ctx.arc(x, 122, 6, 0, 2 * math.pi)
        fill_stroke(ctx, rgb("FF5A4A"), None, 0)
    crown(ctx, 100, 40, 34)
    return s


def molt(d):
    s, ctx = surface(W, H)
    _ground(ctx, rgb("E0C8F0"), rgb("A888C8"))
    for sign in (-1, 1):
        ctx.save()
        ctx.translate(100, 96)
        ctx.scale(sign, 1)
        ctx.move_to(0, 0)
        ctx.curve_to(30, -70, 86, -62, 84, -20)
        ctx.curve_to(82, 10, 40, 18, 0, 8)
        ctx.close_path()
        fill_stroke(ctx, (0.85, 0.95, 1.0, 0.9), OUTLINE, 4)
        polyline(ctx, (6, 2), (60, -40))
        polyline(ctx, (6, 4), (72, -8))
        set_rgb(ctx, rgb("8AB0D0"))
        ctx.set_line_width(2.5)
        ctx.stroke()
        ctx.restore()
    ctx.save()
    ctx.translate(100, 112)
    ctx.scale(0.55, 1)
    ctx.arc(0, 0, 34, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, rgb("C8A060"), OUTLINE, 4)
    for y in (98, 112, 126):
        polyline(ctx, (86, y), (114, y + 4))
    set_rgb(ctx, dark(rgb("C8A060"), 0.7))
    ctx.set_line_width(3)
    ctx.stroke()
    return s


def talent(d):
    s, ctx = surface(W, H)
    _ground(ctx, rgb("F6E08A"), rgb("D8A84A"))
    star_path(ctx, 100, 90, 66, 30)
    fill_stroke(ctx, rgb("FFF2A0"), OUTLINE, 4)
    polyline(ctx, (108, 46), (82, 96), (102, 96), (90, 136), (122, 80), (102, 80), (114, 46))
    ctx.close_path()
    fill_stroke(ctx, rgb("F09A3A"), OUTLINE, 4)
    return s


ENTRIES = {"SanXianGuiDong": bowls, "Specimen": specimen, "oneByOne": duel, "catchMantis": catch,
           "DayDungeon": daily, "TowerDungeon": climb, "BossDungeon": boss, "YuHua": molt, "Talent": talent}


def path(entry):
    return FOLDER + "market_%s.png" % entry


def pieces(d):
    return {path(k): (draw(d), None) for k, draw in ENTRIES.items()}
