#!/usr/bin/env python3
"""Fails when a library of the game links, or includes a header of, one above it.

The order, bottom to top: engine, the game folders of ORDER, app. A folder may use only those
before it; a higher one is reached through a seam that it installs at boot. Folders of the
order that do not exist yet are skipped; a game folder outside the order is an error, and so is
a folder loop in game/CMakeLists.txt that differs from the order.

Usage: check_layers.py [source root]   (default: the checkout this script lies in)
"""
import pathlib
import re
import sys

ORDER = ["core", "staticdata", "ui", "model", "platform", "widgets", "battlefield", "combat", "breeding",
         "battle", "mainscreen", "collection", "heroes", "modes", "start"]

SOURCE_SUFFIXES = {".cpp", ".hpp", ".h", ".cc", ".inc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]((engine|game|app)/([A-Za-z0-9_]+)?[^">]*)[">]', re.M)
LINK_CALL = re.compile(r"\b(mantis_library|target_link_libraries)\s*\(([^)]*)\)", re.S)
GAME_LIB = re.compile(r"\bgame_([A-Za-z0-9]+)\b")
FOLDER_LOOP = re.compile(r"foreach\s*\(\s*dir\s+([^)]*)\)")


def layer_of(top, folder):
    """Rank of a layer: engine 0, game folders 1.., app last; None for a folder outside the order."""
    if top == "engine":
        return 0
    if top == "app":
        return len(ORDER) + 1
    if folder in ORDER:
        return ORDER.index(folder) + 1
    return None


def name_of(top, folder):
    return f"game/{folder}" if top == "game" else top


def layers(root):
    """(top, folder, path) of every layer that exists under root."""
    out = []
    if (root / "engine").is_dir():
        out.append(("engine", None, root / "engine"))
    game = root / "game"
    if game.is_dir():
        for d in sorted(p for p in game.iterdir() if p.is_dir()):
            out.append(("game", d.name, d))
    if (root / "app").is_dir():
        out.append(("app", None, root / "app"))
    return out


def strip_cmake_comments(text):
    return "\n".join(line.split("#", 1)[0] for line in text.splitlines())


def check(root):
    root = pathlib.Path(root)
    problems = []
    loop_file = root / "game" / "CMakeLists.txt"
    if loop_file.is_file():
        m = FOLDER_LOOP.search(strip_cmake_comments(loop_file.read_text(encoding="utf-8")))
        if m and m.group(1).split() != ORDER:
            problems.append(f"game/CMakeLists.txt: the folder loop ({' '.join(m.group(1).split())}) "
                            f"differs from the layer order ({' '.join(ORDER)})")
    for top, folder, path in layers(root):
        own = layer_of(top, folder)
        here = name_of(top, folder)
        if own is None:
            problems.append(f"{here}: folder outside the layer order ({' '.join(ORDER)})")
            continue
        for f in sorted(path.rglob("*")):
            if not f.is_file():
                continue
            rel = f.relative_to(root).as_posix()
            if f.suffix in SOURCE_SUFFIXES:
                for m in INCLUDE.finditer(f.read_text(encoding="utf-8", errors="replace")):
                    other_top, other_folder = m.group(2), m.group(3)
                    if other_top == "game" and other_folder == folder:
                        continue
                    if other_top == top and top != "game":
                        continue
                    other = layer_of(other_top, other_folder)
                    if other is None or other > own:
                        problems.append(f"{rel}: {here} includes {m.group(1)}; "
                                        f"{name_of(other_top, other_folder)} is above it")
            elif f.name == "CMakeLists.txt" and top != "app":
                text = strip_cmake_comments(f.read_text(encoding="utf-8"))
                for call in LINK_CALL.finditer(text):
                    for lib in GAME_LIB.findall(call.group(2)):
                        if top == "game" and lib == folder:
                            continue
                        other = layer_of("game", lib)
                        if other is None or other > own:
                            problems.append(f"{rel}: {here.replace('/', '_')} links game_{lib}, which is above it")
    return problems


def main(argv):
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(f"layer check: {len(problems)} upward use(s)")
        return 1
    print("layer check: every library uses only those below it")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
