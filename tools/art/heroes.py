"""The hero screens' own pictures: the draw screen's advertisement icon, lit and greyed; the
temple dialog's totem icons (one look per totem and temple stage), its cost plates and captions; the
glow behind each star a star-up has reached."""
import math

from art.style import dark, fill_stroke, light, rays_path, rgb, rounded_rect, set_rgb, star_path, surface, text

DRAW = "Dialog/DrawCardDialog/Image/"


def ad_icon(on):
    """A small film screen with a play mark; greyed when no free draw is left."""
    c = rgb("F2A93B") if on else rgb("8A8F96")
    s, ctx = surface(64, 64)
    rounded_rect(ctx, 4, 10, 56, 44, 10)
    fill_stroke(ctx, c, dark(c, 0.5), 3)
    ctx.move_to(26, 20)
    ctx.line_to(26, 44)
    ctx.line_to(44, 32)
    ctx.close_path()
    set_rgb(ctx, rgb("FFFFFF"))
    ctx.fill()
    return s


STAR_GLOW = "Common/ImageRes/MantisHeroStars/img_shenpin_xingxing_guang.png"


def star_glow():
    """Soft golden rays around a star's place, fading to clear at the edge."""
    s, ctx = surface(128, 128)
    rays_path(ctx, 64, 64, 62, 8, 0.16)
    set_rgb(ctx, rgb("FFE066"), 0.45)
    ctx.fill()
    ctx.arc(64, 64, 34, 0, 2 * math.pi)
    set_rgb(ctx, rgb("FFF4C0"), 0.55)
    ctx.fill()
    return s


BUILD = "Dialog/MantisHeroBuildDialog/Image/"
PROPS = "Common/ImageRes/Props/"
TOTEM_COLOURS = {1: "D9534F", 2: "4A90D9", 3: "6CC24A"}


def totem_icon(n, stage):
    """A carved pillar in the totem's colour, taller and brighter with the temple's stage."""
    c = light(rgb(TOTEM_COLOURS.get(n, "C9A227")), min(0.05 * stage, 0.3))
    s, ctx = surface(120, 120)
    h = 60 + 6 * stage
    rounded_rect(ctx, 36, 110 - h, 48, h, 10)
    fill_stroke(ctx, c, dark(c, 0.5), 4)
    for k in range(3):
        y = 110 - h + 12 + k * (h - 24) / 3
        ctx.rectangle(42, y, 36, 5)
        set_rgb(ctx, dark(c, 0.65))
        ctx.fill()
    star_path(ctx, 60, 110 - h - 6, 14, 0.45)
    fill_stroke(ctx, rgb("F6D04A"), dark(rgb("F6D04A"), 0.6), 2)
    return s


def plate(colour):
    s, ctx = surface(220, 80)
    rounded_rect(ctx, 3, 3, 214, 74, 24)
    fill_stroke(ctx, colour, dark(colour, 0.55), 4)
    return s


def caption(word, colour):
    s, ctx = surface(120, 48)
    text(ctx, word, 60, 34, 34, colour, outline=dark(colour, 0.4))
    return s


def pile(kind):
    """A small heap of coins or of leaf gems: the totem cost's icon."""
    s, ctx = surface(64, 64)
    colour = rgb("F2C14E") if kind == "gold" else rgb("6CC24A") if kind == "leaf" else rgb("8AC0F0")
    for x, y, r in ((20, 44, 14), (44, 44, 14), (32, 26, 14)):
        ctx.arc(x, y, r, 0, 6.2832)
        fill_stroke(ctx, colour, dark(colour, 0.55), 3)
    if kind == "exp":
        text(ctx, "EXP", 32, 40, 16, rgb("FFFFFF"), outline=dark(colour, 0.4))
    return s


def totem_paths(d):
    totems = sorted({(r["BuildTypeId"], r["Res"]) for r in d.rows("HeroMantisTotem") if r["Res"]})
    mods = [r["Mod"] for r in d.rows("HeroMantisTemple") if r["Mod"]]
    for bid, res in totems:
        for i, mod in enumerate(mods, 1):
            yield PROPS + res + mod + ".png", int(bid) if bid.isdigit() else 0, i


def pieces(d):
    out = {
        DRAW + "icon_ad_on.png": (ad_icon(True), None),
        DRAW + "icon_ad_off.png": (ad_icon(False), None),
        STAR_GLOW: (star_glow(), None),
        BUILD + "img_richang_qiye1.png": (plate(rgb("3F8E5A")), None),
        BUILD + "img_richang_qiye2.png": (plate(rgb("7A7F86")), None),
        "Common/ImageBest/txt_ssjz_shengji.png": (caption("升級", rgb("FFF4C8")), None),
        "Common/ImageBest/txt_spxg_shengji.png": (caption("升級", rgb("C8CCD2")), None),
    }
    for name, kind in (("jinbidui", "gold"), ("zuanshidui", "leaf"), ("icon_daoju_jingyan1", "exp")):
        out[PROPS + name + ".png"] = (pile(kind), None)
    for path, n, stage in totem_paths(d):
        out[path] = (totem_icon(n, stage), None)
    return out
