"""The collection screens' pictures: the quality tabs (plain and chosen), the book entries'
quality plates, the statue pieces as the statue draws them, the entry detail's bonus title in
both looks and its redeem button's badge and caption, lit and greyed; the specimen result's part captions."""
from art.style import dark, fill_stroke, light, rgb, rounded_rect, set_rgb, star_path, surface, text

TABS = "Common/ImageRes/Tabs/btn_tujian_pin_"
PLATE = "Dialog/MantisHandbook/Res/img_tujian_pindi"
STATUE = "Scene/MainScene/Res/"
# Quality colours, best last, as the quality plates of the lists use them.
QUALITY_COLOURS = {107: "9AA5AE", 106: "6CC24A", 105: "4A90D9", 104: "9A7FD0", 103: "E0A030", 102: "D9534F",
                   101: "E07AB0", 100: "F2C14E"}
GREY = rgb("7A7F86")


def colour(q):
    return rgb(QUALITY_COLOURS.get(q, "C9A227"))


def tab(q, name, chosen):
    """A quality tab captioned with the quality's name (the player never sees the table's key)."""
    c = colour(q)
    s, ctx = surface(124, 90)
    rounded_rect(ctx, 3, 3, 118, 84, 18)
    fill_stroke(ctx, light(c, 0.25) if chosen else dark(c, 0.7), dark(c, 0.45), 5 if chosen else 3)
    size = 32 if len(name) <= 2 else 28 if len(name) == 3 else 24
    text(ctx, name, 62, 45 + size * 0.42, size, rgb("FFFFFF"), outline=dark(c, 0.5))
    return s


def plate(q):
    """The entry's card: a soft frame in the quality's colour around a pale field."""
    c = colour(q)
    s, ctx = surface(300, 380)
    rounded_rect(ctx, 4, 4, 292, 372, 26)
    fill_stroke(ctx, light(c, 0.6), c, 8)
    rounded_rect(ctx, 22, 40, 256, 230, 20)
    fill_stroke(ctx, light(c, 0.8), light(c, 0.4), 2)
    return s


def _piece_numbers(icon):
    parts = [p for p in icon.split("_") if p.isdigit()]
    return (int(parts[0]) if parts else 1), (int(parts[1]) if len(parts) > 1 else 1)


def statue_piece(icon):
    """A stone quarter of the statue; the set (first number) tints it, the piece (second) turns it."""
    group, piece = _piece_numbers(icon)
    s, ctx = surface(120, 120)
    ctx.translate(60, 60)
    ctx.rotate(1.5708 * (piece - 1))
    _quarter(ctx, group)
    return s


def statue_piece_icon(icon):
    """The piece as goods show it: the same stone quarter, turned as it sits in the statue, enlarged
    and centred on the icon's canvas."""
    group, piece = _piece_numbers(icon)
    s, ctx = surface(120, 120)
    ctx.save()
    ctx.translate(60, 58)
    ctx.scale(1.6, 1.6)
    ctx.rotate(1.5708 * (piece - 1))
    ctx.translate(29, 29)  # the quarter's middle onto the canvas's
    _quarter(ctx, group)
    ctx.restore()
    return s


def _quarter(ctx, group):
    """The quarter from the left round to the top, its corner at the statue's middle (the origin)."""
    c = [rgb("B8A58A"), rgb("9FB8C8"), rgb("D8C070"), rgb("C89FD0")][(group - 1) % 4]
    ctx.move_to(-6, -6)
    ctx.line_to(-52, -6)
    ctx.arc(-6, -6, 46, 3.1416, 4.7124)
    ctx.close_path()
    fill_stroke(ctx, c, dark(c, 0.5), 4)
    star_path(ctx, -26, -26, 10, 0.45)
    set_rgb(ctx, light(c, 0.5))
    ctx.fill()


def caption(word, lit):
    c = rgb("FFF4C8") if lit else rgb("C8CCD2")
    s, ctx = surface(220, 60)
    text(ctx, word, 110, 44, 38, c, outline=dark(rgb("5A3A12") if lit else GREY, 0.7))
    return s


def ad_badge(lit):
    c = rgb("F2A93B") if lit else GREY
    s, ctx = surface(56, 56)
    rounded_rect(ctx, 4, 8, 48, 40, 9)
    fill_stroke(ctx, c, dark(c, 0.5), 3)
    ctx.move_to(22, 17)
    ctx.line_to(22, 39)
    ctx.line_to(38, 28)
    ctx.close_path()
    set_rgb(ctx, rgb("FFFFFF"))
    ctx.fill()
    return s


def pieces(d):
    out = {}
    names = {int(q): name for q, name in d.quality_names.items()}
    for q in sorted(names):
        out["%s%d_0.png" % (TABS, q)] = (tab(q, names[q], False), None)
        out["%s%d_1.png" % (TABS, q)] = (tab(q, names[q], True), None)
    for q in sorted({int(t["Quality"]) for t in d.types if t["Quality"].isdigit()}):
        out["%s%d.png" % (PLATE, q)] = (plate(q), None)
    for p in d.props:
        if p["Type"] == "300" and p["Icon"]:
            out[STATUE + p["Icon"] + ".png"] = (statue_piece(p["Icon"]), None)
    out["Dialog/MantisHandbook/Res/txt_tujian_tujianshuxing2.png"] = (caption("圖鑑屬性", True), None)
    out["Dialog/MantisHandbook/Res/txt_tujian_tujianshuxing3.png"] = (caption("圖鑑屬性", False), None)
    out["Dialog/MantisHandbook/Image/txt_tujian_huodetanglang.png"] = (caption("獲得螳螂", True), None)
    out["Dialog/MantisHandbook/Image/txt_tujian_huodetanglang2.png"] = (caption("獲得螳螂", False), None)
    for name, word in (("tou", "頭部"), ("zhua", "前爪"), ("shen", "身體")):
        out["Dialog/MantisSpecimenDialog/Res/txt_biaoben_%s.png" % name] = (caption(word, True), None)
    out["Common/ImageBest/btn_tongyong_guanggaoniu.png"] = (ad_badge(True), None)
    out["Common/ImageBest/btn_tongyong_guanggaoniu2.png"] = (ad_badge(False), None)
    return out
