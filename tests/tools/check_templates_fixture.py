#!/usr/bin/env python3
"""The template regeneration check, against a committed folder and code names of its own: it passes on
what the generators write, and fails naming each template edited by hand or missing, a template that
is neither generated nor declared kept by hand, and a path the code loads that no template answers
(and no other)."""
import json, os, subprocess, sys, tempfile

driver = sys.argv[1]


def check(committed, source):
    run = subprocess.run([sys.executable, driver, "--check", "--committed", committed, "--source", source],
                         capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


def code_names(source, dialogs):
    """A checkout's name lists: one generated template by path, the given dialog lines."""
    os.makedirs(os.path.join(source, "game", "core"), exist_ok=True)
    with open(os.path.join(source, "game", "core", "TemplatePaths.hpp"), "w", encoding="utf-8") as f:
        f.write('inline constexpr std::string_view GuideDriver = "Common/Prefab/Guide/GuideManager.json";\n')
    with open(os.path.join(source, "game", "core", "Constant.hpp"), "w", encoding="utf-8") as f:
        f.write('#define MANTIS_TEMPLATE_EXTENSION ".json"\n')
    with open(os.path.join(source, "game", "core", "ConstantList.inc"), "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in dialogs))


KNOWN = ['DIALOG("Catch", CatchTipDialog)', 'DIALOG("Login", LoginDialog)',
         'DIALOG_FILE("GiftBagExChangeDialog", ExchangeRewardDialog, "GiftBagExchangeDialog")']

with tempfile.TemporaryDirectory() as d, tempfile.TemporaryDirectory() as source:
    code_names(source, KNOWN)
    subprocess.run([sys.executable, driver, "--out", d], check=True, capture_output=True)
    rc, out = check(d, source)
    assert rc == 0, out
    # A hand edit inside a patched scene, one in a plain dialog, and a template not committed at all.
    scene = os.path.join(d, "Scene/BattleScene/BattleScene.json")
    with open(scene, encoding="utf-8") as f:
        tree = json.load(f)
    tree["children"] = [c for c in tree["children"] if c["name"] != "GuideSteps"]
    with open(scene, "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")
    debug = os.path.join(d, "Dialog/Common/DebugInfo.json")
    with open(debug, encoding="utf-8") as f:
        text = f.read()
    with open(debug, "w", encoding="utf-8") as f:
        f.write(text.replace('"name": "DebugInfo"', '"name": "DebugInfo2"', 1))
    os.remove(os.path.join(d, "Dialog/Catch/CatchTipDialog.json"))
    os.makedirs(os.path.join(d, "Dialog/Stray"))
    with open(os.path.join(d, "Dialog/Stray/StrayDialog.json"), "w", encoding="utf-8") as f:
        f.write("{}\n")
    code_names(source, KNOWN + ['DIALOG("Nowhere", NowhereDialog)'])
    rc, out = check(d, source)
    assert rc == 1, out
    named = sorted(line.split(": ")[0] for line in out.splitlines() if ".json: " in line and line[0] != " ")
    assert named == ["Dialog/Catch/CatchTipDialog.json", "Dialog/Common/DebugInfo.json",
                     "Dialog/Nowhere/NowhereDialog.json", "Dialog/Stray/StrayDialog.json",
                     "Scene/BattleScene/BattleScene.json"], out
    assert "5 templates are not as" in out and "./dev templates" in out, out
print("template check fixture: ok")
