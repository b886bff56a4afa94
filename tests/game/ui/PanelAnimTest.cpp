// The waypoint panel animation: the mask and the count, skipping, backward waits, speed, and
// an alpha road on a UI skeleton.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/core/Transform.hpp"
#include "game/ui/PanelAnim.hpp"
#include "tests/game/ui/UiTestBase.hpp"

using namespace game;
using engine::GameObject;
using engine::Vec3;

namespace {

class PanelAnimTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    backend().SetFrameSeconds(0.05f);
    panel = GameObject::Create("Panel");
    panel->SetActive(false);  // authored before it wakes, as a template is
    anim = panel->AddComponent<PanelAnim>();
    mask = GameObject::Create("Mask", panel->transform());
    anim->mButtonMask = mask;
  }
  engine::Transform* Point(Vec3 at) {
    auto* t = GameObject::Create("P", panel->transform())->transform();
    t->SetLocalPosition(at);
    return t;
  }
  // A position entry from a to b (and on to c) with the given step times.
  engine::Transform* AddMove(std::vector<Vec3> road, std::vector<float> times, float start = 0) {
    auto* obj = GameObject::Create("Obj", panel->transform())->transform();
    PanelAnim::Need1 e;
    e.mObj = obj;
    e.mRoad.clear();
    for (auto p : road) e.mRoad.emplace_back(Point(p));
    e.mAnimTime = std::move(times);
    e.mStartTime = start;
    anim->mPosition.push_back(e);
    return obj;
  }
  float X(engine::Transform* t) { return t->localPosition().x; }

  GameObject* panel = nullptr;
  GameObject* mask = nullptr;
  PanelAnim* anim = nullptr;
};

}  // namespace

TEST_F(PanelAnimTest, SingleStepRoadsRunTheCallbackAsTheyAreAdded) {
  auto* a = AddMove({{0, 0, 0}, {100, 0, 0}}, {0.5f});
  auto* b = AddMove({{0, 0, 0}, {50, 0, 0}}, {0.5f});
  panel->SetActive(true);
  Step();  // starts: initial state, then a forward play whose mask is down at once
  EXPECT_FALSE(mask->activeSelf());
  Step(20);
  EXPECT_FLOAT_EQ(X(a), 100);
  EXPECT_FLOAT_EQ(X(b), 50);
}

TEST_F(PanelAnimTest, CallbackRunsOnceAtTheStartAndOncePerEntryReturningToZero) {
  anim->mPlayStart = false;
  auto* a = AddMove({{0, 0, 0}, {100, 0, 0}}, {0.5f});
  AddMove({{0, 0, 0}, {50, 0, 0}}, {0.5f});
  panel->SetActive(true);
  Step();
  int calls = 0;
  anim->CloseDialog([&] { ++calls; });
  EXPECT_EQ(calls, 3);
  EXPECT_FLOAT_EQ(X(a), 0);  // all before the first step moves
  EXPECT_TRUE(mask->activeSelf());  // the action replaced the mask's hiding

  // The steps are used up: a second play adds its waits only, the count stays up.
  Step(20);
  calls = 0;
  anim->EndAnim();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(anim->MAnimCount(), 2);
}

TEST_F(PanelAnimTest, MultiStepRoadHoldsTheMaskUntilItsLastStepStarts) {
  auto* a = AddMove({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, {0.5f, 0.5f});
  panel->SetActive(true);
  Step();
  EXPECT_TRUE(mask->activeSelf());
  EXPECT_EQ(anim->MAnimCount(), 1);
  Step(11);  // 0.6 s: the second step has begun
  EXPECT_FALSE(mask->activeSelf());
  EXPECT_FLOAT_EQ(X(a), 100);
  Step(10);
  EXPECT_EQ(a->localPosition(), (Vec3{100, 100, 0}));
}

TEST_F(PanelAnimTest, SkipBeforeStartKeepsTheEndValues) {
  auto* a = AddMove({{0, 0, 0}, {100, 0, 0}}, {0.5f});
  anim->SkipAnim();
  EXPECT_FLOAT_EQ(X(a), 100);
  panel->SetActive(true);
  Step();
  EXPECT_FLOAT_EQ(X(a), 100);  // no initial state applied
  EXPECT_FALSE(mask->activeSelf());
}

TEST_F(PanelAnimTest, BackwardPlayMirrorsTheDelay) {
  anim->mPlayStart = false;
  anim->mLongestTime = 2;
  auto* a = AddMove({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {0.5f, 0.5f}, 0.3f);
  panel->SetActive(true);
  Step();
  EXPECT_FLOAT_EQ(X(a), 0);
  a->SetLocalPosition({20, 0, 0});
  anim->EndAnim();  // waits 2 - 1 - 0.3 = 0.7 s, then walks 20 -> 10 -> 0
  Step(14);         // 0.7 s
  EXPECT_FLOAT_EQ(X(a), 20);
  Step(5);  // 0.95 s: half-way through the first step back
  EXPECT_NEAR(X(a), 15, 0.5f);
  Step(20);
  EXPECT_FLOAT_EQ(X(a), 0);
}

TEST_F(PanelAnimTest, SpeedDividesEveryTime) {
  anim->mSpeed = 2;
  auto* a = AddMove({{0, 0, 0}, {100, 0, 0}}, {1.f});
  panel->SetActive(true);
  Step();   // starts
  Step(10);  // 0.5 s
  EXPECT_FLOAT_EQ(X(a), 100);
  EXPECT_FLOAT_EQ(anim->mPosition[0].mAnimTime[0], 0.5f);
}

TEST_F(PanelAnimTest, SpineAlphaFadesStepAfterStep) {
  auto* g = GameObject::Create("Figure", panel->transform())->AddComponent<engine::SkeletonGraphic>();
  g->SetColor({1, 0.5f, 0.25f, 1});
  PanelAnim::Need2 e;
  e.mColor = g;
  e.mComponentType = PanelAnim::Need2::ComponentType::Spine;
  e.mRoad = {0, 1, 0.5f};
  e.mAnimTime = {0.5f, 0.5f};
  anim->mCanvasGroup.push_back(e);
  panel->SetActive(true);
  Step();  // the initial alpha, and the first 0.05 s of the first step
  EXPECT_NEAR(g->color().a, 0.1f, 0.01f);
  EXPECT_FLOAT_EQ(g->color().g, 0.5f);  // the colour keeps its hue
  Step(9);
  EXPECT_NEAR(g->color().a, 1, 0.01f);
  Step(10);
  EXPECT_NEAR(g->color().a, 0.5f, 0.01f);
  EXPECT_FALSE(mask->activeSelf());
}
