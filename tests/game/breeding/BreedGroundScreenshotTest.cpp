// The breeding ground's template drawn to PNG: the ground of a player a few levels in, with the
// marks over the mantises, a laid egg, built buildings with their counters and the totems; and
// the hero area while the divine cocoon opens.
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Application.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/breeding/BreedTypes.hpp"
#include "game/staticdata/StaticHeroMantisTemple.hpp"
#include "game/staticdata/StaticHeroMantisTotem.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "tests/game/breeding/BreedGroundHarness.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

class BreedGroundScreenshotTest : public BreedGroundTest {
 protected:
  void SetUp() override {
    BreedGroundTest::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    engine::UseRealGlyphWidths();
    RegisterBreedTypes();
    engine::AssetCatalogue::Instance().SetRoot(MANTIS_ASSET_ROOT);
    Set(StaticDataInterface::PopulationLevel,
        {{{"Level", "1"}, {"Name", "小小族群"}, {"Icon", "population_3"}, {"BreedSlotNumber", "8"},
          {"SceneId", "0"}, {"BuildMods", "2;2;2;2;2;2;2"}}});
    Set(StaticDataInterface::HeroMantisTotem, {{{"BuildTypeId", "1"}, {"Level", "0"}, {"Mod", "Totem_1"}},
                                               {{"BuildTypeId", "2"}, {"Level", "0"}, {"Mod", "Totem_2"}},
                                               {{"BuildTypeId", "3"}, {"Level", "0"}, {"Mod", "Totem_3"}}});
    Set(StaticDataInterface::HeroMantisTemple, {{{"Level", "1"}, {"Mod", "_2"}}});
    Load();
    user->mHeroMantisTempleLevel = 1;
    for (int id : {1, 2, 3, 6}) {
      auto b = std::make_shared<MantisBuildInfo>();
      b->buildID = id;
      b->buildLevel = 2;
      user->mMantisBuildInfos[id] = b;
    }
    user->mReceiveLeafOffTime = 4000;
    for (int k : {1, 2}) {
      auto t = std::make_shared<HeroMantisTotemInfo>();
      t->totemId = k;
      t->goodsCount = k == 1 ? 640 : 90;
      t->totemProperty = std::make_shared<TotemInfoProperty>();
      t->totemProperty->maxProduceCount = 640;
      user->mHeroMantisTotemInfos[k] = t;
    }
    auto egg = std::make_shared<MantisEggInfo>();
    egg->quality = 106;
    egg->downTime = 30;
    user->mMantisEggInfos[0] = egg;
    for (const char* type : {"A", "B"}) {
      auto base = std::make_shared<MantisBaseInfo>();
      base->ID = type;
      base->starQuality = type[0] == 'A' ? -2 : 0;
      user->AddMyMantis(base, MantisPlace::Breed);
    }
    auto tpl = engine::AssetCatalogue::Instance().Load<engine::Template>("Scene/MainScene/BreedScene.json");
    ASSERT_NE(tpl, nullptr);
    ground = tpl->Instantiate(nullptr);
    ASSERT_NE(ground, nullptr);
    ground->GetComponentInChildren<engine::Camera>()->gameObject()->tag = "MainCamera";
    scene = ground->GetComponent<BreedScene>();
    Step(4);  // the start, the spawns and their badges
  }
  engine::GameObject* ground = nullptr;
  BreedScene* scene = nullptr;
};

TEST_F(BreedGroundScreenshotTest, TheGroundWithItsBuildingsTotemsAndMarks) {
  ASSERT_EQ(scene->mUnits.mBattleUnitList.size(), 2u);
  for (const auto& o : manager->mBattleObjectList)
    if (auto* m = dynamic_cast<BattleMantisObjectData*>(o.get())) {
      scene->ShowBubble(*m, MantisBubbleType::LOVE_SUCCESS, 0);
      break;
    }
  Step(30);
  ShootPng("breed_ground.png");
}

// The creature pictures are drawn facing right and the view turns a unit by its direction: a
// walking mantis must face where it walks, either way.
TEST_F(BreedGroundScreenshotTest, AWalkingMantisFacesWhereItWalks) {
  std::vector<BattleMantisObjectData*> mantises;
  for (const auto& o : manager->mBattleObjectList)
    if (auto* m = dynamic_cast<BattleMantisObjectData*>(o.get())) mantises.push_back(m);
  ASSERT_EQ(mantises.size(), 2u);
  const float way[] = {4, -4};
  for (size_t i = 0; i < 2; ++i) {
    mantises[i]->mMantisUnitState = MantisUnitState::WALK;
    mantises[i]->mMoveTargetPos = mantises[i]->mPos + engine::Vec3{way[i], 0.5f, 0};
  }
  Run(1);
  Step(2);  // the views follow
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(mantises[i]->mMantisUnitState, MantisUnitState::WALK);
    engine::Transform* figure = mantises[i]->BattleBaseObjectUnit()->GetObj()->transform()->Find("Figure");
    ASSERT_NE(figure, nullptr);
    // The figure's drawn front is its local +x.
    const float front = figure->TransformPoint({1, 0, 0}).x - figure->position().x;
    EXPECT_GT(front * way[i], 0);
  }
  ShootPng("breed_walk.png");
}

TEST_F(BreedGroundScreenshotTest, TheHeroAreaWhileTheCocoonOpens) {
  scene->mCamera.ChangeCameraToHole();
  scene->mCamera.ChangeCameraToChrysalisAni();
  Step(90);  // the glide and the zoom
  scene->mCamera.StartChrysalisAni(3);
  Step(20);
  ShootPng("breed_cocoon.png");
}

}  // namespace
}  // namespace game::testing
