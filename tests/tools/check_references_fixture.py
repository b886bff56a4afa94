#!/usr/bin/env python3
"""The reference checker fails on a figure a template leaves unset, on skeleton data that lacks
what the code plays or dresses, on a skeleton component without data and on a preloaded unit
template that does not exist, on a building type missing from the breeding ground, on a
building look without its picture, on a white picture without a sprite that no picture field
names, on a flat block or a one-character sign standing in for a picture and on an unset figure the breeding scene keeps in one of its parts; it passes once each is
set and drawn.
Run: check_references_fixture.py CHECKER SOURCE_ROOT"""
import json
import os
import subprocess
import sys
import tempfile

checker, source = sys.argv[1], sys.argv[2]


def put(root, rel, data):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(data if isinstance(data, str) else json.dumps(data))


def dialog(egg):
    """The hatching dialog's egg-open controller, its figure as given."""
    return {"name": "D", "children": [{"name": "OpenEgg", "components": [dict({"$type": "OpenEggSkeleGCtr"}, **egg)],
                                       "children": [{"name": "Figure", "components": [
                                           {"$type": "SkeletonGraphic", "skeletonDataPath": "Common/Spine/Egg.json"}]}]}]}


def egg_skeleton(animations, mods):
    slots = ["guangquan", "liangguang", "lianghen", "luan"]
    return {"name": "Egg", "slots": [{"name": s} for s in slots],
            "skins": {"default": {s: {"%s_%s" % (s, m): {"image": ""} for m in mods} for s in slots}},
            "animations": [{"name": a, "duration": 1, "loop": False, "slots": {}} for a in animations]}


def run(root):
    r = subprocess.run([sys.executable, checker, root, source], capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


CASES = [
    # (what is wrong, template, skeleton, settings, expected fault lines)
    ("unset figure", dialog({}), egg_skeleton(["animation"], "12"), [], ["OpenEggSkeleGCtr: mSkeleG is unset"]),
    ("reference to an object without a figure", dialog({"mSkeleG": ""}), egg_skeleton(["animation"], "12"), [],
     ["mSkeleG:  carries no SkeletonComponent"]),
    ("animation and egg model missing", dialog({"mSkeleG": "OpenEgg/Figure"}), egg_skeleton(["daiji"], "1"), [],
     ["has no animation animation"] + ["has no attachment %s_2 in slot %s" % (s, s)
                                       for s in ("guangquan", "liangguang", "lianghen", "luan")]),
    ("preloaded unit template missing", dialog({"mSkeleG": "OpenEgg/Figure"}), egg_skeleton(["animation"], "12"),
     ["Common/Battle/Prefab/Nothing"], ["GameSettingsObject.json: names Common/Battle/Prefab/Nothing"]),
    ("all set and drawn", dialog({"mSkeleG": "OpenEgg/Figure"}), egg_skeleton(["animation"], "12"), [], []),
]

failed = []
for what, tpl, skeleton, preload, expected in CASES:
    with tempfile.TemporaryDirectory() as root:
        put(root, "CSV/MantisEgg.txt", "a|b|c\nEgg|EggTime|Mod\nint|int|int\n107|60|1\n106|120|2\n")
        put(root, "Dialog/D/D.json", tpl)
        put(root, "Common/Spine/Egg.json", skeleton)
        put(root, "GameSettingsObject.json", {"mPreloadFileList": preload})
        put(root, "Common/Battle/Prefab/MantisMonkey.json", {"name": "MantisMonkey"})  # the code preloads it
        code, out = run(root)
        faults = [x for x in out.splitlines() if not x.startswith(("OK:", "Declared"))]
        if code != (1 if expected else 0) or len(faults) != len(expected) or \
                any(not any(e in x for x in faults) for e in expected):
            failed.append("%s: exit %d, expected %s\n%s" % (what, code, expected, out))
# A skeleton component with no data is a fault of its own.
with tempfile.TemporaryDirectory() as root:
    put(root, "Dialog/D/D.json", {"name": "D", "components": [{"$type": "SkeletonAnimation"}]})
    code, out = run(root)
    if code != 1 or "SkeletonAnimation: names no skeleton data" not in out:
        failed.append("a figure without data was not reported:\n" + out)
# The breeding ground: a building type without its object, and a level look whose picture is missing.
def ground(picture):
    hut = {"name": "Hut", "components": [{"$type": "BreedBuildingComponent", "mBuildingId": 1,
                                          "mBuildingLevelObject": ["Hut/Lv1"], "mObjectLock": "Hut/Lock"}],
           "children": [{"name": "Lv1", "components": [{"$type": "SpriteRenderer", "sprite": picture}]},
                        {"name": "Lock"}]}
    return {"name": "Ground", "components": [{"$type": "BreedScene", "mBreedBuildingComponentList": ["Hut"]}],
            "children": [hut]}


with tempfile.TemporaryDirectory() as root:
    put(root, "Common/Battle/Prefab/MantisMonkey.json", {"name": "MantisMonkey"})
    put(root, "Scene/G.json", ground("Pics/none.png"))
    code, out = run(root)
    missing = ["no building object for building type %d" % k for k in range(2, 8)]
    if code != 1 or any(m not in out for m in missing + ["Hut: level object Hut/Lv1 shows no picture that exists"]) \
            or "building type 1 " in out:
        failed.append("the ground's missing buildings were not all reported:\n" + out)
# A white picture with no sprite: the loading spinner (named only as an object, so never dressed)
# is a fault; the shortage dialog's icon is named by a picture field the code fills, and passes.
def overlay(ring):
    spinner = dict({"$type": "Image", "color": "#FFFFFF"}, **({"sprite": ring} if ring else {}))
    icon = {"$type": "Image", "color": "#FFFFFF"}
    return {"name": "L", "components": [{"$type": "LoadingCricleComponent", "cricle": "Root/Cricle", "rootNode": "Root"},
                                        {"$type": "PropNoEnoughDialog", "mContenIconImg": "Root/Icon"}],
            "children": [{"name": "Root", "children": [{"name": "Cricle", "components": [spinner]},
                                                       {"name": "Icon", "components": [icon]}]}]}


for ring, expected in ((None, ["L.json Root/Cricle Image: white with no sprite"]), ("Pics/ring.png", [])):
    with tempfile.TemporaryDirectory() as root:
        put(root, "Common/Battle/Prefab/MantisMonkey.json", {"name": "MantisMonkey"})
        put(root, "Dialog/L/L.json", overlay(ring))
        code, out = run(root)
        faults = [x for x in out.splitlines() if not x.startswith(("OK:", "Declared"))]
        if code != (1 if expected else 0) or len(faults) != len(expected) or \
                any(not any(e in x for x in faults) for e in expected):
            failed.append("blank picture, sprite %s: exit %d, expected %s\n%s" % (ring, code, expected, out))
# Figures the scene keeps in its parts (registered through PartField) are checked like its own.
with tempfile.TemporaryDirectory() as root:
    put(root, "Common/Battle/Prefab/MantisMonkey.json", {"name": "MantisMonkey"})
    put(root, "Scene/G.json", {"name": "Ground", "components": [{"$type": "BreedScene"}]})
    code, out = run(root)
    if code != 1 or any("BreedScene: %s is unset" % f not in out
                        for f in ("mChangeSceneAni", "mAnimFood", "mChrysalisOpenAni")):
        failed.append("the scene's unset part figures were not reported:\n" + out)
# Stand-ins for pictures: a flat opaque block larger than a mark and a lock written as a character
# are faults; a shade, a small mark, a stretched ground, a block the code dresses, one with its
# sprite and a word of one character that is no sign pass.
def market(figure_sprite, lock_text):
    def block(name, colour, size, **extra):
        c = dict({"$type": "Image", "color": colour}, **extra)
        return {"name": name, "transform": {"$type": "RectTransform", "sizeDelta": size}, "components": [c]}
    cell = {"name": "Cell", "children": [
        block("Figure", "#6B8E5A", [200, 180], **({"sprite": figure_sprite} if figure_sprite else {})),
        block("Shade", "#00000090", [200, 230]),
        block("Dot", "#E04040", [30, 30]),
        block("Icon", "#44566A", [120, 120]),
        {"name": "Ground", "transform": {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
         "components": [{"$type": "Image", "color": "#22303C"}]},
        {"name": "Lock", "components": [{"$type": "Text", "text": lock_text}]},
        {"name": "Word", "components": [{"$type": "Text", "text": "新"}]}]}
    return {"name": "M", "components": [{"$type": "PropNoEnoughDialog", "mContenIconImg": "Cell/Icon"}],
            "children": [cell]}


for sprite, lock, expected in ((None, "锁", ["M.json Cell/Figure Image: a flat #6B8E5A block of 200x180",
                                             "M.json Cell/Lock Text: a lock written as the character 锁"]),
                               ("Pics/figure.png", "", [])):
    with tempfile.TemporaryDirectory() as root:
        put(root, "Common/Battle/Prefab/MantisMonkey.json", {"name": "MantisMonkey"})
        put(root, "Dialog/M/M.json", market(sprite, lock))
        code, out = run(root)
        faults = [x for x in out.splitlines() if not x.startswith(("OK:", "Declared"))]
        if code != (1 if expected else 0) or len(faults) != len(expected) or \
                any(not any(e in x for x in faults) for e in expected):
            failed.append("stand-ins, sprite %s: exit %d, expected %s\n%s" % (sprite, code, expected, out))
if failed:
    sys.exit("\n".join(failed))
print("the checker names every unset or unresolved figure and passes a complete one")
