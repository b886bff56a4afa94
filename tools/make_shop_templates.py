#!/usr/bin/env python3
"""Writes the templates of the offer and settings screens under assets/Dialog: the shop with its
gift packs, the VIP page and push popup, the three-day pack, the settings dialog, the market hub,
the windfall box dialog and the small notices. Goods cells are copies of the shipped reward list's
goods icon. Run from the checkout: python3 tools/make_shop_templates.py
References are written "@tag" (or "@tag/child/path" below a tagged object)."""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figure_paths import BURST, MARKET_LOCK  # noqa: E402
from make_mantis_info_templates import badge, card  # noqa: E402
from make_mantis_info_templates import band, close_face, face, icon, mantis_figure  # noqa: E402
from make_mantis_info_templates import (GOLD, PANEL, ROOT, WHITE, button, image, label, node,  # noqa: E402
                                        stretch, text, text_button, write)

UI = "Common/ImageRes/UI/"
SHOP = "Common/ImageRes/Shop/"
CAN_PAY = "#EDD9B4"
RED = "#9E3B3B"
GREEN = "#3F8F4F"


def panel_image(colour=PANEL):
    return dict(image(WHITE, True, UI + "panel_%s.png" % colour.lstrip("#")), type="Sliced")


_SHIPPED = None


def goods_cell(name, pos, tag, scale=1.0, active=True):
    """The reward list's goods icon, its references moved below this copy's tag."""
    global _SHIPPED
    if _SHIPPED is None:
        with open(os.path.join(ROOT, "Dialog/Common/ShowRewardPropsDialog.json"), encoding="utf-8") as f:
            shipped = json.load(f)
        panel = next(c for c in shipped["children"] if c["name"] == "Panel")
        _SHIPPED = next(c for c in panel["children"] if c["name"] == "GoodsItem")
    item = copy.deepcopy(_SHIPPED)

    def move(v):
        if isinstance(v, str) and v.startswith("Panel/GoodsItem"):
            return "@" + tag + v[len("Panel/GoodsItem"):]
        if isinstance(v, list):
            return [move(x) for x in v]
        if isinstance(v, dict):
            return {k: move(x) for k, x in v.items()}
        return v

    item = move(item)
    item["name"] = name
    item["active"] = active
    item["transform"]["anchoredPosition"] = pos
    item["transform"]["localScale"] = [scale, scale, 1]
    item["_tag"] = tag
    return item


def title_bar(caption, width, y, close_component, close_arg, close_target=""):
    return [node("TitleBar", [width, 110], [0, y], [band()], [stretch("Title", [text(caption, 54, GOLD)])]),
            text_button("Close", "X", [width / 2 - 60, y], [86, 86], RED, close_component, "ButtonClick", close_arg,
                        target=close_target)]


def price_button(name, tag, pos, size, component, arg, target, colour=GREEN, active=True, price_tag=None):
    """A buy button whose caption is the price text."""
    return node(name, size, pos, [face(colour), button(component, "ButtonClick", arg, target)],
                [stretch("Price", [text("", 40, WHITE)], tag=price_tag)], tag=tag, active=active)


# ---------------------------------------------------------------- shop

def shop_cell_common(tag, w, h, icon_pos, icon_size=150):
    """Icon, name, original price, value badge."""
    return [
        node("Icon", [icon_size, icon_size], icon_pos, [dict(image(), preserveAspect=True)], tag=tag + ".icon"),
        label("Name", "", 36, [-50, h / 2 - 36], [w - 180, 50], GOLD, tag=tag + ".name"),
        label("OriginalPrice", "", 28, [0, -h / 2 + 112], [w - 40, 40], "#B8C4D0", tag=tag + ".orig"),
        node("Ratio", [120, 50], [w / 2 - 70, h / 2 - 36], [badge("#D9534F")],
             [stretch("Text", [text("", 28, WHITE)], tag=tag + ".ratio")]),
    ]


def super_value_cell(i, pos):
    tag = "sv%d" % i
    w, h = 470, 300
    goods = [goods_cell("Goods%d" % k, [0, -10], "%s.g%d" % (tag, k), 0.55) for k in range(3)]
    children = shop_cell_common(tag, w, h, [-150, 30], 110) + [
        node("Goods", [w, 110], [40, 50], (), goods),
        label("Limit", "", 28, [170, -h / 2 + 112], [120, 40], CAN_PAY, tag=tag + ".limit"),
        price_button("Buy", tag + ".buy", [0, -h / 2 + 56], [260, 80], "SuperValueGiftItem", "Buy", "@" + tag,
                     price_tag=tag + ".price"),
        node("AlreadyBuy", [260, 80], [0, -h / 2 + 56], [image("#6B6B6B")], [stretch("Label", [text("已领取", 40)])],
             tag=tag + ".done", active=False),
    ]
    return node("SuperValue%d" % i, [w, h], pos, [
        {"$type": "SuperValueGiftItem", "mImageIcon": "@%s.icon" % tag, "mTextRatio": "@%s.ratio" % tag,
         "mGoodsItemList": ["@%s.g%d" % (tag, k) for k in range(3)], "mTextName": "@%s.name" % tag,
         "mTextBuy": "@%s.price" % tag, "mTextOriginalPrice": "@%s.orig" % tag, "mObjectBuy": "@%s.buy" % tag,
         "mObjectAlreadyBuy": "@%s.done" % tag, "mTextLimit": "@%s.limit" % tag},
        panel_image("#3B4F63")], children, tag=tag, active=False)


def diamond_cell(i, pos):
    tag = "dm%d" % i
    w, h = 300, 290
    goods = [goods_cell("Goods0", [0, 0], tag + ".g0", 0.4)]
    children = [
        node("Icon", [110, 110], [0, 45], [dict(image(), preserveAspect=True)], tag=tag + ".icon"),
        label("Amount", "", 38, [30, h / 2 - 34], [w - 90, 46], GOLD, tag=tag + ".name"),
        node("Goods", [80, 80], [-w / 2 + 48, h / 2 - 48], (), goods),
        label("Ratio", "", 26, [0, -30], [w - 20, 36], "#FFB74D", tag=tag + ".ratio"),
        label("OriginalPrice", "", 22, [0, -60], [w - 20, 30], "#B8C4D0", tag=tag + ".orig"),
        price_button("Buy", None, [0, -h / 2 + 42], [220, 70], "DiamondGiftItem", "Buy", "@" + tag,
                     price_tag=tag + ".price"),
    ]
    return node("Diamond%d" % i, [w, h], pos, [
        {"$type": "DiamondGiftItem", "mImageIcon": "@%s.icon" % tag, "mTextRatio": "@%s.ratio" % tag,
         "mGoodsItemList": ["@%s.g0" % tag], "mTextName": "@%s.name" % tag, "mTextBuy": "@%s.price" % tag,
         "mTextOriginalPrice": "@%s.orig" % tag},
        panel_image("#2E4A66")], children, tag=tag, active=False)


def chapter_cell(pos):
    tag = "ch"
    w, h = 960, 260
    goods = [goods_cell("Goods%d" % k, [0, 0], "ch.g%d" % k, 0.6) for k in range(3)]
    children = [
        node("Icon", [170, 170], [-w / 2 + 110, -10], [dict(image(), preserveAspect=True)], tag="ch.icon"),
        label("Name", "", 38, [-120, h / 2 - 36], [460, 50], GOLD, tag="ch.name", align="MiddleLeft"),
        node("Ratio", [120, 50], [w / 2 - 80, h / 2 - 36], [badge("#D9534F")],
             [stretch("Text", [text("", 28, WHITE)], tag="ch.ratio")]),
        node("Goods", [400, 120], [-140, 0], (), goods),
        label("OriginalPrice", "", 28, [w / 2 - 160, 30], [260, 40], "#B8C4D0", tag="ch.orig"),
        price_button("Buy", "ch.buy", [w / 2 - 160, -60], [260, 84], "ChapterGiftItem", "Buy", "@ch",
                     price_tag="ch.price"),
        node("CanNotBuy", [300, 84], [w / 2 - 170, -60], [image("#5A5A5A")],
             [stretch("Lock", [text("", 30, "#FFD7A0")], tag="ch.lock")], tag="ch.cant", active=False),
    ]
    return node("ChapterGift", [w, h], pos, [
        {"$type": "ChapterGiftItem", "mImageIcon": "@ch.icon", "mTextRatio": "@ch.ratio",
         "mGoodsItemList": ["@ch.g%d" % k for k in range(3)], "mTextName": "@ch.name", "mTextBuy": "@ch.price",
         "mTextOriginalPrice": "@ch.orig", "mTextLock": "@ch.lock", "mObjectBuy": "@ch.buy",
         "mObjectCanNotBuy": "@ch.cant"},
        panel_image("#4A3B63")], children, tag=tag)


def section(caption, y):
    return label("Section" + caption, caption, 40, [-300, y], [360, 56], GOLD, align="MiddleLeft")


def shop_dialog():
    w, h = 1020, 1860
    sv = [super_value_cell(i, [(-245 if i % 2 == 0 else 245), 610 - (i // 2) * 310]) for i in range(4)]
    dm = [diamond_cell(i, [-320 + (i % 3) * 320, -360 - (i // 3) * 305]) for i in range(6)]
    children = title_bar("商城", w, h / 2 - 55, "ShopDialog", "Close") + [
        section("超值礼包", 790),
        node("SuperValueGroup", [w, 800], [0, 0],
             [{"$type": "SuperValueGiftGroup", "mSuperValueGiftItemList": ["@sv%d" % i for i in range(4)]}], sv),
        chapter_cell([0, 0]),
        section("钻石", -170),
        node("DiamondGroup", [w, 800], [0, 0],
             [{"$type": "DiamondGiftGroup", "mSuperValueGiftItemList": ["@dm%d" % i for i in range(6)]}], dm),
    ]
    bg = node("Bg", [w, h], [0, -2000], [panel_image()], children, tag="bg")
    return stretch("ShopDialog", [{"$type": "ShopDialog", "mBg": "@bg", "mHideLowerDialog": False},
                                  image("#000000B0", True)], [bg])


# ---------------------------------------------------------------- VIP

VIP_RES = "Dialog/PrivilegeDialog/Res/"
VIP_TYPES = [(1, "AdsVip1"), (2, "AdsVip2"), (3, "VipGroup1"), (4, "AdsVip3"), (5, "VipGroup2"), (6, "AdsVip4")]
VIP_CELLS = 3
DES_LINES = 3


def pay_shop_names():
    with open(os.path.join(ROOT, "CSV/PayShop.txt"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    cols = lines[1].split("|")
    out = {}
    for line in lines[3:]:
        cells = line.split("|")
        if len(cells) >= len(cols):
            row = dict(zip(cols, cells))
            out[row["ID"]] = row["Name"]
    return out


def vip_goods(name, pos, tag):
    return node(name, [110, 110], pos, [{"$type": "VipGoodsItem", "mGoodsItemCtrl": "@%s.g" % tag,
                                         "mEffect": "@%s.fx" % tag, "mReceived": "@%s.got" % tag}], [
        node("Effect", [130, 130], None, [image("#FFE06660")], tag=tag + ".fx", active=False),
        goods_cell("Goods", [0, 0], tag + ".g", 0.6),
        node("Received", [110, 110], None, [image("#000000A0")], [stretch("Label", [text("已领", 30, GOLD)])],
             tag=tag + ".got", active=False),
    ], tag=tag)


def price_row(tag, y):
    """List price, discount price (its own parent) and the value badge (its own parent)."""
    return [
        label("FakePrice", "", 28, [-120, y], [240, 40], "#B8C4D0", tag=tag + ".fake"),
        node("DisPrice", [160, 44], [50, y], [badge("#7A2E2E")],
             [stretch("Text", [text("", 28, WHITE)], tag=tag + ".dis")]),
        node("Favorable", [110, 44], [180, y], [badge("#D9534F")],
             [stretch("Text", [text("", 28, WHITE)], tag=tag + ".fav")]),
    ]


def vip_card(vtype, vid, name):
    tag = "vip%d" % vtype
    w, h = 960, 270
    des = [node("Des%d" % i, [430, 40], [-w / 2 + 240, 55 - 44 * i], (),
                [stretch("Text", [text("", 28, WHITE, "MiddleLeft")], tag="%s.des%d" % (tag, i))])
           for i in range(DES_LINES)]
    cells = [vip_goods("Cell%d" % i, [i * 125 - 125, 0], "%s.c%d" % (tag, i)) for i in range(VIP_CELLS)]
    children = [
        label("Name", name, 40, [-w / 2 + 240, h / 2 - 36], [430, 50], GOLD, align="MiddleLeft"),
        *des,
        label("RewardTitle", "购买奖励", 28, [230, h / 2 - 30], [300, 40], CAN_PAY, tag=tag + ".rt"),
        label("DayRewardTitle", "每日奖励", 28, [230, h / 2 - 30], [300, 40], "#8FE08F", tag=tag + ".drt"),
        node("Cells", [400, 120], [230, 35], (), cells),
        *price_row(tag, -h / 2 + 30),
        price_button("Buy", tag + ".buy", [w / 2 - 130, -h / 2 + 40], [220, 70], "NewVipPrefab", "buy", "@" + tag,
                     price_tag=tag + ".real"),
        node("Active", [220, 70], [w / 2 - 130, -h / 2 + 40], [badge("#6B6B6B")],
             [stretch("Label", [text("已激活", 36)])], tag=tag + ".active", active=False),
        text_button("Receive", "领取", [w / 2 - 130, -h / 2 + 40], [220, 70], "#C98B2E", "NewVipPrefab",
                    "ButtonClick", "receive", tag=tag + ".recv", target="@" + tag, active=False),
    ]
    return node("Card%d" % vtype, [w, h], None, [
        {"$type": "NewVipPrefab", "mVIPType": vtype, "mBuyRoot": "@%s.buy" % tag, "mActiveRoot": "@%s.active" % tag,
         "mReceiveRoot": "@%s.recv" % tag, "mFakePrice": "@%s.fake" % tag, "mDisPrice": "@%s.dis" % tag,
         "mRealPrice": "@%s.real" % tag, "mFavorable": "@%s.fav" % tag,
         "mDes": ["@%s.des%d" % (tag, i) for i in range(DES_LINES)],
         "mGoodsItemCtrl": ["@%s.c%d" % (tag, i) for i in range(VIP_CELLS)],
         "mDayRewardTittle": "@%s.drt" % tag, "mRewardTittle": "@%s.rt" % tag},
        panel_image("#4A3B1E" if vtype in (3, 5) else "#3B4F63")], children, tag=tag)


def new_privacy_dialog():
    names = pay_shop_names()
    w, h = 1020, 1760
    cards = [vip_card(t, vid, names.get(vid, vid)) for t, vid in VIP_TYPES]
    children = title_bar("特权", w, h / 2 - 55, "NewPrivacyDialog", "close") + [
        node("Cards", [w - 40, h - 160], [0, -50],
             [{"$type": "VerticalLayoutGroup", "spacing": 14, "childAlignment": "UpperCenter"}], cards),
    ]
    return stretch("NewPrivacyDialog", [{"$type": "NewPrivacyDialog"}, image("#000000B0", True)],
                   [node("Panel", [w, h], [0, 0], [panel_image()], children)])


def new_vip_push_dialog():
    names = pay_shop_names()
    w, h = 900, 1100
    icons = [node("Icon%d" % t, [260, 260], [0, 320], [dict(image(), preserveAspect=True, sprite=SHOP + "vip_%s.png" % vid.lower())],
                  [label("Name", names.get(vid, vid), 44, [0, -150], [600, 60], GOLD)], tag="icon%d" % t, active=False)
             for t, vid in VIP_TYPES]
    des = [node("Des%d" % i, [700, 50], [0, 110 - 58 * i], [image(WHITE, False, VIP_RES + "img_vip_desbg0.png")],
                [stretch("Text", [text("", 30, WHITE)], tag="des%d" % i)], tag="desbg%d" % i) for i in range(DES_LINES)]
    extra = [node("Extra%d" % i, [700, 44], [0, -70 - 50 * i], (),
                  [stretch("Text", [text("", 28, CAN_PAY)], tag="extra%d" % i)]) for i in range(2)]
    template = goods_cell("GoodsTemplate", [0, 0], "goods", 1.0, active=False)
    rewards = node("Rewards", [800, 160], [0, -210], (), [
        node("Scroll", [800, 150], [0, 0],
             [{"$type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "MiddleCenter"}], tag="scroll"),
    ], tag="rewards")
    children = [
        *icons, *des, *extra, rewards, template,
        *price_row("push", -330),
        node("HalfPrice", [140, 70], [w / 2 - 110, h / 2 - 110], [badge("#D9534F")],
             [stretch("Label", [text("半价", 36)])], tag="half", active=False),
        price_button("Buy", None, [0, -h / 2 + 80], [360, 100], "NewVipPushDialog", "buy", "", price_tag="real"),
        text_button("Close", "X", [w / 2 - 60, h / 2 - 60], [86, 86], RED, "NewVipPushDialog", "ButtonClick", "close"),
        # The shine that crosses the offer every two seconds.
        node("Shine", [500, 500], [0, 120], [{"$type": "SkeletonGraphic", "skeletonDataPath": BURST}], tag="shine"),
    ]
    return stretch("NewVipPushDialog", [
        {"$type": "NewVipPushDialog", "mFakePrice": "@push.fake", "mDisPrice": "@push.dis", "mRealPrice": "@real",
         "mFavorable": "@push.fav", "mHalfPrice": "@half", "mDes": ["@des%d" % i for i in range(DES_LINES)],
         "mExtraDes": ["@extra%d" % i for i in range(2)], "mDesBG": ["@desbg%d" % i for i in range(DES_LINES)],
         "mDesBGSprites": [VIP_RES + "img_vip_desbg0.png", VIP_RES + "img_vip_desbg1.png"],
         "mRewardRoot": "@rewards", "mGoodsItem": "@goods", "mScrollRoot": "@scroll",
         "mVipIconRoots": ["@icon%d" % t for t, _ in VIP_TYPES], "mSkeletonAnim": "@shine"},
        image("#000000B0", True)], [node("Panel", [w, h], [0, 0], [panel_image("#3B2E4A")], children)])


# ---------------------------------------------------------------- three-day pack

def three_day_cell(p, d, pos):
    tag = "td%d.d%d" % (p, d)
    goods = [goods_cell("Goods%d" % k, [k * 130 - 65, -10], "%s.g%d" % (tag, k), 0.65) for k in range(2)]
    return node("Day%d" % (d + 1), [300, 300], pos, [
        {"$type": "ThreeDayRewardItem", "mImageRewardBack": "@%s.back" % tag, "mObjectRewardCanGet": "@%s.can" % tag,
         "mObjectRewardAlreadyGet": "@%s.got" % tag, "mGoodsItemList": ["@%s.g%d" % (tag, k) for k in range(2)],
         "mTextRewardDay": "@%s.day" % tag}], [
        stretch("Back", [panel_image("#5A3B2E")], tag=tag + ".back"),
        label("DayText", "第%d天" % (d + 1), 36, [0, 110], [260, 50], GOLD, tag=tag + ".day"),
        *goods,
        node("CanGet", [300, 300], None, [image("#FFE06640")], [
            label("Label", "可领取", 30, [0, -110], [200, 44], "#8FE08F")], tag=tag + ".can", active=False),
        node("AlreadyGet", [300, 300], None, [image("#000000A0")], [
            label("Label", "已领取", 40, [0, 0], [220, 60], GOLD)], tag=tag + ".got", active=False),
    ], tag=tag)


def three_day_panel(p):
    tag = "td%d" % p
    days = [three_day_cell(p, d, [-320 + d * 320, -120]) for d in range(3)]
    return node("Pack%d" % (p + 1), [1000, 1300], [0, -120], [
        {"$type": "ThreeDayStateItem", "mThreeDayRewardItemList": ["@%s.d%d" % (tag, d) for d in range(3)],
         "mObjectBuy": "@%s.buy" % tag, "mObjectGet": "@%s.get" % tag, "mTextBuy": "@%s.price" % tag,
         "mTextOriginalPrice": "@%s.orig" % tag, "mTextRatio": "@%s.ratio" % tag,
         "mObjectLeftTime": "@%s.left" % tag, "mTextLeftTime": "@%s.lefttxt" % tag,
         "mImageSkillIcon": "@%s.skill" % tag, "mTextSkillDes": "@%s.skilldes" % tag,
         "mTextName": "@%s.name" % tag, "mTextName2": "@%s.name2" % tag, "mMantisSpineRoot": "@%s.figure" % tag,
         "mImageHero": "@%s.hero" % tag}], [
        # The gift line along the bottom edge, well under the figures' feet; the showcase fills the
        # height up to the tabs.
        node("Showcase", [900, 560], [0, 430], [image("#00000040")], [
            label("Name", "", 40, [-220, 220], [400, 56], GOLD, tag=tag + ".name"),
            label("Name2", "", 40, [220, 220], [400, 56], GOLD, tag=tag + ".name2"),
            mantis_figure("Figure", [-220, 50], tag + ".figure", 240),
            node("Hero", [220, 220], [220, 50], [image()], tag=tag + ".hero"),
            node("SkillIcon", [120, 120], [-330, -200], [image(WHITE, False, UI + "icon_gift.png")], tag=tag + ".skill"),
            label("SkillDes", "连续三天领取丰厚奖励", 32, [80, -200], [620, 60], WHITE, tag=tag + ".skilldes",
                  align="MiddleLeft"),
            text_button("Detail", "?", [400, 220], [70, 70], "#5B7DB1", "ThreeDayStateItem", "ButtonClick", "Detail",
                        target="@" + tag),
        ]),
        node("Ratio", [140, 56], [400, 100], [badge("#D9534F")],
             [stretch("Text", [text("", 32, WHITE)], tag=tag + ".ratio")]),
        *days,
        node("LeftTime", [400, 50], [0, -330], (), [stretch("Text", [text("", 30, CAN_PAY)], tag=tag + ".lefttxt")],
             tag=tag + ".left", active=False),
        label("OriginalPrice", "", 32, [0, -380], [400, 50], "#B8C4D0", tag=tag + ".orig"),
        price_button("Buy", tag + ".buy", [0, -470], [360, 100], "ThreeDayStateItem", "Buy", "@" + tag,
                     price_tag=tag + ".price"),
        text_button("Get", "领取", [0, -470], [360, 100], "#C98B2E", "ThreeDayStateItem", "ButtonClick", "Get",
                    tag=tag + ".get", target="@" + tag, active=False),
    ], tag=tag)


def three_day_tab(p):
    tag = "tab%d" % p
    return node("Tab%d" % (p + 1), [300, 90], [-170 + p * 340, 680], [
        {"$type": "ThreeDayPageItem", "mObjectSelect": "@%s.sel" % tag, "mIndes": p + 1,
         "mTextTitle": "@%s.title" % tag},
        face("#4A5A6A"), button("ThreeDayPageItem", "ButtonClick", "Select", "@" + tag)], [
        # The chosen tab is the same button in its lit colour.
        stretch("Select", [face("#C98B2E")], tag=tag + ".sel", active=False),
        stretch("Title", [text("", 40, WHITE)], tag=tag + ".title"),
    ], tag=tag)


def three_day_dialog():
    w, h = 1040, 1700
    children = title_bar("三日豪礼", w, h / 2 - 55, "ThreeDayDialog", "Close") + [
        three_day_tab(0), three_day_tab(1), three_day_panel(0), three_day_panel(1)]
    return stretch("ThreeDayDialog", [
        {"$type": "ThreeDayDialog", "mThreeDayStateItemList": ["@td0", "@td1"],
         "mThreeDayPageItemList": ["@tab0", "@tab1"]},
        image("#000000B0", True)], [node("Panel", [w, h], [0, 0], [panel_image("#2E3B4A")], children)])


# ---------------------------------------------------------------- settings

def setting_row(caption, y, value_tag, extra=()):
    return node("Row" + value_tag, [760, 80], [0, y], [image("#00000030")], [
        label("Caption", caption, 38, [-200, 0], [340, 70], CAN_PAY, align="MiddleLeft"),
        label("Value", "", 38, [140, 0], [320, 70], WHITE, tag=value_tag, align="MiddleLeft"), *extra])


def switch(name, caption, y, tag, arg):
    return node(name, [760, 90], [0, y], [image("#00000030", True), button("SettingDialog", "ButtonClick", arg)], [
        label("Caption", caption, 38, [-200, 0], [340, 70], CAN_PAY, align="MiddleLeft"),
        node("Box", [70, 70], [300, 0], [card("#1E2A36")], [
            stretch("Check", [icon("switch_on")], tag=tag)]),
    ])


def setting_dialog():
    w, h = 860, 1200
    copy_btn = text_button("Copy", "复制", [300, 0], [140, 64], "#5B7DB1", "SettingDialog", "ButtonClick",
                           "copyUserID")
    buttons = [("FbButton", "绑定账号", "BindAccount", "fb"), ("YinSi", "隐私设置", "privacySetting", "yinsi"),
               ("XieYi", "用户协议", "userProtocol", "xieyi"), ("GiftExchange", "礼包兑换", "giftExchange", "gift"),
               ("Delete", "删除存档", "deleteRemoteData", None), ("GroupChat", "加入社群", "addGroupChat", None)]
    grid = []
    for i, (name, caption, arg, tag) in enumerate(buttons):
        colour = RED if arg == "deleteRemoteData" else "#3F6F8F"
        grid.append(text_button(name, caption, [-190 + (i % 2) * 380, 120 - (i // 2) * 120], [340, 96], colour,
                                "SettingDialog", "ButtonClick", arg, tag=tag))
    # The rows and the buttons stack from the top, so the user id's row, hidden without an id,
    # leaves no hole.
    rows = node("Rows", [760, 920], [0, 10], [{"$type": "VerticalLayoutGroup", "spacing": 20}], [
        setting_row("通关章节", 0, "level"),
        setting_row("图鉴收集", 0, "handbook"),
        setting_row("用户ID", 0, "uid", [copy_btn]),
        switch("Sound", "音效", 0, "sound", "soundChoose"),
        switch("Music", "音乐", 0, "music", "musicChoose"),
        node("Gap", [760, 40]),
        node("Buttons", [760, 336], None, [], grid)])
    children = title_bar("设置", w, h / 2 - 55, "SettingDialog", "close") + [rows]
    return stretch("SettingDialog", [
        {"$type": "SettingDialog", "text_mLevel": "@level", "text_mHandBook": "@handbook",
         "obj_mSoundChoose": "@sound", "obj_mMusicChoose": "@music", "mYinSiButton": "@yinsi",
         "mXieYiButton": "@xieyi", "mFbButton": "@fb", "mGiftExchangeButton": "@gift", "mUserID": "@uid"},
        image("#000000B0", True)], [node("Panel", [w, h], [0, 0], [panel_image()], children)])


# ---------------------------------------------------------------- market, windfall, notices

MARKET = [("SanXianGuiDong", "三仙归洞"), ("Specimen", "标本"), ("oneByOne", "单挑"), ("catchMantis", "捕捉螳螂"),
          ("DayDungeon", "日常副本"), ("TowerDungeon", "爬塔"), ("BossDungeon", "首领副本"), ("YuHua", "羽化"),
          ("Talent", "天赋")]


# The entry's lock look ("jiesuo" open, "weijiesuo" locked) by the dialog's field; the talent entry has none.
MARKET_LOCKS = {"SanXianGuiDong": "mSanXianGuidong", "Specimen": "mSpecimen", "oneByOne": "mOneByOne",
                "catchMantis": "mCatchMantis", "DayDungeon": "mDayDungeon", "TowerDungeon": "mTowerDungeon",
                "BossDungeon": "mBossDungeon", "YuHua": "mYuHua"}


def market_dialog():
    w, h = 1000, 1500
    cells = []
    for i, (arg, caption) in enumerate(MARKET):
        lock = [node("Lock", [290, 290], [0, 0], [{"$type": "SkeletonGraphic", "skeletonDataPath": MARKET_LOCK}],
                     tag="lock." + arg)] if arg in MARKET_LOCKS else []
        cells.append(node(arg, [290, 290], [-310 + (i % 3) * 310, 420 - (i // 3) * 330],
                          [panel_image("#3B4F63"), button("MarketDialog", "ButtonClick", arg)], [
            node("Figure", [200, 180], [0, 30], [image(WHITE, False, "Dialog/Market/Image/market_%s.png" % arg)]),
            label("Name", caption, 38, [0, -105], [270, 56], GOLD),
        ] + lock))
    children = title_bar("集市", w, h / 2 - 55, "MarketDialog", "close") + cells
    fields = {field: "@lock." + arg for arg, field in MARKET_LOCKS.items()}
    return stretch("MarketDialog", [dict({"$type": "MarketDialog"}, **fields), image("#000000B0", True)],
                   [node("Panel", [w, h], [0, 0], [panel_image()], children)])


def windfall_dialog():
    w, h = 820, 1000
    children = [
        node("TitleBar", [w, 110], [0, h / 2 - 55], [band()], [stretch("Title", [text("天降横财", 54, GOLD)])]),
        node("Close", [86, 86], [w / 2 - 60, h / 2 - 55], [close_face(),
             {"$type": "Button", "onClick": [{"target": "", "component": "WindfallOfFortuneDialog",
                                              "method": "CloseButtonClick"}]}]),
        node("Picture", [360, 300], [0, 170], [dict(image(), sprite="Dialog/WindfallOfFortune/Image/img_tjhc_peitu.png",
                                                   preserveAspect=True)], tag="pic"),
        node("Content", [600, 170], [0, -80],
             [{"$type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "MiddleCenter"}], tag="content"),
        goods_cell("GoodsTemplate", [0, 0], "goods", 0.9, active=False),
        node("AdNumRow", [600, 56], [0, -220], (), [
            # Reads "再領取 5 次可得額外獎勵": the count sits inside the sentence.
            label("Caption", "再领取", 30, [-150, 0], [220, 50], CAN_PAY, align="MiddleRight"),
            label("Num", "", 34, [0, 0], [80, 50], WHITE, tag="adnum"),
            label("Tail", "次可得额外奖励", 30, [160, 0], [240, 50], CAN_PAY, align="MiddleLeft")]),
        node("Get", [380, 100], [0, -h / 2 + 90], [face(GREEN),
             {"$type": "Button", "onClick": [{"target": "", "component": "WindfallOfFortuneDialog",
                                              "method": "GetGoodsButtonClick"}]}],
             [stretch("Label", [text("看视频领取", 40)])]),
    ]
    return stretch("WindfallOfFortuneDialog", [
        {"$type": "WindfallOfFortuneDialog", "mGoodsItem": "@goods", "content": "@content", "mAdNum": "@adnum",
         "mGoodsImage": "@pic"}, image("#000000B0", True)], [node("Panel", [w, h], [0, 0], [panel_image()], children)])


def notice(name, title, body, text_field=None):
    comp = {"$type": name}
    if text_field:
        comp[text_field] = "@body"
    return stretch(name, [comp, image("#000000B0", True)], [
        node("Panel", [760, 560], [0, 0], [panel_image()], [
            node("TitleBar", [760, 100], [0, 230], [band()], [stretch("Title", [text(title, 48, GOLD)])]),
            label("Body", body, 36, [0, 20], [660, 260], WHITE, tag="body"),
            text_button("Ok", "确定", [0, -200], [300, 96], GREEN, name, "ButtonClick"),
        ])])


def wx_test_dialog():
    return stretch("WXSDKTestDialog", [{"$type": "WXSDKTestDialog"}, image("#000000B0", True)], [
        node("Panel", [760, 400], [0, 0], [panel_image()], [label("Title", "WXSDK Test", 44, [0, 0], [600, 80], GOLD)])])


def main():
    write("Dialog/Market/MarketDialog.json", market_dialog())
    write("Dialog/WindfallOfFortune/WindfallOfFortuneDialog.json", windfall_dialog())
    write("Dialog/UnlockHeroMantisTipDialog/UnlockHeroMantisTipDialog.json",
          notice("UnlockHeroMantisTipDialog", "未解锁", "", "mUnLockTxt"))
    write("Dialog/UnlockOneByOneDialog/UnlockOneByOneDialog.json",
          notice("UnlockOneByOneDialog", "未解锁", "", "mUnlockTxt"))
    write("Dialog/SuitableAge/SuitableAgeDialog.json",
          notice("SuitableAgeDialog", "适龄提示",
                 "本游戏适合8周岁以上用户。\n游戏中有基于文字和图片的卡通形象，\n无真实血腥画面。"))
    write("Dialog/Test/WXSDKTestDialog.json", wx_test_dialog())
    write("Dialog/SettingDialog/SettingDialog.json", setting_dialog())
    write("Dialog/ThreeDayDialog/ThreeDayDialog.json", three_day_dialog())
    write("Dialog/Shop/ShopDialog.json", shop_dialog())
    write("Dialog/PrivilegeDialog/NewPrivacyDialog.json", new_privacy_dialog())
    write("Dialog/PrivilegeDialog/NewVipPushDialog.json", new_vip_push_dialog())


if __name__ == "__main__":
    main()
