"""The breeding ground's touch answers: the burst where a tap hits the intruder."""
import math

from art.style import draw_pictures, fill_stroke, rgb, set_rgb, star_path, surface

GROUND = "Scene/MainScene/BreedGround/"


def hit_burst():
    s, ctx = surface(160, 160)
    star_path(ctx, 80, 80, 74, 30, points=8)
    fill_stroke(ctx, rgb("FFE08A"), rgb("E0572B"), 5)
    star_path(ctx, 80, 80, 40, 18, points=8)
    fill_stroke(ctx, rgb("FFFFFF"), rgb("F2A03D"), 3)
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 4
        ctx.move_to(80 + 50 * math.cos(a), 80 + 50 * math.sin(a))
        ctx.line_to(80 + 70 * math.cos(a), 80 + 70 * math.sin(a))
    set_rgb(ctx, rgb("E0572B"))
    ctx.set_line_width(4)
    ctx.stroke()
    return s


def pictures():
    """path -> drawing function."""
    return {GROUND + "hit.png": hit_burst}


def draw_all(d, out, root):
    """Draws every picture of this module; returns the paths drawn."""
    return draw_pictures(out, pictures())
