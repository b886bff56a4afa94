#!/usr/bin/env python3
"""Puts the boss fight's stage box figure (tools/art/figures.py) into the battle scene template
(assets/Scene/BattleScene/BattleScene.json): the box at Canvas/BossData/Box idles closed and plays
"huode" as a stage is reached. Running it again changes nothing further."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figure_paths import BOSS_BOX  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SCENE = os.path.join(ROOT, "Scene", "BattleScene", "BattleScene.json")


def find(n, path):
    head, _, rest = path.partition("/")
    for c in n.get("children", []):
        if c["name"] == head:
            return find(c, rest) if rest else c
    return None


def main():
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    box = find(scene, "Canvas/BossData/Box")
    box["components"] = [{"$type": "SkeletonGraphic", "skeletonDataPath": BOSS_BOX, "startingAnimation": "daiji",
                          "startingLoop": True}]
    with open(SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
