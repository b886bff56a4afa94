"""The catch mini-game's pictures: the meadow, the timer bar, the caught-mantis slots, the aiming
dots, the entry dialog's banner, and the frames of the cage, grass, glow and silhouette
skeletons (the skeletons themselves are written by tools/make_catch_templates.py)."""
import math
import random

from art.style import (dark, disc_surface, fill_stroke, light, polyline, rgb, rounded_rect, set_rgb, stroke, surface,
                       text)
from figure_paths import CAGE_FRAMES, GRASS_FRAMES

IMG = "Scene/CatchScene/Image/"
RES = "Dialog/Catch/Res/"
PIC = "Spine/Catch/"
GRASS = rgb("3E7A2A")
WOOD = rgb("8A5A2B")
# Glow colours from a faint voice (1) to the strongest (5).
GLOWS = ["FFF176", "FFD54F", "FFB300", "FF8F00", "FF3D00"]


def meadow():
    """A meadow seen from above, darker towards the bottom where the cage stands."""
    w, h = 540, 960
    s, ctx = surface(w, h)
    for y in range(h):
        t = y / h
        set_rgb(ctx, (0.40 - 0.12 * t, 0.62 - 0.14 * t, 0.28 - 0.08 * t))
        ctx.rectangle(0, y, w, 1)
        ctx.fill()
    rnd = random.Random(2601)
    for _ in range(700):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        ln = rnd.uniform(6, 14)
        set_rgb(ctx, light(GRASS, rnd.uniform(0.0, 0.35)), 0.7)
        ctx.set_line_width(1.5)
        polyline(ctx, (x, y), (x + rnd.uniform(-3, 3), y - ln))
        ctx.stroke()
    for _ in range(40):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h * 0.8)
        set_rgb(ctx, rgb(rnd.choice(["FFFFFF", "FFE066", "F2A0C8"])), 0.9)
        ctx.arc(x, y, 2.5, 0, 2 * math.pi)
        ctx.fill()
    # The cage's patch of bare earth.
    ctx.save()
    ctx.translate(w / 2, h - 150)
    ctx.scale(1.6, 0.7)
    ctx.arc(0, 0, 70, 0, 2 * math.pi)
    ctx.restore()
    set_rgb(ctx, rgb("7A6238"), 0.8)
    ctx.fill()
    return s


def bar(w, h, c, edge):
    s, ctx = surface(w, h)
    rounded_rect(ctx, 2, 2, w - 4, h - 4, (h - 4) / 2)
    fill_stroke(ctx, c, edge, 3)
    return s


def slot():
    s, ctx = surface(170, 170)
    rounded_rect(ctx, 5, 5, 160, 160, 30)
    fill_stroke(ctx, rgb("2B3A4A"), rgb("C9A227"), 6)
    return s


def unknown():
    s, ctx = surface(120, 120)
    ctx.arc(60, 60, 52, 0, 2 * math.pi)
    set_rgb(ctx, rgb("FFFFFF"), 0.15)
    ctx.fill()
    text(ctx, "?", 60, 88, 80, rgb("FFFFFF"))
    return s


def clock():
    s, ctx = disc_surface(90, 38, rgb("FFF2E0"), rgb("7A4A2E"), 6)
    polyline(ctx, (45, 45), (45, 20))
    polyline(ctx, (45, 45), (64, 52))
    stroke(ctx, rgb("7A4A2E"), 6)
    return s


def close_button():
    s, ctx = disc_surface(110, 48, rgb("9E3B3B"), rgb("FFF2E0"), 5)
    polyline(ctx, (35, 35), (75, 75))
    polyline(ctx, (75, 35), (35, 75))
    stroke(ctx, rgb("FFFFFF"), 10)
    return s


def dot(last=False):
    n = 32
    s, ctx = disc_surface(n, n / 2 - 3, rgb("FF7043") if last else rgb("FFFFFF"), rgb("5A3A1A"), 2)
    return s


def ad_icon():
    s, ctx = surface(56, 56)
    rounded_rect(ctx, 4, 8, 48, 40, 8)
    fill_stroke(ctx, rgb("F5B73B"), dark(rgb("F5B73B"), 0.5), 3)
    polyline(ctx, (22, 18), (38, 28), (22, 38))
    ctx.close_path()
    set_rgb(ctx, rgb("FFFFFF"))
    ctx.fill()
    return s


def cage(ctx, cx, cy, r, open_door, tilt=0.0, inner=None):
    """A round bamboo cage: a dome of bars over a wooden base; the door hangs open or shut."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(tilt)
    if inner:
        inner(ctx)
    set_rgb(ctx, WOOD)
    ctx.set_line_width(5)
    for k in range(-3, 4):
        x = k * r / 3.5
        top = -math.sqrt(max(r * r - x * x, 0)) * 1.1
        polyline(ctx, (x, 0), (x, top))
        ctx.stroke()
    ctx.arc(0, 0, r, math.pi, 2 * math.pi)
    ctx.set_line_width(7)
    ctx.stroke()
    rounded_rect(ctx, -r - 8, -4, 2 * r + 16, 22, 8)
    fill_stroke(ctx, dark(WOOD, 0.8), dark(WOOD, 0.5), 3)
    # The door: a small frame on the right, swung out when open.
    ctx.save()
    ctx.translate(r * 0.15, -r * 0.1)
    if open_door:
        ctx.rotate(0.9)
    rounded_rect(ctx, 0, -r * 0.5, r * 0.5, r * 0.5, 4)
    stroke(ctx, rgb("C9A227"), 4)
    ctx.restore()
    ctx.arc(0, -r * 1.1, 8, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("C9A227"), dark(rgb("C9A227"), 0.5), 2)
    ctx.restore()


def mantis_inside(ctx):
    set_rgb(ctx, rgb("6BBF3A"))
    ctx.save()
    ctx.scale(1.4, 0.8)
    ctx.arc(0, -30, 18, 0, 2 * math.pi)
    ctx.restore()
    ctx.fill()
    ctx.arc(-22, -40, 8, 0, 2 * math.pi)
    ctx.fill()
    polyline(ctx, (-26, -44), (-36, -62))
    stroke(ctx, rgb("3E7A2A"), 4)


def cage_frame(name):
    s, ctx = surface(200, 200)
    cx, cy = 100, 150
    if name == "cage_idle":
        cage(ctx, cx, cy, 60, True)
    elif name == "cage_idle2":
        cage(ctx, cx, cy - 4, 60, True)
    elif name == "cage_up":
        cage(ctx, cx, cy - 10, 56, True, tilt=-0.2)
    elif name == "cage_fly":
        cage(ctx, cx, cy - 20, 52, False, tilt=0.3)
    elif name == "cage_shut":
        cage(ctx, cx, cy, 62, False)
    elif name == "cage_caught":
        cage(ctx, cx, cy, 62, False, inner=mantis_inside)
        for k in range(6):
            a = k * math.pi / 3
            ctx.move_to(cx + math.cos(a) * 80, cy - 60 + math.sin(a) * 60)
            ctx.line_to(cx + math.cos(a) * 95, cy - 60 + math.sin(a) * 72)
            stroke(ctx, rgb("FFE066"), 5)
    elif name == "cage_miss":
        cage(ctx, cx, cy, 60, True, tilt=0.5)
        set_rgb(ctx, rgb("FFFFFF"), 0.7)
        for k in (-1, 1):
            ctx.arc(cx + k * 70, cy + 10, 10, 0, 2 * math.pi)
            ctx.fill()
    return s


def grass_frame(name):
    s, ctx = surface(220, 180)
    lean = {"grass_still": 0.0, "grass_left": -0.35, "grass_right": 0.35}[name]
    rnd = random.Random(7)
    for k in range(16):
        x = 30 + k * 10 + rnd.uniform(-4, 4)
        hgt = rnd.uniform(90, 150)
        c = light(GRASS, rnd.uniform(0.0, 0.3)) if k % 2 else dark(GRASS, 0.85)
        ctx.move_to(x - 6, 175)
        ctx.curve_to(x - 4, 175 - hgt * 0.5, x + lean * hgt * 0.5, 175 - hgt * 0.8, x + lean * hgt, 175 - hgt)
        ctx.curve_to(x + lean * hgt * 0.5 + 2, 175 - hgt * 0.7, x + 4, 175 - hgt * 0.4, x + 6, 175)
        ctx.close_path()
        set_rgb(ctx, c)
        ctx.fill()
    return s


def light_frame(v):
    s, ctx = surface(260, 160)
    c = rgb(GLOWS[v - 1])
    ctx.save()
    ctx.translate(130, 90)
    ctx.scale(1.6, 0.9)
    for r, a in ((74, 0.4), (58, 0.6), (40, 0.85)):
        ctx.arc(0, 0, r * (0.8 + 0.05 * v), 0, 2 * math.pi)
        set_rgb(ctx, c, a)
        ctx.fill()
    ctx.restore()
    return s


def silhouette(v):
    s, ctx = surface(160, 120)
    set_rgb(ctx, rgb("102010"), 0.75)
    k = 0.7 + 0.075 * v
    ctx.save()
    ctx.translate(80, 70)
    ctx.scale(k, k)
    ctx.save()
    ctx.scale(2.2, 0.7)
    ctx.arc(0, 0, 20, 0, 2 * math.pi)
    ctx.restore()
    ctx.fill()
    ctx.arc(-50, -12, 12, 0, 2 * math.pi)
    ctx.fill()
    ctx.set_line_width(5)
    for a, b in ((-30, 20), (0, 22), (30, 20)):
        polyline(ctx, (a, 8), (a - 8, b + 12))
        ctx.stroke()
    polyline(ctx, (-44, -4), (-62, 18))
    ctx.stroke()
    ctx.restore()
    return s


def banner():
    s, ctx = surface(520, 300)
    rounded_rect(ctx, 4, 4, 512, 292, 30)
    fill_stroke(ctx, rgb("5E8C3A"), rgb("C9A227"), 6)
    ctx.save()
    ctx.translate(0, 0)
    g = grass_frame("grass_left")
    ctx.set_source_surface(g, 250, 110)
    ctx.paint()
    l = light_frame(3)
    ctx.set_source_surface(l, 230, 100)
    ctx.paint_with_alpha(0.8)
    ctx.restore()
    cage(ctx, 140, 240, 70, True)
    return s


def skeleton_pictures():
    pics = {PIC + n + ".png": cage_frame(n) for n in CAGE_FRAMES}
    pics.update({PIC + n + ".png": grass_frame(n) for n in GRASS_FRAMES})
    for v in range(1, 6):
        pics[PIC + "light_%d.png" % v] = light_frame(v)
        pics[PIC + "jianying_%d.png" % v] = silhouette(v)
    return pics


def pieces(d=None):
    return {
        IMG + "img_catch_bg.png": (meadow(), None),
        IMG + "img_catch_slot.png": (slot(), None),
        IMG + "img_catch_unknown.png": (unknown(), None),
        IMG + "img_catch_timer_bg.png": (bar(200, 56, rgb("2B3A4A"), rgb("C9A227")), None),
        IMG + "img_catch_timer_fill.png": (bar(200, 32, rgb("7FD94A"), dark(rgb("7FD94A"), 0.6)), None),
        IMG + "img_catch_clock.png": (clock(), None),
        IMG + "btn_catch_close.png": (close_button(), None),
        IMG + "img_catch_dot.png": (dot(), None),
        IMG + "img_catch_dot_last.png": (dot(True), None),
        RES + "img_catch_ad.png": (ad_icon(), None),
        RES + "img_catch_banner.png": (banner(), None),
    }


def draw_all(d, out, root):
    """Writes the scene's and dialogs' pictures and the skeleton frames; answers the paths drawn."""
    drawn = set()
    for path, (surf, _) in sorted(pieces(d).items()):
        out.png(path, surf)
        drawn.add(path)
    for path, surf in sorted(skeleton_pictures().items()):
        out.png(path, surf)
        drawn.add(path)
    return drawn
