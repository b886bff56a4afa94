// The tutorial's views: the cut-out frame shrinking onto its target and drawing its hole, the
// touch filter, the hand's drag loop, the tip box's fades.
#include <gtest/gtest.h>

#include "tests/game/mainscreen/GuideFixture.hpp"

namespace game::testing {
namespace {

TEST_F(GuideTest, TheFrameShrinksOntoItsTargetByShape) {
  engine::Image* target = ImageAt("Target", screen, {100, -200}, {200, 80});
  struct Case {
    GuideShape shape;
    engine::Vec2 size;
  };
  for (Case c : {Case{GuideShape::Rect, {200, 80}}, Case{GuideShape::Circle, {200, 200}}}) {
    GuidanceCut* cut = c.shape == GuideShape::Rect ? driver->mRectCtrl.get() : driver->mCircleCtrl.get();
    cut->gameObject()->SetActive(true);
    cut->Init(target, c.shape, true);
    auto* frame = cut->mMaskImage->rectTransform();
    EXPECT_EQ(frame->sizeDelta(), (engine::Vec2{1500, 1500})) << "starts wide";
    EXPECT_FLOAT_EQ(cut->mTargetSize.x, c.size.x);
    EXPECT_FLOAT_EQ(cut->mTargetSize.y, c.size.y);
    EXPECT_FLOAT_EQ(cut->mBg->GetComponent<engine::Graphic>()->color.a, 0.6f);
    backend().RunFor(3);
    EXPECT_NEAR(frame->sizeDelta().x, c.size.x, 0.5f);
    EXPECT_NEAR(frame->sizeDelta().y, c.size.y, 0.5f);
    // The frame sits on the target and the backdrop stays on the screen.
    EXPECT_NEAR(frame->position().x, target->transform()->position().x, 1e-3f);
    EXPECT_NEAR(frame->position().y, target->transform()->position().y, 1e-3f);
    EXPECT_NEAR(cut->mBg->transform()->position().x, 540, 1e-3f);
    // The hole drawn in the backdrop is the frame's rectangle.
    auto* cutout = cut->mBg->GetComponent<GuideCutoutGraphic>();
    EXPECT_NEAR(cutout->hole().center().x, 100, 1e-3f);
    EXPECT_NEAR(cutout->hole().width, frame->sizeDelta().x, 1e-3f);
    EXPECT_EQ(cutout->shape(), c.shape);
    cut->gameObject()->SetActive(false);
  }
}

TEST_F(GuideTest, TheOverlayLetsTouchesThroughOnlyOverTheTarget) {
  engine::Image* target = ImageAt("Target", screen, {0, 0}, {200, 80});
  GuidanceCut* cut = driver->mRectCtrl.get();
  cut->gameObject()->SetActive(true);
  cut->Init(target, GuideShape::Rect, false);
  struct Case {
    engine::Vec2 offset;
    const char* top;
  };
  for (Case c : {Case{{99, 39}, "Target"}, Case{{-99, -39}, "Target"}, Case{{101, 0}, "RectBg"},
                 Case{{0, 41}, "RectBg"}}) {
    auto hits = engine::EventSystem::current().RaycastAll(At(c.offset));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name, c.top) << c.offset.x << "," << c.offset.y;
  }
  // Without a target the overlay takes everything.
  cut->mBg->GetComponent<GuidanceEventPenetrate>()->SetTargetImage(nullptr);
  EXPECT_EQ(engine::EventSystem::current().RaycastAll(At({0, 0})).front().gameObject->name, "RectBg");
}

TEST_F(GuideTest, TheDragLoopRunsStartToEndAtAThousandUnitsASecond) {
  auto* from = Rect("From", screen, {-250, 0}, {10, 10});
  auto* to = Rect("To", screen, {250, 0}, {10, 10});
  GuideItem item;
  item.mDrawStart = from->gameObject();
  item.mDrawEnd = to->gameObject();
  hand->StartDrawGuide(item);
  auto handX = [&] { return hand->mHandObject->transform()->position().x - 540; };
  EXPECT_TRUE(hand->gameObject()->activeSelf());
  auto* trail = dynamic_cast<engine::RectTransform*>(hand->mDrawTarget->transform());
  EXPECT_FLOAT_EQ(trail->sizeDelta().y, 500);
  backend().RunFor(0.55f);
  EXPECT_NEAR(handX(), -250, 1e-3f) << "waits 0.6 s";
  backend().RunFor(0.3f);  // 0.85 s: a quarter way into the 0.5 s move
  EXPECT_GT(handX(), -250);
  EXPECT_LT(handX(), 250);
  backend().RunFor(0.3f);  // 1.15 s: at the end, waiting
  EXPECT_NEAR(handX(), 250, 1e-3f);
  backend().RunFor(0.2f);  // 1.35 s: the next pass began at 1.3 s
  EXPECT_NEAR(handX(), -250, 1e-3f);
  hand->EndGuide();
  EXPECT_FALSE(hand->gameObject()->activeSelf());
  EXPECT_FALSE(hand->mDrawTarget->activeSelf());

  // A click step without a hand shows none.
  GuideItem noHand;
  noHand.mIsShowHand = false;
  hand->StartClickGuide(noHand);
  EXPECT_FALSE(hand->gameObject()->activeSelf());
}

TEST_F(GuideTest, TheClickHandStandsOnItsTargetsEdgeOffItsLabel) {
  struct Case {
    const char* what;
    engine::Vec2 pos;
    float tipY, angle;  // the fingertip's height over the screen's middle, the hand's turn
  };
  // A 200 x 80 target: its fingertip 0.85 of the way to the top edge, the hand above it; at the
  // top of the screen the hand turns to stand below.
  for (const Case& c : {Case{"in the middle", {0, -200}, -200 + 34, 0}, Case{"at the top", {0, 900}, 900 - 34, 180}}) {
    SCOPED_TRACE(c.what);
    GuideItem item;
    item.mClickImage = ImageAt("Target", screen, c.pos, {200, 80});
    hand->StartClickGuide(item);
    EXPECT_NEAR(hand->transform()->position().x, 540 + c.pos.x, 1e-3f);
    EXPECT_NEAR(hand->transform()->position().y, 960 + c.tipY, 1e-3f);
    EXPECT_NEAR(hand->transform()->localEulerAngles().z, c.angle, 1e-3f);
    hand->EndGuide();
  }
}

TEST_F(GuideTest, TheTipFadesInAndOut) {
  tip->Init("提示", {0, 100});
  EXPECT_TRUE(tip->mIsVailed);
  backend().RunFor(0.1f);
  tip->Close();
  float mid = tip->mBg->alpha;
  EXPECT_GT(mid, 0);
  backend().RunFor(0.1f);
  float later = tip->mBg->alpha;
  EXPECT_LT(later, mid);
  // Closed again during its fade-out: fades from where it is.
  tip->Close();
  backend().RunFor(0.04f);
  EXPECT_NEAR(tip->mBg->alpha, later, 1e-4f);
  backend().RunFor(0.3f);
  EXPECT_FALSE(tip->gameObject()->activeSelf());
  // Closed while hidden: only marked not valid.
  tip->mIsVailed = true;
  tip->Close();
  EXPECT_FALSE(tip->mIsVailed);
  EXPECT_FALSE(tip->gameObject()->activeSelf());
  // An empty tip hides the box.
  tip->Init("", {0, 0});
  EXPECT_FALSE(tip->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::testing
