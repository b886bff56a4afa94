// The small template components: frame animations, the rolling counter, the shake, the
// long-press button, the draggable list item, the safe-area fitter and the frame-rate overlay.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Asset.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Renderer.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/ui/FeedbackComponents.hpp"
#include "game/ui/InputComponents.hpp"
#include "tests/game/ui/UiTestBase.hpp"

using namespace game;
using engine::GameObject;
using engine::RectTransform;

namespace {

// Exercises small UI components on objects built in code, stepping a simulated clock and reading
// back sprites, texts, positions and recorded events. Most tests follow one order: create the
// object, add the graphic the component works on, add the component, set its fields, then step
// frames or call its pointer handlers directly. Expected values depend on the frame length, so
// several tests set it first. The pointer event e is shared by the pointer tests, which fill in
// the fields they need before each call.
class SmallComponentsTest : public uitest::UiTest {
 protected:
  // The sprites are blank but separate objects, so a frame is recognised by pointer identity, not
  // by content.
  static std::vector<std::shared_ptr<engine::Sprite>> Frames(int n) {
    std::vector<std::shared_ptr<engine::Sprite>> out;
    for (int i = 0; i < n; ++i) out.push_back(std::make_shared<engine::Sprite>());
    return out;
  }
  // Maps the image's override sprite back to its frame number, or -1 when it is none of the given
  // frames.
  static int Shown(const FrameAnimationComponent* a, const std::vector<std::shared_ptr<engine::Sprite>>& frames) {
    auto s = a->frameImage->overrideSprite;
    for (size_t i = 0; i < frames.size(); ++i)
      if (frames[i] == s) return static_cast<int>(i);
    return -1;
  }
  // An image with a frame animation of the given frames, woken with no default.
  FrameAnimationComponent* Animation(const std::vector<std::shared_ptr<engine::Sprite>>& frames) {
    auto* go = GameObject::CreateWith<RectTransform>("Anim", canvas->transform());
    go->AddComponent<engine::Image>();
    auto* a = go->AddComponent<FrameAnimationComponent>();
    a->animations = {{"run", frames}};
    return a;
  }
  engine::PointerEventData e;
};

}  // namespace

TEST_F(SmallComponentsTest, FrameAnimationStepsLoopsAndEnds) {
  backend().SetFrameSeconds(0.05f);  // one frame per step at interval 0.1 and speed 2
  auto four = Frames(4);
  auto* loop = Animation(four);
  loop->timeSclae = 2;
  loop->Play("run", true);
  std::vector<int> seen;
  // Play shows frame 0 at once, so the first step already gives 1. After frame 3 the loop wraps to
  // 0.
  for (int i = 0; i < 5; ++i) {
    Step();
    seen.push_back(Shown(loop, four));
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1}));

  // A one-shot of 3 frames ends on frame 0 and, with autoDestroy, takes its object along.
  auto three = Frames(3);
  auto* once = Animation(three);
  once->autoDestroy = true;
  once->timeSclae = 2;
  // A Ref turns null when its object is destroyed, so it can be tested after the component pointer
  // is no longer usable.
  engine::Ref<GameObject> onceObject = once->gameObject();
  once->Play("run", false);
  Step(2);
  // Two steps reach the last frame, 2. The third would go back to frame 0 and destroys the object
  // instead.
  EXPECT_EQ(Shown(once, three), 2);
  Step();
  EXPECT_EQ(onceObject, nullptr);

  auto* one = Animation(Frames(1));
  one->Play("run", true);
  // A loop of one frame must keep wrapping onto index 0 and still count as playing, however many
  // intervals pass.
  one->PlayFrame(0);
  Step(10);
  EXPECT_EQ(one->curIndex, 0);
  EXPECT_TRUE(one->IsPlaying());

  // Out of range: a warning and the frame kept; an unknown name: an error and nothing changes.
  auto five = Frames(5);
  auto* a = Animation(five);
  a->Play("run", true);
  a->PlayFrame(3);
  engine::LogCapture log;
  // Five frames have indices 0 to 4, so 5 is the first value out of range.
  a->PlayFrame(5);
  EXPECT_TRUE(log.Contains("帧数超过最大帧数"));
  EXPECT_EQ(Shown(a, five), 3);
  // Stopped first, so that IsPlaying below shows whether the unknown name started anything.
  a->Stop();
  a->Play("walk", true);
  EXPECT_TRUE(log.Contains("animation not find"));
  EXPECT_FALSE(a->IsPlaying());
}

TEST_F(SmallComponentsTest, SpriteFrameAnimationShowsAndHidesItsObject) {
  auto* go = GameObject::Create("Effect");
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  auto* a = go->AddComponent<SpriteFrameAnimationComponent>();
  auto frames = Frames(2);
  a->animations = {{"boom", frames}};
  // The object starts hidden, so Play has to activate it as well as start the frames.
  go->SetActive(false);
  a->Play("boom", true);
  EXPECT_TRUE(go->activeSelf());
  // Sets the requested frame and then hides the object, so the sprite is already in place while it
  // is inactive.
  a->StopAndSetFrame(1);
  EXPECT_EQ(r->sprite, frames[1]);
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(SmallComponentsTest, CounterRollsToItsTarget) {
  auto* go = GameObject::CreateWith<RectTransform>("Count", canvas->transform());
  auto* text = go->AddComponent<engine::Text>();
  auto* n = go->AddComponent<NumberComponent>();
  // Writes the text at once, without rolling and without waiting for a frame.
  n->ForceSetNumber(7);
  EXPECT_EQ(text->text, "7");
  // The target equals the current value, so no roll may start and the text must stay as it is.
  n->SetmNumber(7);
  Step(5);
  EXPECT_EQ(text->text, "7");

  n->SetmNumber(1007);
  EXPECT_FLOAT_EQ(n->mTime, 1);
  int last = 7;
  // Critically damped with a smoothing time of 1 s: it settles within 0.1 after about 5.6 s.
  for (int i = 0; i < 60 * 8 && n->mCurNumber != 1007; ++i) {
    Step();
    int now = std::stoi(text->text);
    // Equality is allowed because the whole number shown can stay the same for several frames.
    // What must not happen is a step backwards or an overshoot that returns.
    EXPECT_GE(now, last);
    last = now;
  }
  EXPECT_EQ(text->text, "1007");
  EXPECT_EQ(n->mCurNumber, 1007);
}

TEST_F(SmallComponentsTest, ShakeStaysOnItsAxesAndComesHome) {
  auto* go = GameObject::Create("Shaken");
  go->transform()->SetLocalPosition({3, 4, 5});
  auto* s = go->AddComponent<ShakeComponent>();
  // Leaves only the vertical axis to shake, so x and z must keep their exact values in each frame.
  s->isHorizontal = false;
  Step();
  MessageManager::Instance().EmitMessage(Constant::MSG_SHAKE_SCREEN);
  bool movedY = false;
  for (int i = 0; i < 10; ++i) {
    Step();
    auto p = go->transform()->localPosition();
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.z, 5);
    // One displaced frame out of ten is enough, since a single offset may happen to leave y at 4.
    movedY |= p.y != 4;
  }
  EXPECT_TRUE(movedY);
  Step(20);
  EXPECT_FALSE(s->mIsRun);
  // An exact comparison: the start position has to be restored as it was, not approached.
  EXPECT_EQ(go->transform()->localPosition(), (engine::Vec3{3, 4, 5}));
  // The working amount must be back at the configured one, so that the next shake starts at full
  // strength.
  EXPECT_FLOAT_EQ(s->mShakeAmount, s->shakeAmount);
  engine::DestroyImmediate(go);
  // Destruction has to drop the subscription, or the next shake message would reach a destroyed
  // component.
  EXPECT_EQ(MessageManager::Instance().ListenerCount(Constant::MSG_SHAKE_SCREEN), 0u);
}

TEST_F(SmallComponentsTest, LongPressButtonSeparatesClickLongPressAndRelease) {
  auto* go = GameObject::CreateWith<RectTransform>("Button", canvas->transform());
  auto* img = go->AddComponent<engine::Image>();
  auto* b = go->AddComponent<ButtonLongPress>();
  b->mNormalSprite = std::make_shared<engine::Sprite>();
  b->mPressedSprite = std::make_shared<engine::Sprite>();
  b->SetHoldTime(0.5f);
  std::vector<std::string> events;
  // Times are logged in rounded tenths of a second, so 0.3 s reads 3 and a sum slightly below 2.1
  // still reads 21.
  b->onClick.AddListener([&] { events.push_back("click@" + std::to_string(int(engine::Time::time() * 10 + 0.5))); });
  b->onLongPress.AddListener([&] { events.push_back("long@" + std::to_string(int(engine::Time::time() * 10 + 0.5))); });
  b->onUpPress.AddListener([&] { events.push_back("up@" + std::to_string(int(engine::Time::time() * 10 + 0.5))); });
  backend().SetFrameSeconds(0.1f);
  Step();

  b->OnPointerDown(e);  // at 0.1 s
  EXPECT_EQ(img->sprite, b->mPressedSprite);
  Step(2);
  b->OnPointerUp(e);  // a 0.2 s tap
  EXPECT_EQ(img->sprite, b->mNormalSprite);
  Step(10);
  b->OnPointerDown(e);  // at 1.3 s
  Step(8);
  b->OnPointerUp(e);  // 0.8 s later
  // The tap from 0.1 to 0.3 s stays under the 0.5 s hold and gives only a click. The press at 1.3
  // s fires the long press at 1.8 s while still held, and its release at 2.1 s gives an up event
  // instead of a click.
  EXPECT_EQ(events, (std::vector<std::string>{"click@3", "long@18", "up@21"}));

  // Enter and exit with nothing bound on the template leave the sprite alone.
  img->sprite = nullptr;
  b->OnPointerEnter(e);
  b->OnPointerExit(e);
  EXPECT_EQ(img->sprite, nullptr);
  EXPECT_FALSE(b->isEnter);
}

TEST_F(SmallComponentsTest, DraggedItemLeavesItsListOnlyForVerticalDrags) {
  auto* scrollGo = GameObject::CreateWith<RectTransform>("Scroll", canvas->transform());
  auto* content = GameObject::CreateWith<RectTransform>("Content", scrollGo->transform());
  auto* scroll = scrollGo->AddComponent<engine::ScrollRect>();
  scroll->content = static_cast<RectTransform*>(content->transform());
  auto* top = GameObject::CreateWith<RectTransform>("DragLayer", canvas->transform());
  // An existing child, so that finding the dragged item at index 1 proves it was added last and is
  // drawn on top.
  GameObject::CreateWith<RectTransform>("Other", top->transform());
  auto* itemGo = GameObject::CreateWith<RectTransform>("Item", content->transform());
  auto* item = itemGo->AddComponent<IDragableScrollViewItem>();
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  item->Scroll = scroll;
  item->DragParent = top->transform();
  item->OriginParent = content->transform();

  e.position = {540, 960};
  e.delta = {4, 4};  // diagonal: the list scrolls
  item->OnBeginDrag(e);
  EXPECT_FALSE(item->_isDragItem);
  // The item receives the pointer events itself, so it has to pass a drag that isn't its own on to
  // the list, and the end of that drag too.
  EXPECT_TRUE(scroll->dragging());
  item->OnEndDrag(e);
  EXPECT_FALSE(scroll->dragging());

  // Mostly vertical movement, which takes the item out of the list and into the drag layer.
  e.delta = {1, 6};
  e.pointerEnter = top;
  item->OnBeginDrag(e);
  EXPECT_TRUE(item->_isDragItem);
  EXPECT_EQ(itemGo->transform()->parent(), top->transform());
  EXPECT_EQ(top->transform()->GetChild(1), itemGo->transform());
  e.position = {600, 1000};
  item->OnDrag(e);
  EXPECT_FLOAT_EQ(itemGo->transform()->position().x, 600);
  item->OnEndDrag(e);
  EXPECT_EQ(itemGo->transform()->parent(), content->transform());
  // Ending the drag restores the parent and also resets the position, so no offset from the drag
  // remains.
  EXPECT_EQ(static_cast<RectTransform*>(itemGo->transform())->anchoredPosition(), (engine::Vec2{0, 0}));
}

TEST_F(SmallComponentsTest, SafeAreaFitterMovesOnlyTheVerticalEdgesOfANotchedScreen) {
  for (bool notch : {false, true}) {
    UiHooks::isNotch = [notch] { return notch; };
    auto* go = GameObject::CreateWith<RectTransform>("Safe", canvas->transform());
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({10, 0});
    rt->SetOffsetMax({-10, 0});
    // Reset in each pass, because the fitter rewrites the canvas's reference resolution on a
    // notched screen.
    canvas->GetComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
    go->AddComponent<SafeAreaFitter>();
    Step();
    // Only the y parts change, by 20 at the bottom and 100 at the top. The side margins of 10 must
    // survive.
    EXPECT_EQ(rt->offsetMin(), (engine::Vec2{10, notch ? 20.f : 0.f})) << notch;
    EXPECT_EQ(rt->offsetMax(), (engine::Vec2{-10, notch ? -100.f : 0.f})) << notch;
    EXPECT_EQ(canvas->GetComponent<engine::CanvasScaler>()->referenceResolution(),
              notch ? (engine::Vec2{960, 2020}) : (engine::Vec2{1080, 1920}));
    engine::DestroyImmediate(go);
  }
}

TEST_F(SmallComponentsTest, FrameRateOverlayAveragesTheLastTwentyFrames) {
  auto* go = GameObject::CreateWith<RectTransform>("DebugInfo", canvas->transform());
  auto* d = go->AddComponent<DebugInfo>();
  d->mFps = go->AddComponent<engine::Text>();
  backend().SetFrameSeconds(0.05f);
  Step(10);
  EXPECT_EQ(d->mFrameTimes.size(), 10u);
  EXPECT_FLOAT_EQ(d->AverageFrameTime, 0.05f);
  // Ten frames of 0.05 s reach the 0.5 s refresh exactly, and 1 / 0.05 gives 20.00.
  EXPECT_EQ(d->mFps->text, "FPS: 20.00");  // refreshed every 0.5 s
  backend().SetFrameSeconds(0.025f);
  Step(11);
  EXPECT_EQ(d->mFrameTimes.size(), 20u);
  // Of 21 frames the oldest has dropped out, leaving 9 slow and 11 fast ones: 0.725 / 20 = 0.03625
  // s.
  EXPECT_FLOAT_EQ(d->AverageFrameTime, (9 * 0.05f + 11 * 0.025f) / 20);
}
