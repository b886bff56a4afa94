// Taps on the shipped breeding ground's objects through the engine's pointer path: the world
// buttons, the food tree and the counters of the leaf hut and the totems each answer, locked and
// open; and the ground drawn to PNG with those features open and the tutorial's marks shown.
#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Physics.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/breeding/BreedTypes.hpp"
#include "game/core/Constant.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "tests/game/breeding/BreedGroundHarness.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

// Taps go through the camera and the object's collider instead of calling the ground's click
// handler, so a missing collider or a misplaced camera fails here too. The ground is built by
// Enter, not by SetUp, because each case needs its own player record. `ground` points into the
// object tree under `root` and is dead once `root` is destroyed.
class BreedWorldTapTest : public BreedGroundTest {
 protected:
  void SetUp() override {
    BreedGroundTest::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    engine::UseRealGlyphWidths();
    RegisterBreedTypes();
    engine::AssetCatalogue::Instance().SetRoot(MANTIS_ASSET_ROOT);
    // Feeding, the cave and the talent tree open at population level 2.
    std::vector<Cells> unlocks;
    // The three features share one threshold, so Enter(1, ...) leaves them locked and Enter(2,
    // ...) opens them. The description is the text a refused tap shows: the AutoBreed row gives
    // the tip "AutoBreed locked" that the case table looks for.
    for (const char* key : {"FeedUnlock", "AutoBreed", "TalentTree"})
      unlocks.push_back({{"Key", key}, {"Type", "2"}, {"Parameter", "2"}, {"Description", std::string(key) + " locked"}});
    Set(StaticDataInterface::Unlock, unlocks);
    std::vector<Cells> levels;
    // Both levels need a row because the tests enter the ground at 1 and at 2.
    for (const char* level : {"1", "2"})
      levels.push_back({{"Level", level}, {"Name", "小小族群"}, {"Icon", "population_3"}, {"BreedSlotNumber", "8"},
                        {"SceneId", "0"}, {"BuildMods", "1;1;1;1;1;1;1"}});
    Set(StaticDataInterface::PopulationLevel, levels);
    Load();
  }
  // `root` is null when a test has already destroyed its last ground, and the check keeps it from
  // being destroyed twice.
  void TearDown() override {
    if (root) engine::Lifecycle::Destroy(root);
    Step();
    BreedGroundTest::TearDown();
  }

  // The ground at a population level, with the scarecrow and the leaf hut built or not and
  // totem 1 holding experience.
  void Enter(int level, bool built) {
    // The whole record is filled before the template is instantiated, so the ground comes up in
    // the wanted state and the tests need not wait for a later refresh.
    user->mPopulationLevel = level;
    // An unbuilt building still has its entry, with level 0; what is missing is the level, not the
    // record.
    for (int id : {1, 6}) {
      auto b = std::make_shared<MantisBuildInfo>();
      b->buildID = id;
      b->buildLevel = built ? 1 : 0;
      user->mMantisBuildInfos[id] = b;
    }
    // The stored leaf time is far above the 10 that the leaf hut case accepts after its tap, so a
    // tap that collects nothing cannot pass.
    user->mReceiveLeafOffTime = 4000;
    auto t = std::make_shared<HeroMantisTotemInfo>();
    t->totemId = 1;
    // The count starts above zero so that the tap on totem 1 has something to bring down to 0.
    // Totem 2 gets no entry, and that is what its case expects to be refused for.
    t->goodsCount = 50;
    t->totemProperty = std::make_shared<TotemInfoProperty>();
    t->totemProperty->maxProduceCount = 640;
    user->mHeroMantisTotemInfos[1] = t;
    auto tpl = engine::AssetCatalogue::Instance().Load<engine::Template>("Scene/MainScene/BreedScene.json");
    ASSERT_TRUE(tpl);
    root = tpl->Instantiate(nullptr);
    ASSERT_TRUE(root);
    // TapOn projects through engine::Camera::main(), so the scene's camera is tagged before the
    // first frame runs.
    root->GetComponentInChildren<engine::Camera>()->gameObject()->tag = "MainCamera";
    ground = root->GetComponent<BreedScene>();
    // Set-up is spread over frames; no test touches the ground until it reports that it has
    // finished.
    Step(4);
    ASSERT_TRUE(ground->mIsInitFinish);
  }
  // The path starts below `root`, and the result is null when nothing lies there, so a caller that
  // isn't sure of the object has to check it.
  engine::GameObject* Object(const std::string& path) const {
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  // A tap in the middle of the object's collider, through the screen.
  void TapOn(const std::string& path) {
    engine::GameObject* go = Object(path);
    ASSERT_TRUE(go) << path;
    auto* collider = go->GetComponent<engine::Collider2D>();
    ASSERT_TRUE(collider) << path << " has no collider";
    // The collider's centre is a world position, and the pointer needs a screen position. The
    // conversion depends on where the camera stands at this moment, so a test has to move the
    // camera before it calls TapOn.
    const engine::Vec2 c = collider->bounds().center();
    const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint({c.x, c.y, 0});
    backend().Tap({screen.x, screen.y}, engine::Input::kMousePointer);
    Step(2);
  }

  engine::GameObject* root = nullptr;
  BreedScene* ground = nullptr;
};

TEST_F(BreedWorldTapTest, EveryTapOnTheGroundGivesItsAnswerLockedOrOpen) {
  struct Case {
    const char* object;
    // Drives both the population level and the buildings: open means level 2 and built, locked
    // means level 1 and unbuilt.
    bool open;
    // The object lies in the hero area, so the camera is moved there before the tap.
    bool heroArea;
    std::string answer;                  // a fragment of what the tap logs: the dialog asked for or the refusal's tip
    std::function<bool(UserModel&)> took;  // or what it took from the player's record
  };
  // The dialogs have no layer to open in here, so a request for one ends in this log line followed
  // by the dialog's name. That line proves that the tap asked for the right dialog.
  const std::string noLayer = "No dialog layer to create ";
  const Case cases[] = {
      {"ShakeRoot/Cave", false, false, "[tip] AutoBreed locked", nullptr},
      {"ShakeRoot/Cave", true, false, noLayer + std::string(Constant::AutoBreedEggDialog), nullptr},
      {"ShakeRoot/Cave/AutoBreed", true, false, "OnClick OnClick OnClick AutoBreed", nullptr},
      {"ShakeRoot/Buildings/Scarecrow", false, false, "[tip] 稻草人1級解鎖", nullptr},
      {"ShakeRoot/Buildings/Scarecrow", true, false, noLayer + std::string(Constant::SupportiveSkillDialog), nullptr},
      {"ShakeRoot/TalentTree", false, true, "[tip] TalentTree locked", nullptr},
      {"ShakeRoot/TalentTree", true, true, noLayer + std::string(Constant::TalentCultivationDialog), nullptr},
      {"ShakeRoot/Population", false, false, noLayer + std::string(Constant::PopulationDialog), nullptr},
      {"ShakeRoot/Buildings/LeafHut", false, false, "[tip] 採集小屋1級解鎖", nullptr},
      {"ShakeRoot/Buildings/LeafHut", true, false, "", [](UserModel& u) { return u.mReceiveLeafOffTime < 10; }},
      {"ShakeRoot/Totems/Totem1", false, false, "",
       [](UserModel& u) { return (*u.mHeroMantisTotemInfos.Find(1))->goodsCount == 0; }},
      {"ShakeRoot/Totems/Totem2", false, false, "[tip] 不存在的图腾id:2", nullptr},
      {"ShakeRoot/FoodTree", false, false, "[tip] FeedUnlock locked", nullptr},
  };
  // Each case gets a new ground and a new record, so what one tap took or opened can't answer for
  // the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object) + (c.open ? " open" : " locked"));
    Enter(c.open ? 2 : 1, c.open);
    if (c.heroArea) {
      ground->mCamera.ChangeCameraToHole();
      Step(2);
    }
    // The capture starts after the ground is up and the camera has moved, so messages from set-up
    // can't be mistaken for the tap's answer.
    engine::LogCapture log;
    TapOn(c.object);
    std::string all;
    for (const auto& e : log.entries()) all += e.text + "\n";
    // A case with a `took` check is judged by the record alone; the log is then only printed on
    // failure.
    if (c.took) EXPECT_TRUE(c.took(*user)) << all;
    else EXPECT_NE(all.find(c.answer), std::string::npos) << all;
    engine::Lifecycle::Destroy(root);
    // Cleared so that TearDown doesn't destroy this ground again after the last case.
    root = nullptr;
    Step();
  }
}

// Two taps on the same object must bring both the manager's food mode and the ring back to where
// they started; checking the two together catches a ring that falls out of step with the mode.
TEST_F(BreedWorldTapTest, TheFoodTreeTogglesFoodModeAndItsRingAndTheNeedSellTipHidesWhenTapped) {
  Enter(2, true);
  engine::GameObject* ring = Object("ShakeRoot/FoodTree/Open");
  ASSERT_TRUE(ring);
  EXPECT_TRUE(Object("ShakeRoot/FoodTree/Basket")->activeSelf()) << "feeding open at set-up";
  TapOn("ShakeRoot/FoodTree");
  EXPECT_TRUE(manager->mIsFoodMode);
  EXPECT_TRUE(ring->activeSelf());
  TapOn("ShakeRoot/FoodTree");
  EXPECT_FALSE(manager->mIsFoodMode);
  EXPECT_FALSE(ring->activeSelf());

  // The need-sell tip goes when tapped (the need-breed tip's own paint decides it every frame).
  engine::GameObject* needSell = Object("ShakeRoot/Tips/NeedSell");
  // Switched on by hand, so the test doesn't depend on the conditions that would make the ground
  // show this tip.
  needSell->SetActive(true);
  TapOn("ShakeRoot/Tips/NeedSell");
  EXPECT_FALSE(needSell->activeSelf());
}

TEST_F(BreedWorldTapTest, TheGroundWithItsFeaturesOpenAndTheTutorialMarks) {
  user->mIsOpenAutoBreed = true;
  Enter(2, true);
  for (int i = 0; i < 2; ++i) {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = i == 0 ? "A" : "B";
    user->AddMyMantis(base, MantisPlace::Breed);
  }
  // One egg in the warehouse, so that the cave has an egg count to show in the checks below.
  user->mWareHouseEggInfos.push_back(std::make_shared<MantisEggInfo>());
  Step(4);
  ground->StartGuideEvent("BreedGuideMoveTogether");
  ground->OnClick("Food");
  Object("ShakeRoot/FoodTree/Open")->SetActive(true);
  Step(30);
  // activeInHierarchy also requires every parent to be active, so these two checks prove that the
  // parts can be seen, while activeSelf below looks at the object's own switch only.
  EXPECT_TRUE(Object("ShakeRoot/Cave/AutoBreed/Open")->activeInHierarchy());
  EXPECT_TRUE(Object("ShakeRoot/Cave/AutoBreed/EggNum")->activeInHierarchy());
  EXPECT_FALSE(Object("ShakeRoot/Cave/Lock")->activeSelf());
  EXPECT_TRUE(Object("ShakeRoot/Buildings/Scarecrow/Support")->activeSelf());
  ShootPng("breed_ground_features_open.png");
  // The talent tree belongs to the hero area, so it needs a second picture after the camera has
  // moved and had its frames to arrive.
  ground->mCamera.ChangeCameraToHole();
  Step(30);
  ShootPng("breed_hero_area_talent_tree.png");
}

}  // namespace
}  // namespace game::testing
