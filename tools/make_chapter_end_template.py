#!/usr/bin/python3
"""Writes the battle result dialog's template (assets/Dialog/ChapterEndDialog/ChapterEndDialog.json).
The reward slots and the mantis figure are copies of the goods cell and its figure in the shortage
dialog's template, so the three stay alike."""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figure_paths import CHAPTER_LABEL, CHAPTER_RIBBON  # noqa: E402
import template_out  # noqa: E402
from template_text import localise  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
OUT = "Dialog/ChapterEndDialog/ChapterEndDialog.json"
SLOTS = 4
UI = "Common/ImageRes/UI/"


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    t = {"$type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        t["pivot"] = list(pivot)
    return t


def text(name, value, size, pos, font, color="#FFFFFF"):
    return {"name": name, "transform": rect(size, pos),
            "components": [{"$type": "Text", "text": value, "fontSize": font, "color": color,
                            "alignment": "MiddleCenter", "raycastTarget": False}]}


def button(name, label, pos, sprite, method, arg, size=(360, 140)):
    return {"name": name, "transform": rect(size, pos),
            "components": [{"$type": "Image", "color": "#FFFFFF", "raycastTarget": True, "sprite": UI + sprite,
                            "type": "Sliced"},
                           {"$type": "Button", "onClick": [{"target": "", "component": "ChapterEndDialog",
                                                            "method": method, "arg": arg}]}],
            "children": [text("Label", label, (size[0], size[1]), (0, 0), 44)]}


def rebase(node, old, new):
    """Copies a subtree whose component fields name paths under old so that they name new."""
    node = copy.deepcopy(node)

    def walk(n):
        if isinstance(n, dict):
            for k, v in n.items():
                if isinstance(v, str) and (v == old or v.startswith(old + "/")):
                    n[k] = new + v[len(old):]
                else:
                    walk(v)
        elif isinstance(n, list):
            for v in n:
                walk(v)
    walk(node)
    return node


def goods_cell():
    with open(os.path.join(ROOT, "Dialog", "Common", "PropNoEnoughDialog.json"), encoding="utf-8") as f:
        panel = json.load(f)["children"][0]
    return next(c for c in panel["children"] if c["name"] == "GoodsItem")


def main():
    cell = goods_cell()
    figure = next(c for c in cell["children"] if c["name"] == "MantisRoot")
    figure = next(c for c in figure["children"] if c["name"] == "Figure")

    mantis = rebase(figure, "Panel/GoodsItem/MantisRoot/Figure", "Panel/Figure/Mantis")
    mantis["name"] = "Mantis"
    mantis["transform"]["localScale"] = [2.4, 2.4, 1]
    # The goods cell keeps its parts clear until drawn; the result shows its figure at once.
    for part in mantis["children"]:
        for c in part.get("components", []):
            if c.get("$type") == "Image":
                c["color"] = "#FFFFFF"
    hero = {"name": "Hero", "transform": rect((360, 360)),
            "components": [{"$type": "MantisHeroUIRoot", "mHeroImg": "Panel/Figure/Hero/Image"}],
            "children": [{"name": "Image", "transform": rect((360, 360)),
                          "components": [{"$type": "Image", "color": "#FFFFFF", "raycastTarget": False,
                                          "preserveAspect": True}]}]}
    figure_root = {"name": "Figure", "transform": rect((420, 420), (0, 330)), "components": [],
                   "children": [mantis, hero]}

    slots = []
    for i in range(SLOTS):
        slot = rebase(cell, "Panel/GoodsItem", "Panel/Win/Rewards/Slot%d" % i)
        slot["name"] = "Slot%d" % i
        slot["active"] = False
        slots.append(slot)
    rewards = {"name": "Rewards", "transform": rect((860, 200), (0, -110)),
               "components": [{"$type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter"}],
               "children": slots}
    ads = {"name": "Ads", "transform": rect((900, 150), (0, -460)), "components": [],
           "children": [button("Double", "双倍领取", (-220, 0), "btn_3F8E5A.png", "GetRewardButtonClick", 2),
                        button("Triple", "三倍领取", (220, 0), "btn_F2A93B.png", "GetRewardButtonClick", 3)]}
    win = {"name": "Win", "transform": rect((940, 1300)), "components": [],
           "children": [text("Title", "胜利", (600, 120), (0, 560), 84, "#FFE9A8"),
                        text("RewardTitle", "奖励", (600, 70), (0, 20), 44, "#E6E1D3"),
                        rewards,
                        button("Claim", "领取", (0, -300), "btn_3B8ED0.png", "GetRewardButtonClick", 1),
                        ads]}
    lose = {"name": "Lose", "transform": rect((940, 1300)), "active": False, "components": [],
            "children": [text("Title", "失败", (600, 120), (0, 560), 84, "#FF8A80"),
                         text("Hint", "提升螳螂实力后再来挑战吧", (860, 80), (0, -20), 44, "#E6E1D3"),
                         button("Claim", "确定", (0, -200), "btn_3B8ED0.png", "GetRewardButtonClick", 1),
                         button("EnvironmentalUp", "去强化", (-220, -380), "btn_3F8E5A.png", "ButtonClick",
                                "EnvironmentalUp"),
                         button("CocoonBreak", "返回", (220, -380), "btn_9E9E9E.png", "ButtonClick", "CocoonBreak")]}
    # The banner behind the title and the win's confetti over the panel.
    label = {"name": "Label", "transform": rect((640, 160), (0, 560)),
             "components": [{"$type": "SkeletonGraphic", "skeletonDataPath": CHAPTER_LABEL}]}
    ribbon = {"name": "CaiDai", "transform": rect((900, 900), (0, 300)),
              "components": [{"$type": "SkeletonGraphic", "skeletonDataPath": CHAPTER_RIBBON}]}
    # The name sits between the figure and the reward list.
    name = text("Name", "", (700, 80), (0, 100), 48)

    panel = {"name": "Panel", "transform": rect((940, 1300)),
             "components": [{"$type": "Image", "color": "#FFFFFF", "raycastTarget": True,
                             "sprite": UI + "panel_2B3A4A.png", "type": "Sliced"}],
             "children": [figure_root, name, label, win, lose, ribbon]}
    root = {"name": "ChapterEndDialog",
            "transform": {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"$type": "ChapterEndDialog",
                            "mToEnvironmentalObj": "Panel/Lose/EnvironmentalUp",
                            "mMantisUiRoot": "Panel/Figure/Mantis",
                            "mMantisHeroUIRoot": "Panel/Figure/Hero",
                            "mNameTxt": "Panel/Name",
                            "mWinObj": "Panel/Win",
                            "mLoseObj": "Panel/Lose",
                            "mRewardItems": ["Panel/Win/Rewards/Slot%d" % i for i in range(SLOTS)],
                            "mAdsObj": "Panel/Win/Ads",
                            "mLabelSkeletonG": "Panel/Label", "mCaiDaiSkeletonG": "Panel/CaiDai"},
                           {"$type": "Image", "color": "#000000C0", "raycastTarget": True}],
            "children": [panel]}
    template_out.write_json(OUT, localise(root))


if __name__ == "__main__":
    main()
