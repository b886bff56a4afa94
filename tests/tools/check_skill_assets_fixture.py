#!/usr/bin/env python3
"""The design-data checker must refuse a skill asset folder with a missing asset and a dangling reference."""
import json, os, shutil, subprocess, sys, tempfile

checker, assets = sys.argv[1], sys.argv[2]
with tempfile.TemporaryDirectory() as root:
    root = os.path.join(root, 'assets')
    shutil.copytree(assets, root)  # the whole folder, so that only the two faults below are found
    skills = os.path.join(root, 'Common', 'Data', 'Skill')
    os.remove(os.path.join(skills, 'Skill_DeulSkill2.json'))  # named by the Skill table
    path = os.path.join(skills, 'Skill_NormalAttack.json')
    j = json.load(open(path, encoding='utf-8'))
    j['SkillTemplateConfig']['mDefaultHitRes'] = {'$ref': 'Common/Battle/Prefab/NoSuchHit'}
    json.dump(j, open(path, 'w', encoding='utf-8'), ensure_ascii=False)
    run = subprocess.run([sys.executable, checker, os.path.join(root, 'CSV')], capture_output=True, text=True)
    out = run.stdout + run.stderr
    problems = [line for line in out.splitlines() if 'Skill' in line]
    ok = (run.returncode == 1 and any('Skill_DeulSkill2.json' in p and 'Profiles' in p for p in problems)
          and any('NoSuchHit' in p and 'does not resolve' in p for p in problems) and len(problems) == 2)
    if not ok:
        print('unexpected checker result (%d):\n%s' % (run.returncode, out))
        sys.exit(1)
print('the checker names the missing asset and the dangling reference')
