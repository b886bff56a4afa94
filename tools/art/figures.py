"""The small skeletal figures the screens play: the egg opening of the hatching dialog, the nests'
eggs, the flying egg's landing, the toad, the ground's scene changes, the flower's watering, the
market's lock looks, the boss stage box, the canteen's waiting and molt-start effects, the coins'
pick-up, the fight result's banner and confetti, a burst of light, and the tutorial hand; with the
animator controllers whose states the toad and the hand follow.

Each figure is a skeleton in the engine's format (slots, attachments from skins, animations of
attachment and colour keys) with the animation and slot names the game's code plays. A slot the
code dresses by egg model ("luan" + "_" + Mod) is shown and hidden by colour keys only, so the
dressed attachment stays. draw_all writes the pictures and the skeleton and controller files."""
import math

from art.breeding import big_egg
from art.breedground import ellipse, glow
from art.items import EGG_COLOURS
from art.style import (dark, draw_pictures, fill_stroke, light, rgb, rounded_rect, set_rgb, star_path, surface,
                       write_json_files)

from figure_paths import (BOSS_BOX, BURST, CANTEEN_MOLT, CANTEEN_WAIT, CHANGE_GOD_SCENE, CHANGE_SCENE,  # noqa: E402
                          CHAPTER_LABEL, CHAPTER_RIBBON, FLOWER_WATER, FLY_EGG, GOLD, GUIDE_HAND, GUIDE_HAND_ANIMATOR,
                          MARKET_LOCK, NEST_EGG, NEST_EGG_READY, OPEN_EGG, TOAD, TOAD_ANIMATOR)

PIC = "Spine/Figures/"
MODS = range(1, 9)  # the MantisEgg table's egg models
SHOWN, HIDDEN = [1, 1, 1, 1], [1, 1, 1, 0]


def att(image, w, h, x=0, y=0):
    return {"image": PIC + image, "width": w, "height": h, "x": x, "y": y}


def alpha(*keys):
    """A colour timeline from (time, alpha) pairs."""
    return {"color": [{"time": t, "color": [1, 1, 1, a]} for t, a in keys]}


def skeleton(name, slots, skin, animations):
    return {"name": name, "slots": slots, "skins": {"default": skin}, "animations": animations}


def anim(name, duration, loop, slots):
    return {"name": name, "duration": duration, "loop": loop, "slots": slots}


# ---- eggs: every slot holds one attachment per egg model ------------------------------------------

def egg_colour(mod):
    return rgb(EGG_COLOURS.get(mod, "D8D2C0"))


def cracks(mod):
    c = dark(egg_colour(mod), 0.45)
    s, ctx = surface(120, 140)
    set_rgb(ctx, c)
    ctx.set_line_width(4)
    ctx.move_to(18, 70)
    for i, x in enumerate(range(28, 104, 10)):
        ctx.line_to(x, 70 + (9 if i % 2 else -7))
    ctx.stroke()
    ctx.move_to(60, 64)
    ctx.line_to(52, 44)
    ctx.line_to(62, 32)
    ctx.move_to(80, 76)
    ctx.line_to(88, 96)
    ctx.stroke()
    set_rgb(ctx, rgb("FFF6C8"), 0.9)
    ctx.set_line_width(2)
    ctx.move_to(20, 70)
    for i, x in enumerate(range(28, 104, 10)):
        ctx.line_to(x, 70 + (9 if i % 2 else -7))
    ctx.stroke()
    return s


def sparkles(mod):
    c = light(egg_colour(mod), 0.5)
    s, ctx = surface(160, 160)
    for x, y, r in ((30, 40, 14), (128, 34, 11), (136, 118, 15), (24, 124, 10), (82, 14, 9)):
        star_path(ctx, x, y, r, r * 0.4, points=4)
        fill_stroke(ctx, c, rgb("FFFFFF"), 2)
    return s


def egg_slots(names):
    return [{"name": n, "attachment": "%s_1" % n} for n in names]


def egg_skin(parts):
    """parts: slot -> (picture name pattern with %d, width, height, y)."""
    return {slot: {"%s_%d" % (slot, m): att(pattern % m, w, h, 0, y) for m in MODS}
            for slot, (pattern, w, h, y) in parts.items()}


def open_egg():
    """The hatching dialog's egg: it shakes out cracks, light bursts through, the egg is gone and
    a ring of its colour fades out (1.8 s, when the dialog shows the new mantis)."""
    skin = egg_skin({"guangquan": ("ring_%d.png", 420, 420, 0), "liangguang": ("light_%d.png", 300, 300, 0),
                     "luan": ("egg_%d.png", 165, 192, 0), "lianghen": ("cracks_%d.png", 165, 192, 0)})
    slots = egg_slots(["guangquan", "liangguang", "luan", "lianghen"])
    return skeleton("OpenEgg", slots, skin, [anim("animation", 2.0, False, {
        "luan": alpha((0, 1), (1.3, 1), (1.4, 0)),
        "lianghen": alpha((0, 0), (0.35, 0), (0.4, 1), (1.3, 1), (1.4, 0)),
        "liangguang": alpha((0, 0), (0.8, 0), (1.3, 1), (1.7, 0.4), (2.0, 0)),
        "guangquan": alpha((0, 0), (1.3, 0), (1.45, 1), (2.0, 0)),
    })])


def nest_egg(ready):
    """A nest's egg: counting down it sits with a soft shadow and slow sparkles; once ready its
    light pulses and it shows its cracks."""
    skin = egg_skin({"luan2": ("light_%d.png", 150, 150, 0), "luan": ("egg_%d.png", 96, 112, 0),
                     "luan3": (("cracks_%d.png", 96, 112, 0) if ready else ("sparkles_%d.png", 130, 130, 0))})
    slots = egg_slots(["luan2", "luan", "luan3"])
    if ready:
        keys = {"luan2": alpha((0, 0.45), (0.5, 1), (1.0, 0.45))}
        return skeleton("NestEggReady", slots, skin, [anim("daiji", 1.0, True, keys)])
    keys = {"luan2": alpha((0, 0.2)), "luan3": alpha((0, 0), (0.8, 0.8), (1.6, 0))}
    return skeleton("NestEgg", slots, skin, [anim("daiji", 1.6, True, keys)])


def fly_egg():
    """The HUD's flying egg on its way to the warehouse: its own egg, a flash of its colour and sparkles."""
    skin = egg_skin({"luan2": ("ring_%d.png", 200, 200, 0), "luan3": ("sparkles_%d.png", 150, 150, 0),
                     "luan": ("egg_%d.png", 90, 105, 0)})
    slots = egg_slots(["luan2", "luan", "luan3"])
    # The egg of its own model stays over the plain icon for the rest of the flight.
    return skeleton("FlyEgg", slots, skin, [
        anim("wancheng", 0.9, False, {"luan2": alpha((0, 0), (0.15, 1), (0.9, 0)),
                                      "luan": alpha((0, 1)),
                                      "luan3": alpha((0, 0), (0.3, 1), (0.9, 0))}),
    ]) | {"slots": [dict(s, color=HIDDEN) for s in slots]}


def egg_pictures():
    p = {}
    for m in MODS:
        c = egg_colour(m)
        p[PIC + "egg_%d.png" % m] = lambda m=m: big_egg(m)
        p[PIC + "cracks_%d.png" % m] = lambda m=m: cracks(m)
        p[PIC + "sparkles_%d.png" % m] = lambda m=m: sparkles(m)
        p[PIC + "light_%d.png" % m] = lambda c=c: glow(light(c, 0.4), 200)
        p[PIC + "ring_%d.png" % m] = lambda c=c: glow(light(c, 0.3), 240, ring=True, alpha=0.9)
    return p


# ---- the toad: dressed by its building's art variant ---------------------------------------------

TOAD_SKIN = {1: "7DB04A", 2: "4AA8A0", 3: "C8A040"}
TOAD_SLOTS = ["shenti", "qian", "zui", "kou", "yan", "tou"]  # back to front; the code dresses all but "kou"


def toad_body(v):
    c = rgb(TOAD_SKIN[v])
    s, ctx = surface(200, 130)
    ellipse(ctx, 100, 76, 86, 50)
    fill_stroke(ctx, c, dark(c, 0.5), 4)
    ellipse(ctx, 100, 94, 56, 26)
    fill_stroke(ctx, light(c, 0.45), None, 0)
    for x in (44, 156):
        ellipse(ctx, x, 112, 22, 12)
        fill_stroke(ctx, dark(c, 0.8), dark(c, 0.5), 3)
    return s


def toad_eyes(v):
    c = rgb(TOAD_SKIN[v])
    s, ctx = surface(160, 60)
    for x in (30, 130):
        ellipse(ctx, x, 30, 24, 24)
        fill_stroke(ctx, c, dark(c, 0.5), 4)
        ellipse(ctx, x, 30, 11, 11)
        fill_stroke(ctx, rgb("1E1E1E"), None, 0)
        ellipse(ctx, x - 4, 25, 4, 4)
        fill_stroke(ctx, rgb("FFFFFF"), None, 0)
    return s


def toad_mouth(v, open_):
    c = dark(rgb(TOAD_SKIN[v] if v else "7DB04A"), 0.4)
    s, ctx = surface(120, 60)
    if open_:
        ellipse(ctx, 60, 30, 50, 24)
        fill_stroke(ctx, rgb("8A2A3A"), c, 4)
        ellipse(ctx, 60, 40, 26, 10)
        fill_stroke(ctx, rgb("E86A7A"), None, 0)
    else:
        set_rgb(ctx, c)
        ctx.set_line_width(5)
        ctx.arc(60, -10, 48, 0.25 * math.pi, 0.75 * math.pi)
        ctx.stroke()
    return s


def toad_crown(v):
    s, ctx = surface(80, 60)
    if v > 1:
        star_path(ctx, 40, 34, 10 + 6 * v, (10 + 6 * v) * 0.5)
        fill_stroke(ctx, rgb("F2C94C"), rgb("8A6A1A"), 3)
    return s


def toad_coins(v):
    s, ctx = surface(120, 50)
    for k in range(v + 1):
        ellipse(ctx, 30 + k * 22, 30 - (k % 2) * 6, 16, 9)
        fill_stroke(ctx, rgb("F6D04A"), rgb("9A7A1A"), 3)
    return s


def toad():
    sizes = {"shenti": (200, 130, 0, 65), "yan": (160, 60, 0, 130), "zui": (120, 60, 0, 88),
             "tou": (80, 60, 0, 170), "qian": (120, 50, 0, 20)}
    skin = {slot: {"%s_%d" % (slot, v): att("toad_%s_%d.png" % (slot, v), *sizes[slot]) for v in (1, 2, 3)}
            for slot in sizes}
    skin["kou"] = {"kou": att("toad_kou.png", 120, 60, 0, 84)}
    slots = [{"name": s, "attachment": "%s_1" % s} for s in TOAD_SLOTS if s != "kou"]
    slots.insert(3, {"name": "kou", "attachment": "kou", "color": HIDDEN})
    grey = [0.5, 0.5, 0.5, 1]
    dim = {"color": [{"time": 0, "color": grey}]}
    return skeleton("Toad", slots, skin, [
        # Locked: grey and still. The state names are the animator's (Common/Animator/Toad.json).
        anim("Lock", 1.0, True, {s: dim for s in TOAD_SLOTS if s != "kou"} | {"kou": alpha((0, 0))}),
        anim("Idle", 2.4, True, {s: {"color": [{"time": 0, "color": SHOWN}]} for s in ("shenti", "qian", "zui", "tou")}
             | {"yan": alpha((0, 1), (2.1, 1), (2.15, 0), (2.3, 0), (2.35, 1)), "kou": alpha((0, 0))}),
        anim("ZhangZui", 0.6, True, {"kou": alpha((0, 1)), "zui": alpha((0, 0)), "yan": alpha((0, 1))}),
        anim("Chi", 0.8, False, {"kou": alpha((0, 1), (0.35, 1), (0.4, 0)), "zui": alpha((0, 0), (0.35, 0), (0.4, 1)),
                                 "yan": alpha((0, 1), (0.4, 1), (0.45, 0), (0.6, 0), (0.65, 1))}),
    ])


def toad_animator():
    """"Unlock" stands true while the toad is locked; "ZhangZui" holds the mouth open over a
    dragged mantis; "Chi" swallows a sold one."""
    cond = lambda p, mode: {"parameter": p, "mode": mode}  # noqa: E731
    return {"defaultState": "Idle",
            "parameters": [{"name": "Unlock", "type": "bool", "default": False},
                           {"name": "ZhangZui", "type": "bool", "default": False},
                           {"name": "Chi", "type": "trigger"}],
            "states": [{"name": "Lock", "length": 1, "loop": True}, {"name": "Idle", "length": 2.4, "loop": True},
                       {"name": "ZhangZui", "length": 0.6, "loop": True}, {"name": "Chi", "length": 0.8, "loop": False}],
            "transitions": [{"from": f, "to": "Lock", "conditions": [cond("Unlock", "if")]} for f in ("Idle", "ZhangZui")]
                           + [{"from": "Lock", "to": "Idle", "conditions": [cond("Unlock", "ifNot")]},
                            {"from": "Idle", "to": "ZhangZui", "conditions": [cond("ZhangZui", "if")]},
                            {"from": "ZhangZui", "to": "Idle", "conditions": [cond("ZhangZui", "ifNot")]},
                            {"from": "Idle", "to": "Chi", "conditions": [cond("Chi", "if")]},
                            {"from": "ZhangZui", "to": "Chi", "conditions": [cond("Chi", "if")]},
                            {"from": "Chi", "to": "Idle", "exitTime": 1}]}


def toad_pictures():
    p = {PIC + "toad_kou.png": lambda: toad_mouth(1, True)}
    for v in (1, 2, 3):
        p[PIC + "toad_shenti_%d.png" % v] = lambda v=v: toad_body(v)
        p[PIC + "toad_yan_%d.png" % v] = lambda v=v: toad_eyes(v)
        p[PIC + "toad_zui_%d.png" % v] = lambda v=v: toad_mouth(v, False)
        p[PIC + "toad_tou_%d.png" % v] = lambda v=v: toad_crown(v)
        p[PIC + "toad_qian_%d.png" % v] = lambda v=v: toad_coins(v)
    return p


# ---- the ground's scene changes and the flower's watering ----------------------------------------

def leaf_cover(c):
    """A screen of leaves that closes over the view and opens again."""
    s, ctx = surface(96, 128)
    set_rgb(ctx, c)
    ctx.paint()
    for k in range(14):
        x, y = (k * 37) % 96, (k * 53) % 128
        ellipse(ctx, x, y, 18, 10)
        fill_stroke(ctx, light(c, 0.25), dark(c, 0.7), 2)
    return s


def change_scene(name, picture):
    # The view is about 28 units tall at the widest layout; the cover is drawn larger.
    skin = {"ye": {"ye": att(picture, 3600, 4800)}}
    return skeleton(name, [{"name": "ye", "attachment": "ye", "color": HIDDEN}], skin, [
        anim("animation", 1.0, False, {"ye": alpha((0, 0), (0.35, 1), (0.6, 1), (1.0, 0))})])


def drops():
    s, ctx = surface(120, 120)
    for x, y in ((30, 30), (70, 20), (96, 56), (50, 70), (84, 98), (22, 92)):
        ctx.move_to(x, y - 12)
        ctx.curve_to(x + 9, y, x + 9, y + 10, x, y + 10)
        ctx.curve_to(x - 9, y + 10, x - 9, y, x, y - 12)
        fill_stroke(ctx, rgb("7AC8F0"), rgb("2A78B0"), 2)
    return s


def flower_water():
    skin = {"shui": {"shui": att("drops.png", 150, 150, 0, 40)}}
    return skeleton("FlowerWater", [{"name": "shui", "attachment": "shui", "color": HIDDEN}], skin, [
        anim("dishui", 1.2, False, {"shui": alpha((0, 0), (0.15, 1), (0.9, 1), (1.2, 0))})])


# ---- the market's lock looks, the boss stage box, the canteen ------------------------------------

def veil():
    s, ctx = surface(64, 64)
    rounded_rect(ctx, 0, 0, 64, 64, 10)
    set_rgb(ctx, rgb("2A2A30"), 0.55)
    ctx.fill()
    return s


def padlock(open_):
    s, ctx = surface(80, 96)
    set_rgb(ctx, rgb("6A6A70"))
    ctx.set_line_width(10)
    if open_:
        ctx.arc(56, 34, 20, math.pi, 2 * math.pi)
    else:
        ctx.arc(40, 40, 20, math.pi, 2 * math.pi)
    ctx.stroke()
    rounded_rect(ctx, 10, 40, 60, 50, 10)
    fill_stroke(ctx, rgb("F2D070") if open_ else rgb("C8C8D0"), rgb("4A4A50"), 4)
    ellipse(ctx, 40, 62, 7, 9)
    fill_stroke(ctx, rgb("4A4A50"), None, 0)
    return s


def market_lock():
    """Over a market entry: "weijiesuo" greys it and shows the lock, "jiesuo" leaves it clear."""
    skin = {"zhezhao": {"zhezhao": att("veil.png", 270, 270)}, "suo": {"suo": att("padlock.png", 90, 108)}}
    slots = [{"name": "zhezhao", "attachment": "zhezhao"}, {"name": "suo", "attachment": "suo"}]
    return skeleton("MarketLock", slots, skin, [
        anim("weijiesuo", 1.0, True, {"zhezhao": alpha((0, 1)), "suo": alpha((0, 1))}),
        anim("jiesuo", 1.0, True, {"zhezhao": alpha((0, 0)), "suo": alpha((0, 0))}),
    ])


def chest(open_):
    s, ctx = surface(96, 96)
    wood, band = rgb("B0702E"), rgb("F2C94C")
    rounded_rect(ctx, 10, 44, 76, 44, 6)
    fill_stroke(ctx, wood, dark(wood, 0.5), 4)
    if open_:
        ctx.move_to(14, 44)
        ctx.line_to(22, 10)
        ctx.line_to(90, 18)
        ctx.line_to(82, 44)
        ctx.close_path()
        fill_stroke(ctx, light(wood, 0.2), dark(wood, 0.5), 4)
        ellipse(ctx, 48, 46, 26, 8)
        fill_stroke(ctx, rgb("FFE066"), None, 0)
    else:
        rounded_rect(ctx, 8, 26, 80, 24, 8)
        fill_stroke(ctx, light(wood, 0.2), dark(wood, 0.5), 4)
    rounded_rect(ctx, 42, 40, 12, 18, 3)
    fill_stroke(ctx, band, dark(band, 0.5), 2)
    return s


def boss_box():
    """The boss fight's stage box: it sits closed; "huode" opens it in a flash as a stage is reached."""
    skin = {"guang": {"guang": att("box_light.png", 160, 160)}, "xiang": {"xiang": att("box_shut.png", 80, 80)},
            "kai": {"kai": att("box_open.png", 80, 80)}}
    slots = [{"name": "guang", "attachment": "guang", "color": HIDDEN}, {"name": "xiang", "attachment": "xiang"},
             {"name": "kai", "attachment": "kai", "color": HIDDEN}]
    return skeleton("BossBox", slots, skin, [
        anim("daiji", 1.0, True, {"xiang": alpha((0, 1)), "kai": alpha((0, 0)), "guang": alpha((0, 0))}),
        anim("huode", 1.2, False, {"xiang": alpha((0, 1), (0.2, 1), (0.25, 0), (1.0, 0), (1.05, 1)),
                                   "kai": alpha((0, 0), (0.2, 0), (0.25, 1), (1.0, 1), (1.05, 0)),
                                   "guang": alpha((0, 0), (0.25, 1), (1.2, 0))}),
    ])


def bowl():
    s, ctx = surface(160, 110)
    ctx.move_to(10, 40)
    ctx.curve_to(20, 110, 140, 110, 150, 40)
    ctx.close_path()
    fill_stroke(ctx, rgb("E8D0A0"), rgb("8A6A3A"), 4)
    ellipse(ctx, 80, 40, 70, 14)
    fill_stroke(ctx, rgb("8AC05A"), rgb("4A7A2A"), 3)
    return s


def steam(k):
    s, ctx = surface(120, 120)
    set_rgb(ctx, rgb("FFFFFF"), 0.75)
    ctx.set_line_width(7)
    for x in (36, 60, 84):
        ctx.move_to(x, 110)
        for i in range(4):
            ctx.line_to(x + (8 if (i + k) % 2 else -8), 84 - i * 24)
        ctx.stroke()
    return s


def canteen_wait():
    """Two mantises picked: the food bowl steams while the feeding waits to start."""
    skin = {"wan": {"wan": att("bowl.png", 200, 138, 0, -40)},
            "qi": {"qi_1": att("steam_1.png", 150, 150, 0, 80), "qi_2": att("steam_2.png", 150, 150, 0, 80)}}
    slots = [{"name": "wan", "attachment": "wan"}, {"name": "qi", "attachment": "qi_1"}]
    return skeleton("CanteenWaiting", slots, skin, [
        anim("animation", 1.2, True, {"qi": {"attachment": [{"time": 0, "name": "qi_1"}, {"time": 0.6, "name": "qi_2"}],
                                             **alpha((0, 0.5), (0.6, 1), (1.2, 0.5))}})])


def canteen_molt():
    """The molt starts: a burst of light over the main mantis."""
    skin = {"guang": {"guang": att("molt_light.png", 420, 420)}, "xing": {"xing": att("molt_stars.png", 360, 360)}}
    slots = [{"name": "guang", "attachment": "guang", "color": HIDDEN}, {"name": "xing", "attachment": "xing", "color": HIDDEN}]
    return skeleton("CanteenMoltStart", slots, skin, [
        anim("animation", 1.2, False, {"guang": alpha((0, 0), (0.3, 1), (1.2, 0)), "xing": alpha((0, 0), (0.5, 1), (1.2, 0))})])


# ---- the ground's coins, the fight's result, the bursts of the collection book and the offers ---

def gold():
    """Over a coin on the ground: a flash and sparkles when it is picked ("shiqu"), a grey puff
    when it fades away ("xiaoshi")."""
    skin = {"guang": {"guang": att("coin_light.png", 150, 150), "yan": att("coin_puff.png", 130, 130)},
            "xing": {"xing": att("molt_stars.png", 150, 150)}}
    slots = [{"name": "guang", "attachment": "guang", "color": HIDDEN}, {"name": "xing", "attachment": "xing", "color": HIDDEN}]
    return skeleton("Gold", slots, skin, [
        anim("shiqu", 0.6, False, {"guang": {"attachment": [{"time": 0, "name": "guang"}], **alpha((0, 1), (0.6, 0))},
                                   "xing": alpha((0, 0), (0.15, 1), (0.6, 0))}),
        anim("xiaoshi", 0.5, False, {"guang": {"attachment": [{"time": 0, "name": "yan"}], **alpha((0, 0.9), (0.5, 0))}}),
    ])


def banner(c):
    s, ctx = surface(640, 160)
    ctx.move_to(10, 40)
    ctx.line_to(80, 80)
    ctx.line_to(10, 120)
    ctx.line_to(110, 120)
    ctx.line_to(110, 40)
    ctx.close_path()
    ctx.move_to(630, 40)
    ctx.line_to(560, 80)
    ctx.line_to(630, 120)
    ctx.line_to(530, 120)
    ctx.line_to(530, 40)
    ctx.close_path()
    fill_stroke(ctx, dark(c, 0.75), dark(c, 0.45), 4)
    rounded_rect(ctx, 70, 20, 500, 110, 20)
    fill_stroke(ctx, c, dark(c, 0.5), 5)
    return s


def confetti(k):
    s, ctx = surface(200, 200)
    colours = ["F28AB2", "F2C94C", "7AC8F0", "8AC05A", "B48AF2"]
    for i in range(18):
        x, y = (i * 47 + k * 23) % 190 + 5, (i * 31 + k * 61) % 190 + 5
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate((i + k) * 0.7)
        ctx.rectangle(-7, -3, 14, 6)
        ctx.restore()
        set_rgb(ctx, rgb(colours[i % len(colours)]))
        ctx.fill()
    return s


def chapter_label():
    """Behind the result's title: the banner of a win ("shengli", then "shengli2" glowing) or of a
    loss ("shibai", then "shibai2")."""
    skin = {"guang": {"guang": att("banner_light.png", 760, 300)},
            "di": {"di_win": att("banner_win.png", 640, 160), "di_lose": att("banner_lose.png", 640, 160)}}
    slots = [{"name": "guang", "attachment": "guang", "color": HIDDEN}, {"name": "di", "attachment": "di_win"}]
    win = {"attachment": [{"time": 0, "name": "di_win"}]}
    lose = {"attachment": [{"time": 0, "name": "di_lose"}]}
    return skeleton("ChapterEndLabel", slots, skin, [
        anim("shengli", 0.6, False, {"di": dict(win, **alpha((0, 0), (0.25, 1))), "guang": alpha((0, 0), (0.3, 1))}),
        anim("shengli2", 1.6, True, {"di": dict(win, **alpha((0, 1))), "guang": alpha((0, 1), (0.8, 0.5), (1.6, 1))}),
        anim("shibai", 0.6, False, {"di": dict(lose, **alpha((0, 0), (0.4, 1))), "guang": alpha((0, 0))}),
        anim("shibai2", 1.0, True, {"di": dict(lose, **alpha((0, 1))), "guang": alpha((0, 0))}),
    ])


def chapter_ribbon():
    """The win's confetti; a loss has none."""
    skin = {"caidai": {"caidai_%d" % k: att("confetti_%d.png" % k, 900, 900) for k in (1, 2, 3)}}
    frames = [{"time": 0.2 * i, "name": "caidai_%d" % (i % 3 + 1)} for i in range(8)]
    return skeleton("ChapterEndRibbon", [{"name": "caidai", "attachment": "caidai_1", "color": HIDDEN}], skin, [
        anim("shengli", 1.6, False, {"caidai": {"attachment": frames, **alpha((0, 1), (1.2, 1), (1.6, 0))}}),
        anim("shibai", 0.1, False, {"caidai": alpha((0, 0))}),
    ])


def burst():
    """A burst of light and stars ("animation"), over what has just opened or is on offer."""
    skin = {"guang": {"guang": att("burst_light.png", 500, 500)}, "xing": {"xing": att("molt_stars.png", 420, 420)}}
    slots = [{"name": "guang", "attachment": "guang", "color": HIDDEN}, {"name": "xing", "attachment": "xing", "color": HIDDEN}]
    return skeleton("Burst", slots, skin, [
        anim("animation", 1.0, False, {"guang": alpha((0, 0), (0.25, 1), (1.0, 0)), "xing": alpha((0, 0), (0.4, 1), (1.0, 0))})])


# ---- the tutorial hand ---------------------------------------------------------------------------

def tap_ring():
    s, ctx = surface(120, 120)
    ctx.arc(60, 60, 44, 0, 2 * math.pi)
    set_rgb(ctx, rgb("FFFFFF"), 0.9)
    ctx.set_line_width(8)
    ctx.stroke()
    ctx.arc(60, 60, 28, 0, 2 * math.pi)
    set_rgb(ctx, rgb("FFE066"), 0.7)
    ctx.set_line_width(5)
    ctx.stroke()
    return s


def guide_hand():
    """The fingertip is at the figure's origin: the ring around it, the hand above pointing down."""
    # The hand is the ground's tutorial hand picture, pressed a little smaller and nearer the tip.
    hand = "Scene/MainScene/BreedGround/guide_hand.png"
    skin = {"quan": {"quan": att("tap_ring.png", 110, 110)},
            "shou": {"shou_up": dict(att("", 110, 137, 0, 80), image=hand),
                     "shou_down": dict(att("", 100, 125, 0, 64), image=hand)}}
    slots = [{"name": "quan", "attachment": "quan", "color": HIDDEN}, {"name": "shou", "attachment": "shou_up"}]
    return skeleton("GuideHand", slots, skin, [
        anim("Idle", 1.0, True, {"shou": {"attachment": [{"time": 0, "name": "shou_up"}]}, "quan": alpha((0, 0))}),
        anim("ClickLoop", 0.9, True, {
            "shou": {"attachment": [{"time": 0, "name": "shou_up"}, {"time": 0.35, "name": "shou_down"},
                                    {"time": 0.6, "name": "shou_up"}]},
            "quan": alpha((0, 0), (0.35, 0), (0.4, 1), (0.9, 0))}),
        # One press: down, the ring flashes, up again, and the hand rests there.
        anim("ClickOnce", 0.6, False, {
            "shou": {"attachment": [{"time": 0, "name": "shou_up"}, {"time": 0.15, "name": "shou_down"},
                                    {"time": 0.4, "name": "shou_up"}]},
            "quan": alpha((0, 0), (0.15, 0), (0.2, 1), (0.6, 0))}),
    ])


def guide_hand_animator():
    return {"defaultState": "Idle",
            "states": [{"name": "Idle", "length": 1, "loop": True}, {"name": "ClickLoop", "length": 0.9, "loop": True},
                       {"name": "ClickOnce", "length": 0.6, "loop": False}]}


def other_pictures():
    return {
        PIC + "leaves.png": lambda: leaf_cover(rgb("4E8A34")),
        PIC + "leaves_gold.png": lambda: leaf_cover(rgb("C89A30")),
        PIC + "drops.png": drops,
        PIC + "veil.png": veil,
        PIC + "padlock.png": lambda: padlock(False),
        PIC + "box_shut.png": lambda: chest(False),
        PIC + "box_open.png": lambda: chest(True),
        PIC + "box_light.png": lambda: glow(rgb("FFE066"), 200),
        PIC + "bowl.png": bowl,
        PIC + "steam_1.png": lambda: steam(0),
        PIC + "steam_2.png": lambda: steam(1),
        PIC + "molt_light.png": lambda: glow(rgb("B8F0A0"), 300),
        PIC + "molt_stars.png": lambda: sparkles(4),
        PIC + "tap_ring.png": tap_ring,
        PIC + "coin_light.png": lambda: glow(rgb("FFE066"), 160),
        PIC + "coin_puff.png": lambda: glow(rgb("C8C8C8"), 140),
        PIC + "banner_win.png": lambda: banner(rgb("C89A30")),
        PIC + "banner_lose.png": lambda: banner(rgb("6A6A78")),
        PIC + "banner_light.png": lambda: glow(rgb("FFE066"), 300),
        PIC + "burst_light.png": lambda: glow(rgb("FFF2B0"), 300),
        **{PIC + "confetti_%d.png" % k: (lambda k=k: confetti(k)) for k in (1, 2, 3)},
    }


def files():
    """Skeleton and controller files: path -> data."""
    return {
        OPEN_EGG: open_egg(), NEST_EGG: nest_egg(False), NEST_EGG_READY: nest_egg(True), FLY_EGG: fly_egg(),
        TOAD: toad(), TOAD_ANIMATOR: toad_animator(),
        CHANGE_SCENE: change_scene("ChangeScene", "leaves.png"),
        CHANGE_GOD_SCENE: change_scene("ChangeGodScene", "leaves_gold.png"),
        FLOWER_WATER: flower_water(), MARKET_LOCK: market_lock(), BOSS_BOX: boss_box(),
        CANTEEN_WAIT: canteen_wait(), CANTEEN_MOLT: canteen_molt(),
        GUIDE_HAND: guide_hand(), GUIDE_HAND_ANIMATOR: guide_hand_animator(),
        GOLD: gold(), CHAPTER_LABEL: chapter_label(), CHAPTER_RIBBON: chapter_ribbon(), BURST: burst(),
    }


def draw_all(d, out, root):
    """Writes the figures' skeleton and controller files and draws their pictures."""
    write_json_files(root, files())
    p = egg_pictures()
    p.update(toad_pictures())
    p.update(other_pictures())
    return draw_pictures(out, p)
