#!/usr/bin/python3
"""Draws the game's pictures into assets/ (Debian's python3-cairo; run through `./dev art`).

The set of pictures comes from what the game names: the design tables (mantis parts, types, props,
hero mantises, skills), the sprite paths in the templates under assets/Dialog and the declared
missing list. A path named there that this script cannot draw stays in assets/missing_art.json.
Same inputs, same bytes. A contact sheet of every mantis type, flat and skeletal, goes to build/art/ (not committed).
The skeleton's pictures are written with the skeleton (make_mantis_skeletons.py)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import bosses, breeding, breedground, breedtouch, breedworld, catch, figures, statue, mantis, items, screens  # noqa: E402
import sprite_paths  # noqa: E402
import template_names  # noqa: E402
from art.data import ROOT, Data, num  # noqa: E402
from art.style import Writer, fitted, surface, text, rgb  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
BUILD = os.path.normpath(os.path.join(HERE, "..", "build", "art"))


def mantis_parts(d, out):
    mods = {}
    for p in d.parts.values():
        mods.setdefault(p["Mod"], num(p["Position"]))
    for mod, pos in sorted(mods.items()):
        st = d.part_style(mod)
        for n in mantis.POSITION_IMAGES.get(pos, []):
            s, ctx = surface(mantis.W, mantis.H)
            mantis.draw_image(ctx, st, n)
            out.png("Common/ImageRes/MantisMinParts/TL_%s_%d.png" % (mod, n), s)
        # The goods icon of a part: the part alone, enlarged onto a square.
        prefix = {1: "icon_head_", 2: "n_hand_", 3: "n_wing_"}.get(pos)
        if prefix:
            def draw(ctx, st=st, pos=pos):
                for n in mantis.POSITION_IMAGES[pos]:
                    if pos == 3 and n in (4, 6, 8):
                        continue
                    ctx.save()
                    mantis.draw_image(ctx, st, n)
                    ctx.restore()
            s = fitted(draw, mantis.W, mantis.H, 120)
            out.png("Common/ImageRes/MantisParts/%s%s.png" % (prefix, mod), s)


def contact_sheet(d):
    cols = 6
    cw, ch = mantis.W + 20, mantis.H + 46
    rows = (len(d.types) + cols - 1) // cols
    s, ctx = surface(cols * cw, rows * ch)
    ctx.set_source_rgb(*rgb("F4EBD0"))
    ctx.paint()
    for i, t in enumerate(d.types):
        x, y = (i % cols) * cw + 10, (i // cols) * ch + 6
        ctx.save()
        ctx.translate(x, y)
        mantis.draw_figure(ctx, d.type_styles(t), wings=True)
        ctx.restore()
        text(ctx, "%s %s Q%s" % (t["Id"], t["Name"], t["Quality"]), x + mantis.W / 2, y + mantis.H + 28, 15,
             rgb("3A2A1A"), bold=False)
    os.makedirs(BUILD, exist_ok=True)
    s.write_to_png(os.path.join(BUILD, "contact_sheet.png"))
    return os.path.join(BUILD, "contact_sheet.png")


def skeleton_sheet(d):
    """Every type's skeletal figure put together from the skeleton file and its pictures (molted),
    as the game dresses it, to lay beside the contact sheet."""
    import cairo
    sk = json.load(open(os.path.join(ROOT, template_names.MantisSkeleton), encoding="utf-8"))
    skin = sk["skins"]["default"]
    k = 0.5  # sheet pixels per skeleton unit
    cols, cw, ch = 6, 220, 206
    rows = (len(d.types) + cols - 1) // cols
    s, ctx = surface(cols * cw, rows * ch)
    ctx.set_source_rgb(*rgb("D8E4C8"))
    ctx.paint()
    for i, t in enumerate(d.types):
        mods = {}
        for col in ("AccessoryHead", "AccessoryBody", "AccessoryClaw"):
            p = d.parts.get(t[col])
            if p and num(p["Position"]) in (1, 2, 3):
                mods[num(p["Position"])] = p["Mod"]
        ox, oy = (i % cols) * cw + cw / 2, (i // cols) * ch + 90
        for slot in sk["slots"]:
            fam = slot["name"].rstrip("0123456789")
            pos = 1 if fam in ("tou", "chujiao") else 2 if fam in ("qianjiao", "qianbi", "dao") else 3
            if pos not in mods:
                continue
            a = skin[slot["name"]].get("%s_%s" % (slot["name"], mods[pos]))
            if not a or not a["image"]:
                continue
            pic = cairo.ImageSurface.create_from_png(os.path.join(ROOT, a["image"]))
            ctx.save()
            ctx.translate(ox + (a["x"] - a["width"] / 2) * k, oy - (a["y"] + a["height"] / 2) * k)
            ctx.scale(a["width"] * k / pic.get_width(), a["height"] * k / pic.get_height())
            ctx.set_source_surface(pic, 0, 0)
            ctx.paint()
            ctx.restore()
        text(ctx, t["Id"], ox, oy + 100, 15, rgb("3A2A1A"), bold=False)
    s.write_to_png(os.path.join(BUILD, "skeleton_sheet.png"))


def main():
    d = Data()
    out = Writer(ROOT)
    mantis_parts(d, out)
    drawn = screens.draw_all(d, out, ROOT)
    drawn = set(drawn) | breeding.draw_all(d, out, ROOT) | breedground.draw_all(d, out, ROOT)
    drawn |= breedtouch.draw_all(d, out, ROOT)
    drawn |= breedworld.draw_all(d, out, ROOT)
    drawn |= catch.draw_all(d, out, ROOT)
    drawn |= statue.draw_all(d, out, ROOT)
    drawn |= figures.draw_all(d, out, ROOT)
    drawn |= bosses.draw_all(d, out, ROOT)
    undrawn = [p for p in items.draw_all(d, out, ROOT, skip=drawn)]
    # What is named but not drawn stays declared missing, so it shows as a placeholder; a declared
    # folder stays as it was until the paths under it are listed here.
    folders = [m for m in sprite_paths.declared_missing(ROOT) if m.endswith("/")]
    with open(os.path.join(ROOT, "missing_art.json"), "w", encoding="utf-8") as f:
        json.dump(sorted(undrawn) + sorted(folders), f, ensure_ascii=False, indent=1)
        f.write("\n")
    sheet = contact_sheet(d)
    skeleton_sheet(d)
    print("wrote %d pictures, %d named paths left declared missing; contact sheet %s"
          % (len(out.written), len(undrawn), sheet))


if __name__ == "__main__":
    main()
