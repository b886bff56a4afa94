#!/usr/bin/env python3
"""The boss fight's stage box figure (tools/art/figures.py) in the battle scene template: the box at
Canvas/BossData/Box idles closed and plays "huode" as a stage is reached. A step of
tools/make_battle_scene_template.py, which writes the scene."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figure_paths import BOSS_BOX  # noqa: E402


def find(n, path):
    head, _, rest = path.partition("/")
    for c in n.get("children", []):
        if c["name"] == head:
            return find(c, rest) if rest else c
    return None


def add_boss_box(scene):
    box = find(scene, "Canvas/BossData/Box")
    box["components"] = [{"$type": "SkeletonGraphic", "skeletonDataPath": BOSS_BOX, "startingAnimation": "daiji",
                          "startingLoop": True}]
