#!/usr/bin/env python3
"""Writes the templates of the hero talent refresh, the dormant talent enhancement pick with its
abandonment choice, and of the talent tree with its help page under
assets/Dialog, and the talent tree's one-shot light effect skeleton under assets/Common/Spine.
Talent icons are the shared talent icon of the mantis information panel.
Run from the checkout: python3 tools/make_talent_tree_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_mantis_info_templates import badge, card  # noqa: E402
from make_mantis_info_templates import GOLD, WHITE, button, image, label, node, skill_item, stretch, text  # noqa: E402
from make_collection_templates import DIM, SOFT, btn, close, dialog, panel, title  # noqa: E402
from make_campaign_dialog_templates import save  # noqa: E402
import template_names  # noqa: E402
import template_out  # noqa: E402

RES = "Dialog/TalentCultivationDialog/Res/"
REFRESH_RES = "Dialog/TalentEnhancementDialog/Res/"
EFFECT = template_names.TalentLight
EFFECT_PIC = "Spine/TalentTree/guang.png"
PROPS = "Common/ImageRes/Props/"


# ---- the hero talent refresh ----

def hero_portrait(pos, size):
    return node("Hero", [size, size], pos, [{"$type": "MantisHeroUIRoot", "mHeroImg": "@heroImg"}],
                [node("Image", [size, size], None, [image()], tag="heroImg")], tag="hero")


def icon_row(prefix, y, n, step, size):
    return [skill_item("Talent%d" % i, [-step * (n - 1) / 2 + step * i, y], "%s%d" % (prefix, i), size=size)
            for i in range(n)]


def talent_refresh_dialog():
    c = "TalentRefreshDialog"
    w, h = 960, 1400
    current = [skill_item("Talent%d" % i, [-240 + 240 * (i % 3), 220 - 190 * (i // 3)], "cur%d" % i, size=120)
               for i in range(6)]
    cost = node("Cost", [360, 70], [0, -270], [], [
        node("Icon", [64, 64], [-110, 0], [image(WHITE, False, PROPS + "icon_mantissoul_s.png")]),
        label("Text", "0/0", 40, [40, 0], [240, 64], tag="cost")])
    prepare = stretch("Prepare", [], [
        # The chosen talent's description goes with the talents: without any there is none to show.
        node("HaveTalent", [900, 420], [0, 130], [], [
            node("Icons", [900, 420], [0, -130], [], current),
            node("DesBg", [860, 150], [0, -260], [image("#00000050")],
                 [label("Des", "", 32, [0, 0], [820, 140], WHITE, tag="des")])], tag="have"),
        node("NoTalent", [900, 420], [0, 130], [], [label("Text", "暂无天赋", 44, [0, 0], [600, 80], SOFT)],
             tag="none", active=False),
        cost,
        btn("Lock", "", [-220, -420], [300, 110], c, "ButtonClick", "Lock", sprite="btn_8A6D3B.png", children=[
            stretch("LockFace", [], [stretch("Label", [text("锁定", 40, WHITE)])], tag="lockFace"),
            stretch("UnlockFace", [], [stretch("Label", [text("解锁", 40, GOLD)])], tag="unlockFace",
                    active=False)]),
        btn("Refresh", "刷新", [220, -420], [300, 110], c, "ButtonClick", "Refresh", sprite="btn_3F8E5A.png"),
        label("Hint", "拥有神殿注能可锁定天赋", 28, [0, -530], [800, 50], SOFT)], tag="prepare")
    decision = stretch("Decision", [], [
        label("OldLabel", "当前天赋", 36, [0, 290], [400, 60], GOLD),
        node("Old", [900, 200], [0, 170], [], icon_row("old", 0, 6, 150, 110)),
        label("NewLabel", "刷新结果", 36, [0, 20], [400, 60], GOLD),
        node("New", [900, 200], [0, -100], [], icon_row("new", 0, 6, 150, 110)),
        btn("Cancel", "取消", [-220, -420], [300, 110], c, "ButtonClick", "Cancel", sprite="btn_9E9E9E.png"),
        btn("Save", "保存", [220, -420], [300, 110], c, "ButtonClick", "Save", sprite="btn_3F8E5A.png")],
        tag="decision", active=False)
    return dialog(c, {"mPrepareObj": "@prepare", "mDecisionObj": "@decision", "mHaveTalentObj": "@have",
                      "mNoTalentObj": "@none", "mSkillItemUis": ["@cur%d" % i for i in range(6)],
                      "mSkillItemUIListOld": ["@old%d" % i for i in range(6)],
                      "mSkillItemUIListNew": ["@new%d" % i for i in range(6)], "mDesTxt": "@des", "mCostTxt": "@cost",
                      "mImageLock": "@lockFace", "mImageUnlock": "@unlockFace", "mMantisHeroUIRoot": "@hero"}, [
        panel("Panel", [w, h], [0, 0], [
            title("天赋刷新", h / 2 - 50, w), close(c, [w / 2 - 50, h / 2 - 50]),
            hero_portrait([0, 470], 260), prepare, decision])])


def talent_type_item(i):
    t = "type%d" % i
    c = "TalentTypeItem"
    return node("Type%d" % i, [280, 520], [-300 + 300 * i, 20],
                [{"$type": c, "mSkillItemUI": "@%s.icon" % t, "mBgImg": "@%s.bg" % t, "mDesTxt": "@%s.des" % t},
                 image("#00000001", True), button(c, "ButtonClick", target="@" + t)], [
        node("Bg", [280, 520], None, [image()], tag=t + ".bg"),
        skill_item("Icon", [0, 120], t + ".icon", with_button=False, size=140),
        label("Des", "", 30, [0, -120], [240, 200], WHITE, tag=t + ".des")], tag=t)


def talent_enhancement_dialog():
    c = "TalentEnhancementDialog"
    w, h = 1000, 1000
    ad = node("AdChange", [360, 120], [0, -380], [image(WHITE, True, "Common/ImageBest/btn_tongyong_anniu.png"),
                                                  button(c, "ButtonClick", "AdChange")], [
        node("Icon", [56, 56], [-110, 0], [image(WHITE, False, "Common/ImageBest/btn_tongyong_guanggaoniu.png")],
             tag="adIcon"),
        label("Label", "换一批", 40, [20, 0], [200, 60], WHITE)], tag="adBtn")
    return dialog(c, {"mTalentTypeItems": ["@type%d" % i for i in range(3)], "mAdBtnBgImg": "@adBtn",
                      "mAdBtnBgSprites": ["Common/ImageBest/btn_tongyong_anniu.png",
                                          "Common/ImageBest/btn_tongyong_anniu5.png"],
                      "mAdBtnIconImg": "@adIcon",
                      "mAdBtnIconSprites": ["Common/ImageBest/btn_tongyong_guanggaoniu.png",
                                            "Common/ImageBest/btn_tongyong_guanggaoniu2.png"]}, [
        panel("Panel", [w, h], [0, 0], [title("天赋强化", h / 2 - 50, w), close(c, [w / 2 - 50, h / 2 - 50]),
                                        label("Hint", "选择一个天赋", 34, [0, 340], [500, 56], SOFT)]
              + [talent_type_item(i) for i in range(3)] + [ad])])


def talent_abandonment_dialog():
    c = "TalentAbandonmentDialog"
    w, h = 960, 1300
    current = [skill_item("Talent%d" % i, [-240 + 240 * (i % 3), 0 - 190 * (i // 3)], "cur%d" % i, size=120)
               for i in range(6)]
    return dialog(c, {"mChooseSkillItemUI": "@picked", "mMantisHeroUIRoot": "@hero",
                      "mSkillItemUis": ["@cur%d" % i for i in range(6)], "mDesTxt": "@des"}, [
        panel("Panel", [w, h], [0, 0], [
            title("替换天赋", h / 2 - 50, w), close(c, [w / 2 - 50, h / 2 - 50]),
            hero_portrait([-220, 420], 220),
            label("PickedLabel", "获得天赋", 32, [180, 510], [300, 50], GOLD),
            skill_item("Picked", [180, 400], "picked", with_button=False, size=120),
            label("ChooseLabel", "选择要替换的天赋", 34, [0, 180], [600, 56], SOFT),
            node("Icons", [900, 420], [0, 0], [], current),
            node("DesBg", [860, 150], [0, -390], [image("#00000050")],
                 [label("Des", "", 32, [0, 0], [820, 140], WHITE, tag="des")]),
            btn("Throw", "替换", [0, -550], [320, 110], c, "ButtonClick", "ThrowTalent", sprite="btn_3F8E5A.png")])])


# ---- the talent tree ----

def quality_item(i):
    t = "qp%d" % i
    return node("Quality%d" % (i + 1), [880, 76], [0, 530 - 84 * i],
                [{"$type": "TalentQPItem", "mQualityBgImg": "@%s.bg" % t, "mCurTxt": "@%s.cur" % t,
                  "mNextTxt": "@%s.next" % t, "mLockObj": "@%s.lock" % t, "mLockTxt": "@%s.lockTxt" % t,
                  "mArrowObj": "@%s.arrow" % t, "mUnlockEffectObj": "@%s.fx" % t}], [
        # The quality's picture is a talent frame: a square mark at the row's head, not stretched under the texts.
        node("Back", [880, 76], None, [card("#1A2430")]),
        node("Bg", [64, 64], [-400, 0], [image()], tag=t + ".bg"),
        label("Name", "%d级天赋" % (i + 1), 32, [-250, 0], [200, 60], WHITE),
        label("Cur", "0%", 34, [-40, 0], [180, 60], GOLD, tag=t + ".cur"),
        label("Arrow", "→", 34, [90, 0], [60, 60], WHITE, tag=t + ".arrow"),
        label("Next", "0%", 34, [220, 0], [180, 60], "#7FF927", tag=t + ".next"),
        node("Lock", [460, 70], [100, 0], [image("#000000A0")],
             [label("Text", "", 30, [0, 0], [440, 60], SOFT, tag=t + ".lockTxt")], tag=t + ".lock", active=False),
        node("Fx", [880, 76], None, [], tag=t + ".fx", active=False)], tag=t)


# A talent roll gives one to four talents: the count table weighs no more, so no cell offers
# a fifth or sixth that can never come.
TALENT_COUNTS = 4
COUNT_W = 220


def count_item(i):
    t = "np%d" % i
    return node("Count%d" % (i + 1), [COUNT_W, 130], [(i - (TALENT_COUNTS - 1) / 2) * (COUNT_W + 20), -50],
                [{"$type": "TalentNPItem", "mLockObj": "@%s.lock" % t, "mLockTxt": "@%s.lockTxt" % t,
                  "mBgImg": "@%s.bg" % t, "mBgSprites": [RES + "img_tianfu_shuliangdi1.png",
                                                        RES + "img_tianfu_shuliangdi2.png"],
                  "mProprityTxt": "@%s.chance" % t, "mRemainTxt": "@%s.count" % t,
                  "mProprityColor32s": ["#FFE9A8", "#B8F0FF"], "mRemainTxtColor32s": ["#FFFFFF", "#E8F6FF"],
                  "mLightEffectObj": "@%s.fx" % t}], [
        node("Bg", [COUNT_W, 130], None, [image()], tag=t + ".bg"),
        label("Count", "", 30, [0, 30], [COUNT_W - 20, 50], WHITE, tag=t + ".count"),
        label("Chance", "0%", 40, [0, -25], [COUNT_W - 20, 60], GOLD, tag=t + ".chance"),
        node("Lock", [COUNT_W, 130], None, [image("#000000B0")],
             [label("Text", "", 28, [0, 0], [COUNT_W - 20, 60], SOFT, tag=t + ".lockTxt")], tag=t + ".lock", active=False),
        node("Fx", [COUNT_W, 130], None, [], tag=t + ".fx", active=False)], tag=t)


def talent_cultivation_dialog():
    c = "TalentCultivationDialog"
    w, h = 1000, 1720
    bar_w = 496.837
    costs = []
    for i in range(2):
        t = "cost%d" % i
        costs.append(node("Cost%d" % i, [260, 70], [-150 + 300 * i, 0], [], [
            node("Icon", [64, 64], [-80, 0], [image()], tag=t + ".icon"),
            label("Text", "", 36, [40, 0], [180, 64], tag=t + ".text")], tag=t))
    common = node("Common", [w - 40, 340], [0, -560], [], [
        node("Costs", [700, 80], [0, 90], [], costs),
        node("Unlock", [800, 70], [0, 90], [], [label("Text", "", 34, [0, 0], [800, 64], "#FF4A46", tag="unlockTxt")],
             tag="unlock", active=False),
        node("UpBtn", [360, 130], [0, -50], [image(WHITE, True, "Common/ImageBest/btn_tongyong_anniu.png"),
                                             button(c, "ButtonClick", "UpBtn")],
             [node("Label", [160, 60], None, [image(WHITE, False, RES + "txt_tianfu_shengji.png")], tag="upLabel")],
             tag="upBtn")], tag="common")
    timing = node("Timing", [w - 40, 340], [0, -560], [], [
        node("Down", [bar_w, 40], [0, 90], [card("#1A2430")], [
            stretch("Fill", [dict(image("#4A90D9"), type="Filled", fillMethod="Horizontal", fillAmount=0)],
                    tag="downFill"),
            stretch("Time", [text("", 30, WHITE)], tag="downTime")]),
        btn("Skip", "", [0, -50], [360, 130], c, "ButtonClick", "Skip", sprite="btn_F2A93B.png", children=[
            node("Icon", [60, 60], [-110, 0], [image(WHITE, False, PROPS + "icon_skiptime_s.png")]),
            label("Caption", "加速", 36, [0, 18], [160, 50], WHITE),
            label("Count", "", 30, [20, -28], [200, 44], tag="skipTxt")])], tag="timing", active=False)
    finish = node("Finish", [w - 40, 340], [0, -560], [], [
        label("Done", "培养完成", 36, [0, 90], [500, 60], "#7FF927"),
        btn("FinishBtn", "完成", [0, -50], [360, 130], c, "ButtonClick", "Finish", sprite="btn_3F8E5A.png")],
        tag="finish", active=False)
    progress = node("Progress", [bar_w, 30], [0, -295], [image("#1A2430")], [
        node("Fill", [0, 30], [0, 0], [image("#C9A227")], tag="fill", amin=[0, 0.5], amax=[0, 0.5], pivot=[0, 0.5])],
        tag="progressBg")
    head = [
        label("LevelLabel", "天赋等级", 36, [-120, 0], [220, 60], SOFT),
        label("Level", "0", 64, [40, 0], [140, 80], GOLD, tag="level"),
        node("Max", [150, 56], [220, 0], [badge("#C9A227")], [stretch("L", [text("已满级", 30, "#3A2A00")])],
             tag="max", active=False)]
    body = [title("天赋培养", h / 2 - 50, w), close(c, [w / 2 - 50, h / 2 - 50], arg="CloseBtn"),
            btn("Msg", "?", [-w / 2 + 50, h / 2 - 50], [80, 80], c, "ButtonClick", "MsgBtn", sprite="btn_3B8ED0.png"),
            node("Head", [w - 40, 90], [0, h / 2 - 150], [], head),
            label("QualityTitle", "天赋品质概率", 34, [0, 600], [500, 56], GOLD)]
    body += [quality_item(i) for i in range(5)]
    body += [label("CountTitle", "天赋数量概率", 34, [0, 125], [500, 56], GOLD)]
    body += [count_item(i) for i in range(TALENT_COUNTS)]
    body += [label("StageLabel", "阶段进度", 28, [0, -250], [300, 44], SOFT), progress, common, timing, finish]
    return dialog(c, {"mLevelTxt": "@level", "mMaxObj": "@max",
                      "mTalentQPItems": ["@qp%d" % i for i in range(5)],
                      "mTalentNpItems": ["@np%d" % i for i in range(TALENT_COUNTS)], "mProcessFillRectTran": "@fill",
                      "mMaxProcessFillWidth": bar_w, "mPropObjs": ["@cost0", "@cost1"],
                      "mPropTxts": ["@cost0.text", "@cost1.text"], "mPropImgs": ["@cost0.icon", "@cost1.icon"],
                      "mUnlockObj": "@unlock", "mUnlockTxt": "@unlockTxt", "mUpBtnObj": "@upBtn",
                      "mUpBtnBgImg": "@upBtn",
                      "mUpBtnBgSprites": ["Common/ImageBest/btn_tongyong_anniu.png",
                                          "Common/ImageBest/btn_tongyong_anniu5.png"],
                      "mUpBtnLabelImg": "@upLabel",
                      "mUpBtnLabelSprites": [RES + "txt_tianfu_shengji.png", RES + "txt_tianfu_shengjie.png"],
                      "mCommonObj": "@common", "mTimingObj": "@timing", "mFinishObj": "@finish",
                      "mProcessBgObj": "@progressBg", "mDownFillImg": "@downFill", "mDownTimeTxt": "@downTime",
                      "mSkipTxt": "@skipTxt"}, [panel("Panel", [w, h], [0, 0], body)])


def talent_cultivation_msg_dialog():
    c = "TalentCultivationMsgDialog"
    lines = ["天赋等级决定新螳螂与神品天赋刷新时", "获得的天赋数量和天赋等级的概率。",
             "升级需要消耗道具并通过指定关卡，", "开始升级后需等待倒计时结束，", "可使用加速道具跳过等待，",
             "倒计时结束后点击完成即可升级。"]
    rows = [label("Line%d" % i, s, 34, [0, 240 - 70 * i], [760, 60], WHITE) for i, s in enumerate(lines)]
    return stretch(c, [{"$type": c}, image(DIM, True), button(c, "ButtonClick")], [
        panel("Panel", [840, 760], [0, 0], [title("天赋说明", 330, 840)] + rows + [
            label("Hint", "点击任意处关闭", 28, [0, -320], [400, 50], SOFT)])])


def light_skeleton():
    """One slot of light that flashes over an item and is gone: "animation", 0.6 s."""
    skin = {"guang": {"guang": {"image": EFFECT_PIC, "width": 300, "height": 120, "x": 0, "y": 0}}}
    keys = [{"time": 0, "color": [1, 1, 1, 0]}, {"time": 0.25, "color": [1, 1, 1, 1]},
            {"time": 0.6, "color": [1, 1, 1, 0]}]
    return {"name": "TalentLight", "slots": [{"name": "guang", "attachment": "guang"}], "skins": {"default": skin},
            "animations": [{"name": "animation", "duration": 0.6, "loop": False,
                            "slots": {"guang": {"attachment": [{"time": 0, "name": "guang"}], "color": keys}}}]}


def main():
    save("Dialog/TalentEnhancementDialog/TalentRefreshDialog.json", talent_refresh_dialog())
    save("Dialog/TalentEnhancementDialog/TalentEnhancementDialog.json", talent_enhancement_dialog())
    save("Dialog/TalentEnhancementDialog/TalentAbandonmentDialog.json", talent_abandonment_dialog())
    save("Dialog/TalentCultivationDialog/TalentCultivationDialog.json", talent_cultivation_dialog())
    save("Dialog/TalentCultivationDialog/TalentCultivationMsgDialog.json", talent_cultivation_msg_dialog())
    template_out.write_json(EFFECT, light_skeleton())


if __name__ == "__main__":
    main()
