#!/usr/bin/env python3
"""The design-data checker fails on a sprite a table names that is neither drawn nor declared
missing, and accepts it once the missing list declares it (as a path or by its folder)."""
import json, os, shutil, subprocess, sys, tempfile

checker, assets = sys.argv[1], sys.argv[2]
gone = 'Common/ImageRes/MantisMinParts/TL_tou_01_1.png'  # named by MantisBodyParts row 1 (Mod tou_01, a head)


def run(root):
    r = subprocess.run([sys.executable, checker, os.path.join(root, 'CSV')], capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


with tempfile.TemporaryDirectory() as tmp:
    root = os.path.join(tmp, 'assets')
    shutil.copytree(assets, root)
    os.remove(os.path.join(root, gone))
    code, out = run(root)
    lines = [x for x in out.splitlines() if 'neither present nor declared missing' in x]
    if code != 1 or len(lines) != 1 or not lines[0].startswith('MantisBodyParts row 1 column Mod') or gone not in lines[0]:
        sys.exit('the missing part image was not reported once (%d):\n%s' % (code, out))
    for declared in ([gone], ['Common/ImageRes/MantisMinParts/']):
        json.dump(declared, open(os.path.join(root, 'missing_art.json'), 'w'))
        code, out = run(root)
        if code != 0 or 'Declared missing art: 1 entries' not in out:
            sys.exit('a declared missing image was refused (%s):\n%s' % (declared, out))
print('the checker names an undrawn sprite and accepts a declared one')
