// The tutorial's views drawn to PNG: a click step framed by the rectangle cut-out with its tip
// and hand, and a dialogue step beside a circle cut-out.
#include <gtest/gtest.h>

#include "engine/backend/sdl/Screenshot.hpp"
#include "tests/game/mainscreen/GuideFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

TEST_F(GuideTest, ScreenshotsOfAClickStepAndADialogueStep) {
  engine::UseRealGlyphWidths();
  // Something to guide over: a coloured screen with two buttons.
  auto* bg = ImageAt("Backdrop", screen, {}, {1080, 1920});
  bg->color = engine::Color{0.45f, 0.7f, 0.4f, 1};
  bg->raycastTarget = false;
  bg->transform()->SetAsFirstSibling();
  engine::Image* button = Target("Button", {0, -500});
  button->color = engine::Color{0.95f, 0.75f, 0.2f, 1};
  engine::Image* other = Target("Other", {-300, 400});
  other->color = engine::Color{0.3f, 0.5f, 0.9f, 1};
  hand->mHandObject->GetComponent<engine::Image>()->color = engine::Color{1, 0.85f, 0.7f, 1};
  tip->mText->color = engine::Color{1, 1, 1, 1};
  tip->mText->fontSize = 40;
  dialogue->mText->fontSize = 40;

  auto a1 = MakeStep("A1");
  a1->mClickImage = button;
  a1->mGuideShape = GuideShape::Rect;
  a1->mIsMaskBlack = true;
  a1->mGuideTipsPosition = GuidePosition::Bottom;
  driver->AddGuide(a1);
  backend().RunFor(1.5f);
  ShootPng("guide_click_step_rect.png");
  backend().Tap(At({0, -500}));
  Step();
  ASSERT_EQ(driver->mCurGuide, nullptr);

  auto a2 = MakeStep("A2", GuideType::Dialogue);
  a2->mIsMaskBlack = true;
  driver->AddGuide(a2);
  GuidanceCut* circle = driver->mCircleCtrl.get();
  circle->gameObject()->SetActive(true);
  circle->Init(other, GuideShape::Circle, true);
  backend().RunFor(1.5f);
  ShootPng("guide_dialogue_step_circle.png");
}

}  // namespace
}  // namespace game::testing
