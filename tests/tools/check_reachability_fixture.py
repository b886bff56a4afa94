#!/usr/bin/env python3
"""The reachability check on a small tree: a dialog opened from free code and one opened from a
placed widget pass; a dialog nobody opens, a widget template nothing loads and the dialog only that
widget opens, a stale dormant entry and a GM button left active all fail, each by name; the same
tree with those mended passes."""
import json, os, subprocess, sys, tempfile

checker = sys.argv[1]


def tree(d, mended):
    def put(rel, body):
        path = os.path.join(d, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(body if isinstance(body, str) else json.dumps(body))

    def dialog(name, comp, children=()):
        return {"name": name, "components": [{"$type": comp}], "children": list(children)}

    put('assets/GameSettingsObject.json', {"GM_TOOL_ENBALE": False})
    put('assets/Dialog/Shop/ShopDialog.json', dialog("ShopDialog", "ShopDialog", [
        {"name": "GMButton", "active": not mended, "components": []},
        {"name": "Hidden", "active": False, "children": [{"name": "GMInside"}]}]))
    put('assets/Dialog/Hero/Gallery.json', dialog("Gallery", "Gallery"))
    put('assets/Dialog/Hero/Orphan.json', dialog("Orphan", "Orphan"))
    put('assets/Dialog/Hero/Quiet.json', dialog("Quiet", "Quiet"))
    put('assets/Dialog/GMTool/Panel.json', dialog("GMPanel", "GMPanel"))
    put('assets/Scene/Main/Bar.json', dialog("Bar", "BarCtr"))
    put('game/core/ConstantList.inc', 'DIALOG("Shop", ShopDialog)\nDIALOG_FILE("Hero", Gallery, "Gallery")\n')
    put('game/ui/Types.cpp', ''.join('  Register<%s>("%s");\n' % (c, c) for c in
                                     ("ShopDialog", "Gallery", "Orphan", "Quiet", "GMPanel", "BarCtr")))
    put('game/mainscreen/Main.cpp', '\n'.join([
        'void MainDialog::ButtonClick(const std::string& name) {',
        '  Open(Constant::ShopDialog);',
        '  OpenPanel("Dialog/GMTool/Panel");',
        '}',
        'void BuildMainScene() {',
        '  Load(std::string("Scene/Main/Bar") + ".json");' if mended else '  // the bar is not placed',
        '}',
        '']))
    put('game/heroes/Bar.cpp', 'void BarCtr::ButtonClick() {\n  Open(Constant::Gallery);\n}\n')
    put('game/heroes/Orphan.cpp', 'void Orphan::Start() {\n  Open("Dialog/Hero/Orphan");\n}\n' +
        ('void OpenOrphan() { Open("Dialog/Hero/Orphan"); }\n' if mended else ''))
    dormant = {"Dialog/Hero/Quiet": "nothing opens it"}
    if not mended:
        dormant["Dialog/Hero/Gone"] = "was removed"
    put('tools/dormant_screens.json', dormant)


def run(mended):
    with tempfile.TemporaryDirectory() as d:
        tree(d, mended)
        r = subprocess.run([sys.executable, checker, d], capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr


code, out = run(False)
expected = ['Dialog/Hero/Orphan: no way in', 'Scene/Main/Bar: no way in', 'Dialog/Hero/Gallery: no way in',
            'Dialog/Hero/Gone: declared dormant but no such', 'Dialog/Shop/ShopDialog: GM object /ShopDialog/GMButton']
missing = [e for e in expected if e not in out]
wrong = [w for w in ('Dialog/Shop/ShopDialog: no way', 'Dialog/Hero/Quiet', 'GMInside', 'GMTool') if w in out]
if code != 1 or missing or wrong:
    sys.exit('bad tree not reported as expected (missing %s, wrongly named %s):\n%s' % (missing, wrong, out))
code, out = run(True)
if code != 0:
    sys.exit('mended tree refused:\n' + out)
