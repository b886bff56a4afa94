"""The talent canteen's pictures: the long feeding table, the plate each slot's mantis stands on and
the plus sign of an empty slot."""
from art.style import dark, fill_stroke, light, rgb, rounded_rect, surface

RES = "Dialog/TalentCanteenDialog/Res/"
WOOD = rgb("8A5A33")
PLATE = rgb("E8DCC0")
LEAF = rgb("6FAF4A")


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
    rounded_rect(ctx, 400, 90, 140, 580, 30)
    fill_stroke(ctx, light(LEAF, 0.1), dark(LEAF, 0.6), 4)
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


def pieces(d):
    return {RES + "img_canteen_table.png": (table(), None), RES + "img_canteen_plate.png": (plate(), None),
            RES + "img_canteen_add.png": (plus(), None)}
