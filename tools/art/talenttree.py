"""The talent tree's pictures: the up button's two captions (a level inside the stage, a new
stage), the talent count cells in their two alternating looks and the light of its effects; and
the talent enhancement pick's card behind an offered talent, one per talent level."""
import cairo

from art.style import dark, fill_stroke, light, rgb, rounded_rect, surface, text

RES = "Dialog/TalentCultivationDialog/Res/"


def caption(word):
    s, ctx = surface(160, 60)
    text(ctx, word, 80, 45, 42, rgb("FFF4C8"), outline=dark(rgb("5A3A12"), 0.7))
    return s


def count_cell(c):
    s, ctx = surface(280, 130)
    rounded_rect(ctx, 4, 4, 272, 122, 18)
    fill_stroke(ctx, dark(c, 0.55), light(c, 0.2), 4)
    rounded_rect(ctx, 16, 62, 248, 54, 12)
    fill_stroke(ctx, dark(c, 0.35), dark(c, 0.45), 2)
    return s


def glow():
    """A soft band of light, brightest in the middle, fading to nothing at the edges."""
    s, ctx = surface(300, 120)
    g = cairo.RadialGradient(150, 60, 4, 150, 60, 150)
    g.add_color_stop_rgba(0, 1, 0.97, 0.75, 0.95)
    g.add_color_stop_rgba(0.45, 1, 0.85, 0.35, 0.5)
    g.add_color_stop_rgba(1, 1, 0.8, 0.2, 0)
    ctx.scale(1, 0.4)
    ctx.translate(0, 90)
    ctx.set_source(g)
    ctx.paint()
    return s


# Talent level colours, as the talent icon frames use them (grey, green, blue, purple, orange).
LEVEL_COLOURS = ["9AA5AE", "6CC24A", "4A90D9", "A060E0", "F0A030"]


def offer_card(c):
    s, ctx = surface(280, 520)
    rounded_rect(ctx, 4, 4, 272, 512, 26)
    fill_stroke(ctx, dark(c, 0.45), c, 6)
    rounded_rect(ctx, 20, 300, 240, 200, 16)
    fill_stroke(ctx, dark(c, 0.3), dark(c, 0.6), 2)
    return s


def pieces(d):
    cards = {"Common/ImageRes/SkillQuality/img_shenpin_tianfudi%d.png" % (i + 1): (offer_card(rgb(c)), None)
             for i, c in enumerate(LEVEL_COLOURS)}
    return {**cards,
        RES + "txt_tianfu_shengji.png": (caption("升級"), None),
        RES + "txt_tianfu_shengjie.png": (caption("升階"), None),
        RES + "img_tianfu_shuliangdi1.png": (count_cell(rgb("4A7FB0")), None),
        RES + "img_tianfu_shuliangdi2.png": (count_cell(rgb("7A5AB0")), None),
        "Spine/TalentTree/guang.png": (glow(), None),
    }
