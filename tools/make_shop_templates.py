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
from make_mantis_info_templates import (GOLD, PANEL, ROOT, WHITE, button, image, label, node,  # noqa: E402
                                        stretch, text, text_button)

UI = "Common/ImageRes/UI/"
SHOP = "Common/ImageRes/Shop/"
CAN_PAY = "#EDD9B4"
RED = "#9E3B3B"
GREEN = "#3F8F4F"


def panel_image(colour=PANEL):
    return dict(image(WHITE, True, UI + "panel_%s.png" % colour.lstrip("#")), type="Sliced")


def resolve(root):
    paths = {}

    def walk(n, path):
        if "_tag" in n:
            paths[n.pop("_tag")] = path
        for c in n.get("children", []):
            walk(c, c["name"] if not path else path + "/" + c["name"])

    walk(root, "")

    def fix(v):
        if isinstance(v, str) and v.startswith("@"):
            tag, _, rest = v[1:].partition("/")
            return paths[tag] + ("/" + rest if rest else "")
        if isinstance(v, list):
            return [fix(x) for x in v]
        if isinstance(v, dict):
            return {k: fix(x) for k, x in v.items()}
        return v

    def walk_fix(n):
        n["components"] = [fix(c) for c in n.get("components", [])]
        if not n["components"]:
            del n["components"]
        for c in n.get("children", []):
            walk_fix(c)

    walk_fix(root)
    return root


def write(path, tree):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(resolve(tree), f, ensure_ascii=False, indent=1)
        f.write("\n")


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
    return [node("TitleBar", [width, 110], [0, y], [image("#7A4A2E")], [stretch("Title", [text(caption, 54, GOLD)])]),
            text_button("Close", "X", [width / 2 - 60, y], [86, 86], RED, close_component, "ButtonClick", close_arg,
                        target=close_target)]


def price_button(name, tag, pos, size, component, arg, target, colour=GREEN, active=True, price_tag=None):
    """A buy button whose caption is the price text."""
    return node(name, size, pos, [image(colour, True), button(component, "ButtonClick", arg, target)],
                [stretch("Price", [text("", 40, WHITE)], tag=price_tag)], tag=tag, active=active)


# ---------------------------------------------------------------- shop

def shop_cell_common(tag, w, h, icon_pos, icon_size=150):
    """Icon, name, original price, value badge."""
    return [
        node("Icon", [icon_size, icon_size], icon_pos, [dict(image(), preserveAspect=True)], tag=tag + ".icon"),
        label("Name", "", 36, [-50, h / 2 - 36], [w - 180, 50], GOLD, tag=tag + ".name"),
        label("OriginalPrice", "", 28, [0, -h / 2 + 112], [w - 40, 40], "#B8C4D0", tag=tag + ".orig"),
        node("Ratio", [120, 50], [w / 2 - 70, h / 2 - 36], [image("#D9534F")],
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
        node("Ratio", [120, 50], [w / 2 - 80, h / 2 - 36], [image("#D9534F")],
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


def main():
    write("Dialog/Shop/ShopDialog.json", shop_dialog())


if __name__ == "__main__":
    main()
