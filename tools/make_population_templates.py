#!/usr/bin/env python3
"""Writes the population and genetic modification templates:
assets/Dialog/PopulationDialog/PopulationDialog.json (current and next rank flags, the functions
row, four task conditions, the promote area and its effect), PopulationUpDialog.json (the new
rank's flag and the reward list revealed one by one) and
assets/Dialog/GeneticModificationDialog/GeneticModificationDialog.json (the sliding panel, the total
level and one entry per body-part kind with its icon and level-up effect).
Running it again changes nothing further.
Run from the checkout: python3 tools/make_population_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_hero_templates import backdrop, panel  # noqa: E402
from make_mantis_info_templates import card  # noqa: E402
from make_mantis_info_templates import badge, card, face  # noqa: E402
from make_mantis_info_templates import band, close_face  # noqa: E402
from make_mantis_info_templates import (GOLD, LOCK, WHITE, button, image, label, node, stretch, text,  # noqa: E402
                                        text_button, write)

P = "PopulationDialog"
U = "PopulationUpDialog"
C = "PopulationConditionItem"
G = "GeneticModificationDialog"
GI = "GeneticModificationItem"
DIM = "#8FA3B0"
SOFT = "#B8D4C0"
BTN = "Common/ImageBest/btn_tongyong_anniu.png"
CONDITIONS = 4
# The body-part kinds in table order: Body, Claw, Head, Wings.
GENETIC_KINDS = 4


def flag(name, pos, tag):
    return node(name, [260, 300], pos, [
        {"$type": "PopulationFlagItem", "mIcon": "@%s.icon" % tag, "mLevel": "@%s.level" % tag,
         "mName": "@%s.name" % tag}], [
        node("Icon", [180, 180], [0, 40], [dict(image(), preserveAspect=True)], tag=tag + ".icon"),
        node("LevelBg", [70, 70], [70, -30], [badge("#7A4A2E")],
             [label("Level", "1", 38, [0, 0], [70, 70], GOLD, tag=tag + ".level")]),
        label("Name", "", 36, [0, -110], [260, 56], GOLD, tag=tag + ".name"),
    ], tag=tag)


def function_item():
    t = "func"
    return node("Function", [180, 200], None, [
        {"$type": "PopulationFunctionItem", "mQuality": "@%s.quality" % t, "mIcon": "@%s.icon" % t,
         "mName": "@%s.name" % t}], [
        node("Quality", [120, 120], [0, 30], [image()], tag=t + ".quality"),
        node("Icon", [100, 100], [0, 30], [image()], tag=t + ".icon"),
        label("Name", "", 28, [0, -80], [200, 40], WHITE, tag=t + ".name"),
    ], tag=t, active=False)


def condition(i):
    t = "cond%d" % i
    des = node("Des", [900, 120], [0, 0], children=[
        label("Name", "", 32, [-110, 26], [620, 48], WHITE, tag=t + ".name", align="MiddleLeft"),
        node("Bar", [500, 24], [-170, -26], [image("#151C24")], [
            node("Fill", [500, 24], [0, 0], [dict(image(WHITE, False, "Dialog/PopulationDialog/Res/Condition/"
                                                             "img_zq_tubiaotiao.png"), type="Filled",
                                                   fillMethod="Horizontal", fillAmount=0)], tag=t + ".bar")]),
        label("Value", "", 30, [180, -26], [180, 44], WHITE, tag=t + ".value"),
        text_button("ToFinish", "前往", [350, 0], [170, 84], "#3F8E5A", C, "ButtonClick", "ToFinish",
                    target="@" + t),
        node("GM", [70, 40], [220, 32], [face("#9E3B3B"), button(C, "ButtonClick", "GM", target="@" + t)],
             [stretch("L", [text("GM", 24, WHITE)])], tag=t + ".gm", active=False),
    ], tag=t + ".des")
    lock = stretch("Lock", [image("#0A1016C0")], [
        node("Icon", [40, 48], [-150, 0], [dict(image(sprite=LOCK), preserveAspect=True)]),
        label("Txt", "暂未开放", 34, [40, 0], [300, 60], DIM)], tag=t + ".lock", active=False)
    return node("Condition%d" % i, [900, 120], [0, -70 - 135 * i], [
        {"$type": C, "mName": "@%s.name" % t, "mValue": "@%s.value" % t, "mSlider": "@%s.bar" % t,
         "mLock": "@%s.lock" % t, "mDesRoot": "@%s.des" % t, "mGMObj": "@%s.gm" % t}, image("#22303C")], [des, lock],
        tag=t)


def population_dialog():
    body = panel("Panel", [1000, 1560], [0, -20], [
        node("TitleBar", [1000, 110], [0, 725], [band()], [stretch("T", [text("种群等级", 52, GOLD)])]),
        text_button("Close", "X", [450, 725], [80, 80], "#9E3B3B", P, "ButtonClick", "Close"),
        flag("CurFlag", [-260, 480], "curFlag"),
        node("Middle", [120, 80], [0, 500], [], [label("Arrow", "→", 72, [0, 0], [120, 80], GOLD)], tag="middle"),
        flag("NextFlag", [260, 480], "nextFlag"),
        label("FuncTitle", "新功能", 36, [0, 310], [400, 50], SOFT),
        node("Functions", [900, 200], [0, 170], [{"$type": "HorizontalLayoutGroup", "spacing": 20,
                                                  "childAlignment": "MiddleCenter"}], tag="funcs"),
        node("MaxFunctions", [900, 200], [0, 170], [], [label("Txt", "全部功能已开放", 36, [0, 0], [600, 60], GOLD)],
             tag="maxFuncs", active=False),
        function_item(),
        label("CondTitle", "晋升条件", 36, [0, 30], [400, 50], SOFT),
    ] + [condition(i) for i in range(CONDITIONS)] + [
        node("DesRoot", [900, 60], [0, -590], [], [label("Txt", "", 34, [0, 0], [900, 60], WHITE, tag="desTxt")],
             tag="desRoot"),
        node("Up", [320, 110], [0, -690], [image(WHITE, True, BTN), button(P, "ButtonClick", "Up")],
             [stretch("Label", [text("晋升", 44, WHITE)])], tag="upBtn"),
        node("MaxDes", [900, 100], [0, -640], [image("#4A5560")], [stretch("L", [text("已达最高种群等级", 40, GOLD)])],
             tag="maxDes", active=False),
        node("UpEffect", [700, 300], [0, 480], [image("#FFE06660")],
             [label("Txt", "晋升!", 72, [0, 0], [600, 120], GOLD)], tag="upFx", active=False),
    ])
    return backdrop(P, {
        "$type": P, "mCurFlag": "@curFlag", "mNextFlag": "@nextFlag", "mMiddle": "@middle",
        "mFunctionTemplate": "@func", "mFunctionParent": "@funcs", "mMaxLevelFunctionRoot": "@maxFuncs",
        "mConditionItems": ["@cond%d" % i for i in range(CONDITIONS)], "mUpEffect": "@upFx",
        "mDesRoot": "@desRoot", "mDesTxt": "@desTxt", "mUpBtn": "@upBtn", "mMaxLevelDesRoot": "@maxDes"}, [body])


def reward_item():
    t = "reward"
    return node("Reward", [860, 150], None, [
        {"$type": "PopulationUpItem", "mIcon": "@%s.icon" % t, "mQuality": "@%s.quality" % t,
         "mName": "@%s.name" % t, "mDes": "@%s.des" % t}, card("#22303C")], [
        node("Quality", [120, 120], [-350, 0], [image()], tag=t + ".quality"),
        node("Icon", [100, 100], [-350, 0], [image()], tag=t + ".icon"),
        label("Name", "", 36, [30, 30], [600, 50], GOLD, tag=t + ".name", align="MiddleLeft"),
        label("Des", "", 28, [30, -30], [600, 50], SOFT, tag=t + ".des", align="MiddleLeft"),
    ], tag=t, active=False)


def population_up_dialog():
    body = panel("Panel", [960, 1200], [0, 0], [
        node("TitleBar", [960, 110], [0, 545], [band()], [stretch("T", [text("种群晋升", 52, GOLD)])]),
        flag("Flag", [0, 320], "flag"),
        label("RewardTitle", "晋升奖励", 36, [0, 140], [400, 50], SOFT),
        node("Rewards", [880, 640], [0, -200], [{"$type": "VerticalLayoutGroup", "spacing": 12,
                                                 "childAlignment": "UpperCenter"}], tag="rewards"),
        reward_item(),
        text_button("Close", "确定", [0, -530], [300, 100], "#3F8E5A", U, "ButtonClick", "Close"),
    ])
    return backdrop(U, {"$type": U, "mItemTemplate": "@reward", "mItemParent": "@rewards",
                        "mPopulationFlagItem": "@flag", "mDelayTime": 0.3, "mStartTime": 0.5}, [body])


def genetic_item(i):
    t = "gene%d" % i
    x = -230 if i % 2 == 0 else 230
    y = 240 - 560 * (i // 2)
    return node("Gene%d" % i, [440, 520], [x, y], [
        {"$type": GI, "mName": "@%s.name" % t, "mLevelTxt": "@%s.level" % t, "mDes": "@%s.des" % t,
         "mCostCount": "@%s.count" % t, "mLockTxt": "@%s.lockTxt" % t, "mCostIcon": "@%s.costIcon" % t,
         "mUpBtn": "@%s.up" % t, "mCostRoot": "@%s.cost" % t, "mMaxLevel": "@%s.max" % t,
         "mLockRoot": "@%s.lock" % t}, card("#22303C")], [
        node("Icon", [180, 180], [0, 130], [dict(image(), preserveAspect=True)], tag=t + ".icon"),
        node("Fx", [220, 220], [0, 130], [image("#FFE06660")], [label("Txt", "升级", 36, [0, 0], [220, 60], GOLD)],
             tag=t + ".fx", active=False),
        label("Name", "", 38, [-40, 10], [260, 54], GOLD, tag=t + ".name"),
        label("Level", "lv. 0", 32, [140, 10], [140, 54], WHITE, tag=t + ".level"),
        label("Des", "", 28, [0, -50], [420, 50], SOFT, tag=t + ".des"),
        node("Cost", [300, 56], [0, -115], [], [
            node("Icon", [50, 50], [-90, 0], [image()], tag=t + ".costIcon"),
            label("Count", "", 32, [60, 0], [180, 50], WHITE, tag=t + ".count", align="MiddleLeft")],
            tag=t + ".cost", active=False),
        node("Up", [240, 90], [0, -195], [image(WHITE, True, "Dialog/GeneticModificationDialog/Res/img_richang_qiye1.png"),
                                          button(GI, "ButtonClick", target="@" + t)],
             [stretch("Label", [text("改造", 38, WHITE)])], tag=t + ".up", active=False),
        node("Max", [260, 90], [0, -170], [badge("#4A5560")], [stretch("L", [text("已满级", 36, GOLD)])],
             tag=t + ".max", active=False),
        node("Lock", [420, 140], [0, -160], [card("#151C24")],
             [label("Txt", "", 28, [0, 0], [400, 130], DIM, tag=t + ".lockTxt")], tag=t + ".lock", active=False),
    ], tag=t)


def genetic_dialog():
    body = panel("Panel", [1000, 1500], [0, -20], [
        node("TitleBar", [1000, 110], [0, 695], [band()], [stretch("T", [text("基因改造", 52, GOLD)])]),
        node("Close", [80, 80], [450, 695], [close_face(), button(G, "ButtonClick")]),
        label("AllTitle", "强化总等级", 34, [-100, 580], [300, 56], SOFT),
        label("AllLevel", "0", 44, [120, 580], [200, 60], GOLD, tag="allLevel"),
        node("GM", [200, 70], [-380, 580], [face("#9E3B3B"), button(G, "GMButtonClick", "GMUpLevel")],
             [stretch("L", [text("GM:全升级", 24, WHITE)])], tag="gm", active=False),
    ] + [genetic_item(i) for i in range(GENETIC_KINDS)], tag="content")
    markers = [node("StartPos", [10, 10], [0, -1900], tag="start"), node("EndPos", [10, 10], [0, -20], tag="end")]
    return backdrop(G, {
        "$type": G, "mIcons": ["@gene%d.icon" % i for i in range(GENETIC_KINDS)],
        "mGeneticModificationItemList": ["@gene%d" % i for i in range(GENETIC_KINDS)], "mAllLevel": "@allLevel",
        "mLvUpEffects": ["@gene%d.fx" % i for i in range(GENETIC_KINDS)], "mContentBg": "@content",
        "mStarTran": "@start", "mEndTran": "@end", "mGMObj": "@gm"}, [body] + markers)


def main():
    write("Dialog/PopulationDialog/PopulationDialog.json", population_dialog())
    write("Dialog/PopulationDialog/PopulationUpDialog.json", population_up_dialog())
    write("Dialog/GeneticModificationDialog/GeneticModificationDialog.json", genetic_dialog())


if __name__ == "__main__":
    main()
