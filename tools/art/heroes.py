"""The hero screens' own pictures: the draw screen's advertisement icon, lit and greyed."""
from art.style import dark, fill_stroke, rgb, rounded_rect, set_rgb, surface

DRAW = "Dialog/DrawCardDialog/Image/"


def ad_icon(on):
    """A small film screen with a play mark; greyed when no free draw is left."""
    c = rgb("F2A93B") if on else rgb("8A8F96")
    s, ctx = surface(64, 64)
    rounded_rect(ctx, 4, 10, 56, 44, 10)
    fill_stroke(ctx, c, dark(c, 0.5), 3)
    ctx.move_to(26, 20)
    ctx.line_to(26, 44)
    ctx.line_to(44, 32)
    ctx.close_path()
    set_rgb(ctx, rgb("FFFFFF"))
    ctx.fill()
    return s


def pieces(d):
    return {
        DRAW + "icon_ad_on.png": (ad_icon(True), None),
        DRAW + "icon_ad_off.png": (ad_icon(False), None),
    }
