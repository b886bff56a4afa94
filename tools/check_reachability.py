#!/usr/bin/env python3
"""Every screen within reach of the running game.

Lists every dialog and scene template under assets/Dialog and assets/Scene and every registered
component that some template carries, and finds for each its way in: a code path of the game
(outside tests) that opens the template by its path or adds the component, or another reachable
template that holds it. Prefabs elsewhere under assets/ (units, effects, the tutorial driver) are
loaded by their own rules and count as holders that are always in reach. Code inside a component's own methods counts only once that component is reachable, so
a screen opened only from a button nobody places is caught. A template or component nothing opens
must be declared dormant in tools/dormant_screens.json with its reason.

It also fails on any object named "GM..." left active in a template while the shipped settings
keep the GM tools off: such a button would show in a player build.

    check_reachability.py [--list] PROJECT_ROOT
        exit 1 and one line per fault, else a summary; --list names each template's way in
"""
import json
import os
import re
import sys

TEMPLATE_DIRS = ("Dialog", "Scene")
CODE_DIRS = ("game", "app")
CODE_EXT = (".cpp", ".hpp", ".inc", ".h")
# Screens only the GM tools open: their own GM-named parts are meant to show.
GM_FOLDER = "Dialog/GMTool/"

REGISTER = re.compile(r'Register<\s*([\w:]+)\s*>\s*\(\s*"(\w+)"')
CREATE = re.compile(r'\b(?:AddComponent|Manager)<\s*([\w:]+)\s*>')
CPP_DEF = re.compile(r'^[A-Za-z_][\w:<>,*&\s]*?\b(\w+)::~?\w+\s*\(')
FREE_DEF = re.compile(r'^[A-Za-z_][\w:<>,*&\s]*?\b\w+\s*\(')
CLASS_DEF = re.compile(r'^\s*(?:class|struct)\s+(\w+)\b[^;]*$')
CONST_DIALOG = re.compile(r'^\s*DIALOG\("([^"]+)",\s*(\w+)\)')
CONST_DIALOG_FILE = re.compile(r'^\s*DIALOG_FILE\("([^"]+)",\s*(\w+),\s*"([^"]+)"\)')
NAMED_LITERAL = re.compile(r'\b(\w+)\s*=\s*"([^"]*)"')
QUALIFIED_NAMES = {"game/core/TemplatePaths.hpp": "TemplatePaths::"}


def load_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def is_template(doc):
    return isinstance(doc, dict) and "name" in doc and ("components" in doc or "children" in doc)


def templates(assets):
    out = {}
    for top in [""]:
        for dirpath, _, files in os.walk(os.path.join(assets, top)):
            for name in files:
                if not name.endswith(".json"):
                    continue
                path = os.path.join(dirpath, name)
                doc = load_json(path)
                if is_template(doc):
                    out[os.path.relpath(path, assets)[:-5].replace(os.sep, "/")] = doc
    return out


def nodes(doc):
    yield doc
    for child in doc.get("children", []) or []:
        yield from nodes(child)


def strings(value):
    if isinstance(value, dict):
        for v in value.values():
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)
    elif isinstance(value, str):
        yield value


class Code:
    """The game's source lines, each with the class whose method holds it (None: free code)."""

    def __init__(self, root):
        self.lines = []  # (file, number, text, owner)
        for top in CODE_DIRS:
            for dirpath, _, files in os.walk(os.path.join(root, top)):
                for name in sorted(files):
                    if name.endswith(CODE_EXT):
                        self._read(os.path.join(dirpath, name), root)

    def _read(self, path, root):
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        header = not path.endswith(".cpp")
        owner = None
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, raw in enumerate(f, 1):
                text = raw.split("//", 1)[0] if not raw.lstrip().startswith("#include") else ""
                if header:
                    m = CLASS_DEF.match(raw)
                    if m:
                        owner = m.group(1)
                    elif raw.startswith("}"):
                        owner = None
                else:
                    m = CPP_DEF.match(raw)
                    if m:
                        owner = m.group(1)
                    elif FREE_DEF.match(raw) and not raw.startswith(("namespace", "using", "#")):
                        owner = None
                self.lines.append((rel, number, text, owner))


def short(cls):
    return cls.split("::")[-1]


def check(root):
    assets = os.path.join(root, "assets")
    every = templates(assets)
    screens = lambda path: path.split("/", 1)[0] in TEMPLATE_DIRS  # noqa: E731
    tpl = {p: d for p, d in every.items() if screens(p)}
    code = Code(root)
    dormant_path = os.path.join(root, "tools", "dormant_screens.json")
    dormant = load_json(dormant_path) or {}
    faults = []

    # Registered component names, and the class behind each (a registration may use an alias).
    components = {}
    for rel, number, text, owner in code.lines:
        for cls, name in REGISTER.findall(text):
            components[name] = short(cls)
    classes = set(components.values()) | set(components)

    # The names that stand for a template path in code: Constant fields, named literals and the
    # names given to those. A name defined inside a class is used as Class::name or by the class.
    pending = []  # (template path, name, definition file, definition line, owner class or None)
    for rel, number, text, owner in code.lines:
        m = CONST_DIALOG.match(text) or CONST_DIALOG_FILE.match(text)
        if m:
            file = m.group(3) if m.re is CONST_DIALOG_FILE else m.group(2)
            pending.append(("Dialog/%s/%s" % (m.group(1), file), "Constant::" + m.group(2), rel, number, "Constant"))

    # Openers: (kind, where, owner class or source template) per template.
    openers = {path: [] for path in tpl}
    literal = re.compile(r'"((?:Dialog|Scene)/[^"]+?)(?:\.json)?"')
    for rel, number, text, owner in code.lines:
        for value in literal.findall(text):
            if value not in tpl:
                continue
            named = [n for n, v in NAMED_LITERAL.findall(text) if v.startswith(value)]
            if named and rel.replace(os.sep, "/") in QUALIFIED_NAMES:
                # A names header whose entries the code reaches by their namespace.
                pending.append((value, QUALIFIED_NAMES[rel.replace(os.sep, "/")] + named[0], rel, number, "Constant"))
            elif named:
                pending.append((value, named[0], rel, number, owner))
            else:
                openers[value].append(("code", "%s:%d" % (rel, number), owner))
    seen = set()
    while pending:
        path, name, def_rel, def_number, def_owner = pending.pop()
        if (path, name, def_owner) in seen:
            continue
        seen.add((path, name, def_owner))
        bare = name.split("::")[-1]
        word = re.compile(r'(?<![\w:])' + re.escape(name) + r'\b') if "::" in name else None
        scoped = re.compile(r'\b' + re.escape(def_owner) + r'::' + re.escape(bare) + r'\b') if def_owner else None
        plain = re.compile(r'(?<![\w:])' + re.escape(bare) + r'\b')
        alias = re.compile(r'\b(\w+)\s*=\s*' + re.escape(name if "::" in name else bare) + r'\b')
        for rel, number, text, owner in code.lines:
            if (rel, number) == (def_rel, def_number):
                continue
            if word:
                hit = word.search(text)
            elif def_owner and def_owner != "Constant":
                hit = (scoped and scoped.search(text)) or (owner == def_owner and plain.search(text))
            else:
                hit = plain.search(text)
            if not hit:
                continue
            m = alias.search(text)
            if m and m.group(1) != bare:
                pending.append((path, m.group(1), rel, number, owner))
            else:
                openers[path].append(("code", "%s:%d" % (rel, number), owner))
    for src, doc in tpl.items():
        for value in strings(doc):
            target = value[:-5] if value.endswith(".json") else value
            if target in tpl and target != src:
                openers[target].append(("template", src, src))

    # Code that adds a component, or calls into its class from outside (a static factory).
    creators = {}  # component class -> (where, owner of that code)
    static_call = re.compile(r'\b(\w+)::\w+\s*\(')
    for rel, number, text, owner in code.lines:
        for cls in CREATE.findall(text):
            creators.setdefault(short(cls), []).append(("%s:%d" % (rel, number), owner))
        if not CPP_DEF.match(text):
            for cls in static_call.findall(text):
                if cls in classes and cls != owner:
                    creators.setdefault(cls, []).append(("%s:%d" % (rel, number), owner))
    placed = {}  # component name -> templates holding it
    for path, doc in every.items():
        for node in nodes(doc):
            for comp in node.get("components", []) or []:
                if isinstance(comp, dict) and "$type" in comp:
                    placed.setdefault(comp["$type"], set()).add(path)

    # Fixed point: free code is live; a component's code is live once the component is.
    live_t, live_c = {p for p in every if not screens(p)}, set()
    ways = {}  # template -> the opener that first brought it in reach

    def live_owner(owner):
        return owner is None or owner not in classes or owner in live_c

    changed = True
    while changed:
        changed = False
        for path, found in openers.items():
            if path in live_t:
                continue
            for kind, where, owner in found:
                if (kind == "code" and live_owner(owner)) or (kind == "template" and owner in live_t):
                    live_t.add(path)
                    ways[path] = "from " + where + (" (in %s)" % owner if owner else "")
                    changed = True
                    break
        for name, cls in components.items():
            if name in live_c:
                continue
            if placed.get(name, set()) & live_t or any(live_owner(o) for _, o in creators.get(cls, [])):
                live_c.update((name, cls))
                changed = True

    for path in sorted(tpl):
        if path in live_t:
            if path in dormant:
                faults.append("%s: declared dormant but opened by the game; drop it from %s" % (path, dormant_path))
        elif path not in dormant:
            named = ", ".join(w for _, w, _ in openers[path][:3]) or "nothing"
            faults.append("%s: no way in from the running game (named only by: %s)" % (path, named))
    # A component's screen is its template: one left out of reach is named there, so only a
    # dormant declaration that has come alive is a fault of its own.
    for name, cls in sorted(components.items()):
        if name in dormant and name in live_c:
            faults.append("%s: declared dormant but placed or created by the game" % name)
    for key in sorted(dormant):
        if key not in tpl and key not in components:
            faults.append("%s: declared dormant but no such template or component" % key)
        elif not str(dormant[key]).strip():
            faults.append("%s: declared dormant without a reason" % key)

    settings = load_json(os.path.join(assets, "GameSettingsObject.json")) or {}
    if not settings.get("GM_TOOL_ENBALE", False):
        for path, doc in sorted(tpl.items()):
            if path.startswith(GM_FOLDER):
                continue

            def walk(node, trail, active):
                active = active and node.get("active", True)
                here = trail + "/" + node.get("name", "")
                if active and "GM" in node.get("name", ""):
                    faults.append("%s: GM object %s is active while the GM tools are off" % (path, here))
                    return
                for child in node.get("children", []) or []:
                    walk(child, here, active)

            walk(doc, "", True)

    for path in tpl:
        if path not in ways:
            ways[path] = "dormant: " + str(dormant.get(path, "")) if path in dormant else "NONE"
    return faults, ways, len([n for n in components if n in placed])


def main():
    args = [a for a in sys.argv[1:] if a != "--list"]
    if len(args) != 1:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    faults, ways, c = check(args[0])
    t = len(ways)
    if "--list" in sys.argv:
        for path in sorted(ways):
            print("%s: %s" % (path, ways[path]))
    for fault in faults:
        print(fault)
    if faults:
        print("%d fault(s) in %d templates and %d components" % (len(faults), t, c))
        return 1
    print("every one of %d templates and %d components has its way in" % (t, c))
    return 0


if __name__ == "__main__":
    sys.exit(main())
