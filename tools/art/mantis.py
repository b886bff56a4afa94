"""Mantis figures in the game's flat, outlined style.

Every part is drawn on one shared canvas (a mantis facing right), so the eight part images of a
figure stack at a single anchor whatever the template's layout. Shape comes from the part (its
position, model number, career and quality); colour and markings come from the mantis type."""
import math

from art.style import (Style, dark, fill_stroke, light, mix, rgb, set_rgb, surface)

W, H = 200, 160  # the shared part canvas

# Hand-picked looks per type id: body colour, accent colour, marking. New types fall back to a
# colour taken from their id, so a type added to the table is drawn before anyone picks its look.
TYPE_LOOKS = {
    "Mantis1": ("6DBE45", "C8E88A", "bands"),
    "MT10702": ("B0834A", "6E4A28", "veins"),
    "MT10703": ("D9C08A", "9C8050", "speckles"),
    "MT10704": ("8DB83A", "3F6A2A", "zigzag"),
    "MT10601": ("E8D27A", "8A4A2A", "spots"),
    "MT10602": ("C4DC78", "6A8A3A", "none"),
    "MT10603": ("7A3E2A", "E8B070", "spots"),
    "MT10604": ("3FBF8F", "D0F8E8", "veins"),
    "MT10501": ("F3C6DF", "FFFFFF", "spots"),
    "MT10502": ("7F9A55", "E0E8A8", "chevrons"),
    "MT10503": ("7D8791", "D0D6DC", "bands"),
    "MT10504": ("E39B2B", "FFE0A0", "speckles"),
    "MT10401": ("B04FC9", "F8B8EE", "spots"),
    "MT10402": ("5F8A3A", "E8C850", "chevrons"),
    "MT10403": ("8E8274", "5A5046", "speckles"),
    "MT10404": ("8A5AD8", "E0CCFF", "chevrons"),
    "MT10405": ("3C3A52", "9F8FF0", "stripes"),
    "MT10301": ("E0452E", "FFC040", "flames"),
    "MT10302": ("8FD3F0", "FFFFFF", "speckles"),
    "MT10303": ("F2D23A", "5A4ABF", "zigzag"),
    "MT10304": ("D9A520", "FFF4B0", "bands"),
    "MT10305": ("1FA05A", "A8F8CC", "veins"),
    "MT10201": ("3FB0B0", "E8FFFA", "stripes"),
    "MT10202": ("2A3A7A", "FFF2A0", "stars"),
    "MT10203": ("6E6A60", "D0B070", "bands"),
    "MT10204": ("9A1A2A", "F8D8A8", "spots"),
    "MT10101": ("5A7AD0", "F4F4FF", "chevrons"),
    "MT10102": ("2F8F6A", "F0C040", "scales"),
    "MT10103": ("F0EAD0", "E0A830", "bands"),
    "MT10001": ("F07A2A", "40C8A8", "scales"),
    "MT10002": ("E83A2A", "FFD848", "flames"),
    "MT10003": ("26453A", "68D0A8", "scales"),
    "MT10004": ("2A1A3A", "FF4AC8", "zigzag"),
}
MARKINGS = ["none", "bands", "stripes", "spots", "speckles", "chevrons", "veins", "zigzag", "scales", "flames", "stars"]


def look_of(type_id):
    if type_id in TYPE_LOOKS:
        b, a, m = TYPE_LOOKS[type_id]
        return rgb(b), rgb(a), m
    h = sum(ord(c) * (i + 7) for i, c in enumerate(type_id))
    hue = (h % 360) / 360.0
    import colorsys
    body = colorsys.hls_to_rgb(hue, 0.5, 0.55)
    accent = colorsys.hls_to_rgb((hue + 0.45) % 1, 0.75, 0.6)
    return body, accent, MARKINGS[1 + h % (len(MARKINGS) - 1)]


def style_for(type_id, quality, career, mod):
    body, accent, marking = look_of(type_id)
    digits = "".join(c for c in mod if c.isdigit())
    return Style(body=body, accent=accent, marking=marking, rank=max(0, min(7, 107 - quality)),
                 career=career, variant=int(digits or 0))


# --- markings, clipped to the current path -----------------------------------------------------------

def markings(ctx, st, x0, y0, x1, y1, seed=0):
    """Paints the type's marking inside the clip (the caller has set the clip)."""
    m = st.marking
    c = st.accent
    if m == "none":
        return
    ctx.save()
    set_rgb(ctx, c, 0.85)
    w, h = x1 - x0, y1 - y0
    if m == "bands":
        for i in range(1, 6):
            x = x0 + w * i / 6
            ctx.rectangle(x - 2, y0, 4, h)
        ctx.fill()
    elif m == "stripes":
        ctx.set_line_width(3)
        for i in range(-2, 9):
            x = x0 + w * i / 7
            ctx.move_to(x, y0)
            ctx.line_to(x + h * 0.6, y1)
        ctx.stroke()
    elif m in ("spots", "speckles", "stars"):
        n = 7 if m == "spots" else 16
        r = 4.5 if m == "spots" else 1.8
        for i in range(n):
            fx = ((i * 37 + seed * 11) % 97) / 97.0
            fy = ((i * 61 + seed * 7) % 89) / 89.0
            x, y = x0 + w * (0.08 + 0.84 * fx), y0 + h * (0.15 + 0.7 * fy)
            if m == "stars":
                star(ctx, x, y, 3.2 if i % 3 else 4.5, 1.4)
            else:
                ctx.arc(x, y, r * (0.7 + 0.3 * (i % 3)), 0, 2 * math.pi)
            ctx.fill()
    elif m == "chevrons":
        ctx.set_line_width(3)
        for i in range(6):
            x = x0 + w * (i + 0.5) / 6
            ctx.move_to(x + 6, y0)
            ctx.line_to(x - 2, (y0 + y1) / 2)
            ctx.line_to(x + 6, y1)
        ctx.stroke()
    elif m == "veins":
        ctx.set_line_width(1.6)
        cy = (y0 + y1) / 2
        ctx.move_to(x0, cy)
        ctx.line_to(x1, cy)
        for i in range(1, 8):
            x = x0 + w * i / 8
            ctx.move_to(x, cy)
            ctx.line_to(x - 8, y0)
            ctx.move_to(x, cy)
            ctx.line_to(x - 8, y1)
        ctx.stroke()
    elif m == "zigzag":
        ctx.set_line_width(3)
        cy = (y0 + y1) / 2
        ctx.move_to(x0, cy)
        for i in range(1, 13):
            ctx.line_to(x0 + w * i / 12, cy + (h * 0.28 if i % 2 else -h * 0.28))
        ctx.stroke()
    elif m == "scales":
        ctx.set_line_width(1.5)
        for row in range(5):
            y = y0 + h * (row + 0.5) / 5
            for i in range(12):
                x = x0 + w * (i + 0.5 * (row % 2)) / 11
                ctx.new_sub_path()
                ctx.arc(x, y, 5, 0, math.pi)
            ctx.stroke()
    elif m == "flames":
        for i in range(5):
            x = x0 + w * (i + 0.3) / 5
            ctx.move_to(x, y1)
            ctx.curve_to(x - 6, y1 - h * 0.5, x + 8, y1 - h * 0.6, x + 3, y0 + h * 0.1)
            ctx.curve_to(x + 10, y1 - h * 0.5, x + 12, y1 - h * 0.3, x + 10, y1)
            ctx.close_path()
        ctx.fill()
    ctx.restore()


def star(ctx, x, y, r, inner):
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else inner
        (ctx.move_to if k == 0 else ctx.line_to)(x + rr * math.cos(a), y + rr * math.sin(a))
    ctx.close_path()


def trim(ctx, st):
    """Outline of a part: darker edge of its own colour; legendary parts get a gold rim on top."""
    fill_stroke(ctx, None, dark(st.body, 0.45), 2.4)
    if st.rank >= 6:
        ctx.set_line_width(1.2)
        set_rgb(ctx, rgb("FFE070"))
        ctx.stroke_preserve()


# --- parts ----------------------------------------------------------------------------------------

def abdomen_path(ctx, st):
    slim = {1: 1.0, 2: 1.25, 3: 0.8}.get(st.career, 1.0)
    v = st.variant % 4
    length = 88 + v * 4
    half = (14 + v) * slim
    x1, cy = 122, 100
    x0 = x1 - length
    ctx.new_path()
    ctx.move_to(x1, cy - half * 0.7)
    ctx.curve_to(x1 - length * 0.35, cy - half * 1.25, x0 + 12, cy - half * 0.9, x0, cy + 2 - (v % 2) * 4)
    ctx.curve_to(x0 + 14, cy + half * 1.1, x1 - length * 0.4, cy + half * 1.2, x1, cy + half * 0.7)
    ctx.close_path()
    return x0, cy - half * 1.3, x1, cy + half * 1.3


def thorax_path(ctx, st):
    thick = {1: 9.0, 2: 11.0, 3: 7.0}.get(st.career, 9.0)
    ctx.new_path()
    ctx.move_to(112, 92 - thick)
    ctx.curve_to(128, 84 - thick, 140, 74 - thick, 149, 58)
    ctx.line_to(157, 64)
    ctx.curve_to(148, 78, 134, 98, 114, 106)
    ctx.close_path()


def draw_body(ctx, st):
    # Abdomen with the type's marking, then the slender thorax rising to the head.
    box = abdomen_path(ctx, st)
    fill_stroke(ctx, st.body, None, 0)
    abdomen_path(ctx, st)
    ctx.save()
    ctx.clip()
    markings(ctx, st, *box, seed=st.variant)
    # A soft belly shade keeps the flat style readable.
    set_rgb(ctx, dark(st.body, 0.8), 0.35)
    ctx.rectangle(box[0], (box[1] + box[3]) / 2 + 6, box[2] - box[0], box[3])
    ctx.fill()
    ctx.restore()
    abdomen_path(ctx, st)
    trim(ctx, st)
    if st.rank >= 4:
        # Back spines on the finer bodies.
        for i in range(st.rank - 2):
            x = 112 - i * 14
            ctx.move_to(x, 88 - (st.career == 2) * 4)
            ctx.line_to(x - 4, 78 - (st.career == 2) * 4)
            ctx.line_to(x - 9, 89 - (st.career == 2) * 4)
            ctx.close_path()
            fill_stroke(ctx, st.accent, dark(st.body, 0.45), 1.6)
    thorax_path(ctx, st)
    fill_stroke(ctx, light(st.body, 0.1), None, 0)
    thorax_path(ctx, st)
    trim(ctx, st)


def leg(ctx, pts, width, colour, outline):
    ctx.new_path()
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.set_line_cap(1)  # round
    ctx.set_line_join(1)
    ctx.set_line_width(width + 4.4)
    set_rgb(ctx, outline)
    ctx.stroke_preserve()
    ctx.set_line_width(width)
    set_rgb(ctx, colour)
    ctx.stroke()


def draw_legs(ctx, st, far):
    thick = {1: 4.0, 2: 5.0, 3: 3.2}.get(st.career, 4.0)
    colour = dark(st.body, 0.78) if far else st.body
    outline = dark(st.body, 0.45)
    dx, dy = (10, -4) if far else (0, 0)
    spread = (st.variant % 3) * 4
    mid = [(118 + dx, 100 + dy), (134 + dx + spread, 124 + dy), (146 + dx + spread, 152 + dy), (154 + dx + spread, 153 + dy)]
    hind = [(100 + dx, 104 + dy), (82 + dx - spread, 126 + dy), (66 + dx - spread, 152 + dy), (58 + dx - spread, 153 + dy)]
    leg(ctx, mid, thick, colour, outline)
    leg(ctx, hind, thick, colour, outline)
    if st.rank >= 5:
        for (x, y) in (mid[1], hind[1]):
            ctx.arc(x, y, thick * 0.8, 0, 2 * math.pi)
            fill_stroke(ctx, st.accent, None, 0)


def claw_geometry(st):
    length = {1: 1.2, 2: 1.0, 3: 0.85}.get(st.career, 1.0) * (1 + (st.variant % 3) * 0.06)
    width = {1: 9.0, 2: 11.0, 3: 6.5}.get(st.career, 9.0)
    return length, width


def draw_claw(ctx, st, far):
    length, width = claw_geometry(st)
    colour = dark(st.body, 0.8) if far else light(st.body, 0.08)
    outline = dark(st.body, 0.45)
    dx, dy = (-8, -3) if far else (0, 0)
    sx, sy = 146 + dx, 72 + dy  # shoulder
    kx, ky = sx + 22 * length, sy + 34 * length  # knee, forward and down
    tx, ty = kx - 14 * length, sy + 6  # blade tip folded back up
    # Coxa and femur as one tapered limb.
    ctx.new_path()
    ctx.move_to(sx - width * 0.5, sy)
    ctx.line_to(kx - width * 0.3, ky)
    ctx.line_to(kx + width * 0.5, ky - 2)
    ctx.line_to(sx + width * 0.6, sy - 3)
    ctx.close_path()
    fill_stroke(ctx, colour, outline, 2.4)
    # The folded blade with spines along its inner edge.
    ctx.new_path()
    ctx.move_to(kx + width * 0.4, ky)
    ctx.curve_to(kx + 10, ky - 14 * length, tx + 12, ty + 4, tx, ty)
    ctx.curve_to(tx + 4, ty + 12, kx - 4, ky - 6, kx - width * 0.4, ky + 1)
    ctx.close_path()
    fill_stroke(ctx, mix(colour, st.accent, 0.35), outline, 2.4)
    spines = 2 + st.rank // 2
    for i in range(spines):
        f = (i + 1) / (spines + 1)
        x, y = kx + (tx - kx) * f, ky + (ty - ky) * f
        ctx.move_to(x - 2, y + 1)
        ctx.line_to(x - 7, y + 5)
        ctx.line_to(x + 1, y + 4)
        ctx.close_path()
        fill_stroke(ctx, light(st.accent, 0.2), outline, 1.2)
    if st.rank >= 6:
        ctx.arc(kx, ky, 3.2, 0, 2 * math.pi)
        fill_stroke(ctx, rgb("FFE070"), outline, 1.2)


def draw_wing(ctx, st, hind):
    v = st.variant % 3
    if hind:
        # The hind wing: a wide, see-through fan in the accent colour, raised behind the forewing.
        ctx.new_path()
        ctx.move_to(120, 86)
        ctx.curve_to(90, 40 - v * 4, 40, 38, 18, 62 + v * 3)
        ctx.curve_to(40, 78, 80, 88, 120, 90)
        ctx.close_path()
        ctx.save()
        ctx.clip_preserve()
        set_rgb(ctx, st.accent, 0.55)
        ctx.fill_preserve()
        set_rgb(ctx, dark(st.accent, 0.6), 0.6)
        ctx.set_line_width(1.3)
        for i in range(6):
            ctx.move_to(120, 88)
            ctx.line_to(18 + i * 14, 40 + i * 2)
        ctx.stroke()
        ctx.restore()
        ctx.new_path()
        ctx.move_to(120, 86)
        ctx.curve_to(90, 40 - v * 4, 40, 38, 18, 62 + v * 3)
        ctx.curve_to(40, 78, 80, 88, 120, 90)
        ctx.close_path()
        fill_stroke(ctx, None, dark(st.accent, 0.5), 2.0)
    else:
        # The forewing: a leathery leaf in the body colour with a vein.
        ctx.new_path()
        ctx.move_to(122, 88)
        ctx.curve_to(96, 62 - v * 3, 52, 60, 26, 76 + v * 2)
        ctx.curve_to(56, 90, 92, 94, 122, 93)
        ctx.close_path()
        fill_stroke(ctx, mix(st.body, st.accent, 0.2), None, 0)
        ctx.new_path()
        ctx.move_to(120, 90)
        ctx.curve_to(92, 78, 60, 74, 30, 78)
        set_rgb(ctx, dark(st.body, 0.55))
        ctx.set_line_width(1.4)
        ctx.stroke()
        ctx.new_path()
        ctx.move_to(122, 88)
        ctx.curve_to(96, 62 - v * 3, 52, 60, 26, 76 + v * 2)
        ctx.curve_to(56, 90, 92, 94, 122, 93)
        ctx.close_path()
        trim(ctx, st)


def head_path(ctx, st):
    v = st.variant % 3
    wide = {1: 1.0, 2: 1.15, 3: 0.9}.get(st.career, 1.0)
    cx, cy = 160, 54
    hw = 17 * wide + v
    ctx.new_path()
    ctx.move_to(cx - hw, cy - 8)
    ctx.curve_to(cx - hw * 0.6, cy - 17, cx + hw * 0.6, cy - 17, cx + hw, cy - 8)
    ctx.curve_to(cx + hw * 0.7, cy + 8, cx + 6, cy + 18, cx + 2, cy + 24 + v * 2)
    ctx.curve_to(cx - 4, cy + 18, cx - hw * 0.7, cy + 8, cx - hw, cy - 8)
    ctx.close_path()
    return cx, cy, hw


def draw_head(ctx, st):
    cx, cy, hw = head_path(ctx, st)
    # Antennae first, behind the head.
    reach = 24 + (st.variant % 4) * 4
    ctx.new_path()
    ctx.move_to(cx - 3, cy - 12)
    ctx.curve_to(cx - 10, cy - 30, cx - 4, cy - reach, cx + 14, cy - reach - 6)
    ctx.move_to(cx + 3, cy - 12)
    ctx.curve_to(cx + 4, cy - 28, cx + 14, cy - reach + 4, cx + 30, cy - reach)
    ctx.set_line_cap(1)
    set_rgb(ctx, dark(st.body, 0.45))
    ctx.set_line_width(2.2)
    ctx.stroke()
    if st.rank >= 5:
        # A crest over the eyes on the finer heads.
        ctx.new_path()
        ctx.move_to(cx - 9, cy - 12)
        ctx.line_to(cx, cy - 26 - (st.rank - 5) * 4)
        ctx.line_to(cx + 9, cy - 12)
        ctx.close_path()
        fill_stroke(ctx, st.accent, dark(st.body, 0.45), 2.0)
    head_path(ctx, st)
    fill_stroke(ctx, light(st.body, 0.12), None, 0)
    head_path(ctx, st)
    ctx.save()
    ctx.clip()
    set_rgb(ctx, st.accent, 0.7)
    ctx.rectangle(cx - 3, cy - 4, 6, 30)
    ctx.fill()
    ctx.restore()
    head_path(ctx, st)
    trim(ctx, st)
    eye = dark(st.accent, 0.35) if st.rank < 6 else rgb("C81E3A")
    for ex in (cx - hw + 4, cx + hw - 4):
        ctx.new_path()
        ctx.arc(ex, cy - 7, 6 + (st.career == 3), 0, 2 * math.pi)
        fill_stroke(ctx, eye, dark(st.body, 0.4), 1.8)
        ctx.new_path()
        ctx.arc(ex + 1.5, cy - 9, 1.8, 0, 2 * math.pi)
        set_rgb(ctx, (1, 1, 1), 0.9)
        ctx.fill()


# Image number -> what it shows. The order is the figure's drawing order, back to front.
FIGURE_ORDER = [8, 3, 6, 4, 5, 7, 2, 1]
POSITION_IMAGES = {1: [1], 2: [2, 7], 3: [3, 4, 5, 6, 8]}


def draw_image(ctx, st, n):
    {1: lambda: draw_head(ctx, st),
     2: lambda: draw_claw(ctx, st, far=False),
     7: lambda: draw_claw(ctx, st, far=True),
     5: lambda: draw_body(ctx, st),
     3: lambda: draw_legs(ctx, st, far=False),
     8: lambda: draw_legs(ctx, st, far=True),
     4: lambda: draw_wing(ctx, st, hind=False),
     6: lambda: draw_wing(ctx, st, hind=True)}[n]()


def draw_figure(ctx, styles, wings=True):
    """styles: position (1 head, 2 claw, 3 body) -> Style. Draws the whole figure on the part canvas."""
    for n in FIGURE_ORDER:
        pos = 1 if n == 1 else 2 if n in (2, 7) else 3
        if n in (4, 6) and not wings:
            continue
        if pos in styles:
            ctx.save()
            draw_image(ctx, styles[pos], n)
            ctx.restore()


# --- skeleton attachments: the flat figure cut into the skeleton's slots -----------------------------
#
# The skeleton has no bones that turn, so each slot shows a cut-out of the flat figure's part image at
# the spot where the flat figure has it: put back together, the slots are the flat figure. Within an
# image the cuts share their edges, so they neither overlap nor leave gaps.

SKELETON_SCALE = 2.0   # skeleton units per canvas unit
SKELETON_ORIGIN = (105, 80)  # the canvas point at the skeleton's origin (the figure's middle)
ATTACHMENT_PX = 3      # attachment pixels per canvas unit

# image n -> (split, pieces). A split ("x" or "y", value) parts the image into side 0 (left or top)
# and side 1; a piece (slot, side, (fx0, fy0, fx1, fy1)) is that fraction of its side's drawn box.
# Listed back to front, in the flat figure's order.
SKELETON_CUTS = [
    (8, ("x", 119), [("houtui1", 0, (0, 0, 1, .45)), ("houtui2", 0, (0, .45, 1, .8)), ("houjiao1", 0, (0, .8, 1, 1)),
                     ("qiantui1", 1, (0, 0, 1, .5)), ("qiantui2", 1, (0, .5, 1, 1))]),
    (3, ("x", 109), [("houtui5", 0, (0, 0, 1, .2)), ("houtui3", 0, (0, .2, 1, .5)), ("houtui4", 0, (0, .5, 1, .8)),
                     ("houjiao2", 0, (0, .8, 1, 1)),
                     ("qiantui5", 1, (0, 0, 1, .2)), ("qiantui3", 1, (0, .2, 1, .55)), ("qiantui4", 1, (0, .55, 1, 1))]),
    (6, None, [("chibang1", 0, (0, 0, .5, 1)), ("chibang2", 0, (.5, 0, 1, 1))]),
    (4, None, [("chibang3", 0, (0, 0, .5, 1)), ("chibang4", 0, (.5, 0, 1, 1))]),
    (5, None, [("weiba", 0, (0, 0, .4, 1)), ("shenti", 0, (.4, 0, 1, 1))]),
    (7, None, [("qianbi1", 0, (0, 0, 1, .3)), ("qianbi2", 0, (0, .3, 1, .55)), ("dao1", 0, (0, .55, 1, .8)),
               ("qianjiao1", 0, (0, .8, 1, 1))]),
    (2, None, [("qianbi3", 0, (0, 0, 1, .3)), ("qianbi4", 0, (0, .3, 1, .55)), ("dao2", 0, (0, .55, 1, .8)),
               ("qianjiao2", 0, (0, .8, 1, 1))]),
    # Antennae above the head's crown, the head below.
    (1, ("y", 37), [("chujiao2", 0, (0, 0, .5, 1)), ("chujiao1", 0, (.5, 0, 1, 1)), ("tou", 1, (0, 0, 1, 1))]),
]
SKELETON_SLOTS = [slot for _, _, pieces in SKELETON_CUTS for slot, _, _ in pieces]


def _box_in(surf, x0, y0, x1, y1):
    """Drawn box (alpha_box) of the pixels inside [x0, x1) x [y0, y1), in the surface's pixels."""
    from art.style import alpha_box
    if x1 <= x0 or y1 <= y0:
        return None
    sub = surf.create_for_rectangle(x0, y0, x1 - x0, y1 - y0)
    # alpha_box reads the pixel data, which a sub-surface does not expose: copy the area out.
    import cairo
    copy = cairo.ImageSurface(cairo.FORMAT_ARGB32, x1 - x0, y1 - y0)
    ctx = cairo.Context(copy)
    ctx.set_source_surface(sub, 0, 0)
    ctx.paint()
    b = alpha_box(copy)
    return None if b is None else (b[0] + x0, b[1] + y0, b[2] + x0, b[3] + y0)


def skeleton_pieces(st, images=None):
    """The attachments of one style: (slot, picture, x, y, width, height) in skeleton units, the
    position being the picture's middle; images limits the cuts to those part images."""
    cuts = [((n,), split, pieces) for n, split, pieces in SKELETON_CUTS if images is None or n in images]
    return cut_figure(lambda ctx, n: draw_image(ctx, st, n), cuts)


# The hero skeleton has five slots: wings behind, the tail end and the rest of the body with its legs,
# the claws, the head.
HERO_CUTS = [
    ((6, 4), None, [("chibang", 0, (0, 0, 1, 1))]),
    ((8, 3, 5), ("x", 60), [("weiba", 0, (0, 0, 1, 1)), ("shenti", 1, (0, 0, 1, 1))]),
    ((7, 2), None, [("dao", 0, (0, 0, 1, 1))]),
    ((1,), None, [("tou", 0, (0, 0, 1, 1))]),
]


def hero_pieces(styles):
    """The hero skeleton's attachments, as skeleton_pieces, from a figure's styles by position."""
    pos = {1: 1, 2: 2, 7: 2}
    return cut_figure(lambda ctx, n: draw_image(ctx, styles[pos.get(n, 3)], n), HERO_CUTS)


def cut_figure(draw, cuts):
    """Cuts part images into slot pictures. cuts: (image numbers drawn together, split, pieces);
    draw(ctx, n) draws image n on the part canvas. Raises when a cut comes out empty (the cuts
    need mending)."""
    import cairo
    k = ATTACHMENT_PX
    out = []
    for ns, split, pieces in cuts:
        s, ctx = surface(W * k, H * k)
        ctx.scale(k, k)
        for n in ns:
            ctx.save()
            draw(ctx, n)
            ctx.restore()
        pw, ph = W * k, H * k
        sides = [(0, 0, pw, ph)]
        if split:
            v = int(split[1] * k)
            sides = [(0, 0, v, ph), (v, 0, pw, ph)] if split[0] == "x" else [(0, 0, pw, v), (0, v, pw, ph)]
        boxes = [_box_in(s, *side) for side in sides]
        for slot, side, (fx0, fy0, fx1, fy1) in pieces:
            b = boxes[side]
            if b is None:
                raise ValueError("no picture for slot %s" % slot)
            bw, bh = b[2] - b[0], b[3] - b[1]
            cut = (b[0] + round(bw * fx0), b[1] + round(bh * fy0), b[0] + round(bw * fx1), b[1] + round(bh * fy1))
            tight = _box_in(s, *cut)
            if tight is None:
                raise ValueError("no picture for slot %s" % slot)
            x0, y0, x1, y1 = tight
            pic = cairo.ImageSurface(cairo.FORMAT_ARGB32, x1 - x0, y1 - y0)
            pc = cairo.Context(pic)
            pc.set_source_surface(s, -x0, -y0)
            pc.paint()
            u = SKELETON_SCALE / k
            cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
            out.append((slot, pic, round(cx * u - SKELETON_ORIGIN[0] * SKELETON_SCALE, 2),
                        round(SKELETON_ORIGIN[1] * SKELETON_SCALE - cy * u, 2),
                        round((x1 - x0) * u, 2), round((y1 - y0) * u, 2)))
    return out
