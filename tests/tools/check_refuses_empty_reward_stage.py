#!/usr/bin/env python3
"""The design data checker rejects a boss dungeon without reward stages."""
import os, shutil, subprocess, sys, tempfile

checker, csv = sys.argv[1], sys.argv[2]
with tempfile.TemporaryDirectory() as d:
    for f in os.listdir(csv):
        shutil.copy(os.path.join(csv, f), d)
    path = os.path.join(d, 'Dungeon.txt')
    lines = open(path, encoding='utf-8').read().split('\n')
    head = lines[1].split('|')
    col, idc = head.index('RewardStage'), head.index('ID')
    for n, line in enumerate(lines[3:], 3):
        cells = line.split('|')
        if len(cells) > col and cells[idc] == '2000':
            cells[col] = ''
            lines[n] = '|'.join(cells)
            break
    else:
        sys.exit('no boss dungeon 2000 in the shipped data')
    open(path, 'w', encoding='utf-8').write('\n'.join(lines))
    run = subprocess.run([sys.executable, checker, d], capture_output=True, text=True)
    if run.returncode == 0 or 'needs reward stages' not in run.stdout + run.stderr:
        sys.exit('boss dungeon without reward stages accepted:\n' + run.stdout + run.stderr)
