// The talent tree (costs, then a running level-up) and the hero talent refresh (preparation
// with a lock, then the decision) drawn to PNG.
#include <gtest/gtest.h>

#include "engine/core/Random.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/collection/HeroTalentEnhancement.hpp"
#include "tests/game/collection/TalentTreeFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

// Draws the talent dialogs to PNG files for viewing; the assertions check only that a dialog
// opened and not what it looks like. Every test prepares the user, opens a dialog, runs half a
// second so that motion can settle, and then shoots. The shared SetUp puts a green backdrop behind
// the dialogs.
class TalentTreeScreenshotTest : public TalentTreeTest {
 protected:
  void SetUp() override {
    TalentTreeTest::SetUp();
    engine::UseRealGlyphWidths();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    // Sibling index 0 puts the backdrop first under the canvas, so it is drawn behind the dialogs
    // opened later.
    bg->transform()->SetSiblingIndex(0);
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.30f, 0.42f, 0.28f, 1};
  }
};

TEST_F(TalentTreeScreenshotTest, TalentTreeIdleAndRunning) {
  user->mTalentSystemLevel = 1;
  // 150 is short of the 200 Gold in the fixture's row for level 1, so the first picture shows a
  // cost that can't be met. The 1000 set later lets UpBtn start the level-up.
  user->mProps["Gold"] = 150;
  user->mProps["SkipTime"] = 2;
  auto* d = Open<TalentCultivationDialog>();
  ASSERT_NE(d, nullptr);
  RunFor(0.5f);
  ShootPng("talent_tree.png");
  user->mProps["Gold"] = 1000;
  d->ButtonClick("UpBtn");
  // 75 seconds of the row's 300, so the second picture catches the level-up partly done.
  for (int i = 0; i < 75; ++i) user->UpdateOneSecond();
  RunFor(0.5f);
  ShootPng("talent_tree_running.png");
}

TEST_F(TalentTreeScreenshotTest, HeroTalentRefreshPreparationAndDecision) {
  engine::Random::InitState(5);
  user->mTalentSystemLevel = 3;
  user->mProps["MantisSoul"] = 100;
  user->mProps["HeroMantisTempleEnergy"] = 1;
  const int64_t uid = user->AddHeroMantis("Hero1");
  auto& hero = **user->mMyHeroMantisInfos.Find(uid);
  hero.talentInfos.clear();
  hero.talentInfos["T1"] = std::make_shared<TalentInfo>(TalentInfo{"T1", 1});
  hero.talentInfos["T2"] = std::make_shared<TalentInfo>(TalentInfo{"T2", 3});
  auto params = std::make_shared<ParamMap>();
  (*params)["mantisUid"] = uid;
  auto* d = Open<TalentRefreshDialog>(params);
  ASSERT_NE(d, nullptr);
  d->ButtonClick("Lock");
  RunFor(0.5f);
  ShootPng("hero_talent_refresh.png");
  // One lock makes the roll cost 40, which the 100 souls cover, so the decision view opens.
  d->ButtonClick("Refresh");
  RunFor(0.5f);
  ShootPng("hero_talent_refresh_decision.png");
}

TEST_F(TalentTreeScreenshotTest, TalentPickAndAbandonment) {
  const int64_t uid = user->AddHeroMantis("Hero1");
  auto& hero = **user->mMyHeroMantisInfos.Find(uid);
  hero.talentInfos.clear();
  const char* ids[] = {"T1", "T2", "T3", "T4", "T1", "T2"};
  for (int i = 0; i < 4; ++i) hero.talentInfos[ids[i]] = std::make_shared<TalentInfo>(TalentInfo{ids[i], i + 1});
  auto params = std::make_shared<ParamMap>();
  (*params)["mantisUid"] = uid;
  (*params)["talentInfos"] = std::vector<TalentInfo>{{"T1", 2}, {"T3", 4}, {"T4", 5}};
  ASSERT_NE(Open<TalentEnhancementDialog>(params), nullptr);
  RunFor(0.5f);
  ShootPng("talent_pick.png");
  // The pick dialog is removed and frames are stepped, so that it isn't in the next picture.
  DialogManager::DestroyAllDialog();
  Step(3);
  auto drop = std::make_shared<ParamMap>();
  (*drop)["mantisUid"] = uid;
  (*drop)["chooseTalentInfo"] = TalentInfo{"T2", 3};
  // Opened directly with its chosen talent, without going through a pick, so a hero with four
  // talents is enough here.
  ASSERT_NE(Open<TalentAbandonmentDialog>(drop), nullptr);
  RunFor(0.5f);
  ShootPng("talent_abandonment.png");
}

}  // namespace
}  // namespace game::testing
