"""The bosses' own figures, one per boss figure number (the Enemy table's Spine): a stag beetle, the
giant toad, the venom spider, the steel rhino beetle, the flame lizard, the scorpion king, the snow
field's ice beetle, the volcano centipede, the golden eagle and the sacred tree's guardian. Each is
a one-picture skeleton with the idle animations the figure widget plays; the bosses' battle units
and icons wear the same picture."""
import math

import cairo

from art.style import (dark, draw_pictures, fill_stroke, light, polyline, rgb, set_rgb, stroke, surface,
                       write_json_files)

INK = rgb("2A1C10")
W, H = 300, 260
ICON = "Common/ImageRes/EnemyBossIcon/%s.png"
from figure_paths import BOSS_FIGURE as SKELETON, BOSS_FIGURES, BOSS_PICTURE  # noqa: E402


def _ellipse(ctx, x, y, rx, ry):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def _legs(ctx, x, y, pairs, reach, colour, width=8, spread=24):
    for side in (-1, 1):
        for i in range(pairs):
            dy = (i - (pairs - 1) / 2) * spread
            polyline(ctx, (x + side * 30, y + dy), (x + side * reach * 0.7, y + dy - 26), (x + side * reach, y + dy + 30))
            set_rgb(ctx, INK)
            ctx.set_line_width(width + 5)
            ctx.stroke_preserve()
            set_rgb(ctx, colour)
            ctx.set_line_width(width)
            ctx.stroke()


def _eyes(ctx, x, y, dx, r, c=rgb("FFD23A")):
    for sx in (-dx, dx):
        ctx.arc(x + sx, y, r, 0, 2 * math.pi)
        fill_stroke(ctx, c, INK, 2.5)
        ctx.arc(x + sx, y, r * 0.45, 0, 2 * math.pi)
        fill_stroke(ctx, INK, None, 0)


def beetle(shell, horn):
    s, ctx = surface(W, H)
    _legs(ctx, 150, 160, 3, 120, dark(shell, 0.6))
    _ellipse(ctx, 150, 160, 92, 74)
    fill_stroke(ctx, shell, INK, 6)
    polyline(ctx, (150, 92), (150, 232))
    set_rgb(ctx, INK)
    ctx.set_line_width(4)
    ctx.stroke()
    _ellipse(ctx, 118, 140, 22, 12)
    fill_stroke(ctx, light(shell, 0.4), None, 0)
    _ellipse(ctx, 150, 80, 40, 30)
    fill_stroke(ctx, dark(shell, 0.7), INK, 5)
    if horn:  # a rhino beetle's one great horn
        ctx.move_to(136, 62)
        ctx.curve_to(128, 10, 168, -4, 196, 18)
        ctx.curve_to(174, 18, 162, 34, 164, 62)
        ctx.close_path()
        fill_stroke(ctx, light(shell, 0.25), INK, 5)
    else:  # a stag beetle's two jaws
        for side in (-1, 1):
            ctx.move_to(150 + side * 16, 58)
            ctx.curve_to(150 + side * 40, 20, 150 + side * 10, 4, 150 + side * 2, 22)
            ctx.curve_to(150 + side * 20, 26, 150 + side * 14, 40, 150 + side * 4, 60)
            ctx.close_path()
            fill_stroke(ctx, rgb("8A5A2A"), INK, 4)
    _eyes(ctx, 150, 80, 18, 7)
    return s


def toad():
    s, ctx = surface(W, H)
    skin = rgb("7DA04A")
    for side in (-1, 1):
        _ellipse(ctx, 150 + side * 92, 212, 44, 26)
        fill_stroke(ctx, dark(skin, 0.8), INK, 5)
    _ellipse(ctx, 150, 160, 120, 86)
    fill_stroke(ctx, skin, INK, 6)
    _ellipse(ctx, 150, 190, 78, 44)
    fill_stroke(ctx, rgb("E8E0A0"), None, 0)
    for i in range(9):  # warts
        x, y = 70 + (i * 53) % 160, 110 + (i * 37) % 60
        ctx.arc(x, y, 7 + i % 3 * 2, 0, 2 * math.pi)
        fill_stroke(ctx, dark(skin, 0.75), None, 0)
    for side in (-1, 1):
        ctx.arc(150 + side * 56, 82, 28, 0, 2 * math.pi)
        fill_stroke(ctx, skin, INK, 5)
        ctx.arc(150 + side * 56, 80, 16, 0, 2 * math.pi)
        fill_stroke(ctx, rgb("F6C84A"), INK, 3)
        _ellipse(ctx, 150 + side * 56, 80, 4, 11)
        fill_stroke(ctx, INK, None, 0)
    ctx.move_to(84, 150)
    ctx.curve_to(120, 178, 180, 178, 216, 150)
    set_rgb(ctx, INK)
    ctx.set_line_width(6)
    ctx.stroke()
    return s


def spider():
    s, ctx = surface(W, H)
    body = rgb("5A3A7A")
    _legs(ctx, 150, 150, 4, 140, rgb("3A2450"), width=9, spread=22)
    _ellipse(ctx, 150, 176, 78, 64)
    fill_stroke(ctx, body, INK, 6)
    # The venom mark on its back.
    ctx.move_to(150, 140)
    ctx.line_to(172, 176)
    ctx.line_to(150, 212)
    ctx.line_to(128, 176)
    ctx.close_path()
    fill_stroke(ctx, rgb("8AE04A"), INK, 3)
    ctx.arc(150, 104, 42, 0, 2 * math.pi)
    fill_stroke(ctx, dark(body, 0.8), INK, 5)
    for dx, dy, r in ((-16, 96, 8), (16, 96, 8), (-6, 82, 5), (6, 82, 5)):
        ctx.arc(150 + dx, dy, r, 0, 2 * math.pi)
        fill_stroke(ctx, rgb("FF4A4A"), INK, 2)
    for side in (-1, 1):  # fangs dripping venom
        polyline(ctx, (150 + side * 10, 136), (150 + side * 6, 156))
        set_rgb(ctx, rgb("F4EBD0"))
        ctx.set_line_width(6)
        ctx.stroke()
    ctx.arc(156, 166, 5, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("8AE04A"), INK, 2)
    return s


def lizard():
    s, ctx = surface(W, H)
    skin = rgb("D8503A")
    ctx.move_to(210, 180)
    ctx.curve_to(270, 190, 290, 140, 260, 110)
    ctx.curve_to(270, 150, 250, 170, 206, 160)
    ctx.close_path()
    fill_stroke(ctx, skin, INK, 5)
    _legs(ctx, 150, 180, 2, 100, dark(skin, 0.7), spread=40)
    _ellipse(ctx, 150, 170, 80, 44)
    fill_stroke(ctx, skin, INK, 6)
    for i in range(5):
        polyline(ctx, (100 + i * 24, 132), (110 + i * 24, 110), (120 + i * 24, 132))
        ctx.close_path()
        fill_stroke(ctx, rgb("F6A83A"), INK, 3)
    _ellipse(ctx, 70, 150, 46, 32)
    fill_stroke(ctx, skin, INK, 5)
    _eyes(ctx, 64, 138, 14, 7)
    for k, c in ((1.0, rgb("F07A2A")), (0.55, rgb("FFE066"))):  # its breath
        ctx.move_to(28, 160)
        ctx.curve_to(10, 150 - 30 * k, -10, 170, 4, 150 + 40 * k)
        ctx.close_path()
        fill_stroke(ctx, c, INK if k == 1.0 else None, 3)
    return s


def scorpion():
    s, ctx = surface(W, H)
    shell = rgb("B8862A")
    _legs(ctx, 150, 190, 3, 110, dark(shell, 0.6), spread=18)
    for i in range(5):  # the tail, curling up over its back
        a = math.pi * (0.1 + i * 0.2)
        x, y = 150 + math.cos(a) * 70, 150 - math.sin(a) * 90
        ctx.arc(x, y, 22 - i * 2, 0, 2 * math.pi)
        fill_stroke(ctx, shell, INK, 4)
    ctx.move_to(86, 64)
    ctx.line_to(60, 78)
    ctx.line_to(84, 86)
    ctx.close_path()
    fill_stroke(ctx, rgb("E84A4A"), INK, 3)
    _ellipse(ctx, 150, 190, 70, 40)
    fill_stroke(ctx, shell, INK, 6)
    for side in (-1, 1):  # claws
        polyline(ctx, (150 + side * 56, 196), (150 + side * 100, 222))
        set_rgb(ctx, INK)
        ctx.set_line_width(12)
        ctx.stroke()
        ctx.arc(150 + side * 112, 228, 18, 0, 2 * math.pi)
        fill_stroke(ctx, light(shell, 0.2), INK, 4)
    _eyes(ctx, 150, 176, 14, 6)
    return s


def ice_beetle():
    """The rhino beetle's build in a frosted shell, icicles hanging from its rim."""
    s = beetle(rgb("8ACBE8"), horn=True)
    ctx = cairo.Context(s)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for i in range(5):
        x = 96 + i * 27
        ctx.move_to(x - 8, 222 - abs(i - 2) * 6)
        ctx.line_to(x + 8, 222 - abs(i - 2) * 6)
        ctx.line_to(x, 250 - abs(i - 2) * 8)
        ctx.close_path()
        fill_stroke(ctx, rgb("E8F6FF"), INK, 2.5)
    for x, y in ((110, 124), (188, 150), (150, 196)):  # frost sparkles
        polyline(ctx, (x - 9, y), (x + 9, y))
        polyline(ctx, (x, y - 9), (x, y + 9))
        stroke(ctx, rgb("FFFFFF"), 3)
    return s


def centipede():
    s, ctx = surface(W, H)
    shell = rgb("B8362A")
    segments = [(250 - i * 30, 170 + 26 * math.sin(i * 0.9)) for i in range(7)]
    for x, y in segments:  # a pair of legs on every segment
        for side in (-1, 1):
            polyline(ctx, (x, y), (x - 6, y + side * 34), (x - 14, y + side * 44))
            set_rgb(ctx, INK)
            ctx.set_line_width(9)
            ctx.stroke_preserve()
            stroke(ctx, rgb("F6A83A"), 5)
    for i, (x, y) in enumerate(segments):
        _ellipse(ctx, x, y, 22, 26 - i)
        fill_stroke(ctx, shell if i % 2 else dark(shell, 0.8), INK, 4)
        _ellipse(ctx, x - 4, y - 8, 8, 5)
        fill_stroke(ctx, rgb("F07A2A"), None, 0)
    hx, hy = segments[-1]
    _ellipse(ctx, hx - 26, hy, 28, 24)
    fill_stroke(ctx, dark(shell, 0.6), INK, 5)
    for side in (-1, 1):  # venom claws and feelers
        polyline(ctx, (hx - 44, hy + side * 10), (hx - 62, hy + side * 4))
        polyline(ctx, (hx - 36, hy + side * 16), (hx - 56, hy + side * 54))
        stroke(ctx, INK, 5)
    _eyes(ctx, hx - 30, hy - 8, 9, 5)
    return s


def eagle():
    s, ctx = surface(W, H)
    gold = rgb("D8A03A")
    for side in (-1, 1):  # spread wings, feathers fanned
        ctx.move_to(150, 120)
        ctx.curve_to(150 + side * 60, 40, 150 + side * 120, 40, 150 + side * 146, 60)
        for i in range(4):
            ctx.line_to(150 + side * (130 - i * 22), 100 + i * 18)
            ctx.line_to(150 + side * (120 - i * 22), 86 + i * 18)
        ctx.line_to(150 + side * 40, 160)
        ctx.close_path()
        fill_stroke(ctx, dark(gold, 0.75), INK, 5)
    _ellipse(ctx, 150, 156, 46, 70)
    fill_stroke(ctx, gold, INK, 6)
    ctx.move_to(120, 214)
    ctx.line_to(150, 256)
    ctx.line_to(180, 214)
    ctx.close_path()
    fill_stroke(ctx, dark(gold, 0.7), INK, 4)
    ctx.arc(150, 86, 34, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("F4EBD0"), INK, 5)
    ctx.move_to(124, 88)  # the hooked beak, pointing the way it faces
    ctx.curve_to(100, 90, 96, 104, 104, 116)
    ctx.curve_to(110, 104, 120, 100, 132, 100)
    ctx.close_path()
    fill_stroke(ctx, rgb("F6C84A"), INK, 3)
    ctx.arc(140, 80, 6, 0, 2 * math.pi)
    fill_stroke(ctx, INK, None, 0)
    return s


def tree_guardian():
    s, ctx = surface(W, H)
    bark = rgb("7A5030")
    for side in (-1, 1):  # root feet and branch arms
        polyline(ctx, (150 + side * 30, 220), (150 + side * 70, 250))
        polyline(ctx, (150 + side * 50, 140), (150 + side * 110, 110), (150 + side * 130, 70))
        set_rgb(ctx, INK)
        ctx.set_line_width(20)
        ctx.stroke_preserve()
        stroke(ctx, bark, 14)
    for x, y, r in ((150, 58, 52), (92, 80, 40), (208, 80, 40), (150, 92, 42)):  # its crown
        ctx.arc(x, y, r, 0, 2 * math.pi)
        fill_stroke(ctx, rgb("4E8A3A"), INK, 5)
    for x, y in ((118, 52), (178, 64), (150, 30)):
        ctx.arc(x, y, 8, 0, 2 * math.pi)
        fill_stroke(ctx, rgb("F28AB0"), INK, 2)
    ctx.move_to(96, 230)
    ctx.curve_to(100, 150, 104, 120, 150, 110)
    ctx.curve_to(196, 120, 200, 150, 204, 230)
    ctx.close_path()
    fill_stroke(ctx, bark, INK, 6)
    for dx in (-18, 6):  # bark grain
        polyline(ctx, (150 + dx, 140), (146 + dx, 180), (152 + dx, 214))
        stroke(ctx, dark(bark, 0.6), 4)
    _eyes(ctx, 150, 150, 20, 9, c=rgb("9AF06A"))
    return s


# Figure number -> drawing.
FIGURES = {1: lambda: beetle(rgb("4E8A3A"), horn=False), 2: toad, 3: spider,
           4: lambda: beetle(rgb("7A8A9A"), horn=True), 5: lizard, 6: scorpion,
           7: ice_beetle, 8: centipede, 9: eagle, 10: tree_guardian}


def skeleton(k):
    image = BOSS_PICTURE % k
    return {"name": "Boss%d" % k, "slots": [{"name": "body", "attachment": "body"}],
            "skins": {"default": {"body": {"body": {"image": image, "width": W, "height": H, "x": 0, "y": -30}}}},
            "animations": [{"name": n, "duration": 1.0, "loop": True, "slots": {}} for n in ("idle", "idle2")]}


def files():
    return {SKELETON % k: skeleton(k) for k in FIGURES}


def pictures(d):
    out = {BOSS_PICTURE % k: draw for k, draw in FIGURES.items()}
    # A boss's icon (the arena's boss levels show it) is its figure, as its battle unit is.
    for row in d.rows("Enemy"):
        k = int(row.get("Spine") or 0)
        if row.get("Icon") and k in FIGURES:
            out[ICON % row["Icon"]] = FIGURES[k]
    return out


def draw_all(d, out, root):
    write_json_files(root, files())
    return draw_pictures(out, pictures(d))
