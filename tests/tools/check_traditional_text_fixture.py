#!/usr/bin/env python3
"""The Traditional-text checker, on a small checkout: it names each text a player would see in
Simplified characters (a label without translation, a translated label without a row, a Simplified
shown column, a shown column in Traditional characters but mainland words, a code text without a row, a quality
name of the design table without a row; a kept word such as 點擊 passes) and passes the same checkout once those are mended."""
import json, os, subprocess, sys, tempfile

checker = sys.argv[1]


def label(name, text, translated):
    comps = [{"$type": "Text", "text": text}]
    if translated:
        comps.append({"$type": "OnComponentTranslationText"})
    return {"name": name, "components": comps}


def checkout(d, rows, labels, code, qualities=()):
    os.makedirs(os.path.join(d, 'assets', 'CSV'))
    with open(os.path.join(d, 'assets', 'CSV', 'Quality.txt'), 'w', encoding='utf-8') as f:
        f.write('品质|名称|资质上限\nQuality|Name|LastAptitudeMax\nint|string|int\n')
        f.writelines('%d|%s|100\n' % (107 - i, q) for i, q in enumerate(qualities))
    os.makedirs(os.path.join(d, 'assets', 'Dialog'))
    os.makedirs(os.path.join(d, 'game'))
    with open(os.path.join(d, 'assets', 'CSV', 'TranslationText.txt'), 'w', encoding='utf-8') as f:
        f.write('中文原文|繁体|英文|日文|泰文\nZH|TW|EN|JP|TH\nstring|string|string|string|string\n')
        f.writelines('%s|%s|||\n' % r for r in rows)
    tree = {"name": "Dialog", "components": [], "children": [label(*l) for l in labels]}
    with open(os.path.join(d, 'assets', 'Dialog', 'Dialog.json'), 'w', encoding='utf-8') as f:
        json.dump(tree, f, ensure_ascii=False)
    with open(os.path.join(d, 'game', 'Dialog.cpp'), 'w', encoding='utf-8') as f:
        f.write(code)
    run = subprocess.run([sys.executable, checker, d], capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


CODE = '''// "注释里的简体" is no text on screen
void Show() {
  Log::Warning("日志里的简体");
  DialogManager::AddTipDialog(GetText("%s"));
  Tip("吃" "饭");
}
'''
GOOD_ROWS = [('获得螳螂', '獲得螳螂'), ('吃饭', '吃飯'), ('网络未初始化', '網路未初始化'), ('干扰', '干擾'),
             ('精良', '精良'), ('传说', '傳說'), ('观看视频', '觀看影片'), ('点击继续', '點擊繼續')]

failures = []
with tempfile.TemporaryDirectory() as d:
    rc, out = checkout(d, [('获得螳螂', '獲得螳螂'), ('吃饭', '吃饭'), ('干扰', '干擾'), ('精良', '精良'),
                           ('观看视频', '觀看視頻'), ('点击继续', '點擊繼續')],
                       [('Title', '获得螳螂', False), ('Tip', '虫茧孵化', True), ('Ok', '获得螳螂', True)],
                       CODE % '网络未初始化', ['精良', '传说'])
    expect = ['assets/CSV/Quality.txt column Name: "传说" has no translation row',
              'Dialog/Title: label "获得螳螂" is not Traditional',
              'Dialog/Tip: label "虫茧孵化" has a translation component but no translation row',
              'row "吃饭": shown column "吃饭" is not Traditional',
              'row "观看视频": shown column "觀看視頻" is not Traditional in Taiwan usage (OpenCC: "觀看影片")',
              'game/Dialog.cpp:4: code text without a translation row "网络未初始化" is not Traditional',
              'game/Dialog.cpp:5: code text "吃饭" shown as "吃饭" is not Traditional']
    missing = [e for e in expect if e not in out]
    unexpected = [t for t in ('日志', '注释', 'Dialog/Ok', '干擾', '"12/30"', '點擊') if t in out]
    if rc != 1 or missing or unexpected:
        failures.append('bad checkout: exit %d, not reported %s, wrongly reported %s:\n%s'
                        % (rc, missing, unexpected, out))
with tempfile.TemporaryDirectory() as d:
    rc, out = checkout(d, GOOD_ROWS, [('Title', '獲得螳螂', False), ('Ok', '获得螳螂', True), ('N', '12/30', False),
                                          ('Early', '獲得螳螂', True)],
                       CODE % '网络未初始化', ['精良', '传说'])
    if rc != 0:
        failures.append('mended checkout refused (exit %d):\n%s' % (rc, out))
sys.exit('\n'.join(failures) if failures else 0)
