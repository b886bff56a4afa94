#!/usr/bin/python3
"""Writes the mantis and hero skeletons: slot families with one attachment per body-part model
(read from assets/CSV/MantisBodyParts.txt), a mantis facing right. Every mantis attachment has its
own picture (Spine/Mantis/<slot>_<model>.png, written here): a cut of the flat figure's part image.
The hero skeletons are cut from each hero's flat figure the same way (Spine/Hero/)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art.data import Data  # noqa: E402
import template_names  # noqa: E402
from art import mantis as mantis_art  # noqa: E402
from art.items import hero_styles  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "assets")


def models():
    by_pos = {1: [], 2: [], 3: []}
    with open(os.path.join(ROOT, "CSV", "MantisBodyParts.txt"), encoding="utf-8") as f:
        rows = f.read().splitlines()[3:]
    for r in rows:
        c = r.split("|")
        if len(c) > 4 and c[4].strip().isdigit() and int(c[4]) in by_pos and c[2] not in by_pos[int(c[4])]:
            by_pos[int(c[4])].append(c[2])
    return by_pos


PART_OF = {"tou": 1, "chujiao": 1, "qianjiao": 2, "qianbi": 2, "dao": 2,
           "qiantui": 3, "houtui": 3, "houjiao": 3, "shenti": 3, "weiba": 3, "chibang": 3}
ANIMS = [("daiji", 1.2), ("daiji2", 1.6), ("daiji3", 2.0), ("tunshi", 1.0), ("beitunshi", 1.0),
         ("tuipi_jump", 0.8), ("tuipi_old", 1.0), ("tuipi_newchu", 1.0)]


# The shadow under a unit's feet, first so it is drawn behind the figure, empty until a screen sets
# it: the battle's own side (2) and the enemies (3), the breeding ground's special units (4, 5).
SHADOWS = {2: "2A3A5A", 3: "5A2A2A", 4: "C8A040", 5: "8A4AC8"}


def shadow_picture(colour):
    from art.breedground import ellipse
    from art.style import rgb, set_rgb, surface
    s, ctx = surface(160, 48)
    ellipse(ctx, 80, 24, 76, 20)
    set_rgb(ctx, rgb(colour), 0.45)
    ctx.fill()
    return s


def add_shadow(skeleton, pictures, folder, y):
    skeleton["slots"].insert(0, {"name": "yingzi"})
    skeleton["skins"]["default"]["yingzi"] = {
        "yingzi_%d" % k: {"image": folder + "yingzi_%d.png" % k, "width": 300, "height": 90, "x": 0, "y": y}
        for k in SHADOWS}
    for k, colour in SHADOWS.items():
        pictures[folder + "yingzi_%d.png" % k] = shadow_picture(colour)


def family(slot):
    return slot.rstrip("0123456789")


def mantis():
    """The skeleton and its attachment pictures: each model's flat part images cut into the slots,
    so a dressed skeleton is the flat figure of the same parts."""
    by_pos = models()
    data = Data()
    pictures = {}
    skin = {slot: {} for slot in mantis_art.SKELETON_SLOTS}
    for pos in (1, 2, 3):
        for mod in by_pos[pos]:
            style = data.part_style(mod)
            # The screens' figure dresses the front feet with the claw, the battle and ground
            # units with the body: a body model has them too, cut from the claw drawn in its style.
            images = mantis_art.POSITION_IMAGES[pos] + (mantis_art.POSITION_IMAGES[2] if pos == 3 else [])
            for slot, pic, x, y, w, h in mantis_art.skeleton_pieces(style, images):
                if PART_OF[family(slot)] != pos and not (pos == 3 and family(slot) == "qianjiao"):
                    continue
                image = f"Spine/Mantis/{slot}_{mod}.png"
                pictures[image] = pic
                skin[slot][f"{slot}_{mod}"] = {"image": image, "width": w, "height": h, "x": x, "y": y}
    for slot in skin:
        if family(slot) == "chibang":
            skin[slot][f"{slot}_0"] = {"image": "", "width": 0, "height": 0, "x": 0, "y": 0}
    slots = []
    for slot in mantis_art.SKELETON_SLOTS:
        fam = family(slot)
        first = f"{slot}_0" if fam == "chibang" else f"{slot}_{by_pos[PART_OF[fam]][0]}"
        slots.append({"name": slot, "attachment": first})
    anims = [{"name": n, "duration": d, "loop": False, "slots": {}} for n, d in ANIMS]
    sk = {"name": "MantisSpine", "slots": slots, "skins": {"default": skin}, "animations": anims}
    add_shadow(sk, pictures, "Spine/Mantis/", -150)
    return sk, pictures


def hero(n):
    """A hero skeleton and its pictures: the hero's flat figure cut into five slots."""
    slots, skin, pictures = [], {}, {}
    for slot, pic, x, y, w, h in mantis_art.hero_pieces(hero_styles("h%d01" % n, 3)):
        name = f"{slot}_hero{n}"
        image = f"Spine/Hero/hero{n}_{slot}.png"
        pictures[image] = pic
        skin[slot] = {name: {"image": image, "width": w, "height": h, "x": x, "y": y}}
        slots.append({"name": slot, "attachment": name})
    anims = [{"name": "idle", "duration": 1.5, "loop": True, "slots": {}},
             {"name": "idle2", "duration": 1.5, "loop": True, "slots": {}}]
    sk = {"name": f"HeroSpine{n}", "slots": slots, "skins": {"default": skin}, "animations": anims}
    add_shadow(sk, pictures, "Spine/Hero/hero%d_" % n, -148)
    return sk, pictures


def write_pictures(folder, pictures):
    """Writes the pictures; the folder holds only these skeletons' pictures, so it is cleared first
    and no cut of an older layout stays."""
    folder = os.path.join(ROOT, folder)
    os.makedirs(folder, exist_ok=True)
    for f in os.listdir(folder):
        if f.endswith(".png"):
            os.remove(os.path.join(folder, f))
    for rel, pic in sorted(pictures.items()):
        pic.write_to_png(os.path.join(ROOT, rel))


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    skeleton, pictures = mantis()
    write(template_names.MantisSkeleton, skeleton)
    write_pictures(os.path.join("Spine", "Mantis"), pictures)
    heroes = {}
    for i in (1, 2, 3):
        skeleton, pictures = hero(i)
        write(f"Common/Spine/Hero/HeroSpine{i}.json", skeleton)
        heroes.update(pictures)
    write_pictures(os.path.join("Spine", "Hero"), heroes)
