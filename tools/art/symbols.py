"""Small outlined symbols drawn into icons, each at (x, y) with radius r: what an upgrade raises,
what a prop is, what a kind of mantis is."""
import math

from art.style import dark, fill_stroke, light, polyline, rgb, rounded_rect, set_rgb, star_path

INK = rgb("3A2A1A")


def heart(ctx, x, y, r, c=rgb("E84A5A")):
    ctx.move_to(x, y + r * 0.85)
    ctx.curve_to(x - r * 1.3, y - r * 0.1, x - r * 0.6, y - r * 1.05, x, y - r * 0.35)
    ctx.curve_to(x + r * 0.6, y - r * 1.05, x + r * 1.3, y - r * 0.1, x, y + r * 0.85)
    ctx.close_path()
    fill_stroke(ctx, c, INK, max(2.5, r / 10))
    ctx.arc(x - r * 0.42, y - r * 0.35, r * 0.16, 0, 2 * math.pi)
    fill_stroke(ctx, light(c, 0.6), None, 0)


def blade(ctx, x, y, r, c=rgb("DDE4EA")):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.pi / 4)
    ctx.move_to(-r * 0.14, r * 0.45)
    ctx.line_to(-r * 0.14, -r * 0.7)
    ctx.line_to(0, -r * 1.0)
    ctx.line_to(r * 0.14, -r * 0.7)
    ctx.line_to(r * 0.14, r * 0.45)
    ctx.close_path()
    fill_stroke(ctx, c, INK, max(2.5, r / 12))
    rounded_rect(ctx, -r * 0.42, r * 0.4, r * 0.84, r * 0.16, r * 0.06)
    fill_stroke(ctx, rgb("F6D04A"), INK, max(2, r / 14))
    rounded_rect(ctx, -r * 0.11, r * 0.56, r * 0.22, r * 0.4, r * 0.06)
    fill_stroke(ctx, rgb("8A5A3A"), INK, max(2, r / 14))
    ctx.restore()


def flag(ctx, x, y, r, c=rgb("E84A4A")):
    polyline(ctx, (x - r * 0.5, y + r), (x - r * 0.5, y - r))
    set_rgb(ctx, INK)
    ctx.set_line_width(max(3, r / 8))
    ctx.stroke()
    ctx.move_to(x - r * 0.45, y - r)
    ctx.line_to(x + r * 0.8, y - r * 0.6)
    ctx.line_to(x - r * 0.45, y - r * 0.15)
    ctx.close_path()
    fill_stroke(ctx, c, INK, max(2.5, r / 10))


def clock(ctx, x, y, r, c=rgb("FFF2E0")):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    fill_stroke(ctx, c, INK, max(3, r / 8))
    polyline(ctx, (x, y - r * 0.65), (x, y), (x + r * 0.5, y + r * 0.2))
    set_rgb(ctx, INK)
    ctx.set_line_width(max(3, r / 8))
    ctx.stroke()


def coin(ctx, x, y, r, c=rgb("F2C14E")):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    fill_stroke(ctx, c, INK, max(2.5, r / 10))
    ctx.arc(x, y, r * 0.68, 0, 2 * math.pi)
    fill_stroke(ctx, light(c, 0.25), dark(c, 0.6), 2)
    rounded_rect(ctx, x - r * 0.16, y - r * 0.4, r * 0.32, r * 0.8, r * 0.1)
    fill_stroke(ctx, dark(c, 0.7), None, 0)


def bag(ctx, x, y, r, c=rgb("C8A060")):
    ctx.move_to(x - r * 0.3, y - r * 0.6)
    ctx.curve_to(x - r * 1.1, y, x - r * 0.9, y + r, x, y + r)
    ctx.curve_to(x + r * 0.9, y + r, x + r * 1.1, y, x + r * 0.3, y - r * 0.6)
    ctx.close_path()
    fill_stroke(ctx, c, INK, max(2.5, r / 10))
    ctx.move_to(x - r * 0.45, y - r * 1.0)
    ctx.line_to(x + r * 0.45, y - r * 1.0)
    ctx.line_to(x + r * 0.25, y - r * 0.6)
    ctx.line_to(x - r * 0.25, y - r * 0.6)
    ctx.close_path()
    fill_stroke(ctx, dark(c, 0.8), INK, max(2.5, r / 10))
    coin(ctx, x, y + r * 0.25, r * 0.4)


def egg(ctx, x, y, r, c=rgb("F4EBD0")):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(0.78, 1)
    ctx.arc(0, 0, r, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, c, INK, max(2.5, r / 10))
    for dx, dy, k in ((-0.25, -0.3, 0.14), (0.2, 0.15, 0.17), (-0.1, 0.5, 0.1)):
        ctx.arc(x + dx * r, y + dy * r, k * r, 0, 2 * math.pi)
        fill_stroke(ctx, rgb("A8D88A"), None, 0)


def nest(ctx, x, y, r):
    egg(ctx, x - r * 0.3, y - r * 0.15, r * 0.5)
    egg(ctx, x + r * 0.3, y - r * 0.15, r * 0.5, rgb("F6D8A0"))
    ctx.move_to(x - r, y)
    ctx.curve_to(x - r, y + r * 0.9, x + r, y + r * 0.9, x + r, y)
    ctx.close_path()
    fill_stroke(ctx, rgb("A87A4A"), INK, max(2.5, r / 10))
    for k in range(3):
        polyline(ctx, (x - r * 0.8, y + r * 0.15 + k * r * 0.18), (x + r * 0.8, y + r * 0.1 + k * r * 0.18))
    set_rgb(ctx, dark(rgb("A87A4A"), 0.6))
    ctx.set_line_width(2)
    ctx.stroke()


def hollow(ctx, x, y, r):
    """A tree trunk with its hollow."""
    rounded_rect(ctx, x - r * 0.6, y - r, r * 1.2, r * 2, r * 0.3)
    fill_stroke(ctx, rgb("8A5A34"), INK, max(2.5, r / 10))
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(0.6, 0.8)
    ctx.arc(0, 0, r * 0.55, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, rgb("2A1A0A"), INK, 2)


def wind(ctx, x, y, r):
    for k, dy in enumerate((-0.45, 0.05, 0.55)):
        w = r * (1.5 - 0.3 * k)
        ctx.move_to(x - r, y + dy * r)
        ctx.line_to(x - r + w, y + dy * r)
        ctx.arc(x - r + w, y + dy * r - r * 0.2, r * 0.2, math.pi / 2, -math.pi)
        set_rgb(ctx, INK)
        ctx.set_line_width(max(5, r / 5))
        ctx.stroke_preserve()
        set_rgb(ctx, rgb("DFF4FF"))
        ctx.set_line_width(max(2.5, r / 10))
        ctx.stroke()


def bug(ctx, x, y, r, shell, spots=None, horn=False):
    """A round beetle seen from above: its head, its shell split down the back, spots or a horn."""
    ctx.arc(x, y - r * 0.75, r * 0.35, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("2A2420"), INK, 2.5)
    if horn:
        ctx.move_to(x - r * 0.12, y - r * 0.95)
        ctx.curve_to(x - r * 0.1, y - r * 1.4, x + r * 0.3, y - r * 1.5, x + r * 0.2, y - r * 1.05)
        ctx.close_path()
        fill_stroke(ctx, rgb("4A3020"), INK, 2.5)
    ctx.save()
    ctx.translate(x, y + r * 0.1)
    ctx.scale(0.85, 1)
    ctx.arc(0, 0, r * 0.85, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, shell, INK, max(2.5, r / 10))
    polyline(ctx, (x, y - r * 0.72), (x, y + r * 0.95))
    set_rgb(ctx, INK)
    ctx.set_line_width(2.5)
    ctx.stroke()
    for dx, dy in ((-0.35, -0.15), (0.35, -0.15), (-0.3, 0.45), (0.3, 0.45)) if spots else ():
        ctx.arc(x + dx * r, y + dy * r, r * 0.14, 0, 2 * math.pi)
        fill_stroke(ctx, spots, None, 0)


def cicada(ctx, x, y, r):
    for sign in (-1, 1):
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(sign, 1)
        ctx.move_to(r * 0.1, -r * 0.3)
        ctx.curve_to(r * 1.0, -r * 0.4, r * 0.9, r * 0.9, r * 0.1, r * 0.9)
        ctx.close_path()
        ctx.restore()
        fill_stroke(ctx, (0.85, 0.95, 1.0, 0.85), INK, 2.5)
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(0.45, 1)
    ctx.arc(0, 0, r * 0.75, 0, 2 * math.pi)
    ctx.restore()
    fill_stroke(ctx, rgb("6A7A3A"), INK, 3)
    for dx in (-0.22, 0.22):
        ctx.arc(x + dx * r, y - r * 0.62, r * 0.13, 0, 2 * math.pi)
        fill_stroke(ctx, rgb("C83A2A"), INK, 2)


def snail(ctx, x, y, r):
    ctx.move_to(x - r, y + r * 0.7)
    ctx.line_to(x + r, y + r * 0.7)
    ctx.curve_to(x + r * 1.1, y + r * 0.3, x + r * 0.9, y, x + r * 0.7, y + r * 0.2)
    ctx.close_path()
    fill_stroke(ctx, rgb("D8C08A"), INK, 2.5)
    ctx.arc(x - r * 0.1, y, r * 0.62, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("C87A4A"), INK, 3)
    ctx.arc(x - r * 0.1, y, r * 0.3, 0, 2 * math.pi)
    fill_stroke(ctx, None, dark(rgb("C87A4A"), 0.5), 3)


def butterfly(ctx, x, y, r, c=rgb("F09AD0")):
    for sign in (-1, 1):
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(sign, 1)
        ctx.arc(r * 0.5, -r * 0.35, r * 0.5, 0, 2 * math.pi)
        fill_stroke(ctx, c, INK, 2.5)
        ctx.arc(r * 0.4, r * 0.45, r * 0.35, 0, 2 * math.pi)
        fill_stroke(ctx, light(c, 0.3), INK, 2.5)
        ctx.restore()
    rounded_rect(ctx, x - r * 0.1, y - r * 0.7, r * 0.2, r * 1.4, r * 0.1)
    fill_stroke(ctx, rgb("3A2A1A"), None, 0)


def bowl(ctx, x, y, r, full=True):
    if full:
        for dx in (-0.35, 0.05, 0.4):
            ctx.arc(x + dx * r, y - r * 0.1, r * 0.3, 0, 2 * math.pi)
            fill_stroke(ctx, rgb("E84A4A") if dx < 0.3 else rgb("F6A83A"), INK, 2)
    ctx.move_to(x - r, y)
    ctx.curve_to(x - r, y + r * 0.9, x + r, y + r * 0.9, x + r, y)
    ctx.close_path()
    fill_stroke(ctx, rgb("6AA0D8"), INK, max(2.5, r / 10))


def arrow_up(ctx, x, y, r, c=rgb("6CC24A")):
    polyline(ctx, (x, y - r), (x + r * 0.7, y - r * 0.1), (x + r * 0.28, y - r * 0.1), (x + r * 0.28, y + r),
             (x - r * 0.28, y + r), (x - r * 0.28, y - r * 0.1), (x - r * 0.7, y - r * 0.1))
    ctx.close_path()
    fill_stroke(ctx, c, INK, max(2.5, r / 10))


def flask(ctx, x, y, r, c):
    """A round potion flask: experience in the prop lists."""
    ctx.move_to(x - r * 0.22, y - r)
    ctx.line_to(x - r * 0.22, y - r * 0.45)
    ctx.arc_negative(x, y + r * 0.2, r * 0.72, -math.pi / 2 - 0.32, -math.pi / 2 + 0.32 + 2 * math.pi)
    ctx.line_to(x + r * 0.22, y - r)
    ctx.close_path()
    fill_stroke(ctx, (0.92, 0.96, 1.0), INK, max(2.5, r / 10))
    ctx.save()
    ctx.arc(x, y + r * 0.2, r * 0.64, 0, 2 * math.pi)
    ctx.clip()
    ctx.rectangle(x - r, y + r * 0.05, 2 * r, 2 * r)
    set_rgb(ctx, c)
    ctx.fill()
    ctx.restore()
    star_path(ctx, x, y + r * 0.42, r * 0.3, r * 0.13)
    fill_stroke(ctx, (1, 1, 1), None, 0)
    rounded_rect(ctx, x - r * 0.32, y - r * 1.12, r * 0.64, r * 0.22, r * 0.08)
    fill_stroke(ctx, rgb("B0834A"), INK, 2)


def halo(ctx, x, y, r, c=rgb("F6D04A")):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(1, 0.32)
    ctx.arc(0, 0, r, 0, 2 * math.pi)
    ctx.restore()
    set_rgb(ctx, INK)
    ctx.set_line_width(max(5, r / 4))
    ctx.stroke_preserve()
    set_rgb(ctx, c)
    ctx.set_line_width(max(3, r / 7))
    ctx.stroke()


def chevrons(ctx, x, y, r, count, c=rgb("F6D04A")):
    """Fast-forward arrows, count of them side by side."""
    step = r * 2 / count
    for k in range(count):
        x0 = x - r + k * step
        polyline(ctx, (x0, y - r * 0.7), (x0 + step * 0.95, y), (x0, y + r * 0.7))
        ctx.close_path()
        fill_stroke(ctx, c, INK, max(2.5, r / 12))


def helix(ctx, x, y, r, c):
    """Two strands twisting round each other, with rungs: a changed breed."""
    for phase in (0, math.pi):
        for i in range(41):
            t = i / 40.0
            px = x + math.sin(t * 2 * math.pi + phase) * r * 0.5
            py = y - r + 2 * r * t
            (ctx.line_to if i else ctx.move_to)(px, py)
        set_rgb(ctx, INK)
        ctx.set_line_width(max(5, r / 5))
        ctx.stroke_preserve()
        set_rgb(ctx, c if phase == 0 else light(c, 0.5))
        ctx.set_line_width(max(3, r / 9))
        ctx.stroke()


# The mantis parts a word names -> the part pictures (as the part canvas numbers them) that show it.
PART_IMAGES = (("身", (5, 3)), ("刀", (2,)), ("爪", (2,)), ("头", (1,)), ("首", (1,)), ("翅", (4, 6)), ("翼", (4, 6)))


def mantis_part(ctx, x, y, r, word, styles):
    """The part of a mantis a word names (body, claw, head, wings), drawn from styles (position ->
    Style) and fitted into a circle of radius r at (x, y)."""
    from art import mantis
    from art.style import fitted
    images = next((ns for w, ns in PART_IMAGES if w in word), (5,))

    def draw(c):
        for n in images:
            pos = 1 if n == 1 else 2 if n in (2, 7) else 3
            c.save()
            mantis.draw_image(c, styles[pos], n)
            c.restore()

    pic = fitted(draw, mantis.W, mantis.H, int(2 * r), margin=2)
    ctx.save()
    ctx.set_source_surface(pic, x - r, y - r)
    ctx.paint()
    ctx.restore()
