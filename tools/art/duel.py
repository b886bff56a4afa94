"""The duel and PK scenes' pictures: the ring and the tree backdrop, the PK branch, the drag pad,
the round attack and skill buttons with their cooldown shade, the duel base attacks' icons, the
arena bosses and the fight start banner."""
import math

from art.style import (dark, disc_surface, fill_stroke, light, polyline, rgb, rounded_rect, set_rgb, stroke, surface,
                       text)

DUEL = "Scene/DeulScene/Image/"
PK = "Scene/PkScene/Image/"
UNITS = "Common/Battle/Image/"
BASE_ATTACK = "Common/ImageRes/DeulBaseAttack/"
INK = rgb("3A2A1A")


def ring():
    """A square ring of trodden earth on the meadow, ropes round it; the template scales it to
    36 x 36 units, so the zoomed-out camera still stands inside the picture."""
    w = 600
    s, ctx = surface(w, w)
    set_rgb(ctx, rgb("5E8F3E"))
    ctx.paint()
    for i in range(220):
        x = ((i * 193) % 1000) / 1000.0 * w
        y = ((i * 311) % 1000) / 1000.0 * w
        polyline(ctx, (x, y), (x + 3, y - 9))
        stroke(ctx, rgb("4F7C33"), 2, 0.7)
    c = w / 2
    rounded_rect(ctx, c - 140, c - 110, 280, 220, 18)
    fill_stroke(ctx, rgb("C9A86A"), rgb("8A6A38"), 5)
    for k in range(3):
        inset = 6 + k * 8
        rounded_rect(ctx, c - 140 + inset, c - 110 + inset, 280 - 2 * inset, 220 - 2 * inset, 14)
        fill_stroke(ctx, None, [rgb("D8553A"), rgb("F2E6C8"), rgb("3A6EA5")][k], 2.5)
    for dx in (-134, 134):
        for dy in (-104, 104):
            ctx.arc(c + dx, c + dy, 7, 0, 2 * math.pi)
            fill_stroke(ctx, rgb("7A4A22"), dark(rgb("7A4A22")), 2)
    return s


def forest():
    """The PK's backdrop: a sky over a far tree line, lit from above."""
    w = 600
    s, ctx = surface(w, w)
    for y in range(w):
        t = y / w
        set_rgb(ctx, (0.55 + 0.2 * t, 0.78 + 0.1 * t, 0.92 - 0.3 * t))
        ctx.rectangle(0, y, w, 1)
        ctx.fill()
    for i in range(14):
        x = i * 46 + (i % 3) * 9
        h = 90 + (i * 37) % 70
        ctx.arc(x, w * 0.62 - h * 0.3, h * 0.55, 0, 2 * math.pi)
        fill_stroke(ctx, rgb("3F7A3A") if i % 2 else rgb("4E8C45"), None, 0)
    set_rgb(ctx, rgb("36612F"))
    ctx.rectangle(0, w * 0.62, w, w * 0.38)
    ctx.fill()
    return s


def branch():
    """A bare branch reaching in from the left with a few leaves; flipped for the right side."""
    s, ctx = surface(500, 140)
    bark = rgb("7A4A22")
    ctx.move_to(0, 60)
    ctx.curve_to(160, 52, 320, 70, 490, 62)
    ctx.line_to(490, 80)
    ctx.curve_to(320, 92, 160, 96, 0, 104)
    ctx.close_path()
    fill_stroke(ctx, bark, dark(bark, 0.5), 4)
    for x, y, a in ((120, 56, -0.6), (260, 62, -0.9), (390, 60, -0.5), (200, 98, 0.7)):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(a)
        ctx.move_to(0, 0)
        ctx.curve_to(14, -14, 34, -14, 44, 0)
        ctx.curve_to(34, 14, 14, 14, 0, 0)
        fill_stroke(ctx, rgb("6CC24A"), rgb("2F6B1E"), 3)
        ctx.restore()
    return s


def disc(size, fill, edge, width=6, alpha=1.0):
    s, ctx = surface(size, size)
    ctx.arc(size / 2, size / 2, size / 2 - width, 0, 2 * math.pi)
    ctx.set_source_rgba(*fill, alpha)
    ctx.fill_preserve()
    if edge:
        stroke(ctx, edge, width)
    return s


def pad_base():
    s, ctx = surface(340, 340)
    ctx.arc(170, 170, 160, 0, 2 * math.pi)
    ctx.set_source_rgba(0, 0, 0, 0.35)
    ctx.fill_preserve()
    stroke(ctx, rgb("F2E6C8"), 6, 0.8)
    # The two ways to go: back and forward.
    for sign in (-1, 1):
        polyline(ctx, (170 + sign * 140, 170), (170 + sign * 100, 140), (170 + sign * 100, 200))
        ctx.close_path()
        set_rgb(ctx, rgb("F2E6C8"), 0.9)
        ctx.fill()
    return s


def hp_back():
    """A fighter's bar as it is shown (460 x 40): a dark rounded groove, outlined."""
    s, ctx = surface(460, 40)
    rounded_rect(ctx, 2, 2, 456, 36, 18)
    fill_stroke(ctx, rgb("1B2418"), rgb("0B100A"), 3)
    return s


def hp_fill():
    """The bar's fill at its shown size, white so the picture's colour tints it: rounded ends
    inside the groove, a light streak along its top."""
    s, ctx = surface(460, 40)
    rounded_rect(ctx, 6, 6, 448, 28, 14)
    fill_stroke(ctx, (0.92, 0.92, 0.92), None, 0)
    rounded_rect(ctx, 16, 10, 428, 7, 3.5)
    fill_stroke(ctx, (1, 1, 1), None, 0)
    rounded_rect(ctx, 6, 26, 448, 8, 4)
    set_rgb(ctx, (0.7, 0.7, 0.7))
    ctx.fill()
    return s


def round_plate():
    s, ctx = disc_surface(240, 112, rgb("8A3A2A"), rgb("F2C14E"), 8)
    ctx.arc(120, 120, 92, 0, 2 * math.pi)
    fill_stroke(ctx, light(rgb("8A3A2A"), 0.15), None, 0)
    return s


def blade(ctx, x, y, length, angle, colour):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.move_to(0, 0)
    ctx.curve_to(length * 0.4, -length * 0.28, length * 0.8, -length * 0.22, length, 0)
    ctx.curve_to(length * 0.7, -length * 0.06, length * 0.3, -length * 0.02, 0, 0)
    fill_stroke(ctx, colour, dark(colour, 0.5), 3)
    ctx.restore()


def attack_icon(seed):
    """Two crossed claws; the duel's two base attacks differ in colour."""
    colour = [rgb("F2E6C8"), rgb("FFC266"), rgb("9EE0FF"), rgb("FF8C8C")][seed % 4]
    s, ctx = surface(170, 170)
    blade(ctx, 30, 130, 130, -0.9, colour)
    blade(ctx, 140, 130, 130, -2.25, light(colour, 0.2))
    return s


def skill_star():
    s, ctx = surface(130, 130)
    for k in range(8):
        a = k * math.pi / 4
        polyline(ctx, (65, 65), (65 + 58 * math.cos(a), 65 + 58 * math.sin(a)))
    stroke(ctx, rgb("FFE066"), 8)
    ctx.arc(65, 65, 22, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("FFF4C0"), rgb("C99A1A"), 4)
    return s


def fight_start():
    s, ctx = surface(520, 200)
    rounded_rect(ctx, 10, 40, 500, 120, 30)
    fill_stroke(ctx, rgb("D8553A"), rgb("F2C14E"), 8)
    text(ctx, "開戰!", 260, 128, 84, (1, 1, 1), outline=INK)
    return s


def duel_attack_ids(d):
    ids = set()
    for name in ("MantisType", "Enemy"):
        for row in d.rows(name):
            ids.update(x.strip() for x in (row.get("DuelAtk") or "").split(";") if x.strip())
    return sorted(ids)


def pieces(d):
    out = {
        DUEL + "img_duel_bg.png": (ring(), None),
        DUEL + "btn_round.png": (round_plate(), None),
        # Inside the plate's gold rim, so the shade stays on the button.
        DUEL + "cd_shade.png": (disc(240, (0, 0, 0), None, 8, 1.0), None),
        DUEL + "hp_back.png": (hp_back(), None),
        DUEL + "hp_fill.png": (hp_fill(), None),
        DUEL + "pad_base.png": (pad_base(), None),
        DUEL + "pad_knob.png": (disc(150, rgb("F2E6C8"), rgb("8A6A38"), 6, 0.9), None),
        DUEL + "icon_attack.png": (attack_icon(0), None),
        DUEL + "icon_skill.png": (skill_star(), None),
        PK + "img_pk_bg.png": (forest(), None),
        PK + "img_branch.png": (branch(), None),
        UNITS + "fight_start.png": (fight_start(), None),
    }
    for i, skill in enumerate(duel_attack_ids(d)):
        out[BASE_ATTACK + "Skill_" + skill + ".png"] = (attack_icon(i), None)
    return out
