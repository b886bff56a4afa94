// Every screen of the contact sheet checked as a player sees it (tests/e2e/ScreenCheck.hpp): the
// same screens, opened the same way, no pictures taken. A finding fails the run unless it is listed
// below with its reason.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "tests/e2e/ScreenCheck.hpp"
#include "tests/e2e/ScreenHarness.hpp"

namespace game::testing {
namespace {

using screencheck::Kind;

struct Exception {
  std::string screen;
  Kind kind;
  std::string path;
  std::string reason;
};

// clang-format off
const std::vector<Exception> kExceptions = {
    // Hits that land together raise their damage numbers over each other for a moment; each
    // number floats off and fades within a second.
    {"Scene/BattleScene/BattleHud", Kind::TextCovered, "BattleScene/Canvas/BattleHud/DamageRoot/DamageNum/Anim/Num",
     "passing damage numbers"},
};
// clang-format on

class ScreenCheckE2ETest : public ScreenHarness {
 protected:
  // What a screen is: its dialog, the game layer's part of that name, or else the dialog opened
  // last; a scene with no dialog is every canvas.
  static engine::GameObject* ScopeOf(const std::string& screen) {
    if (BaseDialog* d = DialogManager::Instance->FindDialog(screen + std::string(Constant::TemplateExtension)))
      return d->gameObject();
    if (screen.rfind("Dialog/", 0) == 0)
      if (auto* layer = engine::GameObject::Find("UIRoot/" + screen.substr(screen.rfind('/') + 1))) return layer;
    engine::GameObject* last = nullptr;
    if (auto* dm = engine::GameObject::Find("UIRoot/DialogManager"))
      for (auto& ch : dm->children())
        if (ch->activeInHierarchy()) last = ch.get();
    return last;
  }
  void TearDown() override {
    std::string summary;
    for (auto& [kind, n] : counts) summary += std::string(" ") + screencheck::KindName(kind) + "=" + std::to_string(n);
    std::printf("screen check findings:%s\n", summary.empty() ? " none" : summary.c_str());
    ScreenHarness::TearDown();
  }
  Visit Check() {
    return [this](const std::string& screen) {
      engine::EventSystem::current().RefreshAndLayOut();
      if (const char* dump = std::getenv("MANTIS_SCREEN_CHECK_DUMP"); dump && (screen == dump || std::string(dump) == "*"))
        std::printf("== %s\n%s", screen.c_str(), screencheck::Dump().c_str());
      screencheck::Options o;
      o.scope = ScopeOf(screen);
      o.isFigure = [](const engine::GameObject* go) {
        return go->GetComponent<MantisUIRoot>() || go->GetComponent<MantisHeroUIRoot>() || go->GetComponent<GoodsItem>();
      };
      o.isUntranslated = [](const std::string& s) { return TranslateText(s) != s; };
      for (const auto& f : screencheck::Check(o)) {
        const bool excused = std::any_of(kExceptions.begin(), kExceptions.end(), [&](const Exception& e) {
          return e.screen == screen && e.kind == f.kind && e.path == f.path;
        });
        if (excused) continue;
        ++counts[f.kind];
        ADD_FAILURE() << screen << " [" << screencheck::KindName(f.kind) << "] " << f.path << ": " << f.what;
      }
    };
  }
  std::map<Kind, int> counts;
};

TEST_F(ScreenCheckE2ETest, EveryDialogOfTheMainScene) { VisitMainSceneDialogs(Check()); }
TEST_F(ScreenCheckE2ETest, TheStartScene) { VisitStartScene(Check()); }
TEST_F(ScreenCheckE2ETest, TheChapterBattle) { VisitChapterBattle(Check()); }
TEST_F(ScreenCheckE2ETest, TheDuelAndThePk) { VisitDuelAndPk(Check()); }
TEST_F(ScreenCheckE2ETest, TheCatchScene) { VisitCatchScene(Check()); }

}  // namespace
}  // namespace game::testing
