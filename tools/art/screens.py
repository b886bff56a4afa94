"""Panels, buttons and bars the templates slice, the scenes' backgrounds and the loading key art."""
import json
import math
import os
import re

import sprite_paths

from art import (activity, battle, campaign, canteen, collection, duel, dungeons, grounds, heroes, maintask, mantis, market, marks, population,
                 shop, strengthen, supportskill, talenttree)
from art.style import dark, fill_stroke, grass_tufts, light, mix, rgb, rounded_rect, set_rgb, surface, text

UI = "Common/ImageRes/UI/"
INK = rgb("5A3A1A")


def panel(fill, edge, size=160, radius=40, width=6):
    s, ctx = surface(size, size)
    rounded_rect(ctx, 3, 3, size - 6, size - 6, radius)
    fill_stroke(ctx, fill, edge, width)
    # An inner seam a little inside the edge (solid, so that it stretches cleanly when sliced).
    rounded_rect(ctx, 16, 16, size - 32, size - 32, radius - 12)
    set_rgb(ctx, dark(fill, 0.9))
    ctx.set_line_width(2.5)
    ctx.stroke()
    return s


def button(colour, w=128, h=104):
    s, ctx = surface(w, h)
    rounded_rect(ctx, 3, 10, w - 6, h - 13, 30)
    fill_stroke(ctx, dark(colour, 0.62), dark(colour, 0.4), 4)
    rounded_rect(ctx, 3, 3, w - 6, h - 16, 30)
    fill_stroke(ctx, colour, None, 0)
    ctx.save()
    rounded_rect(ctx, 3, 3, w - 6, h - 16, 30)
    ctx.clip()
    set_rgb(ctx, light(colour, 0.28))
    ctx.rectangle(0, 0, w, (h - 16) * 0.42)
    ctx.fill()
    ctx.restore()
    rounded_rect(ctx, 3, 3, w - 6, h - 16, 30)
    fill_stroke(ctx, None, dark(colour, 0.4), 4)
    return s


def pill(fill, edge, w=64, h=44, width=3, alpha=1.0):
    s, ctx = surface(w, h)
    rounded_rect(ctx, 2, 2, w - 4, h - 4, (h - 4) / 2)
    set_rgb(ctx, fill, alpha)
    ctx.fill_preserve()
    if edge is not None:
        set_rgb(ctx, edge)
        ctx.set_line_width(width)
        ctx.stroke()
    ctx.new_path()
    return s


def input_field():
    s, ctx = surface(100, 100)
    rounded_rect(ctx, 3, 3, 94, 94, 24)
    fill_stroke(ctx, (1, 1, 1), rgb("B89A70"), 4)
    rounded_rect(ctx, 9, 9, 82, 14, 7)
    set_rgb(ctx, rgb("EDE6DA"))
    ctx.fill()
    return s


def hills(ctx, w, y, amp, colour, outline, phase):
    ctx.new_path()
    ctx.move_to(0, y)
    for i in range(0, w + 20, 20):
        ctx.line_to(i, y - amp * (0.6 + 0.4 * math.sin(i / 70.0 + phase)) - amp * 0.3 * math.sin(i / 23.0 + phase * 2))
    ctx.line_to(w, 2000)
    ctx.line_to(0, 2000)
    ctx.close_path()
    fill_stroke(ctx, colour, outline, 3)


def blade(ctx, x, base, height, lean, width, colour):
    ctx.move_to(x - width, base)
    ctx.curve_to(x - width, base - height * 0.5, x + lean * 0.5, base - height * 0.8, x + lean, base - height)
    ctx.curve_to(x + lean * 0.4, base - height * 0.7, x + width, base - height * 0.4, x + width, base)
    ctx.close_path()
    fill_stroke(ctx, colour, dark(colour, 0.5), 2.5)


def sky(ctx, w, h, top, bottom):
    bands = 14
    for i in range(bands):
        set_rgb(ctx, mix(top, bottom, i / (bands - 1)))
        ctx.rectangle(0, h * i / bands, w, h / bands + 1)
        ctx.fill()


def cloud(ctx, x, y, k):
    ctx.new_path()
    for dx, dy, r in ((0, 0, 22), (24, -10, 26), (50, 0, 20), (24, 8, 22)):
        ctx.new_sub_path()
        ctx.arc(x + dx * k, y + dy * k, r * k, 0, 2 * math.pi)
    set_rgb(ctx, (1, 1, 1), 0.92)
    ctx.fill()


def loading_art(d):
    """The loading screen's key art: a meadow at dusk, a mantis on a grass stem and the game's name."""
    w, h = 540, 960
    s, ctx = surface(w, h)
    sky(ctx, w, h * 0.7, rgb("2E5D7A"), rgb("F2B36A"))
    ctx.arc(390, 520, 70, 0, 2 * math.pi)
    set_rgb(ctx, rgb("FFE9A8"))
    ctx.fill()
    cloud(ctx, 60, 200, 1.3)
    cloud(ctx, 330, 300, 1.0)
    hills(ctx, w, 620, 60, rgb("5B8C5A"), dark(rgb("5B8C5A"), 0.6), 0.5)
    hills(ctx, w, 690, 40, rgb("3F7A3A"), dark(rgb("3F7A3A"), 0.6), 2.0)
    set_rgb(ctx, rgb("2F5D2A"))
    ctx.rectangle(0, 720, w, h - 720)
    ctx.fill()
    grass_tufts(ctx, w, 740, 950, rgb("3F7A3A"), 60, 3)
    # The stem the mantis stands on.
    blade(ctx, 250, 960, 430, 30, 9, rgb("6CC24A"))
    blade(ctx, 120, 960, 260, -40, 8, rgb("4E9A3A"))
    blade(ctx, 430, 960, 300, 30, 8, rgb("4E9A3A"))
    # A broad leaf across the stem, under the mantis's feet.
    ctx.move_to(150, 672)
    ctx.curve_to(230, 630, 380, 640, 480, 660)
    ctx.curve_to(380, 700, 240, 705, 150, 672)
    ctx.close_path()
    fill_stroke(ctx, rgb("7CC850"), dark(rgb("7CC850"), 0.5), 3)
    ctx.move_to(155, 672)
    ctx.curve_to(260, 664, 380, 664, 475, 661)
    set_rgb(ctx, dark(rgb("7CC850"), 0.6))
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.save()
    ctx.translate(115, 420)
    ctx.scale(1.6, 1.6)
    t = d.types[0]
    mantis.draw_figure(ctx, d.type_styles(t), wings=True)
    ctx.restore()
    text(ctx, "螳螂", w / 2, 150, 110, rgb("FFF4D0"), outline=rgb("3A2A1A"))
    # The subtitle in Traditional characters, as every text the game shows.
    text(ctx, "放置養成", w / 2, 208, 36, rgb("FFE070"), outline=rgb("3A2A1A"))
    return s


def main_background():
    """The breeding ground: sky, far hills and the meadow the mantises live on."""
    w, h = 540, 960
    s, ctx = surface(w, h)
    sky(ctx, w, 420, rgb("7FC4E8"), rgb("CDEFF7"))
    cloud(ctx, 40, 170, 1.1)
    cloud(ctx, 360, 240, 0.9)
    hills(ctx, w, 380, 40, rgb("8BBF5C"), dark(rgb("8BBF5C"), 0.65), 1.0)
    set_rgb(ctx, rgb("6FA34A"))
    ctx.rectangle(0, 380, w, h - 380)
    ctx.fill()
    grass_tufts(ctx, w, 400, 960, rgb("5E9140"), 120, 7)
    # Flowers here and there.
    for i in range(14):
        x = ((i * 211) % 1000) / 1000.0 * w
        y = 420 + ((i * 137) % 1000) / 1000.0 * 520
        c = [rgb("FFFFFF"), rgb("F6D04A"), rgb("FF9EC8")][i % 3]
        for k in range(5):
            a = k * 2 * math.pi / 5
            ctx.arc(x + 4 * math.cos(a), y + 4 * math.sin(a), 3, 0, 2 * math.pi)
            set_rgb(ctx, c)
            ctx.fill()
        ctx.arc(x, y, 2.2, 0, 2 * math.pi)
        set_rgb(ctx, rgb("E09A2A"))
        ctx.fill()
    return s


def field():
    """The fenced patch of the breeding ground."""
    w, h = 470, 410
    s, ctx = surface(w, h)
    rounded_rect(ctx, 10, 14, w - 20, h - 24, 60)
    fill_stroke(ctx, rgb("8BBF5C"), rgb("5E9140"), 4)
    ctx.save()
    rounded_rect(ctx, 10, 14, w - 20, h - 24, 60)
    ctx.clip()
    grass_tufts(ctx, w, 40, h - 10, rgb("7AAE4E"), 70, 11)
    ctx.restore()
    wood, edge = rgb("B0834A"), rgb("6E4A28")
    for y in (24, h - 18):
        rounded_rect(ctx, 24, y - 5, w - 48, 10, 5)
        fill_stroke(ctx, wood, edge, 2.5)
    for i in range(9):
        x = 30 + i * (w - 60) / 8
        for y in (24, h - 18):
            rounded_rect(ctx, x - 6, y - 16, 12, 28, 4)
            fill_stroke(ctx, light(wood, 0.1), edge, 2.5)
    return s


# path -> (picture, nine-slice borders left, bottom, right, top or None)
def loading_ring():
    """The loading overlay's spinner: a thick light ring with a darker rim; the template fills three
    quarters of it and the overlay turns it."""
    s, ctx = surface(128, 128)
    ctx.set_line_width(18)
    ctx.arc(64, 64, 48, 0, 2 * math.pi)
    set_rgb(ctx, dark(rgb("F6E7B0"), 0.55))
    ctx.stroke()
    ctx.set_line_width(12)
    ctx.arc(64, 64, 48, 0, 2 * math.pi)
    set_rgb(ctx, rgb("F6E7B0"))
    ctx.stroke()
    return s


def pieces(d):
    return {
        UI + "loading_ring.png": (loading_ring(), None),
        UI + "btn_shade.png": (pill((0, 0, 0), None, 64, 64, alpha=0.45), (30, 30, 30, 30)),
        UI + "input_field.png": (input_field(), (30, 30, 30, 30)),
        UI + "bar_back.png": (pill(rgb("1B2E1F"), rgb("0B140D"), 64, 44, 3), (22, 20, 22, 20)),
        UI + "bar_fill.png": (pill(rgb("9BE15D"), dark(rgb("9BE15D"), 0.5), 64, 44, 3), (22, 20, 22, 20)),
        UI + "bar_head.png": (panel(rgb("3A2A1A"), rgb("1E140C"), 128, 28, 4), (40, 40, 40, 40)),
        UI + "slot_dark.png": (pill((0, 0, 0), None, 64, 64, alpha=0.3), (30, 30, 30, 30)),
        "Scene/StartScene/img_loading_bg.png": (loading_art(d), None),
        "Scene/MainScene/img_main_bg.png": (main_background(), None),
        "Scene/MainScene/Image/img_breed_ground.png": (main_background(), None),
        "Scene/MainScene/img_main_field.png": (field(), None),
    }


BUTTON = re.compile(r"Common/ImageRes/UI/btn_([0-9A-Fa-f]{6})\.png")
PANEL = re.compile(r"Common/ImageRes/UI/panel_([0-9A-Fa-f]{6})\.png")
BAND = re.compile(r"Common/ImageRes/UI/band_([0-9A-Fa-f]{6})\.png")
BADGE = re.compile(r"Common/ImageRes/UI/badge_([0-9A-Fa-f]{6})\.png")


def by_colour(path):
    """Buttons and panels in any colour a template names: btn_RRGGBB.png, panel_RRGGBB.png."""
    m = BUTTON.fullmatch(path)
    if m:
        return button(rgb(m.group(1))), (40, 44, 40, 36)
    m = PANEL.fullmatch(path)
    if m:
        c = rgb(m.group(1))
        edge = INK if sum(c) > 1.5 else dark(c, 0.4)
        return panel(c, edge), (48, 48, 48, 48)
    m = BAND.fullmatch(path)
    if m:
        return marks.band(rgb(m.group(1))), (40, 40, 40, 40)
    m = BADGE.fullmatch(path)
    if m:
        return marks.badge(rgb(m.group(1))), (18, 18, 18, 18)
    return None


def draw_all(d, out, root):
    borders = {}
    todo = dict(pieces(d))
    todo.update(battle.pieces(d))
    todo.update(campaign.pieces(d))
    todo.update(dungeons.pieces(d))
    todo.update(duel.pieces(d))
    todo.update(heroes.pieces(d))
    todo.update(strengthen.pieces(d))
    todo.update(maintask.pieces(d))
    todo.update(supportskill.pieces(d))
    todo.update(population.pieces(d))
    todo.update(collection.pieces(d))
    todo.update(shop.pieces(d))
    todo.update(activity.pieces(d))
    todo.update(talenttree.pieces(d))
    todo.update(canteen.pieces(d))
    todo.update(marks.pieces(d))
    todo.update(market.pieces(d))
    todo.update(grounds.pieces(d))
    for _, path in sprite_paths.template_paths(root):
        if path not in todo and by_colour(path):
            todo[path] = by_colour(path)
    for path in sprite_paths.CODE_SPRITES + sprite_paths.SCENE_SPRITES:
        if path not in todo and by_colour(path):
            todo[path] = by_colour(path)
    for path, (surf, b) in sorted(todo.items()):
        out.png(path, surf)
        if b:
            borders[path] = list(b)
    with open(os.path.join(root, "sprite_borders.json"), "w", encoding="utf-8") as f:
        json.dump(borders, f, indent=1, sort_keys=True)
        f.write("\n")
    return set(todo)
