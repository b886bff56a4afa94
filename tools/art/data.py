"""The design tables the pictures are drawn from (the tables under assets/CSV, read as the game reads them)."""
import os

from art import mantis

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))


def table(name):
    with open(os.path.join(ROOT, "CSV", name + ".txt"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    cols = lines[1].split("|")
    out = []
    for line in lines[3:]:
        if not line.strip():
            continue
        cells = line.split("|")
        out.append({c: (cells[i] if i < len(cells) else "") for i, c in enumerate(cols)})
    return out


def num(s, default=0):
    try:
        return int(s)
    except ValueError:
        return default


class Data:
    def rows(self, name):
        return table(name)

    def __init__(self):
        self.parts = {r["Id"]: r for r in table("MantisBodyParts")}
        self.types = table("MantisType")
        self.props = table("Prop")
        self.heroes = table("MantisHero")
        self.skills = table("Skill")
        # The game shows a table's name through the translation table: a picture that carries one does too.
        self.translations = {}
        for r in table("TranslationText"):
            self.translations.setdefault(r["ZH"], r["TW"])
        self.quality_names = {num(r["Quality"]): self.shown(r["Name"]) for r in table("Quality")}
        self.hero_by_icon = {r["Icon"]: r for r in self.heroes}
        # Mod -> (type id, part row): the type that first names the part gives its look.
        self.mod_owner = {}
        for t in self.types:
            for col in ("AccessoryHead", "AccessoryClaw", "AccessoryBody"):
                p = self.parts.get(t[col])
                if p and p["Mod"] not in self.mod_owner:
                    self.mod_owner[p["Mod"]] = (t["Id"], p)
        for p in self.parts.values():
            self.mod_owner.setdefault(p["Mod"], (p["Id"], p))

    def shown(self, zh):
        return self.translations.get(zh) or zh

    def part_style(self, mod):
        type_id, p = self.mod_owner[mod]
        return mantis.style_for(type_id, num(p["Quality"], 107), num(p["CareerTendency"], 1), mod)

    def type_styles(self, t):
        styles = {}
        for col in ("AccessoryHead", "AccessoryBody", "AccessoryClaw"):
            p = self.parts.get(t[col])
            if p and num(p["Position"]) in (1, 2, 3):
                styles[num(p["Position"])] = self.part_style(p["Mod"])
        return styles
