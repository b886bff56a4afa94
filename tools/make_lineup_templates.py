#!/usr/bin/env python3
"""Writes the lineup dialog's template, assets/Dialog/ChapterMantisDialog/ChapterMantisDialog.json.
The formation reminder (its controller and red dot) on the battle scene's "Formation" button is
put in by tools/make_battle_scene_template.py with add_reminder_to_battle_scene.
Run from the checkout: python3 tools/make_lineup_templates.py (all templates: ./dev templates)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_battle_popup_templates import sprite_figure  # noqa: E402
from make_mantis_info_templates import badge  # noqa: E402
from make_mantis_info_templates import badge, card  # noqa: E402
from make_mantis_info_templates import (GOLD, WHITE, button, image, label, node, stretch, text,  # noqa: E402
                                        text_button, write)

UI = "Common/ImageRes/UI/"
D = "ChapterMantisDialog"
CELL = [190, 230]
# Room above and below each card of the lineup lists, so the top row's cards and marks are not
# cut by the list's edge.
PAD = 8
# Off-screen rest of the sliding panels: their end places moved down by this.
DROP = 1200


def anchor(name, pos, tag):
    return node(name, [10, 10], pos, tag=tag)


def mark(name, caption, color, tag, size=(150, 44), pos=(0, 0)):
    return node(name, list(size), list(pos), [badge(color)], [stretch("Label", [text(caption, 28, WHITE)])], tag=tag,
                active=False)


def cover(name, comps, tag, size, pad):
    """A layer over the whole card: the cell itself, or the card alone when the cell pads it."""
    if pad:
        return node(name, size, None, comps, tag=tag, active=False)
    return stretch(name, comps, tag=tag, active=False)


def normal_cell():
    t = "ncell"
    fig = sprite_figure([0, 20], t + ".fig")
    fig["transform"]["localScale"] = [0.5, 0.5, 1]
    return node("MantisCell", [CELL[0], CELL[1] + 2 * PAD], None, [
        {"$type": "ChapterMantisItem", "mJinObj": "@%s.jin" % t, "mMaskObj": "@%s.mask" % t, "mBgImg": "@%s.bg" % t,
         "mMantisRootObj": "@%s.root" % t, "mMantisCarrerImg": "@%s.career" % t, "mMantisUIRoot": "@%s.fig" % t,
         "mPowerTxt": "@%s.power" % t, "mShangZhenObj": "@%s.on" % t},
        image("#00000001", True), button("ChapterMantisItem", "ButtonClick", target="@" + t)], [
        node("Bg", CELL, None, [dict(image(), preserveAspect=False)], tag=t + ".bg"),
        stretch("Root", children=[
            fig,
            node("Career", [48, 48], [-62, 88], [image(WHITE, True), button("ChapterMantisItem", "CarrierBtnClick",
                                                                            target="@" + t)], tag=t + ".career"),
            node("Msg", [48, 48], [62, 88], [badge("#3A6EA5", True), button("ChapterMantisItem", "MsgBtnClick",
                                                                            target="@" + t)],
                 [stretch("Label", [text("i", 32, WHITE)])]),
        ], tag=t + ".root"),
        node("Power", [180, 40], [0, -92], [text("", 28, GOLD)], tag=t + ".power"),
        cover("Mask", [image("#202020A0")], t + ".mask", CELL, PAD),
        mark("Jin", "禁", "#B03030", t + ".jin", (60, 60), (0, 10)),
        mark("On", "已上阵", "#2E8B57", t + ".on", (150, 44), (0, -50)),
    ], tag=t, active=False)


def hero_cell(t="hcell", on_caption="已上阵", size=CELL, pad=0):
    """The hero cell; the temple's hero list uses it too, with its own tag, mark and size. A pad
    leaves that much room above and below the card."""
    return node("HeroCell", [size[0], size[1] + 2 * pad], None, [
        {"$type": "ChapterHeroMantisItem", "mJinObj": "@%s.jin" % t, "mDarkObj": "@%s.dark" % t,
         "mMantisImg": "@%s.head" % t, "mHeroMsgObj": "@%s.msg" % t, "mMantisQualityLabelIcon": "@%s.quality" % t,
         "mBgImg": "@%s.bg" % t, "mMantisCarrerImg": "@%s.career" % t, "mPowerTxt": "@%s.power" % t,
         "mShangZhenObj": "@%s.on" % t},
        image("#00000001", True), button("ChapterHeroMantisItem", "ButtonClick", target="@" + t)], [
        node("Bg", size, None, [image()], tag=t + ".bg"),
        stretch("Msg", children=[
            node("Head", [150, 150], [0, 15], [dict(image(), preserveAspect=True)], tag=t + ".head"),
            node("Quality", [70, 36], [-52, 92], [image()], tag=t + ".quality"),
            node("Career", [48, 48], [62, 88], [image(WHITE, True), button("ChapterHeroMantisItem", "CarrierBtnClick",
                                                                           target="@" + t)], tag=t + ".career"),
            node("Info", [48, 48], [62, 16], [badge("#3A6EA5", True), button("ChapterHeroMantisItem", "MsgBtnClick",
                                                                             target="@" + t)],
                 [stretch("Label", [text("i", 32, WHITE)])]),
        ], tag=t + ".msg"),
        node("Power", [180, 40], [0, -92], [text("", 28, GOLD)], tag=t + ".power"),
        cover("Dark", [image("#000000A0")], t + ".dark", size, pad),
        mark("Jin", "禁", "#B03030", t + ".jin", (60, 60), (0, 10)),
        mark("On", on_caption, "#2E8B57", t + ".on", (150, 44), (0, -50)),
    ], tag=t, active=False)


def mantis_list(name, component, tag, cell_tag, count_tag, active=True):
    return node(name, [1040, 760], [0, -360], [
        {"$type": component, "mItemGap": 10, "mOnAttackTxt": "@" + count_tag, "mScrollCtrl": "@" + tag,
         "mContentTran": "@%s.content" % tag, "mItemTemplate": "@" + cell_tag, "mMinCount": 15},
        {"$type": "ScrollRect", "content": "@%s.content" % tag, "viewport": "@%s.viewport" % tag,
         "horizontal": False, "vertical": True, "movementType": 2, "inertia": True},
        {"$type": "ReuseScrollRectCtrl"}, image("#17211B", True)], [
        stretch("Viewport", [image("#17211B", True), {"$type": "Mask", "showMaskGraphic": True}], [
            node("Content", [1040, 760], [0, 0], tag=tag + ".content", amin=[0, 1], amax=[0, 1], pivot=[0, 1])],
            tag=tag + ".viewport")], tag=tag, active=active)


def count_group(name, caption, pos, tag):
    return node(name, [300, 60], pos, [], [
        label("Caption", caption, 32, [-60, 0], [160, 56], GOLD),
        label("Value", "0/0", 36, [80, 0], [140, 56], WHITE, tag=tag, align="MiddleLeft")])


def chapter_mantis_dialog():
    tabs = []
    for i, caption in enumerate(("普通螳螂", "神品螳螂")):
        tabs.append(node("Tab%d" % i, [240, 80], [-400 + 260 * i, 0],
                         [image(WHITE, True), button("TabWidgetController", "ButtonClick", str(i), target="@tabs")],
                         [stretch("Label", [text(caption, 34, "#1E2A22")])], tag="tab%d" % i))
    tab_bar = node("Tabs", [1040, 90], [0, 460],
                   [{"$type": "TabWidgetController", "mButtonBgs": ["@tab%d" % i for i in range(2)],
                     "mNormalSprite": "Dialog/MyMantis/Res/btn_shuxing_normal.png",
                     "mSelectSprites": "Dialog/MyMantis/Res/btn_shuxing_light.png"}], tabs, tag="tabs")
    bg = node("Bg", [1080, 1140], [0, -390], [dict(image(WHITE, True, UI + "panel_2B3A4A.png"), type="Sliced")], [
        tab_bar,
        count_group("NormalCount", "上阵", [280, 520], "normalCount"),
        count_group("HeroCount", "神品上阵", [280, 460], "heroCount"),
    ], tag="bg")
    down = node("Down", [1080, 150], [0, -880], [card("#1E2A22", True)], [
        text_button("OneClick", "一键上阵", [-340, 0], [300, 100], "#B5533C", D, "ButtonClick", "OneClickBattle"),
        text_button("CallBackAll", "全部下阵", [0, 0], [300, 100], "#4F6B52", D, "ButtonClick", "CallBackAll"),
        text_button("Close", "关闭", [340, 0], [300, 100], "#3A6EA5", D, "ButtonClick", "Close"),
    ], tag="down")
    lists = [mantis_list("NormalList", "NormalMantisScrollView", "normalList", "ncell", "normalCount"),
             mantis_list("HeroList", "HeroMantisScrollView", "heroList", "hcell", "heroCount", active=False)]
    anchors = [anchor("BgStart", [0, -390 - DROP], "bgStart"), anchor("BgEnd", [0, -390], "bgEnd"),
               anchor("DownStart", [0, -880 - DROP], "downStart"), anchor("DownEnd", [0, -880], "downEnd"),
               anchor("ScrollStart", [0, -360 - DROP], "scrollStart"), anchor("ScrollEnd", [0, -360], "scrollEnd")]
    return stretch(D, [{
        "$type": D, "mShenTab": "@tab1", "mShenOnWarCountTxt": "@heroCount", "mOffsetY": 10,
        "mMoveUpTimer": 0.25, "mMoveDownTimer": 0.2,
        "mBgTranform": "@bg", "mBgStartTran": "@bgStart", "mBgEndTran": "@bgEnd",
        "mDownTranform": "@down", "mDownTranStart": "@downStart", "mDownTranEnd": "@downEnd",
        "mScrollViewTran": "@normalList", "mScrollViewStartTran": "@scrollStart", "mScrollViewEndTran": "@scrollEnd",
        "widgetController": "@tabs", "mNormalMantisScrollView": "@normalList", "mHeroMantisScrollView": "@heroList"}],
        anchors + [bg] + lists + [down, normal_cell(), hero_cell(pad=PAD)])


def add_reminder_to_battle_scene(scene):
    """The formation reminder on the battle scene's "FormationButton" (a step of
    tools/make_battle_scene_template.py)."""

    def find(n, trail):
        if n["name"] == "FormationButton":
            return n, trail
        for c in n.get("children", []):
            hit = find(c, trail + [c["name"]])
            if hit:
                return hit
        return None

    button_node, trail = find(scene, [])
    dot_path = "/".join(trail + ["RedDot"])
    comps = [c for c in button_node["components"] if c.get("$type") != "ButtonFormationCtr"]
    comps.append({"$type": "ButtonFormationCtr", "mRemainObj": dot_path})
    button_node["components"] = comps
    children = [c for c in button_node.get("children", []) if c["name"] != "RedDot"]
    children.append({"name": "RedDot", "active": False,
                     "transform": {"$type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                                   "anchoredPosition": [-14, -14], "sizeDelta": [36, 36]},
                     "components": [{"$type": "Image", "color": "#FFFFFF", "raycastTarget": False,
                                     "sprite": "Common/ImageRes/UI/icon_red_dot.png"}]})
    button_node["children"] = children


def main():
    write("Dialog/ChapterMantisDialog/ChapterMantisDialog.json", chapter_mantis_dialog())


if __name__ == "__main__":
    main()
