#!/usr/bin/env python3
"""Writes every generated template from nothing (`./dev templates`): each generator's entry point in
a fixed order, then the battle scene, which takes pieces from three of them. The generators read
only the design tables and the hand-kept templates, never another generator's output, so the same
inputs give the same bytes whatever the folder holds.

  make_templates.py              write into assets/
  make_templates.py --out DIR    write into DIR instead
  make_templates.py --check      write into a temporary folder and fail, naming the files, where
                                 the committed templates differ from what the generators write now,
                                 where a template is neither generated nor declared kept by hand, or
                                 where a path the code loads by name has no template

The pictures and the skeletons drawn with them are written by `./dev art` (python3-cairo); nothing
here draws, so the check runs with a bare python3."""
import argparse
import difflib
import importlib
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import template_names  # noqa: E402
import template_out  # noqa: E402

# Module names under tools/; each has a main() that writes its templates.
GENERATORS = [
    "make_activity_templates",
    "make_battle_popup_templates",
    "make_breed_dialog_templates",
    "make_breed_templates",
    "make_breed_touch_templates",
    "make_campaign_dialog_templates",
    "make_campaign_templates",
    "make_catch_templates",
    "make_chapter_end_template",
    "make_collection_templates",
    "make_debug_templates",
    "make_duel_templates",
    "make_gm_templates",
    "make_guide_templates",
    "make_hero_templates",
    "make_lineup_templates",
    "make_loading_templates",
    "make_maintask_templates",
    "make_mantis_info_templates",
    "make_population_templates",
    "make_progression_templates",
    "make_shop_templates",
    "make_supportskill_templates",
    "make_talent_tree_templates",
    "make_train_canteen_templates",
    # Last: the scene patched with the lineup's, the tutorial's and the boss box's pieces.
    "make_battle_scene_template",
]

# The folders whose templates the game loads by path.
TEMPLATE_FOLDERS = ["Dialog", "Scene", "Common/Battle/Prefab", "Common/Prefab"]
# Templates there that no generator writes yet: kept by hand, and read as inputs by some generators
# (the reward list and the shortage dialog). Any other template there must come from a generator.
HAND_KEPT = [
    "Common/Battle/Prefab/DamageNum.json",
    "Common/Battle/Prefab/SupportUnit1.json",
    "Common/Battle/Prefab/SupportUnit2.json",
    "Common/Battle/Prefab/SupportUnit3.json",
    "Dialog/AdVideo/AdVideoDialog.json",
    "Dialog/Common/DialogManager.json",
    "Dialog/Common/GoodsItemInfoDialog.json",
    "Dialog/Common/LoadingComponent.json",
    "Dialog/Common/PopComponent.json",
    "Dialog/Common/PropNoEnoughDialog.json",
    "Dialog/Common/ShowFinishedEffectComponent.json",
    "Dialog/Common/ShowRewardComponent.json",
    "Dialog/Common/ShowRewardPropsDialog.json",
    "Dialog/Common/TextTipDialog.json",
    "Dialog/Common/TipComponent.json",
    "Dialog/Common/TransitionScene.json",
    "Dialog/FiveStarAppraise/AppraiseDialog.json",
    "Dialog/FiveStarAppraise/FiveStarAppraiseDialog.json",
    "Dialog/GiftBagExChangeDialog/GiftBagExchangeDialog.json",
    "Dialog/Login/LoginDialog.json",
    "Scene/BattleScene/BattleHud.json",
    "Scene/BattleScene/MapNode.json",
]
# Dialog names of ConstantList.inc without a template file of their own.
NAMED_WITHOUT_TEMPLATE = [
    "Dialog/ChapterMsgDialog/ChapterMsgDialog.json",  # a part of the chapter map's template
    "Dialog/TikTok/TikTokCreateShortcutDialog.json",  # a platform this build has no service for
    "Dialog/TikTok/TikTokSideBarDialog.json",
]


def generate(folder):
    """Writes every template into folder; answers the paths written, relative to it."""
    template_out.set_root(folder)
    del template_out.written[:]
    for name in GENERATORS:
        importlib.import_module(name).main()
    return sorted(template_out.written)


def differences(written, fresh, committed):
    """Lines naming each generated file that differs from its committed copy, with the first lines
    of the difference."""
    out = []
    for rel in written:
        new_path, old_path = os.path.join(fresh, rel), os.path.join(committed, rel)
        with open(new_path, encoding="utf-8") as f:
            new = f.read()
        if not os.path.exists(old_path):
            out.append("%s: generated but not committed" % rel)
            continue
        with open(old_path, encoding="utf-8") as f:
            old = f.read()
        if old != new:
            diff = list(difflib.unified_diff(old.splitlines(), new.splitlines(), "committed/" + rel,
                                             "generated/" + rel, n=1, lineterm=""))
            out.append("%s: differs from what its generator writes" % rel)
            out += ["    " + line for line in diff[:12]]
            if len(diff) > 12:
                out.append("    ... (%d more lines)" % (len(diff) - 12))
    return out


def unaccounted(written, committed):
    """Lines naming each committed template that is neither generated nor declared hand-kept, and
    each declared one a generator writes after all."""
    out = []
    known = set(written) | set(HAND_KEPT)
    for base in TEMPLATE_FOLDERS:
        for folder, _, files in sorted(os.walk(os.path.join(committed, base))):
            for f in sorted(files):
                rel = os.path.relpath(os.path.join(folder, f), committed).replace(os.sep, "/")
                if f.endswith(".json") and rel not in known:
                    out.append("%s: neither generated nor declared hand-kept (tools/make_templates.py)" % rel)
    out += ["%s: declared hand-kept but generated" % rel for rel in sorted(set(written) & set(HAND_KEPT))]
    return out


def unnamed(written, committed, source):
    """Lines naming each path the code loads (TemplatePaths.hpp, the dialogs of ConstantList.inc)
    that no template answers: not generated, not kept by hand, and (a skeleton drawn with its
    pictures by ./dev art) not committed either."""
    known = set(written) | set(HAND_KEPT) | set(NAMED_WITHOUT_TEMPLATE)
    named = list(template_names.paths(source).values()) + list(template_names.dialogs(source).values())
    return ["%s: the code loads it, but no template is written there" % rel for rel in sorted(set(named))
            if rel not in known and not os.path.exists(os.path.join(committed, rel))]


def check(committed, source):
    fresh = tempfile.mkdtemp(prefix="templates.")
    try:
        written = generate(fresh)
        problems = (differences(written, fresh, committed) + unaccounted(written, committed)
                    + unnamed(written, committed, source))
    finally:
        shutil.rmtree(fresh, ignore_errors=True)
    if problems:
        print("\n".join(problems))
        print("%d templates are not as the generators and the code's names say (%d generated): change the "
              "generator, then run ./dev templates" % (sum(1 for p in problems if not p.startswith("    ")),
                                                      len(written)))
        return 1
    print("%d generated templates match their generators; %d kept by hand" % (len(written), len(HAND_KEPT)))
    return 0


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", help="folder to write into (default: assets/)")
    ap.add_argument("--check", action="store_true", help="compare with the committed templates instead")
    ap.add_argument("--committed", default=template_out.ASSETS, help="the committed folder --check compares with")
    ap.add_argument("--source", default=template_names.SOURCE, help="the checkout whose code's names --check reads")
    args = ap.parse_args(argv)
    if args.check:
        return check(args.committed, args.source)
    written = generate(os.path.abspath(args.out) if args.out else template_out.ASSETS)
    print("wrote %d templates" % len(written))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
