"""The base progression screens' pictures: the strengthen screen's page tab plates (lit and plain),
tab captions in both looks and one icon per strengthen kind; the buildings screen's icon of every
building at every model its population levels name."""
from art.style import dark, fill_stroke, light, rgb, rounded_rect, surface, text

IMAGE = "Dialog/EnvironmentalUP/Image/"
RES = "Dialog/EnvironmentalUP/Res/"
PAGES = (("shouyi", "收益"), ("zhandou", "戰鬥"), ("chongwu", "寵物"), ("qita", "其他"))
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


BUILD = "Common/ImageRes/Build/"
BUILD_COLOURS = ["6CC24A", "E07AB0", "4AB0C0", "C98B4F", "9A7FD0", "D9B84A", "E0A030"]


def building_icon(n, mod):
    """A small house in the building's colour; higher models get more storeys."""
    c = rgb(BUILD_COLOURS[(n - 1) % len(BUILD_COLOURS)])
    s, ctx = surface(160, 160)
    floors = max(1, min(mod, 3))
    h = 34 * floors
    rounded_rect(ctx, 30, 140 - h, 100, h, 8)
    fill_stroke(ctx, c, dark(c, 0.5), 4)
    ctx.move_to(20, 142 - h)
    ctx.line_to(80, 92 - h)
    ctx.line_to(140, 142 - h)
    ctx.close_path()
    fill_stroke(ctx, dark(c, 0.7), dark(c, 0.4), 4)
    rounded_rect(ctx, 66, 104, 28, 36, 6)
    fill_stroke(ctx, light(c, 0.45), dark(c, 0.5), 2)
    return s


def building_paths(d):
    mods = {0}
    for r in d.rows("PopulationLevel"):
        mods.update(int(m) for m in (r.get("BuildMods") or "").split(";") if m.strip().isdigit())
    icons = {}
    for r in d.rows("Build"):
        if r.get("Icon") and r.get("BuildTypeId", "").isdigit():
            icons.setdefault(r["Icon"], int(r["BuildTypeId"]))
    for icon, n in icons.items():
        for mod in sorted(mods):
            yield BUILD + "%s%d.png" % (icon, mod), n, mod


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
    for path, n, mod in building_paths(d):
        out[path] = (building_icon(n, mod), None)
    return out
