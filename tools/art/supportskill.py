"""The support skill screen's pictures: the scarecrow at every model its population levels name
(a straw figure on a cross of poles; later models wear a hat and then a cape)."""
import math

from art.style import dark, fill_stroke, light, rgb, rounded_rect, surface

RES = "Dialog/SupportiveSkillDialog/Res/"
WOOD = rgb("8A5A33")
STRAW = rgb("E3C15A")
HAT = rgb("5A3A2A")
CAPE = rgb("B23A3A")


def scarecrow(mod):
    s, ctx = surface(360, 360)
    # Poles: the upright and the arms' crossbar.
    rounded_rect(ctx, 168, 90, 24, 260, 8)
    fill_stroke(ctx, WOOD, dark(WOOD, 0.5), 4)
    rounded_rect(ctx, 50, 150, 260, 22, 8)
    fill_stroke(ctx, WOOD, dark(WOOD, 0.5), 4)
    if mod >= 3:
        ctx.move_to(120, 160)
        ctx.line_to(240, 160)
        ctx.line_to(270, 300)
        ctx.line_to(90, 300)
        ctx.close_path()
        fill_stroke(ctx, CAPE, dark(CAPE, 0.5), 4)
    # The straw body with its rope belt.
    ctx.move_to(135, 160)
    ctx.line_to(225, 160)
    ctx.line_to(240, 275)
    ctx.line_to(120, 275)
    ctx.close_path()
    fill_stroke(ctx, STRAW, dark(STRAW, 0.55), 4)
    rounded_rect(ctx, 128, 222, 104, 12, 5)
    fill_stroke(ctx, dark(WOOD, 0.8), None, 0)
    # Straw tufts at the hands.
    for x in (50, 310):
        for k in range(5):
            a = math.radians(-40 + 20 * k) + (0 if x > 180 else math.pi)
            ctx.move_to(x, 161)
            ctx.line_to(x + 28 * math.cos(a), 161 + 28 * math.sin(a))
        fill_stroke(ctx, None, dark(STRAW, 0.8), 5)
    # The head: a sack with two stitched eyes and a smile.
    ctx.arc(180, 110, 46, 0, 2 * math.pi)
    fill_stroke(ctx, light(STRAW, 0.35), dark(STRAW, 0.5), 4)
    for x in (163, 197):
        ctx.move_to(x - 7, 102)
        ctx.line_to(x + 7, 116)
        ctx.move_to(x + 7, 102)
        ctx.line_to(x - 7, 116)
    ctx.move_to(160, 130)
    ctx.curve_to(170, 142, 190, 142, 200, 130)
    fill_stroke(ctx, None, rgb("3A2410"), 4)
    if mod >= 2:
        rounded_rect(ctx, 110, 66, 140, 16, 6)
        fill_stroke(ctx, HAT, dark(HAT, 0.5), 3)
        rounded_rect(ctx, 145, 26, 70, 48, 10)
        fill_stroke(ctx, HAT, dark(HAT, 0.5), 3)
    return s


def models(d):
    mods = {1}
    for r in d.rows("PopulationLevel"):
        mods.update(int(m) for m in (r.get("BuildMods") or "").split(";") if m.strip().isdigit())
    return sorted(m for m in mods if m > 0)


def pieces(d):
    return {RES + "img_zyjn_muzhuang%d.png" % m: (scarecrow(m), None) for m in models(d)}
