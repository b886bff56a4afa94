"""The dungeon and duel dialogs' pictures: the rewarded-video badge of the skill pick and the idle reward,
the daily dungeon kinds' icons and the duel skill cards' icons."""
import math

from art.items import skill_icon
from art.style import dark, fill_stroke, light, rgb, rounded_rect, set_rgb, surface, text

TALENT = "Dialog/ChapterChooseTalent/Res/"
DAY = "Dialog/DayDungeonDialog/Res/"
DEUL = "Common/ImageRes/DeulSkill/"


def ad_badge(used):
    """A film-play badge; grey once the redraw is spent."""
    colour = rgb("9E9E9E") if used else rgb("E84A4A")
    s, ctx = surface(80, 80)
    rounded_rect(ctx, 4, 12, 72, 56, 12)
    fill_stroke(ctx, colour, dark(colour, 0.5), 4)
    ctx.move_to(32, 26)
    ctx.line_to(56, 40)
    ctx.line_to(32, 54)
    ctx.close_path()
    fill_stroke(ctx, (1, 1, 1), None, 0)
    return s


def coin(ctx, x, y, r):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("F2C14E"), rgb("8A6414"), 4)
    ctx.arc(x, y, r * 0.6, 0, 2 * math.pi)
    fill_stroke(ctx, None, rgb("B8892A"), 3)


def leaf(ctx, x, y, r, angle):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.move_to(0, -r)
    ctx.curve_to(r * 0.8, -r * 0.4, r * 0.8, r * 0.4, 0, r)
    ctx.curve_to(-r * 0.8, r * 0.4, -r * 0.8, -r * 0.4, 0, -r)
    ctx.close_path()
    fill_stroke(ctx, rgb("6CC24A"), rgb("2F6B1E"), 4)
    ctx.move_to(0, -r * 0.8)
    ctx.line_to(0, r * 0.8)
    set_rgb(ctx, rgb("2F6B1E"))
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.restore()


def day_icon(kind):
    """A kind's emblem on a round plate: coins, an experience flask or leaves."""
    plates = {1: rgb("C98B4F"), 2: rgb("4A7FC2"), 3: rgb("4E9A52")}
    plate = plates.get(kind, rgb("7A7A7A"))
    s, ctx = surface(240, 240)
    ctx.arc(120, 120, 110, 0, 2 * math.pi)
    fill_stroke(ctx, plate, dark(plate, 0.5), 8)
    ctx.arc(120, 120, 88, 0, 2 * math.pi)
    fill_stroke(ctx, light(plate, 0.25), None, 0)
    if kind == 1:
        for x, y in ((90, 140), (150, 140), (120, 92)):
            coin(ctx, x, y, 36)
    elif kind == 2:
        ctx.move_to(102, 56)
        ctx.line_to(138, 56)
        ctx.line_to(138, 100)
        ctx.line_to(176, 170)
        ctx.curve_to(182, 186, 172, 192, 160, 192)
        ctx.line_to(80, 192)
        ctx.curve_to(68, 192, 58, 186, 64, 170)
        ctx.line_to(102, 100)
        ctx.close_path()
        fill_stroke(ctx, rgb("E6F0FF"), rgb("1F3F73"), 5)
        ctx.move_to(84, 150)
        ctx.line_to(156, 150)
        ctx.line_to(172, 180)
        ctx.line_to(68, 180)
        ctx.close_path()
        fill_stroke(ctx, rgb("8A5CE8"), None, 0)
        text(ctx, "EXP", 120, 132, 30, rgb("1F3F73"))
    else:
        leaf(ctx, 92, 124, 56, -0.5)
        leaf(ctx, 148, 116, 56, 0.5)
    return s


def pieces(d):
    out = {TALENT + "icon_ad.png": (ad_badge(False), None), TALENT + "icon_ad_used.png": (ad_badge(True), None)}
    for k in (1, 2, 3):
        out[DAY + "day_dungeon_%d.png" % k] = (day_icon(k), None)
    for row in d.skills:
        if row.get("Icon"):
            out[DEUL + row["Icon"] + ".png"] = (skill_icon(row["Icon"], d), None)
    return out
