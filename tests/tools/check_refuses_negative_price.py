#!/usr/bin/env python3
"""The design data checker rejects a table that prices something below zero."""
import os, shutil, subprocess, sys, tempfile

checker, csv = sys.argv[1], sys.argv[2]
with tempfile.TemporaryDirectory() as d:
    for f in os.listdir(csv):
        shutil.copy(os.path.join(csv, f), d)
    path = os.path.join(d, 'StrengthenLevel.txt')
    lines = open(path, encoding='utf-8').read().split('\n')
    col = lines[1].split('|').index('ConsumeNum')
    cells = lines[3].split('|')
    cells[col] = ';'.join('-' + p for p in cells[col].split(';'))
    lines[3] = '|'.join(cells)
    open(path, 'w', encoding='utf-8').write('\n'.join(lines))
    run = subprocess.run([sys.executable, checker, d], capture_output=True, text=True)
    if run.returncode == 0 or 'negative price' not in run.stdout + run.stderr:
        sys.exit('negative price accepted:\n' + run.stdout + run.stderr)
