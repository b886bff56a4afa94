"""The template paths the code loads by name, read from the code's own lists so that each is written
once: game/core/TemplatePaths.hpp (templates and skeletons loaded by path, as attributes of this
module under the same names) and the DIALOG entries of game/core/ConstantList.inc (DIALOGS: field ->
path). A line of either list that this reader no longer understands is an error, not a skipped name."""
import os
import re

SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
PATH_LINE = re.compile(r'^inline constexpr std::string_view (\w+) = "([^"]+)";$')
DIALOG_LINE = re.compile(r'^DIALOG\("([^"]+)", (\w+)\)$|^DIALOG_FILE\("([^"]+)", (\w+), "([^"]+)"\)$')
EXTENSION = re.compile(r'^#define MANTIS_TEMPLATE_EXTENSION "([^"]+)"$', re.M)


def _entries(source, name, prefix, pattern):
    """The matches of every line of game/core/<name> that starts with prefix."""
    with open(os.path.join(source, "game", "core", name), encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith(prefix):
                m = pattern.match(line)
                if not m:
                    raise ValueError("%s: not an entry line: %s" % (name, line))
                yield m


def paths(source=SOURCE):
    """Name -> path of TemplatePaths.hpp."""
    out = {m.group(1): m.group(2) for m in _entries(source, "TemplatePaths.hpp", "inline ", PATH_LINE)}
    if not out:
        raise ValueError("TemplatePaths.hpp names no path")
    return out


def dialogs(source=SOURCE):
    """Field -> template path of every dialog ConstantList.inc names."""
    with open(os.path.join(source, "game", "core", "Constant.hpp"), encoding="utf-8") as f:
        ext = EXTENSION.search(f.read()).group(1)
    out = {}
    for m in _entries(source, "ConstantList.inc", "DIALOG", DIALOG_LINE):
        if m.group(1):
            out[m.group(2)] = "Dialog/%s/%s%s" % (m.group(1), m.group(2), ext)
        else:
            out[m.group(4)] = "Dialog/%s/%s%s" % (m.group(3), m.group(5), ext)
    return out


globals().update(paths())
DIALOGS = dialogs()
