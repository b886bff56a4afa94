"""The base progression screens' pictures: the strengthen screen's page tab plates (lit and plain),
tab captions in both looks and one icon per strengthen kind; the buildings screen's icon of every
building at every model its population levels name."""
from art import breedground, symbols
from art.style import dark, fill_stroke, light, rgb, rounded_rect, set_rgb, surface, text

IMAGE = "Dialog/EnvironmentalUP/Image/"
RES = "Dialog/EnvironmentalUP/Res/"
PAGES = (("shouyi", "收益"), ("zhandou", "戰鬥"), ("chongwu", "寵物"), ("qita", "其他"))
# Icon colour by page type; the symbol comes from what the kind raises.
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


# What a strengthen kind raises, told by a word of its name -> the symbol drawn on its icon.
KIND_SYMBOLS = (
    ("生命", lambda ctx: symbols.heart(ctx, 55, 58, 30)),
    ("攻击", lambda ctx: symbols.blade(ctx, 55, 55, 36)),
    ("出战", lambda ctx: symbols.flag(ctx, 58, 56, 30)),
    ("放生", lambda ctx: symbols.bag(ctx, 55, 58, 30)),
    ("离线", lambda ctx: symbols.clock(ctx, 55, 55, 30)),
    ("繁育", lambda ctx: symbols.nest(ctx, 55, 56, 34)),
    ("树洞", lambda ctx: symbols.hollow(ctx, 55, 56, 30)),
    ("驱赶", lambda ctx: symbols.wind(ctx, 55, 56, 30)),
    ("独角仙", lambda ctx: symbols.bug(ctx, 55, 62, 28, (0.42, 0.26, 0.16), horn=True)),
    ("蜗牛", lambda ctx: symbols.snail(ctx, 55, 58, 32)),
    ("食物上限", lambda ctx: symbols.bowl(ctx, 55, 56, 32)),
    ("食物恢复", lambda ctx: (symbols.bowl(ctx, 50, 62, 28), symbols.arrow_up(ctx, 78, 40, 16))),
    ("金币", lambda ctx: (symbols.coin(ctx, 46, 62, 24), symbols.coin(ctx, 64, 48, 24))),
    ("蛋槽", lambda ctx: symbols.egg(ctx, 55, 56, 32)),
    ("蝴蝶", lambda ctx: symbols.butterfly(ctx, 55, 56, 32)),
    ("瓢虫", lambda ctx: symbols.bug(ctx, 55, 60, 30, rgb("E8383A"), spots=rgb("2A2420"))),
    ("知了", lambda ctx: symbols.cicada(ctx, 55, 58, 34)),
)


def kind_icon(name, page, styles):
    c = rgb(PAGE_COLOURS.get(page, "8A8F96"))
    s, ctx = surface(110, 110)
    ctx.arc(55, 55, 50, 0, 6.2832)
    fill_stroke(ctx, c, dark(c, 0.5), 5)
    ctx.arc(55, 55, 40, 0, 6.2832)
    fill_stroke(ctx, light(c, 0.45), dark(c, 0.35), 2)
    draw = next((f for word, f in KIND_SYMBOLS if word in name), None)
    if draw:
        draw(ctx)
    elif "改造" in name:  # a genetic change of one body part: the part itself
        symbols.mantis_part(ctx, 55, 55, 36, name, styles)
    else:
        symbols.arrow_up(ctx, 55, 55, 30)
    return s


BUILD = "Common/ImageRes/Build/"
BUILD_COLOURS = ["6CC24A", "E07AB0", "4AB0C0", "C98B4F", "9A7FD0", "D9B84A", "E0A030"]


# The breeding ground's building types (their ids) -> the picture the ground shows at a level look.
BUILDINGS = {1: breedground.leaf_hut, 2: breedground.flower, 3: breedground.toad, 4: breedground.nest_house,
             5: breedground.snail_house, 6: breedground.scarecrow, 7: breedground.butterfly_house}


def building_icon(n, mod):
    """The building as the ground shows it at the look its model names, on a round plate in its colour."""
    c = rgb(BUILD_COLOURS[(n - 1) % len(BUILD_COLOURS)])
    s, ctx = surface(160, 160)
    ctx.arc(80, 80, 74, 0, 6.2832)
    fill_stroke(ctx, light(c, 0.55), dark(c, 0.5), 4)
    draw = BUILDINGS.get(n)
    if draw is None:
        return s
    pic = draw(max(1, min(mod, 3)))
    k = min(120.0 / pic.get_width(), 120.0 / pic.get_height())
    ctx.save()
    ctx.translate(80 - pic.get_width() * k / 2, 84 - pic.get_height() * k / 2)
    ctx.scale(k, k)
    ctx.set_source_surface(pic, 0, 0)
    ctx.paint()
    ctx.restore()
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
        kinds.setdefault(r["Id"], (r.get("Name", ""), r.get("PageType", "")))
    for kind, (name, page) in kinds.items():
        out[RES + "img_shuxing_%s.png" % kind] = (kind_icon(name, page, d.type_styles(d.types[0])), None)
    for path, n, mod in building_paths(d):
        out[path] = (building_icon(n, mod), None)
    return out
