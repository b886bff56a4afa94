"""The strengthen screen's pictures: the page tab plates (lit and plain), the tab captions in both
looks, and one icon per strengthen kind."""
from art.style import dark, fill_stroke, light, rgb, rounded_rect, surface, text

IMAGE = "Dialog/EnvironmentalUP/Image/"
RES = "Dialog/EnvironmentalUP/Res/"
PAGES = (("shouyi", "收益"), ("zhandou", "战斗"), ("chongwu", "宠物"), ("qita", "其他"))
# Icon colour by page type; the kind's number is written on it.
PAGE_COLOURS = {"1": "E0A030", "2": "D9534F", "3": "6CC24A", "4": "4A90D9"}


def tab_plate(lit):
    c = rgb("F2C14E") if lit else rgb("5A6B7A")
    s, ctx = surface(230, 96)
    rounded_rect(ctx, 3, 3, 224, 90, 22)
    fill_stroke(ctx, c, dark(c, 0.55), 4)
    return s


def caption(word, lit):
    c = rgb("3A2410") if lit else rgb("E6ECF0")
    s, ctx = surface(150, 60)
    text(ctx, word, 75, 44, 40, c, outline=light(c, 0.5) if lit else dark(c, 0.6))
    return s


def kind_icon(kind, page):
    c = rgb(PAGE_COLOURS.get(page, "8A8F96"))
    s, ctx = surface(110, 110)
    ctx.arc(55, 55, 50, 0, 6.2832)
    fill_stroke(ctx, c, dark(c, 0.5), 5)
    ctx.arc(55, 55, 36, 0, 6.2832)
    fill_stroke(ctx, light(c, 0.25), dark(c, 0.35), 2)
    text(ctx, str(kind), 55, 68, 34 if len(str(kind)) < 4 else 26, rgb("FFFFFF"), outline=dark(c, 0.6))
    return s


def pieces(d):
    out = {
        "Common/ImageBest/btn_tongyong_anniu2.png": (tab_plate(True), None),
        "Common/ImageBest/btn_tongyong_anniu3.png": (tab_plate(False), None),
    }
    for word, shown in PAGES:
        out[IMAGE + "txt_shengji_%szi.png" % word] = (caption(shown, True), None)
        out[IMAGE + "txt_shengji_%szi2.png" % word] = (caption(shown, False), None)
    kinds = {}
    for r in d.rows("StrengthenLevel"):
        kinds.setdefault(r["Id"], r.get("PageType", ""))
    for kind, page in kinds.items():
        out[RES + "img_shuxing_%s.png" % kind] = (kind_icon(kind, page), None)
    return out
