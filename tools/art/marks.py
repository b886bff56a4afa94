"""Small marks the dialogs share: the close button, the help sign, locks, sexes, the god mark, the
title band; each drawn once, in the outlined style of the buttons."""
import math

from art.style import dark, fill_stroke, light, polyline, rgb, rounded_rect, set_rgb, star_path, surface

UI = "Common/ImageRes/UI/"
INK = rgb("3A2414")


def _disc(ctx, x, y, r, colour):
    """A raised disc: its darker rim below, its face, a light cap."""
    ctx.arc(x, y + r * 0.08, r, 0, 2 * math.pi)
    fill_stroke(ctx, dark(colour, 0.62), dark(colour, 0.4), max(3, r / 14))
    ctx.arc(x, y - r * 0.04, r * 0.9, 0, 2 * math.pi)
    fill_stroke(ctx, colour, None, 0)
    ctx.save()
    ctx.arc(x, y - r * 0.04, r * 0.9, 0, 2 * math.pi)
    ctx.clip()
    set_rgb(ctx, light(colour, 0.3))
    ctx.rectangle(x - r, y - r, 2 * r, r * 0.8)
    ctx.fill()
    ctx.restore()
    ctx.arc(x, y + r * 0.02, r * 0.96, 0, 2 * math.pi)
    fill_stroke(ctx, None, dark(colour, 0.4), max(3, r / 14))


def close_button():
    s, ctx = surface(120, 120)
    _disc(ctx, 60, 58, 52, rgb("C8453E"))
    for a, b in (((38, 36), (82, 80)), ((82, 36), (38, 80))):
        polyline(ctx, a, b)
        set_rgb(ctx, dark(rgb("C8453E"), 0.35))
        ctx.set_line_width(20)
        ctx.stroke()
        polyline(ctx, a, b)
        set_rgb(ctx, (1, 1, 1))
        ctx.set_line_width(12)
        ctx.stroke()
    return s


def help_sign():
    s, ctx = surface(120, 120)
    _disc(ctx, 60, 58, 52, rgb("3A82C8"))
    ctx.new_path()
    ctx.arc(60, 44, 17, math.pi * 1.05, math.pi * 2.25)
    ctx.line_to(60, 70)
    set_rgb(ctx, dark(rgb("3A82C8"), 0.35))
    ctx.set_line_width(19)
    ctx.stroke_preserve()
    set_rgb(ctx, (1, 1, 1))
    ctx.set_line_width(11)
    ctx.stroke()
    ctx.arc(60, 88, 8, 0, 2 * math.pi)
    fill_stroke(ctx, (1, 1, 1), dark(rgb("3A82C8"), 0.35), 4)
    return s


def padlock(open_):
    s, ctx = surface(100, 100)
    body, metal = rgb("E8B83A"), rgb("B9C2CC")
    # The shackle: a thick arch, lifted and turned aside when open.
    ctx.save()
    if open_:
        ctx.translate(0, -12)
    ctx.new_path()
    ctx.arc(50 if not open_ else 64, 42, 20, math.pi, 0)
    if open_:
        ctx.line_to(84, 46)
    else:
        ctx.line_to(70, 54)
        ctx.move_to(30, 54)
        ctx.line_to(30, 42)
    set_rgb(ctx, INK)
    ctx.set_line_width(16)
    ctx.stroke_preserve()
    set_rgb(ctx, metal)
    ctx.set_line_width(9)
    ctx.stroke()
    ctx.restore()
    rounded_rect(ctx, 18, 46, 64, 46, 10)
    fill_stroke(ctx, body, INK, 5)
    ctx.save()
    rounded_rect(ctx, 18, 46, 64, 46, 10)
    ctx.clip()
    set_rgb(ctx, light(body, 0.4))
    ctx.rectangle(18, 46, 64, 12)
    ctx.fill()
    ctx.restore()
    rounded_rect(ctx, 18, 46, 64, 46, 10)
    fill_stroke(ctx, None, INK, 5)
    ctx.arc(50, 65, 6, 0, 2 * math.pi)
    fill_stroke(ctx, INK, None, 0)
    ctx.move_to(47, 66)
    ctx.line_to(53, 66)
    ctx.line_to(52, 80)
    ctx.line_to(48, 80)
    ctx.close_path()
    fill_stroke(ctx, INK, None, 0)
    return s


def sex_mark(male):
    colour = rgb("4A9CE8") if male else rgb("E84A9C")
    s, ctx = surface(100, 100)
    _disc(ctx, 50, 48, 44, colour)
    cx, cy, r = (45, 55, 16) if male else (50, 42, 16)
    for width, c in ((13, dark(colour, 0.35)), (7, (1, 1, 1))):
        ctx.new_path()
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        if male:
            ctx.move_to(cx + r * 0.7, cy - r * 0.7)
            ctx.line_to(72, 28)
            ctx.move_to(58, 27)
            ctx.line_to(73, 27)
            ctx.line_to(73, 42)
        else:
            ctx.move_to(cx, cy + r)
            ctx.line_to(cx, 80)
            ctx.move_to(cx - 10, 70)
            ctx.line_to(cx + 10, 70)
        set_rgb(ctx, c)
        ctx.set_line_width(width)
        ctx.stroke()
    return s


def god_mark():
    """Worn by a god mantis: a gold star on a blue disc under a halo."""
    s, ctx = surface(100, 100)
    _disc(ctx, 50, 52, 40, rgb("4A7BD0"))
    ctx.save()
    ctx.translate(50, 16)
    ctx.scale(1, 0.35)
    ctx.arc(0, 0, 26, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, None, rgb("F6D04A"), 6)
    star_path(ctx, 50, 54, 24, 10)
    fill_stroke(ctx, rgb("F6D04A"), INK, 4)
    return s


def unknown_parent():
    """The empty parent seat: a dashed ring round a pale question mark."""
    s, ctx = surface(160, 160)
    ctx.arc(80, 80, 70, 0, 2 * math.pi)
    set_rgb(ctx, (1, 1, 1), 0.55)
    ctx.set_line_width(6)
    ctx.set_dash([16, 12])
    ctx.stroke()
    ctx.set_dash([])
    ctx.new_path()
    ctx.arc(80, 62, 24, math.pi * 1.05, math.pi * 2.25)
    ctx.line_to(80, 98)
    set_rgb(ctx, (1, 1, 1), 0.6)
    ctx.set_line_width(14)
    ctx.stroke()
    ctx.arc(80, 122, 9, 0, 2 * math.pi)
    set_rgb(ctx, (1, 1, 1), 0.6)
    ctx.fill()
    return s


def band(colour):
    """A title band: a rounded ribbon with a darker rim and a light seam, sliced to its width."""
    s, ctx = surface(160, 110)
    rounded_rect(ctx, 3, 8, 154, 99, 26)
    fill_stroke(ctx, dark(colour, 0.6), dark(colour, 0.38), 4)
    rounded_rect(ctx, 3, 3, 154, 96, 26)
    fill_stroke(ctx, colour, dark(colour, 0.38), 4)
    ctx.move_to(26, 16)
    ctx.line_to(134, 16)
    set_rgb(ctx, light(colour, 0.35))
    ctx.set_line_width(5)
    ctx.stroke()
    return s


def badge(colour):
    """A small label's plate: a rounded pill, outlined a shade darker, a light seam along its top."""
    s, ctx = surface(64, 48)
    rounded_rect(ctx, 2, 2, 60, 44, 16)
    fill_stroke(ctx, colour, dark(colour, 0.45) if sum(colour) < 2.2 else INK, 3)
    ctx.move_to(14, 9)
    ctx.line_to(50, 9)
    set_rgb(ctx, light(colour, 0.35))
    ctx.set_line_width(3)
    ctx.stroke()
    return s


def glow_frame():
    """A white glow round a square, soft outside and bright on its edge; tinted by the picture's colour."""
    s, ctx = surface(96, 96)
    for k in range(8):
        rounded_rect(ctx, 2 + k, 2 + k, 92 - 2 * k, 92 - 2 * k, 22 - k)
        set_rgb(ctx, (1, 1, 1), 0.08 + 0.05 * k)
        ctx.set_line_width(2)
        ctx.stroke()
    rounded_rect(ctx, 10, 10, 76, 76, 14)
    set_rgb(ctx, (1, 1, 1))
    ctx.set_line_width(5)
    ctx.stroke()
    return s


def shard_mark():
    """A hero shard among goods: a gold crystal splinter with a white glint."""
    s, ctx = surface(64, 64)
    ctx.move_to(14, 22)
    ctx.line_to(34, 6)
    ctx.line_to(54, 20)
    ctx.line_to(44, 58)
    ctx.line_to(16, 50)
    ctx.close_path()
    fill_stroke(ctx, rgb("F6C84A"), INK, 4)
    polyline(ctx, (34, 6), (30, 32), (44, 58))
    polyline(ctx, (30, 32), (14, 22))
    set_rgb(ctx, dark(rgb("F6C84A"), 0.7))
    ctx.set_line_width(2.5)
    ctx.stroke()
    polyline(ctx, (24, 22), (32, 14))
    set_rgb(ctx, (1, 1, 1))
    ctx.set_line_width(4)
    ctx.stroke()
    return s


def red_dot():
    """The round badge that tells something waits: red with a white rim and a glint."""
    s, ctx = surface(48, 48)
    ctx.arc(24, 24, 20, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("E8383A"), (1, 1, 1), 4)
    ctx.arc(24, 24, 22.5, 0, 2 * math.pi)
    fill_stroke(ctx, None, dark(rgb("E8383A"), 0.45), 2)
    ctx.arc(18, 17, 5, 0, 2 * math.pi)
    set_rgb(ctx, (1, 1, 1), 0.75)
    ctx.fill()
    return s


def switch_on():
    """A switch that is on: a green tick box over the empty one under it."""
    s, ctx = surface(70, 70)
    rounded_rect(ctx, 3, 3, 64, 64, 14)
    fill_stroke(ctx, rgb("3F9E5A"), dark(rgb("3F9E5A"), 0.45), 4)
    polyline(ctx, (17, 36), (30, 49), (53, 21))
    set_rgb(ctx, dark(rgb("3F9E5A"), 0.4))
    ctx.set_line_width(13)
    ctx.stroke()
    polyline(ctx, (17, 36), (30, 49), (53, 21))
    set_rgb(ctx, (1, 1, 1))
    ctx.set_line_width(7)
    ctx.stroke()
    return s


def pieces(d):
    return {
        UI + "icon_switch_on.png": (switch_on(), None),
        UI + "icon_red_dot.png": (red_dot(), None),
        UI + "icon_shard.png": (shard_mark(), None),
        UI + "glow_frame.png": (glow_frame(), (30, 30, 30, 30)),
        UI + "btn_close.png": (close_button(), None),
        UI + "icon_help.png": (help_sign(), None),
        UI + "icon_lock.png": (padlock(False), None),
        UI + "icon_unlock.png": (padlock(True), None),
        UI + "icon_male.png": (sex_mark(True), None),
        UI + "icon_female.png": (sex_mark(False), None),
        UI + "icon_god.png": (god_mark(), None),
        UI + "icon_unknown.png": (unknown_parent(), None),
    }
