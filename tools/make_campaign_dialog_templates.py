#!/usr/bin/env python3
"""Writes the templates of the duel skill pick, the boss dungeon ladder and its result, the daily
dungeon list, level and purchase dialogs and the idle reward dialog, under assets/Dialog.
The goods icons are copies of the reward list's icon, so every reward looks alike.
Run from the checkout: python3 tools/make_campaign_dialog_templates.py
"""
import copy
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figure_paths import BOSS_FIGURE, BOSS_FIGURES  # noqa: E402
from make_mantis_info_templates import card  # noqa: E402
from make_mantis_info_templates import badge, card, icon  # noqa: E402
from make_mantis_info_templates import (GOLD, ROOT, WHITE, button, image, label, node, stretch, text,  # noqa: E402
                                        text_button, write)

UI = "Common/ImageRes/UI/"
RES_TALENT = "Dialog/ChapterChooseTalent/Res/"
RES_BOSS = "Dialog/BossDungeonDialog/Res/"
DIM = "#000000C0"
PANEL_SPRITE = UI + "panel_2B3A4A.png"


def panel(name, size, pos, children, tag=None):
    return node(name, size, pos, [dict(image(WHITE, True, PANEL_SPRITE), type="Sliced")], children, tag=tag)


def sprite_button(name, caption, pos, size, sprite, component, method, arg=None, tag=None, target="", active=True,
                  font=40):
    return node(name, size, pos, [dict(image(WHITE, True, UI + sprite), type="Sliced"),
                                  button(component, method, arg, target)],
                [stretch("Label", [text(caption, font, WHITE)])], tag=tag, active=active)


def goods(name, pos=None, active=False, tag=None):
    """The reward list's goods icon; its field paths are rebased once its place is known."""
    with open(os.path.join(ROOT, "Dialog/Common/ShowRewardPropsDialog.json"), encoding="utf-8") as f:
        shipped = json.load(f)
    p = next(c for c in shipped["children"] if c["name"] == "Panel")
    item = copy.deepcopy(next(c for c in p["children"] if c["name"] == "GoodsItem"))
    item["name"] = name
    item["active"] = active
    if pos is not None:
        item["transform"]["anchoredPosition"] = pos
    item["_goods"] = True
    if tag:
        item["_tag"] = tag
    return item


def rebase_goods(root):
    def rebase(v, new):
        if isinstance(v, str) and (v == "Panel/GoodsItem" or v.startswith("Panel/GoodsItem/")):
            return new + v[len("Panel/GoodsItem"):]
        if isinstance(v, list):
            return [rebase(x, new) for x in v]
        if isinstance(v, dict):
            return {k: rebase(x, new) for k, x in v.items()}
        return v

    def walk(n, path):
        if n.pop("_goods", False):
            for k in ("components", "children"):
                if k in n:
                    n[k] = rebase(n[k], path)
        for c in n.get("children", []):
            walk(c, c["name"] if not path else path + "/" + c["name"])
    walk(root, "")
    return root


def save(path, tree):
    write(path, rebase_goods(tree))


def dialog_root(name, comps, children):
    return stretch(name, list(comps) + [image(DIM, True)], children)


def row_layout(spacing=16):
    return {"$type": "HorizontalLayoutGroup", "spacing": spacing, "childAlignment": "MiddleCenter"}


# ---- the duel skill pick ----

def talent_card(i, x):
    tag = "card%d" % i
    return node("Card%d" % i, [290, 560], [x, 30],
                [{"$type": "ChapterTalentItem", "mBgImg": "@%s.bg" % tag, "mTalentNameTxt": "@%s.name" % tag,
                  "mTalentImg": "@%s.icon" % tag, "mDesTxt": "@%s.des" % tag},
                 button("ChapterTalentItem", "ButtonClick", target="@" + tag)],
                [stretch("Bg", [dict(image(WHITE, True, UI + "panel_F4EBD0.png"), type="Sliced")], tag=tag + ".bg"),
                 node("Icon", [180, 180], [0, 140], [image()], tag=tag + ".icon"),
                 label("Name", "", 44, [0, 0], [260, 64], "#5A3A12", tag=tag + ".name"),
                 node("Des", [250, 200], [0, -150], [text("", 32, "#6B5B45")], tag=tag + ".des")],
                tag=tag)


def chapter_random_talent_dialog():
    cards = [talent_card(i, x) for i, x in enumerate((-310, 0, 310))]
    refresh = node("AdRefresh", [380, 130], [0, -420],
                   [dict(image(WHITE, True, UI + "btn_F2A93B.png"), type="Sliced"),
                    button("ChapterRandomTalentDialog", "ButtonClick", "AdRefresh")],
                   [node("AdIcon", [72, 72], [-120, 0], [image(WHITE, False, RES_TALENT + "icon_ad.png")], tag="adIcon"),
                    node("Label", [240, 100], [40, 0], [text("刷新技能", 40)])], tag="adBg")
    body = panel("Panel", [1000, 1120], [0, 0],
                 [label("Title", "选择一个技能", 60, [0, 470], [800, 90], GOLD)] + cards + [refresh])
    return dialog_root("ChapterRandomTalentDialog", [{
        "$type": "ChapterRandomTalentDialog",
        "mBtnSprites": [UI + "btn_F2A93B.png", UI + "btn_9E9E9E.png"],
        "mAdSprites": [RES_TALENT + "icon_ad.png", RES_TALENT + "icon_ad_used.png"],
        "mAdBtnBgImg": "@adBg", "mAdIconImg": "@adIcon",
        "mChapterTalentItems": ["@card%d" % i for i in range(3)]}], [body])


# ---- the boss dungeon ----

# The list overlaps consecutive cells by 352.7; a cell this tall leaves a pitch a little longer
# than a boss card, so the view, which stops on a cell's top edge, never shows half a card.
CELL_H = 960
PITCH = CELL_H - 352.7
BODY_X = 270
BODY_H = 560
# The card hangs from near the cell's top edge.
BODY_Y = CELL_H / 2 - 24 - BODY_H / 2


def boss_cell():
    """One boss: its body takes the left or right anchor, its connector leans up to the next boss."""
    body = node("Body", [400, BODY_H], [-BODY_X, BODY_Y], [dict(image(WHITE, True, UI + "panel_F4EBD0.png"), type="Sliced")], [
        node("Figure", [300, 300], [0, 100], [{"$type": "HeroUISkeletonCtr",
                                                "mSkeletonDataPaths": [BOSS_FIGURE % (k + 1)
                                                                       for k in range(BOSS_FIGURES)]}], tag="figure"),
        label("Name", "", 44, [0, -70], [400, 60], "#5A3A12", tag="name"),
        node("Rewards", [380, 110], [0, -150], [row_layout(10)], [goods("GoodsItem", active=False)], tag="rewards"),
        sprite_button("Challenge", "挑战", [0, -235], [260, 90], "btn_3F8E5A.png", "BossDungeonItem", "ButtonClick",
                      "Challenge", tag="challenge", target="@cell"),
        sprite_button("Clear", "扫荡", [0, -235], [260, 90], "btn_3B8ED0.png", "BossDungeonItem", "ButtonClick", "Clear",
                      tag="clear", target="@cell", active=False),
        node("Lock", [400, 90], [0, -235], [card("#5A4A3AE0")],
             [stretch("Text", [text("", 30, WHITE)], tag="lockTxt")], tag="lock", active=False),
    ], tag="body")
    # From this card's middle to the next boss's, one pitch up on the other side; the cards hide its ends.
    mid_y = round(BODY_Y + PITCH / 2, 1)
    length = round(math.hypot(2 * BODY_X, PITCH))
    lean = round(math.degrees(math.atan2(PITCH, 2 * BODY_X)), 1)
    line = node("Line", [length, 40], [0, mid_y], [image("#E8C77A")], tag="line")
    anchors = [node("BodyLeft", [10, 10], [-BODY_X, BODY_Y], tag="a0"),
               node("BodyRight", [10, 10], [BODY_X, BODY_Y], tag="a1")]
    line_anchors = [node("LineLeft", [10, 10], [0, mid_y], tag="l0"), node("LineRight", [10, 10], [0, mid_y], tag="l1")]
    line_anchors[0]["transform"]["localEulerAngles"] = [0, 0, lean]
    line_anchors[1]["transform"]["localEulerAngles"] = [0, 0, -lean]
    return node("Cell", [960, CELL_H], None, [
        {"$type": "BossDungeonItem", "mIcon": "@figure", "mName": "@name", "mGoodsItem": "@goods",
         "mGoodsItemParent": "@rewards", "mChallengeBtn": "@challenge", "mAchieveBtn": "@clear", "mLockBtn": "@lock",
         "mLockTxt": "@lockTxt", "mItem": "@body", "mItemTransform": ["@a0", "@a1"], "mLine": "@line",
         "mLineTransform": ["@l0", "@l1"]}], [line] + anchors + line_anchors + [body], tag="cell", active=False)


def boss_dungeon_dialog():
    cell = boss_cell()
    # The goods template inside the cell is found by tag once the tree is built.
    cell["children"][-1]["children"][2]["children"][0]["_tag"] = "goods"
    scroll = node("Scroll", [960, 1400], [0, -90], [
        {"$type": "ScrollRect", "content": "@content", "viewport": "@viewport", "horizontal": False, "vertical": True,
         "movementType": 2, "inertia": True},
        {"$type": "ReuseScrollRectCtrl"}, card("#1E2A22", True)], [
        stretch("Viewport", [image("#1E2A22", True), {"$type": "Mask", "showMaskGraphic": True}], [
            node("Content", [960, 1400], [0, 0], tag="content", amin=[0, 1], amax=[0, 1], pivot=[0, 1])],
            tag="viewport")], tag="scroll")
    body = panel("Panel", [1020, 1760], [0, 0], [
        label("Title", "首领副本", 60, [0, 800], [700, 90], GOLD),
        label("Times", "", 40, [0, 720], [700, 60], WHITE, tag="times"),
        text_button("Close", "X", [450, 800], [90, 90], "#9E3B3B", "BossDungeonDialog", "ButtonClick"),
        scroll, cell])
    return dialog_root("BossDungeonDialog", [{
        "$type": "BossDungeonDialog", "mTimesTxt": "@times", "mItemPrefab": "@cell", "mItemParent": "@content",
        "mScrollCtrl": "@scroll", "mScrollRect": "@scroll"}], [body])


def dungeons_over_dialog():
    body = panel("Panel", [900, 900], [0, 0], [
        label("Title", "挑战结束", 64, [0, 360], [700, 90], GOLD),
        label("Label", "通关波次:", 44, [-80, 240], [300, 70], WHITE, tag="labelTxt"),
        label("Count", "", 48, [120, 240], [200, 70], GOLD, tag="count"),
        node("Rewards", [820, 220], [0, 30], [row_layout(16)], [goods("GoodsItem", active=False, tag="goods")],
             tag="rewards"),
        label("NoReward", "未获得奖励", 44, [0, 30], [600, 80], "#B8C4CC", tag="noReward"),
        sprite_button("GetReward", "确定", [0, -320], [360, 130], "btn_3F8E5A.png", "DungeonsOverDialog", "ButtonClick",
                      "getReward")])
    return dialog_root("DungeonsOverDialog", [{
        "$type": "DungeonsOverDialog", "mNoGetRewardSignOBj": "@noReward", "mContentTran": "@rewards",
        "mRewardItem": "@goods", "mRemainLabelTxt": "@labelTxt", "mCountTxt": "@count"}], [body])


# ---- the daily dungeons ----

def day_dungeon_item():
    return node("Item", [940, 300], None, [
        {"$type": "DayDungeonItem", "mName": "@name", "mIcon": "@icon", "mTimesPanel": "@timesPanel",
         "mTimes": "@times", "mBtn": "@btn", "mClockPanel": "@clock", "mClockTxt": "@clockTxt"},
        dict(image(WHITE, True, UI + "panel_F4EBD0.png"), type="Sliced")], [
        node("Icon", [240, 240], [-320, 0], [image()], tag="icon"),
        label("Name", "", 52, [20, 70], [420, 80], "#5A3A12", tag="name", align="MiddleLeft"),
        node("Times", [560, 140], [150, -50], [], [
            node("Btn", [300, 110], [110, 0], [dict(image(WHITE, True, UI + "btn_3F8E5A.png"), type="Sliced"),
                                               button("DayDungeonItem", "ButtonClick", "Challenge", target="@item")],
                 [stretch("Label", [text("进入", 40)])], tag="btn"),
            node("TextBg", [270, 80], [-170, 0], [dict(badge("#2B3A4A"), type="Sliced")]),
            label("Text", "", 34, [-170, 0], [260, 80], WHITE, tag="times")], tag="timesPanel"),
        node("Clock", [560, 140], [150, -50], [card("#5A4A3AE0")],
             [stretch("Text", [text("", 32, WHITE)], tag="clockTxt")], tag="clock", active=False),
    ], tag="item", active=False)


def day_dungeon_dialog():
    body = panel("Panel", [1020, 1500], [0, 0], [
        label("Title", "每日副本", 60, [0, 680], [700, 90], GOLD, tag="title"),
        label("Countdown", "", 38, [0, 600], [900, 60], WHITE, tag="txt"),
        text_button("Close", "X", [450, 680], [90, 90], "#9E3B3B", "DayDungeonDialog", "ButtonClick"),
        node("List", [960, 1200], [0, -60], [{"$type": "VerticalLayoutGroup", "spacing": 24,
                                              "childAlignment": "UpperCenter"}], tag="list"),
        day_dungeon_item()], tag="panel")
    return dialog_root("DayDungeonDialog", [{
        "$type": "DayDungeonDialog", "mItemPrefab": "@item", "mParent": "@list", "mTxt": "@txt",
        "mPanelAnim": "@anim", "mCreatTime": 0.1}, {"$type": "PanelAnim"}], [body]) | {"_tag": "anim"}


def level_button(name, caption, arg, x, sprite="btn_3F8E5A.png", size=(300, 120), tag=None):
    return sprite_button(name, caption, [x, 0], list(size), sprite, "DayDungeonLevelDialog", "ButtonClick", arg, tag=tag)


def locked_arrow(arrow):
    """The next-difficulty arrow's locked look: grey, with a padlock on its corner."""
    arrow.setdefault("children", []).append(node("Padlock", [48, 48], [38, -38], [icon("lock")]))
    return arrow


def day_dungeon_level_dialog():
    arrow = lambda n, cap, x, arg, tag, color, active=True: text_button(  # noqa: E731
        n, cap, [x, 330], [110, 110], color, "DayDungeonLevelDialog", "ButtonClick", arg, tag=tag, active=active)
    body = panel("Panel", [980, 1400], [0, 0], [
        label("Name", "", 56, [0, 620], [700, 80], GOLD, tag="name"),
        text_button("Close", "X", [430, 620], [90, 90], "#9E3B3B", "DayDungeonLevelDialog", "ButtonClick", "Close"),
        node("Icon", [300, 300], [0, 380], [image()], tag="icon"),
        arrow("Left", "<", -300, "Left", "left", "#3B8ED0"),
        arrow("Right", ">", 300, "Right", "right", "#3B8ED0"),
        locked_arrow(arrow("NoRight", ">", 300, "NoRight", "noRight", "#6B6B6B", False)),
        label("PowerLabel", "难度", 40, [-70, 190], [160, 60], WHITE),
        label("Power", "", 52, [60, 190], [140, 70], GOLD, tag="power"),
        label("RewardTitle", "奖励", 40, [0, 110], [400, 60], "#E6E1D3"),
        node("Rewards", [900, 200], [0, -10], [row_layout(16)], [goods("GoodsItem", active=False, tag="goods")],
             tag="rewards"),
        node("Have", [900, 400], [0, -400], [], [
            label("Times0", "今日挑战次数已用完", 38, [0, 150], [800, 60], "#FF8A80", tag="times0"),
            label("Times1", "", 38, [0, 150], [800, 60], WHITE, tag="times1"),
            node("HaveBtns", [900, 140], [0, 20], [], [
                node("Cur", [900, 140], None, [], [level_button("Challenge", "挑战", "Challenge", 0)], tag="cur"),
                node("Pre", [900, 140], None, [], [
                    level_button("ClearPre", "扫荡上一级", "ClearPre", -170, "btn_3B8ED0.png", (320, 120), "clearPre"),
                    level_button("ClearCur", "扫荡", "ClearCur", 170)], tag="pre", active=False),
                node("Ad", [80, 80], [-180, 0], [image(WHITE, False, RES_TALENT + "icon_ad.png")], tag="ad0",
                     active=False)], tag="haveBtns"),
            node("NoBtns", [900, 140], [0, 20], [], [
                level_button("AD", "广告次数已用完", "AD", 0, "btn_9E9E9E.png", (420, 120))], tag="noBtns",
                 active=False),
            level_button("Pay", "购买次数", "Pay", 0, "btn_F2A93B.png")], tag="have"),
        node("NotHave", [900, 300], [0, -400], [], [
            label("Text", "今日次数已用完", 44, [0, 0], [800, 80], "#FF8A80")], tag="notHave", active=False),
    ])
    # The purchase button sits under the others.
    have = body["children"][-2]
    have["children"][-1]["transform"]["anchoredPosition"] = [0, -130]
    have["children"][-1]["_tag"] = "pay"
    return dialog_root("DayDungeonLevelDialog", [{
        "$type": "DayDungeonLevelDialog", "mName": "@name", "mPower": "@power", "mIcon": "@icon", "mLeft": "@left",
        "mRight": "@right", "mNoRight": "@noRight", "mGoodsItem": "@goods", "mParent": "@rewards",
        "mHavePanel": "@have", "mNotHavePanel": "@notHave", "mCurPowerPanel": "@cur", "mPrePowerPanel": "@pre",
        "mHaveTimesBtns": "@haveBtns", "mNoTimesBtns": "@noBtns", "mPayBtn": "@pay", "mAdBtns": ["@ad0"],
        "mTimesTexts": ["@times0", "@times1"], "mClearPreBtn": "@clearPre"}], [body])


def dungeon_pay_dialog():
    body = panel("Panel", [860, 640], [0, 0], [
        label("Title", "购买次数", 56, [0, 230], [600, 80], GOLD),
        node("Des", [760, 160], [0, 70], [text("", 40, WHITE)], tag="des"),
        label("Times", "", 36, [0, -50], [600, 60], "#B8C4CC", tag="times"),
        sprite_button("Cancel", "取消", [-190, -210], [300, 120], "btn_9E9E9E.png", "DungeonPayDialog", "ButtonClick",
                      "Cancel"),
        sprite_button("OK", "确定", [190, -210], [300, 120], "btn_3F8E5A.png", "DungeonPayDialog", "ButtonClick", "OK")])
    return dialog_root("DungeonPayDialog", [{"$type": "DungeonPayDialog", "mTimes": "@times", "mDes": "@des"}], [body])


# ---- the idle reward ----

def hang_up_dialog():
    body = panel("Panel", [940, 1060], [0, 0], [
        label("Title", "挂机奖励", 60, [0, 440], [700, 90], GOLD),
        text_button("Close", "X", [410, 440], [90, 90], "#9E3B3B", "HangUpDialog", "ButtonClick", "Close"),
        label("TimeLabel", "已累计", 40, [0, 320], [400, 60], "#E6E1D3"),
        label("DownTime", "", 64, [0, 240], [600, 90], WHITE, tag="downTime"),
        label("Remain", "", 34, [0, 160], [800, 60], "#B8C4CC", tag="remain"),
        node("Rewards", [820, 220], [0, -20], [row_layout(16)], [goods("GoodsItem", active=False, tag="goods")],
             tag="rewards"),
        sprite_button("OneGet", "领取", [-200, -330], [340, 130], "btn_3B8ED0.png", "HangUpDialog", "ButtonClick",
                      "OneGet"),
        node("Ads", [340, 130], [200, -330], [], [
            sprite_button("MultGet", "双倍领取", [0, 0], [340, 130], "btn_F2A93B.png", "HangUpDialog", "ButtonClick",
                          "MultGet"),
            node("AdIcon", [64, 64], [-140, 40], [image(WHITE, False, RES_TALENT + "icon_ad.png")])], tag="ads")])
    return dialog_root("HangUpDialog", [{
        "$type": "HangUpDialog", "mRemainTxt": "@remain", "mGoodsItemTemplate": "@goods",
        "mRewardParentTran": "@rewards", "mDownTimeTxt": "@downTime", "mAdsObject": "@ads", "mMinCount": 3}], [body])


def main():
    save("Dialog/ChapterChooseTalent/ChapterRandomTalentDialog.json", chapter_random_talent_dialog())
    save("Dialog/BossDungeonDialog/BossDungeonDialog.json", boss_dungeon_dialog())
    save("Dialog/BossDungeonDialog/DungeonsOverDialog.json", dungeons_over_dialog())
    save("Dialog/DayDungeonDialog/DayDungeonDialog.json", day_dungeon_dialog())
    save("Dialog/DayDungeonDialog/DayDungeonLevelDialog.json", day_dungeon_level_dialog())
    save("Dialog/DayDungeonDialog/DungeonPayDialog.json", dungeon_pay_dialog())
    save("Dialog/HangUpDialog/HangUpDialog.json", hang_up_dialog())


if __name__ == "__main__":
    main()
