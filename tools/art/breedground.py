"""The breeding ground's buildings, totems, creatures and the marks over the mantises."""
import math

from art import marks
from art.style import dark, draw_pictures, fill_stroke, light, rgb, rounded_rect, set_rgb, star_path, surface, text

GROUND = "Scene/MainScene/BreedGround/"
IMAGE = "Scene/MainScene/Image/"
VARIANTS = (1, 2, 3)
# Each art variant of a building a little richer than the one before.
VARIANT_TRIM = {1: "B0834A", 2: "C9C9D6", 3: "F2C94C"}


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def leaf_hut(v):
    s, ctx = surface(200, 180)
    trim = rgb(VARIANT_TRIM[v])
    rounded_rect(ctx, 40, 80, 120, 90, 10)
    fill_stroke(ctx, rgb("C89B62"), rgb("6E4A28"), 4)
    ctx.move_to(20, 90)
    ctx.line_to(100, 14)
    ctx.line_to(180, 90)
    ctx.close_path()
    fill_stroke(ctx, rgb("5FA83A"), dark(rgb("5FA83A"), 0.5), 4)
    for i in range(v + 1):
        ellipse(ctx, 70 + i * 30, 60, 14, 8)
        fill_stroke(ctx, light(rgb("5FA83A"), 0.3), dark(rgb("5FA83A"), 0.5), 2)
    rounded_rect(ctx, 86, 116, 28, 54, 6)
    fill_stroke(ctx, rgb("6E4A28"), trim, 4)
    return s


def flower(v):
    s, ctx = surface(160, 180)
    set_rgb(ctx, rgb("3E8A2E"))
    ctx.set_line_width(8)
    ctx.move_to(80, 170)
    ctx.line_to(80, 70)
    ctx.stroke()
    petal = {1: "F28AB2", 2: "F2C94C", 3: "B48AF2"}[v]
    for k in range(5 + v):
        a = k * 2 * math.pi / (5 + v)
        ellipse(ctx, 80 + 34 * math.cos(a), 62 + 34 * math.sin(a), 22, 22)
        fill_stroke(ctx, rgb(petal), dark(rgb(petal), 0.6), 3)
    ellipse(ctx, 80, 62, 20, 20)
    fill_stroke(ctx, rgb("F6DC70"), rgb("B08A2A"), 3)
    return s


def toad(v):
    s, ctx = surface(200, 160)
    skin = {1: "7DB04A", 2: "4AA8A0", 3: "C8A040"}[v]
    ellipse(ctx, 100, 100, 86, 52)
    fill_stroke(ctx, rgb(skin), dark(rgb(skin), 0.5), 4)
    ellipse(ctx, 100, 118, 56, 28)
    fill_stroke(ctx, light(rgb(skin), 0.45), None, 0)
    for x in (62, 138):
        ellipse(ctx, x, 50, 22, 22)
        fill_stroke(ctx, rgb(skin), dark(rgb(skin), 0.5), 4)
        ellipse(ctx, x, 50, 10, 10)
        fill_stroke(ctx, rgb("1E1E1E"), None, 0)
    set_rgb(ctx, dark(rgb(skin), 0.4))
    ctx.set_line_width(5)
    ctx.arc(100, 84, 44, 0.2 * math.pi, 0.8 * math.pi)
    ctx.stroke()
    if v > 1:  # a crown for the grander toads
        star_path(ctx, 100, 20, 10 + 4 * v, (10 + 4 * v) * 0.5)
        fill_stroke(ctx, rgb("F2C94C"), rgb("8A6A1A"), 3)
    return s


def scarecrow(v):
    s, ctx = surface(140, 200)
    wood = rgb("8A5A2E")
    set_rgb(ctx, wood)
    ctx.set_line_width(10)
    ctx.move_to(70, 196)
    ctx.line_to(70, 50)
    ctx.move_to(14, 90)
    ctx.line_to(126, 90)
    ctx.stroke()
    rounded_rect(ctx, 44, 80, 52, 60, 8)
    fill_stroke(ctx, rgb({1: "C84A3A", 2: "3A6AC8", 3: "8A3AC8"}[v]), rgb("3A2A1A"), 3)
    ellipse(ctx, 70, 48, 24, 24)
    fill_stroke(ctx, rgb("F2D8A0"), rgb("8A6A3A"), 3)
    ctx.move_to(36, 34)
    ctx.line_to(104, 34)
    ctx.line_to(70, 6)
    ctx.close_path()
    fill_stroke(ctx, rgb(VARIANT_TRIM[v]), rgb("6E4A28"), 3)
    return s


def snail_house(v):
    """The snail's shed: a round shell house on a mossy stone, its door in the variant's trim."""
    s, ctx = surface(200, 170)
    trim = rgb(VARIANT_TRIM[v])
    ellipse(ctx, 100, 150, 90, 18)
    fill_stroke(ctx, rgb("8A9A7A"), rgb("4A5A3A"), 3)
    shell = {1: "D9A066", 2: "C98AB0", 3: "E8C85A"}[v]
    ellipse(ctx, 100, 92, 70, 62)
    fill_stroke(ctx, rgb(shell), dark(rgb(shell), 0.5), 4)
    set_rgb(ctx, dark(rgb(shell), 0.45))
    ctx.set_line_width(5)
    for k in range(3 + v):  # the spiral of the shell, one turn more per variant
        r = 56 - k * (44 / (3 + v))
        ctx.arc(100, 92, r, math.pi * (0.9 + 0.3 * k), math.pi * (1.9 + 0.3 * k))
        ctx.stroke()
    rounded_rect(ctx, 82, 110, 36, 42, 14)
    fill_stroke(ctx, rgb("5A3A20"), trim, 4)
    return s


def butterfly_house(v):
    """The butterfly's bush: a flowering shrub with a little wooden perch."""
    s, ctx = surface(200, 190)
    set_rgb(ctx, rgb("8A5A2E"))
    ctx.set_line_width(8)
    ctx.move_to(100, 186)
    ctx.line_to(100, 60)
    ctx.stroke()
    for x, y, r in ((60, 110, 44), (140, 110, 44), (100, 80, 52)):
        ellipse(ctx, x, y, r, r * 0.8)
        fill_stroke(ctx, rgb("4E9A3A"), dark(rgb("4E9A3A"), 0.5), 4)
    bloom = {1: "F28AB2", 2: "8AC0F0", 3: "F2C94C"}[v]
    for k in range(3 + 2 * v):
        a = k * 2 * math.pi / (3 + 2 * v)
        ellipse(ctx, 100 + 58 * math.cos(a), 96 + 40 * math.sin(a), 9, 9)
        fill_stroke(ctx, rgb(bloom), dark(rgb(bloom), 0.6), 2)
    rounded_rect(ctx, 70, 30, 60, 12, 5)
    fill_stroke(ctx, rgb(VARIANT_TRIM[v]), rgb("6E4A28"), 3)
    return s


def nest_house(v):
    """The nest building: a woven basket on a post, one more band of weave per variant."""
    s, ctx = surface(180, 190)
    set_rgb(ctx, rgb("8A5A2E"))
    ctx.set_line_width(12)
    ctx.move_to(90, 186)
    ctx.line_to(90, 110)
    ctx.stroke()
    ellipse(ctx, 90, 86, 80, 46)
    fill_stroke(ctx, rgb("C89B62"), rgb("6E4A28"), 4)
    set_rgb(ctx, dark(rgb("C89B62"), 0.6))
    ctx.set_line_width(3)
    for k in range(1 + v):
        y = 74 + k * (36 / (1 + v))
        ctx.move_to(18, y)
        ctx.curve_to(60, y + 12, 120, y + 12, 162, y)
        ctx.stroke()
    ellipse(ctx, 90, 62, 62, 18)
    fill_stroke(ctx, rgb("5A3A20"), rgb(VARIANT_TRIM[v]), 4)
    for x in (74, 92, 110):
        ellipse(ctx, x, 56, 10, 13)
        fill_stroke(ctx, rgb("F4EBD0"), rgb("B0A080"), 2)
    return s


def tree_hole():
    # Room round the trunk for the outer leaves, which reach past it on both sides and at the top.
    s, ctx = surface(320, 260)
    cx, cy = 160, 150
    ellipse(ctx, cx, cy, 120, 96)
    fill_stroke(ctx, rgb("7A5230"), rgb("3E2814"), 6)
    ellipse(ctx, cx, cy + 10, 60, 70)
    fill_stroke(ctx, rgb("24160A"), rgb("3E2814"), 4)
    for k in range(5):
        a = math.pi * (1.1 + 0.2 * k)
        ellipse(ctx, cx + 120 * math.cos(a), cy - 30 + 90 * math.sin(a), 30, 20)
        fill_stroke(ctx, rgb("5FA83A"), dark(rgb("5FA83A"), 0.5), 3)
    return s


def totem(k, temple):
    """Totem k (1 strength, 2 agility, 3 wisdom) of a temple level: taller and brighter higher up."""
    base = {1: "C8503A", 2: "3AA860", 3: "3A70C8"}[k]
    h = 150 + temple * 6
    s, ctx = surface(110, 190)
    top = 186 - h
    rounded_rect(ctx, 25, top + 30, 60, h - 34, 10)
    fill_stroke(ctx, rgb("9A7A5A"), rgb("4A3420"), 4)
    for i in range(3):
        rounded_rect(ctx, 30, top + 44 + i * (h - 60) / 3, 50, 16, 6)
        fill_stroke(ctx, rgb(base), dark(rgb(base), 0.5), 2)
    star_path(ctx, 55, top + 22, 20 + temple, (20 + temple) * 0.45)
    fill_stroke(ctx, light(rgb(base), 0.15 * min(temple, 4)), dark(rgb(base), 0.5), 3)
    return s


def bubble(kind):
    """The status bubbles over a mantis: talk, love won, love lost, no love, laying."""
    s, ctx = surface(96, 96)
    ellipse(ctx, 48, 44, 42, 38)
    fill_stroke(ctx, rgb("FFFFFF"), rgb("5A5A5A"), 3)
    if kind == 1:
        for x in (30, 48, 66):
            ellipse(ctx, x, 44, 6, 6)
            fill_stroke(ctx, rgb("5A5A5A"), None, 0)
    elif kind in (2, 3, 4):
        c = rgb("E8506A") if kind != 4 else rgb("9A9AA0")
        ctx.move_to(48, 68)
        ctx.curve_to(12, 44, 26, 14, 48, 32)
        ctx.curve_to(70, 14, 84, 44, 48, 68)
        fill_stroke(ctx, c, dark(c, 0.5), 3)
        if kind == 3:
            set_rgb(ctx, rgb("FFFFFF"))
            ctx.set_line_width(4)
            ctx.move_to(48, 30)
            ctx.line_to(42, 46)
            ctx.line_to(54, 52)
            ctx.line_to(48, 66)
            ctx.stroke()
        if kind == 4:
            set_rgb(ctx, rgb("D03030"))
            ctx.set_line_width(6)
            ctx.move_to(22, 20)
            ctx.line_to(74, 70)
            ctx.stroke()
    else:
        ellipse(ctx, 48, 46, 18, 22)
        fill_stroke(ctx, rgb("F6DC70"), rgb("8A6A1A"), 3)
    return s


def star_mark():
    s, ctx = surface(64, 64)
    star_path(ctx, 32, 33, 30, 15)
    fill_stroke(ctx, rgb("F2C94C"), rgb("8A5A10"), 3)
    return s


def hero_badge(q):
    c = rgb({1: "8AC0F0", 2: "C8A0F0", 3: "F6B870"}.get(q, "D8D2C0"))
    s, ctx = surface(120, 44)
    rounded_rect(ctx, 2, 2, 116, 40, 18)
    fill_stroke(ctx, dark(c, 0.55), c, 3)
    return s


def counter_bubble():
    s, ctx = surface(140, 60)
    rounded_rect(ctx, 3, 3, 134, 44, 20)
    fill_stroke(ctx, rgb("3A2A1A"), rgb("F2C94C"), 3)
    ctx.move_to(60, 46)
    ctx.line_to(70, 58)
    ctx.line_to(80, 46)
    fill_stroke(ctx, rgb("3A2A1A"), None, 0)
    return s


def full_mark():
    s, ctx = surface(72, 40)
    rounded_rect(ctx, 2, 2, 68, 36, 14)
    fill_stroke(ctx, rgb("E84A4A"), rgb("FFFFFF"), 3)
    text(ctx, "MAX", 36, 21, 20, rgb("FFFFFF"))
    return s


def energy_mark():
    s, ctx = surface(48, 64)
    ctx.move_to(28, 2)
    ctx.line_to(6, 36)
    ctx.line_to(22, 36)
    ctx.line_to(16, 62)
    ctx.line_to(42, 24)
    ctx.line_to(26, 24)
    ctx.close_path()
    fill_stroke(ctx, rgb("F6DC70"), rgb("B07A10"), 3)
    return s


def lock():
    s, ctx = surface(80, 96)
    set_rgb(ctx, rgb("6A6A70"))
    ctx.set_line_width(10)
    ctx.arc(40, 40, 20, math.pi, 2 * math.pi)
    ctx.stroke()
    rounded_rect(ctx, 10, 40, 60, 50, 10)
    fill_stroke(ctx, rgb("C8C8D0"), rgb("4A4A50"), 4)
    ellipse(ctx, 40, 62, 7, 9)
    fill_stroke(ctx, rgb("4A4A50"), None, 0)
    return s


def intruder(i):
    """The intruding beetles, each darker and hornier than the last."""
    c = rgb({1: "7A4A8A", 2: "4A5A8A", 3: "8A3A3A", 4: "2A2A2A"}.get(i, "5A5A5A"))
    s, ctx = surface(200, 160)
    ellipse(ctx, 100, 96, 76, 52)
    fill_stroke(ctx, c, dark(c, 0.45), 5)
    set_rgb(ctx, dark(c, 0.45))
    ctx.set_line_width(4)
    ctx.move_to(100, 46)
    ctx.line_to(100, 148)
    ctx.stroke()
    ellipse(ctx, 100, 40, 30, 22)
    fill_stroke(ctx, dark(c, 0.7), dark(c, 0.4), 4)
    for k in range(i):
        ctx.move_to(90 + k * 7, 22)
        ctx.line_to(100 + k * 3, -4 + 6 * k)
        ctx.line_to(104 + k * 7, 24)
        fill_stroke(ctx, rgb("D8C8A0"), rgb("5A4A2A"), 2)
    for x in (88, 112):
        ellipse(ctx, x, 38, 6, 6)
        fill_stroke(ctx, rgb("F04A4A"), None, 0)
    return s


def unicorn_fairy():
    s, ctx = surface(160, 180)
    for side in (-1, 1):
        ellipse(ctx, 80 + side * 44, 80, 40, 56)
        fill_stroke(ctx, rgb("D8F0FF"), rgb("7AB0D8"), 3)
    ellipse(ctx, 80, 110, 26, 44)
    fill_stroke(ctx, rgb("F8E8FF"), rgb("A07AC8"), 3)
    ellipse(ctx, 80, 56, 24, 24)
    fill_stroke(ctx, rgb("FFF0F0"), rgb("A07AC8"), 3)
    ctx.move_to(74, 36)
    ctx.line_to(80, 4)
    ctx.line_to(86, 36)
    fill_stroke(ctx, rgb("F6DC70"), rgb("B08A2A"), 2)
    return s


def nest_level(v):
    """The nest of a richer nest building: a woven rim in the variant's trim."""
    s, ctx = surface(200, 100)
    ellipse(ctx, 100, 52, 94, 42)
    fill_stroke(ctx, rgb("B08A5A"), rgb("6E4A28"), 4)
    ellipse(ctx, 100, 48, 70, 26)
    fill_stroke(ctx, rgb("6E4A28"), None, 0)
    set_rgb(ctx, rgb(VARIANT_TRIM[v]))
    ctx.set_line_width(5)
    ellipse(ctx, 100, 52, 88, 38)
    ctx.stroke()
    for k in range(6 * v):
        a = k * 2 * math.pi / (6 * v)
        ellipse(ctx, 100 + 88 * math.cos(a), 52 + 38 * math.sin(a), 5, 5)
        fill_stroke(ctx, rgb(VARIANT_TRIM[v]), dark(rgb(VARIANT_TRIM[v]), 0.6), 1.5)
    return s


def population_icon(level):
    """A level of the population: more and brighter leaves round a mantis egg."""
    s, ctx = surface(96, 96)
    c = rgb("5FA83A")
    for k in range(min(level, 10)):
        a = k * 2 * math.pi / min(level, 10) - math.pi / 2
        ellipse(ctx, 48 + 32 * math.cos(a), 48 + 32 * math.sin(a), 12, 8)
        fill_stroke(ctx, light(c, 0.04 * level), dark(c, 0.5), 2)
    ellipse(ctx, 48, 50, 18, 22)
    fill_stroke(ctx, rgb("F6DC70"), rgb("8A6A1A"), 3)
    return s


def shade():
    s, ctx = surface(16, 16)
    set_rgb(ctx, rgb("000000"))
    ctx.paint()
    return s


def red_dot():
    return marks.red_dot()


def finish_mark():
    s, ctx = surface(64, 64)
    ellipse(ctx, 32, 32, 28, 28)
    fill_stroke(ctx, rgb("6CC24A"), rgb("FFFFFF"), 4)
    set_rgb(ctx, rgb("FFFFFF"))
    ctx.set_line_width(7)
    ctx.move_to(18, 33)
    ctx.line_to(28, 43)
    ctx.line_to(46, 22)
    ctx.stroke()
    return s


def tip_arrow(colour="F6DC70"):
    """Points down at a drop area while a mantis is dragged."""
    s, ctx = surface(80, 100)
    ctx.move_to(24, 4)
    ctx.line_to(56, 4)
    ctx.line_to(56, 50)
    ctx.line_to(74, 50)
    ctx.line_to(40, 94)
    ctx.line_to(6, 50)
    ctx.line_to(24, 50)
    ctx.close_path()
    fill_stroke(ctx, rgb(colour), dark(rgb(colour), 0.5), 4)
    return s


def pictures():
    """path -> drawing function."""
    p = {}
    for v in VARIANTS:
        p[GROUND + "leafhut_%d.png" % v] = lambda v=v: leaf_hut(v)
        p[GROUND + "flower_%d.png" % v] = lambda v=v: flower(v)
        p[GROUND + "toad_%d.png" % v] = lambda v=v: toad(v)
        p[GROUND + "scarecrow_%d.png" % v] = lambda v=v: scarecrow(v)
        p[GROUND + "snail_house_%d.png" % v] = lambda v=v: snail_house(v)
        p[GROUND + "butterfly_house_%d.png" % v] = lambda v=v: butterfly_house(v)
        p[GROUND + "nest_house_%d.png" % v] = lambda v=v: nest_house(v)
    for k in (1, 2, 3):
        for t in range(1, 7):
            p[IMAGE + "Totem_%d_%d.png" % (k, t)] = lambda k=k, t=t: totem(k, t)
    for kind in range(1, 6):
        p[GROUND + "bubble_%d.png" % kind] = lambda kind=kind: bubble(kind)
    for i in range(1, 5):
        p[GROUND + "intruder_%d.png" % i] = lambda i=i: intruder(i)
    for q in range(0, 5):
        p["Common/ImageRes/MantisHeroQuality/img_shenpin_di%d.png" % q] = lambda q=q: hero_badge(q)
    p.update({
        GROUND + "tree_hole.png": tree_hole, GROUND + "star_mark.png": star_mark,
        GROUND + "counter_bubble.png": counter_bubble, GROUND + "full_mark.png": full_mark,
        GROUND + "energy.png": energy_mark, GROUND + "lock.png": lock, GROUND + "unicorn_fairy.png": unicorn_fairy,
    })
    p.update(chrysalis_pictures())
    for level in range(1, 11):
        p["Common/ImageRes/Props/population_%d.png" % level] = lambda level=level: population_icon(level)
    p.update({GROUND + "shade.png": shade, GROUND + "red_dot.png": red_dot, GROUND + "finish.png": finish_mark, GROUND + "tip_arrow.png": tip_arrow})
    for v in (2, 3):
        p[GROUND + "nest_%d.png" % v] = lambda v=v: nest_level(v)
    return p


def draw_all(d, out, root):
    """Draws every picture of this module; returns the paths drawn."""
    return draw_pictures(out, pictures())


# --- the divine cocoon of the tree hole: a shell and the lights of its opening ---------------------

CHRYSALIS = "Spine/Chrysalis/"
# Light colours by the drawn quality (0 to 4), from plain to golden.
LIGHTS = ["DDE6EE", "8AC0F0", "C8A0F0", "F6B870", "FFE066"]


def cocoon_shell():
    s, ctx = surface(160, 220)
    ellipse(ctx, 80, 112, 66, 100)
    fill_stroke(ctx, rgb("E8C860"), rgb("8A6A1A"), 5)
    set_rgb(ctx, rgb("B08A2A"))
    ctx.set_line_width(4)
    for k in range(4):
        ctx.move_to(22, 60 + k * 36)
        ctx.curve_to(60, 76 + k * 36, 100, 76 + k * 36, 138, 60 + k * 36)
        ctx.stroke()
    return s


def glow(c, size, ring=False, alpha=0.75):
    import cairo
    s, ctx = surface(size, size)
    g = cairo.RadialGradient(size / 2, size / 2, 0, size / 2, size / 2, size / 2)
    r, gg, b = c
    if ring:
        g.add_color_stop_rgba(0.0, r, gg, b, 0)
        g.add_color_stop_rgba(0.7, r, gg, b, alpha)
        g.add_color_stop_rgba(1.0, r, gg, b, 0)
    else:
        g.add_color_stop_rgba(0.0, 1, 1, 1, alpha)
        g.add_color_stop_rgba(0.4, r, gg, b, alpha * 0.8)
        g.add_color_stop_rgba(1.0, r, gg, b, 0)
    ctx.set_source(g)
    ctx.paint()
    return s


def chrysalis_pictures():
    p = {CHRYSALIS + "ke.png": cocoon_shell}
    for i in (1, 2):
        p[CHRYSALIS + "guang2_%d.png" % i] = lambda i=i: glow(rgb(LIGHTS[1 + 2 * (i - 1)]), 256)
    for q in range(5):
        c = rgb(LIGHTS[q])
        p[CHRYSALIS + "guang3_%d.png" % q] = lambda c=c: glow(c, 200)
        p[CHRYSALIS + "guangquan_%d.png" % q] = lambda c=c: glow(c, 300, ring=True)
        p[CHRYSALIS + "danguang_%d.png" % q] = lambda c=c: glow(c, 120, alpha=0.95)
    return p
