"""The campaign dialogs' pictures: the chapter islands of the map (open and dim), the chapter
illustrations and the level points and boss marks of the level route."""
import math

from art.style import dark, fill_stroke, grass_tufts, light, mix, rgb, rounded_rect, set_rgb, surface, text

MAP = "Dialog/ChapterMapDialog/Res/"
MSG = "Dialog/ChapterMsgDialog/Res/"

# One look per chapter: ground and accent colour, from meadow to the sacred tree.
CHAPTER_COLOURS = [
    ("8FBF5A", "5E9140"),  # 0: the lands' own plain island
    ("7FB069", "4E7D3A"), ("6AA56A", "2F6B3A"), ("C99A4E", "8A5A2A"), ("E39AC0", "A8507E"),
    ("6E8F5A", "3E5A3A"), ("E0C27A", "A8843A"), ("DDE8F0", "8AA0B8"), ("C8553D", "6E2A1E"),
    ("A9C8E8", "5A7EA8"), ("4E8F4E", "1E4E2E"),
]


def colours(n):
    body, accent = CHAPTER_COLOURS[n % len(CHAPTER_COLOURS)]
    return rgb(body), rgb(accent)


def island(n, dim):
    """A round island with its chapter's ground colour; the dim look is greyed and locked."""
    w = h = 240
    s, ctx = surface(w, h)
    body, accent = colours(n)
    if dim:
        grey = (0.5, 0.5, 0.5)
        body, accent = mix(body, grey, 0.75), mix(accent, grey, 0.75)
    ctx.save()
    ctx.translate(w / 2, h / 2 + 20)
    ctx.scale(1.0, 0.62)
    ctx.arc(0, 0, 108, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, dark(accent, 0.8), dark(accent, 0.5), 4)
    ctx.save()
    ctx.translate(w / 2, h / 2 + 4)
    ctx.scale(1.0, 0.6)
    ctx.arc(0, 0, 104, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, body, dark(body, 0.6), 4)
    ctx.save()
    ctx.translate(w / 2, h / 2 + 4)
    ctx.scale(1.0, 0.6)
    ctx.arc(0, 0, 96, 0, 2 * math.pi)
    ctx.restore()
    ctx.save()
    ctx.clip()
    grass_tufts(ctx, w, h / 2 - 60, h / 2 + 60, dark(body, 0.8), 30, n + 1)
    ctx.restore()
    # A landmark per chapter: a hut with a flag.
    rounded_rect(ctx, w / 2 - 34, h / 2 - 56, 68, 52, 8)
    fill_stroke(ctx, light(accent, 0.3), dark(accent, 0.5), 3)
    ctx.move_to(w / 2 - 44, h / 2 - 52)
    ctx.line_to(w / 2, h / 2 - 92)
    ctx.line_to(w / 2 + 44, h / 2 - 52)
    ctx.close_path()
    fill_stroke(ctx, dark(accent, 0.9), dark(accent, 0.45), 3)
    if n:
        text(ctx, str(n), w / 2, h / 2 - 28, 30, rgb("FFF4D0"), outline=dark(accent, 0.4))
    if dim:
        ctx.arc(w / 2, h / 2 + 40, 22, 0, 2 * math.pi)
        fill_stroke(ctx, rgb("3A3F46"), rgb("C9CED6"), 4)
    return s


def illustration(n):
    """The chapter panel's picture: its ground under a sky, hills and a path."""
    w, h = 920, 360
    s, ctx = surface(w, h)
    body, accent = colours(n)
    grad_top = light(body, 0.6)
    set_rgb(ctx, mix(grad_top, rgb("BFE3F5"), 0.6))
    rounded_rect(ctx, 0, 0, w, h, 24)
    ctx.fill()
    for i, (x, r) in enumerate(((180, 220), (520, 260), (820, 200))):
        ctx.arc(x, h + 40, r, math.pi, 2 * math.pi)
        set_rgb(ctx, mix(body, accent, 0.2 + 0.25 * i))
        ctx.fill()
    grass_tufts(ctx, w, h - 120, h - 10, dark(body, 0.75), 60, n + 5)
    ctx.move_to(w / 2 - 60, h)
    ctx.curve_to(w / 2 - 20, h - 80, w / 2 + 120, h - 120, w / 2 + 40, h - 200)
    ctx.set_line_width(30)
    set_rgb(ctx, rgb("D8BC84"), 0.9)
    ctx.stroke()
    text(ctx, "第%d章" % n, 120, 60, 40, rgb("FFF4D0"), outline=dark(accent, 0.4))
    return s


def level_dot(done):
    """A level point of the route: a gold disc for a reached level, a grey one ahead."""
    s, ctx = surface(80, 80)
    c = rgb("F2C14E") if done else rgb("8A8F96")
    ctx.arc(40, 40, 32, 0, 2 * math.pi)
    fill_stroke(ctx, c, dark(c, 0.5), 5)
    ctx.arc(40, 40, 14, 0, 2 * math.pi)
    set_rgb(ctx, light(c, 0.5))
    ctx.fill()
    return s


def boss_mark(n):
    """A chapter's boss level: a horned red head on a shield."""
    s, ctx = surface(110, 110)
    c = mix(rgb("C8553D"), rgb("6E2A1E"), (n % 5) / 5.0)
    ctx.move_to(55, 104)
    ctx.curve_to(10, 80, 8, 40, 14, 16)
    ctx.line_to(96, 16)
    ctx.curve_to(102, 40, 100, 80, 55, 104)
    ctx.close_path()
    fill_stroke(ctx, c, dark(c, 0.5), 4)
    for sx in (-1, 1):
        ctx.move_to(55 + sx * 16, 36)
        ctx.line_to(55 + sx * 34, 6)
        ctx.line_to(55 + sx * 26, 40)
        ctx.close_path()
        fill_stroke(ctx, rgb("F2E2B0"), rgb("6E4A10"), 2)
    for x in (43, 67):
        ctx.arc(x, 56, 6, 0, 2 * math.pi)
        set_rgb(ctx, rgb("FFE066"))
        ctx.fill()
    text(ctx, str(n), 55, 84, 20, rgb("FFF4D0"), outline=dark(c, 0.4))
    return s


def pieces(d):
    out = {}
    icons = {0}
    for r in d.rows("ChapterParagraph"):
        try:
            icons.add(int(r["MapIcon"]))
            out[MSG + "img_guanqia_peitu%d.png" % int(r["LevelMapIcon"])] = (illustration(int(r["LevelMapIcon"])), None)
        except ValueError:
            continue
    # The lands show the chapter islands by MapIcon mod 4.
    icons |= {i % 4 for i in list(icons)}
    for i in sorted(icons):
        out[MAP + "map_zhangjie_%d_1.png" % i] = (island(i, True), None)
        out[MAP + "map_zhangjie_%d_2.png" % i] = (island(i, False), None)
    for r in d.rows("Chapter"):
        if r.get("ChapterTypeIcon") == "3" and r.get("ChapterRewardIcon"):
            name = r["ChapterRewardIcon"]
            digits = "".join(ch for ch in name if ch.isdigit())
            out[MSG + name + ".png"] = (boss_mark(int(digits) if digits else 1), None)
    out[MSG + "img_guanqia_guanqiadian.png"] = (level_dot(True), None)
    out[MSG + "img_guanqia_guanqiadian2.png"] = (level_dot(False), None)
    return out
