"""The daily activities' pictures: the sign-in day labels, tick, today frame and large rewards, the
seven-day challenge's tab captions and plates, the three-bowl game's bowl and glow, and the battle
pass track's line pieces."""
import math

from art.style import dark, fill_stroke, light, rays_path, rgb, rounded_rect, set_rgb, star_path, surface, text

SIGN = "Dialog/SignIn/Res/"
SEVEN = "Dialog/SevenChallenge/Res/"
BOWL = "Dialog/SanYuanGuiDongDialog/Res/"
PASS = "Dialog/BattlePassDialog/Image/"

# The quality colours of the glow behind a three-bowl reward (prop and mantis qualities).
GLOWS = {1: "B0B7BF", 2: "6CC24A", 3: "4A9FE8", 4: "B065E0", 5: "F2A93B"}


def caption(word, w, h, size, colour):
    s, ctx = surface(w, h)
    text(ctx, word, w / 2, h / 2 + size * 0.36, size, colour, outline=dark(colour, 0.35))
    return s


def day_label(n):
    """'第N天' on a ribbon; label 0 is the week's seventh day."""
    s, ctx = surface(160, 52)
    rounded_rect(ctx, 2, 4, 156, 44, 20)
    fill_stroke(ctx, rgb("C0653A"), rgb("7A3A1E"), 3)
    text(ctx, "第%d天" % (n or 7), 80, 38, 30, rgb("FFF4DC"), outline=rgb("7A3A1E"))
    return s


def tick():
    s, ctx = surface(120, 120)
    ctx.arc(60, 60, 54, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("3F8E5A"), rgb("1E4A2C"), 5)
    ctx.move_to(32, 62)
    ctx.line_to(52, 84)
    ctx.line_to(90, 40)
    set_rgb(ctx, (1, 1, 1))
    ctx.set_line_width(12)
    ctx.set_line_cap(1)
    ctx.set_line_join(1)
    ctx.stroke()
    return s


def today_frame():
    s, ctx = surface(220, 290)
    rounded_rect(ctx, 5, 5, 210, 280, 26)
    fill_stroke(ctx, None, rgb("FFD54A"), 10)
    rounded_rect(ctx, 14, 14, 192, 262, 20)
    fill_stroke(ctx, None, rgb("FFF1A8"), 3)
    return s


def chest(colour):
    """A large gift chest: the week's final prize when it is a prop."""
    s, ctx = surface(360, 320)
    rounded_rect(ctx, 40, 130, 280, 170, 22)
    fill_stroke(ctx, colour, dark(colour, 0.5), 8)
    rounded_rect(ctx, 26, 80, 308, 70, 20)
    fill_stroke(ctx, light(colour, 0.2), dark(colour, 0.5), 8)
    ctx.rectangle(160, 80, 40, 220)
    fill_stroke(ctx, rgb("F2C14E"), rgb("8A6414"), 5)
    star_path(ctx, 180, 52, 44, 20)
    fill_stroke(ctx, rgb("FFE27A"), rgb("B8892A"), 5)
    return s


def sign_pieces(d):
    out = {SIGN + "txt_qiandao_tian%d.png" % n: (day_label(n), None) for n in range(7)}
    out[SIGN + "img_qiandao_gou.png"] = (tick(), None)
    out[SIGN + "img_qiandao_kuang.png"] = (today_frame(), None)
    # The large reward: one chest per prop type that a week's last day gives.
    props = {r["Id"]: r for r in d.props}
    colours = ["B065E0", "4A9FE8", "E8744A", "3F8E5A"]
    for i, r in enumerate(d.rows("SignIn")):
        if r["DayIndex"] in ("7", "14") and r["GoodsType"] == "1" and r["GoodsID"] in props:
            path = SIGN + "img_qiandao_%s.png" % props[r["GoodsID"]]["Type"]
            out.setdefault(path, (chest(rgb(colours[len(out) % len(colours)])), None))
    return out


def tab_plate(lit):
    colour = rgb("E8A33A") if lit else rgb("7A8FA6")
    s, ctx = surface(130, 150)
    rounded_rect(ctx, 4, 4, 122, 142, 22)
    fill_stroke(ctx, colour, dark(colour, 0.5), 5)
    return s


def seven_pieces(d):
    out = {SEVEN + "img_richang_qiye1.png": (tab_plate(True), None),
           SEVEN + "img_richang_qiye2.png": (tab_plate(False), None)}
    for n in range(1, 8):
        out[SEVEN + "txt_richang_tianshu%d.png" % n] = (caption("第%d天" % n, 120, 50, 30, rgb("E9EEF4")), None)
        out[SEVEN + "txt_richang_tianshuxuan%d.png" % n] = (caption("第%d天" % n, 120, 50, 30, rgb("FFF4C8")), None)
    return out


SPINE = "Spine/SanYuan/"


def bowl(lifted_shadow):
    """A glazed bowl turned down; the lifted look keeps a shadow under its rim."""
    s, ctx = surface(280, 240)
    if lifted_shadow:
        ctx.save()
        ctx.translate(140, 226)
        ctx.scale(1, 0.22)
        ctx.arc(0, 0, 110, 0, 2 * math.pi)
        ctx.restore()
        set_rgb(ctx, rgb("000000"), 0.25)
        ctx.fill()
    ctx.move_to(20, 200)
    ctx.curve_to(20, 40, 260, 40, 260, 200)
    ctx.close_path()
    fill_stroke(ctx, rgb("B8643A"), rgb("5A2A14"), 7)
    ctx.move_to(60, 120)
    ctx.curve_to(80, 80, 120, 70, 150, 68)
    set_rgb(ctx, rgb("F3C89A"), 0.7)
    ctx.set_line_width(10)
    ctx.set_line_cap(1)
    ctx.stroke()
    rounded_rect(ctx, 8, 190, 264, 26, 12)
    fill_stroke(ctx, rgb("8E4424"), rgb("5A2A14"), 6)
    ctx.arc(140, 52, 20, 0, 2 * math.pi)
    fill_stroke(ctx, rgb("F2C14E"), rgb("8A6414"), 5)
    return s


def sparkle():
    s, ctx = surface(300, 300)
    rays_path(ctx, 150, 150, 140, 12, 0.08)
    set_rgb(ctx, rgb("FFE27A"), 0.55)
    ctx.fill()
    return s


def glow(colour):
    s, ctx = surface(240, 240)
    rays_path(ctx, 120, 120, 116, 16, 0.1)
    set_rgb(ctx, colour, 0.6)
    ctx.fill()
    ctx.arc(120, 120, 60, 0, 2 * math.pi)
    set_rgb(ctx, light(colour, 0.4), 0.5)
    ctx.fill()
    return s


def bowl_pieces(d):
    out = {SPINE + "wan.png": (bowl(False), None), SPINE + "wan_kai.png": (bowl(True), None),
           SPINE + "guang.png": (sparkle(), None),
           BOWL + "txt_sxgd_kaishi.png": (caption("開始一局", 220, 60, 40, rgb("FFF4DC")), None),
           BOWL + "txt_sxgd_guanggao.png": (caption("看廣告再玩", 260, 60, 40, rgb("FFF4DC")), None)}
    # Glows by quality: props 1 to 5, mantis types 100 to 107 (hero glows take 104 - quality).
    mantis = {100: "B0B7BF", 101: "F2A93B", 102: "E8744A", 103: "B065E0", 104: "4A9FE8", 105: "6CC24A",
              106: "9ACD32", 107: "B0B7BF"}
    for q, c in list(GLOWS.items()) + list(mantis.items()):
        out[BOWL + "img_sxgd_pinzhi%d.png" % q] = (glow(rgb(c)), None)
    return out


def track_line(colour, capped):
    """A vertical piece of the pass track; the capped piece ends in a round tip at its top. Only the
    sides (and the tip) are outlined and the piece runs to the picture's edges, so pieces laid end
    to end read as one unbroken track."""
    s, ctx = surface(24, 110)
    top = 12 if capped else 0
    ctx.rectangle(2, top, 20, 110 - top)
    if capped:
        ctx.arc(12, top, 10, math.pi, 2 * math.pi)
    fill_stroke(ctx, colour, None, 0)
    ctx.move_to(2, 110)
    ctx.line_to(2, top)
    if capped:
        ctx.arc(12, top, 10, math.pi, 2 * math.pi)
    else:
        ctx.move_to(22, top)
    ctx.line_to(22, 110)
    fill_stroke(ctx, None, dark(colour, 0.5), 3)
    return s


def track_node(lit):
    colour = rgb("F2C14E") if lit else rgb("8A8F96")
    s, ctx = surface(90, 90)
    ctx.arc(45, 45, 40, 0, 2 * math.pi)
    fill_stroke(ctx, colour, dark(colour, 0.5), 5)
    return s


def pass_pieces(d):
    return {PASS + "img_zl_jindutiao2.png": (track_line(rgb("8A8F96"), True), None),
            PASS + "img_zl_jindutiao3.png": (track_line(rgb("8A8F96"), False), None),
            PASS + "img_zl_jindutiao1.png": (track_line(rgb("F2C14E"), False), None),
            PASS + "img_zl_jiedian.png": (track_node(False), None),
            PASS + "img_zl_jiedian1.png": (track_node(True), None),
            PASS + "img_zl_suo.png": (lock(), None)}


def lock():
    s, ctx = surface(64, 64)
    ctx.arc(32, 26, 14, math.pi, 0)
    set_rgb(ctx, rgb("E6E1D3"))
    ctx.set_line_width(7)
    ctx.stroke()
    rounded_rect(ctx, 12, 26, 40, 32, 6)
    fill_stroke(ctx, rgb("E6E1D3"), rgb("5A5A5A"), 3)
    return s


def pieces(d):
    out = {}
    out.update(pass_pieces(d))
    out.update(sign_pieces(d))
    out.update(seven_pieces(d))
    out.update(bowl_pieces(d))
    return out


if __name__ == "__main__":
    # Draws only these pictures (the full run is tools/make_art.py): cd tools && python3 -m art.activity
    from art.data import ROOT, Data
    from art.style import Writer
    w = Writer(ROOT)
    for path, (surf, _) in sorted(pieces(Data()).items()):
        w.png(path, surf)
    print("wrote %d pictures" % len(w.written))
