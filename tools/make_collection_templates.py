#!/usr/bin/env python3
"""Writes the templates of the collection book, its entry detail and small dialogs, the statue
popups, the new-species notice and the specimen workshop with its start, skip and completion
dialogs, under assets/Dialog. Goods icons are copies of the reward list's icon and figures the
battle card's flat figure, so they look alike everywhere.
Run from the checkout: python3 tools/make_collection_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figure_paths import BURST  # noqa: E402
from make_mantis_info_templates import badge, card, glow  # noqa: E402
from make_mantis_info_templates import CLOSE_MARK, HELP_MARK, band, close_face, icon  # noqa: E402
from make_mantis_info_templates import (GOLD, WHITE, button, image, label, node, skill_item, stretch,  # noqa: E402
                                        text, write)
from make_battle_popup_templates import sprite_figure  # noqa: E402
from make_campaign_dialog_templates import goods, save  # noqa: E402

UI = "Common/ImageRes/UI/"
DIM = "#000000C0"
SOFT = "#B8D4C0"
SPECIMEN_RES = "Dialog/MantisSpecimenDialog/Res/"
QUALITIES = [107, 106, 105, 104, 103, 102, 101, 100]


def panel(name, size, pos, children, tag=None, sprite="panel_2B3A4A.png"):
    return node(name, size, pos, [dict(image(WHITE, True, UI + sprite), type="Sliced")], children, tag=tag)


def title(caption, y, w):
    return node("TitleBar", [w, 100], [0, y], [band()], [stretch("Title", [text(caption, 48, GOLD)])])


def btn(name, caption, pos, size, comp, method, arg=None, sprite="btn_3B8ED0.png", tag=None, target="", active=True,
        font=40, children=()):
    if caption in (CLOSE_MARK, HELP_MARK):
        look = close_face() if caption == CLOSE_MARK else icon("help", True)
        return node(name, size, pos, [look, button(comp, method, arg, target)], list(children), tag=tag,
                    active=active)
    return node(name, size, pos, [dict(image(WHITE, True, UI + sprite), type="Sliced"),
                                  button(comp, method, arg, target)],
                [stretch("Label", [text(caption, font, WHITE)])] + list(children), tag=tag, active=active)


def close(comp, pos, arg="Close", method="ButtonClick"):
    return btn("Close", "X", pos, [80, 80], comp, method, arg, "btn_9E3B3B.png")


def dialog(name, fields, children):
    return stretch(name, [dict({"$type": name}, **fields), image(DIM, True)], children)


def figure(pos, tag, scale=1.0):
    f = sprite_figure(pos, tag)
    f["transform"]["localScale"] = [scale, scale, 1]
    return f


def quality_tabs(prefix, y, width):
    """One tab per quality: its picture, the quality's number, a lock and a red dot."""
    step = width / len(QUALITIES)
    tabs = []
    for i, q in enumerate(QUALITIES):
        tag = "%s%d" % (prefix, q)
        tabs.append(node("Tab%d" % q, [step - 8, 90], [-width / 2 + step * (i + 0.5), y],
                         [image(WHITE, True), {"$type": "QulityTab", "_Qulity": q, "_TabIcon": "@" + tag,
                                               "mLockObj": "@%s.lock" % tag, "RewardSign": "@%s.red" % tag},
                          button("QulityTab", "ButtonClick", target="@" + tag)],
                         # The cover takes the tab's own rounded shape (any quality's tab, darkened).
                         [node("Lock", [step - 8, 90], None,
                               [image("#00000090", False, "Common/ImageRes/Tabs/btn_tujian_pin_107_0.png")],
                               [node("Badge", [40, 34], [0, -20], [icon("lock")])], tag=tag + ".lock", active=False),
                          node("Red", [26, 26], [step / 2 - 16, 36], [icon("red_dot")], tag=tag + ".red",
                               active=False)],
                         tag=tag))
    return tabs, ["@%s%d" % (prefix, q) for q in QUALITIES]


# ---- the book ----

def handbook_item():
    t = "item"
    return node("Item", [300, 380], None,
                [card("#F4EBD0", True), {"$type": "MantisHandbookItem", "mHaveFinishedObj": "@%s.done" % t,
                                          "mRewardGetObj": "@%s.reward" % t, "mYiOrZhenImg": "@%s.kind" % t,
                                          "_MantiCareer": "@%s.career" % t, "_MantiName": "@%s.name" % t,
                                          "_MantiQulity": "@%s.quality" % t, "_DiZuo": "@%s.pedestal" % t,
                                          "spineRoot": "@%s.fig" % t, "mImageAlreadyYuHua": "@%s.yuhua" % t,
                                          "mImageZiZhi": "@%s.zizhi" % t},
                 button("MantisHandbookItem", "ButtonClick", target="@" + t)],
                [node("Quality", [300, 380], None, [image()], tag=t + ".quality"),
                 node("Pedestal", [220, 70], [0, -90], [image()], tag=t + ".pedestal"),
                 figure([0, 10], t + ".fig", 0.75),
                 label("Name", "", 34, [0, -150], [280, 50], "#3A2A1A", tag=t + ".name"),
                 node("Career", [56, 56], [-112, 150], [image(WHITE, True),
                                                        button("MantisHandbookItem", "CareerClick", target="@" + t)],
                      tag=t + ".career"),
                 node("Kind", [56, 56], [112, 150], [image()], tag=t + ".kind", active=False),
                 node("ZiZhi", [64, 40], [112, 96], [image()], tag=t + ".zizhi"),
                 node("YuHua", [80, 40], [0, 150], [image("#806040")], tag=t + ".yuhua", active=False),
                 node("Done", [90, 36], [-100, -118], [badge("#3F8E5A")], [stretch("L", [text("已收集", 22)])],
                      tag=t + ".done", active=False),
                 node("Reward", [36, 36], [130, -118], [icon("red_dot")], [stretch("L", [text("!", 26)])],
                      tag=t + ".reward", active=False)],
                tag=t, active=False)


# The statue's quarters are drawn whole on one canvas each (as the world statue draws them): the
# four pictures lie on one another and make the round statue, an empty socket where no piece is held.
STATUE_SOCKET = "Scene/MainScene/BreedGround/statue_slot_%d.png"
STATUE_LIGHT = "Scene/MainScene/BreedGround/statue_light_%d.png"


def statue_quarters(size, tag, lights=False):
    out = []
    for i in range(4):
        flash = [node("Light", [size, size], None, [image(WHITE, False, STATUE_LIGHT % (i + 1)),
                                                     {"$type": "CanvasGroup", "alpha": 0}],
                      tag="statue.light%d" % i, active=False)] if lights else []
        out.append(node("Piece%d" % (i + 1), [size, size], [0, 0], [image(WHITE, False, STATUE_SOCKET % (i + 1))],
                        flash, tag=tag % i))
    return out


def statue_panel():
    slots = statue_quarters(126, "statue.piece%d", lights=True)
    return node("Statue", [180, 140], [0, 0],
                [image("#00000060", True), {"$type": "StatusUiObj",
                                            "mMantisStatusSpriteRenders": ["@statue.piece%d" % i for i in range(4)],
                                            "mMantisStatusLightCanvasGs": ["@statue.light%d" % i for i in range(4)]},
                 button("StatusUiObj", "ButtonClick", target="@statue")],
                slots, tag="statue")


def mantis_handbook_dialog():
    w, h = 1020, 1760
    tabs, tab_refs = quality_tabs("tab", h / 2 - 170, w - 40)
    bonus = []
    for i in range(4):
        x = -w / 2 + 140 + (i % 2) * 250
        y = 50 - (i // 2) * 56
        bonus += [label("BonusName%d" % i, "", 30, [x, y], [150, 50], SOFT, tag="bn%d" % i),
                  label("BonusValue%d" % i, "", 30, [x + 110, y], [110, 50], GOLD, tag="bv%d" % i)]
    info = node("Info", [w - 40, 200], [0, h / 2 - 330], [image("#00000040")], bonus + [
        label("ScoreLabel", "总评分", 30, [-w / 2 + 140, -70], [200, 50], SOFT),
        label("Score", "0", 36, [-w / 2 + 320, -70], [200, 50], GOLD, tag="score"),
        node("StatueRoot", [440, 130], [230, 10], [], [statue_panel()]),
        node("StarBadge", [90, 56], [440, 80], [badge("#C9A227")],
             [stretch("Star", [text("", 34, "#3A2A00")], tag="star")], tag="starObj", active=False)])
    grid = node("Grid", [w - 40, h - 560], [0, -200],
                [{"$type": "GridLayoutGroup", "cellSize": [310, 390], "spacing": [16, 16],
                  "childAlignment": "UpperCenter", "constraint": "FixedColumnCount", "constraintCount": 3}],
                [handbook_item()], tag="grid")
    lock = stretch("UnlockAnim", [{"$type": "CanvasGroup", "alpha": 1}, image("#000000C0", True)], [
        node("Burst", [500, 500], [0, 0], [{"$type": "SkeletonGraphic", "skeletonDataPath": BURST}], tag="lockBurst"),
        label("Text", "新品质解锁!", 72, [0, 0], [900, 120], GOLD)], tag="lockAnim", active=False)
    body = panel("Panel", [w, h], [0, 0], [title("螳螂图鉴", h / 2 - 50, w), close("MantisHandbookDialog",
                                                                                 [w / 2 - 50, h / 2 - 50])]
                 + tabs + [info, grid])
    return dialog("MantisHandbookDialog", {
        "mUnlockStarObj": "@starObj", "mUnlockStarTxt": "@star", "mItemTemplate": "@item", "mItemParent": "@grid",
        "lockAnimation": "@lockAnim", "mLockCanvasGroup": "@lockAnim", "skeletonGraphic": "@lockBurst",
        "mAttributyeTypes": ["@bn%d" % i for i in range(4)], "mAttributyeValues": ["@bv%d" % i for i in range(4)],
        "statusUiObj": "@statue", "_QulityTabs": tab_refs, "mTextTotalSorce": "@score"}, [body, lock])


def mantis_handbook_info_dialog():
    c = "MantisHandbookInfoDialog"
    w, h = 1000, 1840
    top = h / 2
    header = [
        node("QualityBg", [420, 520], [-250, top - 400], [image()], tag="qbg"),
        node("Pedestal", [300, 90], [-250, top - 590], [image()], tag="pedestal"),
        figure([-250, top - 420], "fig", 1.2),
        label("Name", "", 46, [-250, top - 150], [420, 70], GOLD, tag="name"),
        node("Quality", [120, 60], [-400, top - 220], [image()], tag="quality"),
        node("Career", [64, 64], [-100, top - 220], [image(WHITE, True), button(c, "ButtonClick", "Career")],
             tag="career"),
        node("Kind", [64, 64], [-100, top - 300], [image()], tag="kind", active=False),
    ]
    src = [
        node("NormalSource", [440, 200], [250, top - 250], [image("#00000040")], [
            label("Title", "获取途径", 32, [0, 70], [400, 50], SOFT),
            node("Text", [420, 120], [0, -20], [text("", 30, WHITE)], tag="howTo")]),
        node("EvolveSource", [440, 260], [250, top - 280], [image("#00000040")], [
            label("Title", "进化来源", 32, [0, 110], [400, 50], SOFT),
            node("Src1", [180, 180], [-110, 0], [image("#00000001", True), button(c, "SourceClick", "1")],
                 [figure([0, 0], "src1", 0.55)]),
            node("Src2", [180, 180], [110, 0], [image("#00000001", True), button(c, "SourceClick", "2")],
                 [figure([0, 0], "src2", 0.55)]),
            label("Name1", "", 28, [-110, -110], [200, 40], WHITE, tag="srcName1"),
            label("Name2", "", 28, [110, -110], [200, 40], WHITE, tag="srcName2")],
            tag="evolve", active=False),
    ]
    lines = []
    for i in range(4):
        x, y = -200 + (i % 2) * 440, 0 - (i // 2) * 60
        lines += [label("AttrName%d" % i, "", 30, [x, y], [180, 50], WHITE, tag="an%d" % i),
                  label("AttrValue%d" % i, "", 30, [x + 170, y], [140, 50], WHITE, tag="av%d" % i)]
    bonus = node("Bonus", [w - 60, 220], [0, top - 880], [image("#00000040")], [
        node("TitleImg", [300, 50], [-250, 80], [image()], tag="bonusTitle"),
        label("Title1", "收集后", 30, [60, 80], [200, 50], WHITE, tag="t1"),
        label("Title2", "全体螳螂生效", 30, [280, 80], [240, 50], WHITE, tag="t2"),
        node("Two", [w - 60, 60], [0, 10], [], lines[:4], tag="two"),
        node("Four", [w - 60, 60], [0, 10], [], lines[4:], tag="four")])
    talents = node("Talents", [w - 60, 230], [0, top - 1110], [image("#00000040")], [
        label("Title", "专属天赋", 32, [-330, 80], [260, 50], SOFT),
        node("Cells", [w - 100, 150], [0, -20], [{"$type": "HorizontalLayoutGroup", "spacing": 24,
                                                   "childAlignment": "MiddleCenter"}],
             [dict(skill_item("SkillCell", [0, 0], "skill"), active=False)], tag="cells"),
    ], tag="talentBg")
    no_skill = label("NoSkill", "暂无专属天赋", 32, [0, top - 1110], [500, 60], "#8FA3B0", tag="noSkill")
    slots = []
    for i in range(3):
        # The cells (180 wide) side by side; the glow of a claimable reward lies behind its cell, a
        # halo round it rather than a tint over it.
        x = -300 + 204 * i
        slots += [node("Glow%d" % i, [212, 212], [x, -30], [glow("#FFE066")], tag="glow%d" % i, active=False),
                  goods("Goods%d" % i, [x, -30], tag="g%d" % i),
                  node("Can%d" % i, [40, 40], [x + 70, 40], [icon("red_dot")], tag="can%d" % i, active=False),
                  node("Got%d" % i, [180, 180], [x, -30], [image("#000000A0")], [stretch("L", [text("已领取", 26)])],
                       tag="got%d" % i, active=False)]
    reward = node("Reward", [w - 60, 260], [0, top - 1370],
                  [image("#00000040", True), button(c, "ButtonClick", "GetReward")],
                  [label("Title", "图鉴奖励", 32, [-330, 100], [260, 50], SOFT),
                   node("Complete", [140, 50], [330, 100], [badge("#3F8E5A")], [stretch("L", [text("已收集", 28)])],
                        tag="complete", active=False)] + slots)
    redeem = node("Redeem", [w - 60, 200], [0, top - 1640], [], [
        node("Tip", [600, 50], [-80, 60], [], [stretch("Text", [text("每日可通过广告获得已收集的螳螂", 28, SOFT)],
                                                        tag="redeemTip")]),
        node("GetMantis", [360, 110], [0, -30], [image(WHITE, True), button(c, "ButtonClick", "GetMantis")], [
            node("Ad", [56, 56], [-130, 0], [image()], tag="adBadge"),
            # The caption's picture carries the words, lit or greyed with the button.
            node("Caption", [220, 60], [30, 0], [image()], tag="caption")], tag="getBtn"),
        label("Remain", "", 30, [280, -30], [140, 50], GOLD, tag="remain")])
    gm = node("GM", [220, 150], [-w / 2 + 130, top - 1670], [], [
        btn("Add", "GM加螳螂", [0, 38], [200, 64], c, "GMClick", "addMantis", "btn_9E3B3B.png", font=24),
        btn("Next", "GM下次必出", [0, -38], [200, 64], c, "GMClick", "nextMantis", "btn_9E3B3B.png", font=24)],
        tag="gm", active=False)
    body = panel("Panel", [w, h], [0, 0], header + src + [bonus, talents, no_skill, reward, redeem, gm,
                                                          close(c, [w / 2 - 50, h / 2 - 50])])
    return dialog(c, {
        "mMantisSpine": "@fig", "_MantiName": "@name", "_MantiCareer": "@career", "_MantiQulity": "@quality",
        "_MantiQulityBG": "@qbg", "_MantiKind": "@kind", "_DiZuo": "@pedestal", "mNormalToGetText": "@howTo",
        "mSpecimentObj": "@evolve", "mManitsUiRootYuan1": "@src1", "mMantisUiRootYuan2": "@src2",
        "mYuanMantisNameTxt1": "@srcName1", "mYuanMantisNameTxt2": "@srcName2", "mGetTitleImg": "@bonusTitle",
        "mAttributeTitleTxt1": "@t1", "mAttributeTitleTxt2": "@t2",
        "mAttributyeTypes": ["@an%d" % i for i in range(4)], "mAttributyeValues": ["@av%d" % i for i in range(4)],
        "mTwoAttrObjs": "@two", "mFourAttrObjs": "@four", "mActiveColors": ["#7FF927", "#9A9A9A"],
        "_MantiBG": "@talentBg", "_NoSkillObj": "@noSkill", "mSkillTemplate": "@skill", "mSkillParent": "@cells",
        "goodsItem": ["@g%d" % i for i in range(3)], "_Complete": "@complete",
        "_GoodsLight": ["@glow%d" % i for i in range(3)], "CanReward": ["@can%d" % i for i in range(3)],
        "_GoodsCompleteMask": ["@got%d" % i for i in range(3)], "_GetMantisImage": "@getBtn",
        "_AdGetMantisImage": "@adBadge", "_GetMantisFontImage": "@caption", "_GetMantisTipText": "@redeemTip",
        "_RemainYuCountTxt": "@remain", "_GMButton": "@gm"}, [body])


def mantis_carrer_dialog():
    c = "MantisCarrerDialog"
    rows = [("战士", "近战输出，攻守兼备"), ("守卫", "生命厚实，抵挡伤害"), ("射手", "远程攻击，伤害可观")]
    children = [title("职业说明", 330, 860)]
    for i, (name, des) in enumerate(rows):
        children += [label("Career%d" % i, name, 40, [-260, 180 - 150 * i], [200, 70], GOLD),
                     label("Des%d" % i, des, 32, [100, 180 - 150 * i], [500, 70], WHITE)]
    children.append(btn("Ok", "确定", [0, -300], [300, 110], c, "ButtonClick"))
    return dialog(c, {}, [panel("Panel", [860, 760], [0, 0], children)])


def mantis_handbook_part_dialog():
    c = "MantisHandbookPartDialog"
    return dialog(c, {"mNameText": "@name", "goodsItem": "@part", "mHPNum": "@hp", "mAttackNum": "@atk"}, [
        panel("Panel", [760, 640], [0, 0], [
            title("部位", 270, 760), goods("Part", [0, 120], active=True, tag="part"),
            label("Name", "", 40, [0, 10], [600, 70], GOLD, tag="name"),
            label("HpLabel", "生命", 34, [-150, -70], [140, 56], SOFT), label("Hp", "", 36, [0, -70], [200, 56], WHITE, tag="hp"),
            label("AtkLabel", "攻击", 34, [-150, -130], [140, 56], SOFT),
            label("Atk", "", 36, [0, -130], [200, 56], WHITE, tag="atk"),
            btn("Back", "返回", [0, -230], [280, 100], c, "ButtonClick", "Back")])])


# ---- statues ----

def mantis_status_msg_dialog():
    c = "MantisStatusMsgDialog"
    pieces = [node("Statue", [240, 240], [0, 150], children=statue_quarters(240, "p%d"))]
    return dialog(c, {"mMantisStatusImg": ["@p%d" % i for i in range(4)], "mQualityImg": "@quality",
                      "mDesTxt": "@des"},
                  [panel("Panel", [860, 820], [0, 0], [title("螳螂雕像", 360, 860)] + pieces + [
                      node("Quality", [140, 70], [0, -20], [image()], tag="quality"),
                      node("Des", [760, 160], [0, -150], [text("收集雕像碎片，拼出完整的螳螂雕像。", 32, WHITE)],
                           tag="des"),
                      btn("Ok", "确定", [0, -320], [300, 100], c, "ButtonClick")])])


def obtain_statue_dialog():
    c = "ObtainStatueDialog"
    # The piece's picture is set at its own (goods icon) size: enlarged, it fills the quality plate.
    icon_node = node("Icon", [160, 160], [0, 60], [image()], tag="icon")
    icon_node["transform"]["localScale"] = [2.4, 2.4, 1]
    return stretch(c, [{"$type": c, "mCanvasGroup": "@root", "mBgTran": "@bg", "mRootTran": "@content",
                        "mQualityBgImg": "@qbg", "mStatueIconImg": "@icon", "mDesTxt": "@des"},
                       {"$type": "CanvasGroup", "alpha": 1}], [
        stretch("Bg", [image(DIM, True)], tag="bg"),
        panel("Content", [760, 1060], [0, 0], [
            title("获得雕像碎片", 480, 760),
            node("QualityBg", [440, 690], [0, 60], [image()], tag="qbg"),
            icon_node,
            node("Des", [660, 100], [0, -340], [text("", 32, WHITE)], tag="des"),
            btn("Ok", "确定", [0, -440], [300, 100], c, "ButtonClick")], tag="content")], tag="root")


def new_get_mantis_dialog():
    c = "NewGetMantisDialog"
    w, h = 860, 1300
    lines = []
    for i in range(4):
        x, y = -200 + (i % 2) * 400, -420 - (i // 2) * 56
        lines += [label("AttrName%d" % i, "", 30, [x, y], [180, 50], SOFT, tag="an%d" % i),
                  label("AttrValue%d" % i, "", 30, [x + 150, y], [140, 50], GOLD, tag="av%d" % i)]
    return dialog(c, {"mMantisUIRoot": "@figure", "mDiBanImg": "@pedestal", "mQualityBgImg": "@qbg",
                      "mQualityImg": "@quality", "mNameTxt": "@name", "mYiOrZhenImg": "@kind",
                      "mCarrerImg": "@career", "mTwoAttributeObj": "@two", "mFourAttributeObj": "@four",
                      "mAttributeNameTxts": ["@an%d" % i for i in range(4)],
                      "mAttributeTxts": ["@av%d" % i for i in range(4)]}, [
        panel("Panel", [w, h], [0, 0], [
            title("发现新螳螂", h / 2 - 50, w),
            node("QualityBg", [440, 690], [0, 140], [image()], tag="qbg"),
            node("Pedestal", [300, 90], [0, -60], [image()], tag="pedestal"),
            figure([0, 120], "figure", 1.3),
            node("Quality", [120, 60], [-160, 420], [image()], tag="quality"),
            # No rule picks the career picture; it stays hidden rather than show a wrong career.
            node("Career", [64, 64], [160, 420], [image()], tag="career", active=False),
            node("Kind", [64, 64], [160, 340], [image()], tag="kind", active=False),
            label("Name", "", 52, [0, -260], [700, 80], GOLD, tag="name"),
            label("Hint", "新的螳螂已收入图鉴", 32, [0, -330], [700, 50], SOFT),
            node("Two", [w, 10], [0, 0], [], lines[:4], tag="two", active=False),
            node("Four", [w, 10], [0, 0], [], lines[4:], tag="four", active=False),
            btn("Ok", "确定", [0, -h / 2 + 90], [320, 120], c, "ButtonClick")])])


# ---- the specimen workshop ----

def slot_view(i):
    t = "slot%d" % i
    c = "ProductionStageItem"
    return node("Slot%d" % (i + 1), [300, 260], [-320 + 320 * i, 0],
                [image("#00000050"), {"$type": c, "mEmptyObj": "@%s.empty" % t, "mDoingSpecimentObj": "@%s.doing" % t,
                                      "mFinishedObj": "@%s.done" % t, "mAdUnlockObj": "@%s.lock" % t,
                                      "mAdFinisheObj": "@%s.skip" % t, "mDownTimeTxt": "@%s.time" % t}],
                [label("No", "制作台%d" % (i + 1), 28, [0, 100], [280, 40], SOFT),
                 node("Empty", [280, 180], [0, -20], [], [stretch("L", [text("空闲", 36, "#8FA3B0")])],
                      tag=t + ".empty"),
                 node("Doing", [280, 180], [0, -20], [], [
                     label("Title", "制作中", 32, [0, 40], [260, 50], WHITE),
                     label("Time", "", 36, [0, -10], [260, 50], GOLD, tag=t + ".time")], tag=t + ".doing",
                      active=False),
                 btn("Skip", "跳过", [0, -80], [180, 70], c, "ADBtnClick", sprite="btn_F2A93B.png", tag=t + ".skip",
                     target="@" + t, active=False, font=30),
                 btn("Done", "领取标本", [0, -20], [240, 110], c, "ButtonClick", sprite="btn_3F8E5A.png",
                     tag=t + ".done", target="@" + t, active=False, font=34),
                 node("Lock", [280, 180], [0, -20], [image("#000000A0")], [stretch("L", [text("看广告解锁", 30)])],
                      tag=t + ".lock", active=False)],
                tag=t)


def specimen_cell(n, x):
    t = "cell%d" % n
    c = "MantisSpecimenItem"
    return node("Cell%d" % n, [460, 300], [x, 0],
                [image("#00000001"), {"$type": c, "mAllObj": "@%s.all" % t, "mNameTxt": "@%s.name" % t,
                                      "mSlotImg": "@%s.bg" % t, "mMantisUIRoot": "@%s.fig" % t,
                                      "mNoHaveSpecimenObj": "@%s.no" % t, "mHaveSpecimentObj": "@%s.have" % t,
                                      "mSpecimentFinishedObj": "@%s.full" % t, "mDoingSpecimentObj": "@%s.doing" % t,
                                      "mDoSpecimentFinishedObj": "@%s.done" % t,
                                      "mHaveSpecimentCountTxt": "@%s.count" % t, "mFillImg": "@%s.fill" % t,
                                      "mDoingSpecimentDownTimeTxt": "@%s.time" % t}],
                [node("All", [460, 300], None, [card("#F4EBD0", True), button(c, "ButtonClick", target="@" + t)], [
                    # Inset, so its square corners stay inside the card's round ones.
                    node("Bg", [410, 250], None, [image("#E8DCC0")], tag=t + ".bg"),
                    figure([-120, 10], t + ".fig", 0.7),
                    label("Name", "", 34, [100, 100], [240, 50], "#3A2A1A", tag=t + ".name"),
                    node("No", [240, 80], [100, 20], [], [stretch("L", [text("未收集", 30, "#8A7A6A")])],
                         tag=t + ".no"),
                    node("Have", [240, 80], [100, 20], [], [
                        node("Back", [200, 24], [0, 0], [image("#5A4A3A")]),
                        node("Fill", [200, 24], [0, 0], [dict(image("#6CC24A"), type="Filled", fillMethod="Horizontal")],
                             tag=t + ".fill"),
                        label("Count", "", 28, [0, -34], [200, 40], "#3A2A1A", tag=t + ".count")], tag=t + ".have",
                         active=False),
                    node("Full", [240, 60], [100, 20], [badge("#C9A227")], [stretch("L", [text("已集齐", 28)])],
                         tag=t + ".full", active=False),
                    node("Doing", [240, 70], [100, -80], [badge("#3A6EA5")], [
                        node("Time", [240, 70], None, [text("", 30, WHITE)], tag=t + ".time")], tag=t + ".doing",
                         active=False),
                    node("Done", [240, 70], [100, -80], [badge("#3F8E5A")], [stretch("L", [text("可领取", 30)])],
                         tag=t + ".done", active=False)], tag=t + ".all")],
                tag=t)


def mantis_specimen_dialog():
    c = "MantisSpecimenDialog"
    w, h = 1020, 1760
    tabs, tab_refs = quality_tabs("stab", h / 2 - 170, w - 40)
    line = node("Line", [960, 310], None,
                [{"$type": "SepcimentLineItem", "mMantisSpecimentItem1": "@cell1", "mMantisSpecimentItem2": "@cell2"}],
                [specimen_cell(1, -240), specimen_cell(2, 240)], tag="line", active=False)
    # The lines start under the tabs and run down to the workbenches.
    rows = node("Rows", [960, 1200], [0, 40],
                [{"$type": "VerticalLayoutGroup", "spacing": 12, "childAlignment": "UpperCenter"}], [line],
                tag="rows")
    slots = node("Slots", [w - 40, 280], [0, -h / 2 + 180], [], [slot_view(i) for i in range(3)])
    body = panel("Panel", [w, h], [0, 0], [title("标本制作", h / 2 - 50, w), close(c, [w / 2 - 50, h / 2 - 50])]
                 + tabs + [rows, slots])
    return dialog(c, {"mProductionStageItems": ["@slot%d" % i for i in range(3)], "mQulityTabs": tab_refs,
                      "mLineTemplate": "@line", "mLineParent": "@rows"}, [body])


def mantis_specimen_doing_dialog():
    c = "MantisSpecimenDoingDialog"
    w, h = 860, 1200
    lines = []
    for i in range(4):
        t = "body%d" % i
        lines.append(node("Bonus%d" % i, [700, 70], [0, -90 - 80 * i],
                          [{"$type": "BodyItem", "mLabelImg": "@%s.label" % t, "mDesTxt": "@%s.des" % t,
                            "mLabelSprites": [UI + "btn_9E9E9E.png", UI + "btn_F2A93B.png"],
                            "mTxtColors": ["#9A9A9A", "#FFE9A8"]}],
                          [node("Label", [60, 60], [-310, 0], [image(WHITE, False, UI + "btn_9E9E9E.png")],
                                tag=t + ".label"),
                           node("Des", [600, 60], [30, 0], [text("", 30, WHITE, "MiddleLeft")], tag=t + ".des")],
                          tag=t))
    return dialog(c, {"mMantisUiRoot": "@fig", "mNameTxt": "@name", "mBodyItem": ["@body%d" % i for i in range(4)],
                      "mDownText": "@time", "mStartObj": "@start"}, [
        panel("Panel", [w, h], [0, 0], [
            title("制作标本", h / 2 - 50, w), close(c, [w / 2 - 50, h / 2 - 50]),
            figure([0, 260], "fig", 1.1),
            label("Name", "", 46, [0, 60], [600, 70], GOLD, tag="name")] + lines + [
            node("TimePanel", [500, 60], [0, -430], [], [
                label("Label", "制作时间", 30, [-140, 0], [200, 50], SOFT),
                node("Time", [260, 50], [110, 0], [text("", 32, WHITE)], tag="time")]),
            btn("Start", "开始制作", [0, -520], [340, 110], c, "ButtonClick", "StartMake", "btn_3F8E5A.png",
                tag="start")])])


# The advertisement mark the other skip and redraw buttons show, lit and used up.
AD_ICON = "Dialog/ChapterChooseTalent/Res/"


def common_ad_pop_dialog():
    c = "CommonAdPopDialog"
    return dialog(c, {"mDesTxt": "@des", "mResumeCountTxt": "@count", "mAdImg": "@ad",
                      "mAdSprites": [AD_ICON + "icon_ad.png", AD_ICON + "icon_ad_used.png"], "mAdBtnImg": "@adBtn",
                      "mAdBtnSprites": [UI + "btn_3F8E5A.png", UI + "btn_9E9E9E.png"]}, [
        panel("Panel", [800, 640], [0, 0], [
            title("跳过等待", 270, 800), close(c, [350, 270]),
            node("Des", [700, 160], [0, 100], [text("观看广告后立即完成制作", 34, WHITE)], tag="des"),
            label("CountLabel", "今日剩余", 30, [-80, -20], [200, 50], SOFT),
            label("Count", "", 34, [80, -20], [160, 50], GOLD, tag="count"),
            node("AdBtn", [340, 110], [0, -180], [dict(image(WHITE, True, UI + "btn_3F8E5A.png"), type="Sliced"),
                                                  button(c, "ButtonClick", "AdBtn")],
                 [node("Ad", [64, 64], [-120, 0], [image(WHITE, False, AD_ICON + "icon_ad.png")], tag="ad"),
                  node("Label", [220, 80], [30, 0], [text("看广告", 36, WHITE)])], tag="adBtn")])])


# A part picture is the part where the whole figure has it, on the figure's 200 by 160 canvas. Shown
# alone, each is moved so the part's middle lies on its frame's and enlarged to fill the frame:
# name -> (scale, middle of the drawn part from the canvas's middle, x right and y up). The claw and
# the legs are shown together and share one shift.
PART_FIT = {"Head": (2.0, (64, 30)), "Zhua1": (1.3, (13, -30)), "Zhua2": (1.3, (13, -30)),
            "Body": (1.4, (-7, -7))}


def part_picture(name, tag, active=True):
    k, (dx, dy) = PART_FIT[name]
    n = node(name, [200, 160], [-k * dx, -k * dy], [image()], tag=tag, active=active)
    n["transform"]["localScale"] = [k, k, 1]
    return n


def part_pictures(prefix):
    return [node("Head", [160, 160], [0, 0], [image()], tag=prefix + "head"),
            node("Zhua1", [160, 160], [0, 0], [image()], tag=prefix + "zhua1"),
            node("Zhua2", [160, 160], [0, 0], [image()], tag=prefix + "zhua2"),
            node("Body", [160, 160], [0, 0], [image()], tag=prefix + "body")]


def mantis_speciment_success_dialog():
    c = "MantisSpecimentSuccessDialog"
    frames = []
    names = ["头部", "前爪", "身体"]
    pics = {0: ["head"], 1: ["zhua1", "zhua2"], 2: ["body"]}
    for i in range(3):
        kids = [node("Light", [230, 230], None, [image("#FFE06680")])]
        kids += [part_picture(p.capitalize(), "r" + p) for p in pics[i]]
        kids.append(label("Name", names[i], 32, [0, -140], [220, 50], WHITE))
        # The frames take turns in one place over the quality plate.
        frames.append(node("Frame%d" % i, [240, 240], [0, 0], [], kids, tag="frame%d" % i,
                           active=i == 0))
    return stretch(c, [{"$type": c, "mChangeInterval": 0.2, "mSpeed": 2, "mDeSpeed": 1, "mMinSpeed": 0.8,
                        "mRemainTxtObj": "@remain", "mIsNewSignObj": "@new", "mQualityBgImg": "@qbg",
                        "mMantisHeadImg": "@rhead", "mMantisBodyImg": "@rbody", "mMantisZhua1Img": "@rzhua1",
                        "mMantisZhua2Img": "@rzhua2", "mMantisPartObjs": ["@frame%d" % i for i in range(3)]},
                       image(DIM, True), button(c, "ButtonClick")], [
        panel("Panel", [900, 1000], [0, 0], [
            title("标本制作完成", 450, 900),
            node("QualityBg", [440, 690], [0, 0], [image()], tag="qbg")] + frames + [
            node("New", [100, 50], [170, 300], [badge("#D03030")], [stretch("L", [text("新", 32)])], tag="new",
                 active=False),
            label("Remain", "点击继续", 34, [0, -420], [400, 60], SOFT, tag="remain")])])


def mantis_sepciment_make_finished_dialog():
    c = "MantisSepcimentMakeFinishedDialog"
    w, h = 860, 1200
    rewards = []
    for i in range(3):
        x = -200 + 200 * i
        rewards += [goods("Goods%d" % i, [x, -260], tag="g%d" % i),
                    node("Got%d" % i, [140, 140], [x, -260], [image("#000000A0")], tag="got%d" % i, active=False)]
    return dialog(c, {"mMantisUiRoot": "@fig", "mNameTxt": "@name", "mMantisTypeImg": "@caption",
                      "mMantisTypeSprites": [SPECIMEN_RES + "txt_biaoben_%s.png" % n for n in ("tou", "zhua", "shen")],
                      "mMantisHeadImg": "@head", "mMantisZhua1Img": "@zhua1", "mMantisZhua2Img": "@zhua2",
                      "mMantisBodyImg": "@body", "mRewardItems": ["@g%d" % i for i in range(3)],
                      "mHaveGetObjs": ["@got%d" % i for i in range(3)], "mSpineObj": "@effect"}, [
        panel("Panel", [w, h], [0, 0], [
            title("获得标本", h / 2 - 50, w), close(c, [w / 2 - 50, h / 2 - 50], method="CloseBtnClick", arg=None),
            node("Effect", [380, 380], [-180, 250], [image("#FFE06640")], tag="effect", active=False),
            figure([-180, 250], "fig", 1.0),
            label("Name", "", 44, [-180, 30], [400, 70], GOLD, tag="name"),
            node("Part", [240, 240], [200, 260], [image("#00000040")], [
                part_picture(n, t, active=False)
                for n, t in (("Head", "head"), ("Zhua1", "zhua1"), ("Zhua2", "zhua2"), ("Body", "body"))]),
            node("Caption", [200, 60], [200, 100], [image()], tag="caption"),
            label("RewardLabel", "标本奖励", 32, [0, -140], [300, 50], SOFT)] + rewards + [
            btn("Collect", "领取", [0, -h / 2 + 100], [320, 120], c, "ButtonClick", sprite="btn_3F8E5A.png")])])


def main():
    save("Dialog/MantisHandbook/MantisHandbookDialog.json", mantis_handbook_dialog())
    save("Dialog/MantisHandbook/MantisHandbookInfoDialog.json", mantis_handbook_info_dialog())
    save("Dialog/MantisHandbook/MantisHandbookPartDialog.json", mantis_handbook_part_dialog())
    save("Dialog/MantisCarrerDialog/MantisCarrerDialog.json", mantis_carrer_dialog())
    save("Dialog/MantisStatusMsgDialog/MantisStatusMsgDialog.json", mantis_status_msg_dialog())
    save("Dialog/ObtainStatueDialog/ObtainStatueDialog.json", obtain_statue_dialog())
    save("Dialog/NewGetMantisDialog/NewGetMantisDialog.json", new_get_mantis_dialog())
    save("Dialog/MantisSpecimenDialog/MantisSpecimenDialog.json", mantis_specimen_dialog())
    save("Dialog/MantisSpecimenDialog/MantisSpecimenDoingDialog.json", mantis_specimen_doing_dialog())
    save("Dialog/Common/CommonAdPopDialog.json", common_ad_pop_dialog())
    save("Dialog/MantisSpecimenDialog/MantisSpecimentSuccessDialog.json", mantis_speciment_success_dialog())
    save("Dialog/MantisSpecimenDialog/MantisSepcimentMakeFinishedDialog.json", mantis_sepciment_make_finished_dialog())


if __name__ == "__main__":
    main()
