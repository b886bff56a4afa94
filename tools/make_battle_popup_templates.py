#!/usr/bin/env python3
"""Writes the templates of the battle scene's unit card and its developer damage list:
assets/Dialog/BattleMantisMsgDialog/BattleMantisMsgDialog.json and
assets/Dialog/NewListDialog/NewListDialog.json. The talent icons and the sprite figure are built by
the mantis information templates' own helpers, so the card matches the information panel.
Run from the checkout: python3 tools/make_battle_popup_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_mantis_info_templates import badge  # noqa: E402
from make_mantis_info_templates import band  # noqa: E402
from make_mantis_info_templates import (GOLD, PANEL, WHITE, button, image, label, node, skill_item,  # noqa: E402
                                        stretch, text, text_button, write)

UI = "Common/ImageRes/UI/"
SLOTS = 4
PARTS = ["Tui1", "Tui2", "ChiBang1", "ChiBang2", "ShenTi", "QianZhua1", "QianZhua2", "Tou"]


def sprite_figure(pos, tag):
    # Back to front; the part pictures share one canvas, so they all sit at the figure's middle.
    fig = node("Figure", [300, 300], pos,
               [{"$type": "MantisUIRoot", **{"m%sImg" % p: "@%s.%s" % (tag, p) for p in PARTS},
                 "mHeadLightImg": "@%s.hl" % tag, "mBodyLightImg": "@%s.bl" % tag, "mZhuaLightImg": "@%s.zl" % tag}],
               [node(p, [10, 10], None, [image()], tag="%s.%s" % (tag, p)) for p in PARTS] +
               [node(n, [10, 10], None, [image()], tag="%s.%s" % (tag, k), active=False)
                for n, k in (("HeadLight", "hl"), ("BodyLight", "bl"), ("ZhuaLight", "zl"))],
               tag=tag)
    fig["transform"]["localScale"] = [1.0, 1.0, 1]
    return fig


def battle_mantis_msg_dialog():
    w, h = 960, 560
    left = -w / 2 + 200
    attrs = ["生命", "攻速", "攻击", "移速"]
    children = [
        node("Pedestal", [300, 120], [left, -h / 2 + 110], [image()], tag="pedestal"),
        sprite_figure([left, -h / 2 + 230], "figure"),
        node("Hero", [300, 300], [left, -20], [{"$type": "MantisHeroUIRoot", "mHeroImg": "@heroImg"}],
             [stretch("Image", [dict(image(), preserveAspect=True)], tag="heroImg")], tag="hero", active=False),
        node("NameBg", [420, 76], [left, h / 2 - 60], [image()], [stretch("Name", [text("", 40, GOLD)], tag="name")],
             tag="nameBg"),
        node("Quality", [90, 50], [left - 130, h / 2 - 140], [image()], tag="quality"),
        node("Career", [64, 64], [left + 130, h / 2 - 140], [image()], tag="career"),
        node("Special", [64, 64], [left + 130, h / 2 - 215], [image()], tag="special", active=False),
        node("StarBadge", [80, 56], [left - 130, h / 2 - 215], [badge("#C9A227")],
             [stretch("Star", [text("", 34, "#3A2A00")], tag="star")], active=False),
        text_button("Close", "X", [w / 2 - 50, h / 2 - 50], [76, 76], "#9E3B3B", "BattleMantisMsgDialog",
                    "ButtonClick"),
    ]
    rx = 40
    for i, caption in enumerate(attrs):
        y = h / 2 - 90 - 58 * i
        children += [label("AttrLabel%d" % i, caption, 36, [rx, y], [140, 56], "#B8D4C0"),
                     label("Attr%d" % i, "0", 36, [rx + 210, y], [260, 56], WHITE, tag="attr%d" % i,
                          align="MiddleLeft")]
    ty = h / 2 - 90 - 58 * 4 - 10
    children.append(label("TalentLabel", "天赋", 36, [rx, ty], [140, 56], GOLD))
    for i in range(SLOTS):
        children.append(skill_item("Skill%d" % i, [rx + 10 + 140 * i - 20, ty - 100], "skill%d" % i))
    children.append(label("NoSkill", "暂无天赋", 36, [rx + 190, ty - 100], [360, 60], "#8FA3B0", tag="noSkill"))
    card = node("Content", [w, h], [0, -h / 2 - 40],
                [dict(image(WHITE, True, UI + "panel_2B3A4A.png"), type="Sliced")], children,
                tag="content", amin=[0.5, 1], amax=[0.5, 1])
    # The root lets taps through to the battlefield: further taps on units refresh the card.
    return stretch("BattleMantisMsgDialog", [{
        "$type": "BattleMantisMsgDialog", "mContentTran": "@content", "mNameBgImg": "@nameBg",
        "mAreaSlotImage": "@pedestal", "mMantisUIRootCtr": "@figure", "mMantisHeroUiRootCtr": "@hero",
        "mShenOrYiOrNormalImg": "@special", "mNameTxt": "@name", "mQualityImg": "@quality",
        "mCarrerTypeImg": "@career", "mAttrsTxt": ["@attr%d" % i for i in range(4)],
        "mSkillItemUis": ["@skill%d" % i for i in range(SLOTS)], "mNoSkillObj": "@noSkill",
        "mStarQuality": "@star"}], [card])


def new_list_dialog():
    line = node("Line", [760, 64], None,
                [image("#00000040", True), {"$type": "BattleTextItem", "mText": "@lineText"},
                 button("BattleTextItem", "ButtonClick", target="@line")],
                # Inset from the line's edges.
                [node("Text", [-32, 0], None, [text("", 34, WHITE, "MiddleLeft")], tag="lineText",
                      amin=[0, 0], amax=[1, 1])], tag="line", active=False)
    content = node("Lines", [800, 1100], [0, -40],
                   [{"$type": "VerticalLayoutGroup", "spacing": 8, "childAlignment": "UpperCenter"}], [line],
                   tag="lines")
    panel = node("Panel", [860, 1300], [0, 0], [dict(image(WHITE, True, UI + "panel_2B3A4A.png"), type="Sliced")], [
        node("TitleBar", [860, 100], [0, 600], [band()], [stretch("Title", [text("伤害统计", 48, GOLD)])]),
        text_button("Close", "X", [380, 600], [80, 80], "#9E3B3B", "NewListDialog", "ButtonClick", "Close"),
        content])
    return stretch("NewListDialog", [{"$type": "NewListDialog", "mItemTemplate": "@line", "mItemParent": "@lines"},
                                     image("#000000B0", True)], [panel])


def main():
    write("Dialog/BattleMantisMsgDialog/BattleMantisMsgDialog.json", battle_mantis_msg_dialog())
    write("Dialog/NewListDialog/NewListDialog.json", new_list_dialog())


if __name__ == "__main__":
    main()
