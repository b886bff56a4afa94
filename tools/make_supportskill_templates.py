#!/usr/bin/env python3
"""Writes the templates of the support skill screen and the one-by-one arena entry:
assets/Dialog/SupportiveSkillDialog/SupportiveSkillDialog.json (the scarecrow with its white
overlay, four skill items with lock and worn looks and their start and end points, two worn
slots, the cost slots, gate text, level-up button and its effect),
assets/Dialog/SupportiveSkillDialog/NewGetSupportSkillDialog.json (the new-skill popup) and
assets/Dialog/OneByOne/OneByOneDialog.json (level, opponent, rewards and the mantis sent).
Running it again changes nothing further.
Run from the checkout: python3 tools/make_supportskill_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_battle_popup_templates import sprite_figure  # noqa: E402
from make_hero_templates import backdrop, goods_slots, panel  # noqa: E402
from make_mantis_info_templates import badge, card, face  # noqa: E402
from make_mantis_info_templates import band, icon  # noqa: E402
from make_mantis_info_templates import (GOLD, WHITE, button, image, label, mantis_figure, node,  # noqa: E402
                                        small_popup, stretch, text, text_button, write)

D = "SupportiveSkillDialog"
I = "SupSkillItem"
S = "SupSkilSlotItem"
RES = "Dialog/SupportiveSkillDialog/Res/"
BTN = ["Common/ImageBest/btn_tongyong_anniu.png", "Common/ImageBest/btn_tongyong_anniu5.png"]
DIM = "#8FA3B0"
ITEM = 220  # drawn at 0.6 once the opening animation has run
# End points of the skill items around the scarecrow, in the panel's space.
ENDS = [[-330, 470], [330, 470], [-330, 230], [330, 230]]
SCARECROW = [0, 350]
COSTS = 2


def skill_item(i):
    t = "item%d" % i
    return node("Skill%d" % i, [ITEM, ITEM], ENDS[i], [
        {"$type": I, "mAmplitude": 10, "mTimer1": 0.5, "mSkillLightDownObj": "@%s.glow" % t,
         "mLockMarkObj": "@%s.lock" % t, "mLockTxtObj": "@%s.lockTxtObj" % t, "mWearBtnObj": "@%s.wear" % t,
         "mWearingObj": "@%s.worn" % t, "mLockTxt": "@%s.lockTxt" % t, "mSkillIcon": "@%s.icon" % t},
        image("#00000001", True), button(I, "ButtonClick", "SkillMsg", target="@" + t)], [
        node("Glow", [170, 170], None, [image("#FFE06660")], tag=t + ".glow", active=False),
        node("Icon", [ITEM - 20, ITEM - 20], None, [dict(image(), preserveAspect=True)], tag=t + ".icon"),
        node("Lock", [150, 150], None, [image("#0A1016B0")], [node("L", [90, 90], None, [icon("lock")])],
             tag=t + ".lock", active=False),
        node("LockTxt", [ITEM + 80, 64], [0, -ITEM / 2 - 36], [image("#101820C0")],
             [label("Txt", "", 44, [0, 0], [ITEM + 80, 64], GOLD, tag=t + ".lockTxt")], tag=t + ".lockTxtObj",
             active=False),
        text_button("Wear", "装备", [0, -ITEM / 2 - 40], [ITEM, 76], "#3F8E5A", I, "ButtonClick", "WearBtn",
                    tag=t + ".wear", target="@" + t, active=False),
        node("Worn", [ITEM, 76], [0, -ITEM / 2 - 40], [image("#7A4A2E", True), button(I, "ButtonClick", "UnWearBtn",
                                                                                    target="@" + t)],
             [stretch("L", [text("已装备", 40, GOLD)])], tag=t + ".worn", active=False),
    ], tag=t)


def slot_item(i):
    t = "slot%d" % i
    return node("Slot%d" % i, [230, 230], [-200 + 400 * i, -170], [
        {"$type": S, "mRedObj": "@%s.red" % t, "mUnWearSignObj": "@%s.unwear" % t, "mEmptyObj": "@%s.empty" % t,
         "mHaveSkillObj": "@%s.have" % t, "mLockObj": "@%s.lock" % t, "mSkillIcon": "@%s.icon" % t},
        image("#1C2833")], [
        stretch("Empty", [image("#22303C")], [label("Plus", "+", 110, [0, 10], [200, 150], DIM),
                                              label("Txt", "空槽位", 30, [0, -80], [200, 44], DIM)],
                tag=t + ".empty"),
        stretch("Have", [], [
            node("Icon", [200, 200], None, [dict(image(), preserveAspect=True),
                                            button(S, "ButtonClick", "SkillBtn", target="@" + t)], tag=t + ".icon"),
            node("UnWear", [150, 60], [0, -140], [face("#9E3B3B"),
                                                  button(S, "ButtonClick", "UnWearBtn", target="@" + t)],
                 [stretch("L", [text("卸下", 32, WHITE)])], tag=t + ".unwear", active=False),
        ], tag=t + ".have", active=False),
        stretch("Lock", [image("#0A1016C0", True), button(S, "ButtonClick", "LockBtn", target="@" + t)],
                [node("L", [90, 90], None, [icon("lock")])], tag=t + ".lock", active=False),
        node("Red", [30, 30], [100, 100], [icon("red_dot")], tag=t + ".red", active=False),
    ], tag=t)


def cost_slot(i):
    t = "cost%d" % i
    return node("Cost%d" % i, [70, 70], [-170 + 270 * i, -470], [image()], [
        label("Count", "", 36, [140, 0], [150, 60], WHITE, tag=t + ".txt", align="MiddleLeft")], tag=t)


def support_dialog():
    c = D
    effect = node("UpLvEffect", [420, 200], None, [image("#FFE06660")],
                  [label("Txt", "升级", 56, [0, 0], [420, 100], GOLD)], tag="effect", active=False)
    body = panel("Panel", [1040, 1600], [0, -20], [
        node("TitleBar", [1040, 110], [0, 745], [band()], [stretch("T", [text("支援技能", 52, GOLD)])]),
        text_button("Close", "X", [470, 745], [80, 80], "#9E3B3B", c, "ButtonClick", "CloseBtn"),
        text_button("Msg", "?", [-470, 745], [80, 80], "#3A6EA5", c, "ButtonClick", "MsgBtn"),
        node("Stage", [1000, 620], [0, 370], [card("#17211B")]),
        node("Decoration", [360, 360], SCARECROW, [dict(image(), preserveAspect=True)], tag="deco"),
        node("DecorationMark", [360, 360], SCARECROW, [dict(image(), preserveAspect=True)], tag="decoMark"),
        node("FxParent", [10, 10], SCARECROW, tag="fxParent"),
        node("Level", [280, 60], [0, 130], [badge("#101820C0")], [
            label("Caption", "稻草人 Lv.", 34, [-40, 0], [180, 56], GOLD, align="MiddleRight"),
            label("Value", "0", 36, [100, 0], [80, 56], WHITE, tag="lv", align="MiddleLeft")]),
        label("Bonus", "", 36, [0, 30], [900, 56], "#7FF927", tag="bonus"),
        node("SkillStart", [10, 10], SCARECROW, tag="skillStart"),
    ] + [node("SkillEnd%d" % i, [10, 10], ENDS[i], tag="end%d" % i) for i in range(4)] + [
        skill_item(i) for i in range(4)] + [
        label("SlotsCaption", "出战技能", 38, [0, -20], [400, 56], GOLD),
        slot_item(0), slot_item(1),
        node("CostBar", [1000, 300], [0, -530], [card("#17211B")]),
    ] + [cost_slot(i) for i in range(COSTS)] + [
        node("Gate", [900, 70], [0, -470], [image("#151C24")], [label("Txt", "", 32, [0, 0], [880, 64], DIM,
                                                                      tag="gateTxt")], tag="gate", active=False),
        node("UpBtn", [320, 110], [0, -600], [image(WHITE, True, BTN[0]), button(c, "ButtonClick", "UpBtn")],
             [stretch("Label", [text("升级", 44, WHITE)]),
              node("Red", [30, 30], [150, 45], [icon("red_dot")], tag="red", active=False)], tag="upBg"),
        node("Max", [420, 100], [0, -560], [badge("#4A5560")], [stretch("L", [text("已满级", 44, GOLD)])],
             tag="max", active=False),
        effect,
    ])
    return backdrop(c, {
        "$type": c, "mSupSkillItems": ["@item%d" % i for i in range(4)],
        "mSupSkillSlotItems": ["@slot0", "@slot1"], "mSupSkillStartTran": "@skillStart",
        "mSupSkillEndTrans": ["@end%d" % i for i in range(4)], "mDecorationImg": "@deco",
        "mmDecorationMarkImg": "@decoMark", "mLvTxt": "@lv", "mNextLvRemainTxt": "@bonus", "mMaxLvRemainObj": "@max",
        "mPropImgs": ["@cost%d" % i for i in range(COSTS)], "mPropCountTxts": ["@cost%d.txt" % i for i in range(COSTS)],
        "mUnlockUpTxt": "@gateTxt", "mUnlockUpObj": "@gate", "mRedObj": "@red", "mBtnBgImg": "@upBg",
        "mBtnBgSprites": BTN, "mUpLvEffect": "@effect", "mUpLvEffectParent": "@fxParent"}, [body])


def new_skill_dialog():
    c = "NewGetSupportSkillDialog"
    # The icon takes its picture's own size: centred and drawn a size up, it stands beside the name
    # as the talent popup's icon does.
    icon = node("Icon", [100, 100], [-230, 110], [{"$type": "HeroMantisSkillItem", "mSkillIcon": "@iconImg"}],
                [node("Img", [100, 100], None, [image()], tag="iconImg")], tag="icon")
    icon["transform"]["localScale"] = [1.5, 1.5, 1]
    tree = small_popup(c, c, icon, {"mSkillItem": "@icon", "mNameTxt": "@name", "mDesTxt": "@des"})
    # The popup's title says what happened.
    tree["children"][0]["children"][0]["children"][0]["components"][0]["text"] = "解锁新技能"
    return tree


O = "OneByOneDialog"
REWARDS = 4


def my_figure():
    fig = mantis_figure("Mantis", [10, -20], "mySpine", 300)
    fig["transform"]["localScale"] = [0.55, 0.55, 1]
    return fig


def arena_dialog():
    c = O
    enemy = sprite_figure([0, 0], "enemy")
    enemy["transform"]["localScale"] = [1.3, 1.3, 1]
    body = panel("Panel", [1040, 1640], [0, -20], [
        node("TitleBar", [1040, 110], [0, 765], [band()], [stretch("T", [text("擂台", 52, GOLD)])]),
        text_button("Close", "X", [470, 765], [80, 80], "#9E3B3B", c, "ButtonClick", "close"),
        label("Level", "", 48, [0, 650], [600, 70], GOLD, tag="levelName"),
        node("Enemy", [900, 560], [0, 330], [card("#2A1C1C")], [
            label("Caption", "对手", 32, [-380, 240], [140, 50], DIM),
            node("Figure", [400, 400], [0, 30], [], [enemy]),
            node("BossIcon", [360, 360], [0, 30], [dict(image(), preserveAspect=True)], tag="bossIcon", active=False),
            label("Name", "", 40, [0, -200], [600, 60], WHITE, tag="bossName"),
            label("PowerCaption", "战力", 32, [-70, -250], [120, 50], DIM, align="MiddleRight"),
            label("Power", "", 36, [130, -250], [240, 50], "#FF8A65", tag="bossPower", align="MiddleLeft"),
        ]),
        label("RewardCaption", "奖励", 36, [0, 0], [300, 56], GOLD),
        goods_slots("Panel/Goods", REWARDS, [0, -120], "rw"),
        node("OnWar", [900, 480], [0, -480], [card("#1C2833")], [
            node("NoSelect", [860, 440], [0, 0], [], [
                node("Add", [260, 260], [0, 70], [card("#22303C", True), button(c, "ButtonClick", "select")],
                     [label("Plus", "+", 120, [0, 0], [200, 200], DIM)]),
                label("Tip", "选择出战螳螂", 34, [0, -95], [500, 50], DIM)], tag="noSelect"),
            node("Select", [860, 440], [0, 0], [], [
                node("FigureBox", [300, 300], [-220, 50], [card("#22303C", True), button(c, "ButtonClick", "select")],
                     [my_figure()]),
                label("PowerCaption", "战力", 32, [60, 80], [120, 50], DIM, align="MiddleLeft"),
                label("Power", "", 40, [200, 80], [240, 56], "#7FF927", tag="myPower", align="MiddleLeft"),
                text_button("Change", "更换", [200, -20], [220, 80], "#3A6EA5", c, "ButtonClick", "select"),
            ], tag="select", active=False),
            text_button("Start", "挑战", [0, -180], [320, 100], "#3F8E5A", c, "ButtonClick", "start"),
        ], tag="onWar"),
        node("Passed", [900, 480], [0, -480], [card("#1C2833")],
             [stretch("L", [text("已通关全部擂台", 48, GOLD)])], tag="passed", active=False),
        node("GM", [200, 70], [-400, 650], [face("#9E3B3B"), button(c, "ButtonClick", "GMSkip")],
             [stretch("L", [text("GM:胜利", 24, WHITE)])], tag="gm", active=False),
    ])
    return backdrop(c, {
        "$type": c, "mLevelName": "@levelName", "mBossName": "@bossName", "mBossFightPower": "@bossPower",
        "mMyMantisFightPower": "@myPower", "mEnemyMantisCtrl": "@enemy", "mBossIcon": "@bossIcon",
        "mMyMantisSpine": "@mySpine", "mGoodsItems": ["@rw%d" % i for i in range(REWARDS)],
        "mNoSelectRoot": "@noSelect", "mSelectRoot": "@select", "mPassLevelRoot": "@passed",
        "mMyOnWarRoot": "@onWar", "mGMObj": "@gm"}, [body])


def main():
    write("Dialog/SupportiveSkillDialog/SupportiveSkillDialog.json", support_dialog())
    write("Dialog/SupportiveSkillDialog/NewGetSupportSkillDialog.json", new_skill_dialog())
    write("Dialog/OneByOne/OneByOneDialog.json", arena_dialog())


if __name__ == "__main__":
    main()
