// The shipped driver template: every view wired and hidden at rest, and steps run through it as
// authored (the dialogue box's tap binding, the cut-out's touch filter over a screen-wide backdrop).
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/world/Animator.hpp"
#include "game/mainscreen/GuideTypes.hpp"
#include "game/ui/GuidePlacement.hpp"
#include "game/ui/UiTypes.hpp"
#include "tests/game/mainscreen/GuideFixture.hpp"
#include "tests/game/ui/ShippedTemplates.hpp"

namespace game::testing {
namespace {

class GuideTemplateTest : public GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    RegisterUiTypes();
    RegisterGuideTypes();
    // The fixture's hand-built driver gives way to the shipped one.
    engine::DestroyImmediate(driverObject);
    // With its own art: the hand's skeleton and animator.
    engine::AssetCatalogue::Instance().SetRoot(MANTIS_ASSET_ROOT);
    shipped = InstantiateShipped(std::string(kGuideDriverTemplate), nullptr);
    ASSERT_TRUE(shipped);
    Step();
    driver = GuideManager::Instance();
  }
  engine::GameObject* shipped = nullptr;
};

TEST_F(GuideTemplateTest, EveryViewIsWiredAndHiddenAtRest) {
  ASSERT_TRUE(driver);
  EXPECT_EQ(driver->gameObject()->transform()->root(), shipped->transform());
  ASSERT_TRUE(driver->mCircleCtrl && driver->mRectCtrl && driver->mTipCtrl && driver->mDialogueGuideCtrl &&
              driver->mGuideHand && driver->mOperationMask && driver->mDelayOperationMask && driver->mGuideUnforceNode);
  for (GuidanceCut* cut : {driver->mCircleCtrl.get(), driver->mRectCtrl.get()}) {
    EXPECT_TRUE(cut->mMaskImage && cut->mBg);
    EXPECT_TRUE(cut->mBg->GetComponent<GuideCutoutGraphic>() && cut->mBg->GetComponent<GuidanceEventPenetrate>());
  }
  EXPECT_TRUE(driver->mGuideHand->mHandObject && driver->mGuideHand->mDrawTarget);
  EXPECT_TRUE(driver->mGuideUnforceNode->mHand);
  EXPECT_TRUE(driver->mTipCtrl->mText && driver->mTipCtrl->mBg);
  EXPECT_TRUE(driver->mDialogueGuideCtrl->mText && driver->mDialogueGuideCtrl->mRootAnimator &&
              driver->mDialogueGuideCtrl->mMask);
  for (engine::GameObject* view :
       {driver->mCircleCtrl->gameObject(), driver->mRectCtrl->gameObject(), driver->mTipCtrl->gameObject(),
        driver->mDialogueGuideCtrl->gameObject(), driver->mGuideHand->gameObject(), driver->mOperationMask.get(),
        driver->mDelayOperationMask.get(), driver->mGuideUnforceNode->gameObject()})
    EXPECT_FALSE(view->activeSelf()) << view->name;
  EXPECT_FALSE(driver->IsGuiding());

  // The screen below takes taps while no step runs.
  Target("Button", {0, 300});
  backend().Tap(At({0, 300}));
  Step();
  EXPECT_EQ(counters["Button"]->clicks, 1);
}

TEST_F(GuideTemplateTest, ADialogueStepEndsByATapOnTheBox) {
  driver->AddGuide(MakeStep("A1", GuideType::Dialogue));
  backend().RunFor(0.3f);
  ASSERT_TRUE(driver->mDialogueGuideCtrl->gameObject()->activeSelf());
  EXPECT_EQ(driver->mDialogueGuideCtrl->mText->text, "第一步");
  backend().Tap(At({300, -700}));
  Step();
  EXPECT_EQ(driver->mCurGuide, nullptr);
  EXPECT_EQ(user->mGuideIndexID, 2);
}

TEST_F(GuideTemplateTest, AClickStepPassesOnlyTapsOverItsTarget) {
  engine::Image* button = Target("Button", {200, -400});
  engine::Image* other = Target("Other", {-300, 500});
  auto a1 = MakeStep("A1");
  a1->mClickImage = button;
  a1->mGuideShape = GuideShape::Circle;
  a1->mIsMaskBlack = true;
  driver->AddGuide(a1);
  backend().RunFor(1.0f);
  ASSERT_TRUE(driver->mCircleCtrl->gameObject()->activeSelf());

  // Beside the target, even far off in a corner, the backdrop takes the tap.
  for (engine::Vec2 p : {engine::Vec2{-300, 500}, engine::Vec2{-530, 950}, engine::Vec2{530, -950}}) {
    backend().Tap(At(p));
    Step();
  }
  EXPECT_EQ(counters["Other"]->clicks, 0);
  EXPECT_EQ(driver->mCurGuide, a1);
  (void)other;

  backend().Tap(At({200, -400}));
  Step();
  EXPECT_EQ(counters["Button"]->clicks, 1);
  EXPECT_EQ(driver->mCurGuide, nullptr);
}


// The screen's canvas need not be named "Canvas": a world-space name plate of that name on the
// ground must not measure the target in its own, world-sized units.
TEST_F(GuideTemplateTest, AWorldSpaceCanvasNamedCanvasDoesNotSizeTheFrame) {
  canvasObject->name = "MainCanvas";
  auto* plate = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  plate->AddComponent<engine::Canvas>()->worldSpace = true;
  plate->transform()->SetLocalScale({0.02f, 0.02f, 1});
  engine::Image* button = Target("Button", {200, -400});
  driver->mRectCtrl->gameObject()->SetActive(true);
  driver->mRectCtrl->Init(button, GuideShape::Rect, true);
  EXPECT_NEAR(driver->mRectCtrl->mTargetSize.x, 200, 0.5f);
  EXPECT_NEAR(driver->mRectCtrl->mTargetSize.y, 80, 0.5f);
}


// The shipped hand has every state the views play: a press at each pass of a drag, the repeated
// tap of a click step.
TEST_F(GuideTemplateTest, TheHandPlaysItsPressAndItsTapping) {
  engine::LogCapture log;
  GuideHand* hand = driver->mGuideHand.get();
  ASSERT_TRUE(hand && hand->mHandAnimator);
  auto* from = Rect("From", screen, {-250, 0}, {10, 10});
  auto* to = Rect("To", screen, {250, 0}, {10, 10});
  GuideItem item;
  item.mDrawStart = from->gameObject();
  item.mDrawEnd = to->gameObject();
  hand->StartDrawGuide(item);
  Step();
  EXPECT_EQ(hand->mHandAnimator->currentState(), "ClickOnce");
  backend().RunFor(1.4f);  // the second pass has begun with a press of its own
  EXPECT_EQ(hand->mHandAnimator->currentState(), "ClickOnce");
  hand->StartClickGuideByPos({0, 0, 0});
  Step();
  EXPECT_EQ(hand->mHandAnimator->currentState(), "ClickLoop");
  hand->EndGuide();
  EXPECT_FALSE(log.Contains("no state")) << "every state played is the animator's";
}

}  // namespace
}  // namespace game::testing
