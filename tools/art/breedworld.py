"""The breeding ground's world objects: the food tree, the auto-breed cave and its badges, the
support banner, the talent tree with its light, and the tutorial's target, line and pointer."""
import math

from art.style import dark, dashed_arrow, draw_pictures, fill_stroke, light, rgb, rounded_rect, set_rgb, surface

GROUND = "Scene/MainScene/BreedGround/"
FOOD_TREE = "Spine/FoodTree/"


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def trunk(ctx, x, top, bottom, width, wood="7A5230"):
    ctx.move_to(x - width, bottom)
    ctx.curve_to(x - width * 0.4, bottom - 40, x - width * 0.5, top + 20, x - width * 0.3, top)
    ctx.line_to(x + width * 0.3, top)
    ctx.curve_to(x + width * 0.5, top + 20, x + width * 0.4, bottom - 40, x + width, bottom)
    ctx.close_path()
    fill_stroke(ctx, rgb(wood), dark(rgb(wood), 0.5), 4)


def food_tree():
    """The bare tree; its fruit hang in their own slot."""
    s, ctx = surface(240, 280)
    trunk(ctx, 120, 130, 274, 34)
    for cx, cy, r in ((120, 80, 70), (66, 112, 48), (174, 112, 48), (120, 130, 56)):
        ellipse(ctx, cx, cy, r, r * 0.82)
        fill_stroke(ctx, rgb("4F9A32"), dark(rgb("4F9A32"), 0.5), 4)
    ellipse(ctx, 104, 62, 30, 18)
    fill_stroke(ctx, light(rgb("4F9A32"), 0.35), None, 0)
    return s


def fruit():
    s, ctx = surface(240, 280)
    for x, y in ((78, 104), (120, 70), (162, 104), (100, 136), (144, 140), (120, 108)):
        ellipse(ctx, x, y, 14, 15)
        fill_stroke(ctx, rgb("F2784A"), dark(rgb("F2784A"), 0.5), 3)
        ellipse(ctx, x - 4, y - 5, 4, 4)
        fill_stroke(ctx, rgb("FFD8C0"), None, 0)
    return s


def ring(colour, size=220, width=14, alpha=0.9):
    s, ctx = surface(size, size // 2)
    ellipse(ctx, size / 2, size / 4, size / 2 - width, size / 4 - width / 2)
    set_rgb(ctx, rgb(colour), alpha)
    ctx.set_line_width(width)
    ctx.stroke()
    return s


def glow(colour, size):
    import cairo
    s, ctx = surface(size, size)
    g = cairo.RadialGradient(size / 2, size / 2, 0, size / 2, size / 2, size / 2)
    r, gg, b = rgb(colour)
    g.add_color_stop_rgba(0.0, 1, 1, 1, 0.95)
    g.add_color_stop_rgba(0.35, r, gg, b, 0.8)
    g.add_color_stop_rgba(1.0, r, gg, b, 0)
    ctx.set_source(g)
    ctx.paint()
    return s


def cave():
    """The auto-breed cave: a rocky mound with a dark mouth and a straw nest inside."""
    s, ctx = surface(260, 200)
    ctx.move_to(10, 196)
    ctx.curve_to(20, 40, 240, 40, 250, 196)
    ctx.close_path()
    fill_stroke(ctx, rgb("8C8478"), rgb("4A443C"), 5)
    for x, y, r in ((70, 90, 22), (180, 84, 18), (210, 150, 16), (44, 150, 14)):
        ellipse(ctx, x, y, r, r * 0.7)
        fill_stroke(ctx, light(rgb("8C8478"), 0.25), None, 0)
    ctx.move_to(80, 196)
    ctx.curve_to(84, 100, 176, 100, 180, 196)
    ctx.close_path()
    fill_stroke(ctx, rgb("24201A"), rgb("4A443C"), 4)
    ellipse(ctx, 130, 184, 40, 12)
    fill_stroke(ctx, rgb("C8A050"), rgb("6E5020"), 3)
    return s


def lamp(on):
    """The cave's switch light: green while auto-breeding runs, grey while it is off."""
    s, ctx = surface(64, 64)
    ellipse(ctx, 32, 32, 26, 26)
    c = rgb("5AD06A") if on else rgb("8A8A8A")
    fill_stroke(ctx, c, dark(c, 0.45), 5)
    ellipse(ctx, 25, 24, 8, 6)
    fill_stroke(ctx, light(c, 0.6), None, 0)
    return s


def support_flag():
    """The support banner the scarecrow raises once the support skills open."""
    s, ctx = surface(120, 160)
    set_rgb(ctx, rgb("6E4A28"))
    ctx.set_line_width(8)
    ctx.move_to(20, 156)
    ctx.line_to(20, 8)
    ctx.stroke()
    ctx.move_to(24, 12)
    ctx.line_to(112, 30)
    ctx.line_to(92, 52)
    ctx.line_to(112, 76)
    ctx.line_to(24, 84)
    ctx.close_path()
    fill_stroke(ctx, rgb("3A70C8"), rgb("1E3A6E"), 4)
    ctx.arc(60, 48, 14, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("F2C94C"), rgb("8A6A1A"), 3)
    return s


def talent_tree():
    """The talent tree: a tall old tree with violet leaves; its light bobs along the trunk."""
    s, ctx = surface(260, 380)
    trunk(ctx, 130, 150, 376, 40, wood="5A3A24")
    for cx, cy, r in ((130, 90, 86), (60, 140, 56), (200, 140, 56), (130, 170, 60)):
        ellipse(ctx, cx, cy, r, r * 0.8)
        fill_stroke(ctx, rgb("7A5AC8"), dark(rgb("7A5AC8"), 0.5), 4)
    for x, y in ((100, 70), (160, 110), (80, 150), (180, 170)):
        ellipse(ctx, x, y, 10, 10)
        fill_stroke(ctx, rgb("F2E08A"), None, 0)
    return s


def guide_line():
    """The drag-together step's path: a dashed arrow from one mantis to the other."""
    return dashed_arrow(400, 10, 340, 392)


def guide_hand():
    """The tutorial's pointing finger, tip down."""
    s, ctx = surface(120, 150)
    skin, edge = rgb("FFE2C0"), rgb("8A5A3A")
    rounded_rect(ctx, 48, 60, 26, 86, 13)
    fill_stroke(ctx, skin, edge, 4)
    rounded_rect(ctx, 22, 10, 76, 66, 20)
    fill_stroke(ctx, skin, edge, 4)
    set_rgb(ctx, edge)
    ctx.set_line_width(3)
    for x in (42, 60, 78):
        ctx.move_to(x, 16)
        ctx.line_to(x, 40)
    ctx.stroke()
    return s


def pictures():
    """path -> drawing function."""
    return {
        FOOD_TREE + "shu.png": food_tree,
        FOOD_TREE + "guozi.png": fruit,
        FOOD_TREE + "guang.png": lambda: glow("F6DC70", 240),
        GROUND + "food_ring.png": lambda: ring("F6DC70"),
        GROUND + "cave.png": cave,
        GROUND + "lamp_on.png": lambda: lamp(True),
        GROUND + "lamp_off.png": lambda: lamp(False),
        GROUND + "support_flag.png": support_flag,
        GROUND + "talent_tree.png": talent_tree,
        GROUND + "talent_light.png": lambda: glow("E8C8FF", 120),
        GROUND + "guide_ring.png": lambda: ring("FFF2A0", 200, 12),
        GROUND + "guide_line.png": guide_line,
        GROUND + "guide_hand.png": guide_hand,
    }


def draw_all(d, out, root):
    """Draws every picture of this module; returns the paths drawn."""
    return draw_pictures(out, pictures())
