// The player's touches on the breeding ground through the engine's pointer path (taps, the
// 1-pixel tap rule, the interface over the point), the buttons, the food throw, the scene's
// routes, the tutorial hooks and the nests.
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Camera.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/breeding/BreedTapComponents.hpp"
#include "game/breeding/BreedTypes.hpp"
#include "game/core/Constant.hpp"
#include "game/staticdata/StaticStrengthenLevel.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/ui/DialogManager.hpp"
#include "tests/game/breeding/BreedGroundHarness.hpp"

namespace game::testing {
namespace {

// The params pointer is kept beside the path so a test can read the payload with any_cast long
// after the request was made.
struct Opened {
  std::string path;
  std::shared_ptr<ParamMap> params;
};

// The recording ground, with the dialogs and effects it asks for.
struct TouchScene : RecordingBreedScene {
  std::vector<Opened> dialogs;
  std::vector<GoodsInfo> goods;
  std::vector<std::pair<std::string, engine::Vec3>> effects;
  // Recording replaces opening, so no dialog appears over the ground and a second tap in the same
  // test is not blocked by the result of the first.
  void OpenDialog(const std::string& path, std::shared_ptr<ParamMap> params) override { dialogs.push_back({path, params}); }
  void OpenGoodsMsgDialog(const GoodsInfo& g) override { goods.push_back(g); }
  // The two numbers between name and position are dropped; tests on this scene can check only
  // which effect was asked for and where.
  void CreateEffectUnit(const std::string& name, float, float, const engine::Vec3& pos) override {
    effects.emplace_back(name, pos);
  }
  // Keeps the order of requests and any repeats, so comparing the result with a one-element vector
  // also proves that nothing else was opened.
  std::vector<std::string> Paths() const {
    std::vector<std::string> out;
    for (const auto& d : dialogs) out.push_back(d.path);
    return out;
  }
};

// Stands in for the tutorial and keeps finished and triggered commands in separate lists, so a
// test can tell a completed step from one the ground started.
struct FakeGuide : GuideSeam {
  std::vector<GuideCommand> finished, triggered;
  void FinishedCommand(GuideCommand c) override { finished.push_back(c); }
  void TriggerCommand(GuideCommand c) override { triggered.push_back(c); }
};

constexpr int kMouse = engine::Input::kMousePointer;
// The camera sees 10 x 10 units on a 1000 x 1000 screen: 100 pixels a unit, (500, 500) is the origin.
engine::Vec2 Screen(float x, float y) { return {500 + 100 * x, 500 + 100 * y}; }

// Fixture for touches: it sets up the tables, a camera with round-number scaling, a recording
// guide and a recording ground bound to the manager. Tests place targets in world units, tap them
// through Screen(), then read what the ground and the guide recorded.
class BreedTouchTest : public BreedGroundTest {
 protected:
  // The order matters: the base fixture comes first, the table rows are set before Load(), and the
  // guide is installed before the ground exists. The ground is bound to the manager before the
  // updates run.
  void SetUp() override {
    BreedGroundTest::SetUp();
    // Feeding, the cave and the hero draw open at population level 2.
    Set(StaticDataInterface::Unlock, {{{"Key", "FeedUnlock"}, {"Type", "2"}, {"Parameter", "2"}},
                                      {{"Key", "AutoBreed"}, {"Type", "2"}, {"Parameter", "2"}},
                                      {{"Key", "MysteryCocoonUnlock"}, {"Type", "2"}, {"Parameter", "2"}}});
    // A hit on the intruder takes 3.
    Set(StaticDataInterface::StrengthenLevel, {{{"Id", "8"}, {"Level", "0"}, {"ATRValue", "3"}}});
    Load();
    engine::Screen::SetResolution(1000, 1000);
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -135});
    // The orthographic size is half the visible height, so 5 shows 10 units on 1000 pixels.
    // Screen() hard-codes the resulting 100 pixels a unit; changing this or the resolution means
    // changing Screen() too.
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;

    // The fixture keeps its own reference to the installed guide because the tests read its lists
    // directly.
    guide = std::make_shared<FakeGuide>();
    GuideSeam::Install(guide);
    ground = engine::GameObject::Create("Ground")->AddComponent<TouchScene>();
    manager->BindScene(ground);
    // Three updates of 0.1 s let the newly bound ground run before a test touches it.
    for (int i = 0; i < 3; ++i) manager->BattleUpdate(0.1f);
  }

  // A full-screen interface element over the ground, or none.
  void InterfaceOver(bool on) {
    // The canvas and its image are built on the first call only; later calls just switch the same
    // element on or off.
    if (!cover) {
      auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
      canvas->AddComponent<engine::Canvas>();
      auto* img = engine::GameObject::CreateWith<engine::RectTransform>("Cover", canvas->transform());
      // Far larger than the 1000 x 1000 screen, so whichever point a test touches lies under it.
      dynamic_cast<engine::RectTransform*>(img->transform())->SetSizeDelta({5000, 5000});
      img->AddComponent<engine::Image>();
      cover = img;
    }
    cover->SetActive(on);
    Step();  // laid out before the next touch
  }

  // A touch target at a world point: a collider with the component on it.
  template <class C>
  C* Target(const std::string& name, engine::Vec2 at, engine::GameObject* parent = nullptr) {
    // The position is set after parenting and as a world position, so a target lands at the
    // requested point whatever its parent. Without a parent it becomes a root object.
    auto* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->transform()->SetPosition({at.x, at.y, 0});
    // Half a unit is 50 pixels here. Targets must stand at least a unit apart for a tap at one
    // centre to stay clear of its neighbour.
    go->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
    return go->AddComponent<C>();
  }

  // A mantis with a view whose touch handle sits at the origin.
  BreedMantisComponent* Touchable(const std::shared_ptr<BattleMantisObjectData>& m, engine::Vec2 at = {0, 0}) {
    // The handle is placed by the at argument alone and does not follow the position the mantis
    // was spawned with. Tests use that gap to tell whether a drag moved the mantis.
    auto* obj = engine::GameObject::Create("Unit");
    auto view = std::make_shared<BattleBaseObjectUnit>();
    view->Init(m, obj, 0);
    // The shared pointer is stored in the fixture so the view outlives this helper; the local one
    // ends on return.
    views.push_back(view);
    auto* drag = Target<BreedMantisComponent>("Drag", at, obj);
    drag->mBattleUnitObjectData = m;
    // Counts move callbacks, which lets a test separate a drag from a press that never became one.
    drag->mMovingFunc = [this] { ++moves; };
    // Counts the drop and then passes it on to the mantis, so its own end-of-control logic still
    // runs. Capturing m by value keeps the mantis alive as long as the callback.
    drag->mMoveFinishFunc = [this, m] {
      ++drops;
      m->ControllMoveFinishFunc();
    };
    return drag;
  }

  // Press at from, hold a frame, move to to, hold, release there: with the mouse.
  void Gesture(engine::Vec2 from, engine::Vec2 to) {
    // Every change of the pointer is followed by at least one frame. Without those steps press,
    // move and release would fall into the same frame and could not be told apart as a gesture.
    engine::InputInjector mouse(kMouse);
    mouse.Press(from);
    Step();
    mouse.Move(to);
    Step();
    Step();
    mouse.Release(to);
    Step();
  }

  std::shared_ptr<FakeGuide> guide;
  TouchScene* ground = nullptr;
  engine::GameObject* cover = nullptr;
  std::vector<std::shared_ptr<BattleBaseObjectUnit>> views;
  // Both counters run on across gestures; a test that goes through several cases has to reset them
  // itself.
  int moves = 0, drops = 0;
};

// Runs each row through the same gesture and checks three outcomes: the detail card, the drop
// callback and the move callback. Rows with guideDrag set show that the tutorial's drag step turns
// even a motionless press into a drop and accepts a press through the interface.
TEST_F(BreedTouchTest, AMoveOfOnePixelIsATapAndTwoPixelsADragThatEndsInTheDrop) {
  struct Case {
    const char* what;
    // Horizontal travel in pixels. At 100 pixels a unit, 40 gives a press position of x = 0.4,
    // which is the value checked below.
    float movePixels;
    bool uiOver, guideDrag;
    int details, drops;
    bool movedToPointer;
  };
  const Case cases[] = {
      {"one pixel: a tap", 1, false, false, 1, 0, false},
      {"two pixels: a drag", 2, false, false, 0, 1, true},
      {"pressed over a dialog: nothing", 2, true, false, 0, 0, false},
      {"tap during the drag step: the drop", 0, false, true, 0, 1, false},
      {"drag step takes a press over a dialog", 40, true, true, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Spawned at (3, 3) while its handle is at the origin, so an x still equal to 3 proves that no
    // drag took hold.
    auto m = Spawn("A", {3, 3, 0});
    BreedMantisComponent* drag = Touchable(m);
    // The ground and the counters are shared by all rows; without this reset the counts of earlier
    // rows would leak into the next.
    ground->goods.clear();
    drops = moves = 0;
    manager->mIsGuideMoveTogether = c.guideDrag;
    InterfaceOver(c.uiOver);
    const engine::Vec2 from = Screen(0, 0), to{from.x + c.movePixels, from.y};
    Gesture(from, to);
    EXPECT_EQ(static_cast<int>(ground->goods.size()), c.details);
    if (c.details) {
      EXPECT_EQ(ground->goods[0].type, GoodsType::Mantis);
      // Compares the pointers: the card must receive the player's own record of this mantis, found
      // by its uid, not an equal copy.
      EXPECT_EQ(ground->goods[0].mantisInfo, user->mMyMantisInfos.at(m->Uid()));
    }
    EXPECT_EQ(drops, c.drops);
    EXPECT_EQ(moves > 0, c.movedToPointer);
    // The drag put the mantis under the finger; the drop logic may move it on from there.
    if (c.movedToPointer) EXPECT_NEAR(drag->mCurPressPos.x, c.movePixels / 100, 1e-4);
    else EXPECT_EQ(m->mPos.x, 3);
    // Must hold for every row, including the ones where the press was refused or ended as a tap.
    EXPECT_FALSE(m->IsControlled()) << "never left held";
    // Destroys the handle's parent, the whole unit. The next row puts its handle at the same
    // origin, and a leftover collider there would compete for the touch.
    engine::Lifecycle::Destroy(drag->gameObject()->transform()->parent()->gameObject());
    Step();
  }
  InterfaceOver(false);
  manager->mIsGuideMoveTogether = false;
}

TEST_F(BreedTouchTest, ATapOpensNoMantisDetailDuringAnIntrusionOrWhileTheTutorialHoldsTheGround) {
  auto m = Spawn();
  Touchable(m);
  // One tap for each state: k = 0 is the normal ground, k = 1 an intrusion, k = 2 the tutorial
  // start. The list is not cleared between taps, so a total of one means only the first was
  // answered.
  for (int k = 0; k < 3; ++k) {
    manager->mIsIntrusion = k == 1;
    manager->mIsGuideStart = k == 2;
    backend().Tap(Screen(0, 0), kMouse);
    Step();
  }
  EXPECT_EQ(ground->goods.size(), 1u);
  manager->mIsIntrusion = manager->mIsGuideStart = false;

  // A hero opens its own card with its record; a courting mantis cannot be dragged.
  auto hero = Spawn("B", {0, 0, 0});
  hero->mIsHero = true;
  hero->mMyHeroMantisInfo = std::make_shared<MyHeroMantisInfo>();
  // The handle stands at (3, 0), away from the first mantis's handle at the origin, so the tap
  // reaches the hero alone.
  BreedMantisComponent* heroDrag = Touchable(hero, {3, 0});
  backend().Tap(Screen(3, 0), kMouse);
  Step();
  // The earlier mantis tap was recorded in goods, not in dialogs, which is why the hero's card is
  // the only path here.
  ASSERT_EQ(ground->Paths(), (std::vector<std::string>{std::string(Constant::MantisHeroMsgDialog)}));
  EXPECT_EQ(std::any_cast<std::shared_ptr<MyHeroMantisInfo>>(ground->dialogs[0].params->at("heroMantisBaseInfo")),
            hero->mMyHeroMantisInfo);
  // A move of half a unit is 50 pixels, well past the tap threshold, so distance cannot be the
  // reason the hero stays. Its x of 0 is the spawn position, not that of the handle.
  Gesture(Screen(3, 0), Screen(3.5f, 0));
  EXPECT_EQ(hero->mPos.x, 0) << "heroes are not dragged";
  EXPECT_EQ(drops, 0);
  (void)heroDrag;

  auto courting = Spawn("A", {-3, 0, 0});
  // The action type is set by hand; it is the only difference from a mantis that could be dragged.
  // The 100-pixel gesture must leave x at -3 and raise no drop.
  courting->mCurMantisActionType = MantisActionType::Love;
  Touchable(courting, {-3, 0});
  Gesture(Screen(-3, 0), Screen(-2, 0));
  EXPECT_EQ(courting->mPos.x, -3);
  EXPECT_EQ(drops, 0);
}

TEST_F(BreedTouchTest, HittingTheIntruderHurtsItAndFinishesTheTutorialStepEvenOverADialog) {
  auto boss = manager->CreateBossData("I1");
  // The intruder needs no view here: the component gets its data and the boss flag directly, and
  // the tap is decided from those.
  BreedMantisComponent* drag = Target<BreedMantisComponent>("Boss", {1, 1});
  drag->mBattleUnitObjectData = boss;
  drag->mIsBoss = true;
  const float life = boss->GetCurHp();
  // This flag lets the tap through the cover. The hit uses it up, so the second tap, with the
  // cover still on, finds it cleared and does no damage.
  manager->mIsGuideAttackBoss = true;
  InterfaceOver(true);
  backend().Tap(Screen(1, 1), kMouse);
  Step();
  EXPECT_LT(boss->GetCurHp(), life);
  ASSERT_EQ(ground->effects.size(), 1u);
  EXPECT_EQ(ground->effects[0].first, "Hit");
  // The effect belongs at the touched point, world (1, 1), which is pixel (600, 600).
  EXPECT_NEAR(ground->effects[0].second.x, 1, 1e-4);
  EXPECT_EQ(guide->finished, (std::vector<GuideCommand>{GuideCommand::WaitAttackIntruder}));
  EXPECT_FALSE(manager->mIsGuideAttackBoss);

  // Without the step a dialog over the intruder takes the tap.
  const float after = boss->GetCurHp();
  backend().Tap(Screen(1, 1), kMouse);
  Step();
  EXPECT_EQ(boss->GetCurHp(), after);
  InterfaceOver(false);
}

TEST_F(BreedTouchTest, ANestShowsTheReadyOrCountingEggAndATapOpensTheHatchingDialogForIt) {
  BreedNestComponent* nest = Target<BreedNestComponent>("Nest", {-2, -2});
  // The nest finds its egg by this index: the record is stored under key 1 below, and the same 1
  // comes back as slotIndex in the dialog's params.
  nest->mIndex = 1;
  // The egg object holds both animations, so hiding it hides either one; the ready state only
  // picks which child is active.
  nest->mEggObject = engine::GameObject::Create("Egg", nest->transform());
  nest->mAnimEggNormal = engine::GameObject::Create("Normal", nest->mEggObject->transform())->AddComponent<engine::SkeletonAnimation>();
  nest->mAnimEggFinish = engine::GameObject::Create("Finish", nest->mEggObject->transform())->AddComponent<engine::SkeletonAnimation>();
  struct Case {
    std::optional<int> downTime;
    bool needShow, egg, ready;
  };
  // A downTime of 0 is a ready egg and 12 one still counting; no value means the nest has no
  // record. The last row has a ready egg but is told not to show it, and then neither the egg nor
  // the dialog may appear.
  for (const Case& c : {Case{0, true, true, true}, Case{12, true, true, false}, Case{{}, true, false, false},
                        Case{0, false, false, false}}) {
    // The trace shows -1 for the row without an egg.
    SCOPED_TRACE(c.downTime.value_or(-1));
    user->mMantisEggInfos.clear();
    std::shared_ptr<MantisEggInfo> egg;
    if (c.downTime) {
      egg = std::make_shared<MantisEggInfo>();
      egg->quality = 106;
      egg->downTime = *c.downTime;
      user->mMantisEggInfos[1] = egg;
    }
    nest->mIsNeedShow = c.needShow;
    // Visibility is refreshed in this update, so it has to run after the record and mIsNeedShow
    // change and before the checks.
    nest->BattleUpdate();
    EXPECT_EQ(nest->mEggObject->activeSelf(), c.egg);
    if (c.egg) {
      EXPECT_EQ(nest->mAnimEggFinish->gameObject()->activeSelf(), c.ready);
      EXPECT_EQ(nest->mAnimEggNormal->gameObject()->activeSelf(), !c.ready);
    }
    ground->dialogs.clear();
    backend().Tap(Screen(-2, -2), kMouse);
    Step();
    if (!c.egg) {
      EXPECT_TRUE(ground->dialogs.empty());
      continue;
    }
    // Ready or not, the dialog opens; it decides what the player may do.
    ASSERT_EQ(ground->Paths(), (std::vector<std::string>{std::string(Constant::CocoonBreakDialog)}));
    const ParamMap& p = *ground->dialogs[0].params;
    EXPECT_EQ(static_cast<int32_t>(std::any_cast<EggSourceType>(p.at("eggSourceType"))), 1) << "from a nest";
    // Pointer equality: the dialog works on the player's own egg record, so what it changes there
    // reaches the nest.
    EXPECT_EQ(std::any_cast<std::shared_ptr<MantisEggInfo>>(p.at("eggInfo")), egg);
    EXPECT_EQ(std::any_cast<int32_t>(p.at("slotIndex")), 1);
  }
}

// The same tap is sent twice under the same cover; only the flag differs. The tap it lets through
// clears the flag and reports the step as finished, so the exception is good for one tap.
TEST_F(BreedTouchTest, ANestUnderADialogTakesNoTapUnlessTheTutorialAsksForTheEgg) {
  BreedNestComponent* nest = Target<BreedNestComponent>("Nest", {0, 0});
  user->mMantisEggInfos[0] = std::make_shared<MantisEggInfo>();
  InterfaceOver(true);
  backend().Tap(Screen(0, 0), kMouse);
  Step();
  EXPECT_TRUE(ground->dialogs.empty());
  manager->mIsGuideClickEgg = true;
  backend().Tap(Screen(0, 0), kMouse);
  Step();
  EXPECT_EQ(ground->dialogs.size(), 1u);
  EXPECT_FALSE(manager->mIsGuideClickEgg);
  EXPECT_EQ(guide->finished, (std::vector<GuideCommand>{GuideCommand::FinishClickEgg}));
  InterfaceOver(false);
  (void)nest;
}

TEST_F(BreedTouchTest, ACoinUnderADialogIsPickedOnlyWhileTheTutorialWaitsForIt) {
  auto coin = std::make_shared<BattleEffectGoldData>();
  coin->mGoldNum = 7;
  auto* obj = engine::GameObject::Create("Coin");
  // The tap target is a child of the coin object, which is then handed to LinkGoldTap to join
  // object, tap component and coin data.
  BreedGoldComponent* tap = Target<BreedGoldComponent>("Tap", {2, 2}, obj);
  LinkGoldTap(obj, coin);
  // The balance is read beforehand, so the check is on the 7 gained and does not depend on what
  // the player started with.
  const int64_t gold = Props(std::string(Constant::Gold_ID));
  InterfaceOver(true);
  backend().Tap(Screen(2, 2), kMouse);
  Step();
  EXPECT_FALSE(coin->mIsPick);
  manager->mIsGuidePickGold = true;
  backend().Tap(Screen(2, 2), kMouse);
  Step();
  EXPECT_TRUE(coin->mIsPick);
  EXPECT_EQ(Props(std::string(Constant::Gold_ID)), gold + 7);
  EXPECT_TRUE(tap->mIsPick) << "the coin played its pick through the tap component";
  InterfaceOver(false);
}

TEST_F(BreedTouchTest, FoodIsThrownOnlyInsideTheWalkingAreaBoundsIncluded) {
  // The order is min x, max x, min y, max y, as the rows show: (4, 3) and (-4, -3) are still
  // inside, while x = 4.01 and y = -3.01 are out.
  ground->mSaunterArea = {-4, 4, -3, 3};
  user->mFoodCount = 10;
  struct Case {
    engine::Vec3 at;
    bool thrown;
  };
  for (const Case& c : {Case{{0, 0, 0}, true}, Case{{4, 3, 0}, true}, Case{{-4, -3, 0}, true},
                        Case{{4.01f, 0, 0}, false}, Case{{0, -3.01f, 0}, false}}) {
    // Read afresh for each row, because every accepted throw lowers the count: 10 goes down to 7
    // over the three accepted points.
    const int64_t before = user->mFoodCount;
    ground->mTaps.ThrowFoodAt(c.at);
    EXPECT_EQ(user->mFoodCount, before - (c.thrown ? 1 : 0)) << c.at.x << "," << c.at.y;
  }
  // With no food left nothing is thrown and nothing spent.
  user->mFoodCount = 0;
  ground->mTaps.ThrowFoodAt({0, 0, 0});
  EXPECT_EQ(user->mFoodCount, 0);

  // The release of the frame is read through the camera, with no interface test.
  user->mFoodCount = 5;
  manager->mIsFoodMode = true;
  InterfaceOver(true);
  engine::InputInjector mouse(kMouse);
  mouse.Press(Screen(1, 1));
  Step();
  // Called by hand right after the frame of the press; the later call follows the frame of the
  // release. The release is known only in its own frame, so another Step in between would lose the
  // throw.
  ground->mTaps.UpdateFoodControll();
  EXPECT_EQ(user->mFoodCount, 5) << "only a release throws";
  mouse.Release(Screen(1, 1));
  Step();
  ground->mTaps.UpdateFoodControll();
  EXPECT_EQ(user->mFoodCount, 4);
  InterfaceOver(false);
}

TEST_F(BreedTouchTest, ButtonsOpenTheirDialogsAndTheFoodButtonIgnoresTheFeedingLock) {
  FeedUnlocked(false);  // level 1: feeding, cave and hero draw locked
  ground->OnClick("Food");
  EXPECT_TRUE(manager->mIsFoodMode);
  ground->OnClick("Food");
  EXPECT_FALSE(manager->mIsFoodMode);
  // The food tree refuses while feeding is locked, then toggles and shows its open mark.
  BreedFoodComponent* tree = Target<BreedFoodComponent>("Tree", {0, 0});
  ground->mTaps.mFoodOpenObject = engine::GameObject::Create("Open");
  // Called directly instead of through a tap, so only the unlock test and the toggle are
  // exercised, not the pointer path.
  tree->OnTap();
  EXPECT_FALSE(manager->mIsFoodMode);
  FeedUnlocked(true);
  tree->OnTap();
  EXPECT_TRUE(manager->mIsFoodMode);
  EXPECT_TRUE(ground->mTaps.mFoodOpenObject->activeSelf());
  tree->OnTap();
  EXPECT_FALSE(manager->mIsFoodMode);
  EXPECT_FALSE(ground->mTaps.mFoodOpenObject->activeSelf());

  struct Case {
    int level;
    const char* button;
    std::string_view opens;
  };
  // ShanDong is listed at levels 1 and 2 because its answer depends on the unlock, while AutoBreed
  // opens the same dialog already at level 1.
  const Case cases[] = {
      {1, "AutoBreed", Constant::AutoBreedEggDialog}, {1, "ShanDong", ""},
      {2, "ShanDong", Constant::AutoBreedEggDialog},  {1, "Population", Constant::PopulationDialog},
      {1, "Reset", ""},                               {1, "Nothing", ""},
  };
  for (const Case& c : cases) {
    user->mPopulationLevel = c.level;
    ground->dialogs.clear();
    ground->OnClick(c.button);
    EXPECT_EQ(ground->Paths(), c.opens.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{std::string(c.opens)})
        << c.button << " at level " << c.level;
  }

  ground->mPaints.mNeedSellObject = engine::GameObject::Create("NeedSell");
  ground->mPaints.mnNeedBreedObject = engine::GameObject::Create("NeedBreed");
  // Starts above zero so that the final check shows a click on the hint really ends its countdown.
  ground->mPaints.mNeedPaintBreedTimer = 30;
  ground->OnClick("NeedSell");
  ground->OnClick("NeedBreed");
  EXPECT_FALSE(ground->mPaints.mNeedSellObject->activeSelf());
  EXPECT_FALSE(ground->mPaints.mnNeedBreedObject->activeSelf());
  EXPECT_EQ(ground->mPaints.mNeedPaintBreedTimer, 0);

  // The tree hole frames the cocoon and opens the hero draw once unlocked.
  BreedHoleComponent* hole = Target<BreedHoleComponent>("Hole", {0, 0});
  ground->dialogs.clear();
  user->mPopulationLevel = 1;
  hole->OnTap();
  EXPECT_TRUE(ground->dialogs.empty());
  user->mPopulationLevel = 2;
  hole->OnTap();
  EXPECT_EQ(ground->Paths(), (std::vector<std::string>{std::string(Constant::DrawCardDialog)}));
  // The tap also sets the camera's target size; this is the size being aimed at, not the one the
  // camera has already reached.
  EXPECT_EQ(ground->mCamera.mTargetCameraOrthographicSize, 7.5f);
}

TEST_F(BreedTouchTest, DropAreasAreCirclesAroundTheirCentresAndNoneWithoutOne) {
  EXPECT_FALSE(ground->IsInSellRect({0, 0, 0}));
  ground->mTaps.mSellCenterObject = engine::GameObject::Create("Toad");
  // The z of 9 is there to be ignored: distance counts in x and y only. From centre (1, 1), the
  // point (1, 3) is 2 away and sells, (3, 3) is about 2.83 away and is only in the wider circle,
  // (1, 6) is exactly 5 away and still in it, and 5.01 is out.
  ground->mTaps.mSellCenterObject->transform()->SetPosition({1, 1, 9});
  struct Case {
    engine::Vec3 at;
    bool sell, willSell;
  };
  for (const Case& c : {Case{{1, 3, 0}, true, true}, Case{{3, 3, 0}, false, true}, Case{{1, 6, -4}, false, true},
                        Case{{1, 6.01f, 0}, false, false}}) {
    EXPECT_EQ(ground->IsInSellRect(c.at), c.sell) << c.at.x << "," << c.at.y;
    EXPECT_EQ(ground->mTaps.IsInWillSellRect(c.at), c.willSell) << c.at.x << "," << c.at.y;
  }
}

TEST_F(BreedTouchTest, RoutesActOnTheirPayloads) {
  auto kept = Spawn();
  auto gone = Spawn();
  // The payload is the uid, not the mantis; the removed one is marked inactive, and its neighbour
  // must stay untouched.
  ground->mRoutes.MessageCallbackHandler(std::string(Constant::MSG_NOTIFY_REMOVE_MANTIS), gone->Uid());
  EXPECT_FALSE(gone->mIsActive);
  EXPECT_TRUE(kept->mIsActive);
  // A payload of the wrong type is logged and changes nothing.
  ground->mRoutes.MessageCallbackHandler(std::string(Constant::MSG_NOTIFY_REMOVE_MANTIS), std::string("x"));
  EXPECT_TRUE(kept->mIsActive);

  for (int i = 0; i < 4; ++i) {
    auto* n = engine::GameObject::Create("Nest")->AddComponent<BreedNestComponent>();
    // Starts as the exact opposite of the expected result, so a refresh has to change all four
    // nests and one that does nothing cannot pass.
    n->SetActive(i == 3);
    ground->mBreedNestComponentList.emplace_back(n);
  }
  auto actives = [&] {
    std::vector<bool> on;
    for (auto& n : ground->mBreedNestComponentList) on.push_back(n->mIsActive);
    return on;
  };
  // Another strengthen type and an empty payload must both leave the nests alone; only MoltCount
  // below triggers the refresh.
  ground->mRoutes.MessageCallbackHandler(std::string(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP), StrengthType::Sell);
  ground->mRoutes.MessageCallbackHandler(std::string(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP), std::any());
  EXPECT_EQ(actives(), (std::vector<bool>{false, false, false, true}));
  ground->mRoutes.MessageCallbackHandler(std::string(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP), StrengthType::MoltCount);
  EXPECT_EQ(actives(), (std::vector<bool>{true, true, true, false})) << "the layout's three nests";

  ground->mPaints.mNeedSellObject = engine::GameObject::Create("NeedSell");
  ground->mPaints.mnNeedBreedObject = engine::GameObject::Create("NeedBreed");
  // The two hints exclude each other: the breed hint sets its timer to 100 and hides the sell
  // hint, and the sell hint then hides the breed one.
  ground->mRoutes.MessageCallbackHandler(std::string(Constant::MSG_NOTIFY_SHOW_BREED_GUIDE_TIP), std::any());
  EXPECT_EQ(ground->mPaints.mNeedPaintBreedTimer, 100);
  EXPECT_FALSE(ground->mPaints.mNeedSellObject->activeSelf());
  ground->mRoutes.MessageCallbackHandler(std::string(Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP), std::any());
  EXPECT_TRUE(ground->mPaints.mNeedSellObject->activeSelf());
  EXPECT_FALSE(ground->mPaints.mnNeedBreedObject->activeSelf());

  kept->mBreedCoolDownTimer = 40;
  ground->mRoutes.MessageCallbackHandler(std::string(Constant::MSG_CLEAR_BREED_CD), std::any());
  EXPECT_EQ(kept->mBreedCoolDownTimer, 0);

  // A changed hero is taken off and put back as a new model from its record.
  auto hero = std::make_shared<MyHeroMantisInfo>();
  hero->uid = 77;
  // Counts active heroes only, since removal clears mIsActive and an inactive entry may still be
  // in the list.
  auto heroes = [&] {
    std::vector<BattleMantisObjectData*> out;
    for (auto& o : manager->mBattleObjectList)
      if (auto* m = dynamic_cast<BattleMantisObjectData*>(o.get()); m && m->mIsHero && m->mIsActive) out.push_back(m);
    return out;
  };
  ground->mRoutes.MessageCallbackHandler(std::string(Constant::MSG_NOTIFY_ADD_HERO_MANTIS), hero);
  ASSERT_EQ(heroes().size(), 1u);
  BattleMantisObjectData* first = heroes()[0];
  ground->mRoutes.MessageCallbackHandler(std::string(Constant::MSG_NOTIFY_CHANGE_HERO_MANTIS), hero);
  ASSERT_EQ(heroes().size(), 1u);
  EXPECT_NE(heroes()[0], first);
  // The model is new but the record is shared, so the hero keeps its identity through the change.
  EXPECT_EQ(heroes()[0]->mMyHeroMantisInfo, hero);
  ground->mRoutes.MessageCallbackHandler(std::string(Constant::MSG_NOTIFY_REMOVE_HERO_MANTIS), hero);
  EXPECT_TRUE(heroes().empty());

  ground->mRoutes.MessageCallbackHandler(std::string(Constant::MSG_NOTIFY_POPULATION_UP_LEVEL), std::any());
  EXPECT_TRUE(ground->mIsChangeScene);
}

TEST_F(BreedTouchTest, TutorialStartPlacesTheFirstTwoMantisesAndLocksOnlyTheirDrags) {
  auto a = Spawn("A", {5, 5, 0.3f}), b = Spawn("A", {6, 6, 0}), c = Spawn("A", {1, 1, 0});
  // The handles stand a unit apart and away from where the mantises are, so each component can be
  // checked on its own.
  BreedMantisComponent *da = Touchable(a, {-4, 4}), *db = Touchable(b, {-3, 4}), *dc = Touchable(c, {-2, 4});
  a->mCurFaceAngle = 180;
  ground->StartGuideEvent("BreedGuideStart");
  EXPECT_TRUE(manager->mIsGuideStart);
  // Only x and y are placed; the z of 0.3 given at spawn survives. The facing of 180 set above is
  // turned back to 0.
  EXPECT_EQ(a->mPos, (engine::Vec3{-2, 0, 0.3f}));
  EXPECT_EQ(a->mCurFaceAngle, 0);
  EXPECT_EQ(b->mPos, (engine::Vec3{2, 0, 0}));
  EXPECT_EQ(c->mPos, (engine::Vec3{1, 1, 0}));
  EXPECT_FALSE(da->mCanControll);
  EXPECT_FALSE(db->mCanControll);
  EXPECT_TRUE(dc->mCanControll);

  ground->mGuide.mGuideMoveTargetObject = engine::GameObject::Create("Target", nullptr);
  // Hidden first, so the later check proves that the event itself shows the target.
  ground->mGuide.mGuideMoveTargetObject->SetActive(false);
  ground->StartGuideEvent("BreedGuideMoveTogether");
  EXPECT_TRUE(manager->mIsGuideMoveTogether);
  EXPECT_TRUE(da->mCanControll && db->mCanControll);
  EXPECT_TRUE(ground->mGuide.mGuideMoveTargetObject->activeSelf());
  ground->EndGuideEvent("FinishMoveTogether");
  EXPECT_FALSE(manager->mIsGuideStart);
  EXPECT_FALSE(ground->mGuide.mGuideMoveTargetObject->activeSelf());

  const int coins = ground->coins;
  ground->StartGuideEvent("BreedGoldStart");
  EXPECT_EQ(ground->coins, coins + 1);
  // The last waypoint is checked, not the position: the event orders a walk, and no update runs
  // here to carry it out.
  EXPECT_EQ(a->mLineMoveMsg.back(), (engine::Vec3{-3, -3, 0}));
  EXPECT_EQ(b->mLineMoveMsg.back(), (engine::Vec3{3, -3, 0}));
  ground->EndGuideEvent("BreedGoldFinish");
  EXPECT_FALSE(manager->mIsGuideStart);

  // The coin pointer goes over the first landed coin; still flying coins are passed over.
  ground->mGuide.mGuideGoldObject = engine::GameObject::Create("Pointer");
  ground->mGuide.mGuideGoldObject->SetActive(false);
  std::vector<std::shared_ptr<BattleEffectGoldData>> dropped;
  // The flying coin at x = 4 is added first, so taking simply the first coin in the list would put
  // the pointer in the wrong place.
  for (float x : {4.f, 1.5f}) {
    auto coin = std::make_shared<BattleEffectGoldData>();
    dropped.push_back(coin);
    coin->Init();
    coin->mPos = {x, -1, 0};
    coin->mBoxState = x == 4 ? 1 : 2;
    manager->AddBattleObjectData(coin);
  }
  ground->StartGuideEvent("BreedPickStart");
  EXPECT_TRUE(manager->mIsGuidePickGold);
  EXPECT_EQ(ground->mGuide.mGuideGoldObject->transform()->localPosition(), (engine::Vec3{1.5f, -1, 0}));
  // Shown for the pick step only: the pick takes it away.
  EXPECT_TRUE(ground->mGuide.mGuideGoldObject->activeSelf());
  // dropped[1] is the landed coin at x = 1.5. Calling Pick() directly shows that the pick itself
  // ends the step, however it was caused.
  dropped[1]->Pick();
  EXPECT_FALSE(manager->mIsGuidePickGold);
  EXPECT_FALSE(ground->mGuide.mGuideGoldObject->activeSelf());
}

TEST_F(BreedTouchTest, TutorialEventsTable) {
  struct Case {
    bool start;
    const char* id;
    std::vector<std::string> dialogs;
    std::vector<GuideCommand> triggered;
  };
  // Ids are matched as text, so their spelling here has to equal that in the code. Unknown ids
  // must be ignored for both start and end.
  const Case cases[] = {
      {false, "FinsihBreed", {}, {GuideCommand::OpenEgg}},
      {false, "ClickShenPin", {std::string(Constant::DrawCardDialog)}, {}},
      {false, "ClickShanDong", {std::string(Constant::TalentCanteenDialog)}, {}},
      {false, "ClickSupportSkill", {std::string(Constant::SupportiveSkillDialog)}, {}},
      {false, "ClickTalentTree", {std::string(Constant::TalentCultivationDialog)}, {}},
      {true, "BreedClickEgg", {}, {}},
      {true, "SomethingElse", {}, {}},
      {false, "SomethingElse", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ground->dialogs.clear();
    guide->triggered.clear();
    if (c.start) ground->StartGuideEvent(c.id);
    else ground->EndGuideEvent(c.id);
    EXPECT_EQ(ground->Paths(), c.dialogs);
    EXPECT_EQ(guide->triggered, c.triggered);
  }
  // These checks read what earlier rows left behind: BreedClickEgg set the flag and ClickShenPin
  // the camera size, and no later row may undo either.
  EXPECT_TRUE(manager->mIsGuideClickEgg);
  EXPECT_EQ(ground->mCamera.mTargetCameraOrthographicSize, 7.5f) << "the divine cocoon was framed";
}

TEST_F(BreedTouchTest, TheIntruderWaitRunsOnRealTimeWhileTheGroundIsFrozen) {
  ground->StartGuideEvent("GuideBeginRuqin");
  EXPECT_EQ(manager->mBattleTimeRate, 0);
  ground->StartGuideEvent("WaitAttackBoss");
  // The time step is passed in directly, so the wait advances although the battle rate is 0. The
  // limit must be exceeded, not just reached.
  for (int i = 0; i < 50; ++i) ground->mGuide.UpdateGuideAttackBoss(0.1f);
  EXPECT_TRUE(guide->finished.empty()) << "5 s is not yet over 5 s";
  ground->mGuide.UpdateGuideAttackBoss(0.1f);
  EXPECT_EQ(guide->finished, (std::vector<GuideCommand>{GuideCommand::WaitAttackIntruder}));
  EXPECT_FALSE(manager->mIsGuideAttackBoss);
  // A second wait in the same visit finishes on its first frame.
  ground->StartGuideEvent("WaitAttackBoss");
  // The elapsed time is not reset by a new start, so it is already past the limit and even 0.016 s
  // is enough.
  ground->mGuide.UpdateGuideAttackBoss(0.016f);
  EXPECT_EQ(guide->finished.size(), 2u);
  ground->EndGuideEvent("FinsihAttack");
  EXPECT_EQ(manager->mBattleTimeRate, 1);
}

TEST_F(BreedTouchTest, TheShippedGroundTakesATapOnANestWithAnEgg) {
  // The types have to be registered before the template is instantiated, because the scene file's
  // components are created from them.
  RegisterBreedTypes();
  engine::AssetCatalogue::Instance().SetRoot(MANTIS_ASSET_ROOT);
  auto tpl = engine::AssetCatalogue::Instance().Load<engine::Template>("Scene/MainScene/BreedScene.json");
  ASSERT_TRUE(tpl);
  engine::GameObject* root = tpl->Instantiate(nullptr);
  Step(3);
  auto* shipped = root->GetComponent<BreedScene>();
  ASSERT_TRUE(shipped && shipped->mIsInitFinish);
  BreedNestComponent* nest = shipped->mBreedNestComponentList.at(0).get();
  ASSERT_TRUE(nest && nest->mIsActive);
  // The test's camera looks straight at the nest.
  const engine::Vec3 at = nest->transform()->position();
  // Only x and y follow the nest, which puts it at the screen centre. The tap at Screen(0, 0) then
  // hits it wherever the layout places it.
  engine::Camera::main()->transform()->SetPosition({at.x, at.y, -135});
  user->mMantisEggInfos[0] = std::make_shared<MantisEggInfo>();
  Step();
  // Opened just before the tap, so a message logged while the scene was loading cannot satisfy the
  // check.
  engine::LogCapture log;
  backend().Tap(Screen(0, 0), kMouse);
  Step();
  // No dialog layer runs here: the request shows in the log.
  EXPECT_TRUE(log.Contains(std::string(Constant::CocoonBreakDialog)));
  // The extra frame after Destroy lets the removal finish before the fixture is torn down.
  engine::Lifecycle::Destroy(root);
  Step();
}

}  // namespace
}  // namespace game::testing
