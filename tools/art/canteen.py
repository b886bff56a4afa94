"""The talent canteen's pictures (the long feeding table, the plate each slot's mantis stands on,
the plus sign of an empty slot) and the train event dialog's currency pictures (coin, diamond,
experience and golden leaf, small and large)."""
import math

from art.style import dark, fill_stroke, light, rgb, rounded_rect, star_path, surface

RES = "Dialog/TalentCanteenDialog/Res/"
WOOD = rgb("8A5A33")
PLATE = rgb("E8DCC0")


def table():
    s, ctx = surface(940, 760)
    # Table top with darker planks, and a leaf runner down its middle.
    rounded_rect(ctx, 10, 60, 920, 640, 40)
    fill_stroke(ctx, WOOD, dark(WOOD, 0.5), 6)
    for k in range(1, 6):
        y = 60 + k * 640 / 6
        ctx.move_to(30, y)
        ctx.line_to(910, y)
    ctx.set_source_rgba(*dark(WOOD, 0.75), 1)
    ctx.set_line_width(4)
    ctx.stroke()
    return s


def plate():
    s, ctx = surface(360, 60)
    ctx.save()
    ctx.translate(180, 30)
    ctx.scale(170, 24)
    ctx.arc(0, 0, 1, 0, 6.2832)
    ctx.restore()
    fill_stroke(ctx, PLATE, dark(PLATE, 0.6), 4)
    return s


def plus():
    s, ctx = surface(160, 160)
    ctx.arc(80, 80, 74, 0, 6.2832)
    fill_stroke(ctx, rgb("2E3B4A"), light(rgb("7FC8F8"), 0.2), 6)
    rounded_rect(ctx, 68, 32, 24, 96, 10)
    rounded_rect(ctx, 32, 68, 96, 24, 10)
    fill_stroke(ctx, rgb("FFE9A8"), None, 0)
    return s


GOLD = rgb("F2C14E")
BLUE = rgb("5FC8F0")
EXP = rgb("7FC86A")
LEAFGOLD = rgb("E8B23A")


def coin(ctx, x, y, r):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    fill_stroke(ctx, GOLD, dark(GOLD, 0.55), r * 0.08)
    ctx.arc(x, y, r * 0.7, 0, 2 * math.pi)
    fill_stroke(ctx, light(GOLD, 0.25), dark(GOLD, 0.7), r * 0.05)


def diamond(ctx, x, y, r):
    ctx.move_to(x - r, y - r * 0.3)
    ctx.line_to(x - r * 0.5, y - r * 0.8)
    ctx.line_to(x + r * 0.5, y - r * 0.8)
    ctx.line_to(x + r, y - r * 0.3)
    ctx.line_to(x, y + r)
    ctx.close_path()
    fill_stroke(ctx, BLUE, dark(BLUE, 0.5), r * 0.08)
    ctx.move_to(x - r, y - r * 0.3)
    ctx.line_to(x + r, y - r * 0.3)
    ctx.set_source_rgb(*light(BLUE, 0.5))
    ctx.set_line_width(r * 0.06)
    ctx.stroke()


def exp_star(ctx, x, y, r):
    star_path(ctx, x, y, r, r * 0.5)
    fill_stroke(ctx, EXP, dark(EXP, 0.5), r * 0.08)


def gold_leaf(ctx, x, y, r):
    ctx.move_to(x, y - r)
    ctx.curve_to(x + r * 0.9, y - r * 0.5, x + r * 0.7, y + r * 0.6, x, y + r)
    ctx.curve_to(x - r * 0.7, y + r * 0.6, x - r * 0.9, y - r * 0.5, x, y - r)
    fill_stroke(ctx, LEAFGOLD, dark(LEAFGOLD, 0.5), r * 0.08)
    ctx.move_to(x, y - r * 0.8)
    ctx.line_to(x, y + r * 0.9)
    ctx.set_source_rgb(*dark(LEAFGOLD, 0.6))
    ctx.set_line_width(r * 0.06)
    ctx.stroke()


def icon(draw, size=120):
    s, ctx = surface(size, size)
    draw(ctx, size / 2, size / 2, size * 0.42)
    return s


def heap(draw):
    """The large picture: three of the small ones piled up."""
    s, ctx = surface(300, 300)
    for x, y in ((105, 185), (195, 185), (150, 115)):
        draw(ctx, x, y, 70)
    return s


def pieces(d):
    props = "Common/ImageRes/Props/"
    return {RES + "img_canteen_table.png": (table(), None), RES + "img_canteen_plate.png": (plate(), None),
            RES + "img_canteen_add.png": (plus(), None),
            props + "gold.png": (icon(coin), None), props + "zuanshi.png": (icon(diamond), None),
            props + "icon_daoju_jingyan.png": (icon(exp_star), None),
            props + "img_tongyong_jinshuye.png": (icon(gold_leaf), None),
            "Dialog/Common/Res/img_qiandao_jinshi.png": (heap(gold_leaf), None)}
