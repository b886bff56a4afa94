#!/usr/bin/env python3
"""Writes the templates of the train events (the main screen's counter button, the event dialog
and its three result dialogs) and of the talent canteen (the canteen, its molt result and its help
page) under assets/Dialog.
Run from the checkout: python3 tools/make_train_canteen_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figure_paths import CANTEEN_MOLT, CANTEEN_WAIT  # noqa: E402
from make_mantis_info_templates import badge  # noqa: E402
from make_mantis_info_templates import (GOLD, WHITE, button, image, label, mantis_figure, node,  # noqa: E402
                                        skill_item, stretch, text)
from make_collection_templates import DIM, SOFT, btn, close, dialog, figure, panel, title  # noqa: E402
from make_campaign_dialog_templates import save  # noqa: E402

CANTEEN_RES = "Dialog/TalentCanteenDialog/Res/"


# ---- train events ----

def event_mantis(prefix, pos):
    """The panel of the mantis an event concerns; tags are prefixed so two panels never clash."""
    t = prefix
    # The grade's picture is set at its own size: scaled down, it keeps to its row under the name.
    grade = node("Grade", [60, 40], [-100, -222], [image()], tag=t + ".grade")
    grade["transform"]["localScale"] = [0.6, 0.6, 1]
    return node("EventMantis", [420, 520], pos,
                [image("#00000050", True),
                 {"$type": "EventMantis", "mMantisUiRoot": "@%s.fig" % t, "mDiBanImg": "@%s.pedestal" % t,
                  "mZhiZhiTxt": "@%s.zizhi" % t, "mZhiZiQualityImg": "@%s.grade" % t, "mFightTxt": "@%s.power" % t,
                  "mQualityImg": "@%s.quality" % t, "mNameTxt": "@%s.name" % t, "mYiOrZhenImg": "@%s.kind" % t,
                  "mStarQuality": "@%s.star" % t},
                 button("EventMantis", "ButtonClick", target="@" + t)],
                [node("Quality", [120, 60], [-130, 220], [image()], tag=t + ".quality"),
                 node("Star", [70, 50], [-40, 220], [badge("#C9A227")],
                      [stretch("Label", [text("", 30, "#3A2A00")], tag=t + ".star")], active=False),
                 node("Kind", [60, 60], [150, 220], [image()], tag=t + ".kind", active=False),
                 node("Pedestal", [300, 90], [0, -110], [image()], tag=t + ".pedestal"),
                 figure([0, 40], t + ".fig", 1.0),
                 label("Name", "", 36, [0, -170], [400, 50], GOLD, tag=t + ".name"),
                 # The aptitude's grade and score captioned as the power is, so the number reads.
                 label("ZiZhiLabel", "资质", 26, [-164, -220], [60, 40], SOFT),
                 grade,
                 label("ZiZhi", "", 28, [-32, -220], [80, 40], WHITE, tag=t + ".zizhi"),
                 label("PowerLabel", "战力", 26, [64, -220], [60, 40], SOFT),
                 label("Power", "", 28, [148, -220], [100, 40], WHITE, tag=t + ".power")],
                tag=t)


def currency_amount(name, tag, pos):
    return node(name, [220, 60], pos, [image("#00000060")], [
        node("Icon", [50, 50], [-70, 0], [image()], tag=tag + ".icon"),
        label("Num", "", 32, [30, 0], [140, 50], GOLD, tag=tag + ".num")], tag=tag)


def event_dialog():
    c = "EventDialog"
    w, h = 900, 1300
    return dialog(c, {
        "mFreeNum": "@freeNum", "mFreeTime": "@freeTime", "Free": "@free", "Ad": "@ad", "AdNum": "@adNum",
        "mDescribe": "@des", "mRewardDes": "@rewardDes", "mOptionDescribe1": "@opt1", "mOptionDescribe2": "@opt2",
        "mGoldOrDiamond": "@currency", "mGoldOrDiamondImage": "@currencyImg",
        "mButtonGoldOrDiamond1": "@amount1", "mButtonGoldOrDiamond2": "@amount2",
        "mGoldOrDiamondImage1": "@amount1.icon", "mGoldOrDiamondImage2": "@amount2.icon",
        "mGoldOrDiamondNum1": "@amount1.num", "mGoldOrDiamondNum2": "@amount2.num",
        "mGetTalent": "@getTalent", "TalentItemUI": "@talent", "mTalentUp": "@talentUp",
        "mQualificationUp": "@qualificationUp", "mEventMantis": "@em", "QualityTextImage": "@msQuality",
        "mStarQuality": "@msStar"}, [
        panel("Panel", [w, h], [0, 0], [
            title("训练事件", h / 2 - 50, w),
            close(c, [w / 2 - 50, h / 2 - 50]),
            label("Describe", "", 34, [0, h / 2 - 160], [w - 80, 110], WHITE, tag="des"),
            event_mantis("em", [0, 150]),
            node("Currency", [420, 420], [0, 150], [image("#00000040")], [
                node("Picture", [300, 300], [0, 0], [image()], tag="currencyImg")], tag="currency", active=False),
            label("RewardDes", "", 30, [0, -135], [w - 80, 50], SOFT, tag="rewardDes"),
            node("GetTalent", [300, 160], [0, -235], [], [skill_item("Talent", [0, 10], "talent")],
                 tag="getTalent", active=False),
            node("TalentUp", [400, 60], [0, -250], [text("天赋等级+1", 34, GOLD)], tag="talentUp", active=False),
            node("QualificationUp", [400, 60], [0, -250], [text("资质提升", 34, GOLD)], tag="qualificationUp",
                 active=False),
            # The milestone: advertisements to the next reward mantis and its quality.
            node("Milestone", [w - 80, 70], [0, -370], [image("#00000040")], [
                label("Label", "再看", 28, [-300, 0], [100, 50], SOFT),
                label("AdNum", "0", 30, [-230, 0], [60, 50], GOLD, tag="adNum"),
                label("Label2", "次广告必得", 28, [-120, 0], [160, 50], SOFT),
                node("Quality", [110, 55], [20, 0], [image()], tag="msQuality"),
                node("Star", [60, 44], [110, 0], [badge("#C9A227")],
                     [stretch("Label", [text("", 28, "#3A2A00")], tag="msStar")], active=False)]),
            label("FreeNum", "", 30, [-200, -440], [400, 50], WHITE, tag="freeNum"),
            label("FreeTime", "", 28, [200, -440], [400, 50], SOFT, tag="freeTime"),
            btn("Agree", "", [-200, -550], [360, 130], c, "ButtonClick", "agree", sprite="btn_3F8E5A.png", children=[
                label("Option", "", 30, [0, 30], [340, 50], WHITE, tag="opt1"),
                currency_amount("Amount1", "amount1", [0, -28]),
                node("Free", [80, 40], [-140, 55], [image("#3F8E5A")], [stretch("L", [text("免费", 22)])],
                     tag="free", active=False),
                node("Ad", [80, 40], [-140, 55], [badge("#C98B4F")], [stretch("L", [text("广告", 22)])],
                     tag="ad", active=False)]),
            btn("Disagree", "", [200, -550], [360, 130], c, "ButtonClick", "disagree", sprite="btn_9E9E9E.png",
                children=[label("Option", "", 30, [0, 30], [340, 50], WHITE, tag="opt2"),
                          currency_amount("Amount2", "amount2", [0, -28])])])])


# The mantis card stands 690 tall once its quality picture is set: the panel leaves it room under the title.
def result_dialog(c, name, fields, body):
    w, h = 860, 1240
    fields = dict({"mEventMantis": "@em", "mQualityBgImg": "@qbg"}, **fields)
    return dialog(c, fields, [panel("Panel", [w, h], [0, 0], [
        title(name, h / 2 - 50, w),
        node("QualityBg", [440, 560], [0, 150], [image()], tag="qbg"),
        event_mantis("em", [0, 150])] + body + [
        btn("Ok", "确定", [0, -h / 2 + 90], [320, 110], c, "ButtonClick")])])


def up_mantis_talent_dialog():
    return result_dialog("UpMantisTalentDialog", "获得天赋", {
        "mSingleTalentObj": "@single", "mMultTalentObj": "@mult", "mGetSkillItemUi": "@get",
        "mOldSkillItemUi": "@old", "mNewSkillItemUi": "@new"}, [
        node("Single", [400, 200], [0, -290], [], [skill_item("Get", [0, 0], "get", False)], tag="single",
             active=False),
        node("Mult", [600, 200], [0, -290], [], [
            skill_item("Old", [-180, 0], "old", False),
            label("Arrow", "→", 60, [0, 0], [100, 80], GOLD),
            skill_item("New", [180, 0], "new", False)], tag="mult", active=False)])


def up_mantis_qualification_dialog():
    return result_dialog("UpMantisQualificationDialog", "资质提升", {
        "mZhiZhiAddTxt": "@add", "mFightAddTxt": "@fight"}, [
        label("AddLabel", "资质 +", 40, [-80, -250], [200, 60], SOFT),
        label("Add", "0", 44, [60, -250], [160, 60], GOLD, tag="add"),
        label("Fight", "", 30, [0, -320], [400, 50], SOFT, tag="fight")])


def throw_mantis_talent_dialog():
    c = "ThrowMantisTalentDialog"
    w, h = 860, 1240
    cells = [skill_item("Talent%d" % i, [-270 + 180 * i, -310], "t%d" % i) for i in range(4)]
    return dialog(c, {"mEventMantis": "@em", "mQualityBgImg": "@qbg", "mSkillItemUis": ["@t%d" % i for i in range(4)]},
                  [panel("Panel", [w, h], [0, 0], [
                      title("遗忘天赋", h / 2 - 50, w),
                      close(c, [w / 2 - 50, h / 2 - 50]),
                      node("QualityBg", [440, 560], [0, 150], [image()], tag="qbg"),
                      event_mantis("em", [0, 150])] + cells + [
                      btn("Throw", "遗忘", [0, -h / 2 + 90], [320, 110], c, "ButtonClick", "ThrowTalent",
                          sprite="btn_9E3B3B.png")])])


def main_event():
    c = "MainEvent"
    return node(c, [170, 110], None, [{"$type": c, "mEventNum": "@num", "root": "@root"}], [
        node("Root", [170, 110], None, [image(WHITE, True, "Common/ImageRes/UI/btn_C98B4F.png"),
                                        button(c, "ButtonClick", target="")], [
            label("Label", "训练", 30, [0, 10], [160, 50], WHITE),
            node("Count", [50, 40], [60, 40], [badge("#E04040")], [stretch("Num", [text("0", 26)], tag="num")])],
             tag="root", active=False)])


# ---- the talent canteen ----

def small_figure(name, pos, tag, scale=0.62):
    f = mantis_figure(name, pos, tag, 250)
    f["transform"]["localScale"] = [scale, scale, 1]
    return f


def canteen_slot(i, x):
    t = "slot%d" % i
    c = "TalentCanteenMantisItem"
    caption = "主螳螂" if i == 0 else "副螳螂"
    return node("Slot%d" % (i + 1), [420, 620], [x, 160],
                [{"$type": c, "mSelectIndex": i, "mHaveObj": "@%s.have" % t, "mEmptyObj": "@%s.empty" % t,
                  "mCommonObj": "@%s.common" % t, "mHideObj": "@%s.hide" % t, "mClickObj": "@%s.click" % t,
                  "MantisSpineRoot": "@%s.fig" % t, "mDefaultPosTran": "@%s.marker" % t,
                  "mNameTxt": "@%s.name" % t, "mPowerTxt": "@%s.power" % t, "mQualityTxtImg": "@%s.quality" % t,
                  "mZiZhiScoreImg": "@%s.grade" % t, "mStarQualityTxt": "@%s.star" % t}],
                [node("Common", [420, 620], None, [image("#00000040")], [
                    label("Caption", caption, 34, [0, 280], [300, 50], GOLD)], tag=t + ".common"),
                 node("Plate", [360, 60], [0, -170], [image(WHITE, False, CANTEEN_RES + "img_canteen_plate.png")]),
                 node("Empty", [420, 620], None, [], [
                     node("Plus", [160, 160], [0, 40], [image(WHITE, False, CANTEEN_RES + "img_canteen_add.png")]),
                     label("Hint", "点击选择螳螂", 30, [0, -90], [360, 50], SOFT)], tag=t + ".empty"),
                 # The figure sits in the filled panel, so an emptied slot shows no mantis.
                 node("Have", [420, 620], None, [], [
                     node("Marker", [10, 10], [0, -60], [], tag=t + ".marker"),
                     small_figure("Figure", [0, -60], t + ".fig"),
                     node("Hide", [420, 620], None, [], [
                         node("Quality", [110, 55], [-130, 220], [image()], tag=t + ".quality"),
                         node("Star", [60, 44], [-50, 220], [badge("#C9A227")],
                              [stretch("Label", [text("", 28, "#3A2A00")], tag=t + ".star")], active=False),
                         node("Grade", [60, 40], [150, 220], [image()], tag=t + ".grade"),
                         label("Name", "", 34, [0, -230], [400, 50], GOLD, tag=t + ".name"),
                         label("Power", "", 28, [0, -275], [300, 40], WHITE, tag=t + ".power")],
                          tag=t + ".hide")], tag=t + ".have", active=False),
                 node("Click", [420, 620], None, [image("#00000001", True), button(c, "ButtonClick", target="@" + t)],
                      tag=t + ".click")],
                tag=t)


def canteen_dialog():
    c = "TalentCanteenDialog"
    w, h = 1000, 1700
    bar_w = 593.0531
    left = -bar_w / 2

    def bar(name, color, tag):
        return node(name, [0, 36], [left, 0], [image(color)], tag=tag, amin=[0.5, 0.5], pivot=[0, 0.5])

    chance = node("Chance", [w - 80, 220], [0, -330], [image("#00000050")], [
        label("TotalLabel", "羽化概率", 32, [-300, 60], [200, 50], SOFT),
        label("Total", "0%", 44, [-150, 60], [160, 60], GOLD, tag="total"),
        label("MainLabel", "主", 28, [80, 60], [50, 40], "#F2C14E"),
        label("Main", "0%", 30, [150, 60], [100, 40], "#F2C14E", tag="mainPro"),
        label("FuLabel", "副", 28, [250, 60], [50, 40], "#7FC8F8"),
        label("Fu", "0%", 30, [320, 60], [100, 40], "#7FC8F8", tag="fuPro"),
        node("BarBack", [bar_w, 36], [0, -20], [image("#1E2A36")]),
        node("Bars", [bar_w, 36], [0, -20], [], [bar("Blue", "#4FA3E0", "blue"), bar("Yellow", "#F2C14E", "yellow")])],
        tag="chance", active=False)
    ui = node("UI", [w, h], None, [], [
        title("天赋食堂", h / 2 - 50, w),
        close(c, [w / 2 - 50, h / 2 - 50]),
        btn("Illustrate", "?", [-w / 2 + 60, h / 2 - 50], [80, 80], c, "ButtonClick", "Illustrate",
            sprite="btn_3A6EA5.png"),
        label("Hint", "主螳螂吞噬副螳螂，未羽化的主螳螂有机会羽化", 30, [0, h / 2 - 150], [w - 80, 60], SOFT),
        chance,
        btn("Feed", "开始吞噬", [-220, -560], [380, 130], c, "ButtonClick", "StartFeeds", sprite="btn_3F8E5A.png"),
        btn("Certain", "必定继承", [220, -560], [380, 130], c, "ButtonClick", "CertainInheritance",
            sprite="btn_F2A93B.png", children=[
                node("AdMark", [70, 40], [-150, 50], [image("#C98B4F")], [stretch("L", [text("广告", 22)])])]),
        btn("GMMolt", "GM羽化", [w / 2 - 110, -h / 2 + 60], [180, 70], c, "GMButtonClick", "GMMolt",
            sprite="btn_9E3B3B.png", font=26, tag="gm", active=False)], tag="ui")
    fields = {"mTalentCanteenMantisItems": ["@slot0", "@slot1"], "mMaxFillRectWidth": bar_w,
              "mYellowRectTran": "@yellow", "mBlueRectTran": "@blue", "mTotalProTxt": "@total",
              "mMainProTxt": "@mainPro", "mFuProTxt": "@fuPro", "mProprityBgObj": "@chance",
              "mSkeletonG": "@waiting", "mYuStartSkeletonG": "@moltStart", "mAllUIObj": "@ui",
              "mMainMantisSpineRoot": "@slot0.fig", "mFuMantisSpineRoot": "@slot1.fig",
              "mNewMantisSpineRoot": "@newFig", "mNewMantisCanvasGroup": "@newLook", "mJumpEndTran": "@jumpEnd",
              "mGMBtnObj": "@gm"}
    return dialog(c, fields, [
        panel("Panel", [w, h], [0, 0], [
            node("Table", [w - 60, 760], [0, 160], [image(WHITE, False, CANTEEN_RES + "img_canteen_table.png")]),
            canteen_slot(0, -230), canteen_slot(1, 230),
            node("Waiting", [200, 200], [0, 160], [{"$type": "SkeletonGraphic", "skeletonDataPath": CANTEEN_WAIT}],
                 tag="waiting", active=False),
            node("MoltStart", [400, 400], [-230, 130], [{"$type": "SkeletonGraphic", "skeletonDataPath": CANTEEN_MOLT}],
                 tag="moltStart", active=False),
            node("JumpEnd", [10, 10], [0, 130], [], tag="jumpEnd"),
            node("NewLook", [360, 360], [0, 130], [{"$type": "CanvasGroup", "alpha": 0}],
                 [small_figure("Figure", [0, 0], "newFig")], tag="newLook"),
            ui])])


def devouring_dialog():
    c = "TalentDevouringDialog"
    w, h = 860, 1300
    return dialog(c, {
        "mAttackAddTxt": "@atk", "mHpAddTxt": "@hp", "mCareerImg": "@career", "mAreaSlotImg": "@slot",
        "mSpecialImg": "@special", "mNameTxt": "@name", "mQualityBgImg": "@qbg", "mQualityTxtImg": "@quality",
        "mPowerTxt": "@power", "mZiZhiTxt": "@zizhi", "mZiZhiScoreImg": "@grade", "mPowerAddTxt": "@gain",
        "mPowerArrowImg": "@arrow", "mMantisUIRoot": "@figure"}, [
        panel("Panel", [w, h], [0, 0], [
            title("羽化成功", h / 2 - 50, w),
            node("QualityBg", [440, 690], [0, 180], [image()], tag="qbg"),
            node("Slot", [300, 90], [0, -60], [image()], tag="slot"),
            figure([0, 160], "figure", 1.3),
            node("Quality", [120, 60], [-160, 470], [image()], tag="quality"),
            node("Career", [64, 64], [160, 470], [image(WHITE, True), button(c, "ButtonClick", "Career")],
                 tag="career"),
            node("Special", [64, 64], [160, 390], [image()], tag="special", active=False),
            label("Name", "", 48, [0, -215], [700, 70], GOLD, tag="name"),
            # Power with its gain, then the aptitude under its own caption.
            label("PowerLabel", "战力", 30, [-330, -300], [100, 50], SOFT),
            label("Power", "", 34, [-215, -300], [130, 50], WHITE, tag="power"),
            node("Arrow", [36, 36], [-125, -300], [image()], tag="arrow"),
            label("Gain", "", 32, [-45, -300], [110, 50], WHITE, tag="gain"),
            label("ZiZhiLabel", "资质", 30, [110, -300], [100, 50], SOFT),
            node("Grade", [60, 40], [200, -300], [image()], tag="grade"),
            label("ZiZhi", "", 32, [290, -300], [110, 50], WHITE, tag="zizhi"),
            label("Atk", "", 34, [-180, -390], [320, 50], GOLD, tag="atk"),
            label("Hp", "", 34, [180, -390], [320, 50], GOLD, tag="hp"),
            btn("Ok", "确定", [0, -h / 2 + 90], [320, 110], c, "ButtonClick", "Close")])])


def canteen_msg_dialog():
    c = "TalentCanteenMsgDialog"
    lines = ("选择一只主螳螂和一只副螳螂，主螳螂吞噬副螳螂后副螳螂消失。\n"
             "未羽化的主螳螂有概率当场羽化，羽化后获得翅膀，攻击与生命提升。\n"
             "未羽化时，下一次吞噬的羽化概率会提高。\n"
             "观看广告可让主螳螂必定继承副螳螂的一个最高天赋。")
    return dialog(c, {}, [panel("Panel", [860, 900], [0, 0], [
        title("天赋食堂说明", 400, 860),
        node("Text", [760, 600], [0, 0], [text(lines, 32, WHITE, "UpperLeft")]),
        btn("Ok", "知道了", [0, -370], [320, 110], c, "ButtonClick")])])


def main():
    save("Dialog/EventDialog/EventDialog.json", event_dialog())
    save("Dialog/EventDialog/UpMantisTalentDialog.json", up_mantis_talent_dialog())
    save("Dialog/EventDialog/UpMantisQualificationDialog.json", up_mantis_qualification_dialog())
    save("Dialog/EventDialog/ThrowMantisTalentDialog.json", throw_mantis_talent_dialog())
    save("Dialog/EventDialog/MainEvent.json", main_event())
    save("Dialog/TalentCanteenDialog/TalentCanteenDialog.json", canteen_dialog())
    save("Dialog/TalentCanteenDialog/TalentDevouringDialog.json", devouring_dialog())
    save("Dialog/TalentCanteenDialog/TalentCanteenMsgDialog.json", canteen_msg_dialog())


if __name__ == "__main__":
    main()
