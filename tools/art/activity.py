"""The daily activities' pictures: the sign-in day labels, tick, today frame and large rewards, the
seven-day challenge's tab captions and plates, the three-bowl game's bowl and glow, and the battle
pass track's line pieces."""
import math

from art.style import dark, fill_stroke, light, rgb, rounded_rect, set_rgb, star_path, surface, text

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


def pieces(d):
    out = {}
    out.update(sign_pieces(d))
    out.update(seven_pieces(d))
    return out


if __name__ == "__main__":
    # Draws only these pictures (the full run is tools/make_art.py): cd tools && python3 -m art.activity
    import make_art  # noqa: E402
    from art.style import Writer  # noqa: E402
    w = Writer(make_art.ROOT)
    for path, (surf, _) in sorted(pieces(make_art.Data()).items()):
        w.png(path, surf)
    print("wrote %d pictures" % len(w.written))
