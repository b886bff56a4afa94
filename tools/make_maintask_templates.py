#!/usr/bin/env python3
"""Writes the main task's templates (the HUD strip and the task dialog) and the achievements
dialog under assets/Dialog. Goods icons are copies of the reward list's icon.
Run from the checkout: python3 tools/make_maintask_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_campaign_dialog_templates import (DIM, UI, dialog_root, goods, panel, row_layout, save,  # noqa: E402
                                            sprite_button)
from make_mantis_info_templates import badge  # noqa: E402
from make_mantis_info_templates import band  # noqa: E402
from make_mantis_info_templates import (GOLD, WHITE, button, image, label, node, stretch, text,  # noqa: E402
                                        text_button)

IMAGE = "Dialog/MainQuest/Image/"
HAND = "Scene/MainScene/BreedGround/guide_hand.png"
INK = "#5A3A12"


def bar(name, size, pos, tag, fill_colour=None):
    """A progress bar: its fill is anchored left, so scaling its width fills from the left."""
    w, h = size
    fill = node("Fill", [w - 8, h - 8], [4, 0], [dict(image(fill_colour or WHITE, False, UI + "bar_fill.png"),
                                                      type="Sliced")],
                tag=tag, amin=[0, 0.5], amax=[0, 0.5], pivot=[0, 0.5])
    return node(name, size, pos, [dict(image(WHITE, False, UI + "bar_back.png"), type="Sliced")], [fill])


def main_quest_strip():
    w, h = 500, 132
    children = [
        node("Tag", [96, 44], [-w / 2 + 58, h / 2 - 30], [badge("#C98B4F")], [stretch("Label", [text("主线", 28, WHITE)])]),
        node("Des", [w - 150, 48], [40, h / 2 - 30], [text("", 32, "#FFF4D6", "MiddleLeft")], tag="des"),
        bar("Bar", [w - 140, 34], [-30, -22], "fill"),
        node("Num", [w - 140, 34], [-30, -22], [text("0/0", 26, WHITE)], tag="num"),
        node("Complete", [84, 84], [w / 2 - 56, -6], [image(WHITE, False, IMAGE + "img_zhuxian_wancheng.png")],
             tag="complete", active=False),
        # The finger's tip (its lower end) rests on the strip.
        node("Hand", [96, 120], [w / 2 - 100, 20], [image(WHITE, False, HAND)], tag="hand", active=False),
    ]
    root = node("MainQuest", [w, h], [0, -186],
                [{"$type": "MainQuest", "_QuestDes": "@des", "_QuestNum": "@num", "_Progress": "@fill",
                  "_Complete": "@complete", "mGuideObj": "@hand"},
                 dict(image(WHITE, True, IMAGE + "img_zhuxian_di.png"), type="Sliced"),
                 button("MainQuest", "ButtonClick")],
                children, amin=[0.5, 1], amax=[0.5, 1], pivot=[0.5, 1])
    return root


def main_quest_dialog():
    c = "MainQuestDialog"
    body = panel("Panel", [900, 900], [0, 0], [
        node("TitleBar", [900, 110], [0, 395], [band()], [stretch("Title", [text("主线任务", 52, GOLD)])]),
        text_button("Close", "X", [400, 395], [84, 84], "#9E3B3B", c, "ButtonClick", "close"),
        node("Des", [800, 120], [0, 250], [text("", 42, WHITE)], tag="des"),
        label("RewardLabel", "任务奖励", 36, [0, 150], [400, 56], "#B8D4C0"),
        node("Rewards", [800, 200], [0, 20], [row_layout(24)], [goods("GoodsItem", active=False, tag="goods")],
             tag="rewards"),
        bar("Bar", [700, 46], [0, -140], "fill"),
        node("Progress", [700, 46], [0, -140], [text("0/0", 32, WHITE)], tag="progress"),
        sprite_button("Go", "前往", [0, -300], [340, 120], "btn_3B8ED0.png", c, "ButtonClick", "Go", tag="go",
                      active=False),
        sprite_button("Receive", "领取", [0, -300], [340, 120], "btn_3F8E5A.png", c, "ButtonClick", "Receive",
                      tag="receive", active=False),
        sprite_button("GM", "GM完成", [340, -300], [150, 80], "btn_9E3B3B.png", c, "GMButtonClick", tag="gm",
                      font=28, active=False),
    ])
    return dialog_root(c, [{"$type": c, "_QuestDes": "@des", "_QuestProgress": "@progress", "_Progress": "@fill",
                            "_ReceiveButton": "@receive", "_GoButton": "@go", "_PropPrefab": "@goods",
                            "_PrfabParent": "@rewards", "mGMButton": "@gm"}], [body])


def achievement_item():
    c = "AchievementItem"
    w, h = 900, 210
    icon = goods("Goods", [-w / 2 + 110, 0], active=True, tag="goods")
    icon["transform"]["localScale"] = [0.85, 0.85, 1]
    return node("AchievementItem", [w, h], None, [
        {"$type": c, "mTaskDes": "@des", "mGoodsItem": "@goods", "mFillAmountRT": "@fill", "PassNum": "@num",
         "mToFinishButton": "@go", "mGetRewardButton": "@get", "mFinishObject": "@done"},
        dict(image(WHITE, True, UI + "panel_F4EBD0.png"), type="Sliced")], [
        icon,
        node("Des", [460, 70], [-10, 45], [text("", 36, INK, "MiddleLeft")], tag="des"),
        bar("Bar", [460, 36], [-10, -40], "fill"),
        node("Num", [460, 36], [-10, -40], [text("0/0", 26, WHITE)], tag="num"),
        sprite_button("Go", "前往", [w / 2 - 110, 0], [180, 96], "btn_3B8ED0.png", c, "ButtonClick", "toFinish",
                      tag="go", target="@item", active=False, font=36),
        sprite_button("Get", "领取", [w / 2 - 110, 0], [180, 96], "btn_3F8E5A.png", c, "ButtonClick", "getReward",
                      tag="get", target="@item", active=False, font=36),
        node("Done", [150, 96], [w / 2 - 110, 0], [image(WHITE, False, IMAGE + "img_chengjiu_yiwancheng.png")],
             tag="done", active=False),
    ], tag="item", active=False)


def achievement_dialog():
    c = "AchievementDialog"
    content = node("Content", [920, 0], [0, 0],
                   [{"$type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter",
                     "padding": {"left": 0, "right": 0, "top": 16, "bottom": 16}},
                    {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                   [achievement_item()], tag="content", amin=[0.5, 1], amax=[0.5, 1], pivot=[0.5, 1])
    scroll = node("Scroll", [940, 1380], [0, -60], [
        {"$type": "ScrollRect", "content": "@content", "viewport": "@viewport", "horizontal": False, "vertical": True,
         "movementType": 2, "inertia": True}, image("#00000001", True)], [
        stretch("Viewport", [image("#1E2A22", True), {"$type": "Mask", "showMaskGraphic": True}], [content],
                tag="viewport")])
    body = panel("Panel", [1000, 1580], [0, 0], [
        node("TitleBar", [1000, 110], [0, 735], [band()], [stretch("Title", [text("成就", 56, GOLD)])]),
        text_button("Close", "X", [445, 735], [84, 84], "#9E3B3B", c, "CloseButtonClick"),
        scroll])
    return dialog_root(c, [{"$type": c, "mAchievementItem": "@item", "mConteneTransform": "@content"}], [body])


def main():
    save("Dialog/MainQuest/MainQuest.json", main_quest_strip())
    save("Dialog/MainQuest/MainQuestDialog.json", main_quest_dialog())
    save("Dialog/Achievement/AchievementDialog.json", achievement_dialog())


if __name__ == "__main__":
    main()
