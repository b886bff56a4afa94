#!/usr/bin/python3
"""Writes the daily activities' dialog templates: the sign-in (assets/Dialog/SignIn/SignInDialog.json),
the seven-day challenge (assets/Dialog/SevenChallenge/), the three-bowl game
(assets/Dialog/SanYuanGuiDongDialog/) and the battle pass (assets/Dialog/BattlePassDialog/).
Goods cells and mantis figures are copies of the shortage dialog's goods cell, so they stay alike."""

from make_mantis_info_templates import CLOSE_MARK, close_face  # noqa: E402
from make_breed_templates import hero_rows  # noqa: E402
from make_chapter_end_template import UI, goods_cell, rebase, rect
from make_guide_templates import three_bowl_steps
import template_out
from template_text import localise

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
    if text == CLOSE_MARK:
        return node(name, size, pos, [close_face(), click(component, method, arg, target)], active=active)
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
    template_out.write_json(rel, localise(tree))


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


# ---------------------------------------------------------------- seven-day challenge

REWARD_CELLS = 5
BAR_WIDTH = 760
TASK_GOODS = 3


def task_row():
    p = "Panel/TaskTemplate"
    goods_cells = []
    for i in range(TASK_GOODS):
        cell = goods(p + "/Goods/Goods%d" % i, size=110)
        cell["transform"]["anchoredPosition"] = [-80 + i * 120, -22]
        goods_cells.append(cell)
    return node("TaskTemplate", (920, 190), (0, 0), [
        {"$type": "SevenDayTaskItem", "mDesTxt": p + "/Des", "mCountTxt": p + "/Bar/Count",
         "mGoodItems": [p + "/Goods/Goods%d" % i for i in range(TASK_GOODS)], "mFillRectTran": p + "/Bar/Fill",
         "mToFinishObj": p + "/ToFinished", "mGetRewardObj": p + "/GetReward", "mFinishedObj": p + "/Finished",
         "mGMButtonObj": p + "/GM"},
        image(UI + "panel_F4EBD0.png", sliced=True)], [
        label("Des", "", (600, 56), (-150, 52), 34, "#5A3A1A", align="MiddleLeft"),
        node("Bar", (228, 30), (-300, -40), [image(UI + "bar_back.png", sliced=True)], [
            node("Fill", (228, 30), (0, 0), [image(UI + "bar_fill.png", sliced=True)], anchor=(0, 0.5), pivot=(0, 0.5)),
            label("Count", "", (228, 30), (0, 0), 24, "#FFFFFF")]),
        node("Goods", (360, 120), (-60, 0), [], goods_cells),
        button("ToFinished", "前往", (330, -10), "3B8ED0", "SevenDayTaskItem", "ButtonClick", "ToFinished",
               size=(200, 90), target=p),
        button("GetReward", "领取", (330, -10), "3F8E5A", "SevenDayTaskItem", "ButtonClick", "GetReward",
               size=(200, 90), target=p, active=False),
        label("Finished", "已完成", (200, 90), (330, -10), 38, "#7A7A7A", active=False),
        button("GM", "GM", (410, 60), "9E9E9E", "SevenDayTaskItem", "GMButtonClick", size=(80, 50), font=26,
               target=p, active=False)], active=False)


def day_tab(day):
    p = "Panel/Tabs/Tab%d" % day
    return node("Tab%d" % day, (124, 150), (-396 + (day - 1) * 132, 0), [
        {"$type": "DayTabItem", "mDayId": day, "mDayIconImg": p + "/Icon", "mBgImg": p, "mLockObj": p + "/Lock",
         "mRedObj": p + "/Red"},
        image(SEVEN_RES + "img_richang_qiye2.png", raycast=True), click("DayTabItem", "ButtonClick", target=p)], [
        node("Icon", (120, 50), (0, 10), [image(SEVEN_RES + "txt_richang_tianshu%d.png" % day)]),
        node("Lock", (124, 150), (0, 0), [image(color="#00000080")],
             [label("Text", "未解锁", (130, 40), (0, -45), 24, "#E6E1D3")], active=False),
        node("Red", (30, 30), (52, 62), [image(UI + "icon_red_dot.png")], active=False)])


def reward_cell(i):
    p = "Panel/Points/Rewards/Reward%d" % i
    x = -BAR_WIDTH / 2 + BAR_WIDTH * (i + 1) / REWARD_CELLS
    cell = goods(p + "/Goods", size=120)
    cell["active"] = True
    return node("Reward%d" % i, (130, 170), (x, 60), [
        {"$type": "SevenRewardItem", "mGoodItem": p + "/Goods", "mProcessTxt": p + "/Points", "mGetSignObj": p + "/Got",
         "mMaskObj": p + "/Mask", "mRedObj": p + "/Red", "mLight2Obj": p + "/Light"},
        image(color="#FFFFFF00", raycast=True), click("SevenRewardItem", "ButtonClick", target=p)], [
        node("Light", (140, 140), (0, 20), [image(color="#FFE27A90")], active=False),
        cell,
        node("Mask", (120, 120), (0, 20), [image(color="#00000080")], active=False),
        node("Got", (80, 80), (0, 20), [image(SIGN_RES + "img_qiandao_gou.png")], active=False),
        node("Red", (30, 30), (52, 72), [image(UI + "icon_red_dot.png")], active=False),
        label("Points", "", (130, 40), (0, -82), 28, "#5A3A1A")])


def seven_day():
    points = node("Points", (940, 300), (0, 520), [], [
        label("Caption", "积分", (120, 40), (-430, -60), 30, "#5A3A1A"),
        node("Bar", (BAR_WIDTH, 34), (20, -60), [image(UI + "bar_back.png", sliced=True)], [
            node("Fill", (BAR_WIDTH, 34), (-BAR_WIDTH / 2, 0), [image(UI + "bar_fill.png", sliced=True)],
                 pivot=(0, 0.5))]),
        label("Number", "0", (120, 40), (-430, -100), 32, "#7A3A1E"),
        # The cells stand clear of the bar, each cell's points between the two.
        node("Rewards", (BAR_WIDTH, 200), (20, 55), [], [reward_cell(i) for i in range(REWARD_CELLS)])])
    tabs = node("Tabs", (980, 160), (0, 270), [], [day_tab(d) for d in range(1, 8)])
    scroll = node("Scroll", (940, 1000), (0, -330), [
        {"$type": "ScrollRect", "content": "Panel/Scroll/Viewport/Content", "viewport": "Panel/Scroll/Viewport",
         "horizontal": False, "vertical": True, "movementType": 2, "inertia": True}], [
        node("Viewport", (0, 0), (0, 0), [image(color="#E8DCC0", raycast=True), {"$type": "Mask", "showMaskGraphic": True}], [
            node("Content", (920, 1000), (10, 0), [
                {"$type": "VerticalLayoutGroup", "spacing": 12, "padding": {"top": 10, "bottom": 10}},
                {"$type": "ContentSizeFitter", "verticalFit": 2}], anchor=(0, 1), pivot=(0, 1))],
             anchor=(0, 0))])
    scroll["children"][0]["transform"]["anchorMax"] = [1, 1]
    panel = node("Panel", (1000, 1760), (0, 0), [image(UI + "panel_F4EBD0.png", raycast=True, sliced=True)],
                 [label("Title", "七日挑战", (600, 100), (0, 810), 64, "#7A3A1E"), points, tabs, scroll, task_row(),
                  button("Close", "X", (440, 810), "9E3B3B", "SevenDayTaskDialog", "ButtonClick", "Close",
                         size=(100, 100), font=48)])
    controller = {"$type": "SevenDayTaskDialog", "mDayTabItems": ["Panel/Tabs/Tab%d" % d for d in range(1, 8)],
                  "mSevenRewardItems": ["Panel/Points/Rewards/Reward%d" % i for i in range(REWARD_CELLS)],
                  "mFillRectTran": "Panel/Points/Bar/Fill", "mCurProcessTxt": "Panel/Points/Number",
                  "mMaxFillWidth": BAR_WIDTH, "mTaskItemPrefabObj": "Panel/TaskTemplate",
                  "mContentTran": "Panel/Scroll/Viewport/Content"}
    write("Dialog/SevenChallenge/SevenDayTaskDialog.json", dialog_root("SevenDayTaskDialog", controller, panel))


# ---------------------------------------------------------------- three-bowl game

BOWL_SKELETON = "Common/Spine/SanYuan/Wan.json"
BOWL_X = (-300, 0, 300)


def bowl_skeleton():
    """The bowl: turned down over its reward ("guan", "kouwan"), lifted ("kai"), lifted with a
    sparkle for a won reward ("xuanzhong") and lifted grey over nothing ("meizhong")."""
    pic = "Spine/SanYuan/"
    skin = {"wan": {"wan": {"image": pic + "wan.png", "width": 280, "height": 240, "x": 0, "y": 120},
                    "wan_kai": {"image": pic + "wan_kai.png", "width": 280, "height": 240, "x": 0, "y": 290}},
            "guang": {"guang": {"image": pic + "guang.png", "width": 300, "height": 300, "x": 0, "y": 110}}}
    white, grey = [1, 1, 1, 1], [0.6, 0.6, 0.6, 1]

    def anim(name, duration, keys, sparkle=False, colour=white):
        return {"name": name, "duration": duration, "loop": False, "slots": {
            "wan": {"attachment": [{"time": t, "name": n} for t, n in keys], "color": [{"time": 0, "color": colour}]},
            "guang": {"attachment": [{"time": 0, "name": ""}] + ([{"time": 0.6, "name": "guang"}] if sparkle else [])}}}
    return {"name": "Wan", "slots": [{"name": "guang"}, {"name": "wan", "attachment": "wan"}],
            "skins": {"default": skin},
            "animations": [anim("guan", 0.1, [(0, "wan")]), anim("kai", 0.3, [(0, "wan"), (0.15, "wan_kai")]),
                           anim("kouwan", 0.2, [(0, "wan_kai"), (0.1, "wan")]),
                           anim("xuanzhong", 1.3, [(0, "wan"), (0.5, "wan_kai")], sparkle=True),
                           anim("meizhong", 1.3, [(0, "wan"), (0.5, "wan_kai")], colour=grey)]}


def bowl_reward(p):
    fig = figure(p + "/MantisRoot/Figure")
    fig["transform"] = rect((150, 150), (0, 0))
    return node("Reward", (180, 180), (0, 0), [
        {"$type": "GoodsReward", "mLightImg": p + "/Light", "mClickBtnObj": p + "/Click", "mPropRootObj": p + "/PropRoot",
         "mPropIconImg": p + "/PropRoot/Icon", "mPropCountTxt": p + "/PropRoot/Count", "mMantisRootObj": p + "/MantisRoot",
         "mMantisQualitySignImg": p + "/MantisRoot/Quality", "mMantisSpineRoot": p + "/MantisRoot/Figure",
         "mHeroMantisRootObj": p + "/HeroRoot", "mHeroMantisIcon": p + "/HeroRoot/Icon",
         "mHeroMantisQualityLabelIcon": p + "/HeroRoot/Quality"}], [
        node("Light", (240, 240), (0, 0), [image()], active=False),
        node("PropRoot", (180, 180), (0, 0), [], [node("Icon", (130, 130), (0, 10), [image()]),
                                                  label("Count", "", (180, 44), (0, -70), 34, "#FFFFFF")]),
        node("MantisRoot", (180, 180), (0, 0), [], [fig, node("Quality", (100, 46), (0, -80), [image()])],
             active=False),
        node("HeroRoot", (180, 180), (0, 0), [], [node("Icon", (150, 150), (0, 0), [image()]),
                                                  node("Quality", (90, 40), (0, -80), [image()])], active=False),
        node("Click", (180, 180), (0, 0), [image(color="#FFFFFF00", raycast=True),
                                           click("GoodsReward", "ButtonClick", target=p)])])


def bowl_node(i):
    p = "Panel/Board/Bowls/Wan%d" % i
    reward = bowl_reward(p + "/Before/Reward")
    return node("Wan%d" % i, (280, 420), (BOWL_X[i], 0), [
        {"$type": "WanItem", "mWanBtn": p + "/WanBtn", "mGoodItemBtn": p + "/Before/Reward/Click", "mAdObj": p + "/Ad",
         "mGoodsReward": p + "/Before/Reward", "mIndexTxt": p + "/Index", "mSkeletonG": p + "/Skeleton",
         "mOpenBeforeGoodItemTran": p + "/Before", "mOpenAfterGoodItemTran": p + "/After"}], [
        # Under the bowl the reward is kept out of sight.
        node("Before", (180, 180), (0, -80), [{"$type": "CanvasGroup", "alpha": 0}], [reward]),
        node("Skeleton", (280, 420), (0, -190), [{"$type": "SkeletonGraphic", "skeletonDataPath": BOWL_SKELETON,
                                                 "startingAnimation": "guan"}]),
        node("After", (180, 180), (0, -80), []),
        label("Index", str(i + 1), (80, 60), (0, -235), 40, "#7A3A1E"),
        node("Ad", (80, 80), (100, 120), [image("Dialog/DrawCardDialog/Image/icon_ad_on.png")], active=False),
        node("WanBtn", (280, 300), (0, -40), [image(color="#FFFFFF00", raycast=True),
                                               click("WanItem", "ButtonClick", target=p)])])


def three_bowl():
    R = "SanYuanGuiDongDialog"
    board = node("Board", (960, 600), (0, 40), [], [
        node("Bowls", (960, 600), (0, 0), [], [bowl_node(i) for i in range(3)])] +
        [node("Layer%d" % k, (960, 600), (0, 0), []) for k in range(3)])
    start = node("StartButton", (360, 120), (0, 0), [image(UI + "btn_F2A93B.png", raycast=True, sliced=True),
                                                     click(R, "ButtonClick", "StartOnce")], [
        node("Label", (220, 60), (0, 0), [image(BOWL_RES + "txt_sxgd_kaishi.png")]),
        node("Ad", (70, 70), (150, 40), [image("Dialog/DrawCardDialog/Image/icon_ad_on.png")], active=False)])
    no_start = node("NoStart", (900, 200), (0, -460), [], [
        start, label("CountCaption", "剩余次数", (200, 50), (-300, 0), 34, "#5A3A1A"),
        label("Count", "", (200, 50), (-300, -50), 38, "#7A3A1E")])
    ready = node("Ready", (900, 200), (0, -460), [], [
        button("StartGame", "开始洗碗", (0, 0), "3F8E5A", R, "ButtonClick", "StartGame", size=(360, 120), font=44)],
        active=False)
    can_open = node("CanOpen", (900, 200), (0, -460), [], [label("Text", "选择一个碗", (600, 60), (0, 0), 40)],
                    active=False)
    speech = node("Bubble", (760, 120), (0, 480), [image(UI + "panel_3A2A1A.png", sliced=True)],
                  [label("Speech", "", (720, 100), (0, 0), 38, "#FFE9A8")])
    panel = node("Panel", (1000, 1500), (0, 0), [image(UI + "panel_F4EBD0.png", raycast=True, sliced=True)],
                 [label("Title", "三仙归洞", (600, 100), (0, 670), 64, "#7A3A1E"), speech, board, no_start, ready,
                  can_open,
                  button("Pass", "放弃", (0, -620), "9E9E9E", R, "ButtonClick", "PassOnce", size=(260, 100),
                         active=False),
                  button("Close", "X", (440, 670), "9E3B3B", R, "ButtonClick", "Close", size=(100, 100), font=48),
                  button("GM", "GM重置", (-400, 670), "9E9E9E", R, "GMButtonClick", size=(140, 70), font=28,
                         active=False),
                  node("GuideStartArea", (360, 120), (0, -460), [image(color="#FFFFFF00", raycast=True)], active=False),
                  three_bowl_steps(R, "Panel/GuideStartArea")])
    controller = {"$type": R, "mWanTrans": ["Panel/Board/Bowls/Wan%d" % i for i in range(3)],
                  "mWanItems": ["Panel/Board/Bowls/Wan%d" % i for i in range(3)],
                  "mDefaultTran": "Panel/Board/Bowls",
                  "mOtherTrans": ["Panel/Board/Layer%d" % k for k in range(3)],
                  "mPointCount": 20, "mControlTwoOffsetY1": 160, "mControlTwoOffsetY2": 160,
                  "mControlThreeOffsetY1": 260, "mControlThreeOffsetY2": 260,
                  "mStartImg": "Panel/NoStart/StartButton/Label",
                  "mStartlabelSprites": [BOWL_RES + "txt_sxgd_kaishi.png", BOWL_RES + "txt_sxgd_guanggao.png"],
                  "mBtStartImg": "Panel/NoStart/StartButton",
                  "mBtSprites": [UI + "btn_F2A93B.png", UI + "btn_9E9E9E.png"],
                  "mAdSignObj": "Panel/NoStart/StartButton/Ad", "mRePlayCountTxt": "Panel/NoStart/Count",
                  "mRemainTxt": "Panel/Bubble/Speech", "mNoStartObj": "Panel/NoStart", "mZunBeiStartObj": "Panel/Ready",
                  "mCanOpenObj": "Panel/CanOpen", "mPassObj": "Panel/Pass",
                  "mGMButtonObj": "Panel/GM"}
    write(BOWL_SKELETON, bowl_skeleton())
    write("Dialog/SanYuanGuiDongDialog/SanYuanGuiDongDialog.json", dialog_root(R, controller, panel))


# ---------------------------------------------------------------- battle pass

FREE_CELLS = 2
VIP_CELLS = 3
CELL_Y = 14


def pass_cell(p, name, pos):
    q = p + "/" + name
    cell = goods(q + "/Goods", size=130)
    cell["active"] = True
    return node(name, (140, 140), pos, [
        {"$type": "BattlePassGoodsItem", "mGoodsItem": q + "/Goods", "mDaoJuKuang": q + "/Frame", "mLight": q + "/Light",
         "mClaimedImage": q + "/Claimed", "mNotUnlockedImage": q + "/NotUnlocked",
         "mNotPurchasedImage": q + "/NotPurchased"}], [
        node("Light", (150, 150), (0, 0), [image(color="#FFE27AB0")], active=False),
        cell,
        node("Frame", (140, 140), (0, 0), [image(SIGN_RES + "img_qiandao_kuang.png")], active=False),
        # Rounded shades, so no dark corner shows outside the icon's rounded frame.
        node("NotUnlocked", (130, 130), (0, 0), [image(UI + "btn_shade.png", sliced=True)], active=False),
        node("NotPurchased", (130, 130), (0, 0), [image(UI + "btn_shade.png", sliced=True)],
             [node("Lock", (64, 64), (0, 0), [image(PASS_IMG + "img_zl_suo.png")])], active=False),
        node("Claimed", (80, 80), (34, -34), [image(SIGN_RES + "img_qiandao_gou.png")], active=False),
        node("Click", (140, 140), (0, 0), [image(color="#FFFFFF00", raycast=True),
                                           click("BattlePassGoodsItem", "ButtonClick", target=q)])])


def pass_row():
    p = "Panel/RowTemplate"
    # The cells ride a little high, leaving a band under the free ones for the tier's caption.
    free = [pass_cell(p, "Free%d" % i, (-390 + i * 150, CELL_Y)) for i in range(FREE_CELLS)]
    vip = [pass_cell(p, "Vip%d" % i, (140 + i * 150, CELL_Y)) for i in range(VIP_CELLS)]
    return node("RowTemplate", (940, 200), (0, 0), [
        {"$type": "BattlePassItem", "mUnClockText": p + "/Node/Text", "mUpLineImage": p + "/UpLine",
         "mUpLightImage": p + "/UpLight", "mMiddleLineImage": p + "/Node/Lit", "mDownLineImage": p + "/DownLine",
         "mDownLightImage": p + "/DownLight",
         "mFreeGoodsItems": [p + "/Free%d" % i for i in range(FREE_CELLS)],
         "mVipGoodsItems": [p + "/Vip%d" % i for i in range(VIP_CELLS)]}], [
        node("UpLine", (24, 100), (-80, 50), [image(PASS_IMG + "img_zl_jindutiao3.png")]),
        node("UpLight", (16, 100), (-80, 50), [image(PASS_IMG + "img_zl_jindutiao1.png")], active=False),
        node("DownLine", (24, 100), (-80, -50), [image(PASS_IMG + "img_zl_jindutiao3.png")]),
        node("DownLight", (16, 100), (-80, -50), [image(PASS_IMG + "img_zl_jindutiao1.png")], active=False),
        node("Node", (90, 90), (-80, 0), [image(PASS_IMG + "img_zl_jiedian.png")], [
            node("Lit", (90, 90), (0, 0), [image(PASS_IMG + "img_zl_jiedian1.png")], active=False),
            # Under the free cells, from the row's left edge: clear of the progress line and of a
            # second free reward.
            label("Text", "", (300, 32), (-235, -84), 24, "#5A3A1A", align="MiddleLeft")])] + free + vip,
                active=False)


# The pass's showcase hero (the code shows this one row) and its portrait over the quality plate.
SHOWCASE_HERO = "MantisHero3"
SHOWCASE_PORTRAIT = "Common/ImageRes/MantisHero/shenpin_pic_%s.png"


def showcase_hero_icon():
    return next((r["Icon"] for r in hero_rows() if r["Id"] == SHOWCASE_HERO), "")


def battle_pass():
    R = "BattlePassDialog"
    skill = node("Skill", (110, 110), (-60, -40), [
        {"$type": "HeroMantisSkillItem", "mSkillIcon": "Panel/Hero/Skill/Icon"}, image(color="#FFFFFF00", raycast=True),
        click("HeroMantisSkillItem", "ButtonClick", target="Panel/Hero/Skill")],
        [node("Icon", (100, 100), (0, 0), [image()])])
    # The showcase and the gift show once their rows are found.
    hero = node("Hero", (560, 320), (-200, 560), [], active=False, children=[
        node("NameBg", (300, 70), (-60, 110), [image()], [label("Name", "", (280, 60), (0, 0), 36, "#FFFFFF")]),
        node("Type", (90, 44), (140, 110), [image()]),
        node("Quality", (120, 120), (-200, -40), [image()], [
            node("Figure", (120, 120), (0, 0), [image(SHOWCASE_PORTRAIT % showcase_hero_icon())])]),
        skill,
        label("SkillDes", "", (300, 140), (150, -40), 26, "#5A3A1A", align="UpperLeft")])
    gift_cell = goods("Panel/Gift/Goods", size=120)
    gift_cell["active"] = False
    gift_cell["transform"]["anchoredPosition"] = [0, 60]
    gift = node("Gift", (380, 320), (280, 560), [], [
        gift_cell, label("Caption", "三倍速战斗", (300, 40), (0, -20), 28, "#7A3A1E"),
        label("FakePrice", "", (200, 40), (0, -60), 30, "#E8744A"),
        button("Buy", "", (0, -120), "F2A93B", R, "ButtonClick", "buyVip", size=(260, 90))])
    scroll = node("Scroll", (960, 1000), (0, -220), [
        {"$type": "ScrollRect", "content": "Panel/Scroll/Viewport/Content", "viewport": "Panel/Scroll/Viewport",
         "horizontal": False, "vertical": True, "movementType": 2, "inertia": True},
        {"$type": "ReuseScrollRectCtrl"}], [
        node("Viewport", (0, 0), (0, 0), [image(color="#E8DCC0", raycast=True), {"$type": "Mask", "showMaskGraphic": True}], [
            node("Content", (960, 1000), (0, 0), [], anchor=(0, 1), pivot=(0, 1))], anchor=(0, 0))])
    scroll["children"][0]["transform"]["anchorMax"] = [1, 1]
    panel = node("Panel", (1000, 1820), (0, 0), [image(UI + "panel_F4EBD0.png", raycast=True, sliced=True)], [
        label("Title", "至尊战令", (600, 100), (0, 840), 64, "#7A3A1E"), hero, gift,
        label("Times", "", (600, 50), (-150, 380), 34, "#5A3A1A"),
        label("FreeCaption", "免费奖励", (300, 50), (-315, 315), 32, "#3F8E5A"),
        label("VipCaption", "至尊战令", (400, 50), (290, 315), 32, "#B06A3A"),
        scroll, pass_row(),
        button("RewardAll", "一键领取", (0, -800), "3F8E5A", R, "ButtonClick", "rewardAll", size=(320, 100)),
        button("Close", "X", (440, 840), "9E3B3B", R, "ButtonClick", "close", size=(100, 100), font=48)])
    controller = {"$type": R, "mScrollCtrl": "Panel/Scroll", "mScrollRectComponent": "Panel/Scroll",
                  "mBuyButton": "Panel/Gift/Buy", "mBuyText": "Panel/Gift/Buy/Label",
                  "mBattlePassItemPrefab": "Panel/RowTemplate", "mBattlePassItemParent": "Panel/Scroll/Viewport/Content",
                  "mShowGoodsItemCtrl": "Panel/Gift/Goods", "mBuyFakePrice": "Panel/Gift/FakePrice",
                  "mCurTimesTxt": "Panel/Times", "mNameBg": "Panel/Hero/NameBg", "mHeroName": "Panel/Hero/NameBg/Name",
                  "mHeroType": "Panel/Hero/Type", "mHeroQuality": "Panel/Hero/Quality",
                  "mHeroMantisSkillItem": "Panel/Hero/Skill", "mSkillDes": "Panel/Hero/SkillDes"}
    write("Dialog/BattlePassDialog/BattlePassDialog.json", dialog_root(R, controller, panel))


def main():
    sign_in()
    seven_day()
    three_bowl()
    battle_pass()


if __name__ == "__main__":
    main()
