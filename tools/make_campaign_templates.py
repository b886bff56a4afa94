#!/usr/bin/env python3
"""Writes the templates of the campaign dialogs: the chapter map with its chapter panel and land
list (assets/Dialog/ChapterMapDialog/ChapterMapDialog.json), the climbing tower and its daily
reward table (assets/Dialog/ClimbingTowerDialog/*.json). Built on the mantis information templates'
helpers; the goods icon is the shortage dialog's cell, as in the battle result.
Run from the checkout: python3 tools/make_campaign_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_chapter_end_template import goods_cell, rebase  # noqa: E402
from make_guide_templates import step  # noqa: E402
from make_mantis_info_templates import band, card  # noqa: E402
from make_mantis_info_templates import badge, card, face  # noqa: E402
from make_mantis_info_templates import (GOLD, LOCK, WHITE, button, image, label, node, point_refs, stretch,  # noqa: E402
                                        tag_paths, text, text_button, write)

UI = "Common/ImageRes/UI/"
TOWER_ART = "Dialog/ClimbingTowerDialog/Image/"
MAP_RES = "Dialog/ChapterMapDialog/Res/"
# Seats of one map page (SeatPoint indexes them) and the route lines of a road page (Line indexes
# them); every line has one slot per level of a chapter (LevelPosition 1..SLOTS).
SEATS = [(-180, 200), (180, -200)]
LINES = 3
SLOTS = 10
PAGE = (1000, 560)
FLOORS = 5


def panel_image(raycast):
    return dict(image(WHITE, raycast, UI + "panel_2B3A4A.png"), type="Sliced")


def tab(name, caption, pos, arg, tag, children=()):
    return node(name, [300, 100], pos, [image(WHITE, True, UI + "btn_9E9E9E.png"),
                                        button("ChapterMapDialog", "MainChapterOrLandClick", arg)],
                [stretch("Label", [text(caption, 40)])] + list(children), tag=tag)


# ---- the chapter map ----

def map_point():
    """One chapter's point on the map page: its island icon, name, reward line and marker spot."""
    return node("MapPoint", [260, 260], None, [
        {"$type": "MapItem", "mNameTxt": "@mp.name", "mUnlockTxt": "@mp.reward", "mMapIcon": "@mp.icon",
         "mSignObj": "@mp.sign"},
        image("#00000001", True), button("MapItem", "ButtonClick", "OpenChapterMsgDialog", target="@mp")], [
        node("Icon", [240, 240], None, [image()], tag="mp.icon"),
        node("NameBg", [300, 64], [0, -150], [image("#00000099")], [stretch("Name", [text("", 34, GOLD)], tag="mp.name")]),
        node("RewardFrame", [360, 50], [0, -205], [image("#3A2A1A99")],
             [stretch("Reward", [text("", 26, "#FFD27A")], tag="mp.reward")]),
        node("Sign", [10, 10], [0, 170], tag="mp.sign"),
    ], tag="mp", active=False)


def level_point():
    return node("LevelPoint", [90, 90], None, [
        {"$type": "Point", "mPointTxt": "@lp.txt", "mPointIconImg": "@lp.icon", "mRewardImg": "@lp.reward",
         "mBossIconImg": "@lp.boss"}], [
        node("Icon", [80, 80], None, [image()], tag="lp.icon"),
        node("Boss", [110, 110], None, [image()], tag="lp.boss", active=False),
        # Dark on the road's parchment.
        node("Txt", [120, 50], [0, -62], [text("", 30, "#5A3A12")], tag="lp.txt"),
        # A soft rounded plate under the reward mark, as the other icon slots have.
        node("RewardFrame", [70, 70], [0, 70], [dict(image(WHITE, False, UI + "slot_dark.png"), type="Sliced")],
             [node("Reward", [64, 64], None, [image()], tag="lp.reward")]),
    ], tag="lp", active=False)


def route_slots(line):
    """Slot positions of one route line: a winding road across the page, a different one per line."""
    w, h = PAGE
    out = []
    for k in range(SLOTS):
        x = -w / 2 + 70 + k * (w - 140) / (SLOTS - 1)
        wave = [(1, -1), (-1, 1), (1, 1)][line % 3]
        y = (110 if k % 2 == 0 else -110) * wave[0] + (40 * wave[1] if k % 4 < 2 else -40 * wave[1])
        out.append((x, y))
    return out


def road_page():
    lines = []
    for i in range(LINES):
        slots = [node("Slot%d" % k, [10, 10], list(p), tag="rl%d.s%d" % (i, k)) for k, p in enumerate(route_slots(i))]
        # The road under the points: short dark dashes between neighbouring slots.
        dashes = []
        pts = route_slots(i)
        for k in range(SLOTS - 1):
            (x0, y0), (x1, y1) = pts[k], pts[k + 1]
            for j in range(1, 4):
                t = j / 4
                dashes.append(node("Dash%d_%d" % (k, j), [16, 16], [x0 + (x1 - x0) * t, y0 + (y1 - y0) * t],
                                   [image("#6B4E2EAA")]))
        lines.append(node("Line%d" % i, list(PAGE), None,
                          [{"$type": "LineCtr", "mPointParents": ["@rl%d.s%d" % (i, k) for k in range(SLOTS)],
                            "mPointTemplate": "@lp"}], dashes + slots, active=False))
    return node("RoadPage", list(PAGE), None,
                [{"$type": "RoadCtr", "mLineCtrs": ["@road.l%d" % i for i in range(LINES)]}],
                [dict(l, _tag="road.l%d" % i) for i, l in enumerate(lines)] + [level_point()], tag="road", active=False)


def chapter_panel():
    # The panel fills the screen under the tabs, so no empty stretch of the map shows around it.
    down = node("Down", [1000, 1680], [0, -90], [panel_image(True)], [
        node("Illustration", [920, 360], [0, 590], [image()], tag="cm.peitu"),
        node("TitleBg", [600, 80], [0, 350], [image("#00000088")], [stretch("Title", [text("", 44, GOLD)], tag="cm.title")]),
        node("Roads", list(PAGE), [0, 0], [card("#C9B48A", True), {"$type": "Mask", "showMaskGraphic": True}],
             [node("ScrollRoot", list(PAGE), None, tag="cm.root")]),
        node("HintFrame", [900, 60], [0, -360], [image("#00000088")],
             [stretch("Hint", [text("", 30, "#FFD27A")], tag="cm.hint")]),
        text_button("StartChapter", "挑战", [0, -700], [360, 110], "#3F8E5A", "ChapterMsgDialog", "ButtonClick",
                    "StartChapter", target="@cm"),
        text_button("Close", "地图", [-380, -700], [200, 90], "#3A6EA5", "ChapterMsgDialog", "ButtonClick", "Close",
                    target="@cm"),
        text_button("OpenBigMap", "大地图", [380, -700], [200, 90], "#7A9A5A", "ChapterMsgDialog", "ButtonClick",
                    "OpenBigMap", target="@cm"),
        text_button("Close2", "X", [450, 790], [80, 80], "#9E3B3B", "ChapterMsgDialog", "ButtonClick", "Close2",
                    target="@cm"),
    ], tag="cm.down")
    # The panel's whole area takes the drags that page the roads.
    return stretch("ChapterMsg", [
        {"$type": "ChapterMsgDialog", "mScrollRoot": "@cm.root", "mRoadTemplate": "@road", "mPeiTuImg": "@cm.peitu",
         "mTitleTxt": "@cm.title", "mUnlockTxt": "@cm.hint", "mDownObjCtr": "@cm.down"},
        image("#00000080", True)], [down, road_page()], tag="cm")


def main_view():
    seats = [node("Seat%d" % i, [10, 10], list(p)) for i, p in enumerate(SEATS)]
    content = node("Content", [1080, 1500], [0, 0], [], [
        node("Ground", [1600, 1500], None, [image(WHITE, False, "Dialog/ChapterMapDialog/Image/map_ground.png")]),
        node("Seats", [10, 10], None, [], seats, tag="seats"),
        node("Role", [90, 120], None, [image("#E8C547")], [stretch("Label", [text("我", 44, "#3A2A1A")])],
             tag="role"),
    ], tag="content")
    return stretch("Main", [], [
        node("MapView", [1080, 1500], [0, -60], [card("#5E9140", True), {"$type": "Mask", "showMaskGraphic": True}],
             [content]),
        node("PassBanner", [800, 160], [0, 500], [image("#B8860BE0")], [stretch("Label", [text("通关成功", 64, WHITE)])],
             tag="banner", active=False),
        map_point(),
        chapter_panel(),
    ], tag="main")


# ---- the land list ----

def occupy_item(name, x, tag):
    def bonus(n, caption, y):
        return node(n + "Frame", [260, 44], [110, y], [image("#00000066")],
                    [label("Caption", caption, 26, [-70, 0], [110, 40], "#B8D4C0"),
                     label("Value", "", 28, [60, 0], [140, 40], WHITE, tag="%s.%s" % (tag, n))])
    return node(name, [500, 240], [x, 0], [
        {"$type": "OccupyItem", "mNameTxt": "@%s.name" % tag, "mChapterIcon": "@%s.icon" % tag,
         "mGoldEffectTxt": "@%s.gold" % tag, "mLeafTxt": "@%s.leaf" % tag, "mExpText": "@%s.exp" % tag,
         "mSkipTimePropTxt": "@%s.skip" % tag, "mGetSignObj": "@%s.got" % tag, "mLightObj": "@%s.light" % tag,
         "mUnlockObj": "@%s.open" % tag, "mLockObj": "@%s.lock" % tag, "mUnLockTxt": "@%s.lockTxt" % tag}], [
        node("Light", [520, 260], None, [image("#FFE06680")], tag=tag + ".light", active=False),
        node("Card", [500, 240], None, [panel_image(False)]),
        dict(node("Icon", [150, 150], [-150, 10], [image()], tag=tag + ".icon"),
             transform=dict(node("x", [150, 150], [-150, 10])["transform"], localScale=[0.65, 0.65, 1])),
        node("Name", [300, 50], [90, 85], [text("", 34, GOLD)], tag=tag + ".name"),
        bonus("gold", "金币", 30), bonus("leaf", "叶子", -20), bonus("exp", "经验", -70),
        node("skipFrame", [260, 44], [110, -110], [image("#00000066")],
             [label("Value", "", 28, [0, 0], [240, 40], WHITE, tag=tag + ".skip")], active=False),
        node("Open", [10, 10], None, [], tag=tag + ".open"),
        node("Lock", [500, 240], None, [image("#00000099")],
             [label("LockTxt", "", 30, [0, -80], [480, 44], "#FF8A80", tag=tag + ".lockTxt")],
             tag=tag + ".lock", active=False),
        node("Got", [120, 56], [-160, -90], [badge("#3F8E5A")], [stretch("Label", [text("已占领", 28)])],
             tag=tag + ".got", active=False),
    ], tag=tag)


def land_view():
    row = node("LandRow", [1000, 240], None, [
        {"$type": "OccupyMultItem", "mUpOccupyItem": "@up", "mDownOccupyItem": "@down"}],
        [occupy_item("Up", -230, "up"), occupy_item("Down", 230, "down")], tag="row", active=False)
    scroll = node("Scroll", [1000, 1300], [0, -120], [
        {"$type": "ScrollRect", "content": "@landContent", "viewport": "@landViewport", "horizontal": False,
         "vertical": True, "movementType": 2, "inertia": True},
        {"$type": "ReuseScrollRectCtrl"}, card("#17211B", True)], [
        stretch("Viewport", [image("#17211B", True), {"$type": "Mask", "showMaskGraphic": True}], [
            node("Content", [1000, 1300], [0, 0], tag="landContent", amin=[0, 1], amax=[0, 1], pivot=[0, 1])],
            tag="landViewport")], tag="landScroll")

    def header(n, caption, x):
        return node(n, [300, 80], [x, 640], [image("#00000088")],
                    [label("Caption", caption, 28, [0, 18], [280, 36], "#B8D4C0"),
                     label("Value", "+0%", 32, [0, -18], [280, 40], GOLD, tag="h." + n)])
    return stretch("Lands", [
        {"$type": "OccupyDialog", "mItemTemplate": "@row", "mContentParent": "@landContent",
         "mGoldEffectTxt": "@h.Gold", "mDiamondEffectTxt": "@h.Leaf", "mDiamondGodEffectTxt": "@h.Exp",
         "mSkipTimePropTxt": "@h.Skip", "mStartChallengeBgImg": "@entry",
         "mBgBtnSprites": [UI + "btn_9E9E9E.png", UI + "btn_3F8E5A.png"], "mGMBtn": "@gmLand",
         "mReuseScrollRectCtr": "@landScroll"}], [
        header("Gold", "金币产量", -330), header("Leaf", "叶子产量", 0), header("Exp", "经验产量", 330),
        node("Skip", [10, 10], [0, 700], [], [node("Value", [10, 10], None, [text("", 10)], tag="h.Skip")],
             active=False),
        scroll, row,
        node("Entry", [380, 110], [0, -830], [image(WHITE, True, UI + "btn_3F8E5A.png"),
                                             button("OccupyDialog", "ButtonClick", "entryGame", target="@lands")],
             [stretch("Label", [text("挑战", 44)])], tag="entry"),
        node("GM", [140, 70], [420, -830], [face("#555555"),
                                           button("OccupyDialog", "GM_ZHANLING", target="@lands")],
             [stretch("Label", [text("GM占领", 26)])], tag="gmLand", active=False),
    ], tag="lands")


def first_fight_steps():
    """The lead to the first fight, second step: the challenge button of the current level, framed
    (the main screen's chapter button carries the first)."""
    steps = [step("ClickChallengeGuide", "Click", mGuideGroupID=104, mGuideInx=2,
                  mClickImage="Main/ChapterMsg/Down/StartChapter", mGuideShape="Rect", mDelayTime=0.3,
                  mGuideTipsPosition="Top")]
    return {"name": "GuideSteps", "transform": {"$type": "RectTransform"},
            "components": [{"$type": "GuideCtrl", "mGuideList": steps}]}


def chapter_map():
    lock = node("Lock", [46, 56], [120, 30], [dict(image(sprite=LOCK), preserveAspect=True)], tag="landLock",
                active=False)
    return stretch("ChapterMapDialog", [
        {"$type": "ChapterMapDialog", "mHideLowerDialog": True, "mMainChapterAllObj": "@main",
         "mLandChapterObj": "@lands", "mOccupyDialog": "@lands", "mZhuXianImg": "@tabMain", "mToLandImg": "@tabLand",
         "mZhuXianSprites": [UI + "btn_9E9E9E.png", UI + "btn_3F8E5A.png"],
         "mToLandSprites": [UI + "btn_9E9E9E.png", UI + "btn_3F8E5A.png"],
         "mOccupyLandLockFlag": "@landLock", "mMapPointRoot": "@seats", "mCurContentRect": "@content",
         "mChapterPointObj": "@mp", "mRoleObj": "@role", "mGuoGuanZhanJiangObj": "@banner",
         "mChapterMsgDialog": "@cm"},
        image("#1E2A22", True)], [
        main_view(), land_view(),
        tab("MainTab", "主线", [-170, 880], 0, "tabMain"),
        tab("LandTab", "领地", [170, 880], 1, "tabLand", [lock]),
        text_button("Close", "X", [470, 880], [90, 90], "#9E3B3B", "ChapterMapDialog", "ButtonClick", "Close"),
        text_button("GM", "GM通关", [-440, 880], [160, 70], "#555555", "ChapterMapDialog", "GMButtonClick",
                    "skilChapter", active=False),
        first_fight_steps(),
    ])


# ---- the climbing tower ----

def goods(name, tag, scale=1.0):
    cell = rebase(goods_cell(), "Panel/GoodsItem", "@@" + tag)
    cell["name"] = name
    cell["_tag"] = tag
    cell["active"] = False
    if scale != 1.0:
        cell["transform"]["localScale"] = [scale, scale, 1]
    return cell


def place_cells(root):
    """A copied goods cell names its parts by "@@tag/..." paths; point them at where the cell is."""
    return point_refs(root, tag_paths(root, keep_tags=True), "@@")


def scaled(n, k):
    n["transform"]["localScale"] = [k, k, 1]
    return n


def target_goods():
    cell = goods("Goods", "targetGoods", 0.8)
    cell["active"] = True
    cell["transform"]["anchoredPosition"] = [150, 0]
    return cell


def tower_item(i):
    t = "fl%d" % i
    return node("Floor%d" % i, [900, 300], [0, -600 + 300 * i], [
        {"$type": "ClimbingTowerItem", "mBg": "@%s.bg" % t, "mTop": "@%s.top" % t, "mFloor": "@%s.floor" % t,
         "mPower": "@%s.power" % t, "mGoodsParent": "@%s.goods" % t, "mGoodsTemplate": "@%s.goodsTpl" % t,
         "mHeroParent": "@%s.heroes" % t, "mMantisTemplate": "@%s.mantisTpl" % t, "mHeroTemplate": "@%s.heroTpl" % t}], [
        node("Bg", [900, 300], None, [image(WHITE, False, TOWER_ART + "tower_floor.png")], [
            node("Floor", [900, 24], [0, -138], [image("#4A3B2A")]),
            node("WindowL", [90, 120], [-380, 40], [image(WHITE, False, TOWER_ART + "tower_window.png")]),
            node("WindowR", [90, 120], [380, 40], [image(WHITE, False, TOWER_ART + "tower_window.png")]),
        ], tag=t + ".bg"),
        # The tower foot fills its slot with ground, its name on a band right under the first floor.
        node("Top", [960, 300], [0, 0], [card("#4A3B1E")], [
            node("Band", [960, 80], [0, 110], [band("#8A7A62")], [stretch("Label", [text("塔底", 30, "#F4EBD0")])])],
             tag=t + ".top", active=False),
        # Figures are made at scale 1; their area shrinks them to the floor's height.
        # Between the floor's label on the left and its panel on the right.
        dict(node("Heroes", [1800, 700], [-60, -40], [{"$type": "HorizontalLayoutGroup", "spacing": 40,
                                                      "childAlignment": "MiddleCenter"}], tag=t + ".heroes"),
             transform=dict(node("x", [1800, 700], [-60, -40])["transform"], localScale=[0.3, 0.3, 1])),
        # The next floor's label and panel stand on the floor above, by its enemies.
        node("FloorFrame", [200, 60], [-330, 230], [badge("#3A2A1A")],
             [stretch("Label", [text("", 34, GOLD)], tag=t + ".floor")]),
        node("Current", [360, 270], [265, 300], [image("#000000A0")], [
            label("PowerCaption", "推荐战力", 26, [0, 100], [300, 36], "#B8D4C0"),
            label("Power", "", 32, [0, 64], [300, 40], "#FF8A80", tag=t + ".power"),
            # Icons are made at scale 1; their row shrinks them.
            scaled(node("Goods", [600, 230], [0, -40], [{"$type": "HorizontalLayoutGroup", "spacing": 8,
                                                          "childAlignment": "MiddleCenter"}],
                        [goods("GoodsTpl", t + ".goodsTpl")], tag=t + ".goods"), 0.55),
        ], active=False),
        node("MantisTpl", [500, 600], None, [{"$type": "MantisSpineRoot"}], tag=t + ".mantisTpl", active=False),
        node("HeroTpl", [500, 600], None, [{"$type": "HeroUISkeletonCtr"}], tag=t + ".heroTpl", active=False),
    ], tag="fl%d" % i)


def climbing_tower():
    # Top floor first: a lower floor draws its label and panel over the floor above it.
    floors = [tower_item(i) for i in reversed(range(FLOORS))]
    stops = [node("Stop%d" % k, [10, 10], [0, y], tag="stop%d" % k) for k, y in ((1, -300), (2, -120), (3, 0))]
    tower = node("TowerView", [960, 1200], [0, 90], [card("#2E3B4E", True), {"$type": "Mask", "showMaskGraphic": True}],
                 [node("Tower", [960, 1500], [0, 0], [], floors, tag="towerRoot")] + stops)
    panel = node("Panel", [1000, 1800], [0, 0], [panel_image(True)], [
        label("Title", "爬塔", 64, [0, 830], [600, 90], GOLD),
        tower,
        node("PowerFrame", [440, 70], [-260, -600], [image("#00000088")],
             [label("Caption", "我的战力", 28, [-120, 0], [160, 60], "#B8D4C0"),
              label("Value", "", 34, [80, 0], [240, 60], WHITE, tag="curPower")]),
        node("TargetFrame", [440, 150], [260, -600], [image("#00000088")], [
            label("Target", "", 30, [-60, 0], [300, 60], "#FFD27A", tag="target"),
            target_goods(),
        ]),
        node("DailyReward", [900, 110], [0, -735], [image("#00000088")], [
            label("Caption", "每日奖励", 30, [-330, 0], [200, 60], "#B8D4C0"),
            node("Received", [480, 90], [60, 0], [], [
                label("Done", "今日已领取", 30, [-110, 0], [240, 60], "#9E9E9E"),
                label("Time", "", 30, [120, 0], [220, 60], WHITE, tag="time")], tag="received", active=False),
            text_button("Receive", "领取", [330, 0], [200, 90], "#F2A93B", "ClimbingTowerDialog", "ButtonClick",
                        "Receive", tag="receive"),
        ], tag="reward", active=False),
        # Inside the panel's bottom edge.
        text_button("AllClear", "已通关", [0, -850], [360, 100], "#9E9E9E", "ClimbingTowerDialog", "ButtonClick",
                    "Challenge", tag="allClear", active=False),
        text_button("Challenge", "挑战", [0, -850], [360, 100], "#3F8E5A", "ClimbingTowerDialog", "ButtonClick",
                    "Challenge", tag="challenge"),
        text_button("Close", "X", [450, 850], [90, 90], "#9E3B3B", "ClimbingTowerDialog", "ButtonClick", "Close"),
    ], tag="panel")
    return stretch("ClimbingTowerDialog", [
        {"$type": "ClimbingTowerDialog", "mHideLowerDialog": True,
         "mClimbTowerDungeonItems": ["@fl%d" % i for i in reversed(range(FLOORS))],
         "mRoot": ["@towerRoot", "@stop1", "@stop2", "@stop3"], "mMoveTime": [0.2, 0.45, 0.4, 0.35],
         "mPanelAnim": "@panel", "mCurPower": "@curPower", "mTargetText": "@target", "mTime": "@time",
         "mGoodsItem": "@targetGoods", "mRewardObj": "@reward", "mRewardBtns": ["@received", "@receive"],
         "mChallengeBtns": ["@allClear", "@challenge"]},
        image("#000000C0", True)], [dict(panel, components=panel["components"] + [
            {"$type": "PanelAnim", "mScale": [{"mObj": "@panel", "mRoad": ["@scaleFrom", "@scaleTo"],
                                               "mAnimTime": [0.25]}], "mPlayStart": False}]),
            dict(node("ScaleFrom", [10, 10], None, tag="scaleFrom", active=False),
                 transform=dict(node("x", [10, 10])["transform"], localScale=[0.6, 0.6, 1])),
            node("ScaleTo", [10, 10], None, tag="scaleTo", active=False)])


def illustrate():
    row = node("Row", [900, 150], None, [
        {"$type": "ClimbTowerIllustrateItem", "mDes": "@ir.des", "mGoodsTemplate": "@ir.goodsTpl",
         "mGoodsParent": "@ir.goods", "mFinish": ["@ir.todo", "@ir.done"]}, image("#00000066")], [
        label("Des", "", 30, [-250, 0], [380, 60], WHITE, tag="ir.des"),
        scaled(node("Goods", [600, 220], [110, 0], [{"$type": "HorizontalLayoutGroup", "spacing": 8,
                                                     "childAlignment": "MiddleCenter"}],
                    [goods("GoodsTpl", "ir.goodsTpl")], tag="ir.goods"), 0.6),
        node("Todo", [120, 50], [380, 0], [badge("#555555")], [stretch("Label", [text("未达成", 26)])], tag="ir.todo"),
        node("Done", [120, 50], [380, 0], [badge("#3F8E5A")], [stretch("Label", [text("已达成", 26)])], tag="ir.done",
             active=False),
    ], tag="ir", active=False)
    panel = node("Panel", [980, 1400], [0, 0], [panel_image(True)], [
        label("Title", "每日奖励", 56, [0, 630], [600, 80], GOLD),
        node("List", [920, 1060], [0, 20], [{"$type": "VerticalLayoutGroup", "spacing": 12,
                                             "childAlignment": "UpperCenter"}], tag="irList"),
        text_button("Reward", "领取", [0, -600], [360, 110], "#F2A93B", "ClimbTowerIllustrateDialog", "ButtonClick",
                    "Reward", tag="irReward"),
        text_button("CannotReward", "今日已领取", [0, -600], [360, 110], "#9E9E9E", "ClimbTowerIllustrateDialog",
                    "ButtonClick", "Close", tag="irCannot", active=False),
        text_button("Close", "X", [440, 650], [90, 90], "#9E3B3B", "ClimbTowerIllustrateDialog", "ButtonClick", "Close"),
    ])
    return stretch("ClimbTowerIllustrateDialog", [
        {"$type": "ClimbTowerIllustrateDialog", "mItemTemplate": "@ir", "mItemParent": "@irList",
         "mRewardBtn": "@irReward", "mCannotRewardBtn": "@irCannot"}, image("#000000C0", True)], [panel, row])


def main():
    write("Dialog/ChapterMapDialog/ChapterMapDialog.json", place_cells(chapter_map()))
    write("Dialog/ClimbingTowerDialog/ClimbingTowerDialog.json", place_cells(climbing_tower()))
    write("Dialog/ClimbingTowerDialog/ClimbTowerIllustrateDialog.json", place_cells(illustrate()))


if __name__ == "__main__":
    main()
