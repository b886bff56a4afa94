#!/usr/bin/env python3
"""Writes the breeding ground's dialog templates: the egg hatching dialog, the special-egg prompt,
the new-mantis result, quick sell, the sell tip, the aptitude help, the stable-breeding notice, the
auto-breed warehouse, the breed helper dialog and the new-species notice. The talent icons and the
figures come from the mantis information templates' helpers, so the dialogs match the panel.
Run from the checkout: python3 tools/make_breed_dialog_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figure_paths import OPEN_EGG  # noqa: E402
from make_guide_templates import hatch_steps  # noqa: E402
from make_mantis_info_templates import badge  # noqa: E402
from make_mantis_info_templates import band, icon  # noqa: E402
from make_mantis_info_templates import (GOLD, PANEL, WHITE, button, image, label, mantis_figure, node,  # noqa: E402
                                        skill_item, stretch, text, text_button, write)
from make_battle_popup_templates import sprite_figure  # noqa: E402

UI = "Common/ImageRes/UI/"
RES = "Dialog/Common/Res/"
BTN = "Common/ImageBest/btn_tongyong_anniu.png"
DIM = "#000000B0"
SOFT = "#B8D4C0"
AD_KINDS = 4
WARE_SLOTS = 8


def panel(name, size, pos, children, tag=None):
    return node(name, size, pos, [dict(image(WHITE, True, UI + "panel_2B3A4A.png"), type="Sliced")], children, tag=tag)


def title(caption, y, w):
    return node("TitleBar", [w, 100], [0, y], [band()], [stretch("Title", [text(caption, 48, GOLD)])])


def sprite_button(name, caption, pos, size, sprite, component, method, arg=None, tag=None, target="", active=True,
                  children=()):
    return node(name, size, pos, [dict(image(WHITE, True, sprite), type="Sliced"),
                                  button(component, method, arg, target)],
                [node("Label", size, [0, 6], [text(caption, 40, WHITE)])] + list(children), tag=tag, active=active)


def dialog(name, component, fields, children, dim_click=None):
    comps = [dict({"$type": component}, **fields), image(DIM, True)]
    if dim_click:
        comps.append(button(*dim_click))
    return stretch(name, comps, children)


def scaled(n, k):
    n["transform"]["localScale"] = [k, k, 1]
    return n


# ---- hatching dialog ----

def parent_slot(name, x, sex, tag):
    flip = -1 if sex == 1 else 1
    skills = [skill_item("Skill%d" % i, [-100 + 100 * i, -230], "%s.skill%d" % (tag, i), size=84) for i in range(3)]
    placeholder = node("Placeholder", [260, 260], [0, 60], [image("#00000060")],
                       [node("Mark", [160, 160], None, [icon("unknown")])], tag=tag + ".hide")
    placeholder["transform"]["localScale"] = [flip, 1, 1]
    children = [
        node("Pedestal", [300, 120], [0, -40], [image()], tag=tag + ".area"),
        scaled(mantis_figure("Figure", [0, 60], tag + ".spine", 300), 0.75),
        placeholder,
        node("Heart", [60, 60], [0, 200], [image("#E84A6A")], tag=tag + ".heart", active=False),
        node("Quality", [90, 40], [flip * 97, 120], [image()], tag=tag + ".quality"),
        node("SexBg", [64, 64], [-flip * 120, 200], [icon("male" if sex == 1 else "female")],
             [stretch("Sex", [image("#00000001")], tag=tag + ".sex")]),
        node("StarBadge", [72, 48], [flip * 97, 70], [badge("#C9A227")],
             [stretch("Star", [text("", 30, "#3A2A00")], tag=tag + ".star")], active=False),
        label("ZiZhiLabel", "资质", 32, [-80, -130], [120, 50], SOFT),
        node("ZiZhiGrade", [60, 60], [10, -130], [image()], tag=tag + ".grade"),
        # The grade picture is drawn 100 wide: the number starts clear of it.
        label("ZiZhi", "0", 34, [125, -130], [120, 50], WHITE, tag=tag + ".zizhi", align="MiddleLeft"),
        label("NoSkill", "暂无天赋", 30, [0, -230], [300, 60], "#8FA3B0", tag=tag + ".noSkill"),
    ] + skills
    return node(name, [380, 600], [x, 250], [
        {"$type": "BreedItemUI", "mZhiZiQualityIcon": "@%s.grade" % tag, "mQualityIcon": "@%s.quality" % tag,
         "mZhiziTxt": "@%s.zizhi" % tag, "mNoSkillObj": "@%s.noSkill" % tag,
         "mSkillItems": ["@%s.skill%d" % (tag, i) for i in range(3)], "mAreaImg": "@%s.area" % tag,
         "mHideMantisObj": "@%s.hide" % tag, "mMantisSpine": "@%s.spine" % tag,
         "mHeartSkeletonGObj": "@%s.heart" % tag, "mSexImg": "@%s.sex" % tag, "mSex": sex,
         "mStarQuality": "@%s.star" % tag},
        image("#00000001", True), button("BreedItemUI", "ButtonClick", target="@" + tag)], children, tag=tag)


def cocoon_break_dialog():
    c = "CocoonBreakDialog"
    w, h = 960, 1400
    fill = node("Fill", [506, 34], [-253, 0], [image("#9BE15D")], tag="fill", pivot=[0, 0.5])
    wait = node("Wait", [900, 260], [0, 0], [], [
        label("WaitLabel", "孵化倒计时", 34, [0, 110], [400, 50], SOFT),
        node("Bar", [520, 46], [0, 50], [dict(image(WHITE, False, UI + "bar_back.png"), type="Sliced")], [fill]),
        label("Time", "00:00", 36, [0, 50], [300, 46], WHITE, tag="downTime"),
        sprite_button("PaidSkip", "跳过", [-150, -60], [280, 120], UI + "btn_3B8ED0.png", c, "ButtonClick",
                      "AdSkipClick", children=[label("Count", "0/0", 28, [0, -76], [240, 40], "#EDD9B4",
                                                     tag="skipCount")]),
        sprite_button("FreeSkip", "免费跳过", [-150, -60], [280, 120], UI + "btn_3F8E5A.png", c, "ButtonClick",
                      "AdSkipClick", tag="freeSkip", active=False),
        sprite_button("Throw", "遗弃", [150, -60], [280, 120], UI + "btn_9E9E9E.png", c, "ButtonClick", "ThrowEgg"),
    ], tag="wait")
    brood = node("Brood", [900, 260], [0, 0], [], [
        sprite_button("Hatch", "孵化", [-150, -20], [320, 140], BTN, c, "ButtonClick", "BroodClick", tag="breedBg",
                      children=[node("Coin", [40, 40], [-50, -96], [image(WHITE, False, "Common/ImageRes/Props/icon_gold.png")]),
                                label("Gold", "0", 34, [80, -96], [200, 44], "#EDD9B4", tag="gold",
                                      align="MiddleLeft")]),
        sprite_button("Throw", "遗弃", [170, -20], [280, 120], UI + "btn_9E9E9E.png", c, "ButtonClick", "ThrowEgg"),
    ], tag="brood", active=False)
    down = node("Down", [w, 320], [0, -420], [], [wait, brood], tag="down")
    # The egg opens where it lay; the figure wakes hidden until the controller plays it.
    open_egg = node("OpenEgg", [600, 600], [0, 250], [{"$type": "OpenEggSkeleGCtr", "mSkeleG": "@openEgg.figure"}], [
        node("Figure", [600, 600], [0, 50], [{"$type": "SkeletonGraphic", "skeletonDataPath": OPEN_EGG}],
             tag="openEgg.figure", active=False)], tag="openEgg")
    bg = stretch("Bg", [dict(image(WHITE, True, UI + "panel_2B3A4A.png"), type="Sliced")], [
        title("虫茧孵化", h / 2 - 50, w),
        # Each parent is mirrored to face the egg between them.
        parent_slot("Mother", -260, 2, "mother"),
        parent_slot("Father", 260, 1, "father"),
        label("YuJiLabel", "预计资质", 34, [-90, -130], [200, 50], SOFT),
        label("YuJi", "0-0", 38, [150, -130], [260, 50], GOLD, tag="yuji", align="MiddleLeft"),
        text_button("StableBreedMsg", "?", [340, -130], [60, 60], "#4A6A8A", c, "ButtonClick", "StableBreedMsg"),
    ], tag="bg")
    egg = node("Egg", [150, 180], [0, 300], [dict(image(), preserveAspect=True)], tag="egg")
    close = text_button("Close", "X", [w / 2 - 50, h / 2 - 50], [80, 80], "#9E3B3B", c, "ButtonClick", "CloseClick")
    content = node("Content", [w, h], [0, 0], [], [bg, egg, down, open_egg, close, hatch_steps("@breedBg")],
                   tag="content")
    return dialog("CocoonBreakDialog", c, {
        "mPropSkipCountTxt": "@skipCount", "mFreeSkipObj": "@freeSkip", "mBGObj": "@bg", "mDownObj": "@down",
        "mOpenEggSkeleGCtr": "@openEgg", "mYuJiZhizi": "@yuji", "mContentTran": "@content",
        "mFatherMantis": "@father", "mMotherMantis": "@mother", "mEggIconImg": "@egg", "mWaitTimeAllObj": "@wait",
        "mDownTimeFillRect": "@fill", "mDownTimeTxt": "@downTime", "mGoldTxt": "@gold", "mBreedLabelBgImg": "@breedBg",
        "mBroodingObj": "@brood", "mMaxDownTimeFillWidth": 506}, [content])


def ad_tip_open_dialog():
    c = "AdTipOpenDialog"
    w, h = 860, 820
    return dialog("AdTipOpenDialog", c, {
        "mBgBtn": "@bgBtn", "mContentDesImg": "@desImg", "mTipImg": "@tipImg", "mBtnLabelImg": "@btnLabel",
        "mDesText": "@des",
        "mTipSprites": [RES + "img_adtip_title%d.png" % i for i in range(AD_KINDS)],
        "mBtnLabelSprites": [RES + "img_adtip_btn%d.png" % i for i in range(AD_KINDS)],
        "mContentDecSprites": [RES + "img_adtip_egg%d.png" % i for i in range(AD_KINDS)]}, [
        # Enabled for the talent offer only: a tap beside the card closes it.
        stretch("BgBtn", [image("#00000001", True), button(c, "ButtonClick", "CloseBtn")], tag="bgBtn", active=False),
        panel("Panel", [w, h], [0, 0], [
            node("Tip", [560, 110], [0, h / 2 - 70], [image()], tag="tipImg"),
            node("Egg", [200, 200], [0, 170], [dict(image(), preserveAspect=True)], tag="desImg"),
            label("Des", "", 36, [0, -60], [740, 200], WHITE, tag="des"),
            sprite_button("Ad", "", [0, -h / 2 + 110], [380, 130], UI + "btn_F2A93B.png", c, "ButtonClick", "AdBtn",
                          children=[node("Word", [300, 70], [0, 6], [image()], tag="btnLabel")]),
            text_button("Close", "X", [w / 2 - 50, h / 2 - 50], [76, 76], "#9E3B3B", c, "ButtonClick", "CloseBtn"),
        ])])


# ---- result, quick sell, sell tip, aptitude help ----

def aptitude_help(n, tag):
    """An aptitude label that opens the aptitude help page when tapped."""
    n["_tag"] = tag
    n["components"][0]["raycastTarget"] = True
    n["components"] += [{"$type": "ZhiZiQualityWeight"}, button("ZhiZiQualityWeight", "ButtonClick", target="@" + tag)]
    return n


def show_reward_mantis_dialog():
    c = "ShowRewardMantisDialog"
    w, h = 940, 1500
    attrs = [("战力", "power"), ("生命", "hp"), ("攻击", "attack"), ("攻速", "attackSpeed"), ("移速", "moveSpeed")]
    rows = []
    for i, (caption, tag) in enumerate(attrs):
        y = -80 - 62 * i
        rows += [label("%sLabel" % tag, caption, 36, [-200, y], [160, 56], SOFT),
                 label(tag, "0", 36, [60, y], [300, 56], WHITE, tag=tag, align="MiddleLeft")]
    figure = sprite_figure([0, 350], "figure")
    figure["transform"]["localScale"] = [1.6, 1.6, 1]
    children = [
        title("获得螳螂", h / 2 - 50, w),
        node("QualityBg", [560, 600], [0, 350], [image()], tag="qbg"),
        node("Pedestal", [360, 140], [0, 170], [image()], tag="area"),
        figure,
        # The marks sit inside the quality card's frame, clear of its edges.
        node("Special", [80, 80], [210, 560], [image()], tag="special", active=False),
        node("Quality", [110, 48], [-200, 570], [image()], tag="quality"),
        node("Career", [80, 80], [210, 470], [image(WHITE, True), button(c, "CarrerBtnClick")], tag="career"),
        node("StarBadge", [80, 56], [-200, 490], [badge("#C9A227")],
             [stretch("Star", [text("", 34, "#3A2A00")], tag="star")], active=False),
        label("Name", "", 48, [0, 5], [700, 70], GOLD, tag="name"),
        aptitude_help(label("ZiZhiLabel", "资质", 36, [-200, -400], [160, 56], SOFT), "zizhiHelp"),
        node("ZiZhiGrade", [56, 56], [-80, -400], [image()], tag="grade"),
        label("ZiZhi", "0", 36, [60, -400], [160, 56], WHITE, tag="zizhi", align="MiddleLeft"),
        node("Arrow", [40, 48], [150, -400], [image()], [
            label("Add", "0", 36, [70, 0], [100, 56], "#73E596", tag="addZizhi", align="MiddleLeft")],
             tag="arrow", active=False),
        label("TalentLabel", "天赋", 36, [-360, -480], [120, 56], GOLD),
        label("NoSkill", "暂无天赋", 34, [60, -480], [400, 60], "#8FA3B0", tag="noSkill"),
        node("Tip", [800, 50], [0, -598], [text("繁育出的螳螂不满意可以直接放生", 30, SOFT)], tag="tip", active=False),
        node("NormalTip", [800, 50], [0, -598], [text("螳螂已加入你的繁育区", 30, SOFT)], tag="normalTip"),
        # A row that centres what it shows: 确定 alone when the sell button is hidden.
        node("Buttons", [700, 110], [0, -h / 2 + 68],
             [{"$type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": "MiddleCenter"}], [
                 sprite_button("Sell", "放生", [0, 0], [300, 110], UI + "btn_9E9E9E.png", c, "SellBtnClick",
                               tag="sell", active=False),
                 sprite_button("Ok", "确定", [0, 0], [300, 110], UI + "btn_3B8ED0.png", c, "ButtonClick")]),
    ] + rows + [skill_item("Skill%d" % i, [-180 + 130 * i, -480], "skill%d" % i, size=90) for i in range(4)]
    return dialog("ShowRewardMantisDialog", c, {
        "mSellObj": "@sell", "mZhiZhiQualityIcon": "@grade", "mCarrerIconImg": "@career",
        "mAddZiZhiTitleICon": "@arrow", "mAddZhizhiTxt": "@addZizhi", "mZhiZiTxt": "@zizhi", "mPowerTxt": "@power",
        "mHpTxt": "@hp", "mAttackSpeedTxt": "@attackSpeed", "mAttackTxt": "@attack", "mMoveSpeedTxt": "@moveSpeed",
        "mNoSkillObj": "@noSkill", "mSkillItems": ["@skill%d" % i for i in range(4)], "mAreaSlotImg": "@area",
        "mTipObj": "@tip", "mNormalTipObj": "@normalTip", "mMantisSpine": "@figure", "mShenOrYiImg": "@special",
        "mNameTxt": "@name", "mMantisQualityBgIconImg": "@qbg", "mMantisQualityIconImg": "@quality",
        "mStarQuality": "@star"}, [panel("Panel", [w, h], [0, 0], children)])


def confirm_dialog(name, caption, body, buttons, close=None):
    w, h = 860, 700
    children = [title(caption, h / 2 - 50, w), label("Body", body, 38, [0, 60], [760, 300], WHITE)]
    for i, (bname, bcaption, colour, method, arg) in enumerate(buttons):
        x = 0 if len(buttons) == 1 else (-200 if i == 0 else 200)
        children.append(sprite_button(bname, bcaption, [x, -h / 2 + 110], [320, 130], UI + colour, name, method, arg))
    if close:
        children.append(text_button("Close", "X", [w / 2 - 50, h / 2 - 50], [80, 80], "#9E3B3B", name, *close))
    return dialog(name, name, {}, [panel("Panel", [w, h], [0, 0], children)])


def quick_sell_dialog():
    return confirm_dialog("QuickSellDialog", "一键放生", "保留每种螳螂中战力最高的一只和上锁的螳螂，其余螳螂全部放生。",
                          [("Cancel", "取消", "btn_9E9E9E.png", "CloseClick", None),
                           ("Sell", "放生", "btn_3F8E5A.png", "SellClick", None)], close=("CloseClick",))


def sell_mantis_tip_dialog():
    return confirm_dialog("SellMantisTipDialog", "繁育区已满", "繁育区的螳螂已满，提升繁育位或放生一些螳螂后再孵化吧。",
                          [("GoTo", "去提升", "btn_3B8ED0.png", "ButtonClick", "goTo"),
                           ("Release", "去放生", "btn_3F8E5A.png", "ButtonClick", "cancle")],
                          close=("ButtonClick", "close"))


def qualification_description_dialog():
    c = "QualificationDescriptionDialog"
    body = ("资质决定螳螂的成长：资质越高，生命、攻击等属性越高。\n"
            "繁育时子代的资质在父母资质附近浮动，资质等级由低到高显示为不同的标记。")
    d = confirm_dialog(c, "资质说明", body, [("Ok", "知道了", "btn_3B8ED0.png", "CloseButtonClick", None)],
                       close=("CloseButtonClick",))
    d["components"].append(button(c, "CloseButtonClick"))
    return d


def stable_breed_msg_dialog():
    c = "StableBreedMsgDialog"
    body = "两只同种螳螂繁育为稳定繁育，孵出的仍是这种螳螂；不同种螳螂繁育可能孵出别的螳螂。"
    d = confirm_dialog(c, "稳定繁育", body, [("Ok", "知道了", "btn_3B8ED0.png", "ButtonClick", None)],
                       close=("ButtonClick",))
    d["components"].append(button(c, "ButtonClick"))
    return d


# ---- warehouse ----

def ware_slot(i):
    tag = "slot%d" % i
    x = -330 + 220 * (i % 4)
    y = 120 - 250 * (i // 4)
    return node("Slot%d" % i, [200, 230], [x, y], [
        {"$type": "AutoEggItem", "mUnlockTxt": "@%s.unlock" % tag, "mHaveObj": "@%s.have" % tag,
         "mNoHaveObj": "@%s.lock" % tag, "mEggImg": "@%s.egg" % tag},
        image("#00000001", True), button("AutoEggItem", "ButtonClick", target="@" + tag)], [
        node("Have", [200, 230], [0, 0], [dict(image(WHITE, False, UI + "slot_dark.png"), type="Sliced")],
             tag=tag + ".have"),
        node("Egg", [96, 112], [0, 0], [image()], tag=tag + ".egg", active=False),
        # Rounded as the open slots are, a shade darker.
        node("Lock", [200, 230], [0, 0], [dict(image(WHITE, False, UI + "btn_shade.png"), type="Sliced")], [
            node("Padlock", [64, 64], [0, 30], [icon("lock")]),
            label("Unlock", "", 26, [0, -60], [190, 70], "#FFB4A8", tag=tag + ".unlock")],
             tag=tag + ".lock", active=False),
    ], tag=tag)


def auto_breed_egg_dialog():
    c = "AutoBreedEggDialog"
    w, h = 1000, 900
    children = [title("自动繁育", h / 2 - 50, w),
                label("Hint", "开启后，成熟的虫茧会自动放入仓库", 32, [0, h / 2 - 140], [900, 50], SOFT),
                label("Full", "仓库已满，请先孵化仓库中的虫茧", 32, [0, -h / 2 + 200], [900, 50], "#FD7469",
                      tag="full"),
                sprite_button("OpenAuto", "开启自动繁育", [0, -h / 2 + 100], [420, 130], UI + "btn_3F8E5A.png", c,
                              "ButtonClick", "OpenAuto", tag="open"),
                sprite_button("CloseAuto", "关闭自动繁育", [0, -h / 2 + 100], [420, 130], UI + "btn_9E9E9E.png", c,
                              "ButtonClick", "CloseAuto", tag="closeAuto", active=False),
                text_button("Close", "X", [w / 2 - 50, h / 2 - 50], [80, 80], "#9E3B3B", c, "ButtonClick", "Close")]
    children[2]["active"] = False
    children += [ware_slot(i) for i in range(WARE_SLOTS)]
    content = panel("Content", [w, h], [0, -400], children, tag="content")
    return dialog("AutoBreedEggDialog", c, {
        "mMaxRemainObj": "@full", "mOpenAutoEggObj": "@open", "mCloseAutoEggObj": "@closeAuto",
        "mContentTran": "@content", "mAutoEggItems": ["@slot%d" % i for i in range(WARE_SLOTS)]}, [content])


# ---- breed helper, new species ----

def crazy_mutation_dialog():
    c = "CrazyMutationDialog"
    w, h = 860, 820
    return dialog("CrazyMutationDialog", c, {
        "mQualityImg": "@picture", "mDesText": "@des", "mDownTimeTxt": "@downTime", "mAddDownTimeTxt": "@add"}, [
        panel("Panel", [w, h], [0, 0], [
            title("繁育助手", h / 2 - 50, w),
            node("Picture", [200, 200], [0, 200], [dict(image(), sprite=RES + "img_fanyu_zhushou.png",
                                                        preserveAspect=True)], tag="picture"),
            label("Des", "繁育助手生效时，虫茧更容易孵出高资质的螳螂", 32, [0, 40], [760, 90], WHITE, tag="des"),
            label("RemainLabel", "剩余时间", 34, [-150, -60], [200, 50], SOFT),
            label("Remain", "00:00:00", 38, [60, -60], [260, 50], GOLD, tag="downTime", align="MiddleLeft"),
            sprite_button("Ads", "观看视频", [0, -h / 2 + 130], [380, 130], UI + "btn_F2A93B.png", c, "ButtonClick",
                          "Ads", children=[label("Add", "+0分钟", 30, [0, -88], [300, 44], "#9BE15D", tag="add")]),
            text_button("Close", "X", [w / 2 - 50, h / 2 - 50], [80, 80], "#9E3B3B", c, "ButtonClick", "Close"),
        ])])


def crazy_mutation_widget():
    """The main screen's breed helper badge: the flame while the breeding privilege is held, the
    running mark while helper time is left; a tap leads to the privilege's offer."""
    c = "CrazyMutation"
    return node("CrazyMutation", [170, 130], [0, 0], [{"$type": c, "mFireSkeltonG": "@fire", "mContentObj": "@content",
                                                        "mDownTimeTxt": "@running"}], [
        node("Content", [170, 130], None, [dict(image(WHITE, True, UI + "btn_C98B4F.png"), type="Sliced"),
                                           button(c, "ButtonClick")], [
            node("Fire", [150, 110], [0, 0], [{"$type": "SkeletonGraphic"}, image("#FF7A2A60")], tag="fire",
                 active=False),
            label("Caption", "繁育助手", 28, [0, 12], [160, 44], WHITE),
            label("Running", "生效中", 22, [0, -34], [160, 32], "#9BE15D", tag="running"),
        ], tag="content", active=False)])


def main():
    write("Dialog/CocoonBreakDialog/CocoonBreakDialog.json", cocoon_break_dialog())
    write("Dialog/Common/AdTipOpenDialog.json", ad_tip_open_dialog())
    write("Dialog/Common/ShowRewardMantisDialog.json", show_reward_mantis_dialog())
    write("Dialog/Common/QuickSellDialog.json", quick_sell_dialog())
    write("Dialog/Common/SellMantisTipDialog.json", sell_mantis_tip_dialog())
    write("Dialog/Common/QualificationDescriptionDialog.json", qualification_description_dialog())
    write("Dialog/StableBreedMsgDialog/StableBreedMsgDialog.json", stable_breed_msg_dialog())
    write("Dialog/AutoBreedEggDialog/AutoBreedEggDialog.json", auto_breed_egg_dialog())
    write("Dialog/CrazyMutationDialog/CrazyMutationDialog.json", crazy_mutation_dialog())
    write("Scene/MainScene/CrazyMutation.json", crazy_mutation_widget())


if __name__ == "__main__":
    main()
