#!/usr/bin/env python3
"""Writes the breeding ground's templates: the ground of "MainScene" and the unit and drop
objects it spawns under Common/Battle/Prefab. Same inputs give the same bytes."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_mantis_info_templates import image, text  # noqa: E402
from make_mantis_info_templates import node as ui_node  # noqa: E402
from make_guide_templates import breed_steps  # noqa: E402
import template_out  # noqa: E402
from template_text import localise  # noqa: E402
from figure_paths import (CHANGE_GOD_SCENE, CHANGE_SCENE, FLOWER_WATER, GOLD, NEST_EGG, NEST_EGG_READY,  # noqa: E402
                          TOAD, TOAD_ANIMATOR)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
GROUND = "Scene/MainScene/BreedGround/"
EXT = ".json"


def node(name, pos=None, scale=None, components=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    t = {}
    if pos is not None:
        t["localPosition"] = list(pos)
    if scale is not None:
        t["localScale"] = [scale, scale, 1]
    if t:
        n["transform"] = t
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def sprite(path, order=0):
    return {"$type": "SpriteRenderer", "sprite": path, "sortingOrder": order}


def tap(radius):
    """The collider a touch target is picked by."""
    return {"$type": "CircleCollider2D", "radius": radius}


def box(w, h, offset=None):
    c = {"$type": "BoxCollider2D", "size": [w, h]}
    if offset:
        c["offset"] = list(offset)
    return c


def world_button(name, collider):
    """A tap target that calls the scene's OnClick with its name."""
    return [{"$type": "BreedWorldButton",
             "onClick": [{"target": "", "component": "BreedScene", "method": "OnClick", "arg": name}]}, collider]


def write(rel, tree):
    template_out.write_json(rel, localise(tree))


# Three ground layouts, one per SceneId of the population levels: the camera pulls back and the
# walking area and the nests grow with the population.
NEST_SLOTS = [(-3.5, -7.5), (0, -8.5), (3.5, -7.5), (-3.5, -10.5), (0, -11.5), (3.5, -10.5)]
LAYOUTS = [
    {"size": 12, "nests": 3, "area": (-4.5, 4.5, -7, 3)},
    {"size": 13, "nests": 4, "area": (-5, 5, -7.5, 3.5)},
    {"size": 14, "nests": 6, "area": (-5.5, 5.5, -8, 4)},
]


# Buildings on the ground: name, building type, picture, place and size; the toad also swallows
# sold mantises, the leaf hut stores leaves until tapped.
BUILDINGS = [
    ("LeafHut", 1, "leafhut", (-4.6, 5.6), 1.2),
    ("Flower", 2, "flower", (4.7, 2.6), 1.0),
    ("Toad", 3, "toad", (3.5, -3.6), 1.1),  # left of the right-hand buttons, where mantises are dropped on it
    ("Scarecrow", 6, "scarecrow", (-4.9, 2.4), 1.0),
    ("NestHouse", 4, "nest_house", (-2.3, 3.4), 0.8),
    ("SnailHouse", 5, "snail_house", (4.7, -6.2), 0.9),
    ("ButterflyHouse", 7, "butterfly_house", (4.7, 5.4), 0.9),
]
TOTEMS = [(-2.2, 5.7), (0, 6.1), (2.2, 5.7)]
TREE_HOLE = (14.0, 0.0)
CHRYSALIS_BASE = "Common/Spine/Chrysalis/ChrysalisBase.json"
CHRYSALIS_OPEN = "Common/Spine/Chrysalis/ChrysalisOpen.json"
PIC = "Spine/Chrysalis/"


def chrysalis_skeletons():
    """The divine cocoon: the idle shell, and the opening whose four lights take the drawn quality."""
    def att(name, w, h, y=0):
        return {name: {"image": PIC + name.replace("ke_1", "ke") + ".png", "width": w, "height": h, "x": 0, "y": y}}
    shell = {"ke": att("ke_1", 160, 220, 110)}
    base = {"name": "ChrysalisBase", "slots": [{"name": "ke", "attachment": "ke_1"}], "skins": {"default": shell},
            "animations": [{"name": "daiji", "duration": 2.0, "loop": True, "slots": {}}]}
    lights = {"guangquan": ("guangquan_%d", range(5), 300), "guang2": ("guang2_%d", (1, 2), 256),
              "guang3": ("guang3_%d", range(5), 200), "danguang": ("danguang_%d", range(5), 120)}
    skin = dict(shell)
    slots = []
    for slot, (pattern, keys, size) in lights.items():
        skin[slot] = {}
        for k in keys:
            skin[slot].update(att(pattern % k, size, size, 110))
        slots.append({"name": slot, "attachment": pattern % list(keys)[0]})
    slots.insert(2, {"name": "ke", "attachment": "ke_1"})
    opening = {"name": "ChrysalisOpen", "slots": slots, "skins": {"default": skin},
               "animations": [{"name": "animation", "duration": 1.6, "loop": False, "slots": {}}]}
    return base, opening


FOOD_TREE_SKELETON = "Common/Spine/FoodTree/FoodTree.json"


def food_tree_skeleton():
    """The food tree: bare and grey while feeding is locked ("weijiesuo"), in fruit ("daiji"),
    glowing while food mode is on ("daiji2")."""
    pic = "Spine/FoodTree/"
    def att(name, w, h):
        return {name: {"image": pic + name + ".png", "width": w, "height": h, "x": 0, "y": h / 2}}
    skin = {"guang": att("guang", 240, 240), "shu": att("shu", 240, 280), "guozi": att("guozi", 240, 280)}
    grey, plain = [0.55, 0.55, 0.55, 1], [1, 1, 1, 1]

    def anim(name, duration, fruit, tree, glow):
        return {"name": name, "duration": duration, "loop": True, "slots": {
            "shu": {"color": [{"time": 0, "color": tree}]},
            "guozi": {"attachment": [{"time": 0, "name": "guozi" if fruit else ""}]},
            "guang": {"attachment": [{"time": 0, "name": "guang" if glow else ""}],
                      "color": [{"time": 0, "color": [1, 1, 1, 0.35]}, {"time": 0.6, "color": [1, 1, 1, 1]},
                                {"time": 1.2, "color": [1, 1, 1, 0.35]}] if glow else []}}}
    return {"name": "FoodTree", "slots": [{"name": "guang"}, {"name": "shu", "attachment": "shu"},
                                          {"name": "guozi"}],
            "skins": {"default": skin},
            "animations": [anim("weijiesuo", 1.0, False, grey, False), anim("daiji", 2.0, True, plain, False),
                           anim("daiji2", 1.2, True, plain, True)]}


def world_canvas(name, pos, children, active=True, scale=0.012):
    """A canvas lying in the world over a figure; its units are about a screen pixel."""
    n = {"name": name, "transform": {"$type": "RectTransform", "localPosition": list(pos),
                                     "localScale": [scale, scale, 1], "sizeDelta": [200, 100]},
         "components": [{"$type": "Canvas", "worldSpace": True, "sortingOrder": 1}], "children": children}
    if not active:
        n["active"] = False
    return n


def counter(pos):
    """The stored-output bubble of a building: the amount and, when full, the full mark."""
    return world_canvas("Counter", pos, [
        ui_node("Bubble", [140, 60], None, [image(sprite=GROUND + "counter_bubble.png")]),
        ui_node("Num", [130, 44], [0, 5], [text("0", 30, "#FFF2E0")]),
        ui_node("Max", [72, 40], [64, 30], [image(sprite=GROUND + "full_mark.png")], active=False),
    ], active=False)


def building(name, btype, pic, pos, size):
    at = "ShakeRoot/Buildings/%s/" % name  # references run from the template's root
    # The toad is one skeleton dressed by its art variant: its level objects are left empty.
    levels = [node("Lv%d" % v, components=None if btype == 3 else [sprite(GROUND + "%s_%d.png" % (pic, v), 1)],
                   active=False) for v in (1, 2, 3)]
    lock = node("Lock", children=[
        node("Shade", components=[dict(sprite(GROUND + "%s_1.png" % pic, 1), color="#5A5A5A99")]),
        node("Icon", (0, 0, -0.1), 0.6, [sprite(GROUND + "lock.png", 2)])])
    comps = [{"$type": "BreedBuildingComponent", "mBuildingId": btype,
              "mBuildingLevelObject": [at + "Lv%d" % v for v in (1, 2, 3)], "mObjectLock": at + "Lock"}]
    children = levels + [lock]
    if btype == 3:
        comps.append({"$type": "BreedSellComponent", "mAnimator": at + "Figure", "mSkeletonMecanim": at + "Figure"})
        children.insert(0, node("Figure", (0, -0.75, 0), components=[
            {"$type": "SkeletonAnimation", "skeletonDataPath": TOAD, "startingAnimation": "Idle", "startingLoop": True,
             "followAnimator": True},
            {"$type": "Animator", "controller": TOAD_ANIMATOR}, {"$type": "Renderer", "sortingOrder": 1}]))
    if btype == 2:
        # The watering the mantises' play action shows over the flower.
        children.append(node("Water", (0, 0.2, -0.1), components=[
            {"$type": "SkeletonAnimation", "skeletonDataPath": FLOWER_WATER}, {"$type": "Renderer", "sortingOrder": 2}]))
        comps[0]["mSkeletonAnimation"] = [at + "Water"]
    if btype == 6:
        children.append(node("Support", (0.75, 0.55, -0.1), 0.7, [sprite(GROUND + "support_flag.png", 2)], active=False))
        comps += world_button("SupportSkill", box(1.4, 2.0))
    if btype == 1:
        children.append(counter((0, 1.2, -0.3)))
        comps.append({"$type": "BreedLeafComponent", "mId": 1, "mObjectCanvas": at + "Counter",
                      "mTextNum": at + "Counter/Num", "mObjectMax": at + "Counter/Max"})
        comps.append(box(1.8, 1.6))  # a tap collects the leaves
    return node(name, (pos[0], pos[1], 1), size, comps, children)


def totem(k, x, y):
    at = "ShakeRoot/Totems/Totem%d/" % k
    return node("Totem%d" % k, (x, y, 1), 0.9, [
        {"$type": "BreedTotemComponent", "mId": k, "mObjectCanvas": at + "Counter", "mTextNum": at + "Counter/Num",
         "mObjectMax": at + "Counter/Max", "mObjectEnergy": at + "Energy"}, box(1.1, 1.9)], [
        node("Sprite", components=[sprite("Scene/MainScene/Image/Totem_%d_1.png" % k, 1)]),
        node("Energy", (0.45, -0.6, -0.1), 0.5, [sprite(GROUND + "energy.png", 2)], active=False),
        counter((0, 1.3, -0.3)),
    ])


PANEL = "ShakeRoot/Population/"
TIPS = "ShakeRoot/Tips/"


def population_panel():
    """The population level over the ground: icon and level, name, progress to the next level and
    the mantises in the breeding area against its slots."""
    bar = ui_node("Bar", [300, 34], [40, -22], [image(sprite="Common/ImageRes/UI/bar_back.png")], [
        ui_node("Fill", [292, 26], None, [dict(image(sprite="Common/ImageRes/UI/bar_fill.png"), type="Filled",
                                               fillMethod="Horizontal", fillAmount=0)]),
        ui_node("Pct", [290, 34], None, [text("", 24, "#FFFFFF")])])
    panel = world_canvas("Population", (0, 8.75, -1), [
        ui_node("Back", [460, 130], None, [image(sprite="Common/ImageRes/UI/panel_3A2A1A.png")]),
        ui_node("Icon", [96, 96], [-170, 0], [image()], [
            ui_node("Level", [60, 36], [0, -40], [text("", 26, "#FFF2E0")])]),
        ui_node("Name", [300, 40], [40, 26], [text("", 30, "#EDD9B4")]),
        bar,
        ui_node("BreedNum", [120, 34], [150, 26], [text("", 26, "#FFFFFF", "MiddleRight")]),
        ui_node("RedTip", [32, 32], [-130, 50], [image(sprite=GROUND + "red_dot.png")], active=False),
        # Shown when the level's tasks are done: a tap asks for the next level.
        ui_node("Finish", [64, 64], [200, -22], [image(sprite=GROUND + "finish.png")] + world_button("Boss", box(64, 64)),
                active=False),
    ], scale=0.012)
    # The panel opens the population dialog; its collider stops short of the finished mark.
    panel["components"] += world_button("Population", box(400, 130, (-30, 0)))
    return panel


def tips():
    """Drop-area tips while a mantis is dragged (toad, tree hole, way out), the full breeding area,
    the need-sell and need-breed hints."""
    toad = BUILDINGS[2][3]
    return node("Tips", children=[
        node("Sell", (toad[0], toad[1] + 1.6, -1), 0.8, [sprite(GROUND + "tip_arrow.png", 6)], active=False),
        # Over the toad's head, clear of the buttons down the screen's right edge.
        node("Full", (toad[0] + 0.2, toad[1] + 1.2, -1), 1.2, [sprite(GROUND + "full_mark.png", 6)], active=False),
        node("NeedSell", (toad[0] - 0.9, toad[1] + 1.0, -1), 0.9,
             [sprite(GROUND + "bubble_4.png", 6)] + world_button("NeedSell", tap(0.6)), active=False),
        node("NeedBreed", (NEST_SLOTS[1][0], NEST_SLOTS[1][1] + 1.4, -1), 0.9,
             [sprite(GROUND + "bubble_2.png", 6)] + world_button("NeedBreed", tap(0.6)), active=False),
        node("TreeHole", (6.0, 0, -1), 0.8, [dict(sprite(GROUND + "tip_arrow.png", 6), color="#8AC0F0FF")],
             active=False),
        node("Out", (-6.0, 0, -1), 0.8, [dict(sprite(GROUND + "tip_arrow.png", 6), color="#F08A8AFF")], active=False),
    ])


FOOD_TREE = (-5.0, -2.6)
CAVE = (-5.2, -5.6)
# The talent tree stands in the hero area, down on the grass left of the divine counter, clear of
# the hero area's buttons down the screen's left edge.
TALENT_TREE = (TREE_HOLE[0] - 4.3, -4.5)


def food_tree():
    """The food tree: a tap toggles food mode; the ring at its foot shows while it is on, food
    flies from its crown."""
    return node("FoodTree", (FOOD_TREE[0], FOOD_TREE[1], 0.8), 0.9,
                [{"$type": "BreedFoodComponent"}, dict(tap(1.3), offset=[0, 1.4])], [
        node("Open", (0, 0.2, 0.05), 1.2, [sprite(GROUND + "food_ring.png", 0)], active=False),
        node("Anim", components=[{"$type": "SkeletonAnimation", "skeletonDataPath": FOOD_TREE_SKELETON,
                                  "startingAnimation": "weijiesuo", "startingLoop": True},
                                 {"$type": "Renderer", "sortingOrder": 1}]),
        node("Basket", (0.9, 0.3, -0.05), 0.6, [sprite(GROUND + "food.png", 2)], active=False),
        node("Start", (0, 2.0, 0)),
    ])


def locked(pic, order=1):
    """The grey shade of a picture with the lock over it."""
    return [node("Shade", components=[dict(sprite(pic, order), color="#5A5A5A99")]),
            node("Icon", (0, 0, -0.1), 0.6, [sprite(GROUND + "lock.png", order + 1)])]


def cave():
    """The auto-breed cave: locked, or open with its switch light, the running mark, the full
    mark and the warehouse's egg count."""
    at = "ShakeRoot/Cave/"
    pic = GROUND + "cave.png"
    badges = node("AutoBreed", components=world_button("AutoBreed", box(1.6, 1.0, (0, 0.9))), children=[
        node("Open", (0.95, 0.75, -0.1), 0.6, [sprite(GROUND + "lamp_on.png", 3)], active=False),
        node("Close", (0.95, 0.75, -0.1), 0.6, [sprite(GROUND + "lamp_off.png", 3)]),
        node("Start", (0, 0.25, -0.1), 0.6, [sprite(GROUND + "bubble_5.png", 3)], active=False),
        node("Full", (-0.95, 0.75, -0.1), 0.9, [sprite(GROUND + "full_mark.png", 3)], active=False),
        world_canvas("EggNum", (0, 1.25, -0.3), [
            ui_node("Bubble", [110, 56], None, [image(sprite=GROUND + "counter_bubble.png")]),
            ui_node("Num", [100, 44], [0, 5], [text("0", 30, "#FFF2E0")])], active=False),
    ], active=False)
    return node("Cave", (CAVE[0], CAVE[1], 0.8), 1.0, world_button("ShanDong", box(2.2, 1.6)), [
        node("Art", components=[sprite(pic, 1)]),
        node("Lock", children=locked(pic)),
        badges,
    ]), {"mLockCaveObject": at + "Lock", "mAutoBreedObject": at + "AutoBreed",
         "mAutoBreedOpenObject": at + "AutoBreed/Open", "mAutoBreedCloseObject": at + "AutoBreed/Close",
         "mObjectStartAutoBreed": at + "AutoBreed/Start", "mObjectAutoBreedFull": at + "AutoBreed/Full",
         "mTextAutoBreedEggNum": at + "AutoBreed/EggNum/Num"}


def talent_tree():
    """The talent tree of the hero area: locked, or open with its light bobbing on the trunk."""
    tree = GROUND + "talent_tree.png"
    return node("TalentTree", (TALENT_TREE[0], TALENT_TREE[1], 0.8), 1.0, world_button("TalentTree", box(2.6, 3.8)), [
        node("Art", components=[sprite(tree, 1)]),
        node("Light", (0, 0, -0.1), 1.0, [sprite(GROUND + "talent_light.png", 2)]),
        node("Lock", children=locked(tree))])


def guide_objects():
    """The tutorial's marks on the ground: the target and path of the drag-together step (the two
    mantises stand at x -2 and 2), and the pointer the coin step shows over its coin."""
    return node("Guide", children=[
        node("MoveTarget", (2, 0, -0.5), 1.2, [sprite(GROUND + "guide_ring.png", 6)], active=False),
        node("MoveLine", (0, 0.4, -0.5), 0.8, [sprite(GROUND + "guide_line.png", 6)], active=False),
        node("Gold", (0, 0, -0.5), children=[node("Ring", (0, 0, 0), 0.7, [sprite(GROUND + "guide_ring.png", 6)]),
                                             node("Hand", (0.2, 0.9, 0), 0.9, [sprite(GROUND + "guide_hand.png", 7)])],
             active=False),
    ])


# The statue of won pieces stands left of the middle, between the talent tree and the nests, clear
# of the HUD's button columns.
STATUE_POS = (-1.9, -4.4)
STATUE_TEMPLATE = "Scene/MainScene/Statue"
# Where each quarter's piece lands (its middle), on the 1.2-unit statue around its centre.
STATUE_SLOTS = [(-0.26, 0.26), (0.26, 0.26), (0.26, -0.26), (-0.26, -0.26)]


def statue():
    """The world statue, its own template: the main scene puts it on the ground (under the shake
    root) with the collection's controller, which the ground's own tests do not load. One sprite
    per quarter (an empty socket until a piece is held; the pieces are drawn whole on the statue's
    canvas, so each sprite sits at the statue's centre under its quarter's slot), a flash layer
    over each, and the star badge of a starred quality."""
    at = ""
    slots = []
    for n, (x, y) in enumerate(STATUE_SLOTS, 1):
        slots.append(node("Slot%d" % n, (x, y, 0), children=[
            node("Piece", (-x, -y, 0), components=[sprite(GROUND + "statue_slot_%d.png" % n, 2)]),
            node("Light", (-x, -y, -0.01), components=[sprite(GROUND + "statue_light_%d.png" % n, 3)],
                 active=False)]))
    star = ui_node("Star", [64, 64], [0, 0], [image(sprite=GROUND + "star_mark.png")],
                   [ui_node("Num", [64, 60], [0, 0], [text("", 30, "#5A3A10")])], active=False)
    return node("Statue", (STATUE_POS[0], STATUE_POS[1], 0.4), 1.4, [{
        "$type": "MantisStatusItem", "mStarTxt": at + "Canvas/Star/Num",
        "mMantisStatusSpriteRenders": [at + "Slot%d/Piece" % n for n in range(1, 5)],
        "mMantisStatusLightCanvasGs": [at + "Slot%d/Light" % n for n in range(1, 5)]}],
        [node("Base", (0, -0.68, 0.01), 0.7, [sprite(GROUND + "statue_base.png", 1)])] + slots +
        [world_canvas("Canvas", (0.62, 0.62, -0.1), [star], scale=0.01)])


def ground():
    markers = []
    for prefix, (l, r, d, u) in (("Bg", (-6.5, 6.5, -12, 11)), ("Saunter", LAYOUTS[0]["area"]),
                                 ("TreeHole", (TREE_HOLE[0] - 3.5, TREE_HOLE[0] + 3.5, -8, -1)), ("Fly", (-5, 5, 1, 8))):
        markers += [node(prefix + "Left", (l, 0, 0)), node(prefix + "Right", (r, 0, 0)),
                    node(prefix + "Down", (0, d, 0)), node(prefix + "Up", (0, u, 0))]
    def nest(i, x, y):
        at = "ShakeRoot/Nests/Nest%d/" % i
        # One nest picture per level of the nest building; the plain one until the level says otherwise.
        arts = [node("Lv%d" % v, components=[sprite(GROUND + ("nest.png" if v == 1 else "nest_%d.png" % v))],
                     active=v == 1) for v in (1, 2, 3)]
        # The egg counting down and the egg ready to open, dressed by the egg's model.
        eggs = [node(name, components=[{"$type": "SkeletonAnimation", "skeletonDataPath": data,
                                         "startingAnimation": "daiji", "startingLoop": True},
                                        {"$type": "Renderer", "sortingOrder": 1}], active=name == "Normal")
                for name, data in (("Normal", NEST_EGG), ("Finish", NEST_EGG_READY))]
        return node("Nest%d" % i, (x, y, 0.5), 1.6, [
            {"$type": "BreedNestComponent", "mIndex": i, "mEggObject": at + "Egg",
             "mAnimEggNormal": at + "Egg/Normal", "mAnimEggFinish": at + "Egg/Finish",
             "mBuildingLevelObject": [at + "Lv%d" % v for v in (1, 2, 3)]}, tap(0.6)],
            arts + [node("Egg", (0, 0.35, -0.01), 0.8, children=eggs, active=False)])
    nests = [nest(i, x, y) for i, (x, y) in enumerate(NEST_SLOTS)]
    layouts = [node("Layout%d" % i, components=[{
        "$type": "BreedSceneComponent", "mSceneId": i, "mCameraPos": [0, 0], "mCameraOrthographicSize": l["size"],
        "mBgLeftBoundaryValue": l["area"][0], "mBgRightBoundaryValue": l["area"][1],
        "mBgDownBoundaryValue": l["area"][2], "mBgUpBoundaryValue": l["area"][3], "mBreedNestNum": l["nests"],
        "mBackground": "img_breed_ground", "mBreedNestList": [list(p) for p in NEST_SLOTS[:l["nests"]]]}])
        for i, l in enumerate(LAYOUTS)]
    scene = {
        "$type": "BreedScene",
        "mBattleShakeRootObject": "ShakeRoot", "mBattleRootObject": "ShakeRoot/BattleRoot",
        "mBattleCamera": "Camera", "mBattleCameraControll": "Camera",
        "mBreedTreeComponent": "ShakeRoot/Tree", "mBreedHoleComponent": "ShakeRoot/TreeHole",
        "mBreedNestComponentList": ["ShakeRoot/Nests/Nest%d" % i for i in range(len(NEST_SLOTS))],
        "mBreedSceneComponentList": ["Layouts/Layout%d" % i for i in range(len(LAYOUTS))],
        "mSpriteRendererBackground": "ShakeRoot/Background",
        "mButterflyWaitObject": "ShakeRoot/ButterflyWait", "mMuZhuangTargetObject": "ShakeRoot/MuZhuangTarget",
        "mFlowerTargetObject": "ShakeRoot/FlowerTarget", "mWarningObject": "ShakeRoot/Warning",
        "mChrysalisBlackObject": "ShakeRoot/ChrysalisBlack",
        "mChrysalisBaseAni": "ShakeRoot/Chrysalis/Base", "mChrysalisOpenAni": "ShakeRoot/Chrysalis/Open",
        "mBreedSellComponent": "ShakeRoot/Buildings/Toad", "mSellCenterObject": "ShakeRoot/Buildings/Toad",
        "mBreedBuildingComponentList": ["ShakeRoot/Buildings/" + b[0] for b in BUILDINGS],
        "mSpriteRendererTotemList": ["ShakeRoot/Totems/Totem%d/Sprite" % k for k in range(1, len(TOTEMS) + 1)],
        "mObjectEnergy": "ShakeRoot/Totems/Energy",
        "mGuideEggObject": "GuideCanvas/GuideEgg",
        "mTextGoldTree": "ShakeRoot/GoldTree/Num", "mLockTreeObject": "ShakeRoot/TreeHoleLock",
        "mImagePopulationLevelPct": PANEL + "Bar/Fill", "mImagePopulationIcon": PANEL + "Icon",
        "mTextPopulationLevelPct": PANEL + "Bar/Pct", "mTextPopulationLevelName": PANEL + "Name",
        "mTextPopulationLevelLevel": PANEL + "Icon/Level", "mTextBreedNum": PANEL + "BreedNum",
        "mObjecttPopulationLevelRedTip": PANEL + "RedTip", "mObjectPopulationFinish": PANEL + "Finish",
        "mSellTipsObject": TIPS + "Sell", "mFullTipsObject": TIPS + "Full", "mNeedSellObject": TIPS + "NeedSell",
        "mnNeedBreedObject": TIPS + "NeedBreed", "mTreeHoleTipsObject": TIPS + "TreeHole", "mOutTipsObject": TIPS + "Out",
        "mAnimFood": "ShakeRoot/FoodTree/Anim", "mFoodObject": "ShakeRoot/FoodTree/Basket",
        "mFoodOpenObject": "ShakeRoot/FoodTree/Open", "mFoodStartObject": "ShakeRoot/FoodTree/Start",
        "mHoleCenterObject": "ShakeRoot/Markers/HoleCenter", "mOutCenterObject": "ShakeRoot/Markers/OutCenter",
        "mGuideGoldObject": "ShakeRoot/Guide/Gold", "mGuideMoveTargetObject": "ShakeRoot/Guide/MoveTarget",
        "mGuideMoveLineObject": "ShakeRoot/Guide/MoveLine",
        "mChangeSceneAni": "ChangeScene", "mChangeGodSceneAni": "ChangeGodScene",
    }
    cave_node, cave_fields = cave()
    scene.update(cave_fields)
    # The support skills open with the scarecrow: its lock is theirs, its banner shows them open.
    scene.update({"mLockSupportObject": "ShakeRoot/Buildings/Scarecrow/Lock",
                  "mUnlockSupportObject": "ShakeRoot/Buildings/Scarecrow/Support",
                  "mLockTalentTreeObject": "ShakeRoot/TalentTree/Lock",
                  "mTalentTreeLightControllObject": "ShakeRoot/TalentTree/Light"})
    # The drop areas of the way to the tree hole and of the way out, under their tips.
    markers += [node("HoleCenter", (6.0, 0, 0)), node("OutCenter", (-6.0, 0, 0))]
    for prefix in ("Bg", "Saunter", "TreeHole", "Fly"):
        for side in ("Up", "Down", "Left", "Right"):
            scene["m%s%sBoundaryObject" % (prefix, side)] = "ShakeRoot/Markers/" + prefix + side
    return node("BreedScene", components=[scene], children=[
        node("ShakeRoot", children=[
            # The picture is 540 x 960 pixels; 2.7 times that covers the widest layout's view.
            node("Background", (0, 0, 50), 2.7),
            node("Tree", (0, 0, 0), components=[{"$type": "BreedTreeComponent"}]),
            # The hero area lies right of the ground: the camera jumps there and back.
            node("TreeHole", (TREE_HOLE[0], 0, 0), components=[{"$type": "BreedHoleComponent"}, tap(2)]),
            node("HeroGround", (TREE_HOLE[0] + 0.6, 0, 50), 2.7,
                 [sprite("Scene/MainScene/Image/img_breed_ground.png", -10)]),
            node("Chrysalis", (TREE_HOLE[0], 3, -1), children=[
                # Over the dark backdrop while it is framed.
                node("Base", scale=1.3, components=[{"$type": "SkeletonAnimation", "skeletonDataPath": CHRYSALIS_BASE,
                                                      "startingAnimation": "daiji", "startingLoop": True},
                                                     {"$type": "Renderer", "sortingOrder": 4}]),
                node("Open", scale=1.3, components=[{"$type": "SkeletonAnimation", "skeletonDataPath": CHRYSALIS_OPEN},
                                                     {"$type": "Renderer", "sortingOrder": 4}],
                     active=False)]),
            node("ButterflyWait", (4, 6, 0)),
            node("MuZhuangTarget", (-4, 2, 0)),
            node("FlowerTarget", (4, 2, 0)),
            node("Warning", (0, 6, -1), 1.5, [sprite(GROUND + "snail.png", 5)], active=False),
            node("ChrysalisBlack", (TREE_HOLE[0], 3, -0.5), 200,
                 [dict(sprite(GROUND + "shade.png", 3), color="#FFFFFF99")], active=False),
            node("Markers", children=markers),
            node("TreeHoleArt", (TREE_HOLE[0], 3.2, 40), 2.2, [sprite(GROUND + "tree_hole.png", -5)]),
            # Over the hole until the tree holes open.
            node("TreeHoleLock", (TREE_HOLE[0], 3.0, -0.2), 1.4, [sprite(GROUND + "lock.png", 5)], active=False),
            node("Buildings", children=[building(*b) for b in BUILDINGS]),
            population_panel(),
            tips(),
            # The divine diamonds the cocoon is opened with: their icon says what the count is.
            world_canvas("GoldTree", (TREE_HOLE[0], -0.6, -1), [
                ui_node("Back", [200, 56], None, [image(sprite="Common/ImageRes/UI/btn_shade.png")]),
                ui_node("Icon", [48, 48], [-62, 0], [image(sprite="Common/ImageRes/Props/icon_diamond_god_s.png")]),
                ui_node("Num", [120, 50], [26, 0], [text("0", 34, "#E8C8FF")])], scale=0.02),
            node("Totems", children=[totem(k, x, y) for k, (x, y) in enumerate(TOTEMS, 1)] + [
                node("Energy", (3.4, 6.4, 0), 0.5, [sprite(GROUND + "energy.png", 3)], active=False)]),
            node("Nests", children=nests),
            food_tree(),
            cave_node,
            talent_tree(),
            guide_objects(),
            node("BattleRoot"),
        ]),
        node("Camera", (0, 0, -135), components=[{"$type": "Camera", "orthographicSize": 12,
                                                  "backgroundColor": "#6FA34A"}]),
        node("Layouts", children=layouts),
        # The covers of a population re-layout and of the jump to the hero area, over everything.
        node("ChangeScene", (0, 0, -10), components=[{"$type": "SkeletonAnimation", "skeletonDataPath": CHANGE_SCENE},
                                                     {"$type": "Renderer", "sortingOrder": 50}], active=False),
        node("ChangeGodScene", (TREE_HOLE[0], 0, -10), components=[
            {"$type": "SkeletonAnimation", "skeletonDataPath": CHANGE_GOD_SCENE},
            {"$type": "Renderer", "sortingOrder": 50}], active=False),
        breed_steps(),
        # The tutorial's egg pointer lives on the screen, over nest 0.
        {"name": "GuideCanvas", "transform": {"$type": "RectTransform"},
         "components": [{"$type": "Canvas", "sortingOrder": 5}],
         "children": [ui_node("GuideEgg", [120, 120], None, [image(sprite="Common/ImageRes/UI/slot_dark.png")],
                              active=False)]},
    ])


def drawn_facing_right(figure):
    """The views leave a unit as drawn to face left and flip it to face right, while the creature
    pictures (mantises, heroes, the snail) are drawn facing right: their figure is mirrored once
    here, under the unit's root, so the views' flip turns it the way it walks or fights."""
    t = figure.setdefault("transform", {})
    sx, sy, sz = t.get("localScale", [1, 1, 1])
    t["localScale"] = [-abs(sx), sy, sz]
    return figure


def unit(name, figure, drag=False):
    children = [figure]
    if drag:
        children.append(node("Drag", components=[{"$type": "BreedMantisComponent"}, tap(0.9)], active=False))
    return node(name, components=[{"$type": "BattleUnitConfig", "mNeedPaintHp": False,
                                   "mSkeletonMecanim": "Figure" if figure["components"][0]["$type"] == "SkeletonAnimation" else None}],
                children=children)


def unit_canvas():
    """The marks over a unit on the ground: aptitude and quality badges with the star mark of an
    owned mantis, the hero's badge, and the status bubble with one expression per status. All
    hidden until the ground shows them, so the battle that spawns the same unit sees none."""
    star = ui_node("Star", [44, 44], [0, 40], [image(sprite=GROUND + "star_mark.png")],
                   [ui_node("Num", [44, 40], [0, 0], [text("", 24, "#5A3A10")])], active=False)
    msg = ui_node("Msg", [200, 60], [0, 0], children=[
        ui_node("ZiZhi", [100, 100], [-34, 0], [image()]), ui_node("PinZhi", [80, 36], [28, 0], [image()]), star],
        active=False)
    for badge, scale in (("ZiZhi", 0.42), ("PinZhi", 0.8)):
        [c for c in msg["children"] if c["name"] == badge][0]["transform"]["localScale"] = [scale, scale, 1]
    hero = ui_node("HeroMsg", [200, 60], [0, 0], children=[
        ui_node("PinZhi", [120, 44], [0, 0], [image()]),
        ui_node("Level", [110, 40], [0, 0], [text("", 24, "#FFFFFF")]),
        ui_node("Star", [36, 36], [70, 0], [image()], [ui_node("Num", [36, 36], [0, 0], [text("", 22, "#5A3A10")])]),
    ], active=False)
    expressions = [ui_node("Expression%d" % k, [80, 80], [0, 0], [{"$type": "SkeletonGraphic"}],
                           [ui_node("Icon", [80, 80], [0, 0], [image(sprite=GROUND + "bubble_%d.png" % k)])])
                   for k in range(1, 6)]
    status = ui_node("Status", [96, 96], [62, 58], [{"$type": "CanvasGroup"}], expressions, active=False)
    canvas = world_canvas("Canvas", (0.1, 1.25, -0.2), [msg, hero, status])
    canvas["components"].append({"$type": "BreedCanvasUpright"})
    fields = {"$type": "UnitCanvasComponent", "mMsgObject": "Canvas/Msg", "mImageZiZhi": "Canvas/Msg/ZiZhi",
              "mImagePinZhi": "Canvas/Msg/PinZhi", "mStarQuality": "Canvas/Msg/Star/Num",
              "mHeroMsgObject": "Canvas/HeroMsg", "mImageHeroPinZhi": "Canvas/HeroMsg/PinZhi",
              "mTextHeroLevel": "Canvas/HeroMsg/Level", "mImageHeroStar": "Canvas/HeroMsg/Star",
              "mTextHeroStar": "Canvas/HeroMsg/Star/Num", "mCanvasGroupStatusObject": "Canvas/Status",
              "mSkeletonGraphicExpressionList": ["Canvas/Status/Expression%d" % k for k in range(1, 6)]}
    return canvas, fields


def hero_unit(name, quality, scale):
    """A hero mantis on the ground: its tier's skeleton, badge and drag handle."""
    figure = drawn_facing_right(node("Figure", scale=scale, components=[
        {"$type": "SkeletonAnimation", "skeletonDataPath": "Common/Spine/Hero/HeroSpine%d.json" % quality,
         "startingAnimation": "idle", "startingLoop": True}]))
    canvas, fields = unit_canvas()
    drag = node("Drag", components=[{"$type": "BreedMantisComponent"}, tap(0.9)], active=False)
    return node(name, components=[
        {"$type": "BattleUnitConfig", "mNeedPaintHp": False, "mSkeletonMecanim": "Figure", "mUnitCanvasComponent": ""},
        fields], children=[figure, canvas, drag])


def table_rows(name):
    """The rows of a design table under assets/CSV, each a map from column name to text."""
    path = os.path.join(ROOT, "CSV", name + ".txt")
    lines = open(path, encoding="utf-8").read().splitlines()
    cols = lines[1].split("|")
    for line in lines[3:]:
        if line.strip():
            cells = line.split("|")
            yield {c: (cells[i] if i < len(cells) else "") for i, c in enumerate(cols)}


def hero_rows():
    return table_rows("MantisHero")


def mantis_unit():
    """The one mantis unit both the battle and the breeding ground spawn: the dressed skeleton
    figure, the battle's career mark and formation drag, the ground's drag handle."""
    figure = drawn_facing_right(node("Figure", scale=0.45, components=[
        {"$type": "SkeletonAnimation", "skeletonDataPath": "Common/Spine/Mantis/MantisSpine.json",
         "startingAnimation": "daiji", "startingLoop": True}]))
    career = node("Type", (0, 1.1, -0.1), 0.6,
                  [sprite("Common/ImageRes/MantisCareer/img_liebiao_zhanshi1.png", 2)])
    drag = node("Drag", components=[{"$type": "BreedMantisComponent"}, tap(0.9)], active=False)
    # The fight's tap area for the formation drag; the battle switches it on for the player's units.
    formation = node("Formation", components=[tap(0.9)], active=False)
    canvas, fields = unit_canvas()
    fields["mImageType"] = "Type"
    return node("Mantis", components=[
        {"$type": "BattleUnitConfig", "mNeedPaintHp": False, "mSkeletonMecanim": "Figure",
         "mUnitCanvasComponent": "", "mBattlePositionControllComponent": ""},
        fields,
        {"$type": "BattlePositionControllComponent"},
    ], children=[figure, career, canvas, drag, formation])


def main():
    g = ground()
    g["children"][0]["children"][0]["components"] = [sprite("Scene/MainScene/Image/img_breed_ground.png", -10)]
    write("Scene/MainScene/BreedScene" + EXT, g)
    write("Common/Battle/Prefab/Mantis" + EXT, mantis_unit())
    # The unit the battle preloads beside its skills: the same dressed mantis under its own name.
    write("Common/Battle/Prefab/MantisMonkey" + EXT, dict(mantis_unit(), name="MantisMonkey"))
    write(STATUE_TEMPLATE + EXT, statue())
    base, opening = chrysalis_skeletons()
    write(CHRYSALIS_BASE, base)
    write(CHRYSALIS_OPEN, opening)
    write(FOOD_TREE_SKELETON, food_tree_skeleton())
    # The snail and the butterfly grow with the art variant of their building (1 to 3).
    for v, grow in ((1, 1.0), (2, 1.15), (3, 1.3)):
        snail = "WoNiu" if v == 1 else "WoNiu%d" % v
        write("Common/Battle/Prefab/" + snail + EXT,
              unit(snail, drawn_facing_right(node("Figure", scale=round(1.4 * grow, 2),
                                                 components=[sprite(GROUND + "snail.png")]))))
        fly = "HuDie%d" % v
        write("Common/Battle/Prefab/" + fly + EXT,
              unit(fly, node("Figure", scale=round(1.6 * grow, 2), components=[sprite(GROUND + "butterfly.png")]), drag=True))
    for row in hero_rows():
        q = max(1, min(3, int(row["Quality"] or 1)))
        write("Common/Battle/Prefab/" + row["Mod"] + EXT, hero_unit(row["Mod"], q, 0.5))
        if row["EvolutionMod"]:
            write("Common/Battle/Prefab/" + row["EvolutionMod"] + EXT, hero_unit(row["EvolutionMod"], q, 0.58))
    # The intruders (by the Mod of their rows) and the unicorn fairy that defends the ground.
    for i in range(1, 5):
        name = "Intruder_I%d" % i
        write("Common/Battle/Prefab/" + name + EXT,
              unit(name, node("Figure", scale=1.0, components=[sprite(GROUND + "intruder_%d.png" % i, 1)]), drag=True))
    write("Common/Battle/Prefab/DuJiaoXian" + EXT,
          unit("DuJiaoXian", node("Figure", scale=1.2, components=[sprite(GROUND + "unicorn_fairy.png", 1)])))
    write("Common/Battle/Prefab/Gold" + EXT, node("Gold", components=[
        sprite(GROUND + "coin.png", 2), {"$type": "BreedGoldComponent", "mAnimGold": "Anim"}, tap(0.6)], children=[
        node("Anim", (0, 0, -0.05), components=[{"$type": "SkeletonAnimation", "skeletonDataPath": GOLD},
                                                 {"$type": "Renderer", "sortingOrder": 3}])]))
    write("Common/Battle/Prefab/Food" + EXT, node("Food", components=[sprite(GROUND + "food.png", 2)]))


if __name__ == "__main__":
    main()
