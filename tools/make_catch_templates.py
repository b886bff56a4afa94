#!/usr/bin/env python3
"""Writes the catch mini-game's templates and skeletons: the scene (assets/Scene/CatchScene/
CatchScene.json: meadow, grass spots, cage, aiming dots, timer bar, caught-mantis slots, the
tutorial's steps), the entry dialog and the results dialog (assets/Dialog/Catch/), and the
skeletons of the cage and the spots (assets/Common/Spine/Catch/; their pictures are drawn by
tools/art/catch.py through make_art.py). Same inputs give the same bytes.
Run from the checkout: python3 tools/make_catch_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_mantis_info_templates import badge, face  # noqa: E402
from make_mantis_info_templates import close_face  # noqa: E402
from make_mantis_info_templates import (GOLD, WHITE, button, image, label, node, stretch, text,  # noqa: E402
                                        write)
from make_battle_popup_templates import sprite_figure  # noqa: E402
from make_breed_dialog_templates import dialog, panel, sprite_button, title  # noqa: E402
from make_guide_templates import hand, scene_events, step  # noqa: E402
from figure_paths import CAGE_FRAMES, GRASS_FRAMES  # noqa: E402
import template_out  # noqa: E402

UI = "Common/ImageRes/UI/"
RES = "Dialog/Catch/Res/"
IMG = "Scene/CatchScene/Image/"
SPINE = "Common/Spine/Catch/"
PIC = "Spine/Catch/"
CTRL = "CatchUIDialog"
SOFT = "#B8D4C0"
# Grass spots in world units; the cage rests at (0, CAGE_Y). Throws land from a little above
# the cage to about 24 units above it, so the spots fill the meadow above the cage.
CAGE_Y = -10.0
SPOTS = [(-4.5, -4.0), (0.0, -3.5), (4.5, -4.0), (-5.0, 1.0), (0.0, 1.5), (5.0, 1.0),
         (-4.0, 6.5), (0.5, 7.0), (4.5, 6.5)]
VOICES = range(1, 6)


# ---- skeletons ----

def att(name, w, h, y=0):
    return {name: {"image": PIC + name + ".png", "width": w, "height": h, "x": 0, "y": y}}


def keys(slot, frames, duration):
    """Attachment keys stepping through frames evenly over the duration."""
    step_t = duration / len(frames)
    return {slot: {"attachment": [{"time": round(i * step_t, 4), "name": f} for i, f in enumerate(frames)]}}


def cage_skeleton():
    skin = {"cage": {}}
    for n in CAGE_FRAMES:
        skin["cage"].update(att(n, 200, 200, 80))
    anims = [{"name": "daiji", "duration": 1.6, "loop": True, "slots": keys("cage", ["cage_idle", "cage_idle2"], 1.6)}]
    for suffix in ("", "2"):
        anims += [
            {"name": "taishou" + suffix, "duration": 0.8, "loop": False,
             "slots": keys("cage", ["cage_up", "cage_fly"], 0.8)},
            {"name": "chenggong" + suffix, "duration": 1.5, "loop": False,
             "slots": keys("cage", ["cage_fly", "cage_shut", "cage_caught"], 1.5)},
            {"name": "shibai" + suffix, "duration": 0.567, "loop": False,
             "slots": keys("cage", ["cage_fly", "cage_miss"], 0.567)},
        ]
    return {"name": "CatchCage", "slots": [{"name": "cage", "attachment": "cage_idle"}],
            "skins": {"default": skin}, "animations": anims}


def grass_skeleton():
    skin = {"grass": {}}
    for n in GRASS_FRAMES:
        skin["grass"].update(att(n, 220, 180, 60))
    anims = [{"name": "budong", "duration": 1.0, "loop": True, "slots": keys("grass", ["grass_still"], 1.0)}]
    for v in VOICES:
        # A stronger voice shakes its grass faster.
        beat = 0.5 - 0.07 * v
        anims.append({"name": "dong%d" % v, "duration": round(beat * 2, 4), "loop": True,
                      "slots": keys("grass", ["grass_left", "grass_right"], beat * 2)})
    return {"name": "CatchGrass", "slots": [{"name": "grass", "attachment": "grass_still"}],
            "skins": {"default": skin}, "animations": anims}


def light_skeleton():
    skin = {"light": {}}
    for v in VOICES:
        skin["light"].update(att("light_%d" % v, 260, 160, 30))
    anims = []
    for v in VOICES:
        anims.append({"name": "daohuang%d" % v, "duration": 1.2, "loop": True, "slots": {"light": {
            "attachment": [{"time": 0, "name": "light_%d" % v}],
            "color": [{"time": 0, "color": [1, 1, 1, 0.6]}, {"time": 0.6, "color": [1, 1, 1, 1]},
                      {"time": 1.2, "color": [1, 1, 1, 0.6]}]}}})
    return {"name": "CatchLight", "slots": [{"name": "light", "attachment": "light_1"}],
            "skins": {"default": skin}, "animations": anims}


def voice_skeleton():
    skin = {"jianying": {}}
    for v in VOICES:
        skin["jianying"].update(att("jianying_%d" % v, 160, 120, 50))
    return {"name": "CatchVoice", "slots": [{"name": "jianying", "attachment": "jianying_1"}],
            "skins": {"default": skin},
            "animations": [{"name": "animation", "duration": 1.0, "loop": True, "slots": {}}]}


def write_skeletons():
    # Their frames are drawn with the other pictures (tools/art/catch.py, through make_art.py).
    for name, sk in (("CatchCage", cage_skeleton()), ("CatchGrass", grass_skeleton()),
                     ("CatchLight", light_skeleton()), ("CatchVoice", voice_skeleton())):
        template_out.write_json(SPINE + name + ".json", sk)


# ---- scene ----

def world(name, pos, comps=(), children=(), scale=None, active=True):
    t = {"$type": "Transform", "localPosition": list(pos)}
    if scale is not None:
        t["localScale"] = [scale, scale, 1]
    n = {"name": name, "transform": t}
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def skeleton(path, anim="", loop=True):
    c = {"$type": "SkeletonAnimation", "skeletonDataPath": SPINE + path}
    if anim:
        c["startingAnimation"] = anim
        c["startingLoop"] = loop
    return c


def spot(i, x, y):
    at = "Spots/Spot%d/" % i
    return world("Spot%d" % i, (x, y, 0), [{"$type": "CatchVoiceWidget", "mVoiceAnim": at + "Voice/Silhouette",
                                           "mLightAnim": at + "Voice/Light", "mFlowerAnim": at + "Grass",
                                           "mVoiceRoot": at + "Voice"}], [
        world("Voice", (0, 0, 0), (), [
            world("Light", (0, -0.2, 0.3), [skeleton("CatchLight.json", "daohuang1")]),
            world("Silhouette", (0, 0.1, 0.1), [skeleton("CatchVoice.json", "animation")]),
        ], active=False),
        world("Grass", (0, -0.4, 0), [skeleton("CatchGrass.json", "budong")]),
    ])


def top_bar():
    slots = []
    for i in range(3):
        x = -200 + 200 * i
        slots.append(node("Slot%d" % i, [170, 170], [x, -40], [image(sprite=IMG + "img_catch_slot.png")], [
            node("Placeholder", [120, 120], [0, 0], [image(sprite=IMG + "img_catch_unknown.png")],
                 tag="placeholder%d" % i),
            dict(sprite_figure([0, 0], "figure%d" % i), active=False),
        ]))
        slots[-1]["children"][1]["transform"]["localScale"] = [0.5, 0.5, 1]
    return node("TopBar", [1080, 420], [0, -20], [], [
        node("TimerBg", [760, 56], [0, 130], [image(sprite=IMG + "img_catch_timer_bg.png")], [
            node("TimerFill", [720, 32], [0, 0], [dict(image(sprite=IMG + "img_catch_timer_fill.png"),
                                                    type="Filled", fillMethod="Horizontal", fillAmount=1)],
                 tag="progress"),
        ]),
        node("TimerIcon", [90, 90], [-410, 130], [image(sprite=IMG + "img_catch_clock.png")]),
    ] + slots, tag="top", amin=[0.5, 1], pivot=[0.5, 1])


def canvas():
    close = node("CloseButton", [110, 110], [-80, -80], [image(WHITE, True, IMG + "btn_catch_close.png"),
                                                        button(CTRL, "ButtonClick", "close", target="")],
                 amin=[1, 1], pivot=[0.5, 0.5])
    gm = node("GMButton", [150, 80], [100, -80], [image("#7A4A2E", True), button(CTRL, "GMButtonClick", target="")],
              [stretch("Label", [text("GM", 34, WHITE)])], tag="gm", active=False, amin=[0, 1])
    surface = stretch("ThrowSurface", [image("#00000000", True), {
        "$type": "CastController", "mCatchUICtrl": "", "mCastCtrl": "CageRoot/Cage", "mDotObj": "DotRoot/Dot",
        "mDotParentRoot": "DotRoot", "mLastDot": IMG + "img_catch_dot_last.png"}], tag="surface")
    hint = [node("HintStart", [10, 10], [0, -620], tag="hintStart"),
            node("HintEnd", [10, 10], [0, -300], tag="hintEnd"),
            hand("DragHand", "hand")]
    tip = node("Tip", [900, 60], [0, 130], [text("拖动笼子，扔向晃动的草丛", 36, "#FFFFFFDD")], amin=[0.5, 0])
    return {"name": "Canvas", "transform": {"$type": "RectTransform"},
            "components": [{"$type": "Canvas", "sortingOrder": 0}, {"$type": "CanvasScaler"}],
            "children": [surface, top_bar(), tip] + hint + [close, gm]}


def catch_steps():
    """The catch tutorial (group 2601): the first rustle starts it; its last step's end hands the
    run back to the player."""
    # The controller has only an end handler; "endGuide" is the one it acts on.
    ev = lambda g: {"mOnGuideEnd": scene_events(g, CTRL)["mOnGuideEnd"]}  # noqa: E731
    steps = [
        step("CatchGuide", "Dialogue", mGuideGroupID=2601, mGuideInx=1, mTriggerCommand="StartCatch",
             mIsMaskBlack=True, mDelayTime=0.5, **ev("CatchGuide")),
        step("endGuide", "Dialogue", mGuideGroupID=2601, mGuideInx=2, mIsMaskBlack=True, **ev("endGuide")),
    ]
    return {"name": "GuideSteps", "components": [{"$type": "GuideCtrl", "mGuideList": steps}]}


def scene():
    c = canvas()
    tree = {"name": "CatchScene", "transform": {"$type": "Transform"}, "components": [{
        "$type": CTRL, "mCastCtrl": "Canvas/ThrowSurface", "mUIRoot": "Canvas",
        "mProgress": "@progress", "mMantisIcons": ["@placeholder%d" % i for i in range(3)],
        "mMantisUiIcons": ["@figure%d" % i for i in range(3)],
        "mCatachVoiceItems": ["Spots/Spot%d" % i for i in range(len(SPOTS))],
        "mGuideHand": "@hand", "mStartPoint": "@hintStart", "mEndPoint": "@hintEnd", "mGMObj": "@gm"}],
        "children": [
            world("Camera", (0, 0, -135), [{"$type": "Camera", "orthographicSize": 14, "backgroundColor": "#5E8C3A"}]),
            world("Background", (0, 0, 20), [{"$type": "SpriteRenderer", "sprite": IMG + "img_catch_bg.png",
                                              "color": "#FFFFFF", "sortingOrder": -20}], scale=3.0),
            world("Spots", (0, 0, 0), (), [spot(i, x, y) for i, (x, y) in enumerate(SPOTS)]),
            world("CageRoot", (0, CAGE_Y, -5), (), [
                world("Cage", (0, 0, 0), [{"$type": "CatchCastItemCtrl", "mCageAnim": "CageRoot/Cage/Figure"}], [
                    world("Figure", (0, -0.6, 0), [skeleton("CatchCage.json", "daiji")], scale=1.6)]),
            ]),
            world("DotRoot", (0, 0, -6), (), [
                world("Dot", (0, 0, 0), [{"$type": "SpriteRenderer", "sprite": IMG + "img_catch_dot.png",
                                          "color": "#FFFFFF", "sortingOrder": 5}]),
            ], active=False),
            c,
            catch_steps(),
        ]}
    return tree


# ---- entry dialog ----

def quality_badge():
    # The quality word is set at its picture's own size, small beside the dialog's captions: the
    # badge is enlarged to read as they do.
    n = node("Quality", [110, 48], [120, -40], [image()], tag="quality")
    n["transform"]["localScale"] = [1.6, 1.6, 1]
    return n


def tip_dialog():
    c = "CatchTipDialog"
    w, h = 900, 1080
    free = node("FreeGroup", [760, 300], [0, -230], [], [
        node("Line", [600, 60], [0, 90], [], [
            label("Caption", "今日免费次数", 36, [-90, 0], [320, 56], SOFT),
            label("Count", "0/0", 40, [150, 0], [200, 56], WHITE, tag="free"),
        ]),
        sprite_button("EntryFree", "免费捕捉", [0, -40], [380, 120], UI + "btn_3B8ED0.png", c, "ButtonClick",
                      "entryFree"),
    ])
    ads = node("AdsGroup", [760, 300], [0, -230], [], [
        node("Line", [600, 60], [0, 90], [], [
            label("Caption", "今日广告次数", 36, [-90, 0], [320, 56], SOFT),
            label("Count", "0/0", 40, [150, 0], [200, 56], WHITE, tag="ads"),
        ]),
        sprite_button("EntryAds", "看广告捕捉", [0, -40], [380, 120], UI + "btn_3B8ED0.png", c, "ButtonClick",
                      "entryAds", children=[node("AdIcon", [56, 56], [-150, 6], [image(sprite=RES + "img_catch_ad.png")])]),
    ], active=False)
    children = [
        title("捕捉螳螂", h / 2 - 50, w),
        node("Art", [520, 300], [0, 230], [image(sprite=RES + "img_catch_banner.png")]),
        label("Desc", "听声辨位，拖动笼子捕捉野生螳螂", 34, [0, 45], [800, 56], SOFT),
        label("BestLabel", "最高可捕捉品质", 36, [-120, -40], [320, 56], GOLD),
        quality_badge(),
        node("StarBadge", [80, 56], [260, -40], [badge("#C9A227")],
             [stretch("Star", [text("", 34, "#3A2A00")], tag="star")], active=False),
        free, ads,
        node("Close", [76, 76], [w / 2 - 50, h / 2 - 50], [close_face(), button(c, "ButtonClick", "close")]),
        node("GM", [260, 70], [-w / 2 + 160, -h / 2 + 50], [face("#7A4A2E"),
                                                            button(c, "GMButtonClick", "addAdsTimes")],
             [stretch("Label", [text("GM重置次数", 28, WHITE)])], tag="gm", active=False),
    ]
    return dialog("CatchTipDialog", c, {"mMaxQuality": "@quality", "mStarQuality": "@star",
                                        "mCatchFreeTimes": "@free", "mCatchAdsTimes": "@ads", "mUIRoot": "@ui",
                                        "mGMObj": "@gm"},
                  [panel("Panel", [w, h], [0, 0], children, tag="ui")], dim_click=(c, "ButtonClick", "close"))


# ---- results dialog ----

def mantis_widget(i, y):
    t = "w%d" % i
    fig = sprite_figure([-270, 0], t + ".fig")
    fig["transform"]["localScale"] = [0.6, 0.6, 1]
    return node("Mantis%d" % i, [800, 240], [0, y], [
        dict(image(WHITE, True, UI + "panel_2B3A4A.png"), type="Sliced"),
        button("CatchMantisWidget", "ButtonClick", target="@" + t),
        {"$type": "CatchMantisWidget", "mShenOrYiImg": "@%s.special" % t, "mNameTxt": "@%s.name" % t,
         "mPowerTxt": "@%s.power" % t, "mMantisQualityBgIconImg": "@%s.qbg" % t,
         "mMantisQualityIconImg": "@%s.quality" % t, "mMantisUIRoot": "@%s.fig" % t, "mStarQuality": "@%s.star" % t},
    ], [
        node("QualityBg", [200, 200], [-270, 0], [image()], tag=t + ".qbg"),
        fig,
        node("Special", [60, 60], [-180, 80], [image()], tag=t + ".special", active=False),
        node("Quality", [100, 44], [0, 60], [image()], tag=t + ".quality"),
        node("StarBadge", [70, 50], [90, 60], [badge("#C9A227")],
             [stretch("Star", [text("", 30, "#3A2A00")], tag=t + ".star")], active=False),
        label("Name", "", 40, [100, 0], [460, 56], GOLD, tag=t + ".name", align="MiddleLeft"),
        label("PowerLabel", "战力", 32, [-20, -60], [100, 50], SOFT),
        label("Power", "0", 34, [160, -60], [260, 50], WHITE, tag=t + ".power", align="MiddleLeft"),
    ], tag=t)


def infos_dialog():
    c = "CatchMantisInfosDialog"
    w, h = 900, 1220
    children = [title("本次捕捉", h / 2 - 50, w)]
    children += [mantis_widget(i, 330 - 270 * i) for i in range(3)]
    children += [label("Tip", "捕捉到的螳螂已进入育场", 32, [0, -h / 2 + 190], [800, 50], SOFT),
                 sprite_button("Ok", "确定", [0, -h / 2 + 90], [320, 110], UI + "btn_3B8ED0.png", c, "ButtonClick")]
    return dialog("CatchMantisInfosDialog", c, {"mCatchMantisWidgets": ["@w%d" % i for i in range(3)]},
                  [panel("Panel", [w, h], [0, 0], children)])


def main():
    write_skeletons()
    write("Scene/CatchScene/CatchScene.json", scene())
    write("Dialog/Catch/CatchTipDialog.json", tip_dialog())
    write("Dialog/Catch/CatchMantisInfosDialog.json", infos_dialog())


if __name__ == "__main__":
    main()
