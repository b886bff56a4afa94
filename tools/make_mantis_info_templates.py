#!/usr/bin/env python3
"""Writes the templates of the mantis information panel, its popups and the owned-mantis list.

The panel appears in two dialogs, so the trees are built here from one description and written
as JSON under assets/Dialog. Run from the checkout: python3 tools/make_mantis_info_templates.py
References between objects are written "@tag" and resolved to paths below the template root.
"""
import copy
import json
import os

import template_out
from template_text import localise

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

GOLD = "#FFE9A8"
WHITE = "#FFFFFF"
# The lock mark over what is not open yet.
LOCK = "Scene/MainScene/BreedGround/lock.png"
PANEL = "#2B3A4A"
# The information panel's quality plate, as tools/art/items.py draws it (QUALITY_PLATE there).
QUALITY_PLATE = (440, 690)
# The quality card of a mantis cell, as tools/art/items.py draws it.
QUALITY_CARD_SIZE = [220, 280]


def rect(size=None, pos=None, amin=None, amax=None, pivot=None):
    t = {"$type": "RectTransform"}
    if amin is not None:
        t["anchorMin"] = amin
        t["anchorMax"] = amax if amax is not None else amin
    if pivot is not None:
        t["pivot"] = pivot
    if pos is not None:
        t["anchoredPosition"] = pos
    if size is not None:
        t["sizeDelta"] = size
    return t


def node(name, size=None, pos=None, comps=(), children=(), tag=None, active=True, **anchors):
    n = {"name": name, "transform": rect(size, pos, anchors.get("amin"), anchors.get("amax"), anchors.get("pivot"))}
    if not active:
        n["active"] = False
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    if tag:
        n["_tag"] = tag
    return n


def stretch(name, comps=(), children=(), tag=None, active=True):
    return node(name, [0, 0], None, comps, children, tag, active, amin=[0, 0], amax=[1, 1])


def image(color=WHITE, raycast=False, sprite=None):
    c = {"$type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    return c


def text(s, size=36, color=WHITE, align="MiddleCenter"):
    return {"$type": "Text", "text": s, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}


def button(component, method, arg=None, target=""):
    call = {"target": target, "component": component, "method": method}
    if arg is not None:
        call["arg"] = arg
    return {"$type": "Button", "onClick": [call]}


def label(name, s, size, pos, box, color=WHITE, tag=None, align="MiddleCenter"):
    return node(name, box, pos, [text(s, size, color, align)], tag=tag)


UI = "Common/ImageRes/UI/"
# The close button of every dialog: one drawn picture (a red disc with its cross), no caption.
CLOSE = UI + "btn_close.png"
CLOSE_MARK = "X"
# The rules button's caption: drawn as the help sign.
HELP_MARK = "?"


def face(color, raycast=True):
    """The one look of a button: the rounded, outlined face drawn in its colour, sliced to its size."""
    return {"$type": "Image", "color": WHITE, "raycastTarget": raycast,
            "sprite": UI + "btn_%s.png" % color.lstrip("#")[:6].upper(), "type": "Sliced"}


def icon(name, raycast=False):
    """A drawn mark (a lock, a sex, a help sign), kept to its shape in its box."""
    return {"$type": "Image", "color": WHITE, "raycastTarget": raycast, "sprite": UI + "icon_%s.png" % name,
            "preserveAspect": True}


def _sliced(sprite, raycast, color=WHITE):
    return {"$type": "Image", "color": color, "raycastTarget": raycast, "sprite": sprite, "type": "Sliced"}


def card(color, raycast=False):
    """A ground other pictures sit on: the rounded, outlined panel drawn in its colour."""
    return _sliced(UI + "panel_%s.png" % color.lstrip("#")[:6].upper(), raycast)


def badge(color, raycast=False):
    """A small label's plate (a price cut, a star count, a state): a rounded, outlined pill in its colour."""
    return _sliced(UI + "badge_%s.png" % color.lstrip("#")[:6].upper(), raycast)


def glow(color="#FFE066"):
    """The soft frame that lights a chosen icon, tinted its colour."""
    return _sliced(UI + "glow_frame.png", False, color)


def close_face():
    return {"$type": "Image", "color": WHITE, "raycastTarget": True, "sprite": CLOSE}


def band(color="#7A4A2E"):
    """The band a dialog's title is written on, drawn as a ribbon in its colour."""
    return {"$type": "Image", "color": WHITE, "raycastTarget": False,
            "sprite": UI + "band_%s.png" % color.lstrip("#")[:6].upper(), "type": "Sliced"}


def text_button(name, caption, pos, size, color, component, method, arg=None, tag=None, target="", active=True):
    if caption == CLOSE_MARK:
        return node(name, size, pos, [close_face(), button(component, method, arg, target)], tag=tag, active=active)
    if caption == HELP_MARK:
        return node(name, size, pos, [icon("help", True), button(component, method, arg, target)], tag=tag,
                    active=active)
    return node(name, size, pos, [face(color), button(component, method, arg, target)],
                [stretch("Label", [text(caption, 40, WHITE)])], tag=tag, active=active)


def tag_paths(root, keep_tags=False):
    """The path below the root of every tagged object; the tags are dropped unless kept."""
    paths = {}

    def walk(n, path):
        if "_tag" in n:
            paths[n["_tag"] if keep_tags else n.pop("_tag")] = path
        for c in n.get("children", []):
            walk(c, c["name"] if not path else path + "/" + c["name"])

    walk(root, "")
    return paths


def point_refs(v, paths, mark="@"):
    """v with every mark + "tag" (or mark + "tag/child/path") string replaced by that object's path."""
    if isinstance(v, str) and v.startswith(mark):
        tag, _, rest = v[len(mark):].partition("/")
        return paths[tag] + ("/" + rest if rest else "")
    if isinstance(v, list):
        return [point_refs(x, paths, mark) for x in v]
    if isinstance(v, dict):
        return {k: point_refs(x, paths, mark) for k, x in v.items()}
    return v


def resolve(root):
    """Replaces every "@tag" (or "@tag/child/path" below a tagged object) by the tagged object's path
    below the root and drops the tags."""
    paths = tag_paths(root)

    def walk_fix(n):
        n["components"] = [point_refs(c, paths) for c in n.get("components", [])]
        if not n["components"]:
            del n["components"]
        for c in n.get("children", []):
            walk_fix(c)

    walk_fix(root)
    return root


def write(path, tree):
    template_out.write_json(path, localise(resolve(tree)))


# ---- the talent icon ----

def skill_item(name, pos, tag, with_button=True, size=120):
    comps = [{"$type": "SkillItemUI", "mUnlockObj": "@%s.lock" % tag, "mNewGetObj": "@%s.new" % tag,
              "mLightObj": "@%s.light" % tag, "mSkillIcon": "@%s.frame" % tag, "mNameTxt": "@%s.name" % tag,
              "mPing": 0.3},
             image("#00000001", True)]
    if with_button:
        comps.append(button("SkillItemUI", "ButtonClick", target="@" + tag))
    return node(name, [size, size], pos, comps, [
        node("Light", [size + 16, size + 16], None, [glow("#FFE066")], tag=tag + ".light", active=False),
        node("Frame", [size, size], None, [image()], tag=tag + ".frame"),
        node("Name", [size + 40, 40], [0, -size / 2 - 24], [text("", 26, GOLD)], tag=tag + ".name"),
        node("Lock", [size, size], None, [image("#000000A0")], [node("Padlock", [size * 0.5, size * 0.5], None, [icon("lock")])],
             tag=tag + ".lock", active=False),
        node("New", [56, 30], [size / 2 - 20, size / 2 - 10], [badge("#D03030")], [stretch("Label", [text("新", 22)])],
             tag=tag + ".new", active=False),
    ], tag=tag)


# ---- the information panel ----

def mantis_figure(name, pos, tag, scale_size=440):
    return node(name, [scale_size, scale_size], pos, [{"$type": "MantisSpineRoot"}], tag=tag)


def mantis_panel(name, pos, size, close_component, close_arg):
    """The panel of one mantis; close_component/close_arg bind the title bar's close button."""
    w, h = size
    attrs = [("生命", "hp"), ("攻速", "aspd"), ("攻击", "atk"), ("移速", "mspd")]
    left = -w / 4 - 10
    pedestal_y = -h / 2 + 170
    comps = [{"$type": "MantisMsg",
              "mLockObj": "@lock", "mNoLockObj": "@nolock", "mYuHuaLabelImg": "@yuhua",
              "mYuHuaLabelSprites": ["Dialog/Common/Res/img_yuhua_yes.png", "Dialog/Common/Res/img_yuhua_no.png"],
              "mZhiZhiQualityImg": "@zizhiGrade", "mPingFenTxt": "@zizhi", "mAreaSlotImage": "@pedestal",
              "mMantisSpineCtr": "@figure", "mMantisQualityBgImg": "@qualityBg", "mPowerTxt": "@power",
              "mShenOrYiOrNormalImg": "@special", "mNameTxt": "@name", "mQualityImg": "@qualityWord",
              "mCarrerTypeImg": "@career", "mAttrsTxt": ["@attr." + a for _, a in attrs],
              "mSkillItemUis": ["@skill%d" % i for i in range(4)], "mNoSkillObj": "@noSkill",
              "mGMBtnObj": "@gm", "mStarQuality": "@star"},
             image(PANEL, True)]
    children = [
        node("TitleBar", [w, 90], [0, h / 2 - 45], [band()], [stretch("Title", [text("螳螂信息", 48, GOLD)])]),
        text_button("Close", "X", [w / 2 - 50, h / 2 - 45], [80, 80], "#9E3B3B", close_component, "ButtonClick",
                    close_arg, target=""),
        # The marks below keep inside the frame's rim.
        node("QualityFrame", [w / 2 - 40, h - 150], [left, -30], [card("#3C5166")]),
        # The quality plate is set at its picture's size: the column's backdrop, behind the figure.
        node("QualityBg", list(QUALITY_PLATE), [left, -30], [image("#FFFFFF")], tag="qualityBg"),
        node("Pedestal", [300, 120], [left, pedestal_y], [image()], tag="pedestal"),
        # The skeleton's origin is the figure's middle, its feet 150 below: they stand on the pedestal.
        mantis_figure("Figure", [left, pedestal_y + 150], "figure"),
        label("Name", "", 44, [left, h / 2 - 140], [w / 2 - 60, 60], GOLD, tag="name"),
        node("QualityWord", [90, 50], [left - w / 4 + 110, h / 2 - 210], [image()], tag="qualityWord"),
        node("Career", [70, 70], [left + w / 4 - 85, h / 2 - 210],
             [image(WHITE, True), button("MantisMsg", "ButtonClick", "CarrerBtn", target="")], tag="career"),
        # Hidden until a type with a mark shows it: a mark the type leaves alone stays hidden.
        node("Special", [70, 70], [left + w / 4 - 85, h / 2 - 330], [image()], tag="special", active=False),
        node("StarBadge", [80, 56], [left - w / 4 + 110, h / 2 - 280], [badge("#C9A227")],
             [stretch("Star", [text("", 34, "#3A2A00")], tag="star")]),
        node("YuHua", [120, 50], [left - w / 4 + 120, h / 2 - 370], [image()], tag="yuhua"),
        text_button("Locked", "已上锁", [left - w / 4 + 120, -h / 2 + 110], [140, 64], "#8A6A20", "MantisMsg",
                    "ButtonClick", "Unlock", tag="lock", target=""),
        text_button("Unlocked", "上锁", [left - w / 4 + 120, -h / 2 + 110], [140, 64], "#4F6B52", "MantisMsg",
                    "ButtonClick", "Lock", tag="nolock", target=""),
    ]
    rx = 40  # left edge of the right column
    y = h / 2 - 150
    children += [
        label("PowerLabel", "战力", 40, [rx + 60, y], [140, 60], GOLD),
        label("Power", "0", 44, [rx + 260, y], [260, 60], WHITE, tag="power", align="MiddleLeft"),
        label("ZiZhiLabel", "资质", 40, [rx + 60, y - 75], [140, 60], GOLD),
        node("ZiZhiGrade", [60, 60], [rx + 190, y - 75], [image()], tag="zizhiGrade"),
        label("ZiZhi", "0", 40, [rx + 360, y - 75], [200, 60], WHITE, tag="zizhi", align="MiddleLeft"),
    ]
    for i, (caption, key) in enumerate(attrs):
        yy = y - 160 - 56 * i
        children += [label("AttrLabel" + str(i), caption, 36, [rx + 60, yy], [140, 56], "#B8D4C0"),
                     label("Attr" + str(i), "0", 36, [rx + 260, yy], [260, 56], WHITE, tag="attr." + key,
                           align="MiddleLeft")]
    ty = y - 160 - 56 * 4 - 10
    children.append(label("TalentLabel", "天赋", 36, [rx + 60, ty], [140, 56], GOLD))
    for i in range(4):
        children.append(skill_item("Skill%d" % i, [rx + 70 + 140 * i, ty - 90], "skill%d" % i))
    children.append(label("NoSkill", "暂无天赋", 36, [rx + 250, ty - 90], [360, 60], "#8FA3B0", tag="noSkill"))
    children.append(text_button("SellButton", "放生", [w / 2 - 130, -h / 2 + 60], [200, 76], "#B5533C", "MantisMsg",
                                "ButtonClick", "Sell", tag="sell", target=""))
    children.append(text_button("GMButton", "GM资质", [rx + 80, -h / 2 + 60], [170, 70], "#555555", "MantisMsg",
                                "GMButtonClick", "addZiZhi", tag="gm", target="", active=False))
    return node(name, size, pos, comps, children, tag="panel")


def fix_panel_targets(panel, prefix):
    """The panel's own buttons name the panel as their target once its path is known."""
    def walk(n):
        for c in n.get("components", []):
            if c.get("$type") == "Button":
                for call in c["onClick"]:
                    if call["component"] == "MantisMsg":
                        call["target"] = prefix
        for c in n.get("children", []):
            walk(c)
    walk(panel)


# ---- the owned-mantis list cell ----

def mantis_cell():
    t = "cell"
    fig = "cell.figure"
    # Back to front; the part pictures share one canvas, so they all sit at the figure's middle.
    parts = ["Tui1", "Tui2", "ChiBang1", "ChiBang2", "ShenTi", "QianZhua1", "QianZhua2", "Tou"]
    figure = node("Figure", [300, 300], [0, 20],
                  [{"$type": "MantisUIRoot", **{"m%sImg" % p: "@%s.%s" % (fig, p) for p in parts},
                    "mHeadLightImg": "@%s.hl" % fig, "mBodyLightImg": "@%s.bl" % fig, "mZhuaLightImg": "@%s.zl" % fig}],
                  [node(p, [10, 10], None, [image()], tag="%s.%s" % (fig, p)) for p in parts] +
                  [node(n, [10, 10], None, [image()], tag="%s.%s" % (fig, k), active=False)
                   for n, k in (("HeadLight", "hl"), ("BodyLight", "bl"), ("ZhuaLight", "zl"))],
                  tag=fig)
    figure["transform"]["localScale"] = [0.75, 0.75, 1]
    info = stretch("Info", children=[
        node("Msg", [10, 10], None, tag="cell.msg"),
        figure,
        label("Name", "", 32, [0, -140], [300, 44], GOLD, tag="cell.name"),
        node("PowerGroup", [300, 44], [0, -182], children=[
            stretch("Power", [text("", 30, WHITE)], tag="cell.power")]),
        node("ZiZhiGroup", [300, 44], [0, -182], children=[
            stretch("ZiZhi", [text("", 30, "#9EE6A0")], tag="cell.zizhi")]),
        node("MoltGroup", [90, 40], [110, 185], [image("#00000070")], [stretch("Molt", [text("", 26)], tag="cell.molt")]),
        node("StarGroup", [70, 40], [-120, 130], [image("#C9A227")],
             [stretch("Star", [text("", 28, "#3A2A00")], tag="cell.star")]),
        node("Quality", [80, 40], [-110, 185], [image()], tag="cell.quality"),
        node("Career", [56, 56], [95, 120], [image()], tag="cell.career"),
        node("Special", [56, 56], [95, 10], [image()], tag="cell.special", active=False),
        node("Talent", [56, 56], [-95, 30], [image()], tag="cell.talent", active=False),
        node("Locked", [44, 44], [-125, -100], [icon("lock")],
             tag="cell.locked"),
        node("Unlocked", [44, 44], [-125, -100], [icon("unlock")],
             tag="cell.unlocked"),
        node("Worn", [44, 44], [125, -100], [icon("god")], tag="cell.worn",
             active=False),
    ])
    return node("MantisCell", [330, 420], None, [
        {"$type": "MantisWidget", "mUnlockObj": "@cell.locked", "mNoUnlockObj": "@cell.unlocked",
         "mZhuOrFuSprites": ["Dialog/MyMantis/Res/img_zhu.png", "Dialog/MyMantis/Res/img_fu.png"],
         "mZhiZiTxt": "@cell.zizhi", "mAreaSlotImg": "@cell.pedestal", "mPowerTxt": "@cell.power",
         "mMantisUIRoot": "@" + fig, "mMsgObj": "@cell.msg", "mBgImg": "@cell.bg", "mMoltCountTxt": "@cell.molt",
         "mQuaityIconImg": "@cell.quality", "mShenOrYiIconImg": "@cell.special", "mAttackTypeIconImg": "@cell.career",
         "mLightObj": "@cell.light", "mHideObj": "@cell.empty", "mName": "@cell.name", "mTalentSignImg": "@cell.talent",
         "mStarQuality": "@cell.star", "mIsOnWarHeroMantis": "@cell.worn"},
        image("#00000001", True), button("MantisWidget", "ButtonClick", "", target="@" + t)], [
        node("Frame", [310, 410], None, [card("#34495C")]),
        # The quality card is drawn at its picture's size (280 tall): raised clear of the name under it.
        # It takes that size only once a mantis sets its picture: an empty cell's card starts at it,
        # under the empty cover (at 400 it stood above the cover and over the row before).
        node("Bg", QUALITY_CARD_SIZE, [0, 30], [image()], tag="cell.bg"),
        node("Light", [318, 418], None, [image("#FFE06690")], tag="cell.light", active=False),
        node("Pedestal", [200, 80], [0, -80], [image()], tag="cell.pedestal"),
        info,
        node("Empty", [300, 400], None, [card("#22303C")], [stretch("L", [text("空", 48, "#55697A")])],
             tag="cell.empty", active=False),
    ], tag=t, active=False)


def my_mantis_dialog():
    panel = mantis_panel("MantisMsg", [0, 510], [1040, 860], "MyMantisDialog", "close")
    fix_panel_targets(panel, "MantisMsg")
    tabs_y = 20
    pos_tabs = []
    for i, (caption, arg) in enumerate((("树洞", "InTree"), ("繁育区", "InBreed"), ("全部", "InAll"))):
        pos_tabs.append(node("Pos" + arg, [150, 76], [-430 + 160 * i, tabs_y],
                             [image(WHITE, True), button("MyMantisDialog", "ButtonClick", arg)],
                             [stretch("Label", [text(caption, 34, "#1E2A22")])], tag="pos%d" % i))
    attr_tabs = []
    for i, caption in enumerate(("战力", "品质", "资质")):
        attr_tabs.append(node("Attr%d" % i, [220, 70], [-310 + 240 * i, 0],
                              [image(WHITE, True), button("TabWidgetController", "ButtonClick", str(i), target="@attrTabs")],
                              [stretch("Label", [text(caption, 34, "#1E2A22")])], tag="attr%d" % i))
    attr_bar = node("AttrTabs", [1040, 80], [0, tabs_y - 90],
                    [{"$type": "TabWidgetController", "mButtonBgs": ["@attr%d" % i for i in range(3)],
                      "mNormalSprite": "Dialog/MyMantis/Res/btn_shuxing_normal.png",
                      "mSelectSprites": "Dialog/MyMantis/Res/btn_shuxing_light.png"}], attr_tabs, tag="attrTabs")
    order = node("Order", [110, 70], [440, tabs_y - 90],
                 [image(WHITE, True), button("MyMantisDialog", "ButtonClick", "positiveFlashback")],
                 [node("Label", [110, 40], [-95, 0], [text("排序", 28, GOLD)])], tag="order")
    count = node("Count", [300, 70], [330, tabs_y], [], [
        label("Caption", "数量", 34, [-70, 0], [120, 60], GOLD),
        label("Value", "0", 38, [60, 0], [140, 60], WHITE, tag="count", align="MiddleLeft")])
    scroll = node("Scroll", [1000, 690], [0, -480], [
        {"$type": "ScrollRect", "content": "@content", "viewport": "@viewport", "horizontal": False, "vertical": True,
         "movementType": 2, "inertia": True},
        {"$type": "ReuseScrollRectCtrl"}, card("#17211B", True)], [
        stretch("Viewport", [image("#17211B", True), {"$type": "Mask", "showMaskGraphic": True}], [
            node("Content", [1000, 690], [0, 0], tag="content", amin=[0, 1], amax=[0, 1], pivot=[0, 1])],
            tag="viewport")], tag="scroll")
    bottom = [
        text_button("TalentCanteenBtn", "天赋培养", [-250, -885], [320, 90], "#4F6B52", "MyMantisDialog",
                    "ButtonClick", "TalentCanteen", tag="talentBtn"),
        text_button("ChooseBtn", "选择", [250, -885], [320, 90], "#B5533C", "MyMantisDialog", "ButtonClick", "Choose",
                    tag="chooseBtn"),
    ]
    root = stretch("MyMantisDialog", [
        {"$type": "MyMantisDialog", "mHideLowerDialog": True,
         "mTalentCanteenBtnObj": "@talentBtn", "mChooseBtnObj": "@chooseBtn", "mInTreeBtnObj": "@pos0",
         "mAllCountTxt": "@count", "mPostionImgs": ["@pos%d" % i for i in range(3)],
         "mNormalSprite": ["Dialog/MyMantis/Res/btn_weizhi_normal.png"] * 3,
         "mLightSprite": ["Dialog/MyMantis/Res/btn_weizhi_light.png"] * 3,
         "mMantisMsg": "@panel", "mPositiveFlashbackImg": "@order", "widgetControllerAttr": "@attrTabs",
         "mScrollCtrl": "@scroll", "mMantisPrefab": "@cell", "mScrollRoot": "@content", "mSellButton": "@sell"},
        image("#1E2A22", True)], [panel] + pos_tabs + [count, attr_bar, order, scroll] + bottom + [mantis_cell()])
    return root


def mantis_msg_dialog():
    panel = mantis_panel("MantisMsg", [0, 0], [1000, 860], "MantisMsgDialog", "Close")
    fix_panel_targets(panel, "MantisMsg")
    # Standing alone over the ground, the panel has the rounded, outlined edge of the other popups.
    panel["components"][-1] = card(PANEL, True)
    return stretch("MantisMsgDialog", [{"$type": "MantisMsgDialog", "mMantisMsg": "@panel"},
                                       image("#000000B0", True)], [panel])


def small_popup(name, component, icon, fields):
    """A centred card: title bar, icon, name, description, and a close button."""
    return stretch(name, [dict({"$type": component}, **fields), image("#000000B0", True),
                          button(component, "ButtonClick")], [
        node("Panel", [820, 620], [0, 0], [card(PANEL, True)], [
            node("TitleBar", [820, 100], [0, 260], [band()], [stretch("Title", [text("详情", 48, GOLD)])]),
            text_button("Close", "X", [360, 260], [80, 80], "#9E3B3B", component, "ButtonClick"),
            icon,
            label("Name", "", 44, [120, 120], [520, 70], GOLD, tag="name", align="MiddleLeft"),
            label("Des", "", 34, [0, -150], [720, 220], WHITE, tag="des", align="UpperLeft"),
        ]),
    ])


def unnamed_skill_item(name, pos, tag, size):
    """A talent icon without its own name line, for a popup that writes the name beside it."""
    item = skill_item(name, pos, tag, with_button=False, size=size)
    item["children"] = [c for c in item["children"] if c["name"] != "Name"]
    item["components"][0].pop("mNameTxt")
    return item


def goods_item_from_shipped():
    """The goods icon as the reward list lays it out, renamed to sit in a popup."""
    with open(os.path.join(ROOT, "Dialog/Common/ShowRewardPropsDialog.json"), encoding="utf-8") as f:
        shipped = json.load(f)
    panel = next(c for c in shipped["children"] if c["name"] == "Panel")
    item = copy.deepcopy(next(c for c in panel["children"] if c["name"] == "GoodsItem"))

    def rename(v):
        if isinstance(v, str) and v.startswith("Panel/GoodsItem"):
            return "Panel/Icon" + v[len("Panel/GoodsItem"):]
        if isinstance(v, list):
            return [rename(x) for x in v]
        if isinstance(v, dict):
            return {k: rename(x) for k, x in v.items()}
        return v

    item = rename(item)
    # The list keeps its copy hidden as a template to clone; the popup shows this one.
    item.pop("active", None)
    item["name"] = "Icon"
    # The list's icon is wider than a skill icon: a little further left, clear of the name.
    item["transform"]["anchoredPosition"] = [-255, 100]
    item["_tag"] = "icon"
    return item


def main():
    write("Dialog/MyMantis/MyMantisDialog.json", my_mantis_dialog())
    write("Dialog/Common/MantisMsgDialog.json", mantis_msg_dialog())
    write("Dialog/SkillMsgDialog/SkillMsgDialog.json",
          small_popup("SkillMsgDialog", "SkillMsgDialog", unnamed_skill_item("Icon", [-230, 110], "icon", 150),
                      {"mSkillItem": "@icon", "mNameTxt": "@name", "mDesTxt": "@des"}))
    write("Dialog/MainSkillMsgDialog/MainSkillMsgDialog.json",
          small_popup("MainSkillMsgDialog", "MainSkillMsgDialog",
                      # The icon is set at its own size: centred in its place, not stretched from a corner.
                      node("Icon", [150, 150], [-230, 110],
                           [{"$type": "HeroMantisSkillItem", "mSkillIcon": "@iconImg"}],
                           [node("Img", [150, 150], [0, 0], [image()], tag="iconImg")], tag="icon"),
                      {"mSkillItem": "@icon", "mNameTxt": "@name", "mDesTxt": "@des"}))
    write("Dialog/Common/PropMsgDialog.json",
          small_popup("PropMsgDialog", "PropMsgDialog", goods_item_from_shipped(),
                      {"mGoodsItem": "@icon", "mNameTxt": "@name", "mDesTxt": "@des"}))


if __name__ == "__main__":
    main()
