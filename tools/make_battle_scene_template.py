#!/usr/bin/env python3
"""Writes the battle scene's template, assets/Scene/BattleScene/BattleScene.json: the hand-kept scene
(tools/templates/BattleScene.json) with the pieces other generators own put in, always in this
order and from the kept scene, so the output depends on the inputs alone: the formation reminder
(make_lineup_templates.py), the tutorial's steps and fight-button area (make_guide_templates.py)
and the boss box figure (make_boss_box_template.py). Edit the kept scene for anything else."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import template_out  # noqa: E402
from make_boss_box_template import add_boss_box  # noqa: E402
from make_guide_templates import add_steps_to_battle_scene  # noqa: E402
from make_lineup_templates import add_reminder_to_battle_scene  # noqa: E402
from template_text import localise  # noqa: E402

KEPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "templates", "BattleScene.json")
SCENE = "Scene/BattleScene/BattleScene.json"


def main():
    with open(KEPT, encoding="utf-8") as f:
        scene = json.load(f)
    add_reminder_to_battle_scene(scene)
    add_steps_to_battle_scene(scene)
    add_boss_box(scene)
    template_out.write_json(SCENE, localise(scene))


if __name__ == "__main__":
    main()
