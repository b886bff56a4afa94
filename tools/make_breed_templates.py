#!/usr/bin/env python3
"""Writes the breeding ground's templates: the ground of "MainScene" and the unit and drop
objects it spawns under Common/Battle/Prefab. Same inputs give the same bytes."""
import json
import os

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


def write(rel, tree):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


# Three ground layouts, one per SceneId of the population levels: the camera pulls back and the
# walking area and the nests grow with the population.
NEST_SLOTS = [(-3.5, -7.5), (0, -8.5), (3.5, -7.5), (-3.5, -10.5), (0, -11.5), (3.5, -10.5)]
LAYOUTS = [
    {"size": 12, "nests": 3, "area": (-4.5, 4.5, -7, 3)},
    {"size": 13, "nests": 4, "area": (-5, 5, -7.5, 3.5)},
    {"size": 14, "nests": 6, "area": (-5.5, 5.5, -8, 4)},
]


def ground():
    markers = []
    for prefix, (l, r, d, u) in (("Bg", (-6.5, 6.5, -12, 11)), ("Saunter", LAYOUTS[0]["area"]),
                                 ("TreeHole", (-4, 4, 16, 20)), ("Fly", (-5, 5, 1, 8))):
        markers += [node(prefix + "Left", (l, 0, 0)), node(prefix + "Right", (r, 0, 0)),
                    node(prefix + "Down", (0, d, 0)), node(prefix + "Up", (0, u, 0))]
    nests = [node("Nest%d" % i, (x, y, 0.5), 1.6, [{"$type": "BreedNestComponent", "mIndex": i, "mEggObject": "ShakeRoot/Nests/Nest%d/Egg" % i}],
                  [node("Egg", (0, 0.35, -0.01), 0.8, [sprite(GROUND + "egg_1.png", 1)], active=False)],
                  ) for i, (x, y) in enumerate(NEST_SLOTS)]
    for n in nests:
        n["components"].insert(0, sprite(GROUND + "nest.png"))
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
    }
    for prefix in ("Bg", "Saunter", "TreeHole", "Fly"):
        for side in ("Up", "Down", "Left", "Right"):
            scene["m%s%sBoundaryObject" % (prefix, side)] = "ShakeRoot/Markers/" + prefix + side
    return node("BreedScene", components=[scene], children=[
        node("ShakeRoot", children=[
            # The picture is 540 x 960 pixels; 2.7 times that covers the widest layout's view.
            node("Background", (0, 0, 50), 2.7),
            node("Tree", (0, 0, 0)),
            node("TreeHole", (0, 18, 0)),
            node("ButterflyWait", (4, 6, 0)),
            node("MuZhuangTarget", (-4, 2, 0)),
            node("FlowerTarget", (4, 2, 0)),
            node("Warning", (0, 6, -1), 1.5, [sprite(GROUND + "snail.png", 5)], active=False),
            node("ChrysalisBlack", (0, 18, -2), active=False),
            node("Markers", children=markers),
            node("Nests", children=nests),
            node("BattleRoot"),
        ]),
        node("Camera", (0, 0, -135), components=[{"$type": "Camera", "orthographicSize": 12,
                                                  "backgroundColor": "#6FA34A"}]),
        node("Layouts", children=layouts),
    ])


def unit(name, figure, drag=False):
    children = [figure]
    if drag:
        children.append(node("Drag", components=[{"$type": "BreedMantisComponent"}], active=False))
    return node(name, components=[{"$type": "BattleUnitConfig", "mNeedPaintHp": False,
                                   "mSkeletonMecanim": "Figure" if figure["components"][0]["$type"] == "SkeletonAnimation" else None}],
                children=children)


def mantis_unit():
    """The one mantis unit both the battle and the breeding ground spawn: the dressed skeleton
    figure, the battle's career mark and formation drag, the ground's drag handle."""
    figure = node("Figure", scale=0.45, components=[{"$type": "SkeletonAnimation",
                                                      "skeletonDataPath": "Common/Spine/Mantis/MantisSpine.json",
                                                      "startingAnimation": "daiji", "startingLoop": True}])
    career = node("Type", (0, 1.1, -0.1), 0.6,
                  [sprite("Common/ImageRes/MantisCareer/img_liebiao_zhanshi1.png", 2)])
    drag = node("Drag", components=[{"$type": "BreedMantisComponent"}], active=False)
    return node("Mantis", components=[
        {"$type": "BattleUnitConfig", "mNeedPaintHp": False, "mSkeletonMecanim": "Figure",
         "mUnitCanvasComponent": "", "mBattlePositionControllComponent": ""},
        {"$type": "UnitCanvasComponent", "mImageType": "Type"},
        {"$type": "BattlePositionControllComponent"},
    ], children=[figure, career, drag])


def main():
    g = ground()
    g["children"][0]["children"][0]["components"] = [sprite("Scene/MainScene/Image/img_breed_ground.png", -10)]
    write("Scene/MainScene/BreedScene" + EXT, g)
    write("Common/Battle/Prefab/Mantis" + EXT, mantis_unit())
    # The snail and the butterfly grow with the art variant of their building (1 to 3).
    for v, grow in ((1, 1.0), (2, 1.15), (3, 1.3)):
        snail = "WoNiu" if v == 1 else "WoNiu%d" % v
        write("Common/Battle/Prefab/" + snail + EXT,
              unit(snail, node("Figure", scale=round(1.4 * grow, 2), components=[sprite(GROUND + "snail.png")])))
        fly = "HuDie%d" % v
        write("Common/Battle/Prefab/" + fly + EXT,
              unit(fly, node("Figure", scale=round(1.6 * grow, 2), components=[sprite(GROUND + "butterfly.png")]), drag=True))
    write("Common/Battle/Prefab/Gold" + EXT, node("Gold", components=[sprite(GROUND + "coin.png", 2)]))
    write("Common/Battle/Prefab/Food" + EXT, node("Food", components=[sprite(GROUND + "food.png", 2)]))


if __name__ == "__main__":
    main()
