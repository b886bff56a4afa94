#!/usr/bin/env python3
"""Writes the templates of the hero mantis screens under assets/Dialog: the hero detail, the
star-up result, the gallery with its cell, and the divine-cocoon draw with its rules popup.
Built with the mantis information templates' helpers, so cells and talent icons match.
Run from the checkout: python3 tools/make_hero_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_chapter_end_template import goods_cell, rebase  # noqa: E402
from make_lineup_templates import hero_cell as lineup_hero_cell  # noqa: E402
from make_mantis_info_templates import badge, card  # noqa: E402
from make_mantis_info_templates import band, icon  # noqa: E402
from make_mantis_info_templates import (GOLD, WHITE, button, image, label, mantis_cell, node,  # noqa: E402
                                        skill_item, stretch, text, text_button, write)

UI = "Common/ImageRes/UI/"
STAR = "Common/ImageRes/MantisHeroStars/img_shenpin_xingxing1.png"
STAR_GLOW = "Common/ImageRes/MantisHeroStars/img_shenpin_xingxing_guang.png"
MAX_STARS = 10
TALENTS = 6
ENOUGH = "#EDD9B4"
DIM = "#8FA3B0"


def panel(name, size, pos, children, tag=None, colour=WHITE):
    return node(name, size, pos, [dict(image(colour, True, UI + "panel_2B3A4A.png"), type="Sliced")], children,
                tag=tag)


def backdrop(name, comp, children):
    return stretch(name, [comp, image("#000000B0", True)], children)


def hero_figure(name, pos, size, tag):
    return node(name, [size, size], pos, [{"$type": "HeroUISkeletonCtr"}], tag=tag)


def hero_skill(name, pos, tag, size=120):
    return node(name, [size, size], pos, [{"$type": "HeroMantisSkillItem", "mSkillIcon": "@%s.icon" % tag},
                                          image("#00000001", True),
                                          button("HeroMantisSkillItem", "ButtonClick", target="@" + tag)],
                [node("Icon", [size - 12, size - 12], None, [image()], tag=tag + ".icon")], tag=tag)


def small_button(name, caption, pos, comp, arg, colour="#3F8E5A", size=(200, 76), method="ButtonClick"):
    return text_button(name, caption, pos, list(size), colour, comp, method, arg)


# ---- the hero detail ----

def hero_msg_dialog():
    c = "MantisHeroMsgDialog"
    w, h = 1000, 1640
    top = h / 2
    left = -w / 2 + 250
    stars = [node("Star%d" % i, [40, 40], [left - 180 + 40 * i, top - 620], [image(WHITE, False, STAR)],
                  tag="star%d" % i) for i in range(MAX_STARS)]
    attrs = []
    for i, caption in enumerate(["生命", "攻击", "攻速", "移速", "战力"]):
        y = top - 150 - 62 * i
        attrs += [label("AttrLabel%d" % i, caption, 34, [90, y], [140, 56], "#B8D4C0"),
                  label("Attr%d" % i, "0", 36, [300, y], [260, 56], GOLD if i == 4 else WHITE,
                        tag="power" if i == 4 else "attr%d" % i, align="MiddleLeft")]
    owned = stretch("Owned", children=[
        label("LevelCost", "", 32, [230, top - 500], [300, 50], ENOUGH, tag="levelCost"),
        small_button("UpLv", "升级", [230, top - 560], c, "UpLv"),
        label("ShardCost", "", 32, [-w / 2 + 250, top - 690], [300, 50], ENOUGH, tag="shardCost"),
        small_button("UpStar", "升星", [-w / 2 + 250, top - 750], c, "UpStar", "#C98B4F"),
        label("TalentCost", "", 30, [280, top - 820], [260, 50], ENOUGH, tag="talentCost"),
        small_button("UpTalent", "刷新天赋", [280, top - 880], c, "UpTalent", "#3A6EA5", (240, 76)),
    ], tag="owned")
    talents = [skill_item("Talent%d" % i, [-w / 2 + 90 + 130 * i, top - 990], "talent%d" % i, size=110)
               for i in range(TALENTS)]
    wear_talents = [skill_item("WearTalent%d" % i, [60 + 110 * i, -130], "wear%d" % i, size=90) for i in range(4)]
    cell = mantis_cell()
    cell["active"] = True
    cell["transform"]["anchoredPosition"] = [-260, -20]
    cell["transform"]["localScale"] = [0.7, 0.7, 1]
    subsidiary = node("Subsidiary", [w - 60, 380], [0, -h / 2 + 330], [image("#00000040")], [
        label("Title", "附属螳螂", 34, [-w / 2 + 150, 160], [220, 50], GOLD),
        node("Lock", [w - 60, 300], [0, -20], children=[
            label("LockTxt", "", 36, [0, 0], [800, 80], DIM, tag="lockTxt")], tag="lock"),
        node("Empty", [w - 60, 300], [0, -20], children=[
            text_button("Choose", "+ 选择附属螳螂", [0, 0], [420, 110], "#3F8E5A", c, "ButtonClick",
                        "SubsidiaryMantis")], tag="empty", active=False),
        node("Have", [w - 60, 300], [0, -20], children=[
            cell,
            label("HpLabel", "生命", 32, [0, 90], [120, 50], "#B8D4C0"),
            label("Hp", "0", 32, [200, 90], [220, 50], WHITE, tag="wearHp", align="MiddleLeft"),
            label("AtkLabel", "攻击", 32, [0, 30], [120, 50], "#B8D4C0"),
            label("Atk", "0", 32, [200, 30], [220, 50], WHITE, tag="wearAtk", align="MiddleLeft"),
            label("NoSkill", "暂无天赋", 30, [200, -130], [300, 50], DIM, tag="wearNoSkill"),
            text_button("Change", "更换", [380, 90], [150, 70], "#3A6EA5", c, "ButtonClick", "SubsidiaryMantis"),
        ] + wear_talents, tag="have", active=False),
    ], tag="subsidiary")
    gm = node("GM", [w, 80], [0, -h / 2 - 60], children=[
        small_button("Next", "GM:必出", [-300, 0], c, "nextDrawCard", "#9E3B3B", method="GMButtonClick"),
        small_button("Add", "GM:获得", [0, 0], c, "addHeroMantis", "#9E3B3B", method="GMButtonClick"),
        text_button("Remove", "GM:放生", [300, 0], [200, 76], "#9E3B3B", c, "GMButtonClick", "removeHeroMantis",
                    tag="gmRemove"),
    ], tag="gm", active=False)
    effect = node("LevelUpEffect", [420, 420], None, [image("#FFE06660")],
                  [label("Txt", "升级", 56, [0, 0], [420, 100], GOLD)], tag="effect", active=False)
    children = [
        node("Area", [440, 560], [left, top - 390], [image()], tag="areaBg"),
        hero_figure("Figure", [left, top - 400], 420, "figure"),
        node("Effects", [10, 10], [left, top - 400], children=[effect], tag="effectParent"),
        node("NameBg", [420, 76], [left, top - 70], [image()], [stretch("Name", [text("", 40, GOLD)], tag="name")],
             tag="nameBg"),
        # Inside the area's frame, clear of its edge.
        node("Quality", [84, 36], [left - 150, top - 150], [image()], tag="quality"),
        node("Career", [64, 64], [left + 160, top - 150], [image(WHITE, True), button(c, "ButtonClick", "CarrerBtn")],
             tag="career"),
        label("Level", "lv.1", 40, [100, top - 500], [140, 56], GOLD, tag="level"),
        node("SuperSkill", [150, 150], [-w / 2 + 560, top - 690], children=[
            node("Bg", [150, 150], None, [image("#F6D04A")], tag="superBg", active=False),
            hero_skill("Skill", [0, 0], "superSkill")]),
        label("SuperLabel", "大招", 30, [-w / 2 + 560, top - 790], [150, 44], GOLD),
        label("TalentTitle", "天赋", 34, [-w / 2 + 90, top - 900], [140, 50], GOLD),
        label("NoTalent", "暂无天赋", 34, [-60, top - 990], [360, 60], DIM, tag="noTalent"),
        text_button("Close", "X", [w / 2 - 50, top - 50], [80, 80], "#9E3B3B", c, "ButtonClick", "Close"),
        owned, subsidiary, gm,
    ] + stars + attrs + talents
    body = panel("Panel", [w, h], [0, 40], children)
    return backdrop(c, {
        "$type": c, "mOwnedObj": "@owned", "mSubsidiaryObj": "@subsidiary", "mSuperSkillItem": "@superSkill",
        "mSuperSkillBg": "@superBg", "mHeroSkeleton": "@figure", "mNameTxt": "@name", "mAreaBgImg": "@areaBg",
        "mCarrerImg": "@career", "mQualityImg": "@quality", "mNameBgImg": "@nameBg",
        "mAttrTxts": ["@attr%d" % i for i in range(4)], "mPowerTxt": "@power", "mLevelTxt": "@level",
        "mLevelCostTxt": "@levelCost", "mStarIcons": ["@star%d" % i for i in range(MAX_STARS)],
        "mShardTxt": "@shardCost", "mNoTalentObj": "@noTalent", "mTalentItems": ["@talent%d" % i for i in range(TALENTS)],
        "mTalentCostTxt": "@talentCost", "mLockObj": "@lock", "mLockTxt": "@lockTxt", "mHaveObj": "@have",
        "mEmptyObj": "@empty", "mWearMantisWidget": "@cell", "mWearHpTxt": "@wearHp", "mWearAttackTxt": "@wearAtk",
        "mWearNoSkillObj": "@wearNoSkill", "mWearTalentItems": ["@wear%d" % i for i in range(4)], "mGMObj": "@gm",
        "mGMRemoveBtn": "@gmRemove", "mLevelUpEffect": "@effect", "mLevelUpEffectParent": "@effectParent"}, [body])


# ---- the star-up result ----

STAR_STEP = 60
# The first star of either row stands this far from the arrow between them.
STAR_GAP = 70


def star_row(name, y, tag, side):
    """Five star places on one side of the arrow, the first nearest it: the stars shown fill from
    the arrow outwards, so the old row ends and the new row starts beside it."""
    return node(name, [10, 56], [0, y], children=[
        node("S%d" % i, [52, 52], [side * (STAR_GAP + STAR_STEP * i), 0], [image(WHITE, False, STAR)],
             tag="%s%d" % (tag, i))
        for i in range(5)])


def up_star_dialog():
    c = "HeroMantisUpStarDialog"
    w, h = 960, 1400
    # The quality card is drawn at its picture's size (440 x 690) around the figure; the star rows
    # and the numbers sit under it, its quality and career marks in its top corners.
    card_y = 170
    card_bottom = card_y - 345
    star_y = card_bottom - 55
    rows = []
    for i, (caption, old, new) in enumerate([("战力", "oldPower", "newPower"), ("生命", "oldHp", "newHp"),
                                             ("攻击", "oldAtk", "newAtk")]):
        y = star_y - 90 - 70 * i
        rows += [label("L%d" % i, caption, 36, [-320, y], [140, 56], "#B8D4C0"),
                 label("Old%d" % i, "0", 36, [-120, y], [220, 56], WHITE, tag=old),
                 label("Arrow%d" % i, "→", 36, [40, y], [60, 56], GOLD),
                 label("New%d" % i, "0", 36, [220, y], [240, 56], "#7FF927", tag=new)]
    # A glow behind each star reached, under the new star row's icons (a tier past five shares their places).
    effects = [node("Fx%d" % i, [96, 96], [STAR_GAP + STAR_STEP * (i % 5), star_y], [image(WHITE, False, STAR_GLOW)],
                    tag="fx%d" % i, active=False) for i in range(MAX_STARS)]
    children = [
        label("Title", "升星成功", 56, [0, h / 2 - 70], [500, 80], GOLD),
        node("Ring", [420, 420], [0, card_y], [image()], tag="ring"),
        hero_figure("Figure", [0, card_y], 400, "figure"),
        node("NameBg", [420, 76], [0, -20], [image()], [stretch("Name", [text("", 40, GOLD)], tag="name")],
             tag="nameBg"),
        node("Quality", [84, 36], [-150, card_y + 300], [image()], tag="quality"),
        node("Career", [64, 64], [160, card_y + 300], [image(WHITE, True), button(c, "ButtonClick", "CarrerBtn")],
             tag="career"),
        star_row("OldStars", star_y, "old", -1), label("StarArrow", "→", 40, [0, star_y], [60, 56], GOLD),
    ] + effects + [
        star_row("NewStars", star_y, "new", 1),
        node("Milestone1", [800, 90], [0, -560], [image("#00000050")],
             [stretch("T", [text("2星：属性大幅提升", 34, GOLD)])], tag="ms1", active=False),
        node("Milestone2", [800, 180], [0, -590], [image("#00000050")], [
            label("T", "3星：大招进化", 34, [-220, 0], [300, 60], GOLD),
            hero_skill("Skill1", [80, 0], "ms2a", 120), label("A", "→", 40, [190, 0], [60, 56], GOLD),
            hero_skill("Skill2", [300, 0], "ms2b", 120)], tag="ms2", active=False),
        text_button("Close", "X", [w / 2 - 50, h / 2 - 50], [80, 80], "#9E3B3B", c, "ButtonClick", "Close"),
    ] + rows
    return backdrop(c, {
        "$type": c, "mNameTxt": "@name", "mQualityImg": "@quality", "mNameBgImg": "@nameBg", "mCarrerImg": "@career",
        "mRingImg": "@ring", "mHeroSkeleton": "@figure", "mOldStarIcons": ["@old%d" % i for i in range(5)],
        "mNewStarIcons": ["@new%d" % i for i in range(5)], "mOldPowerTxt": "@oldPower", "mNewPowerTxt": "@newPower",
        "mOldHpTxt": "@oldHp", "mNewHpTxt": "@newHp", "mOldAttackTxt": "@oldAtk", "mNewAttackTxt": "@newAtk",
        "mStarEffects": ["@fx%d" % i for i in range(MAX_STARS)], "mMilestoneObj1": "@ms1", "mMilestoneObj2": "@ms2",
        "mMilestoneSkill1": "@ms2a", "mMilestoneSkill2": "@ms2b"}, [panel("Panel", [w, h], [0, 0], children)])


# ---- the gallery ----

def hero_cell():
    t = "hc"
    return node("HeroCell", [300, 420], None, [
        {"$type": "HeroMantisWidget", "mName": "@hc.name", "mCarrerImg": "@hc.career", "mLevelTxt": "@hc.level",
         "mStarTxt": "@hc.starTxt", "mStarIcon": "@hc.starIcon", "mStarObjs": [],
         "mShardTxt": "@hc.shard", "mShardFillImg": "@hc.fill", "mMaxStarObj": "@hc.max", "mCanUpStarObj": "@hc.up",
         "mRedDot": "@hc.red", "mFrameImg": "@hc.frame", "mQualityLabelImg": "@hc.quality", "mNameBgImg": "@hc.nameBg",
         "mHeadImg": "@hc.head"},
        image("#00000001", True), button("HeroMantisWidget", "ButtonClick", target="@" + t)], [
        node("Frame", [290, 410], None, [image()], tag="hc.frame"),
        node("Head", [220, 220], [0, 50], [dict(image(), preserveAspect=True)], tag="hc.head"),
        node("Quality", [84, 36], [-90, 175], [image()], tag="hc.quality"),
        node("Career", [56, 56], [100, 170], [image(WHITE, True), button("HeroMantisWidget", "CarrerBtnClick", target="@" + t)],
             tag="hc.career"),
        label("Level", "", 30, [-90, -70], [120, 40], WHITE, tag="hc.level"),
        node("StarIcon", [44, 44], [60, -70], [image()], tag="hc.starIcon"),
        label("StarTxt", "", 30, [105, -70], [50, 40], GOLD, tag="hc.starTxt"),
        node("NameBg", [260, 50], [0, -120], [image()], [stretch("Name", [text("", 30, GOLD)], tag="hc.name")],
             tag="hc.nameBg"),
        node("Bar", [240, 34], [0, -170], [image("#1E2A36")], [
            node("Fill", [0, 0], None, [dict(image("#6CC24A"), type="Filled", fillMethod="Horizontal", fillAmount=0)],
                 tag="hc.fill", amin=[0, 0], amax=[1, 1]),
            stretch("Shard", [text("", 24, WHITE)], tag="hc.shard"),
            stretch("Max", [text("满星", 24, GOLD)], tag="hc.max", active=False)]),
        node("Up", [40, 40], [130, -170], [image("#7FF927")], [stretch("A", [text("↑", 28, "#12301A")])], tag="hc.up",
             active=False),
        node("Red", [30, 30], [130, 195], [icon("red_dot")], tag="hc.red", active=False),
    ], tag=t, active=False)


def gallery_dialog():
    c = "MantisHeroDialog"
    # The grid grows with the heroes; the list scrolls inside the panel.
    content = node("Content", [980, 0], [0, 0],
                   [{"$type": "GridLayoutGroup", "cellSize": [300, 420], "spacing": [20, 20],
                     "padding": {"left": 0, "right": 0, "top": 20, "bottom": 20},
                     "childAlignment": "UpperCenter", "constraint": "FixedColumnCount", "constraintCount": 3},
                    {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                   [hero_cell()], tag="content", amin=[0.5, 1], amax=[0.5, 1], pivot=[0.5, 1])
    scroll = node("Scroll", [1000, 1580], [0, -70], [
        {"$type": "ScrollRect", "content": "@content", "viewport": "@viewport", "horizontal": False, "vertical": True,
         "movementType": 2, "inertia": True}, image("#00000001", True)], [
        stretch("Viewport", [image("#2B3A4A", True), {"$type": "Mask", "showMaskGraphic": False}], [content],
                tag="viewport")])
    return backdrop(c, {"$type": c, "mItemTemplate": "@hc", "mContentParent": "@content"}, [
        panel("Panel", [1040, 1760], [0, 0], [
            node("TitleBar", [1040, 110], [0, 825], [band()],
                 [stretch("Title", [text("神品螳螂", 52, GOLD)])]),
            text_button("Close", "X", [470, 825], [80, 80], "#9E3B3B", c, "ButtonClick", "Close"),
            scroll])])


# ---- the divine-cocoon draw ----

def draw_button(name, caption, pos, arg, img_tag, txt_tag, obj_tag, icon_tag=None, count_tag=None):
    c = "DrawCardDialog"
    children = [label("Caption", caption, 40, [0, 30], [300, 56], WHITE)]
    if icon_tag:
        children += [node("AdIcon", [56, 56], [-60, -30], [image()], tag=icon_tag),
                     label("AdCount", "", 34, [30, -30], [140, 50], WHITE, tag=count_tag)]
    else:
        children += [node("Coin", [44, 44], [-60, -30], [image(WHITE, False, "Common/ImageRes/Props/icon_diamond_god.png")]),
                     label("Cost", "", 34, [20, -30], [140, 50], ENOUGH, tag=txt_tag)]
    return node(name, [300, 150], pos, [image(WHITE, True, "Common/ImageBest/btn_tongyong_anniu.png"),
                                        button(c, "ButtonClick", arg)], children, tag=img_tag)


def draw_card_dialog():
    c = "DrawCardDialog"
    normal = node("Normal", [700, 160], [-170, -620], children=[
        draw_button("One", "开启1次", [-160, 0], "OpenDivineCocoon", "oneBg", "oneCost", None),
        draw_button("Ten", "开启10次", [170, 0], "TenOpenDivineCocoon", "tenBg", "tenCost", None)], tag="normal")
    ad = node("Ad", [320, 160], [370, -620], children=[
        draw_button("AdBtn", "免费开启", [0, 0], "AdOpenDivineCocoon", "adBg", None, None, "adIcon", "adCount")],
        tag="ad")
    body = stretch("Body", [{"$type": "CanvasGroup"}], [
        # Below the main screen's top bar and between its button columns, which stay shown beside it.
        node("Title", [700, 110], [0, 570], [band()], [stretch("T", [text("神秘茧", 56, GOLD)])]),
        text_button("Close", "X", [295, 570], [90, 90], "#9E3B3B", c, "ButtonClick", "Close"),
        text_button("Msg", "?", [-295, 570], [90, 90], "#3A6EA5", c, "ButtonClick", "MsgBtn"),
        # A base under the counter and the draw buttons, over the ground's own buttons below them
        # (the store, the quick sale), which would peek out between the draw buttons.
        node("Base", [1080, 340], [0, -590], [card("#16202A", True)]),
        # Dark enough that the ground's own counter under the cocoon does not show through the text.
        node("Pity", [760, 80], [0, -470], [card("#101010E8")], [
            label("A", "再开", 36, [-230, 0], [140, 60], WHITE),
            label("N", "", 44, [-110, 0], [100, 60], "#FFB24A", tag="remain"),
            label("B", "次必得稀有神品螳螂", 36, [150, 0], [420, 60], WHITE)]),
        normal, ad,
        text_button("GM", "GM:神钻", [-440, -780], [180, 70], "#9E3B3B", c, "GMButtonClick", "addDiamondGod",
                    active=False),
    ], tag="group")
    # Full screen: its cocoon field looks through to the ground, so a dialog left under it (the
    # chapter map the tutorial opens it from) is hidden until it closes.
    return stretch(c, [{
        "$type": c, "mHideLowerDialog": True, "mCanvasGroup": "@group", "mOpenAnimSpeed": 0.2,
        "mBgBtnSprites": ["Common/ImageBest/btn_tongyong_anniu.png", "Common/ImageBest/btn_tongyong_anniu5.png"],
        "mAdIconSprites": ["Dialog/DrawCardDialog/Image/icon_ad_on.png", "Dialog/DrawCardDialog/Image/icon_ad_off.png"],
        "mBgBtnImg": "@oneBg", "mBgTenBtnImg": "@tenBg", "mAdBtnImg": "@adBg", "mAdIconImg": "@adIcon",
        "mConsumeTxt": "@oneCost", "mTexConsumeTxt": "@tenCost", "mAdCountTxt": "@adCount",
        "mRemainRewardTxt": "@remain", "mNormalOpenObjs": ["@normal"], "mAdOpenObjs": ["@ad"]}], [body])


def draw_card_msg_dialog():
    c = "DrawCardMsgDialog"
    rules = ("1. 消耗神钻可开启神秘茧，有概率获得神品螳螂。\n2. 每日可观看广告免费开启，次数每日恢复。\n"
             "3. 累计开启达到保底次数，必得稀有神品螳螂。\n4. 已拥有满星的神品螳螂时，改为获得安慰奖励。")
    return backdrop(c, {"$type": c}, [panel("Panel", [900, 900], [0, 0], [
        node("TitleBar", [900, 100], [0, 400], [band()], [stretch("T", [text("规则说明", 48, GOLD)])]),
        node("Rules", [800, 600], [0, -20], [text(rules, 34, WHITE, "UpperLeft")]),
        text_button("Ok", "知道了", [0, -370], [260, 90], "#3F8E5A", c, "ButtonClick")])])


# ---- the temple appointment and the hero scene bar ----

SLOTS = 5


def portrait(name, pos, scale, tag):
    # The portrait is set at its native size (200 x 200); the node scales it into its box.
    n = node(name, [200, 200], pos, [{"$type": "MantisHeroUIRoot", "mHeroImg": "@%s.img" % tag}],
             [node("Image", [200, 200], None, [image()], tag=tag + ".img")], tag=tag)
    n["transform"]["localScale"] = [scale, scale, 1]
    return n


def appoint_slot(i, x):
    t = "slot%d" % i
    return node("Slot%d" % i, [180, 260], [x, 0], [
        {"$type": "MantisHeroAppointItem", "mObjectHave": "@%s.have" % t, "mObjectNotHave": "@%s.empty" % t,
         "mObjectUnlock": "@%s.lock" % t, "mMantisHeroUIRoot": "@%s.hero" % t, "mQualityBgImg": "@%s.qbg" % t,
         "mQualityImg": "@%s.q" % t, "mNameBgImg": "@%s.nameBg" % t, "mNameTxt": "@%s.name" % t,
         "mAddTxt": "@%s.add" % t, "mUnlockTxt": "@%s.lockTxt" % t}], [
        node("Have", [180, 260], None, children=[
            node("QualityBg", [180, 260], None, [image()], tag=t + ".qbg"),
            portrait("Hero", [0, 30], 0.75, t + ".hero"),
            node("Quality", [84, 36], [-45, 110], [image()], tag=t + ".q"),
            node("NameBg", [170, 44], [0, -70], [image()], [stretch("Name", [text("", 26, GOLD)], tag=t + ".name")],
                 tag=t + ".nameBg"),
            label("Add", "", 28, [0, -108], [170, 36], "#7FF927", tag=t + ".add")], tag=t + ".have"),
        node("Empty", [180, 260], None, [card("#22303C")], [stretch("L", [text("空位", 34, DIM)])],
             tag=t + ".empty", active=False),
        node("Lock", [180, 260], None, [card("#151C24")], [
            node("Icon", [100, 70], [0, 40], [icon("lock")]),
            # Small enough that a lock text of seven characters and a number keeps to one line.
            label("Txt", "", 20, [0, -50], [164, 80], DIM, tag=t + ".lockTxt")], tag=t + ".lock", active=False),
    ], tag=t)


def appoint_cell():
    # The lineup's hero cell; its mark reads as an appointment here.
    return lineup_hero_cell("ac", "任命中", [180, 240])


def appoint_dialog():
    c = "MantisHeroAppointDialog"
    slots = node("Slots", [1000, 270], [0, 455], children=[appoint_slot(i, -400 + 200 * i) for i in range(SLOTS)])
    scroll = node("Scroll", [960, 880], [0, -225], [
        {"$type": "ScrollRect", "content": "@acContent", "viewport": "@acViewport", "horizontal": False,
         "vertical": True, "movementType": 2, "inertia": True},
        {"$type": "ReuseScrollRectCtrl"},
        {"$type": "MantisHeroMantisScrollView", "mScrollCtrl": "@scroll", "mItemTemplate": "@ac",
         "mContentParent": "@acContent", "mItemGap": [10, 12]}, card("#17211B", True)], [
        stretch("Viewport", [image("#17211B", True), {"$type": "Mask", "showMaskGraphic": True}], [
            node("Content", [960, 900], [0, 0], tag="acContent", amin=[0, 1], amax=[0, 1], pivot=[0, 1])],
            tag="acViewport"), appoint_cell()], tag="scroll")
    body = panel("Panel", [1040, 1500], [0, 0], [
        node("TitleBar", [1040, 110], [0, 695], [band()], [stretch("T", [text("神殿任命", 52, GOLD)])]),
        text_button("Close", "X", [470, 695], [80, 80], "#9E3B3B", c, "ButtonClick", "Close"),
        label("Hint", "任命的神品螳螂按战力提升图腾产出", 30, [0, 625], [900, 44], "#B8D4C0"),
        slots,
        text_button("TempleUp", "神殿升阶", [0, 262], [300, 80], "#C98B4F", c, "ButtonClick", "TempleUp"),
        scroll], tag="panel")
    return backdrop(c, {"$type": c, "mMantisHeroAppointItemList": ["@slot%d" % i for i in range(SLOTS)],
                        "mScrollView": "@scroll", "mPanel": "@panel", "mStartPos": "@start", "mEndPos": "@end"}, [
        node("Start", [10, 10], [0, -1900], tag="start"), node("End", [10, 10], [0, 0], tag="end"), body])


def hero_scene_bar():
    c = "HeroMantisSceneUICtr"
    buttons = [("Gallery", "神品图鉴", "HeroMantisDialog", -390), ("Appoint", "神殿任命", "MantisHeroAppoint", -130),
               ("Build", "神殿升阶", "MantisHeroBuild", 130)]
    children = [text_button(n, cap, [x, 0], [240, 110], "#3A6EA5", c, "ButtonClick", arg) for n, cap, arg, x in buttons]
    children[0]["children"].append(stretch("Cover", [image("#000000A0", True)], tag="lieBiaoHide", active=False))
    back = text_button("Close", "返回", [390, 0], [240, 110], "#9E3B3B", c, "ButtonClick", "Close")
    back["children"].append(stretch("Cover", [image("#000000A0", True)], tag="closeHide", active=False))
    children.append(back)
    return node("HeroMantisSceneUI", [1080, 160], [0, 100], [
        {"$type": c, "mCloseHideObj": "@closeHide", "mLieBiaoHideObj": "@lieBiaoHide"}, card("#1E2A36", True)],
        children, amin=[0.5, 0], amax=[0.5, 0], pivot=[0.5, 0])


# ---- the temple upgrade and totems ----

TEMPLE = "Dialog/MantisHeroBuildDialog/Image/temple.png"
# The temple as the energy offer shows it: lit, its flame high.
TEMPLE_LIT = "Dialog/MantisHeroBuildDialog/Image/temple_lit.png"

TOTEMS = 3


def totem_item(i, y):
    t = "totem%d" % i
    c = "MantisHeroBuildItem"
    fx = node("LevelUp", [160, 160], [-330, 0], [{"$type": "HeroUISkeletonCtr"}], tag=t + ".fx")
    return node("Totem%d" % i, [960, 200], [0, y], [
        {"$type": c, "mIconImg": "@%s.icon" % t, "mNameTxt": "@%s.name" % t, "mLevelTxt": "@%s.level" % t,
         "mTextDes": ["@%s.des0" % t, "@%s.des1" % t], "mCostIconImg": "@%s.costIcon" % t,
         "mCostTxt": "@%s.cost" % t, "mCostBgImg": "@%s.costBg" % t, "mCostCaptionImg": "@%s.caption" % t,
         "mLevelUpSpine": "@%s.fx" % t, "mMaxLevelObj": "@%s.max" % t, "mUpgradeObj": "@%s.up" % t},
        card("#22303C", True)], [
        node("Icon", [120, 120], [-380, 0], [image()], tag=t + ".icon"),
        fx,
        label("Name", "", 36, [-170, 50], [240, 50], GOLD, tag=t + ".name", align="MiddleLeft"),
        label("Level", "", 32, [40, 50], [160, 50], WHITE, tag=t + ".level"),
        label("Des0", "", 28, [-120, 0], [340, 40], "#B8D4C0", tag=t + ".des0", align="MiddleLeft"),
        label("Des1", "", 28, [-120, -45], [340, 40], "#B8D4C0", tag=t + ".des1", align="MiddleLeft"),
        node("Up", [240, 160], [330, 0], children=[
            node("CostBg", [220, 120], [0, 0], [image(WHITE, True), button(c, "ButtonClick", target="@" + t)],
                 tag=t + ".costBg"),
            node("Caption", [120, 48], [0, 25], [image()], tag=t + ".caption"),
            node("CostIcon", [44, 44], [-55, -22], [image(WHITE, False, "Common/ImageRes/Props/jinbidui.png")],
                 tag=t + ".costIcon"),
            node("Cost", [140, 44], [25, -22], [dict(text("", 30, WHITE), supportRichText=True)], tag=t + ".cost")],
            tag=t + ".up"),
        node("Max", [200, 70], [330, 0], [badge("#C9A227")], [stretch("L", [text("已满级", 32, "#3A2A00")])],
             tag=t + ".max", active=False),
    ], tag=t)


def build_dialog():
    c = "MantisHeroBuildDialog"
    # The shipped font has no sparkle glyph: the light is the star picture.
    light = node("Light", [60, 60], None, [image(WHITE, sprite="Common/ImageRes/MantisHeroStars/img_shenpin_xingxing1.png")],
                 tag="light", active=False)
    items = [totem_item(i, 40 - 230 * i) for i in range(TOTEMS)]
    timing = node("Timing", [960, 130], [0, 360], children=[
        label("Hint", "升阶中", 34, [-360, 0], [200, 50], GOLD),
        node("Skip", [260, 100], [300, 0], [image(WHITE, True), button(c, "ButtonClick", "Skip")], [
            label("L", "加速", 34, [0, 20], [200, 44], WHITE),
            label("N", "", 28, [0, -22], [200, 40], ENOUGH, tag="skipCost")], tag="skipBg")], tag="timing", active=False)
    finish = node("Finish", [960, 130], [0, 360], children=[
        text_button("FinishBtn", "完成升阶", [300, 0], [260, 100], "#3F8E5A", c, "ButtonClick", "Finish")],
        tag="finish", active=False)
    build_finish = node("BuildFinish", [320, 60], [-300, 360], [image("#3F8E5A80")],
                        [stretch("L", [text("神殿建造完成", 34, GOLD)])], tag="buildFinish", active=False)
    up = node("TempleUp", [300, 100], [300, 360], [image(WHITE, True), button(c, "ButtonClick", "TempleUp")],
              [stretch("L", [text("神殿升阶", 38)])], tag="upBtn")
    body = panel("Panel", [1040, 1500], [0, 0], [
        node("TitleBar", [1040, 110], [0, 695], [band()], [stretch("T", [text("神殿升阶", 52, GOLD)])]),
        text_button("Close", "X", [470, 695], [80, 80], "#9E3B3B", c, "ButtonClick", "Close"),
        node("Temple", [260, 260], [0, 520], [{"$type": "HeroUISkeletonCtr"}, image(WHITE, False, TEMPLE)],
             # The name under the picture, not written across it.
             [label("T", "神殿", 44, [0, -150], [200, 70], GOLD)], tag="temple"),
        node("TempleFx", [10, 10], [0, 520], [{"$type": "HeroUISkeletonCtr"}], tag="templeFx"),
        label("Level", "", 44, [-330, 520], [240, 60], GOLD, tag="level"),
        # The bar under the temple's name, clear of the picture's steps.
        node("Bar", [800, 40], [0, 280], [image("#1E2A36")], [
            node("Fill", [0, 0], None, [dict(image("#F2A93B"), type="Filled", fillMethod="Horizontal", fillAmount=0)],
                 tag="fill", amin=[0, 0], amax=[1, 1]),
            stretch("Time", [text("", 28, WHITE)], tag="time")]),
        node("Max", [260, 80], [300, 360], [badge("#C9A227")], [stretch("L", [text("已达最高阶", 34, "#3A2A00")])],
             tag="max", active=False),
        up, timing, finish, build_finish,
        node("Lights", [10, 10], [0, 0], children=[light], tag="lights"),
    ] + items, tag="panel")
    return backdrop(c, {
        "$type": c, "mLevelTxt": "@level", "mProgressImg": "@fill", "mTimeTxt": "@time", "mUpgradeBtn": "@upBtn",
        "mUpgradeBtnImg": "@upBtn", "mMaxLevelObj": "@max", "mMantisHeroBuildItemList": ["@totem%d" % i for i in range(TOTEMS)],
        "mObjectTiming": "@timing", "mObjectFinish": "@finish", "mObjectBuildFinish": "@buildFinish",
        "mSkipCostTxt": "@skipCost", "mSkipBgImg": "@skipBg", "mPanel": "@panel", "mStartPos": "@start",
        "mEndPos": "@end", "mLightItemTemplate": "@light", "mLightItemParent": "@lights", "mLightItemMoveTime": 0.5,
        "mPointCount": 12, "mLevelUpSpine": "@templeFx", "mLightItemSpine": "@temple"}, [
        node("Start", [10, 10], [0, -1900], tag="start"), node("End", [10, 10], [0, 0], tag="end"), body])


# ---- the hero offers and temple energy ----

def goods_slots(prefix, count, pos, tag):
    """A row of goods cells; prefix is the row's path below the template root."""
    cell = goods_cell()
    slots = []
    for i in range(count):
        slot = rebase(cell, "Panel/GoodsItem", "%s/Slot%d" % (prefix, i))
        slot["name"] = "Slot%d" % i
        slot["_tag"] = "%s%d" % (tag, i)
        slot["transform"]["anchoredPosition"] = [0, 0]
        slots.append(slot)
    return node("Goods", [900, 200], pos, [{"$type": "HorizontalLayoutGroup", "spacing": 16,
                                            "childAlignment": "MiddleCenter"}], slots, tag=tag)


def offer_prices(y, c, arg="Buy", price_tag="price", fake_tag="fake"):
    return [label("Fake", "", 32, [-170, y + 10], [300, 50], DIM, tag=fake_tag),
            text_button("Buy", "", [150, y], [300, 110], "#3F8E5A", c, "ButtonClick", arg, tag="buyBtn"),
            node("Price", [300, 110], [150, y], [text("", 48, WHITE)], tag=price_tag)]


def offer_fields(c, goods_tag, slots, template=True):
    f = {"$type": c, "mFakePriceTxt": "@fake", "mPriceTxt": "@price", "mDiscountTxt": "@discount",
         "mTimeTxt": "@time", "mGoodsItems": ["@%s%d" % (goods_tag, i) for i in range(slots)],
         "mGoodsParent": "@" + goods_tag, "mHeroSkeleton": "@figure", "mQualityImg": "@quality", "mNameTxt": "@name"}
    if template:
        f["mGoodsTemplate"] = "@%s0" % goods_tag
    return f


def hero_look(y):
    return [node("Figure", [420, 420], [0, y], [{"$type": "HeroUISkeletonCtr"}, image("#FFFFFF10")], tag="figure"),
            node("Quality", [84, 36], [-200, y + 180], [image()], tag="quality"),
            label("Name", "", 44, [0, y - 230], [500, 60], GOLD, tag="name"),
            node("Discount", [140, 70], [330, y + 180], [badge("#D9534F")],
                 [stretch("T", [text("", 34, WHITE)], tag="discount")]),
            label("Time", "", 32, [0, y + 260], [500, 50], "#FFB24A", tag="time")]


def divine_gift_pack_dialog():
    c = "DivineGiftPackDialog"
    body = panel("Panel", [1000, 1500], [0, 0], [
        node("TitleBar", [1000, 110], [0, 695], [band()], [stretch("T", [text("神品礼包", 52, GOLD)])]),
        text_button("Close", "X", [450, 695], [80, 80], "#9E3B3B", c, "ButtonClick", "Close"),
        node("SkillIcon", [110, 110], [-380, -130], [image()], tag="skillIcon"),
        label("SkillDes", "", 30, [70, -130], [720, 110], "#B8D4C0", tag="skillDes", align="MiddleLeft"),
        goods_slots("Panel/Goods", 2, [0, -330], "gg"),
    ] + hero_look(240) + offer_prices(-600, c))
    return backdrop(c, offer_fields(c, "gg", 2) | {"mSkillIconImg": "@skillIcon", "mSkillDesTxt": "@skillDes"}, [body])


def store_item():
    c = "DivineGiftPackStoreItem"
    figure = node("Figure", [260, 260], [-320, 10], [{"$type": "HeroUISkeletonCtr"}], tag="si.figure")
    # The figure is drawn at its own size: scaled down, it stays within the row.
    figure["transform"]["localScale"] = [0.6, 0.6, 1]
    look = [figure,
            node("Quality", [84, 36], [-420, 120], [image()], tag="si.quality"),
            label("Name", "", 34, [-320, -120], [300, 50], GOLD, tag="si.name"),
            node("Discount", [120, 56], [420, 120], [badge("#D9534F")], [stretch("T", [text("", 28)], tag="si.discount")]),
            label("Time", "", 28, [100, 120], [300, 44], "#FFB24A", tag="si.time"),
            node("UpStar", [140, 44], [-100, 120], [image("#C98B4F")], [stretch("T", [text("升星礼包", 26)])],
                 tag="si.upStar", active=False),
            node("Divine", [140, 44], [-100, 120], [image("#3A6EA5")], [stretch("T", [text("神品礼包", 26)])],
                 tag="si.divine", active=False),
            label("Fake", "", 28, [120, -110], [240, 40], DIM, tag="si.fake"),
            text_button("Buy", "", [370, -100], [220, 90], "#3F8E5A", c, "ButtonClick", "Buy", target="@si"),
            node("Price", [220, 90], [370, -100], [text("", 40, WHITE)], tag="si.price")]
    cell = goods_cell()
    slots = []
    for i in range(2):
        slot = rebase(cell, "Panel/GoodsItem", "Panel/Scroll/Viewport/Items/Item/Goods/Slot%d" % i)
        slot["name"] = "Slot%d" % i
        slot["_tag"] = "si.g%d" % i
        slot["transform"]["localScale"] = [0.7, 0.7, 1]
        slots.append(slot)
    goods = node("Goods", [500, 160], [100, 10], [{"$type": "HorizontalLayoutGroup", "spacing": -40,
                                                   "childAlignment": "MiddleLeft"}], slots, tag="si.goods")
    return node("Item", [960, 340], None, [
        {"$type": c, "mFakePriceTxt": "@si.fake", "mPriceTxt": "@si.price", "mDiscountTxt": "@si.discount",
         "mTimeTxt": "@si.time", "mGoodsItems": ["@si.g0", "@si.g1"], "mGoodsTemplate": "@si.g0",
         "mGoodsParent": "@si.goods", "mHeroSkeleton": "@si.figure", "mQualityImg": "@si.quality",
         "mNameTxt": "@si.name", "mUpStarRoot": "@si.upStar", "mDivineRoot": "@si.divine"},
        card("#22303C", True)], look + [goods], tag="si", active=False)


def store_dialog():
    c = "DivineGiftPackStoreDialog"
    items = node("Items", [960, 0], [0, 0], [{"$type": "VerticalLayoutGroup", "spacing": 20,
                                              "childAlignment": "UpperCenter"},
                                             {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                 [store_item()], tag="items", amin=[0.5, 1], amax=[0.5, 1], pivot=[0.5, 1])
    scroll = node("Scroll", [980, 1340], [0, -60], [
        {"$type": "ScrollRect", "content": "@items", "viewport": "@siView", "horizontal": False, "vertical": True,
         "movementType": 2}, image("#00000001", True)], [
        stretch("Viewport", [image("#2B3A4A", True), {"$type": "Mask", "showMaskGraphic": False}], [items],
                tag="siView")])
    # The viewport sits between the scroll and the items, so the item's goods paths name it.
    body = panel("Panel", [1000, 1500], [0, 0], [
        node("TitleBar", [1000, 110], [0, 695], [band()], [stretch("T", [text("神品商店", 52, GOLD)])]),
        text_button("Close", "X", [450, 695], [80, 80], "#9E3B3B", c, "ButtonClick", "Close"), scroll])
    return backdrop(c, {"$type": c, "mItemTemplate": "@si", "mItemParent": "@items"}, [body])


def up_star_gift_dialog():
    c = "HeroUpStarGiftPackDialog"
    # The three marks in a row under the title, clear of the countdown and the figure.
    effects = [node("Fx%d" % i, [280, 56], [-310 + 310 * i, 580], [image("#FFE06650")],
                    [stretch("T", [text(["满星神品", "大招进化", "限时特惠"][i], 32, GOLD)])], tag="fx%d" % i,
                    active=False) for i in range(3)]
    body = panel("Panel", [1000, 1500], [0, 0], [
        node("TitleBar", [1000, 110], [0, 695], [band()], [stretch("T", [text("升星礼包", 52, GOLD)])]),
        text_button("Close", "X", [450, 695], [80, 80], "#9E3B3B", c, "ButtonClick", "Close"),
        node("Skills", [600, 140], [0, -140], children=[
            hero_skill("Skill1", [-120, 0], "sk1"),
            node("Slot2", [140, 140], [120, 0], children=[hero_skill("Skill2", [0, 0], "sk2")])]),
        goods_slots("Panel/Goods", 3, [0, -340], "ug"),
    ] + effects + hero_look(220) + offer_prices(-600, c))
    return backdrop(c, offer_fields(c, "ug", 3, template=False) | {
        "mSkillItem1": "@sk1", "mSkillItem2": "@sk2", "mEffectObjs": ["@fx%d" % i for i in range(3)]}, [body])


def temple_energy_dialog():
    c = "HeroMantisTempleEnergyDialog"
    tips = [node("Tip%d" % i, [820, 70], [0, 300 - 90 * i], [image("#00000040")], [
        label("Txt", "", 32, [0, 0], [780, 60], WHITE, tag="tip%d" % i, align="MiddleLeft")]) for i in range(4)]
    body = panel("Panel", [1000, 1200], [0, 0], [
        node("TitleBar", [1000, 110], [0, 545], [band()], [stretch("T", [text("神殿注能", 52, GOLD)])]),
        node("Temple", [300, 300], [0, -165], [image(WHITE, False, TEMPLE_LIT)]),
        text_button("Close", "X", [450, 545], [80, 80], "#9E3B3B", c, "ButtonClick", "close"),
        label("Fake", "", 32, [-200, -380], [300, 50], DIM, tag="fake"),
        node("Buy", [320, 110], [150, -380], [image(WHITE, True, "Common/ImageBest/btn_tongyong_anniu.png"),
                                             button(c, "ButtonClick", "buy")],
             [stretch("Price", [text("", 48, WHITE)], tag="price")], tag="buy"),
        node("Receive", [320, 110], [0, -380], [image(WHITE, True, "Common/ImageBest/btn_tongyong_anniu.png"),
                                               button(c, "ButtonClick", "receive")],
             [stretch("Txt", [text("", 44, WHITE)], tag="receiveTxt")], tag="receive", active=False),
    ] + tips)
    return backdrop(c, {"$type": c, "mTip": ["@tip%d" % i for i in range(4)], "mBuyBtn": "@buy",
                        "mReceiveBtn": "@receive", "mReceiveTxt": "@receiveTxt", "mFakePriceTxt": "@fake",
                        "mPriceTxt": "@price"}, [body])


def gift_pack_button():
    c = "DivineGiftPackButtonWidget"
    return node("DivineGiftPackButton", [160, 190], [0, 0], [{"$type": c, "mRoot": "@root", "mTimeTxt": "@time"}], [
        node("Root", [160, 190], None, [image("#00000001", True), button(c, "ButtonClick", "DivineGiftPackStore")], [
            node("Icon", [140, 140], [0, 20], [image(WHITE, False, UI + "icon_gift.png")],
                 # On a plate, readable over the box's ribbon.
                 [node("T", [96, 44], [0, -48], [badge("#6A3A8A")], [stretch("L", [text("神品", 30, "#FFF2A0")])])]),
            label("Time", "", 24, [0, -75], [160, 36], WHITE, tag="time")], tag="root", active=False)])


def main():
    write("Dialog/Common/MantisHeroMsgDialog.json", hero_msg_dialog())
    write("Dialog/Common/HeroMantisUpStarDialog.json", up_star_dialog())
    write("Dialog/MyMantisHeroDialog/MantisHeroDialog.json", gallery_dialog())
    write("Dialog/DrawCardDialog/DrawCardDialog.json", draw_card_dialog())
    write("Dialog/DrawCardDialog/DrawCardMsgDialog.json", draw_card_msg_dialog())
    write("Dialog/MantisHeroAppointDialog/MantisHeroAppointDialog.json", appoint_dialog())
    write("Scene/MainScene/HeroMantisSceneUI.json", hero_scene_bar())
    write("Dialog/MantisHeroBuildDialog/MantisHeroBuildDialog.json", build_dialog())
    write("Dialog/DivineGiftPackDialog/DivineGiftPackDialog.json", divine_gift_pack_dialog())
    write("Dialog/DivineGiftPackDialog/DivineGiftPackStoreDialog.json", store_dialog())
    write("Dialog/DivineGiftPackDialog/HeroUpStarGiftPackDialog.json", up_star_gift_dialog())
    write("Dialog/HeroMantisTempleEnergy/HeroMantisTempleEnergyDialog.json", temple_energy_dialog())
    write("Scene/MainScene/DivineGiftPackButton.json", gift_pack_button())


if __name__ == "__main__":
    main()
