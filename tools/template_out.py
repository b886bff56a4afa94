"""Where the template generators write. Their inputs (the design tables, the hand-kept templates)
are always read from assets/; their output goes to assets/ too unless tools/make_templates.py names
another folder (the regeneration check writes into a temporary one). Every file written is noted,
so the driver knows which committed files are generated."""
import json
import os

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
_root = ASSETS
written = []


def set_root(folder):
    global _root
    _root = folder


def root():
    return _root


def path(rel):
    """The file to write rel to (its folder made)."""
    rel = rel.replace(os.sep, "/")
    full = os.path.join(_root, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    if rel not in written:
        written.append(rel)
    return full


def write_json(rel, tree):
    """tree as every template is written: UTF-8, one-space indent, a final newline."""
    with open(path(rel), "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")
