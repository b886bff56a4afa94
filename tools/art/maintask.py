"""The main task's and the achievements' own pictures: the HUD strip's plate, the strip's
completed tick and the achievement entry's done stamp."""
from art.style import dark, fill_stroke, light, rgb, rounded_rect, set_rgb, surface, text

IMAGE = "Dialog/MainQuest/Image/"


def strip_plate():
    """A dark wooden plate with a gold rim; sliced, so it stretches to the strip."""
    s, ctx = surface(128, 128)
    c = rgb("3A2A1A")
    rounded_rect(ctx, 3, 3, 122, 122, 26)
    fill_stroke(ctx, c, rgb("C9A227"), 5)
    rounded_rect(ctx, 14, 14, 100, 100, 18)
    set_rgb(ctx, light(c, 0.12))
    ctx.set_line_width(2)
    ctx.stroke()
    return s


def tick():
    """A green disc with a white tick: the task is done, collect it."""
    s, ctx = surface(96, 96)
    c = rgb("4CAF50")
    ctx.arc(48, 48, 42, 0, 6.2832)
    fill_stroke(ctx, c, dark(c, 0.5), 5)
    ctx.move_to(26, 50)
    ctx.line_to(42, 66)
    ctx.line_to(70, 32)
    set_rgb(ctx, rgb("FFFFFF"))
    ctx.set_line_width(10)
    ctx.stroke()
    return s


def done_stamp():
    """A red rounded stamp reading 已完成."""
    s, ctx = surface(160, 100)
    c = rgb("C0392B")
    rounded_rect(ctx, 6, 10, 148, 80, 16)
    set_rgb(ctx, c)
    ctx.set_line_width(6)
    ctx.stroke()
    text(ctx, "已完成", 80, 64, 36, c)
    return s


def pieces(d):
    return {
        IMAGE + "img_zhuxian_di.png": (strip_plate(), (36, 36, 36, 36)),
        IMAGE + "img_zhuxian_wancheng.png": (tick(), None),
        IMAGE + "img_chengjiu_yiwancheng.png": (done_stamp(), None),
    }
