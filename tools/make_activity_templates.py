#!/usr/bin/python3
"""Writes the daily activities' dialog templates: the sign-in (assets/Dialog/SignIn/SignInDialog.json),
the seven-day challenge (assets/Dialog/SevenChallenge/), the three-bowl game
(assets/Dialog/SanYuanGuiDongDialog/) and the battle pass (assets/Dialog/BattlePassDialog/).
Goods cells and mantis figures are copies of the shortage dialog's goods cell, so they stay alike."""
import json
import os

from make_chapter_end_template import ROOT, UI, goods_cell, rebase, rect

SIGN_RES = "Dialog/SignIn/Res/"
SEVEN_RES = "Dialog/SevenChallenge/Res/"
BOWL_RES = "Dialog/SanYuanGuiDongDialog/Res/"
PASS_IMG = "Dialog/BattlePassDialog/Image/"


def node(name, size, pos=(0, 0), components=(), children=(), active=True, anchor=(0.5, 0.5), pivot=None):
    n = {"name": name, "transform": rect(size, pos, anchor, pivot), "components": list(components),
         "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(sprite=None, color="#FFFFFF", raycast=False, sliced=False):
    c = {"$type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["type"] = "Sliced"
    return c


def label(name, value, size, pos, font, color="#FFFFFF", align="MiddleCenter", active=True):
    return node(name, size, pos, [{"$type": "Text", "text": value, "fontSize": font, "color": color,
                                   "alignment": align, "raycastTarget": False}], active=active)


def click(component, method, arg=None, target=""):
    b = {"target": target, "component": component, "method": method}
    if arg is not None:
        b["arg"] = arg
    return {"$type": "Button", "onClick": [b]}


def button(name, text, pos, colour, component, method, arg=None, size=(300, 110), font=40, target="", active=True):
    return node(name, size, pos, [image(UI + "btn_%s.png" % colour, raycast=True, sliced=True),
                                  click(component, method, arg, target)],
                [label("Label", text, size, (0, 0), font)], active=active)


def close_button(component, method, arg=None, pos=(430, 700)):
    return button("Close", "X", pos, "9E3B3B", component, method, arg, size=(100, 100), font=48)


def figure(path):
    """The goods cell's flat mantis figure, re-rooted at path."""
    cell = goods_cell()
    root = next(c for c in cell["children"] if c["name"] == "MantisRoot")
    fig = next(c for c in root["children"] if c["name"] == "Figure")
    fig = rebase(fig, "Panel/GoodsItem/MantisRoot/Figure", path)
    fig["name"] = path.rsplit("/", 1)[1]
    # The goods cell keeps its parts clear until drawn; these figures show at once.
    for part in fig["children"]:
        for c in part.get("components", []):
            if c.get("$type") == "Image":
                c["color"] = "#FFFFFF"
    return fig


def goods(path, active=True, size=None):
    """A goods cell re-rooted at path."""
    cell = rebase(goods_cell(), "Panel/GoodsItem", path)
    cell["name"] = path.rsplit("/", 1)[1]
    cell["active"] = active
    if size:
        k = size / 180.0
        cell["transform"]["localScale"] = [k, k, 1]
    return cell


def dialog_root(name, controller, panel):
    return {"name": name,
            "transform": {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [controller, image(color="#000000C0", raycast=True)],
            "children": [panel]}


def write(rel, tree):
    out = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- sign-in

SIGN_CELLS = [(-345, -60), (-115, -60), (115, -60), (345, -60), (-230, -370), (0, -370), (230, -370)]


def sign_cell(i, pos):
    p = "Panel/Days/Day%d" % i
    return node("Day%d" % i, (210, 280), pos,
                [{"$type": "SignInItem", "_ItemBG": p + "/Bg", "_ItemChoose": p + "/Tick", "_LightFrame": p + "/Frame",
                  "_ItemIcon": p + "/Icon", "_ItemIndexIcon": p + "/DayLabel", "_ItemCount": p + "/Count",
                  "spineRoot": p + "/Figure"}],
                [node("Bg", (210, 280), (0, 0), [image(UI + "panel_F4EBD0.png", raycast=True, sliced=True),
                                                 click("SignInItem", "ButtonClick", target=p)]),
                 node("DayLabel", (160, 52), (0, 108), [image(SIGN_RES + "txt_qiandao_tian%d.png" % ((i + 1) % 7))]),
                 node("Icon", (130, 130), (0, 4), [image()]),
                 dict(figure(p + "/Figure"), transform=rect((150, 150), (0, 4))),
                 label("Count", "", (200, 50), (0, -104), 34, "#5A3A1A"),
                 node("Tick", (110, 110), (52, -40), [image(SIGN_RES + "img_qiandao_gou.png")], active=False),
                 node("Frame", (220, 290), (0, 0), [image(SIGN_RES + "img_qiandao_kuang.png")], active=False)])


def sign_in():
    big = node("Reward", (900, 560), (0, 420), [], [
        node("Icon", (340, 300), (0, 40), [image()]),
        node("Figure", (420, 420), (0, 20), [{"$type": "MantisSpineRoot"}]),
        # The name group holds the mantis badges, so a prop reward hides them with it.
        node("NameGroup", (420, 70), (0, -190), [image(UI + "panel_3A2A1A.png", sliced=True)],
             [label("Name", "", (400, 64), (0, 0), 38, "#FFE9A8"),
              node("Quality", (120, 60), (-290, 0), [image()]),
              node("Kind", (80, 80), (280, 0), [image()], active=False)], active=False),
        label("MantisTip", "签满一周可得稀有螳螂", (800, 60), (0, -250), 36, "#5A3A1A", active=False),
        label("PropTip", "签满一周可得丰厚大礼", (800, 60), (0, -250), 36, "#5A3A1A", active=False)])
    days = node("Days", (940, 700), (0, 0), [], [sign_cell(i, pos) for i, pos in enumerate(SIGN_CELLS)])
    panel = node("Panel", (980, 1560), (0, 0), [image(UI + "panel_F4EBD0.png", raycast=True, sliced=True)],
                 [label("Title", "每日签到", (600, 100), (0, 700), 64, "#7A3A1E"), big, days,
                  label("Hint", "每天可领取一次,领取后次日再来", (900, 60), (0, -610), 34, "#7A5A3A"),
                  close_button("SignInDialog", "ButtonClick")])
    controller = {"$type": "SignInDialog", "_SignInItems": ["Panel/Days/Day%d" % i for i in range(7)],
                  "_RewardSpineRoot": "Panel/Reward/Figure", "_RewardIcon": "Panel/Reward/Icon",
                  "_SignInMantiName": "Panel/Reward/NameGroup/Name", "_MantiQulity": "Panel/Reward/NameGroup/Quality",
                  "_MantiKind": "Panel/Reward/NameGroup/Kind", "_MantisTip": "Panel/Reward/MantisTip",
                  "_PropTip": "Panel/Reward/PropTip"}
    write("Dialog/SignIn/SignInDialog.json", dialog_root("SignInDialog", controller, panel))


def main():
    sign_in()


if __name__ == "__main__":
    main()
