#!/usr/bin/env python3
"""The design data checker rejects tables that lack a row the game's code names by a literal id:
a direct lookup (the battle pass's hero), a goods id shown by the code (its triple-speed gift) and
the three-day packs' showcase."""
import os, shutil, subprocess, sys, tempfile

checker, csv = sys.argv[1], sys.argv[2]
dropped = {'MantisHero.txt': ('MantisHero3|', 'MantisHero9|'), 'Prop.txt': ('BattleSpeed3|',),
           'MantisType.txt': ('Mantis25|',)}
with tempfile.TemporaryDirectory() as d:
    for f in os.listdir(csv):
        shutil.copy(os.path.join(csv, f), d)
    for f, ids in dropped.items():
        path = os.path.join(d, f)
        lines = open(path, encoding='utf-8').read().split('\n')
        open(path, 'w', encoding='utf-8').write('\n'.join(l for l in lines if not l.startswith(ids)))
    run = subprocess.run([sys.executable, checker, d], capture_output=True, text=True)
    out = run.stdout + run.stderr
    missing = [k for ids in dropped.values() for k in ids if 'the code names %s,' % k.rstrip('|') not in out]
    if run.returncode == 0 or missing:
        sys.exit('missing rows not reported (%s):\n%s' % (', '.join(missing), out))
