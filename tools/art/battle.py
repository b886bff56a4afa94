"""The battle scene's pictures: the arena, the formation cells, the boss bar's head and box and
the scarecrows."""
import math

from art.style import dark, dashed_arrow, fill_stroke, grass_tufts, light, rgb, rounded_rect, set_rgb, star_path, surface, text

BATTLE = "Scene/BattleScene/Image/"
UNITS = "Common/Battle/Image/"


def arena():
    """A trodden clearing in the meadow; the template scales it to 18 x 30 units."""
    w, h = 540, 900
    s, ctx = surface(w, h)
    set_rgb(ctx, rgb("6FA34A"))
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
    grass_tufts(ctx, w, 0, h, rgb("5E9140"), 160, 3)
    # The bare ground the fight stands on.
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.scale(1.0, 1.9)
    ctx.arc(0, 0, 200, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, rgb("C9A86A"), rgb("9C7C44"), 5)
    for i in range(60):
        x = w / 2 + (((i * 193) % 1000) / 1000.0 - 0.5) * 320
        y = h / 2 + (((i * 311) % 1000) / 1000.0 - 0.5) * 640
        ctx.arc(x, y, 2 + i % 4, 0, 2 * math.pi)
        set_rgb(ctx, rgb("B08F55"), 0.8)
        ctx.fill()
    # The middle line between the two camps.
    set_rgb(ctx, rgb("FFF4D0"), 0.35)
    ctx.set_line_width(4)
    ctx.move_to(w / 2 - 170, h / 2)
    ctx.line_to(w / 2 + 170, h / 2)
    ctx.stroke()
    return s


def cell(colour):
    """A formation cell: a soft tile in its camp's colour."""
    s, ctx = surface(100, 100)
    rounded_rect(ctx, 6, 6, 88, 88, 16)
    ctx.set_source_rgba(colour[0], colour[1], colour[2], 0.45)
    ctx.fill_preserve()
    set_rgb(ctx, dark(colour, 0.7))
    ctx.set_line_width(4)
    ctx.stroke()
    rounded_rect(ctx, 18, 18, 64, 64, 10)
    ctx.set_source_rgba(1, 1, 1, 0.18)
    ctx.fill()
    return s


def boss_head():
    """The boss's round head on its health bar."""
    s, ctx = surface(110, 110)
    ctx.arc(55, 55, 50, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("7A2E2E"), rgb("2E1010"), 5)
    ctx.arc(55, 60, 30, 0, 2 * math.pi)
    set_rgb(ctx, rgb("B84A3A"))
    ctx.fill()
    for x in (42, 68):
        ctx.arc(x, 54, 8, 0, 2 * math.pi)
        set_rgb(ctx, rgb("FFE070"))
        ctx.fill()
        ctx.arc(x, 55, 3.5, 0, 2 * math.pi)
        set_rgb(ctx, rgb("1E0A0A"))
        ctx.fill()
    # Horns.
    for sx in (-1, 1):
        ctx.move_to(55 + sx * 18, 32)
        ctx.line_to(55 + sx * 34, 8)
        ctx.line_to(55 + sx * 30, 36)
        ctx.close_path()
        fill_stroke(ctx, rgb("E8DCC0"), rgb("5A3A1A"), 2)
    return s


def boss_box():
    """The stage box the boss bar fills as the boss loses its stages."""
    s, ctx = surface(80, 80)
    rounded_rect(ctx, 8, 22, 64, 50, 8)
    fill_stroke(ctx, rgb("B0834A"), rgb("5A3A1A"), 4)
    rounded_rect(ctx, 4, 14, 72, 18, 6)
    fill_stroke(ctx, light(rgb("B0834A"), 0.2), rgb("5A3A1A"), 4)
    star_path(ctx, 40, 50, 13, 6)
    fill_stroke(ctx, rgb("FFD84A"), rgb("8A5A10"), 2)
    return s


def scarecrow(n):
    """The support units of the scarecrow building, one look per level of the building."""
    colours = [rgb("C8A050"), rgb("8FB8DE"), rgb("E07A5F")]
    c = colours[(n - 1) % len(colours)]
    s, ctx = surface(100, 100)
    wood, edge = rgb("8A5A2E"), rgb("4A2E14")
    rounded_rect(ctx, 46, 30, 8, 66, 3)
    fill_stroke(ctx, wood, edge, 2)
    rounded_rect(ctx, 14, 44, 72, 8, 3)
    fill_stroke(ctx, wood, edge, 2)
    rounded_rect(ctx, 30, 42, 40, 34, 8)
    fill_stroke(ctx, c, dark(c, 0.55), 3)
    ctx.arc(50, 26, 16, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("F2E2B0"), rgb("8A6A30"), 3)
    ctx.move_to(26, 16)
    ctx.line_to(74, 16)
    ctx.line_to(50, 2)
    ctx.close_path()
    fill_stroke(ctx, dark(c, 0.8), dark(c, 0.45), 2)
    for x in (44, 56):
        ctx.arc(x, 27, 2.5, 0, 2 * math.pi)
        set_rgb(ctx, rgb("3A2A1A"))
        ctx.fill()
    text(ctx, str(n), 50, 66, 18, rgb("FFF4D0"), outline=dark(c, 0.4))
    return s


def padlock():
    """The lock on a button whose feature is not open yet."""
    s, ctx = surface(100, 100)
    ctx.arc(50, 42, 20, math.pi, 2 * math.pi)
    ctx.set_line_width(11)
    set_rgb(ctx, rgb("3A3F46"))
    ctx.stroke()
    ctx.arc(50, 42, 20, math.pi, 2 * math.pi)
    ctx.set_line_width(6)
    set_rgb(ctx, rgb("C9CED6"))
    ctx.stroke()
    rounded_rect(ctx, 20, 42, 60, 46, 9)
    fill_stroke(ctx, rgb("F2C14E"), rgb("6E4A10"), 4)
    ctx.arc(50, 60, 6, 0, 2 * math.pi)
    set_rgb(ctx, rgb("6E4A10"))
    ctx.fill()
    rounded_rect(ctx, 47, 62, 6, 14, 3)
    ctx.fill()
    return s


def guide_drag():
    """The formation step's hint: a dashed arrow from a fielded mantis down to a free cell."""
    return dashed_arrow(200, 8, 148, 194, vertical=True)


def guide_cell():
    """The free cell the hint points at: a dashed frame round it."""
    s, ctx = surface(200, 200)
    rounded_rect(ctx, 8, 8, 184, 184, 30)
    set_rgb(ctx, rgb("FFF2A0"), 0.95)
    ctx.set_line_width(10)
    ctx.set_dash([28, 14])
    ctx.stroke()
    return s


def pieces(d):
    # The boss bar shows the head named by the boss's enemy id; the template's own is the first.
    heads = {BATTLE + "xuetiao_head_%s.png" % r["Id"]: (boss_head(), None) for r in d.rows("Enemy") if r["Id"]}
    return {
        **heads,
        BATTLE + "img_battle_bg.png": (arena(), None),
        BATTLE + "img_lock.png": (padlock(), None),
        BATTLE + "img_guanqia_hongdi.png": (cell(rgb("D9534F")), None),
        BATTLE + "img_guanqia_hongdi2.png": (cell(rgb("4A90D9")), None),
        BATTLE + "xuetiao_head_boss.png": (boss_head(), None),
        BATTLE + "img_boss_box.png": (boss_box(), None),
        BATTLE + "img_guide_drag.png": (guide_drag(), None),
        BATTLE + "img_guide_cell.png": (guide_cell(), None),
        UNITS + "support_unit_1.png": (scarecrow(1), None),
        UNITS + "support_unit_2.png": (scarecrow(2), None),
        UNITS + "support_unit_3.png": (scarecrow(3), None),
    }
