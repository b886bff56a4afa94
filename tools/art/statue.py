"""The statue on the breeding ground: its stone pedestal, the empty socket of each of its four
quarters, and the light that flashes over a quarter when a won piece lands in it. The quarters
match the pieces (art/collection.py statue_piece): drawn on the same 120-pixel canvas around its
centre, quarter n turned a quarter turn clockwise per step from the upper left."""
import math

from art.style import dark, draw_pictures, fill_stroke, light, rgb, set_rgb, surface

GROUND = "Scene/MainScene/BreedGround/"
STONE = rgb("8E8A80")


def quarter(ctx, piece):
    """The path of quarter piece (1 to 4) on the 120-pixel canvas, as the pieces are cut."""
    ctx.save()
    ctx.translate(60, 60)
    ctx.rotate(math.pi / 2 * (piece - 1))
    ctx.move_to(-6, -6)
    ctx.line_to(-52, -6)
    ctx.arc(-6, -6, 46, math.pi, math.pi * 1.5)
    ctx.close_path()
    ctx.restore()


def socket(piece):
    """An empty quarter: a sunken stone bed with a dashed rim, so the missing pieces read."""
    s, ctx = surface(120, 120)
    quarter(ctx, piece)
    ctx.set_source_rgba(*dark(STONE, 0.75), 0.55)
    ctx.fill_preserve()
    ctx.set_dash([6, 5])
    set_rgb(ctx, light(STONE, 0.35))
    ctx.set_line_width(3)
    ctx.stroke()
    return s


def glow(piece):
    """The flash over a quarter: a warm light a little larger than the piece."""
    s, ctx = surface(120, 120)
    quarter(ctx, piece)
    ctx.set_source_rgba(1.0, 0.95, 0.7, 0.9)
    ctx.fill_preserve()
    ctx.set_source_rgba(1.0, 1.0, 1.0, 1.0)
    ctx.set_line_width(7)
    ctx.stroke()
    return s


def pedestal():
    """The plinth the round statue stands on."""
    s, ctx = surface(200, 90)
    ctx.move_to(30, 10)
    ctx.line_to(170, 10)
    ctx.line_to(186, 60)
    ctx.line_to(14, 60)
    ctx.close_path()
    fill_stroke(ctx, STONE, dark(STONE, 0.5), 4)
    ctx.rectangle(6, 60, 188, 24)
    fill_stroke(ctx, dark(STONE, 0.85), dark(STONE, 0.5), 4)
    set_rgb(ctx, light(STONE, 0.3))
    ctx.set_line_width(3)
    ctx.move_to(40, 22)
    ctx.line_to(160, 22)
    ctx.stroke()
    return s


def pictures():
    out = {GROUND + "statue_base.png": pedestal}
    for n in range(1, 5):
        out[GROUND + "statue_slot_%d.png" % n] = lambda n=n: socket(n)
        out[GROUND + "statue_light_%d.png" % n] = lambda n=n: glow(n)
    return out


def draw_all(d, out, root):
    """Draws every picture of this module; returns the paths drawn."""
    return draw_pictures(out, pictures())
