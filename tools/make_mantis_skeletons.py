#!/usr/bin/env python3
"""Writes the mantis and hero skeletons: slot families with one attachment per body-part model
(read from assets/CSV/MantisBodyParts.txt), laid out as a mantis facing right. The slots of one
family share a picture per model (Spine/Mantis/<family>_<model>.png, drawn by make_art.py)."""
import json
import os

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


# slot -> (x, y, width, height), back to front.
LAYOUT = [
    ("chibang1", (-40, 40, 150, 46)), ("chibang2", (-30, 52, 140, 40)),
    ("chibang3", (-50, 30, 130, 36)), ("chibang4", (-20, 62, 110, 30)),
    ("houtui1", (-60, -40, 18, 70)), ("houtui2", (-75, -70, 14, 50)), ("houtui3", (-30, -45, 18, 70)),
    ("houtui4", (-40, -72, 14, 50)), ("houtui5", (0, -42, 16, 60)),
    ("houjiao1", (-85, -100, 30, 10)), ("houjiao2", (-45, -100, 30, 10)),
    ("weiba", (-120, 10, 70, 40)), ("shenti", (-20, 10, 180, 56)),
    ("qiantui1", (30, -35, 16, 60)), ("qiantui2", (20, -65, 12, 46)), ("qiantui3", (50, -38, 16, 60)),
    ("qiantui4", (44, -68, 12, 46)), ("qiantui5", (10, -30, 14, 50)),
    ("qianbi1", (95, 30, 24, 60)), ("qianbi2", (105, -5, 20, 50)),
    ("qianbi3", (120, 40, 22, 56)), ("qianbi4", (130, 5, 18, 46)),
    ("qianjiao1", (110, -35, 26, 14)), ("qianjiao2", (140, -20, 26, 14)),
    ("dao1", (120, 60, 60, 20)), ("dao2", (150, 30, 54, 18)),
    ("tou", (100, 80, 64, 54)), ("chujiao1", (115, 135, 10, 70)), ("chujiao2", (90, 130, 8, 64)),
]
PART_OF = {"tou": 1, "chujiao": 1, "qianjiao": 2, "qianbi": 2, "dao": 2,
           "qiantui": 3, "houtui": 3, "houjiao": 3, "shenti": 3, "weiba": 3, "chibang": 3}
ANIMS = [("daiji", 1.2), ("daiji2", 1.6), ("daiji3", 2.0), ("tunshi", 1.0), ("beitunshi", 1.0),
         ("tuipi_jump", 0.8), ("tuipi_old", 1.0), ("tuipi_newchu", 1.0)]


def family(slot):
    return slot.rstrip("0123456789")


def mantis():
    by_pos = models()
    slots, skin = [], {}
    for slot, (x, y, w, h) in LAYOUT:
        fam = family(slot)
        mods = by_pos[PART_OF[fam]]
        atts = {}
        for i, mod in enumerate(mods):
            # Sizes vary a little per model, so figures differ in outline as well as colour.
            k = 0.85 + 0.3 * ((i * 7) % 11) / 10
            atts[f"{slot}_{mod}"] = {"image": f"Spine/Mantis/{fam}_{mod}.png", "width": round(w * k),
                                     "height": round(h * k), "x": x, "y": y}
        if fam == "chibang":
            atts[f"{slot}_0"] = {"image": "", "width": 0, "height": 0, "x": x, "y": y}
        skin[slot] = atts
        first = f"{slot}_0" if fam == "chibang" else f"{slot}_{mods[0]}"
        slots.append({"name": slot, "attachment": first})
    anims = [{"name": n, "duration": d, "loop": False, "slots": {}} for n, d in ANIMS]
    return {"name": "MantisSpine", "slots": slots, "skins": {"default": skin}, "animations": anims}


def hero(n):
    parts = [("chibang", (-30, 50, 160, 50)), ("weiba", (-120, 10, 70, 40)), ("shenti", (-20, 10, 190, 60)),
             ("dao", (130, 50, 70, 24)), ("tou", (100, 85, 70, 58))]
    slots, skin = [], {}
    for slot, (x, y, w, h) in parts:
        name = f"{slot}_hero{n}"
        skin[slot] = {name: {"image": f"Spine/Hero/hero{n}_{slot}.png", "width": w, "height": h, "x": x, "y": y}}
        slots.append({"name": slot, "attachment": name})
    anims = [{"name": "idle", "duration": 1.5, "loop": True, "slots": {}},
             {"name": "idle2", "duration": 1.5, "loop": True, "slots": {}}]
    return {"name": f"HeroSpine{n}", "slots": slots, "skins": {"default": skin}, "animations": anims}


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    write("Common/Spine/Mantis/MantisSpine.json", mantis())
    for i in (1, 2, 3):
        write(f"Common/Spine/Hero/HeroSpine{i}.json", hero(i))
