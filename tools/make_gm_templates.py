#!/usr/bin/env python3
"""Writes the GM tools' templates under assets/Dialog/GMTool: the props, heroes, time-away and save
slot dialog, the catch-effect switches, and the hidden GM configuration panel.
The prop cell is the shortage dialog's goods cell, so prop icons look alike everywhere.
Run from the checkout: python3 tools/make_gm_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_chapter_end_template import goods_cell, rebase  # noqa: E402
import template_names  # noqa: E402
from make_mantis_info_templates import icon  # noqa: E402
from make_mantis_info_templates import card  # noqa: E402
from make_mantis_info_templates import CLOSE_MARK, band, close_face  # noqa: E402
from make_mantis_info_templates import GOLD, WHITE, button, image, label, node, stretch, text, write  # noqa: E402

UI = "Common/ImageRes/UI/"
DIM = "#C9D3DC"
PANEL_W, PANEL_H = 1040, 1860


def sliced(sprite, raycast=True, color=WHITE):
    return dict(image(color, raycast, UI + sprite), type="Sliced")


def btn(name, caption, pos, size, sprite, component, method, arg=None, target="", font=34, tag=None):
    if caption == CLOSE_MARK:
        return node(name, size, pos, [close_face(), button(component, method, arg, target)], tag=tag)
    return node(name, size, pos, [sliced(sprite), button(component, method, arg, target)],
                [stretch("Label", [text(caption, font, WHITE)])], tag=tag)


def input_field(name, pos, size, placeholder, tag, font=30, limit=0):
    field = {"$type": "InputField", "textComponent": "@%s.text" % tag, "placeholder": "@%s.hint" % tag}
    if limit:
        field["characterLimit"] = limit
    return node(name, size, pos, [sliced("input_field.png"), field], [
        node("Placeholder", [-24, -10], None, [text(placeholder, font, "#9A9A9A", "MiddleLeft")], tag=tag + ".hint",
             amin=[0, 0], amax=[1, 1]),
        node("Text", [-24, -10], None, [text("", font, "#2A2A2A", "MiddleLeft")], tag=tag + ".text",
             amin=[0, 0], amax=[1, 1]),
    ], tag=tag)


def section_title(name, caption, y):
    return label(name, caption, 36, [0, y], [PANEL_W - 60, 50], GOLD)


def scroll(name, size, pos, content, vertical=True):
    return node(name, size, pos, [
        {"$type": "ScrollRect", "content": "@" + content["_tag"], "viewport": "@%s.view" % name,
         "horizontal": not vertical, "vertical": vertical, "movementType": 2, "inertia": True},
        image("#00000001", True)], [
        stretch("Viewport", [image("#1B2530", True), {"$type": "Mask", "showMaskGraphic": True}], [content],
                tag=name + ".view")])


def grid(name, width, cell, columns, children, tag):
    return node(name, [width, 0], [0, 0], [
        {"$type": "GridLayoutGroup", "cellSize": cell, "spacing": [10, 10],
         "padding": {"left": 10, "right": 10, "top": 10, "bottom": 10},
         "childAlignment": "UpperCenter", "constraint": "FixedColumnCount", "constraintCount": columns},
        {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], children, tag=tag,
        amin=[0.5, 1], amax=[0.5, 1], pivot=[0.5, 1])


# ---- the props dialog

PROPS_PATH = "Panel/Props/Viewport/Content"


def prop_cell():
    cell_path = PROPS_PATH + "/PropCell"
    goods = rebase(goods_cell(), "Panel/GoodsItem", cell_path + "/Goods")
    goods["name"] = "Goods"
    goods["active"] = True
    goods["transform"]["localScale"] = [0.75, 0.75, 1]
    goods["transform"]["anchoredPosition"] = [0, 12]
    return node("PropCell", [150, 170], None, [
        {"$type": "GMpropItemCtrl", "mGoodsItem": cell_path + "/Goods"},
        image("#00000001", True), button("GMpropItemCtrl", "ButtonClick", target="@prop")], [
        goods,
        label("Hint", "+10000", 22, [0, -72], [150, 28], DIM)], tag="prop", active=False)


def hero_cell():
    return node("HeroCell", [235, 70], None, [
        {"$type": "GMHeroMantisItemCtrl", "mMantisName": "@hero.name"},
        sliced("btn_3B5998.png"), button("GMHeroMantisItemCtrl", "ButtonClick", target="@hero")], [
        stretch("Name", [text("", 28, WHITE)], tag="hero.name")], tag="hero", active=False)


def slot_row(n, y):
    c = "GMPropsListDialog"
    arg = str(n)
    return node("Slot%d" % n, [PANEL_W - 60, 60], [0, y], [], [
        label("Name", "档位%d" % n, 30, [-420, 0], [120, 56], WHITE),
        input_field("Des", [-115, 0], [450, 56], "存档描述", "slot%d" % n, font=28),
        btn("Save", "存档", [182, 0], [116, 56], "btn_3F8E5A.png", c, "AddSaveKey", arg, font=28),
        btn("Load", "读档", [306, 0], [116, 56], "btn_3B8ED0.png", c, "LoadSaveKey", arg, font=28),
        btn("Clear", "清除", [430, 0], [116, 56], "btn_9E3B3B.png", c, "RemoveSaveKey", arg, font=28),
    ])


def save_key_row():
    return node("SaveKeyRow", [PANEL_W - 80, 64], None, [
        {"$type": "GMSaveKeyItem", "mSaveKeyText": "@row.key", "mSaveDesText": "@row.des"}], [
        input_field("Key", [-370, 0], [180, 56], "档位号", "row.key", font=28, limit=9),
        input_field("Des", [-60, 0], [420, 56], "存档描述", "row.des", font=28),
        btn("Save", "存档", [250, 0], [140, 56], "btn_3F8E5A.png", "GMSaveKeyItem", "AddSaveKey", target="@row",
            font=28),
        btn("Delete", "删除", [400, 0], [140, 56], "btn_9E9E9E.png", "GMSaveKeyItem", "DeleteSaveKey",
            target="@row", font=28),
    ], tag="row", active=False)


def props_dialog():
    c = "GMPropsListDialog"
    top = PANEL_H / 2
    props = grid("Content", PANEL_W - 80, [150, 170], 6, [prop_cell()], "props")
    heroes = grid("Content", PANEL_W - 80, [235, 70], 4, [hero_cell()], "heroes")
    rows = node("Content", [PANEL_W - 80, 0], [0, 0], [
        {"$type": "VerticalLayoutGroup", "spacing": 8, "childAlignment": "UpperCenter",
         "padding": {"left": 0, "right": 0, "top": 8, "bottom": 8}},
        {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [save_key_row()], tag="rows",
        amin=[0.5, 1], amax=[0.5, 1], pivot=[0.5, 1])
    time_buttons = [btn("Add%s" % arg, caption, [-90 + 150 * i, 0], [140, 60], "btn_C98B4F.png", c, "AddGMTime", arg,
                        font=28)
                    for i, (arg, caption) in enumerate([("addTime1", "+1分"), ("addTime10", "+10分"),
                                                        ("addTime60", "+1时"), ("addTimeDay", "+1天")])]
    slots_top = top - 1010
    children = [
        node("TitleBar", [PANEL_W, 100], [0, top - 50], [band()],
             [stretch("Title", [text("GM工具", 50, GOLD)])]),
        btn("Close", "X", [PANEL_W / 2 - 60, top - 50], [84, 84], "btn_9E3B3B.png", c, "ButtonClick", "close", font=44),
        section_title("PropsTitle", "道具 (点击获得10000个)", top - 130),
        scroll("Props", [PANEL_W - 60, 400], [0, top - 360], props),
        section_title("HeroesTitle", "英雄螳螂", top - 590),
        scroll("Heroes", [PANEL_W - 60, 180], [0, top - 700], heroes),
        node("Time", [PANEL_W - 60, 70], [0, top - 840], [card("#1B2530")], [
            label("Caption", "模拟离线", 30, [-400, 0], [160, 60], WHITE),
            label("Total", "00:00:00", 34, [-240, 0], [180, 60], GOLD, tag="offTime"),
        ] + time_buttons),
        section_title("SlotsTitle", "存档档位", top - 920),
    ] + [slot_row(n, slots_top + 40 - 66 * (n - 1)) for n in range(1, 10)] + [
        node("Numbered", [PANEL_W - 60, 60], [0, slots_top - 580], [], [
            label("Caption", "自定义档位", 30, [-300, 0], [300, 56], GOLD),
            btn("Add", "添加档位", [300, 0], [220, 56], "btn_F2A93B.png", c, "ButtonClickAddSave", font=30)]),
        scroll("SaveRows", [PANEL_W - 60, 200], [0, slots_top - 720], rows),
    ]
    root = stretch(c, [
        {"$type": c, "mPropsItem": "@prop", "mPropsItemRoot": "@props", "mHeroMantisItem": "@hero",
         "mHeroMantisItemRoot": "@heroes", "mOffTimeText": "@offTime",
         "mInputFields": ["@slot%d" % n for n in range(1, 10)],
         "mSaveDataPrefab": "@row", "mSaveDataRoot": "@rows"},
        image("#000000B0", True)], [
        node("Panel", [PANEL_W, PANEL_H], [0, 0], [sliced("panel_2B3A4A.png")], children)])
    return root


# ---- the catch effects

def catch_dialog():
    c = "GMCatchSelectDialog"
    rows = [("select1", "显示螳螂叫声动画", "mantis"), ("select2", "按叫声切换灯光动画", "light"),
            ("select3", "显示灯光", "show"), ("select4", "播放叫声", "sound")]
    children = [node("TitleBar", [800, 100], [0, 300], [band()],
                     [stretch("Title", [text("捕捉效果", 48, GOLD)])]),
                btn("Close", "X", [340, 300], [80, 80], "btn_9E3B3B.png", c, "ButtonClick", "close", font=40)]
    for i, (arg, caption, tag) in enumerate(rows):
        y = 170 - 120 * i
        children.append(node("Row%d" % (i + 1), [720, 100], [0, y],
                             [sliced("slot_dark.png"), button(c, "ButtonClick", arg)], [
                                 label("Caption", caption, 36, [60, 0], [560, 90], WHITE, align="MiddleLeft"),
                                 node("Box", [64, 64], [-300, 0], [card("#F4EBD0")], [
                                     node("Tick", [44, 44], None, [icon("tick")], tag=tag)])]))
    return stretch(c, [
        {"$type": c, "mChooseIcon": "@mantis", "mChooseSelect1": "@light", "mChooseSelect2": "@show",
         "mChooseSelect3": "@sound"},
        image("#000000B0", True)], [
        node("Panel", [800, 720], [0, 0], [sliced("panel_2B3A4A.png")], children)])


# ---- the GM configuration panel

# Option lists in value order: off/on as 0/1, the log types and advertisement modes by number.
OFF_ON = ["关", "开"]
LOG_TYPES = ["Error", "Assert", "Warning", "Log", "Exception"]
AD_TYPES = ["Pass", "Simulation", "Real", "Close"]


def dropdown(name, caption, y, options, tag):
    return node(name, [880, 80], [0, y], [], [
        label("Caption", caption, 34, [-250, 0], [360, 70], WHITE, align="MiddleLeft"),
        node("Dropdown", [400, 70], [220, 0], [
            sliced("btn_3A6EA5.png"),
            {"$type": "Dropdown", "options": options, "captionText": "@%s.caption" % tag}], [
            node("Label", [-90, 0], [-15, 0], [text(options[0], 32, WHITE, "MiddleLeft")], tag=tag + ".caption",
                 amin=[0, 0], amax=[1, 1]),
            label("Arrow", "▼", 28, [170, 0], [40, 60], GOLD)], tag=tag)])


def config_panel():
    c = "GameConfigComponent"
    build_values = [("GM工具", "gm"), ("调试控制台", "debug"), ("日志", "log"), ("日志等级", "logType"),
                    ("新手引导", "guide"), ("五星好评", "fiveStar"), ("广告模式", "ads"), ("AB测试", "abTest"),
                    ("AB测试分组", "abGroup"), ("网络时间校验", "ntp")]
    rows = []
    for i, (caption, tag) in enumerate(build_values):
        x = -215 if i % 2 == 0 else 215
        y = 560 - 62 * (i // 2)
        rows.append(node("Build%d" % i, [420, 56], [x, y], [card("#1B2530")], [
            label("Caption", caption, 28, [-60, 0], [280, 50], DIM, align="MiddleLeft"),
            label("Value", "", 28, [140, 0], [140, 50], GOLD, tag=tag)]))
    editable = [("GM工具", OFF_ON, "gmDrop"), ("调试控制台", OFF_ON, "debugDrop"), ("日志", OFF_ON, "logDrop"),
                ("日志等级", LOG_TYPES, "logTypeDrop"), ("广告模式", AD_TYPES, "adDrop"), ("帧率显示", OFF_ON, "fpsDrop")]
    # Bottom to top in the tree: an open list draws above the rows anyway, from its own layer.
    drops = [dropdown("Edit%d" % i, caption, 170 - 105 * i, options, tag)
             for i, (caption, options, tag) in enumerate(editable)]
    panel = node("Panel", [960, 1500], [0, 0], [sliced("panel_2B3A4A.png")], [
        node("TitleBar", [960, 100], [0, 700], [band()],
             [stretch("Title", [text("GM配置", 50, GOLD)])]),
        label("BuildTitle", "当前包配置", 34, [0, 620], [900, 50], GOLD),
    ] + rows + [
        label("EditTitle", "修改配置 (关闭后生效)", 34, [0, 260], [900, 50], GOLD),
    ] + drops + [
        btn("Close", "关闭", [0, -640], [360, 110], "btn_F2A93B.png", c, "ButtonClick", "close", font=44),
    ])
    root_node = stretch("Root", [image("#000000C0", True)], [panel], tag="root", active=False)
    return stretch("GameConfigPanel", [
        {"$type": "Canvas", "sortingOrder": 150},
        {"$type": "CanvasScaler"},
        {"$type": c, "mRootNode": "@root", "mGMDropDown": "@gmDrop", "mDebugDropDown": "@debugDrop",
         "mLogDropDown": "@logDrop", "mLogTypeDropDown": "@logTypeDrop", "mAdDropDown": "@adDrop",
         "mFPSDropDown": "@fpsDrop", "mGMSwicth": "@gm", "mDebugSwitch": "@debug", "mLogSwitch": "@log",
         "mLogType": "@logType", "mGuideSwitch": "@guide", "mFiveStarSwitch": "@fiveStar", "mAdsType": "@ads",
         "mAdTestSwitch": "@abTest", "mAdTestValue": "@abGroup", "mTimeCheckSwitch": "@ntp"}], [root_node])


def main():
    write("Dialog/GMTool/GMPropsListDialog.json", props_dialog())
    write("Dialog/GMTool/GMCatchSelectDialog.json", catch_dialog())
    write(template_names.GmConfigPanel, config_panel())


if __name__ == "__main__":
    main()
