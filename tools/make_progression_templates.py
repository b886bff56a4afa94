#!/usr/bin/env python3
"""Writes the base progression screens' templates: the strengthen screen
(assets/Dialog/EnvironmentalUP/EnvironmentalUPDialog.json: the sliding panel, four page tabs with
lock overlays and red dots, the item template and the level-up effect) and the buildings screen
(assets/Dialog/FacilityConstructionDialog/FacilityConstructionDialog.json: the recycled building
list with its cell, the information panel with its state groups, and the slide markers).
Running it again changes nothing further.
Run from the checkout: python3 tools/make_progression_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_hero_templates import backdrop, panel  # noqa: E402
from make_mantis_info_templates import card  # noqa: E402
from make_mantis_info_templates import badge, card, face, glow  # noqa: E402
from make_mantis_info_templates import band, close_face, icon  # noqa: E402
from make_mantis_info_templates import (GOLD, LOCK, WHITE, button, image, label, node, stretch, text,  # noqa: E402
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
        # Dimmed with the lock mark in the corner, so the caption still reads.
        stretch("Lock", [image("#10182099")], [node("Icon", [34, 40], [90, 22], [dict(image(sprite=LOCK), preserveAspect=True)])],
                tag=t + ".lock", active=False),
        node("Red", [28, 28], [100, 36], [icon("red_dot")], tag=t + ".red", active=False),
    ], tag=t)


def item():
    t = "item"
    return node("Item", ITEM, None, [
        {"$type": I, "mAnimatorTransform": "@%s.fx" % t, "UPDes": "@%s.name" % t, "AdditionAttributeDes": "@%s.des" % t,
         "UPLevel": "@%s.level" % t, "AdditionAttribute": "@%s.value" % t, "UPAttributeImage": "@%s.icon" % t,
         "UPButtonObj": "@%s.up" % t, "UpLevelMax": "@%s.max" % t, "UPConsumeObj": "@%s.cost" % t,
         "mAdObj": "@%s.ad" % t, "mRedObj": "@%s.red" % t, "ConditionText": "@%s.cond" % t,
         "ConditionText1": "@%s.cond1" % t},
        card("#22303C")], [
        node("IconBg", [128, 128], [-395, 0], [card("#2E4152")], [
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
        node("Max", [220, 96], [340, -10], [badge("#4A5560")], [stretch("L", [text("已满级", 34, GOLD)])],
             tag=t + ".max", active=False),
        node("Ad", [60, 44], [250, 50], [badge("#F2A93B")], [stretch("L", [text("广告", 24, WHITE)])], tag=t + ".ad",
             active=False),
        node("Red", [26, 26], [448, 46], [icon("red_dot")], tag=t + ".red", active=False),
        node("GM", [90, 50], [150, 40], [face("#9E3B3B"), button(I, "GMBUTTONCLICK", target="@" + t)],
             [stretch("L", [text("GM", 24, WHITE)])], active=False),
        # The level-up effect shows above the button, clear of its caption.
        node("Fx", [10, 10], [340, 76], tag=t + ".fx"),
    ], tag=t, active=False)


def effect():
    return node("UpLvEffect", [260, 64], None, [image("#FFE06660")],
                [label("Txt", "升级", 40, [0, 0], [260, 64], GOLD)], tag="effect", active=False)


def dialog():
    tabs = node("Tabs", [1000, 100], [0, 620], children=[tab(i, a, w) for i, (a, w) in enumerate(TABS)])
    body = panel("Panel", [1040, 1560], [0, -40], [
        node("TitleBar", [1040, 110], [0, 725], [band()], [stretch("T", [text("强化", 52, GOLD)])]),
        node("Close", [80, 80], [470, 725], [close_face(), button(D, "CloseButtonClick")]),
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


F = "FacilityConstructionDialog"
P = "FCInformationItem"
CELL = [440, 200]
ATTR_LINES = 3
COSTS = 3


def building_cell():
    t = "bcell"
    return node("BuildCell", CELL, None, [
        {"$type": "ListOfBuildingItem", "mIcon": "@%s.icon" % t, "mLight": "@%s.light" % t, "mLevelTxt": "@%s.level" % t,
         "mRedTip": "@%s.red" % t, "mLock": "@%s.lock" % t, "mEffect": "@%s.fx" % t},
        card("#22303C", True), button("ListOfBuildingItem", "ButtonClick", target="@" + t)], [
        # The chosen cell's highlight: the soft glow frame round its rounded card, not a square behind it.
        stretch("Light", [glow("#F6D04A")], [node("Inner", [CELL[0] - 12, CELL[1] - 12], [0, 0], [card("#22303C")])],
                tag=t + ".light", active=False),
        node("Icon", [150, 150], [-120, 0], [dict(image(), preserveAspect=True)], tag=t + ".icon"),
        label("Level", "Lv.0/0", 36, [90, 0], [220, 60], WHITE, tag=t + ".level"),
        stretch("Lock", [image("#0A1016C0")], [node("Icon", [100, 70], [0, 0], [icon("lock")])], tag=t + ".lock",
                active=False),
        node("Red", [28, 28], [200, 80], [icon("red_dot")], tag=t + ".red", active=False),
        # The flash covers the cell; its words stand over the level, clear of it.
        node("Fx", CELL, None, [image("#FFE06660")], [label("Txt", "升级", 36, [90, 64], [260, 60], GOLD)],
             tag=t + ".fx", active=False),
    ], tag=t, active=False)


def lines(prefix, x, top):
    return [label("%s%d" % (prefix, i), "", 30, [x, top - 50 * i], [420, 46], "#B8D4C0", tag="%s%d" % (prefix, i),
                  align="MiddleLeft") for i in range(ATTR_LINES)]


def info_panel():
    c = P
    costs = []
    for i in range(COSTS):
        t = "cost%d" % i
        costs.append(node("Cost%d" % i, [200, 60], [-220 + 220 * i, 40], children=[
            node("Icon", [56, 56], [-60, 0], [image()], tag=t + ".img"),
            label("Count", "", 32, [75, 0], [130, 56], WHITE, tag=t + ".txt", align="MiddleLeft")], tag=t))
    up = node("CanLevelUp", [1000, 240], [0, -160], children=costs + [
        node("Button", [300, 100], [0, -60], [image(WHITE, True, "Common/ImageBest/btn_tongyong_anniu.png"),
                                              button(c, "ButtonClick", "startLevelUp", target="@info")],
             [stretch("Label", [text("升级", 40, WHITE)]),
              node("Red", [28, 28], [140, 40], [icon("red_dot")], tag="upRed", active=False)], tag="upBtn"),
    ], tag="canUp", active=False)
    maxed = node("Max", [400, 90], [0, -200], [badge("#4A5560")], [stretch("L", [text("已满级", 40, GOLD)])],
                 tag="maxed", active=False)
    clock = node("Clock", [900, 120], [0, -200], [card("#151C24")], [
        label("Txt", "", 32, [0, 0], [860, 100], DIM, tag="closeTxt")], tag="clock", active=False)
    gm = node("GM", [200, 70], [400, -260], [face("#9E3B3B"), button(c, "ButtonClick", "GMLeaf", target="@info")],
              [stretch("L", [text("GM:扣道具", 24, WHITE)])], tag="gm", active=False)
    return node("Info", [1040, 640], [0, 0], [
        {"$type": c, "mName": "@name", "mCurLevel": "@curLv", "mNextLevel": "@nextLv",
         "mCurDesLeft": ["@cur%d" % i for i in range(ATTR_LINES)],
         "mNextDesLeft": ["@next%d" % i for i in range(ATTR_LINES)], "mNextLevelRoot": "@nextRoot",
         "mStateObjs": ["@canUp", "@maxed", "@clock"], "mCanLevelUp": "@canUp", "mCanLevelUpRedTip": "@upRed",
         "mCanLevelUpCost": ["@cost%d" % i for i in range(COSTS)],
         "mCanLevelUpCostImage": ["@cost%d.img" % i for i in range(COSTS)],
         "mCanLevelUpCostText": ["@cost%d.txt" % i for i in range(COSTS)], "mCanLevelUpBtn": "@upBtn",
         "mMaxLevel": "@maxed", "mClock": "@clock", "mCloseText": "@closeTxt", "mGMTool": "@gm"}], [
        label("Name", "", 46, [0, 270], [600, 70], GOLD, tag="name"),
        node("Cur", [480, 220], [-250, 120], children=[
            label("Level", "Lv.0", 38, [0, 80], [420, 56], WHITE, tag="curLv", align="MiddleLeft")] + lines("cur", 0, 20)),
        node("Next", [480, 220], [270, 120], children=[
            label("Arrow", "→", 44, [-260, 80], [60, 56], GOLD),
            label("Level", "Lv.0", 38, [0, 80], [420, 56], "#7FF927", tag="nextLv", align="MiddleLeft")] +
            lines("next", 0, 20), tag="nextRoot"),
        up, maxed, clock, gm,
    ], tag="info")


def facility_dialog():
    c = F
    scroll = node("Scroll", [920, 820], [0, -60], [
        {"$type": "ScrollRect", "content": "@bContent", "viewport": "@bViewport", "horizontal": False,
         "vertical": True, "movementType": 2, "inertia": True},
        {"$type": "ReuseScrollRectCtrl"}, card("#17211B", True)], [
        stretch("Viewport", [image("#17211B", True), {"$type": "Mask", "showMaskGraphic": True}], [
            node("Content", [920, 820], [0, 0], tag="bContent", amin=[0, 1], amax=[0, 1], pivot=[0, 1])],
            tag="bViewport"), building_cell()], tag="scroll")
    content = panel("Content", [1040, 1000], [0, 420], [
        node("TitleBar", [1040, 110], [0, 445], [band()], [stretch("T", [text("建筑", 52, GOLD)])]),
        text_button("Close", "X", [470, 445], [80, 80], "#9E3B3B", c, "CloseDialog"),
        scroll,
    ], tag="content")
    down = panel("Down", [1040, 700], [0, -500], [info_panel()], tag="down")
    markers = [node("StartPos", [10, 10], [0, 1900], tag="start"), node("EndPos", [10, 10], [0, 420], tag="end"),
               node("DownStart", [10, 10], [0, -1900], tag="downStart"),
               node("DownEnd", [10, 10], [0, -500], tag="downEnd")]
    gm = node("GMUpLevel", [200, 70], [-420, 880], [face("#9E3B3B"), button(c, "ButtonClick", "GMUpLevel")],
              [stretch("L", [text("GM:全升级", 24, WHITE)])], active=False)
    root = stretch(c, [{"$type": c, "mScrollCtrl": "@scroll", "mItemTemplate": "@bcell", "mItemParent": "@bContent",
                        "mInfo": "@info", "mContentBg": "@content", "mStarTran": "@start", "mEndTran": "@end",
                        "mDownBgTran": "@down", "mDownStartTran": "@downStart", "mDownEndTran": "@downEnd",
                        "mBgObj": "@backdrop"}], [
        stretch("Backdrop", [image("#000000B0", True)], tag="backdrop"), content, down, gm] + markers)
    return root


def main():
    write("Dialog/EnvironmentalUP/EnvironmentalUPDialog.json", dialog())
    write("Dialog/FacilityConstructionDialog/FacilityConstructionDialog.json", facility_dialog())


if __name__ == "__main__":
    main()
