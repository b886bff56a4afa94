"""The script of the generated templates' labels. A label written by the code (its object is named by
a component of the template) gets the Traditional text of its translation row as its placeholder;
any other label keeps its source text and gets the translation component, which shows the row's
Traditional text. A label without a row stays as it is (tools/check_traditional_text.py names it).
Lines of a label with several lines are looked up one by one and written in Traditional."""
import os
import re

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "CSV", "TranslationText.txt")
CJK = re.compile("[\u4e00-\u9fa5]")
TRANSLATING = ("OnComponentTranslationText", "OnComponentTranslationTextMeshPro")
_rows = None


def rows():
    """ZH -> TW of the translation table, the first row of a text winning as in the game."""
    global _rows
    if _rows is None:
        _rows = {}
        with open(TABLE, encoding="utf-8") as f:
            for line in [x for x in re.split(r"[\r\n]", f.read()) if x][3:]:
                cells = line.split("|")
                if len(cells) >= 2 and cells[1]:
                    _rows.setdefault(cells[0], cells[1])
    return _rows


def _strings(v):
    if isinstance(v, str):
        yield v
    elif isinstance(v, list):
        for x in v:
            yield from _strings(x)
    elif isinstance(v, dict):
        for x in v.values():
            yield from _strings(x)


def localise(tree):
    """tree with its labels in the player's script (changed in place and returned)."""
    named = set()

    def refs(n, path):
        for c in n.get("components", []):
            for s in _strings({k: v for k, v in c.items() if k != "$type"}):
                named.add(s)
                named.add(path + "/" + s if path else s)
        for ch in n.get("children", []):
            refs(ch, ch["name"] if not path else path + "/" + ch["name"])

    def walk(n, path):
        comps = n.get("components", [])
        for c in comps:
            text = c.get("text") if c.get("$type") == "Text" else None
            if not isinstance(text, str) or not CJK.search(text) or any(x.get("$type") in TRANSLATING for x in comps):
                continue
            lines = text.split("\n")
            if path in named or len(lines) > 1:
                if all(ln in rows() or not CJK.search(ln) for ln in lines):
                    c["text"] = "\n".join(rows().get(ln, ln) for ln in lines)
            elif text in rows():
                comps.append({"$type": "OnComponentTranslationText"})
            break
        for ch in n.get("children", []):
            walk(ch, ch["name"] if not path else path + "/" + ch["name"])

    refs(tree, "")
    walk(tree, "")
    return tree
