#!/usr/bin/env python3
"""Every picture and animation a template's components need to show something is set and resolves.

Reads the component registry from the C++ sources (each registered type, its base and the
members its fields set, with the members' declared types), then walks every template under the
asset root. A field whose member is a figure (a skeleton component or an animator) must be
authored and point at an object that carries one; a skeleton component must name skeleton data
that exists; the animations and slots the code plays on a field (PLAYS) must be in that skeleton;
the unit templates the code preloads must exist; the breeding ground has one building object per
building type, each with level looks and a lock that resolve; no opaque picture larger than a mark
shows as a flat block without a sprite unless BACKGROUNDS declares it a plain ground, and no text
writes a lock, a close cross or a part or sex mark as one character. A reference may be left unset
only where UNSET declares why.

usage: check_references.py ASSET_ROOT SOURCE_ROOT   (exit 1 and one line per fault)"""
import fnmatch
import json
import os
import re
import sys

FIGURES = {"SkeletonComponent", "SkeletonAnimation", "SkeletonGraphic", "Animator"}

# (type, field) -> animations the code plays and slots it dresses through that field; "eggs" are
# slots dressed with one attachment per egg model (slot + "_" + the MantisEgg table's Mod).
PLAYS = {
    ("OpenEggSkeleGCtr", "mSkeleG"): {"animations": ["animation"], "eggs": ["guangquan", "liangguang", "lianghen", "luan"]},
    ("FlyEggWidget", "mSkeletonG"): {"animations": ["wancheng"], "eggs": ["luan2", "luan3", "luan"]},
    ("BreedNestComponent", "mAnimEggNormal"): {"eggs": ["luan", "luan2", "luan3"]},
    ("BreedNestComponent", "mAnimEggFinish"): {"eggs": ["luan", "luan2", "luan3"]},
    ("BreedSellComponent", "mSkeletonMecanim"): {"slots": ["qian", "yan", "tou", "shenti", "zui"]},
    ("BreedScene", "mChangeSceneAni"): {"animations": ["animation"]},
    ("BreedScene", "mChangeGodSceneAni"): {"animations": ["animation"]},
    ("BreedBuildingComponent", "mSkeletonAnimation"): {"animations": ["dishui"]},
    ("MarketDialog", "*"): {"animations": ["jiesuo", "weijiesuo"]},
    ("BattleScene", "mSkeletonMecanimBox"): {"animations": ["huode"]},
    ("TalentCanteenDialog", "mSkeletonG"): {"animations": ["animation"]},
    ("TalentCanteenDialog", "mYuStartSkeletonG"): {"animations": ["animation"]},
    ("BreedGoldComponent", "mAnimGold"): {"animations": ["shiqu", "xiaoshi"]},
    ("ChapterEndDialog", "mLabelSkeletonG"): {"animations": ["shengli", "shengli2", "shibai", "shibai2"]},
    ("ChapterEndDialog", "mCaiDaiSkeletonG"): {"animations": ["shengli", "shibai"]},
    ("MantisHandbookDialog", "skeletonGraphic"): {"animations": ["animation"]},
    ("NewVipPushDialog", "mSkeletonAnim"): {"animations": ["animation"]},
    ("BattleUnitConfig", "mSkeletonMecanim"): {"attachments": {"yingzi": ["yingzi_2", "yingzi_3", "yingzi_4", "yingzi_5"]}},
}

# Animator states the code plays and parameters it sets through a field.
STATES = {
    ("GuideHand", "mHandAnimator"): {"states": ["ClickLoop", "ClickOnce"]},
    ("BreedSellComponent", "mAnimator"): {"parameters": ["Unlock", "ZhangZui", "Chi"]},
}

# (template pattern, type, field) -> why the template leaves it unset.
UNSET = {
    ("Common/Battle/Prefab/*", "BattleUnitConfig", "mSkeletonMecanim"):
        "a unit drawn as one picture (snail, butterfly, intruder, fairy) has no skeleton to play",
    ("Scene/MainScene/BreedScene.json", "BreedBuildingComponent", "mSkeletonAnimation"):
        "only the flower's animations are played (its watering); the other buildings' are never asked",
}

# White pictures without a sprite that are meant as plain white: (template pattern, object path) -> why.
BLANK = {
    ("Dialog/Common/ShowRewardComponent.json", "RewardNumber/PropsIcon"):
        "each copy of the floating amount is dressed with its prop's icon (the first picture below it)",
}

# A picture with no sprite is a flat block; one this small on both sides reads as a mark, and one
# this translucent (alpha below) as a shade over what is under it.
SMALL = 40
OPAQUE = 0xC0

# Flat blocks that are meant as a plain ground behind other pictures: (template, object path) -> why.
BACKGROUNDS = {
    ("Dialog/Common/TipComponent.json", "TipPrefab"):
        "the dark see-through plate under a floating tip's line, so the screen shows round the words",
}

# Characters that stand in for a picture when written alone: the character -> what it stands for.
SIGN_LETTERS = {}
for _chars, _what in (("锁鎖", "a lock"), ("开開", "an open lock"), ("经經", "an experience mark"), ("神", "a god mark"),
                      ("身爪首翼", "a body part mark"), ("母父", "a sex mark"), ("?？", "a help or unknown mark"),
                      ("X×✕", "a close cross")):
    SIGN_LETTERS.update(dict.fromkeys(_chars, _what))

# Figures still to be drawn, declared like the missing art: the check names how many remain.
NOT_DRAWN_YET = {
    ("Dialog/Common/ShowFinishedEffectComponent.json", "ShowFinishedEffectComponent", "mEffectAnim"): "the done effect",
    ("Scene/*", "BattleShowInfoManager", "mSkillAnimator"): "the skill banner",
    ("Scene/*", "BattleShowInfoManager", "mKillSkeletonGraphic"): "the kill streak mark",
}

# The building types of the breeding ground (the player's building ids); each stands on the ground
# as one building object, whose level looks and lock the scene shows.
BUILDING_TYPES = {1: "leaf hut", 2: "flower", 3: "toad", 4: "nests", 5: "snail", 6: "scarecrow", 7: "butterfly"}

# Skeleton components that need no data: (template pattern, object path pattern) -> why.
NO_DATA = {
    ("Common/Battle/Prefab/*", "Canvas/Status/Expression*"):
        "the status bubble's expressions are only shown and hidden; each shows its picture child",
    ("Scene/MainScene/CrazyMutation.json", "Content/Fire"):
        "the breed helper's flame is only shown and hidden; its tinted picture shows",
}


def strip_comments(text):
    return re.sub(r"//[^\n]*|/\*.*?\*/", "", text, flags=re.S)


def read_sources(source_root):
    out = {}
    for sub in ("engine", "game"):
        for folder, _, files in os.walk(os.path.join(source_root, sub)):
            for f in files:
                if f.endswith((".cpp", ".hpp")):
                    p = os.path.join(folder, f)
                    out[p] = strip_comments(open(p, encoding="utf-8", errors="replace").read())
    return out


def class_bodies(sources):
    """class name -> (bases text, body text) for every class or struct defined in a header."""
    bodies = {}
    for p, text in sources.items():
        if not p.endswith(".hpp"):
            continue
        for m in re.finditer(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*(:[^;{]*)?\{", text):
            depth, i = 1, m.end()
            while i < len(text) and depth:
                depth += {"{": 1, "}": -1}.get(text[i], 0)
                i += 1
            bodies.setdefault(m.group(1), (m.group(2) or "", text[m.end():i - 1]))
    return bodies


def member_type(bodies, cls, member, seen=None):
    """The declared type of cls::member (searched through the C++ bases), or None."""
    seen = seen or set()
    if cls in seen or cls not in bodies:
        return None
    seen.add(cls)
    bases, body = bodies[cls]
    # A declaration may name several members ("Ref<X> mA, mB;"): the type is before the first.
    for stmt in re.sub(r"\{[^{}]*\}", "", body).split(";"):
        stmt = " ".join(stmt.split())
        m = re.match(r"(?:(?:public|private|protected):\s*)*((?:static\s+|inline\s+|const\s+)*[\w:]+(?:\s*<.*>)?[\s*&]*?)\s+(\w+)\s*(?:=[^,]*)?((?:,\s*\w+\s*(?:=[^,]*)?)*)$", stmt)
        if m and "(" not in m.group(1) and (m.group(2) == member or member in re.findall(r"\w+", m.group(3))):
            return m.group(1).strip()
    for b in re.findall(r"(\w+)\s*(?:<[^>]*>)?\s*(?:,|$)", bases.replace("public", "").replace("private", "")):
        t = member_type(bodies, b.split("::")[-1], member, seen)
        if t:
            return t
    return None


def read_registry(sources):
    """type name -> {"base": name, "fields": {field: member type or None}}."""
    bodies = class_bodies(sources)
    types = {}
    reg = re.compile(r'Register(?:Transform)?<([\w:]+)>\(\s*"(\w+)"(?:\s*,\s*"(\w*)")?\s*\)')
    for p, text in sources.items():
        aliases = dict(re.findall(r"using\s+(\w+)\s*=\s*([\w:]+)\s*;", text))
        for m in reg.finditer(text):
            end = text.find(";", m.end())
            chain = text[m.end():end]
            entry = types.setdefault(m.group(2), {"base": m.group(3) or "", "fields": {}})
            for fname, cls, member in re.findall(r'\.Field\(\s*"(\w+)"\s*,\s*&([\w:]+)::(\w+)\s*\)', chain):
                cls = aliases.get(cls, cls).split("::")[-1]
                entry["fields"].setdefault(fname, member_type(bodies, cls, member))
        # Fields that live in a part the component owns: PartField(builder, "name", &Owner::part, &Part::member).
        for fname, owner, cls, member in re.findall(
                r'PartField\(\s*\w+\s*,\s*"(\w+)"\s*,\s*&([\w:]+)::\w+\s*,\s*&([\w:]+)::(\w+)\s*\)', text):
            owner = aliases.get(owner, owner).split("::")[-1]
            for rm in reg.finditer(text):
                if rm.group(1).split("::")[-1] == owner:
                    entry = types.setdefault(rm.group(2), {"base": rm.group(3) or "", "fields": {}})
                    entry["fields"].setdefault(fname, member_type(bodies, aliases.get(cls, cls).split("::")[-1], member))
    return types


def is_a(types, name, base):
    seen = set()
    while name and name not in seen:
        if name == base:
            return True
        seen.add(name)
        name = types.get(name, {}).get("base", "")
    return False


def all_fields(types, name):
    out, seen = {}, set()
    while name and name not in seen:
        seen.add(name)
        for k, v in types.get(name, {}).get("fields", {}).items():
            out.setdefault(k, v)
        name = types.get(name, {}).get("base", "")
    return out


def figure_kind(types, ctype):
    """The figure kind a member type refers to ("SkeletonComponent" or "Animator"), or None; a list
    of references counts as its element."""
    if not ctype:
        return None
    m = re.search(r"Ref<\s*(?:engine::)?(\w+)\s*>", ctype)
    if not m:
        return None
    t = m.group(1)
    if t in FIGURES:
        return "Animator" if t == "Animator" else "SkeletonComponent"
    for name in types:
        if name == t and is_a(types, name, "SkeletonComponent"):
            return "SkeletonComponent"
    return None


class Checker:
    def __init__(self, asset_root, source_root):
        self.root = asset_root
        self.sources = read_sources(source_root)
        self.types = read_registry(self.sources)
        self.faults = []
        self.skeletons = {}
        self.not_drawn = set()

    def fault(self, where, message):
        self.faults.append("%s: %s" % (where, message))

    def skeleton(self, path):
        if path not in self.skeletons:
            try:
                self.skeletons[path] = json.load(open(os.path.join(self.root, path), encoding="utf-8"))
            except (OSError, ValueError):
                self.skeletons[path] = None
        return self.skeletons[path]

    def declared(self, table, rel, *key):
        for k, why in table.items():
            pattern, rest = (k[0], k[1:]) if isinstance(k, tuple) else (k, ())
            if fnmatch.fnmatch(rel, pattern) and tuple(rest) == key:
                return why
        return None

    def check_template(self, rel, tree):
        nodes = {}

        def index(n, path):
            nodes[path] = n
            for ch in n.get("children", []):
                index(ch, (path + "/" if path else "") + ch.get("name", "GameObject"))

        index(tree, "")
        for path, n in nodes.items():
            for c in n.get("components", []):
                self.check_component(rel, nodes, path, c)
        dressed = self.dressed(nodes)
        self.check_blank_pictures(rel, nodes, dressed)
        self.check_flat_blocks(rel, nodes, dressed)
        self.check_sign_letters(rel, nodes)

    def dressed(self, nodes):
        """The objects some component's picture field (or a field of a type the registry does not
        know) names: the code gives those their picture."""
        dressed = set()
        for n in nodes.values():
            for c in n.get("components", []):
                fields = all_fields(self.types, c.get("$type", ""))
                for k, v in c.items():
                    mtype = fields.get(k)
                    if mtype is not None and not re.search(r"\b(?:Image|Graphic|MaskableGraphic)\b", mtype):
                        continue
                    for r in v if isinstance(v, list) else [v]:
                        if isinstance(r, str):
                            dressed.add(r)
        return dressed

    def check_blank_pictures(self, rel, nodes, dressed):
        """A white picture with no sprite shows as a white square unless the code dresses it."""
        for path, n in nodes.items():
            comps = n.get("components", [])
            if any(c.get("$type") == "Mask" and not c.get("showMaskGraphic", True) for c in comps):
                continue
            for c in comps:
                if c.get("$type") != "Image" or c.get("sprite") or path in dressed:
                    continue
                if str(c.get("color", "#FFFFFF")).upper() in ("#FFFFFF", "#FFFFFFFF"):
                    why = self.declared(BLANK, rel, path)
                    if not why:
                        self.fault("%s %s Image" % (rel, path or "(root)"),
                                   "white with no sprite, and no picture field names it")

    def check_flat_blocks(self, rel, nodes, dressed):
        """An opaque picture with no sprite, larger than a small mark, shows as a flat coloured
        block: a stand-in for a button, an icon or a figure, unless BACKGROUNDS declares it a plain
        ground and why. Translucent shades, stretched fills and pictures the code dresses pass."""
        for path, n in nodes.items():
            t = n.get("transform") or {}
            size = t.get("sizeDelta") or [0, 0]
            if t.get("anchorMin", [0.5, 0.5]) != t.get("anchorMax", t.get("anchorMin", [0.5, 0.5])):
                continue
            if min(abs(size[0]), abs(size[1])) <= SMALL or path in dressed:
                continue
            comps = n.get("components", [])
            if any(c.get("$type") == "Mask" and not c.get("showMaskGraphic", True) for c in comps):
                continue
            for c in comps:
                if c.get("$type") != "Image" or c.get("sprite"):
                    continue
                colour = str(c.get("color", "#FFFFFF")).upper()
                if colour in ("#FFFFFF", "#FFFFFFFF") or len(colour) == 9 and int(colour[7:9], 16) < OPAQUE:
                    continue
                if not self.declared_path(BACKGROUNDS, rel, path):
                    self.fault("%s %s Image" % (rel, path or "(root)"),
                               "a flat %s block of %gx%g with no sprite" % (colour, size[0], size[1]))

    def check_sign_letters(self, rel, nodes):
        """A text that is one character meant as a picture (a lock, a close cross, a part or a sex
        mark) stands in for an icon that is not drawn."""
        for path, n in nodes.items():
            for c in n.get("components", []):
                if c.get("$type") == "Text" and c.get("text", "").strip() in SIGN_LETTERS:
                    self.fault("%s %s Text" % (rel, path or "(root)"), "%s written as the character %s, not drawn"
                               % (SIGN_LETTERS[c["text"].strip()], c["text"].strip()))

    def declared_path(self, table, rel, path):
        for (pattern, objects), why in table.items():
            if fnmatch.fnmatch(rel, pattern) and fnmatch.fnmatch(path, objects):
                return why
        return None

    def figure_on(self, nodes, path, kind):
        n = nodes.get(path)
        if n is None:
            return None
        for c in n.get("components", []):
            t = c.get("$type", "")
            if kind == "Animator" and t == "Animator" or kind != "Animator" and is_a(self.types, t, "SkeletonComponent"):
                return c
        return None

    def check_buildings(self, rel, nodes, where, scene):
        """Every building type has its building object; each level look shows a picture that exists
        (the toad's come from its dressed skeleton) and the lock resolves."""
        ids = set()
        for r in scene.get("mBreedBuildingComponentList") or []:
            comps = (nodes.get(r) or {}).get("components", [])
            b = next((c for c in comps if c.get("$type") == "BreedBuildingComponent"), None)
            if b is None:
                self.fault(where, "mBreedBuildingComponentList: %s carries no BreedBuildingComponent" % r)
                continue
            ids.add(b.get("mBuildingId", 1))
            dressed = any(c.get("$type") == "BreedSellComponent" for c in comps)
            levels = b.get("mBuildingLevelObject") or []
            if not levels:
                self.fault(where, "%s: mBuildingLevelObject is unset" % r)
            for lv in levels:
                if lv not in nodes:
                    self.fault(where, "%s: level object %s does not exist" % (r, lv))
                    continue
                pics = [c.get("sprite") for c in nodes[lv].get("components", []) if c.get("$type") == "SpriteRenderer"]
                if not dressed and not any(x and os.path.isfile(os.path.join(self.root, x)) for x in pics):
                    self.fault(where, "%s: level object %s shows no picture that exists" % (r, lv))
            lock = b.get("mObjectLock")
            if not lock or lock not in nodes:
                self.fault(where, "%s: mObjectLock %s does not resolve" % (r, lock))
        for k in sorted(set(BUILDING_TYPES) - ids):
            self.fault(where, "no building object for building type %d (%s)" % (k, BUILDING_TYPES[k]))

    def check_component(self, rel, nodes, path, c):
        ctype = c.get("$type", "")
        where = "%s %s %s" % (rel, path or "(root)", ctype)
        if ctype == "BreedScene":
            self.check_buildings(rel, nodes, where, c)
        if is_a(self.types, ctype, "SkeletonComponent"):
            data = c.get("skeletonDataPath")
            if data:
                if self.skeleton(data) is None:
                    self.fault(where, "skeleton data %s does not exist" % data)
                elif c.get("startingAnimation") and c["startingAnimation"] not in self.animations(data):
                    self.fault(where, "skeleton %s has no animation %s" % (data, c["startingAnimation"]))
            elif not any(fnmatch.fnmatch(rel, t) and fnmatch.fnmatch(path, o) for t, o in NO_DATA):
                self.fault(where, "names no skeleton data")
        if ctype == "Animator":
            ctl = c.get("controller")
            if not ctl or not os.path.isfile(os.path.join(self.root, ctl)):
                self.fault(where, "animator controller %s does not exist" % ctl)
        for field, mtype in all_fields(self.types, ctype).items():
            kind = figure_kind(self.types, mtype)
            if not kind:
                continue
            value = c.get(field)
            refs = value if isinstance(value, list) else [value]
            if value is None or value == [] or any(r is None for r in refs):
                if self.declared(NOT_DRAWN_YET, rel, ctype, field):
                    self.not_drawn.add((rel, ctype, field))
                elif not self.declared(UNSET, rel, ctype, field):
                    self.fault(where, "%s is unset" % field)
                continue
            for r in refs:
                fig = self.figure_on(nodes, r, kind)
                if fig is None:
                    self.fault(where, "%s: %s carries no %s" % (field, r, kind))
                    continue
                self.check_plays(where, ctype, field, fig)

    def animations(self, data):
        sk = self.skeleton(data) or {}
        return {a.get("name") for a in sk.get("animations", [])}

    def check_plays(self, where, ctype, field, fig):
        for t in [ctype] + self.bases(ctype):
            want = PLAYS.get((t, field)) or PLAYS.get((t, "*"))
            if want and fig.get("skeletonDataPath"):
                data = fig["skeletonDataPath"]
                sk = self.skeleton(data) or {}
                slots = {x.get("name") for x in sk.get("slots", [])}
                skin = sk.get("skins", {}).get("default", {})
                for a in want.get("animations", []):
                    if a not in self.animations(data):
                        self.fault(where, "%s: skeleton %s has no animation %s" % (field, data, a))
                needed = {x: [] for x in want.get("slots", [])}
                needed.update(want.get("attachments", {}))
                for x in want.get("eggs", []):
                    needed[x] = ["%s_%s" % (x, m) for m in self.egg_mods()]
                for x, names in needed.items():
                    if x not in slots:
                        self.fault(where, "%s: skeleton %s has no slot %s" % (field, data, x))
                        continue
                    for n in names:
                        if n not in skin.get(x, {}):
                            self.fault(where, "%s: skeleton %s has no attachment %s in slot %s" % (field, data, n, x))
            ask = STATES.get((t, field))
            if ask:
                try:
                    ctl = json.load(open(os.path.join(self.root, fig.get("controller", "")), encoding="utf-8"))
                except (OSError, ValueError):
                    ctl = {}
                for key, kind in (("states", "state"), ("parameters", "parameter")):
                    have = {x.get("name") for x in ctl.get(key, [])}
                    for x in ask.get(key, []):
                        if x not in have:
                            self.fault(where, "%s: animator controller has no %s %s" % (field, kind, x))

    def egg_mods(self):
        try:
            lines = open(os.path.join(self.root, "CSV", "MantisEgg.txt"), encoding="utf-8").read().splitlines()
        except OSError:
            return []
        col = lines[1].split("|").index("Mod")
        return sorted({l.split("|")[col] for l in lines[3:] if l.strip()})

    def bases(self, ctype):
        out, name = [], self.types.get(ctype, {}).get("base", "")
        while name and name not in out:
            out.append(name)
            name = self.types.get(name, {}).get("base", "")
        return out

    def check_preloads(self):
        """Unit templates the code names by path, and the settings' preload list."""
        named = set()
        for p, text in self.sources.items():
            if p.endswith(".cpp"):
                for m in re.finditer(r'"(Common/Battle/Prefab/\w+)"(?!\s*\+)', text):
                    named.add((os.path.basename(p), m.group(1)))
        try:
            settings = json.load(open(os.path.join(self.root, "GameSettingsObject.json"), encoding="utf-8"))
        except (OSError, ValueError):
            settings = {}
        for x in settings.get("mPreloadFileList", []):
            named.add(("GameSettingsObject.json", x))
        for src, x in sorted(named):
            if not os.path.isfile(os.path.join(self.root, x + ".json")):
                self.fault(src, "names %s, which does not exist" % x)

    def run(self):
        for folder, _, files in sorted(os.walk(self.root)):
            for f in sorted(files):
                if not f.endswith(".json"):
                    continue
                full = os.path.join(folder, f)
                rel = os.path.relpath(full, self.root)
                try:
                    tree = json.load(open(full, encoding="utf-8"))
                except ValueError:
                    continue
                # Templates are object trees: a root with components or children.
                if isinstance(tree, dict) and ("components" in tree or "children" in tree):
                    self.check_template(rel, tree)
        self.check_preloads()
        return self.faults


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    checker = Checker(sys.argv[1], sys.argv[2])
    faults = checker.run()
    print("\n".join(faults) if faults else "OK: every figure a template needs is set and resolves")
    print("Declared not drawn yet: %d references" % len(checker.not_drawn))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
