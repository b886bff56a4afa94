#!/usr/bin/env python3
"""Writes the strengthen screen's template, assets/Dialog/EnvironmentalUP/EnvironmentalUPDialog.json:
the sliding panel, four page tabs with lock overlays and red dots, the item template and the
level-up effect. Running it again changes nothing further.
Run from the checkout: python3 tools/make_strengthen_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_hero_templates import backdrop, panel  # noqa: E402
from make_mantis_info_templates import (GOLD, WHITE, button, image, label, node, stretch, text,  # noqa: E402
                                        text_button, write)

D = "EnvironmentalUPDialog"
I = "EnvironmentalUPItem"
TABS = (("payBack", "shouyi"), ("fight", "zhandou"), ("mantis", "chongwu"), ("other", "qita"))
DIM = "#8FA3B0"
ITEM = [960, 160]


def tab(i, arg, word):
    t = "tab%d" % i
    return node("Tab%d" % i, [230, 96], [-375 + 250 * i, 0], [
        dict(image(WHITE, True, "Common/ImageBest/btn_tongyong_anniu3.png"), type="Sliced"), button(D, "ButtonClick", arg)], [
        node("Caption", [150, 60], [0, 0], [dict(image(WHITE, False, "Dialog/EnvironmentalUP/Image/txt_shengji_%szi2.png"
                                                       % word), preserveAspect=True)], tag=t + ".caption"),
        stretch("Lock", [image("#101820F0")], [label("Icon", "锁", 40, [0, 0], [80, 60], DIM)], tag=t + ".lock",
                active=False),
        node("Red", [28, 28], [100, 36], [image("#E53935")], tag=t + ".red", active=False),
    ], tag=t)


def item():
    t = "item"
    return node("Item", ITEM, None, [
        {"$type": I, "mAnimatorTransform": "@%s.fx" % t, "UPDes": "@%s.name" % t, "AdditionAttributeDes": "@%s.des" % t,
         "UPLevel": "@%s.level" % t, "AdditionAttribute": "@%s.value" % t, "UPAttributeImage": "@%s.icon" % t,
         "UPButtonObj": "@%s.up" % t, "UpLevelMax": "@%s.max" % t, "UPConsumeObj": "@%s.cost" % t,
         "mAdObj": "@%s.ad" % t, "mRedObj": "@%s.red" % t, "ConditionText": "@%s.cond" % t,
         "ConditionText1": "@%s.cond1" % t},
        image("#22303C")], [
        node("IconBg", [128, 128], [-395, 0], [image("#2E4152")], [
            node("Icon", [110, 110], [0, 0], [dict(image(), preserveAspect=True)], tag=t + ".icon")]),
        label("Name", "", 38, [-150, 40], [320, 54], GOLD, tag=t + ".name", align="MiddleLeft"),
        label("Level", "lv.0", 32, [80, 40], [140, 54], WHITE, tag=t + ".level", align="MiddleLeft"),
        label("Des", "", 28, [-100, -10], [420, 44], "#B8D4C0", tag=t + ".des", align="MiddleLeft"),
        label("Value", "", 34, [-150, -52], [320, 48], "#7FF927", tag=t + ".value", align="MiddleLeft"),
        node("Cond", [300, 40], [-100, -52], [], [label("Text", "", 26, [0, 0], [300, 40], DIM, tag=t + ".cond")],
             active=False),
        label("Cond1", "", 26, [120, -52], [240, 40], DIM, tag=t + ".cond1"),
        node("Cost", [200, 50], [340, 50], [], tag=t + ".cost", active=False),
        text_button("Up", "升级", [340, -10], [220, 96], "#3F8E5A", I, "ButtonClick", tag=t + ".up", target="@" + t),
        node("Max", [220, 96], [340, -10], [image("#4A5560")], [stretch("L", [text("已满级", 34, GOLD)])],
             tag=t + ".max", active=False),
        node("Ad", [60, 44], [250, 50], [image("#F2A93B")], [stretch("L", [text("AD", 24, WHITE)])], tag=t + ".ad",
             active=False),
        node("Red", [26, 26], [448, 46], [image("#E53935")], tag=t + ".red", active=False),
        node("GM", [90, 50], [150, 40], [image("#9E3B3B", True), button(I, "GMBUTTONCLICK", target="@" + t)],
             [stretch("L", [text("GM", 24, WHITE)])], active=False),
        node("Fx", [10, 10], [340, -10], tag=t + ".fx"),
    ], tag=t, active=False)


def effect():
    return node("UpLvEffect", [260, 160], None, [image("#FFE06660")],
                [label("Txt", "Level Up!", 40, [0, 0], [260, 80], GOLD)], tag="effect", active=False)


def dialog():
    tabs = node("Tabs", [1000, 100], [0, 620], children=[tab(i, a, w) for i, (a, w) in enumerate(TABS)])
    body = panel("Panel", [1040, 1560], [0, -40], [
        node("TitleBar", [1040, 110], [0, 725], [image("#7A4A2E")], [stretch("T", [text("强化", 52, GOLD)])]),
        node("Close", [80, 80], [470, 725], [image("#9E3B3B", True), button(D, "CloseButtonClick")],
             [stretch("Label", [text("X", 40, WHITE)])]),
        tabs,
        node("List", ITEM[:1] + [1180], [0, -40], [{"$type": "VerticalLayoutGroup", "spacing": 10,
                                                    "childAlignment": "UpperCenter"}], tag="list"),
        item(), effect(),
    ], tag="bg")
    origin = node("BgOrigin", [10, 10], [0, -1900], tag="bgOrigin")
    return backdrop(D, {
        "$type": D, "mButtonImageList": ["@tab%d" % i for i in range(4)],
        "mButtonTextImageList": ["@tab%d.caption" % i for i in range(4)],
        "mUnlockObjs": ["@tab%d.lock" % i for i in range(4)], "mRedObjs": ["@tab%d.red" % i for i in range(4)],
        "mItemTemplate": "@item", "mItemParent": "@list", "mUpLvEffect": "@effect", "mBgTran": "@bg",
        "mBgOrigonTran": "@bgOrigin"}, [body, origin])


def main():
    write("Dialog/EnvironmentalUP/EnvironmentalUPDialog.json", dialog())


if __name__ == "__main__":
    main()
