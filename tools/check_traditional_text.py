#!/usr/bin/env python3
"""Every text a player sees must be written in Traditional characters. Checks, under a checkout:
- every template label (assets/**/*.json) as the player sees it: a label with a translation component
  shows its translation-table row (so it needs one, unless it is written as a shown text already),
  any other label shows as written;
- the shown column (TW) of assets/CSV/TranslationText.txt;
- the design-table columns a player sees (TABLE_TEXTS: names the screens and the drawn pictures show
  through the translation table): each text needs a row whose shown column is Traditional;
- the player texts written in the code (string literals with Chinese characters in game/ and app/,
  other than log lines and the internal names listed below): each needs a translation row.
A text passes when OpenCC's Simplified-to-Traditional conversion leaves it as it is, up to the Taiwan
form of a character (吃 for 喫, 群 for 羣) and the few phrases listed in WRONG_S2T, and when the Taiwan
phrase conversion (s2twp) leaves it as it is too: it writes Taiwan's words (影片, 資訊, 登入, 設定),
except for the words in TAIWAN_KEPT, which that conversion would turn into another meaning.
Prints every failing text with its file and exits 1.

Usage: check_traditional_text.py [ROOT]"""
import glob, json, os, re, shutil, subprocess, sys

CJK = re.compile('[\u4e00-\u9fa5]')
TRANSLATING = {'OnComponentTranslationText', 'OnComponentTranslationTextMeshPro'}

# OpenCC's s2t and s2twp turn these correct Traditional phrases into wrong ones (character by character):
# the wrong result on the left is read as the right text on the right.
WRONG_S2T = {
    '幹擾': '干擾',
}

# Words the Taiwan phrase conversion would change that stay as they are, each with its reason.
TAIWAN_KEPT = {
    '通過': 'passing a level or stage (通過第3關); s2twp writes 透過, "by way of"',
    '點擊': "a tap on the screen, Taiwan's own game usage; s2twp writes 點選, choosing from a list",
    '刷新': "rolling new offers or talents, Taiwan's own game usage; s2twp writes 重新整理, reloading a page",
    '類型': 'a kind of item or dungeon; s2twp writes 型別, the programming term',
}

# Design-table columns (table, column) whose texts a player sees, through the translation table.
TABLE_TEXTS = [('Quality', 'Name'), ('MantisType', 'Name'), ('MantisHero', 'Name'), ('Prop', 'Name'), ('Enemy', 'Name'),
               ('PopulationLevel', 'Name')]

# Code whose Chinese literals the player never sees: analytics events and their parameters, and the
# GM build's start-up notice (shown before the translation table has loaded, as written).
INTERNAL_FILES = {
    'game/platform/DataAnalyticsManager.cpp', 'game/platform/DataConstant.hpp', 'game/core/GameSettings.cpp',
}
# Literals of a log line built in a variable, and the battle actions' editor labels.
INTERNAL_TEXTS = {'road = 起点', '|终点', '|路径', '延迟时间：[', ']秒'}
# A statement holding one of these writes a log line or compares a name, not a text on screen.
NOT_SHOWN = re.compile(r'\bLog::|\bLogWarning\b|\bLogError\b|\bstd::cerr\b|\bstd::cout\b|\bfprintf\b')


def opencc(config, texts):
    """Converts each text with the OpenCC configuration; one process for all of them."""
    exe = shutil.which('opencc')
    if not exe:
        sys.exit('check_traditional_text: the opencc tool is missing (Debian package opencc)')
    lines = []
    for t in texts:
        lines.extend(t.split('\n'))
    run = subprocess.run([exe, '-c', config], input='\n'.join(lines) + '\n', capture_output=True, text=True,
                         check=True)
    out = run.stdout.split('\n')
    result, i = [], 0
    for t in texts:
        n = t.count('\n') + 1
        result.append('\n'.join(out[i:i + n]))
        i += n
    return result


def taiwan_phrases(texts):
    """Each text through the Taiwan phrase conversion, the kept words left as they are."""
    kept = sorted(TAIWAN_KEPT, key=len, reverse=True)
    marks = [chr(0xE000 + i) for i in range(len(kept))]  # private-use characters, which OpenCC leaves

    def hide(t):
        for w, m in zip(kept, marks):
            t = t.replace(w, m)
        return t

    def show(t):
        for w, m in zip(kept, marks):
            t = t.replace(m, w)
        return t

    converted = [show(c) for c in opencc('s2twp', [hide(t) for t in texts])]
    for wrong, right in WRONG_S2T.items():
        converted = [c.replace(wrong, right) for c in converted]
    return converted


def not_traditional(texts):
    """The texts (of an iterable) that a conversion changes, each with the first conversion that does."""
    texts = sorted(set(texts))
    converted = opencc('s2t', texts)
    for wrong, right in WRONG_S2T.items():
        converted = [c.replace(wrong, right) for c in converted]
    # Both sides in their Taiwan form: a character the conversion only swaps for a variant passes.
    tw = opencc('t2tw', texts + converted)
    n = len(texts)
    bad = {t: c for t, c, a, b in zip(texts, converted, tw[:n], tw[n:]) if a != b}
    for t, c in zip(texts, taiwan_phrases(texts)):
        if t not in bad and c != t:
            bad[t] = c
    return bad


def load_translation(path):
    """ZH -> TW, first row of a key wins (as the game loads it)."""
    rows = {}
    with open(path, encoding='utf-8') as f:
        lines = [x for x in re.split(r'[\r\n]', f.read()) if x != '']
    for ln in lines[3:]:
        cells = ln.split('|')
        if len(cells) >= 2:
            rows.setdefault(cells[0], cells[1])
    return rows


def table_texts(root, table, column):
    """The Chinese texts of one column of a design table (assets/CSV/<table>.txt: a caption line,
    the column names, the types, then the rows)."""
    path = os.path.join(root, 'assets', 'CSV', table + '.txt')
    if not os.path.exists(path):
        return []
    with open(path, encoding='utf-8') as f:
        lines = [x for x in re.split(r'[\r\n]', f.read()) if x != '']
    if len(lines) < 2 or column not in lines[1].split('|'):
        return []
    i = lines[1].split('|').index(column)
    cells = (ln.split('|') for ln in lines[3:])
    return sorted({c[i] for c in cells if len(c) > i and CJK.search(c[i])})


def shown(rows, text):
    tw = rows.get(text, '')
    return tw if tw else text


def template_labels(root):
    """(file, node path, text, translated) for every Chinese label of every template."""
    out = []

    def walk(node, path, rel):
        comps = node.get('components', []) if isinstance(node, dict) else []
        translated = any(c.get('$type') in TRANSLATING for c in comps)
        for c in comps:
            t = c.get('text') if c.get('$type') == 'Text' else None
            if isinstance(t, str) and CJK.search(t):
                out.append((rel, path, t, translated))
        for ch in node.get('children', []) if isinstance(node, dict) else []:
            walk(ch, path + '/' + str(ch.get('name', '?')), rel)

    for f in sorted(glob.glob(os.path.join(root, 'assets', '**', '*.json'), recursive=True)):
        rel = os.path.relpath(f, root)
        try:
            tree = json.load(open(f, encoding='utf-8'))
        except ValueError:
            continue
        if isinstance(tree, dict) and ('components' in tree or 'children' in tree):
            walk(tree, str(tree.get('name', '')), rel)
    return out


LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {'n': '\n', 't': '\t', '"': '"', '\\': '\\', "'": "'"}


def strip_comments(src):
    """The source with comments blanked, strings kept."""
    out, i, n = [], 0, len(src)
    while i < n:
        c = src[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and src[j] != c and src[j] != '\n':
                j += 2 if src[j] == '\\' else 1
            out.append(src[i:j + 1])
            i = j + 1
        elif src.startswith('//', i):
            j = src.find('\n', i)
            i = n if j < 0 else j
        elif src.startswith('/*', i):
            j = src.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append('\n' * src.count('\n', i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def code_literals(root):
    """(file:line, text) for every Chinese string literal of the code that a player may see."""
    out = []
    files = []
    for d in ('game', 'app'):
        for ext in ('cpp', 'hpp', 'h'):
            files += glob.glob(os.path.join(root, d, '**', '*.' + ext), recursive=True)
    for f in sorted(files):
        rel = os.path.relpath(f, root).replace(os.sep, '/')
        if rel in INTERNAL_FILES or '/tests/' in '/' + rel:
            continue
        src = strip_comments(open(f, encoding='utf-8').read())
        # Adjacent literals are one text ("ab" "cd").
        pieces = []
        for m in LITERAL.finditer(src):
            if pieces and not src[pieces[-1][1]:m.start()].strip():
                pieces[-1] = (pieces[-1][0], m.end(), pieces[-1][2] + m.group(1))
            else:
                pieces.append((m.start(), m.end(), m.group(1)))
        for begin, finish, raw in pieces:
            if not CJK.search(raw):
                continue
            start = max(src.rfind(';', 0, begin), src.rfind('{', 0, begin), src.rfind('}', 0, begin))
            end = src.find(';', finish)
            if NOT_SHOWN.search(src[start + 1:end if end >= 0 else len(src)]):
                continue
            text = re.sub(r'\\(.)', lambda e: ESCAPES.get(e.group(1), e.group(0)), raw)
            if text in INTERNAL_TEXTS:
                continue
            out.append(('%s:%d' % (rel, src.count('\n', 0, begin) + 1), text))
    return out


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..'))
    table = os.path.join(root, 'assets', 'CSV', 'TranslationText.txt')
    rows = load_translation(table)
    problems = []
    checked = []  # (shown text, where, what)

    shown_texts = set(rows.values())
    for rel, path, text, translated in template_labels(root):
        # A label shown before the table loads is written in Traditional: its lookup finds a shown text.
        if translated and text not in rows and text not in shown_texts:
            problems.append('%s %s: label "%s" has a translation component but no translation row' % (rel, path, text))
        shown_text = shown(rows, text) if translated else text
        checked.append((shown_text, '%s %s' % (rel, path), 'label'))
    for zh, tw in rows.items():
        checked.append((tw, 'assets/CSV/TranslationText.txt row "%s"' % zh, 'shown column'))
    for table, column in TABLE_TEXTS:
        for text in table_texts(root, table, column):
            where = 'assets/CSV/%s.txt column %s' % (table, column)
            if text not in rows:
                problems.append('%s: "%s" has no translation row' % (where, text))
            else:
                checked.append((shown(rows, text), where, 'text "%s" shown as' % text))
    for where, text in code_literals(root):
        if text not in rows:
            checked.append((text, where, 'code text without a translation row'))
        else:
            checked.append((shown(rows, text), where, 'code text "%s" shown as' % text))

    bad = not_traditional(t for t, _, _ in checked if t)
    for text, where, what in checked:
        if text in bad:
            problems.append('%s: %s "%s" is not Traditional in Taiwan usage (OpenCC: "%s")' % (where, what, text, bad[text]))
    for p in problems:
        print(p)
    if problems:
        print('%d texts a player sees are not in Traditional characters through the translation table. A template '
              'label: add its row to assets/CSV/TranslationText.txt (ZH source|TW shown) and run its generator in '
              'tools/ again (tools/template_text.py adds the translation component). A code text: look it up '
              'through the table and add its row. A design-table text: add its row (a picture drawn with it '
              'comes from ./dev art). A shown column: write it in Traditional, in Taiwan words (a word that must stay '
              'goes in TAIWAN_KEPT with its reason).' % len(problems))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
