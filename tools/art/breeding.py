"""The breeding dialogs' pictures: the egg of each egg quality, the aptitude arrows, the special-egg
prompt's titles, button words and eggs, and the breed helper's picture."""
import math
import re

from art import items
from art.items import EGG_COLOURS, egg, flame, pill
from art.style import dark, fill_stroke, light, rgb, set_rgb, surface, text

EGGS = "Common/ImageRes/MantisEggs/"
RES = "Dialog/Common/Res/"
AD_TITLES = ["同繭雙生", "必定繼承", "穩定變異", "穩定進化"]
AD_COLOURS = ["F6A83A", "4A9CE8", "B06CE8", "E84A4A"]


def big_egg(mod, glow=None):
    c = rgb(EGG_COLOURS.get(mod, "D8D2C0"))
    s, ctx = surface(180, 210)
    if glow:
        ctx.arc(90, 112, 86, 0, 2 * math.pi)
        set_rgb(ctx, rgb(glow), 0.35)
        ctx.fill()
    egg(ctx, 90, 112, 80, c, dark(c, 0.78))
    # A highlight and a crack line, so the picture reads as an egg about to open.
    ctx.save()
    ctx.translate(66, 70)
    ctx.scale(0.5, 1.0)
    ctx.arc(0, 0, 16, 0, 2 * math.pi)
    ctx.restore()
    set_rgb(ctx, light(c, 0.7), 0.8)
    ctx.fill()
    ctx.move_to(42, 118)
    for i, x in enumerate(range(54, 150, 12)):
        ctx.line_to(x, 110 + (8 if i % 2 else -6))
    set_rgb(ctx, dark(c, 0.5))
    ctx.set_line_width(3)
    ctx.stroke()
    return s


def arrow(up):
    c = rgb("73E596") if up else rgb("F94E4A")
    s, ctx = surface(40, 48)
    if up:
        pts = [(20, 3), (37, 24), (27, 24), (27, 45), (13, 45), (13, 24), (3, 24)]
    else:
        pts = [(20, 45), (37, 24), (27, 24), (27, 3), (13, 3), (13, 24), (3, 24)]
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    fill_stroke(ctx, c, dark(c, 0.45), 2.5)
    return s


def helper_picture():
    s, ctx = surface(200, 200)
    c = rgb(EGG_COLOURS[5])
    flame(ctx, 100, 96, 84, rgb("F6743A"))
    egg(ctx, 100, 120, 58, c, dark(c, 0.78))
    return s


def egg_mods(d):
    return {int(r["Egg"]): int(r["Mod"]) for r in d.rows("MantisEgg") if r["Egg"].strip().isdigit()}


def draw_path(path, d):
    m = re.fullmatch(EGGS + r"img_fanyu_chongjian(\d+)\.png", path)
    if m:
        return big_egg(egg_mods(d).get(int(m.group(1)), 1))
    if path == RES + "img_fanyu_jiantou.png":
        return arrow(True)
    if path == RES + "img_fanyu_jiantou1.png":
        return arrow(False)
    if path == RES + "img_fanyu_zhushou.png":
        return helper_picture()
    m = re.fullmatch(RES + r"img_adtip_(title|btn|egg)(\d)\.png", path)
    if m:
        i = int(m.group(2)) % len(AD_TITLES)
        colour = rgb(AD_COLOURS[i])
        if m.group(1) == "title":
            return pill(560, 110, colour, AD_TITLES[i], font=58)
        if m.group(1) == "btn":
            # The caption alone: the button under it is the plate, so no second plate inside it.
            caption, ctx = surface(300, 70)
            text(ctx, "免費領取" if i == 1 else "觀看影片領取", 150, 70 * 0.72, 40, (1, 1, 1), outline=dark(colour, 0.45))
            return caption
        return big_egg([3, 5, 4, 8][i], glow=AD_COLOURS[i])
    return None


def draw_all(d, out, root):
    """Draws every named path this module knows; returns the set drawn."""
    drawn = set()
    for p in items.named_paths(d, root):
        s = draw_path(p, d)
        if s is not None:
            out.png(p, s)
            drawn.add(p)
    return drawn
