// The shipped overlays: loading circle switch, confirm popup buttons, tip stacking and
// lifetime, the scene mask's timing, and the loading screen.
#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "engine/ui/CutoutGraphic.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/core/SceneTransitionHooks.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/LoadingComponent.hpp"
#include "game/ui/LoadingCricleComponent.hpp"
#include "game/ui/PopComponent.hpp"
#include "game/ui/ProgressBarComponent.hpp"
#include "game/ui/TipComponent.hpp"
#include "game/ui/TransitionScene.hpp"
#include "game/ui/UiRoot.hpp"
#include "tests/game/ui/UiTestBase.hpp"

using namespace game;

namespace {

// Exercises the shipped overlay objects through the calls the game uses, mostly the static
// functions of the dialog manager, and then reads the state of the component behind each one. Time
// moves only when a test steps or runs frames, so delays and animations are checked just before
// and just after their expected ends. A frame is a sixtieth of a second here, which makes 6 steps
// 0.1 s. The last test reaches the mask and the loading circle through the core hooks instead,
// which have to be installed first.
class OverlayTest : public uitest::UiTest {
 protected:
  engine::Button* ButtonAt(engine::GameObject* root, const std::string& path) {
    auto* t = root->transform()->Find(path);
    // Null for a wrong path as well as for an object without a button.
    return t ? t->GetComponent<engine::Button>() : nullptr;
  }
};

TEST_F(OverlayTest, LoadingCircleIsOneSwitchWithADelayedSpinner) {
  auto* c = Shipped(std::string(UiRoot::LoadingCricle))->GetComponent<LoadingCricleComponent>();
  ASSERT_EQ(LoadingCricleComponent::GetInstance(), c);

  // add(0.5), remove at 0.3 s: the spinner never shows.
  DialogManager::AddLoadingCricle(0.5f);
  bool spinnerSeen = false;
  // 18 frames are 0.3 s, short of the 0.5 s delay. The spinner is sampled on every frame so that a
  // brief flash would be caught too.
  for (int i = 0; i < 18; ++i) {
    Step();
    spinnerSeen = spinnerSeen || c->IsSpinnerShown();
  }
  // The overlay is up from the call on; only the spinner waits for the delay.
  EXPECT_TRUE(c->IsUp());
  DialogManager::RemoveLoadingCricle();
  // Runs to 0.8 s after the add, so a delay that had survived the removal would have shown the
  // spinner by now.
  RunFor(0.5f);
  EXPECT_FALSE(spinnerSeen || c->IsSpinnerShown());
  EXPECT_FALSE(c->IsUp());

  // add(0) shows it at once; a later add(2) changes nothing; one remove takes all down.
  DialogManager::AddLoadingCricle(0);
  EXPECT_TRUE(c->IsSpinnerShown());
  DialogManager::AddLoadingCricle(2);
  DialogManager::AddLoadingCricle(0.5f);
  EXPECT_TRUE(c->IsSpinnerShown());
  RunFor(1.f);
  // The tolerance of 6 degrees is two frames of turning, at 180 / 60 = 3 degrees a frame.
  EXPECT_NEAR(c->cricle->transform()->localEulerAngles().z, 180.f, 6.f);  // half a turn a second
  // Three adds came before this one removal: the overlay is a switch and keeps no count.
  DialogManager::RemoveLoadingCricle();
  EXPECT_FALSE(c->IsUp());

  // Delay passes while up: the spinner appears.
  DialogManager::AddLoadingCricle(0.5f);
  RunFor(0.6f);
  EXPECT_TRUE(c->IsSpinnerShown());
}

TEST_F(OverlayTest, PopupButtonsRunOnlyTheirOwnAction) {
  auto* root = Shipped(std::string(UiRoot::PopDialog));
  auto* pop = root->GetComponent<PopComponent>();
  Translate("确定要退出吗", "確定要退出嗎");
  struct Case {
    const char* what;
    bool ok, cancel;
    const char* press;
    const char* ran;
  };
  // The OK button works even when only a cancel action was given: it closes the popup and runs
  // nothing. The cancel button is shown only when it has an action.
  const Case cases[] = {
      {"ok and cancel, ok", true, true, "OkButton", "ok"},
      {"ok and cancel, cancel", true, true, "CancelButton", "cancel"},
      {"ok only", true, false, "OkButton", "ok"},
      {"cancel only keeps its slot", false, true, "CancelButton", "cancel"},
      {"cancel only, ok closes", false, true, "OkButton", ""},
  };
  for (auto& c : cases) {
    std::string ran;
    // Left empty unless the case sets them, which is how a popup is told that a button has no
    // action.
    std::function<void()> ok, cancel;
    if (c.ok) ok = [&] { ran += "ok"; };
    if (c.cancel) cancel = [&] { ran += "cancel"; };
    DialogManager::AddPopDialog("确定要退出吗", ok, cancel);
    EXPECT_TRUE(pop->IsShown()) << c.what;
    EXPECT_EQ(pop->content->text, "確定要退出嗎") << c.what;
    EXPECT_EQ(pop->cancelBtn->activeSelf(), c.cancel) << c.what;
    Step();
    // The click counter runs on across the cases, so each one compares with its own starting
    // value.
    int clicksBefore = clicks;
    ButtonAt(root, std::string("Root/Panel/Buttons/") + c.press)->Press();
    EXPECT_EQ(ran, c.ran) << c.what;
    EXPECT_FALSE(pop->IsShown()) << c.what;
    EXPECT_EQ(clicks, clicksBefore + 1) << c.what;
  }

  // A second popup replaces the first; the first actions never run.
  std::string ran;
  DialogManager::AddPopDialog("一", [&] { ran += "first"; }, [&] { ran += "first"; });
  DialogManager::AddPopDialog("二", [&] { ran += "second"; }, nullptr);
  EXPECT_EQ(pop->content->text, "二");
  // The second popup has no cancel action. If the first one's had been kept, this event would run
  // it; an unknown event name runs nothing either.
  pop->ButtonEvent("cancel");
  pop->ButtonEvent("else");
  EXPECT_EQ(ran, "");
}

TEST_F(OverlayTest, RisingTipsStackAndLiveToTheirHeight) {
  auto* tips = Shipped(std::string(UiRoot::TipLayer))->GetComponent<TipComponent>();
  // Taken from the prefab, so the expected offsets follow the shipped layout.
  float h = dynamic_cast<engine::RectTransform*>(tips->mTipPrefab->transform())->rect().height;
  ASSERT_GT(h, 0);
  Translate("金币不足", "金幣不足");
  for (int i = 0; i < 3; ++i) DialogManager::AddTipDialog("金币不足");
  // Index 0 is the oldest tip. All three are added within one frame, so each new one starts at 200
  // and pushes the earlier ones up by one height.
  auto y = [&](size_t i) { return tips->mTipPrefabObjects[i]->transform()->localPosition().y; };
  ASSERT_EQ(tips->mTipPrefabObjects.size(), 3u);
  EXPECT_FLOAT_EQ(y(2), 200);
  EXPECT_FLOAT_EQ(y(1), 200 + h);
  EXPECT_FLOAT_EQ(y(0), 200 + 2 * h);
  auto* label = tips->mTipPrefabObjects[0]->transform()->Find("TextTip")->GetComponent<engine::Text>();
  EXPECT_EQ(label->text, "金幣不足");

  Step(6);  // 0.1 s: all rise together at 350 a second
  EXPECT_NEAR(y(2), 200 + 35, 0.5f);
  EXPECT_NEAR(y(0) - y(2), 2 * h, 0.01f);

  // The oldest leaves first; the newest lives (500 - 200) / 350 s in all.
  RunFor(0.7f);
  // 0.8 s have passed. The newest has risen 280 to 480 and is still below 500, while the two above
  // it have passed that height and are gone. At 0.9 s it would be at 515, so it is gone as well.
  EXPECT_EQ(tips->mTipPrefabObjects.size(), 1u);
  RunFor(0.1f);
  EXPECT_EQ(tips->mTipPrefabObjects.size(), 0u);

  // A tip after the previous one has risen more than h shifts nothing.
  DialogManager::AddTipDialog("a");
  // In this time the first tip rises h + 17.5, which clears the room the second one needs.
  RunFor(h / 350 + 0.05f);
  float before = y(0);
  DialogManager::AddTipDialog("b");
  EXPECT_FLOAT_EQ(y(0), before);
}

TEST_F(OverlayTest, CentredTipReplacesTheLastAndFades) {
  auto* tips = Shipped(std::string(UiRoot::TipLayer))->GetComponent<TipComponent>();
  DialogManager::ShowTip("one");
  DialogManager::ShowTip("two");
  Step();
  ASSERT_EQ(tips->mTips.size(), 1u);
  auto* label = tips->mTips[0]->GetComponent<engine::Text>();
  EXPECT_EQ(label->text, "two");
  RunFor(1.3f);
  EXPECT_LT(label->color.a, 0.5f);
  RunFor(0.2f);
  // The faded tip's entry is still in the list but now reads as null, so entries need a check
  // before use.
  EXPECT_FALSE(tips->mTips[0]);
}

TEST_F(OverlayTest, MaskOpensOverMaskTime) {
  auto* mask = Shipped(std::string(UiRoot::TransitionMask))->GetComponent<TransitionScene>();
  mask->ShowMask();
  EXPECT_TRUE(mask->IsCovering());
  EXPECT_TRUE(mask->mCutTranf->gameObject()->activeSelf());

  int calls = 0;
  mask->DoMaskOut([&] { ++calls; });
  RunFor(0.4f);
  EXPECT_FLOAT_EQ(mask->mImage->color.a, 1);
  // Half-way through the opening the window must have started to grow but still be under 150 wide.
  float mid = mask->mCutTranf->sizeDelta().x;
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 3000 * 0.05f);  // slow start
  // A second opening restarts from a covered screen; the first callback is dropped.
  mask->DoMaskOut(nullptr);
  EXPECT_FLOAT_EQ(mask->mCutTranf->sizeDelta().x, 0);
  // The cover keeps full alpha up to the end and then drops to zero in one go, somewhere between
  // 0.75 s and 0.85 s. What the player sees opening is the window, not a fade.
  RunFor(0.75f);
  EXPECT_FLOAT_EQ(mask->mImage->color.a, 1);
  RunFor(0.1f);
  EXPECT_FLOAT_EQ(mask->mImage->color.a, 0);
  EXPECT_FALSE(mask->mCutTranf->gameObject()->activeSelf());
  EXPECT_EQ(calls, 0);

  mask->DoMaskOut([&] { ++calls; });
  RunFor(0.85f);
  EXPECT_EQ(calls, 1);
}

// The opening window is drawn: the cover leaves a round hole the cut's size, centred on it.
TEST_F(OverlayTest, MaskDrawsItsWindowAroundTheCut) {
  auto* mask = Shipped(std::string(UiRoot::TransitionMask))->GetComponent<TransitionScene>();
  engine::CutoutGraphic* cover = mask->mImage.get();
  ASSERT_TRUE(cover);
  mask->ShowMask();
  Step();
  // A covered screen already has a hole, of zero width; the opening only makes it grow.
  EXPECT_TRUE(cover->hasHole());
  EXPECT_FLOAT_EQ(cover->hole().width, 0);

  mask->DoMaskOut(nullptr);
  RunFor(0.7f);
  float size = mask->mCutTranf->sizeDelta().x;
  // Makes sure the window is well open, so that the comparisons below are not between values near
  // zero.
  ASSERT_GT(size, 100);
  EXPECT_EQ(cover->cutoutShape(), engine::CutoutShape::Circle);
  EXPECT_NEAR(cover->hole().width, size, 1e-3f);
  EXPECT_NEAR(cover->hole().center().x, 0, 1e-3f);
  EXPECT_NEAR(cover->hole().center().y, 0, 1e-3f);
  // A screen-centred hole smaller than the screen: bands around it plus the circle's corners.
  EXPECT_GT(cover->mesh().currentVertCount(), 16);

  RunFor(0.5f);
  EXPECT_FALSE(mask->mCutTranf->gameObject()->activeSelf());
  // Once open, the hole is removed along with the cut object.
  EXPECT_FALSE(cover->hasHole());
}

TEST_F(OverlayTest, LoadingScreenProgressAndButtons) {
  // Set before the screen starts up, so that its version text can pick it up.
  engine::Application::SetVersion("1.2.3");
  auto* root = Shipped(std::string(UiRoot::LoadingScreen));
  auto* screen = root->GetComponent<LoadingComponent>();
  ASSERT_EQ(LoadingComponent::Instance, screen);
  screen->Show(true);
  screen->PreInit();
  screen->Init();
  Step();
  EXPECT_EQ(screen->mVersionText->text, "1.2.3");
  EXPECT_TRUE(screen->mProgress->gameObject()->activeSelf());
  EXPECT_FALSE(screen->mEntryButton->gameObject()->activeSelf());

  struct Case {
    float set, add, stored;
    const char* shown;
  };
  // Progress is clamped to 0..1 and the percentage is cut, not rounded: 1.4 is stored as 1, 0.5 -
  // 2 as 0, 0.456 shows 45%, and 0.999 shows 99%, so 100% appears only when loading is complete.
  for (auto c : {Case{1.4f, 0, 1, "100%"}, Case{0.456f, 0, 0.456f, "45%"}, Case{0.5f, -2, 0, "0%"},
                 Case{0.999f, 0, 0.999f, "99%"}}) {
    screen->SetProgress(c.set);
    if (c.add != 0) screen->AddProgress(c.add);
    EXPECT_FLOAT_EQ(screen->mCurProgress, c.stored);
    EXPECT_EQ(screen->mProgress->percentText->text, c.shown);
  }
  auto* bar = screen->mProgress->progressBar->rectTransform();
  screen->SetProgress(0.25f);
  EXPECT_FLOAT_EQ(bar->rect().width, 200);

  // "enterGame" before LoadFinish only clicks.
  int entered = 0;
  // The button's object is still inactive, so the event is invoked directly. The click is counted,
  // but there is no enter action to run yet.
  ButtonAt(root, "Root/EnterButton")->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
  screen->LoadFinish([&] { ++entered; });
  EXPECT_TRUE(screen->mEntryButton->gameObject()->activeSelf());
  EXPECT_FALSE(screen->mProgress->gameObject()->activeSelf());
  ButtonAt(root, "Root/EnterButton")->Press();
  ButtonAt(root, "Root/EnterButton")->Press();
  // The enter action is kept after its first run, so every press runs it again.
  EXPECT_EQ(entered, 2);

  // The age notice's and the feedback form's templates ship: both buttons ask for them, no tip.
  for (const char* button : {"Root/AgeButton", "Root/QuestionButton"}) {
    engine::LogCapture log;
    ButtonAt(root, button)->Press();
    EXPECT_FALSE(log.Contains("[tip] 敬请期待")) << button;
  }

  screen->Hide();
  EXPECT_FALSE(screen->mRootNode->activeSelf());
  screen->Show(true);
  EXPECT_TRUE(screen->mRootNode->activeSelf());
  // Showing the screen again starts from zero; the earlier progress and bar width do not carry
  // over.
  EXPECT_FLOAT_EQ(screen->mCurProgress, 0);
  EXPECT_FLOAT_EQ(bar->rect().width, 0);
}

}  // namespace

TEST_F(OverlayTest, CoreHooksReachTheMaskAndTheOverlay) {
  auto* mask = Shipped(std::string(UiRoot::TransitionMask))->GetComponent<TransitionScene>();
  auto* circle = Shipped(std::string(UiRoot::LoadingCricle))->GetComponent<LoadingCricleComponent>();
  InstallCoreDialogHooks();
  SceneTransitionHooks::ShowMask();
  EXPECT_TRUE(mask->IsCovering());
  SceneTransitionHooks::AddLoading(0);
  EXPECT_TRUE(circle->IsUp());
  SceneTransitionHooks::RemoveLoading();
  EXPECT_FALSE(circle->IsUp());
  bool opened = false;
  SceneTransitionHooks::MaskOut([&] { opened = true; });
  RunFor(0.9f);
  EXPECT_TRUE(opened);
  // The hooks are static and outlive the fixture, so they are cleared before the objects they
  // reach are gone.
  SceneTransitionHooks::Reset();
}
