// The contact sheet's pictures: every screen of the harness, one screenshot each into
// MANTIS_SHOTS_DIR (default "shots"). tools/contact_sheet.py lays them out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/e2e/ScreenHarness.hpp"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// A variable set to the empty string counts as unset. An existing folder is kept; one that cannot
// be created throws.
std::string ShotsDir() {
  const char* d = std::getenv("MANTIS_SHOTS_DIR");
  std::string dir = d && *d ? d : "shots";
  fs::create_directories(dir);
  return dir;
}

// Flattens a path-like name so the picture lands directly in the folder: "a/b" gives "a_b.png".
// Names differing only in '/' against '_' would share one file.
std::string FileOf(const std::string& screen) {
  std::string name = screen;
  for (char& c : name)
    if (c == '/') c = '_';
  return name + ".png";
}

class ShotsE2ETest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    dir = ShotsDir();
  }
  Visit Snap() {
    // Captures the fixture, not a copy of `dir`, so the callback must not outlive the running
    // test.
    return [this](const std::string& screen) { Shoot(dir + "/" + FileOf(screen)); };
  }
  std::string dir;
};

TEST_F(ShotsE2ETest, EveryDialogOfTheMainScene) { VisitMainSceneDialogs(Snap()); }
TEST_F(ShotsE2ETest, TheStartScene) { VisitStartScene(Snap()); }
TEST_F(ShotsE2ETest, TheChapterBattle) { VisitChapterBattle(Snap()); }
TEST_F(ShotsE2ETest, TheDuelAndThePk) { VisitDuelAndPk(Snap()); }
TEST_F(ShotsE2ETest, TheCatchScene) { VisitCatchScene(Snap()); }

}  // namespace
}  // namespace game::testing
