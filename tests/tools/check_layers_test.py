#!/usr/bin/env python3
"""The layer check over small source trees: a clean tree passes; each upward use fails, naming the pair."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import check_layers  # noqa: E402

LOOP = "foreach(dir " + " ".join(check_layers.ORDER) + ")\nendforeach()\n"


class LayerCheckTest(unittest.TestCase):
    def setUp(self):
        self._dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self._dir.name)
        # Only some folders of the order exist, as in a checkout before the later subsystems.
        self.write("game/CMakeLists.txt", LOOP)
        self.write("engine/core/Object.hpp", '#include "engine/core/Log.hpp"\n')
        self.write("game/core/Log.hpp", '#include "engine/core/Object.hpp"\n')
        self.write("game/model/CMakeLists.txt", "mantis_library(game_model\n  SOURCES UserModel.cpp\n  DEPS game_core)\n")
        self.write("game/model/UserModel.cpp", '#include "game/model/UserModel.hpp"\n#include "game/core/Log.hpp"\n')
        self.write("game/platform/CMakeLists.txt", "mantis_library(game_platform SOURCES Ad.cpp DEPS game_model)\n")
        self.write("game/platform/Ad.cpp", '#include "game/model/UserModel.hpp"\n')
        self.write("app/main.cpp", '#include "game/platform/Ad.hpp"\n')

    def tearDown(self):
        self._dir.cleanup()

    def write(self, rel, text):
        path = self.root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def test_a_tree_that_only_looks_down_passes(self):
        self.assertEqual(check_layers.check(self.root), [])
        self.assertEqual(check_layers.main(["check_layers.py", str(self.root)]), 0)

    def test_each_upward_use_fails_naming_the_pair(self):
        cases = [
            ("an include", "game/model/Offers.cpp", '#include "game/platform/AdManager.hpp"\n',
             "game/model includes game/platform/AdManager.hpp; game/platform is above it"),
            ("an include of a folder not built yet", "game/model/Tasks.cpp",
             '  #  include <game/breeding/BreedManager.hpp>\n',
             "game/model includes game/breeding/BreedManager.hpp; game/breeding is above it"),
            ("a link", "game/model/CMakeLists.txt",
             "mantis_library(game_model\n  SOURCES UserModel.cpp\n  DEPS game_core game_platform)\n",
             "game_model links game_platform, which is above it"),
            ("a later link", "game/model/CMakeLists.txt",
             "mantis_library(game_model SOURCES UserModel.cpp)\ntarget_link_libraries(game_model PUBLIC game_ui game_start)\n",
             "game_model links game_start, which is above it"),
            ("the engine reaching the game", "engine/core/Object.hpp", '#include "game/core/Log.hpp"\n',
             "engine includes game/core/Log.hpp; game/core is above it"),
            ("the game reaching the executable", "game/core/Log.hpp", '#include "app/Main.hpp"\n',
             "game/core includes app/Main.hpp; app is above it"),
            ("a folder outside the order", "game/extras/Thing.hpp", "\n", "game/extras: folder outside the layer order"),
            ("a folder loop out of order", "game/CMakeLists.txt", LOOP.replace("ui model", "model ui"),
             "game/CMakeLists.txt: the folder loop"),
        ]
        for name, rel, text, expected in cases:
            with self.subTest(name):
                path = self.root / rel
                before = path.read_text(encoding="utf-8") if path.exists() else None
                self.write(rel, text)
                problems = check_layers.check(self.root)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])
                self.assertEqual(check_layers.main(["check_layers.py", str(self.root)]), 1)
                if before is None:
                    path.unlink()
                    if not any(path.parent.iterdir()):
                        path.parent.rmdir()
                else:
                    path.write_text(before, encoding="utf-8")

    def test_commented_out_links_and_own_folder_includes_are_not_uses(self):
        self.write("game/model/CMakeLists.txt",
                   "# once linked game_platform\nmantis_library(game_model SOURCES UserModel.cpp DEPS game_core)\n"
                   "target_link_libraries(mantis_bench_deps INTERFACE game_model)\n")
        self.write("game/model/UserModel.hpp", '#include "game/model/Records.hpp"\n')
        self.assertEqual(check_layers.check(self.root), [])


if __name__ == "__main__":
    unittest.main()
