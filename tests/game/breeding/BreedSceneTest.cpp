// The breeding scene on a small ground built in code: start and re-entry, layouts, the frame
// loop over its views, the camera, the pooled spawns and the coin's worth.
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalogue.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/breeding/BreedTypes.hpp"
#include "game/core/Constant.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticHeroMantisTemple.hpp"
#include "game/staticdata/StaticHeroMantisTotem.hpp"
#include "game/staticdata/StaticIntruder.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/widgets/MantisSpineRoot.hpp"
#include "tests/game/breeding/BreedGroundHarness.hpp"

namespace game::testing {
namespace {

// The number of nests asked for and the positions listed are separate, so a test can let them
// disagree.
struct LayoutSpec {
  int nests;
  std::vector<engine::Vec2> positions;
  float size;
};

// A view that counts its steps and may do something while it is stepped.
struct CountingView : BattleBaseObjectUnit {
  int steps = 0;
  // Runs after the count is raised, so the hook sees steps == 1 during the first step.
  std::function<void()> onStep;
  void BattleUpdate(float) override {
    ++steps;
    if (onStep) onStep();
  }
};

// Builds grounds in code instead of loading a scene. MakeScene just wires the objects; a following
// Step lets the engine start the scene, and tests that want a single part skip that Step and call
// its methods directly.
class BreedSceneTest : public BreedGroundTest {
 protected:
  // The breeding types and the asset root are set after the base set-up and before any scene
  // exists, since spawned figures and their pictures are loaded through them.
  void SetUp() override {
    BreedGroundTest::SetUp();
    RegisterBreedTypes();
    engine::AssetCatalogue::Instance().SetRoot(MANTIS_ASSET_ROOT);
  }

  // Fills by hand the references the scene works with: the root for spawned units, the camera, the
  // nests and the layouts. It runs no frame, so a test can still add or change parts before the
  // scene starts.
  BreedScene* MakeScene(const std::vector<LayoutSpec>& layouts, int nests = 4) {
    auto* go = engine::GameObject::Create("Ground");
    auto* s = go->AddComponent<BreedScene>();
    s->mUnits.mBattleRootObject = engine::GameObject::Create("Root", go->transform());
    auto* cam = engine::GameObject::Create("Camera", go->transform());
    s->mCamera.mBattleCamera = cam;
    s->mCamera.mBattleCameraControll = cam->AddComponent<engine::Camera>();
    for (int i = 0; i < nests; ++i) {
      auto* n = engine::GameObject::Create("Nest" + std::to_string(i), go->transform())->AddComponent<BreedNestComponent>();
      // A depth unlike the default, so that the layout test can tell whether placing a nest
      // overwrites its z.
      n->transform()->SetLocalPosition({0, 0, 0.5f});
      s->mBreedNestComponentList.emplace_back(n);
    }
    for (const auto& l : layouts) {
      auto* c = engine::GameObject::Create("Layout", go->transform())->AddComponent<BreedSceneComponent>();
      c->mBreedNestNum = l.nests;
      c->mBreedNestList = l.positions;
      // The same camera position for each layout; what tells the layouts apart is the nest
      // positions and the zoom.
      c->mCameraPos = {1, 2};
      c->mCameraOrthographicSize = l.size;
      s->mBreedSceneComponentList.emplace_back(c);
    }
    return s;
  }
  // Gives population level i + 1 the SceneId ids[i]: {0, 1, 7} maps level 1 to 0, level 2 to 1 and
  // level 3 to 7.
  void SetSceneIds(const std::vector<int>& ids) {
    std::vector<Cells> rows;
    for (size_t i = 0; i < ids.size(); ++i)
      rows.push_back({{"Level", std::to_string(i + 1)}, {"SceneId", std::to_string(ids[i])}, {"BreedSlotNumber", "10"}});
    Set(StaticDataInterface::PopulationLevel, rows);
    Load();
  }
  // Adds a mantis to the breeding place and returns its uid, the key under which mMyMantisInfos
  // holds it. No view is made here; that takes AddMantisUnit or the start of a scene.
  int64_t Own(const std::string& type = "A") {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = type;
    return user->AddMyMantis(base, MantisPlace::Breed);
  }
};

// The manager outlives the scene, so its intrusion countdown has to survive a second entry,
// whereas the object pool belongs to the scene and must start from nothing.
TEST_F(BreedSceneTest, EnteringAgainKeepsTheIntrusionCountdownAndStartsThePoolAfresh) {
  BreedScene* first = MakeScene({{1, {{0, 0}}, 12}});
  Step();  // the engine starts the scene
  first->AddMantisUnit(user->mMyMantisInfos.at(Own()));
  Step();
  // The pool key is the next one to hand out: one spawned object took 1, so 2 is waiting.
  ASSERT_EQ(first->mUnits.mPool.mUniquePoolKey, 2);
  manager->mIntrusionTimer = 42;
  engine::Lifecycle::Destroy(first->gameObject());
  // The old ground gets a frame to go before the next one is built, so the two do not run side by
  // side.
  Step();

  BreedScene* second = MakeScene({{1, {{0, 0}}, 12}});
  Step();  // the engine starts the scene
  // The start of the second scene must not put the countdown back to its initial value.
  EXPECT_FLOAT_EQ(manager->mIntrusionTimer, 42);
  EXPECT_EQ(manager->mScene.get(), second);
  // The owned mantis is spawned again into a fresh pool.
  Step();
  // Nothing is added by hand this time: the start reads the owned mantises from the model. Key 1
  // shows that numbering began again; a pool carried over would have gone on with 2.
  EXPECT_EQ(second->mUnits.mPool.mObjectPoolDataList.size(), 1u);
  EXPECT_EQ(second->mUnits.mPool.mObjectPoolDataList[0]->mUniqueKey, 1);
  EXPECT_TRUE(second->mIsInitFinish);
}

// The nests used are the smaller of the number asked for and the positions listed, so level 2 asks
// for 9 and gets 2. Level 3 names layout 7 of two and ends up with the last one.
TEST_F(BreedSceneTest, TheLayoutOfThePopulationLevelPlacesNestsCameraAndZoom) {
  // Level 1 uses layout 0; level 2 asks for more nests than it lists; level 3's SceneId has no layout.
  SetSceneIds({0, 1, 7});
  const std::vector<LayoutSpec> layouts = {{2, {{1, 1}, {2, 2}, {3, 3}}, 9}, {9, {{4, 4}, {5, 5}}, 10}};
  struct Case {
    int level, nests;
    std::vector<engine::Vec2> at;
    float zoom;
  };
  for (const Case& c : std::vector<Case>{{1, 2, {{1, 1}, {2, 2}}, 9}, {2, 2, {{4, 4}, {5, 5}}, 10}, {3, 2, {{4, 4}, {5, 5}}, 10}}) {
    SCOPED_TRACE(c.level);
    user->mPopulationLevel = c.level;
    BreedScene* s = MakeScene(layouts);
    // Called directly, without a frame, so what is checked is the outcome of this one call.
    s->InitByBreedSceneComponent();
    EXPECT_EQ(s->mBreedNestNum, c.nests);
    for (size_t i = 0; i < s->mBreedNestComponentList.size(); ++i) {
      BreedNestComponent* n = s->mBreedNestComponentList[i].get();
      // There are four nest objects and two places, so nests 2 and 3 have to be switched off.
      EXPECT_EQ(n->gameObject()->activeSelf(), i < c.at.size()) << i;
      if (i < c.at.size()) {
        EXPECT_EQ(n->transform()->localPosition().x, c.at[i].x);
        EXPECT_EQ(n->transform()->localPosition().y, c.at[i].y);
        EXPECT_EQ(n->transform()->localPosition().z, 0.5f);  // the nest keeps its own depth
      }
    }
    // The layout supplies x and y for the camera; the depth of -135 is not part of it.
    EXPECT_EQ(s->mCamera.mBattleCamera->transform()->localPosition().z, -135);
    EXPECT_EQ(s->mCamera.mBattleCamera->transform()->localPosition().x, 1);
    // The target size is set here; the current size moves toward it frame by frame in
    // UpdateCameraScaleSize.
    EXPECT_EQ(s->mCamera.mTargetCameraOrthographicSize, c.zoom);
    engine::Lifecycle::Destroy(s->gameObject());
    Step();
  }
}

// The list grows while it is being walked. A loop that fixed its length beforehand would miss the
// late view, and one holding a vector iterator could be left with an invalid one.
TEST_F(BreedSceneTest, TheLoopStepsViewsAddedMeanwhileAndDropsFlaggedOnesInTheSameFrame) {
  BreedScene* s = MakeScene({{1, {{0, 0}}, 12}});
  Step();  // the engine starts the scene
  auto late = std::make_shared<CountingView>();
  auto first = std::make_shared<CountingView>();
  first->onStep = [&] {
    // Limited to the first step so the late view could not be added twice.
    if (first->steps == 1) s->mUnits.AddBattleUnit(late);
    // The flag does not remove the view at once; it is dropped from the list before BattleUpdate
    // returns.
    first->NeedDestroy(true);
  };
  s->mUnits.AddBattleUnit(first);
  s->BattleUpdate(0.1f);
  EXPECT_EQ(first->steps, 1);
  EXPECT_EQ(late->steps, 1);
  // The flagged view is gone and the late one remains, after being stepped once in the same call.
  ASSERT_EQ(s->mUnits.mBattleUnitList.size(), 1u);
  EXPECT_EQ(s->mUnits.mBattleUnitList[0], late);
}

// With the rate at zero the scene's own frames must move nothing, even with a glide and a change
// of scene both pending.
TEST_F(BreedSceneTest, AFrozenGroundHoldsItsCameraAndTransitionsWhileTheRateIsZero) {
  BreedScene* s = MakeScene({{1, {{0, 0}}, 12}});
  Step();  // the engine starts the scene
  s->mCamera.mBattleCameraTargetPos = {10, 0, 0};
  s->mCamera.mNeedChangeCameraPos = true;
  s->StartChangeScene();
  manager->mBattleTimeRate = 0;
  // Taken after the glide has been requested, so any movement in the 30 frames below would show
  // against it.
  const float x = s->mCamera.mBattleCameraPos.x;
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_EQ(s->mCamera.mBattleCameraPos.x, x);
  EXPECT_TRUE(s->mIsChangeScene);
  EXPECT_EQ(s->mChangeSceneTimer, 0);
  manager->mBattleTimeRate = 1;
  // The re-layout comes 2.7 s after the start, whatever the animation does.
  s->UpdateChangeScene(2.5f);
  EXPECT_TRUE(s->mIsChangeScene);
  s->UpdateChangeScene(0.2f);
  EXPECT_FALSE(s->mIsChangeScene);
}

// The way from (0, 0) to (6, 8) is 10 units long, and at 5 units a second it takes 2 s, which is 8
// calls of 0.25 s with 1.25 units each.
TEST_F(BreedSceneTest, AGlideOfTenUnitsTakesTwoSecondsAndEndsTheFrameAfterArrival) {
  BreedScene* s = MakeScene({});
  s->mCamera.mBattleCameraPos = {0, 0, -135};
  // The target's z of 0 must be ignored. A camera that followed it would leave its depth of -135.
  s->mCamera.mBattleCameraTargetPos = {6, 8, 0};
  s->mCamera.mNeedChangeCameraPos = true;
  for (int i = 0; i < 8; ++i) s->mCamera.CameraUpdate(0.25f);
  EXPECT_NEAR(s->mCamera.mBattleCameraPos.x, 6, 1e-4);
  EXPECT_NEAR(s->mCamera.mBattleCameraPos.y, 8, 1e-4);
  EXPECT_EQ(s->mCamera.mBattleCameraPos.z, -135);
  // The last step may land a hair short; one more frame puts it on the target.
  s->mCamera.CameraUpdate(0.25f);
  // Whether one or two further frames are needed depends on float rounding, so the second is run
  // just when the glide is still on.
  if (s->mCamera.mNeedChangeCameraPos) s->mCamera.CameraUpdate(0.25f);
  EXPECT_FALSE(s->mCamera.mNeedChangeCameraPos);
  // The stored position and the camera object are separate, so the object has to be checked as
  // well.
  EXPECT_EQ(s->mCamera.mBattleCamera->transform()->localPosition().y, s->mCamera.mBattleCameraPos.y);

  // A jump to the hole during a glide keeps the glide going toward its old target.
  auto* hole = engine::GameObject::Create("Hole");
  hole->transform()->SetPosition({0, 18, 0});
  s->mCamera.mBreedHoleComponent = hole;
  s->mCamera.mBattleCameraTargetPos = {0, 0, 0};
  s->mCamera.mNeedChangeCameraPos = true;
  // The jump sets the position at once, here y = 18, and leaves the glide flag alone. Going back
  // to the tree clears both the glide and the hole state.
  s->mCamera.ChangeCameraToHole();
  EXPECT_TRUE(s->mCamera.mIsInShenPin);
  EXPECT_EQ(s->mCamera.mBattleCameraPos.y, 18);
  EXPECT_TRUE(s->mCamera.mNeedChangeCameraPos);
  s->mCamera.ChangeCameraToTree();
  EXPECT_FALSE(s->mCamera.mNeedChangeCameraPos);
  EXPECT_FALSE(s->mCamera.mIsInShenPin);
}

// The size starts at 12 and changes by 12 units a second, so each call of 0.125 s takes off 1.5:
// 12, 10.5, 9, 7.5.
TEST_F(BreedSceneTest, ZoomingFromTwelveToSevenAndAHalfTakesThreeEighthsOfASecond) {
  BreedScene* s = MakeScene({});
  s->mCamera.mTargetCameraOrthographicSize = 7.5f;
  s->mCamera.UpdateCameraScaleSize(0.125f);
  s->mCamera.UpdateCameraScaleSize(0.125f);
  EXPECT_FLOAT_EQ(s->mCamera.mCurCameraOrthographicSize, 9);
  s->mCamera.UpdateCameraScaleSize(0.125f);
  EXPECT_EQ(s->mCamera.mCurCameraOrthographicSize, 7.5f);
  EXPECT_EQ(s->mCamera.mBattleCameraControll->orthographicSize, 7.5f);
  // One call more than needed: the size has to stop on the target and not run past it.
  s->mCamera.UpdateCameraScaleSize(0.125f);
  EXPECT_EQ(s->mCamera.mCurCameraOrthographicSize, 7.5f);
}

// These are static functions of their arguments and the tables, so no scene is built. Snail
// variants 0 and 1 share the plain name and 3 adds its number, whereas the butterfly has a number
// even for variant 0, which counts as 1.
TEST_F(BreedSceneTest, ModelKeysOfTheSideCreaturesAndHeroes) {
  EXPECT_EQ(BreedSceneUnits::GolderModelKey(0), "WoNiu");
  EXPECT_EQ(BreedSceneUnits::GolderModelKey(1), "WoNiu");
  EXPECT_EQ(BreedSceneUnits::GolderModelKey(3), "WoNiu3");
  EXPECT_EQ(BreedSceneUnits::ButterflyModelKey(0), "HuDie1");
  EXPECT_EQ(BreedSceneUnits::ButterflyModelKey(1), "HuDie1");
  EXPECT_EQ(BreedSceneUnits::ButterflyModelKey(2), "HuDie2");
  Set(StaticDataInterface::MantisHero, {{{"Id", "H1"}, {"Mod", "Hero1"}, {"EvolutionMod", "Hero1X"}},
                                        {{"Id", "H2"}, {"Mod", "Hero2"}, {"EvolutionMod", ""}}});
  Load();
  struct Case {
    const char* id;
    int star;
    const char* key;
  };
  // Star 3 is where the evolved model begins: H1 changes from Hero1 to Hero1X between stars 2 and
  // 3, while H2 still uses Hero2 at star 3.
  for (const Case& c : {Case{"H1", 2, "Hero1"}, Case{"H1", 3, "Hero1X"}, Case{"H2", 3, "Hero2"}}) {
    MyHeroMantisInfo hero;
    hero.ID = c.id;
    hero.star = c.star;
    EXPECT_EQ(BreedSceneUnits::HeroModelKey(hero), c.key) << c.id << " star " << c.star;
  }
}

// An object in the pool may be handed out just while it is free. Sharing one between two live
// units would make them drive the same figure.
TEST_F(BreedSceneTest, SpawnsMakeTheirOwnPooledObjectsAndJoinTheLoop) {
  BreedScene* s = MakeScene({{1, {{0, 0}}, 12}});
  Step();  // the engine starts the scene
  s->AddMantisUnit(user->mMyMantisInfos.at(Own()));
  s->AddMantisUnit(user->mMyMantisInfos.at(Own("B")));
  Step();
  ASSERT_EQ(s->mUnits.mBattleUnitList.size(), 2u);
  // Held by reference, so the size read after the third spawn is the current one.
  const auto& pool = s->mUnits.mPool.mObjectPoolDataList;
  ASSERT_EQ(pool.size(), 2u);
  EXPECT_NE(pool[0]->Object(), pool[1]->Object());
  EXPECT_TRUE(pool[0]->mIsUse && pool[1]->mIsUse);
  engine::GameObject* obj = pool[0]->Object();
  EXPECT_EQ(obj->transform()->parent(), s->mUnits.mBattleRootObject->transform());
  // The figure is scaled on the spawned object itself, not on the root it hangs from.
  EXPECT_FLOAT_EQ(obj->transform()->localScale().x, 1.44f);
  EXPECT_NE(obj->GetComponentInChildren<engine::SkeletonComponent>(), nullptr);
  // A later spawn never takes an object in use.
  s->AddMantisUnit(user->mMyMantisInfos.at(Own()));
  Step();
  ASSERT_EQ(pool.size(), 3u);
  EXPECT_EQ(pool[2]->mUniqueKey, 3);
  // The manager's data objects are kept apart from the views, and each must have finished its
  // set-up by now.
  for (const auto& o : manager->mBattleObjectList) EXPECT_TRUE(o->mIsInitFinish);
}

// A given worth of 0 stands for none, and the coin then takes the worth of mantis kind A, which is
// 1 here. A given 5 is kept as it is.
TEST_F(BreedSceneTest, ACoinTakesItsWorthFromTheMantisUnlessOneIsGiven) {
  BreedScene* s = MakeScene({{1, {{0, 0}}, 12}});
  Step();  // the engine starts the scene
  for (float gold : {0.f, 5.f}) {
    s->CreateGoldUnit({1, 1, 0}, 0, 1, gold, false, "A");
    Step();
    // The newest object is at the end of the manager's list, so the last entry is the coin just
    // made.
    auto coin = std::dynamic_pointer_cast<BattleEffectGoldData>(manager->mBattleObjectList.back());
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->mGoldNum, gold == 0 ? 1 : 5);
    EXPECT_EQ(coin->mStartPos.x, 1);
    // The coin must also have received its view, not just its data.
    EXPECT_NE(coin->BattleBaseObjectUnit(), nullptr);
  }
}

// Neither layouts nor nests are given, so start and update have to cope with empty lists.
TEST_F(BreedSceneTest, ASceneWithoutLayoutsOrMarkersStartsAndRuns) {
  BreedScene* s = MakeScene({}, 0);
  Step();  // the engine starts the scene
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_TRUE(s->mIsInitFinish);
  // Without layouts the result is null, and callers have to check for that before using it.
  EXPECT_EQ(s->GetCurBreedSceneComponent(), nullptr);
}

// The light moves 1 unit a second between -1.4 and 1.7. From 0 it reaches the top after 17 frames
// of 0.1 s, and the 3.1 units down to the bottom take 31.
TEST_F(BreedSceneTest, TheTalentTreeLightTurnsAtTheTopAndTheBottom) {
  BreedScene* s = MakeScene({});
  auto* light = engine::GameObject::Create("Light");
  light->transform()->SetLocalPosition({3, 0, 2});
  s->mPaints.mTalentTreeLightControllObject = light;
  // Frames of 0.1 s until the light turns; float sums may land a frame either side.
  auto framesUntilTurn = [&] {
    const int dir = s->mPaints.mTalentTreeMoveDir;
    int n = 0;
    // The cap of 100 ends the loop if the light never turns, so the test fails instead of hanging.
    while (s->mPaints.mTalentTreeMoveDir == dir && n < 100) {
      s->mPaints.UpdateTalentTree(0.1f);
      ++n;
    }
    return n;
  };
  EXPECT_NEAR(framesUntilTurn(), 17, 1);
  // Compared exactly, because the height is set to the limit at the turn and does not keep the
  // overshoot of the last frame.
  EXPECT_EQ(s->mPaints.mTalentTreeLightPosY, 1.7f);
  EXPECT_NEAR(framesUntilTurn(), 31, 1);
  EXPECT_EQ(s->mPaints.mTalentTreeLightPosY, -1.4f);
  // The update writes x as 0 and keeps the object's own depth: it started at (3, 0, 2).
  EXPECT_EQ(light->transform()->localPosition(), (engine::Vec3{0, -1.4f, 2}));
}

// Unlocking is watched while the scene runs and works one way: the object is shown once the
// feature opens, and a later false answer does not hide it again.
TEST_F(BreedSceneTest, AFeatureThatOpensDuringPlayShowsOnceAndStaysShown) {
  BreedScene* s = MakeScene({{1, {{0, 0}}, 12}});
  auto* food = engine::GameObject::Create("Food");
  // Hidden beforehand, so that being active later can only come from the unlock.
  food->SetActive(false);
  s->mPaints.mFoodObject = food;
  Step();  // the engine starts the scene
  EXPECT_FALSE(s->mPaints.mCurIsUnlockFeed);
  FeedUnlocked(true);
  Step();
  EXPECT_TRUE(s->mPaints.mCurIsUnlockFeed);
  EXPECT_TRUE(food->activeSelf());
  FeedUnlocked(false);
  Step();
  EXPECT_TRUE(food->activeSelf());
}

// Two things decide what is shown: level 0 shows the lock and no level object; otherwise the
// variant picks one object by position. Variant 3 means index 2, held to the last object there is,
// so a building with two shows index 1.
TEST_F(BreedSceneTest, BuildingsShowTheirLockOrTheLevelObjectOfTheirVariant) {
  // Population level 1 gives every building type variant 3.
  Set(StaticDataInterface::PopulationLevel, {{{"Level", "1"}, {"BreedSlotNumber", "10"}, {"BuildMods", "3;3;3;3;3;3;3"}}});
  Load();
  BreedScene* s = MakeScene({});
  auto building = [&](int id, int levels) {
    auto* b = engine::GameObject::Create("Building")->AddComponent<BreedBuildingComponent>();
    b->mBuildingId = id;
    for (int i = 0; i < levels; ++i) b->mBuildingLevelObject.emplace_back(engine::GameObject::Create("Level"));
    b->mObjectLock = engine::GameObject::Create("Lock");
    // Put into the scene's list, which is where InitSceneObject and the lookup by type find it.
    s->mBuildings.mBreedBuildingComponentList.emplace_back(b);
    return b;
  };
  BreedBuildingComponent* unbuilt = building(1, 3);
  BreedBuildingComponent* short2 = building(2, 2);  // fewer level objects than the variant
  BreedBuildingComponent* full = building(3, 4);
  for (int id : {1, 2, 3}) {
    auto info = std::make_shared<MantisBuildInfo>();
    info->buildID = id;
    // Building 1 is known to the model but not built, which has to look locked even though its
    // variant is 3.
    info->buildLevel = id == 1 ? 0 : 1;
    user->mMantisBuildInfos[id] = info;
  }
  s->mBuildings.InitSceneObject();
  auto shown = [](BreedBuildingComponent* b) {
    std::vector<bool> out;
    for (auto& l : b->mBuildingLevelObject) out.push_back(l->activeSelf());
    return out;
  };
  EXPECT_TRUE(unbuilt->mObjectLock->activeSelf());
  EXPECT_EQ(shown(unbuilt), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(short2->mObjectLock->activeSelf());
  EXPECT_EQ(shown(short2), (std::vector<bool>{false, true}));
  EXPECT_EQ(shown(full), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(s->mBuildings.GetBreedBuildingComponentByType(3), full);
  // No building with id 6 was added, so the lookup returns null and does not fall back to another
  // one.
  EXPECT_EQ(s->mBuildings.GetBreedBuildingComponentByType(6), nullptr);
}

// The variant comes from the fifth BuildMods entry, the place of building 5. The pool size shows
// whether a model was swapped: 1 with the plain model, 2 after the change to variant 2, and still
// 2 when the same variant is asked for again.
TEST_F(BreedSceneTest, TheSnailTakesTheModelOfItsVariantOnce) {
  auto info = std::make_shared<MantisBuildInfo>();
  info->buildID = 5;
  info->buildLevel = 1;
  // The record has to exist before the scene starts, since the start decides whether the snail is
  // unlocked.
  user->mMantisBuildInfos[5] = info;
  BreedScene* s = MakeScene({});
  struct Case {
    int variant;
    const char* key;
    int poolAfter;
  };
  // Variant 1 keeps the plain model; 2 swaps once; asking again with 2 swaps nothing.
  Step();  // the engine starts the scene, which spawns the unlocked snail
  ASSERT_TRUE(s->mPaints.mCurIsUnlockSnail);
  for (const Case& c : {Case{1, "WoNiu", 1}, Case{2, "WoNiu2", 2}, Case{2, "WoNiu2", 2}}) {
    Set(StaticDataInterface::PopulationLevel,
        {{{"Level", "1"}, {"BreedSlotNumber", "10"}, {"BuildMods", "1;1;1;1;" + std::to_string(c.variant) + ";1;1"}}});
    Load();
    s->mBuildings.InitSceneObject();
    Step();
    // Fetched again on each pass, so the test does not hold on to a snail from before the swap.
    auto snail = manager->mBattleGolderObjectData;
    ASSERT_NE(snail, nullptr);
    EXPECT_EQ(snail->mUnitMod, c.key) << c.variant;
    EXPECT_EQ(s->mUnits.mPool.mObjectPoolDataList.size(), static_cast<size_t>(c.poolAfter)) << c.variant;
    // The data object gives its view through a more general type, so it is cast before its figure
    // can be asked for.
    auto* view = dynamic_cast<BattleBaseObjectUnit*>(snail->BattleBaseObjectUnit().get());
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->GetObj(), nullptr);
  }
}


// Tutorial commands as the driver would receive them.
struct GuideRecorder : GuideSeam {
  std::vector<GuideCommand> triggered;
  void TriggerCommand(GuideCommand com) override { triggered.push_back(com); }
};

// The art index is the level minus one, held between the first and the last: level 0 shows index
// 0, level 2 index 1 and level 7 index 2 of three.
TEST_F(BreedSceneTest, NestsShowTheArtOfTheirLevelAndOpenOnlyAFinishedEgg) {
  BreedScene* s = MakeScene({}, 1);
  BreedNestComponent* nest = s->mBreedNestComponentList[0].get();
  for (int i = 0; i < 3; ++i) nest->mBuildingLevelObject.emplace_back(engine::GameObject::Create("Art"));
  struct Case {
    int level;
    std::vector<bool> shown;
  };
  for (const Case& c : {Case{0, {true, false, false}}, Case{2, {false, true, false}}, Case{7, {false, false, true}}}) {
    nest->RefreshByLevel(c.level);
    std::vector<bool> shown;
    for (auto& o : nest->mBuildingLevelObject) shown.push_back(o->activeSelf());
    EXPECT_EQ(shown, c.shown) << c.level;
  }
  EXPECT_FALSE(nest->CanOpen());  // no egg
  auto egg = std::make_shared<MantisEggInfo>();
  // An egg that still counts down keeps the nest shut; just an egg with no time left can be
  // opened.
  egg->downTime = 5;
  user->mMantisEggInfos[0] = egg;
  EXPECT_FALSE(nest->CanOpen());
  egg->downTime = 0;
  EXPECT_TRUE(nest->CanOpen());
  // The nest building's variant re-skins every nest; variant 1 leaves them as they are.
  Set(StaticDataInterface::PopulationLevel, {{{"Level", "1"}, {"BreedSlotNumber", "10"}, {"BuildMods", "1;1;1;3;1;1;1"}}});
  Load();
  // Puts the nest back on its first art, so the change to the third one can only come from
  // InitSceneObject.
  nest->RefreshByLevel(1);
  s->mBuildings.InitSceneObject();
  EXPECT_TRUE(nest->mBuildingLevelObject[2]->activeSelf());
  EXPECT_FALSE(nest->mBuildingLevelObject[0]->activeSelf());
}

// The command is offered between two points of the tutorial: not before group 102 is finished and
// no longer once 103 is.
TEST_F(BreedSceneTest, AFinishedEggOffersTheTutorialItsTriggerOncePerNestUntilGroup103) {
  auto guide = std::make_shared<GuideRecorder>();
  GuideSeam::Install(guide);
  BreedScene* s = MakeScene({{3, {{0, 0}, {1, 0}, {2, 0}}, 12}}, 3);
  // The index ties a nest to its egg slot. MakeScene does not set it, so without this line the
  // nests would not be told apart.
  for (int i = 0; i < 3; ++i) s->mBreedNestComponentList[static_cast<size_t>(i)]->mIndex = i;
  Step();  // the engine starts the scene
  for (int slot : {0, 2}) {
    auto egg = std::make_shared<MantisEggInfo>();
    // Slot 0 gets time 0 and is finished, slot 2 gets 2 and is not, and slot 1 stays empty, so one
    // nest qualifies.
    egg->downTime = slot;  // slot 2 still counts down
    user->mMantisEggInfos[slot] = egg;
  }
  struct Case {
    std::vector<int> finished;
    size_t triggers;
  };
  for (const Case& c : {Case{{}, 0}, Case{{102}, 1}, Case{{102, 103}, 0}}) {
    user->mFinishedGuideGroupList = c.finished;
    guide->triggered.clear();
    s->mPaints.UpdateEggMesgPaint();
    EXPECT_EQ(guide->triggered.size(), c.triggers) << c.finished.size();
    for (GuideCommand com : guide->triggered) EXPECT_EQ(com, GuideCommand::FinishEgg);
  }
  // With the second egg finished too, a single call sends two commands, one for each nest that is
  // ready.
  user->mMantisEggInfos[2]->downTime = 0;
  user->mFinishedGuideGroupList = {102};
  guide->triggered.clear();
  s->mPaints.UpdateEggMesgPaint();
  EXPECT_EQ(guide->triggered.size(), 2u);
  // The recorder is installed globally, so it is removed before another test can reach it.
  GuideSeam::Reset();
}

// Both counters follow the same pattern: nothing below a minimum, then the bubble, then the full
// mark as well. A totem needs 5 units and is full at its maximum of 100; the leaf hut needs 6
// seconds and is full at 3600.
TEST_F(BreedSceneTest, TotemAndLeafCountersShowTheirBubbleAndFullMarkByWhatIsStored) {
  // The two component types share these field names, so one generic function can fit out either of
  // them.
  auto make = [](auto* c) {
    c->mObjectCanvas = engine::GameObject::Create("Bubble");
    c->mObjectMax = engine::GameObject::Create("Max");
    c->mTextNum = engine::GameObject::CreateWith<engine::RectTransform>("Num")->AddComponent<engine::Text>();
    return c;
  };
  auto* totem = make(engine::GameObject::Create("Totem")->AddComponent<BreedTotemComponent>());
  totem->mId = 2;
  totem->Refresh();
  EXPECT_FALSE(totem->mObjectCanvas->activeSelf());  // no record for the totem
  auto info = std::make_shared<HeroMantisTotemInfo>();
  info->totemId = 2;
  info->totemProperty = std::make_shared<TotemInfoProperty>();
  // The full mark is measured against this number, which belongs to the totem's record and is not
  // a constant of the counter.
  info->totemProperty->maxProduceCount = 100;
  user->mHeroMantisTotemInfos[2] = info;
  struct Case {
    float stored;
    bool bubble, full;
  };
  for (const Case& c : {Case{4, false, false}, Case{5, true, false}, Case{100, true, true}}) {
    info->goodsCount = c.stored;
    totem->Refresh();
    EXPECT_EQ(totem->mObjectCanvas->activeSelf(), c.bubble) << c.stored;
    EXPECT_EQ(totem->mObjectMax->activeSelf(), c.full) << c.stored;
  }
  // The last case stored 100, and the text shows it without decimals.
  EXPECT_EQ(totem->mTextNum->text, "100");

  auto* leaf = make(engine::GameObject::Create("LeafHut")->AddComponent<BreedLeafComponent>());
  user->mReceiveLeafOffTime = 4000;
  // Switched on by hand, so Refresh has to hide it and cannot pass by doing nothing.
  leaf->mObjectCanvas->SetActive(true);
  leaf->Refresh();
  EXPECT_FALSE(leaf->mObjectCanvas->activeSelf());  // the hut is not built
  auto hut = std::make_shared<MantisBuildInfo>();
  // The hut is building 1. Until it is built, even 4000 seconds of stored time must not show a
  // bubble.
  hut->buildID = 1;
  hut->buildLevel = 1;
  user->mMantisBuildInfos[1] = hut;
  for (const auto& [seconds, bubble, full] : std::vector<std::tuple<int, bool, bool>>{{5, false, false}, {6, true, false}, {3600, true, true}}) {
    user->mReceiveLeafOffTime = seconds;
    leaf->Refresh();
    EXPECT_EQ(leaf->mObjectCanvas->activeSelf(), bubble) << seconds;
    EXPECT_EQ(leaf->mObjectMax->activeSelf(), full) << seconds;
  }
}

// Collecting takes whole units: of 37.6 stored, 37 are granted and 0.6 stays behind.
TEST_F(BreedSceneTest, ATotemTapCollectsItsGodExperience) {
  Set(StaticDataInterface::Props, {{{"Id", "Gold"}, {"Name", "Gold"}, {"Type", "1"}},
                                   {{"Id", std::string(Constant::GodExp_ID)}, {"Name", "GodExp"}, {"Type", "1"}}});
  Load();
  auto* totem = engine::GameObject::Create("Totem")->AddComponent<BreedTotemComponent>();
  totem->mId = 1;
  auto info = std::make_shared<HeroMantisTotemInfo>();
  info->totemId = 1;
  info->goodsCount = 37.6f;
  user->mHeroMantisTotemInfos[1] = info;
  // The amount is compared with what was there before, so the test does not depend on the starting
  // stock.
  const int64_t before = Props(std::string(Constant::GodExp_ID));
  totem->OnClick();
  // Compared with a tolerance, since 37.6 and 0.6 have no exact float form.
  EXPECT_NEAR(info->goodsCount, 0.6f, 1e-4f);  // the fraction stays for the next collection
  EXPECT_EQ(Props(std::string(Constant::GodExp_ID)), before + 37);
  totem->OnClick();  // less than one unit stored: refused, nothing granted
  EXPECT_EQ(Props(std::string(Constant::GodExp_ID)), before + 37);
}

// A mirrored parent would mirror the writing, so the canvas flips its own x whenever the unit and
// the figure together are mirrored. With the unit at -1 and the figure at 1 it goes to -0.01; with
// both at -1 it stays at 0.01.
TEST_F(BreedSceneTest, TheCanvasOverAFigureReadsTheSameWayWhicheverWayItFaces) {
  auto* unit = engine::GameObject::Create("Unit");
  auto* figure = engine::GameObject::Create("Figure", unit->transform());
  auto* canvas = engine::GameObject::Create("Canvas", figure->transform());
  canvas->transform()->SetLocalScale({0.01f, 0.01f, 1});
  auto* upright = canvas->AddComponent<BreedCanvasUpright>();
  // One canvas goes through the four pairs in turn and brings its sign along, so it has to turn
  // back as well as over.
  for (const auto& [unitX, figureX] : std::vector<std::pair<float, float>>{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
    unit->transform()->SetLocalScale({unitX, 1, 1});
    figure->transform()->SetLocalScale({figureX, 1, 1});
    upright->LateUpdate();
    EXPECT_GT(unitX * figureX * canvas->transform()->localScale().x, 0) << unitX << " " << figureX;
    // Just the sign may change. A size that was multiplied anew on each call would drift away from
    // 0.01.
    EXPECT_FLOAT_EQ(std::fabs(canvas->transform()->localScale().x), 0.01f);
  }
}

// Rectangles are given as left, bottom, right, top, and the middle runs from 200 to 880. The
// second mark starts at 510 under the first one's top of 560, so it rises by 50 plus a gap of 2.
// The fourth ends at 1000 and moves left by 120 to end at 880. The fifth is 1080 wide and cannot
// fit into 680.
TEST_F(BreedSceneTest, MarksOnTheGroundStandApartAndClearOfTheButtonColumns) {
  // Two marks on one spot, one beside them, one under the right-hand column, one wider than the middle.
  const auto shift = BreedCanvasUpright::Spread(
      {{400, 500, 600, 560}, {420, 510, 620, 570}, {700, 500, 800, 560}, {900, 800, 1000, 860}, {0, 100, 1080, 160}},
      200, 880);
  // The result has one shift per mark in the order given, so the indices below match the input.
  ASSERT_EQ(shift.size(), 5u);
  EXPECT_EQ(shift[0].x, 0);
  EXPECT_EQ(shift[0].y, 0) << "the lower one keeps its place";
  EXPECT_FLOAT_EQ(shift[1].y, 52) << "the upper one is lifted just clear of it";
  EXPECT_EQ(shift[2].y, 0) << "a mark beside them stays";
  EXPECT_FLOAT_EQ(shift[3].x, -120);
  EXPECT_EQ(shift[4].x, 0) << "wider than the middle: left where it is";
}

// The star value decides whether the parent of the number is shown; -2 is written as 2. The second
// mantis, with 0, has to hide it while keeping its other badges.
TEST_F(BreedSceneTest, AnOwnedMantisWearsItsBadgesAndTheStarMarkOnlyBelowZero) {
  BreedScene* s = MakeScene({{1, {{0, 0}}, 12}});
  Step();  // the engine starts the scene
  for (int star : {-2, 0}) {
    const int64_t uid = Own();
    user->mMyMantisInfos.at(uid)->starQuality = star;
    s->AddMantisUnit(user->mMyMantisInfos.at(uid));
    Step(2);  // the spawn, then the badge pictures
    // Both mantises live in the same scene, and the newest spawn is the last entry of the pool.
    engine::GameObject* obj = s->mUnits.mPool.mObjectPoolDataList.back()->Object();
    auto* canvas = obj->GetComponent<BattleUnitConfig>()->mUnitCanvasComponent.get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->mMsgObject->activeSelf());
    ASSERT_NE(canvas->mImagePinZhi->activeSprite(), nullptr);
    EXPECT_NE(canvas->mImagePinZhi->activeSprite()->path.find("txt_tongyong_pinzhi106"), std::string::npos);
    EXPECT_NE(canvas->mImageZiZhi->activeSprite(), nullptr);
    EXPECT_EQ(canvas->mStarQuality->transform()->parent()->gameObject()->activeSelf(), star < 0) << star;
    if (star < 0) {
      EXPECT_EQ(canvas->mStarQuality->text, "2");
    }
    EXPECT_FALSE(canvas->mImageType->activeSelf());  // the career mark is the battle's
  }
}

// The hero's model comes from its own table, the intruder from the one named by the chapter's
// UnlockIntruder. The defender has no row here and appears under a fixed name.
TEST_F(BreedSceneTest, HeroesTheIntruderAndTheDefenderSpawnFromTheirTemplates) {
  Set(StaticDataInterface::MantisHero,
      {{{"Id", "H101"}, {"Quality", "1"}, {"Mod", "Hero_01"}, {"EvolutionMod", "Hero_01_2"}}});
  Set(StaticDataInterface::Intruder, {{{"Id", "I1"}, {"Mod", "Intruder_I1"}, {"HP", "10"},
                                       {"RewardPropType", "Gold"}, {"RewardPropNum1", "70"},
                                       {"RewardPropNumWeight", "1"}}});
  Set(StaticDataInterface::Chapter, {{{"ChapterType", "0"}, {"LevelId", "1001"}, {"UnlockIntruder", "I1"},
                                      {"UnlockQuality", "107;106;105;104;99"}, {"IntruderLevel", "3"}}});
  Load();
  BreedScene* s = MakeScene({{1, {{0, 0}}, 12}});
  Step();  // the engine starts the scene
  auto hero = std::make_shared<MyHeroMantisInfo>();
  hero->uid = 9;
  hero->ID = "H101";
  // Star 3 selects the evolved model, which is why Hero_01_2 is expected below instead of Hero_01.
  hero->star = 3;
  hero->level = 4;
  s->mUnits.AddMantisHeroUnit(hero);
  s->AddBossUnit();
  s->AddDefenderUnit();
  Step();
  ASSERT_EQ(s->mUnits.mBattleUnitList.size(), 3u);
  std::vector<std::string> names;
  for (const auto& e : s->mUnits.mPool.mObjectPoolDataList) names.push_back(e->Object()->name);
  // The pool keeps the order in which the units were requested, so the names can be compared as
  // one list.
  EXPECT_EQ(names, (std::vector<std::string>{"Hero_01_2", "Intruder_I1", "DuJiaoXian"}));
  auto* canvas = s->mUnits.mPool.mObjectPoolDataList[0]->Object()->GetComponent<BattleUnitConfig>()->mUnitCanvasComponent.get();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->mHeroMsgObject->activeSelf());
  EXPECT_EQ(canvas->mTextHeroLevel->text, "Lv4");
  // The manager holds the intruder weakly, so a successful lock also shows that something else
  // still keeps it alive.
  EXPECT_NE(manager->mIntruder.lock(), nullptr);
}


// The quality picks the attachments of four light slots. Slot guang2 has its own scale, 1 for
// qualities 0 and 1 and 2 for 2 and 6, while the other three share theirs: 0, 1, 2, and 4 for
// quality 6.
TEST_F(BreedSceneTest, TheCocoonOpensWithTheLightsOfTheDrawnQuality) {
  BreedScene* s = MakeScene({});
  auto figure = [](const std::string& path) {
    auto* sk = engine::GameObject::Create("Cocoon")->AddComponent<engine::SkeletonAnimation>();
    sk->skeletonDataAsset = LoadSkeletonData(path);
    sk->Initialize(false);
    return sk;
  };
  s->mCamera.mChrysalisBaseAni = figure("Common/Spine/Chrysalis/ChrysalisBase.json");
  s->mCamera.mChrysalisOpenAni = figure("Common/Spine/Chrysalis/ChrysalisOpen.json");
  struct Case {
    int quality;
    const char *guang2, *others;
  };
  for (const Case& c : {Case{0, "1", "0"}, Case{1, "1", "1"}, Case{2, "2", "2"}, Case{6, "2", "4"}}) {
    // Called again without waiting for the previous opening to finish, so each start has to set
    // the slots anew.
    s->mCamera.StartChrysalisAni(c.quality);
    engine::Skeleton* sk = s->mCamera.mChrysalisOpenAni->skeleton();
    ASSERT_NE(sk, nullptr);
    EXPECT_EQ(sk->FindSlot("guang2")->attachmentName, std::string("guang2_") + c.guang2) << c.quality;
    for (const char* slot : {"guang3", "guangquan", "danguang"})
      EXPECT_EQ(sk->FindSlot(slot)->attachmentName, std::string(slot) + "_" + c.others) << c.quality << slot;
    // The idle shell and the opening figure take turns; showing both would draw two cocoons on one
    // spot.
    EXPECT_FALSE(s->mCamera.mChrysalisBaseAni->gameObject()->activeSelf());
    EXPECT_TRUE(s->mCamera.mChrysalisOpenAni->gameObject()->activeSelf());
  }
  // The opening hides itself when it has played; the idle shell waits for the dialog.
  Step(120);
  EXPECT_FALSE(s->mCamera.mChrysalisOpenAni->gameObject()->activeSelf());
  EXPECT_FALSE(s->mCamera.mChrysalisBaseAni->gameObject()->activeSelf());
  // Bringing the shell back is a separate call, so between the end of the animation and this call
  // neither figure is visible.
  s->mCamera.EndChrysalisAni();
  EXPECT_TRUE(s->mCamera.mChrysalisBaseAni->gameObject()->activeSelf());
}

// The offset is applied to the root's local position, and its rest position is the origin.
TEST_F(BreedSceneTest, AShakeMovesTheShakeRootAndBringsItBackHome) {
  BreedScene* s = MakeScene({});
  auto* root = engine::GameObject::Create("ShakeRoot");
  s->mCamera.mBattleShakeRootObject = root;
  s->mCamera.StartShake(0.5f, 0.4f);
  // The largest offset over ten frames is kept, because any single frame may happen to fall near
  // zero.
  float furthest = 0;
  for (int i = 0; i < 10; ++i) {
    Step();
    const engine::Vec3 p = root->transform()->localPosition();
    furthest = std::max(furthest, std::fabs(p.x) + std::fabs(p.y));
  }
  EXPECT_GT(furthest, 0);
  // Started while the root may still be displaced. If the new shake took that place as its rest
  // position, the root would end up off the origin.
  s->mCamera.StartShake(0.2f, 0.4f);  // a new shake replaces the running one
  Step(120);
  EXPECT_EQ(root->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
}


// Variant 2 in the third BuildMods entry has to change five slots of the figure from their _1 to
// their _2 attachments.
TEST_F(BreedSceneTest, TheToadWearsThePartsOfTheFrogBuildingsVariant) {
  // The skeleton is put together as JSON: each part becomes a slot that starts with its _1
  // attachment, and the default skin offers both _1 and _2, so there is something to switch to.
  std::string slots, skin;
  for (const char* part : {"qian", "yan", "tou", "shenti", "zui"}) {
    slots += std::string(slots.empty() ? "" : ",") + "{\"name\":\"" + part + "\",\"attachment\":\"" + part + "_1\"}";
    skin += std::string(skin.empty() ? "" : ",") + "\"" + part + "\":{";
    for (int v : {1, 2}) skin += std::string(v == 1 ? "" : ",") + "\"" + part + "_" + std::to_string(v) + "\":{}";
    skin += "}";
  }
  auto data = engine::SkeletonData::Parse("{\"name\":\"Toad\",\"slots\":[" + slots + "],\"skins\":{\"default\":{" + skin +
                                          "}},\"animations\":[]}");
  ASSERT_NE(data, nullptr);
  BreedScene* s = MakeScene({});
  auto* toad = engine::GameObject::Create("Toad")->AddComponent<BreedSellComponent>();
  auto* figure = toad->gameObject()->AddComponent<engine::SkeletonAnimation>();
  figure->skeletonDataAsset = data;
  // The figure is handed over by hand, since the component reads it from this field.
  toad->mSkeletonMecanim = figure;
  s->mBuildings.mBreedSellComponent = toad;
  Set(StaticDataInterface::PopulationLevel, {{{"Level", "1"}, {"BreedSlotNumber", "10"}, {"BuildMods", "1;1;2;1;1;1;1"}}});
  Load();
  s->mBuildings.InitSceneObject();
  for (const char* part : {"qian", "yan", "tou", "shenti", "zui"})
    EXPECT_EQ(figure->skeleton()->FindSlot(part)->attachmentName, std::string(part) + "_2") << part;
  toad->SetCommonBool("Unlock", true);  // no animator: nothing happens, nothing breaks
  toad->SetCommonTrigger("Chi");
}


// A sprite name is the totem's Mod for its level followed by the temple's Mod for its level. Totem
// 1 at level 2 gives Totem_3 and temple level 2 gives _2, together Totem_3_2.
TEST_F(BreedSceneTest, TotemsWearTheirLevelAndTheTemplesLookAndTheEnergyMarkWithThePerk) {
  Set(StaticDataInterface::HeroMantisTotem,
      {{{"BuildTypeId", "1"}, {"Level", "0"}, {"Mod", "Totem_1"}}, {{"BuildTypeId", "1"}, {"Level", "2"}, {"Mod", "Totem_3"}},
       {{"BuildTypeId", "2"}, {"Level", "0"}, {"Mod", "Totem_2"}}, {{"BuildTypeId", "3"}, {"Level", "0"}, {"Mod", "Totem_3"}}});
  Set(StaticDataInterface::HeroMantisTemple, {{{"Level", "1"}, {"Mod", "_1"}}, {{"Level", "2"}, {"Mod", "_2"}}});
  Load();
  user->mHeroMantisTempleLevel = 2;
  auto first = std::make_shared<HeroMantisTotemInfo>();
  first->totemId = 1;
  first->totemLevel = 2;
  user->mHeroMantisTotemInfos[1] = first;  // none for totems 2 and 3: drawn at level 0
  BreedScene* s = MakeScene({});
  s->mBuildings.mObjectEnergy = engine::GameObject::Create("Energy");
  s->mBuildings.mObjectEnergy->SetActive(false);
  std::vector<BreedTotemComponent*> totems;
  for (int k = 1; k <= 3; ++k) {
    auto* t = engine::GameObject::Create("Totem")->AddComponent<BreedTotemComponent>();
    t->mObjectEnergy = engine::GameObject::Create("Mark");
    t->mObjectEnergy->SetActive(false);
    // Just the sprites are registered with the buildings, and each hangs under its totem, so the
    // marks on the totems have to be reached without a list of totems from this test.
    auto* sprite = engine::GameObject::Create("Sprite", t->transform())->AddComponent<engine::SpriteRenderer>();
    // The position in this list stands for the totem, the first entry for totem 1, so the order of
    // adding matters.
    s->mBuildings.mSpriteRendererTotemList.emplace_back(sprite);
    totems.push_back(t);
  }
  auto paths = [&] {
    std::vector<std::string> out;
    // A missing sprite is written as an empty path, so it shows up as a mismatch and not as a
    // crash.
    for (auto& r : s->mBuildings.mSpriteRendererTotemList) out.push_back(r->sprite ? r->sprite->path : "");
    return out;
  };
  s->mBuildings.InitTotem();
  EXPECT_EQ(paths(), (std::vector<std::string>{"Scene/MainScene/Image/Totem_3_2.png", "Scene/MainScene/Image/Totem_2_2.png",
                                               "Scene/MainScene/Image/Totem_3_2.png"}));
  EXPECT_FALSE(s->mBuildings.mObjectEnergy->activeSelf());
  for (auto* t : totems) EXPECT_FALSE(t->mObjectEnergy->activeSelf());
  // The perk is stored as an owned item. InitTotem is what reads it, so it is called again before
  // the marks are checked.
  user->mProps["HeroMantisTempleEnergy"] = 1;
  s->mBuildings.InitTotem();
  EXPECT_TRUE(s->mBuildings.mObjectEnergy->activeSelf());
  for (auto* t : totems) EXPECT_TRUE(t->mObjectEnergy->activeSelf());
}

}  // namespace
}  // namespace game::testing
