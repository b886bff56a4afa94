"""The offer screens' pictures: the shop's pack icons (one per pay-shop RewardIcon), the pushed pack
title, the VIP description backgrounds and the windfall box's two reward pictures."""
import math

from art.style import dark, fill_stroke, light, rgb, rounded_rect, set_rgb, surface, text

SHOP = "Common/ImageRes/Shop/"
VIP = "Dialog/PrivilegeDialog/Res/"
WINDFALL = "Dialog/WindfallOfFortune/Image/"

DIAMOND = rgb("4FC3F7")
GOLD = rgb("F2C14E")
BOX = rgb("D9534F")


def gem(ctx, x, y, r, colour=DIAMOND):
    ctx.move_to(x - r, y - r * 0.3)
    ctx.line_to(x - r * 0.5, y - r * 0.8)
    ctx.line_to(x + r * 0.5, y - r * 0.8)
    ctx.line_to(x + r, y - r * 0.3)
    ctx.line_to(x, y + r)
    ctx.close_path()
    fill_stroke(ctx, colour, dark(colour, 0.45), max(2, r / 10))
    ctx.move_to(x - r, y - r * 0.3)
    ctx.line_to(x + r, y - r * 0.3)
    ctx.move_to(x - r * 0.35, y - r * 0.3)
    ctx.line_to(x, y + r)
    ctx.line_to(x + r * 0.35, y - r * 0.3)
    set_rgb(ctx, light(colour, 0.5))
    ctx.set_line_width(max(1.5, r / 16))
    ctx.stroke()


def coin(ctx, x, y, r):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    fill_stroke(ctx, GOLD, dark(GOLD, 0.5), max(2, r / 8))
    ctx.arc(x, y, r * 0.62, 0, 2 * math.pi)
    fill_stroke(ctx, None, dark(GOLD, 0.75), max(1.5, r / 12))


def gift(ctx, x, y, w, colour):
    h = w * 0.8
    rounded_rect(ctx, x - w / 2, y - h / 2 + w * 0.12, w, h, w * 0.08)
    fill_stroke(ctx, colour, dark(colour, 0.45), max(2, w / 30))
    rounded_rect(ctx, x - w * 0.58, y - h / 2 - w * 0.05, w * 1.16, w * 0.24, w * 0.06)
    fill_stroke(ctx, light(colour, 0.2), dark(colour, 0.45), max(2, w / 30))
    ctx.rectangle(x - w * 0.08, y - h / 2 - w * 0.05, w * 0.16, h + w * 0.17)
    fill_stroke(ctx, GOLD, None, 0)
    for sx in (-1, 1):
        ctx.save()
        ctx.translate(x + sx * w * 0.16, y - h / 2 - w * 0.14)
        ctx.scale(w * 0.18, w * 0.1)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        fill_stroke(ctx, GOLD, dark(GOLD, 0.5), max(1.5, w / 40))


def plate(colour, size=200):
    s, ctx = surface(size, size)
    rounded_rect(ctx, 6, 6, size - 12, size - 12, size * 0.2)
    fill_stroke(ctx, colour, dark(colour, 0.5), 6)
    rounded_rect(ctx, 20, 20, size - 40, size - 40, size * 0.15)
    fill_stroke(ctx, light(colour, 0.2), None, 0)
    return s, ctx


def diamond_icon(level):
    """More gems for the bigger packs."""
    s, ctx = plate(rgb("2E5C8A"))
    spots = [(100, 105, 46)] if level <= 1 else \
        [(75, 115, 36), (125, 115, 36), (100, 80, 38)][:min(3, level)] if level <= 3 else \
        [(60, 125, 30), (100, 125, 30), (140, 125, 30), (80, 85, 32), (120, 85, 32)][:min(5, level + 1)]
    for x, y, r in spots:
        gem(ctx, x, y, r)
    return s


def icon_for(name):
    if name.startswith("diamond_"):
        digits = "".join(ch for ch in name if ch.isdigit())
        return diamond_icon(int(digits or 1))
    colour = {"free_gift": rgb("5CB85C"), "chapter_pack": rgb("8E5BB5")}.get(name, BOX)
    if name.startswith("vip_"):
        colour = rgb("C9A227")
    elif name.startswith("three_day"):
        colour = rgb("E67E22")
    s, ctx = plate(dark(colour, 0.7))
    if name == "superpack1":
        for x, y in ((70, 120), (100, 95), (130, 120)):
            coin(ctx, x, y, 34)
    elif name.startswith("vip_"):
        gem(ctx, 100, 105, 52, rgb("FFD54F"))
        text(ctx, "VIP", 100, 175, 34, (1, 1, 1), dark(colour, 0.4))
    else:
        gift(ctx, 100, 108, 110, colour)
    return s


def title(caption, colour):
    s, ctx = surface(420, 96)
    rounded_rect(ctx, 4, 8, 412, 80, 36)
    fill_stroke(ctx, colour, dark(colour, 0.5), 5)
    text(ctx, caption, 210, 64, 46, (1, 1, 1), dark(colour, 0.4))
    return s


def description_bg(colour):
    s, ctx = surface(700, 50)
    rounded_rect(ctx, 3, 3, 694, 44, 20)
    fill_stroke(ctx, colour, dark(colour, 0.5), 3)
    return s


def windfall(kind):
    """A heap of coins or of gems under a sunburst."""
    s, ctx = surface(360, 300)
    ctx.arc(180, 150, 140, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("FFF3C4"), None, 0)
    for k in range(12):
        a = k * math.pi / 6
        ctx.move_to(180, 150)
        ctx.line_to(180 + 150 * math.cos(a - 0.12), 150 + 150 * math.sin(a - 0.12))
        ctx.line_to(180 + 150 * math.cos(a + 0.12), 150 + 150 * math.sin(a + 0.12))
        ctx.close_path()
        fill_stroke(ctx, rgb("FFE082"), None, 0)
    spots = [(120, 200), (180, 210), (240, 200), (150, 160), (210, 160), (180, 115)]
    for x, y in spots:
        if kind == "gold":
            coin(ctx, x, y, 40)
        else:
            gem(ctx, x, y, 40)
    return s


def pieces(d):
    out = {}
    for row in d.rows("PayShop"):
        icon = row.get("RewardIcon")
        if icon:
            out[SHOP + icon + ".png"] = (icon_for(icon), None)
    out[SHOP + "txt_sc_lbz.png"] = (title("超值禮包", BOX), None)
    for i, c in enumerate(("5B7DB1", "B1645B")):
        out[VIP + "img_vip_desbg%d.png" % i] = (description_bg(rgb(c)), None)
    out[WINDFALL + "img_tjhc_peitu.png"] = (windfall("gold"), None)
    out[WINDFALL + "img_tjhc_peitu 1.png"] = (windfall("diamond"), None)
    return out
