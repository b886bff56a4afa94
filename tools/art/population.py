"""The population and genetic modification screens' pictures: the task condition's progress bar
(running and done), the genetic screen's level-up button (affordable and short) and one icon per
body-part kind named in the strengthen table's Icon column."""
from art import symbols
from art.style import dark, fill_stroke, light, rgb, rounded_rect, surface

COND = "Dialog/PopulationDialog/Res/Condition/"
GENE = "Dialog/GeneticModificationDialog/Res/"
# Body, claw, head, wings: the part's colour and the word that names it.
PARTS = (("C98B4F", "身"), ("D9534F", "爪"), ("E0A030", "首"), ("4AB0C0", "翼"))


def bar(done):
    c = rgb("6CC24A") if done else rgb("F2A93B")
    s, ctx = surface(500, 24)
    rounded_rect(ctx, 1, 1, 498, 22, 11)
    fill_stroke(ctx, c, dark(c, 0.55), 2)
    rounded_rect(ctx, 8, 4, 484, 6, 3)
    fill_stroke(ctx, light(c, 0.45), light(c, 0.45), 0)
    return s


def up_button(lit):
    c = rgb("3F8E5A") if lit else rgb("6B747C")
    s, ctx = surface(240, 90)
    rounded_rect(ctx, 3, 3, 234, 84, 22)
    fill_stroke(ctx, c, dark(c, 0.5), 4)
    rounded_rect(ctx, 14, 10, 212, 26, 12)
    fill_stroke(ctx, light(c, 0.25), light(c, 0.25), 0)
    return s


def part_icon(i, styles):
    colour, word = PARTS[i % len(PARTS)]
    c = rgb(colour)
    s, ctx = surface(180, 180)
    ctx.arc(90, 90, 84, 0, 6.2832)
    fill_stroke(ctx, dark(c, 0.35), dark(c, 0.2), 4)
    # A double helix of rungs around the part's word.
    for k in range(7):
        y = 28 + k * 21
        w = 50 * (1 - abs(k - 3) / 4.0) + 14
        rounded_rect(ctx, 90 - w, y, 2 * w, 7, 3)
        fill_stroke(ctx, light(c, 0.2), dark(c, 0.5), 1)
    ctx.arc(90, 90, 50, 0, 6.2832)
    fill_stroke(ctx, light(c, 0.55), dark(c, 0.5), 4)
    symbols.mantis_part(ctx, 90, 90, 44, word, styles)
    return s


def icon_paths(d):
    icons = []
    for r in d.rows("StrengthenLevel"):
        if r.get("Id", "").isdigit() and int(r["Id"]) >= 1001 and r.get("Icon") and r["Icon"] not in icons:
            icons.append(r["Icon"])
    return icons


def pieces(d):
    out = {
        COND + "img_zq_tubiaotiao.png": (bar(False), None),
        COND + "img_zq_tubiaotiao3.png": (bar(True), None),
        GENE + "img_richang_qiye1.png": (up_button(True), None),
        GENE + "img_richang_qiye2.png": (up_button(False), None),
    }
    for i, icon in enumerate(icon_paths(d)):
        out[GENE + icon + ".png"] = (part_icon(i, d.type_styles(d.types[0])), None)
    return out
