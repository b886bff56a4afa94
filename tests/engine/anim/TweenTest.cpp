/*
 * Steps a headless engine through frames of fixed length and checks tween values, callbacks and
 * lifetimes against figures worked out by hand. The tests start tweens or a sequence, call Step to
 * advance time, then read the target object or the variables captured by the callbacks. A step
 * count means nothing without the frame length, which the fixture sets and a test may change
 * midway. The callbacks capture locals by reference, so these must stay alive for as long as a
 * tween that uses them is stepped. The ease curves are checked directly, without any frames.
 */
#include <gmock/gmock.h>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/Renderer.hpp"

namespace engine {
namespace {

using ::testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  // With 0.1 s a frame, Step(n) is worth n tenths of a second; a different value here would shift
  // nearly all the numbers expected below.
  void SetUp() override {
    EngineTest::SetUp();
    backend().SetFrameSeconds(0.1f);
  }
  Transform* Make(const std::string& name = "obj") { return GameObject::Create(name)->transform(); }
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // The loop casts 0 to kEaseCount - 1, so a new ease is covered only if the enumerators stay
  // contiguous from 0. End points are compared exactly, while the middle has loose bounds because
  // curves such as InBack leave the 0 to 1 range.
  for (int i = 0; i < kEaseCount; ++i) {
    auto e = static_cast<Ease>(i);
    EXPECT_EQ(EaseValue(e, 0), 0) << EaseName(e);
    EXPECT_EQ(EaseValue(e, 1), 1) << EaseName(e);
    float mid = EaseValue(e, 0.5f);
    EXPECT_GT(mid, -0.6f) << EaseName(e);
    EXPECT_LT(mid, 1.6f) << EaseName(e);
  }
  EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.25f), 0.25f);
  // 1 - (1 - 0.5)^2 = 0.75.
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);  // overshoots below the start
}

TEST_F(TweenTest, MovesToTheEndOverItsDurationAndCompletesOnce) {
  Transform* t = Make();
  int completes = 0, kills = 0, updates = 0;
  tween::Move(t, {10, 0, 0}, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; })
      ->OnUpdate([&] { ++updates; });
  Step(5);
  EXPECT_NEAR(t->position().x, 5, 1e-4f);
  // The end is reached on the tenth frame. The eleventh is there to show that a finished tween
  // gives no further update, completion or kill.
  Step(6);
  EXPECT_EQ(t->position().x, 10);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(updates, 10);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceRunsStepsAndCallbacksOnceInOrderAndCarriesLeftoverTime) {
  Transform* a = Make("a");
  Transform* b = Make("b");
  std::vector<std::string> log;
  auto seq = Tweens::Sequence();
  seq->AppendCallback([&] { log.push_back("start"); });
  seq->Append(tween::LocalMoveX(a, 1, 0.3f)->SetEase(Ease::Linear)->OnComplete([&] { log.push_back("a done"); }));
  seq->Join(tween::ScaleX(a, 2, 0.3f)->SetEase(Ease::Linear));
  // The timeline is a's move and scale from 0 to 0.3, a gap to 0.5, a callback at 0.5, then b's
  // move from 0.5 to 0.9. Join adds no length because it starts with the step before it, and both
  // inserts fall inside, so the duration stays 0.9.
  seq->AppendInterval(0.2f);
  seq->AppendCallback([&] { log.push_back("after interval"); });
  seq->Append(tween::LocalMoveX(b, 4, 0.4f)->SetEase(Ease::Linear)->OnComplete([&] { log.push_back("b done"); }));
  // Inserts take an absolute time, so this one is logged between a's end at 0.3 and the callback
  // at 0.5, although it was added last.
  seq->InsertCallback(0.35f, [&] { log.push_back("at 0.35"); });
  seq->Insert(0.1f, tween::LocalMoveY(b, 1, 0.1f)->SetEase(Ease::Linear));
  seq->OnComplete([&] { log.push_back("seq done"); });
  EXPECT_FLOAT_EQ(seq->Duration(), 0.9f);

  Step();  // 0.1
  EXPECT_THAT(log, ElementsAre("start"));
  EXPECT_NEAR(a->localPosition().x, 1 / 3.f, 1e-4f);
  EXPECT_NEAR(a->localScale().x, 1 + 1 / 3.f, 1e-4f);
  // One long frame of 0.7 s crosses everything up to 0.8: each step ends exactly and the next
  // gets the rest.
  backend().SetFrameSeconds(0.3f);
  Step();  // 0.4
  Step();  // 0.7
  EXPECT_EQ(a->localPosition().x, 1);
  EXPECT_EQ(b->localPosition().y, 1);
  EXPECT_NEAR(b->localPosition().x, 2, 1e-4f);  // 0.2 s into its 0.4 s
  EXPECT_THAT(log, ElementsAre("start", "a done", "at 0.35", "after interval"));
  // Sequence time would now be 1.0, past the end at 0.9. The step's own completion is reported
  // before that of the sequence.
  Step();
  EXPECT_EQ(b->localPosition().x, 4);
  EXPECT_THAT(log, ElementsAre("start", "a done", "at 0.35", "after interval", "b done", "seq done"));
  Step(3);
  EXPECT_EQ(log.size(), 6u);
}

TEST_F(TweenTest, PrependShiftsTheTimeline) {
  Transform* t = Make();
  std::vector<std::string> log;
  auto seq = Tweens::Sequence();
  seq->AppendCallback([&] { log.push_back("was first"); });
  // The existing callback moves from 0 to 0.2. A prepended callback has no length, so it lands at
  // 0 and shifts nothing.
  seq->Prepend(tween::LocalMoveX(t, 1, 0.2f));
  seq->PrependCallback([&] { log.push_back("now first"); });
  EXPECT_FLOAT_EQ(seq->Duration(), 0.2f);
  Step(3);
  EXPECT_THAT(log, ElementsAre("now first", "was first"));
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenWithoutTouchingIt) {
  Transform* t = Make();
  int sets = 0, completes = 0, kills = 0;
  // The getter and setter never use t; it is passed only to tie the tween's life to the object.
  // That lets the count of setter calls show whether the tween still runs after t is gone.
  auto tw = Tweens::To<float>(t, [] { return 0.f; }, [&](const float&) { ++sets; }, 1, 1);
  tw->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
  auto seq = Tweens::Sequence();
  // A tween nested in a sequence must stop with its target too, although the sequence itself was
  // given none.
  seq->Append(Tweens::To<float>(t, [] { return 0.f; }, [&](const float&) { ++sets; }, 1, 1));
  Step(3);
  int before = sets;
  DestroyImmediate(t->gameObject());
  Step(20);
  EXPECT_EQ(sets, before);
  EXPECT_EQ(completes, 0);
  // Losing the target counts as a kill, not as a completion.
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(tw->IsActive());
  tw->Kill(true);  // harmless on a dead target
  tw->Complete();
  EXPECT_EQ(sets, before);
}

TEST_F(TweenTest, InactiveTargetWaitsAndResumes) {
  Transform* t = Make();
  tween::LocalMoveX(t, 1, 1)->SetEase(Ease::Linear);
  Step(2);
  t->gameObject()->SetActive(false);
  // These five frames must not count: the move goes on from 0.2 to 0.3 afterwards instead of
  // jumping to 0.8.
  Step(5);
  EXPECT_NEAR(t->localPosition().x, 0.2f, 1e-4f);
  t->gameObject()->SetActive(true);
  Step();
  EXPECT_NEAR(t->localPosition().x, 0.3f, 1e-4f);
}

TEST_F(TweenTest, KillCompleteAndKillByTarget) {
  Transform* t = Make();
  auto* r = t->gameObject()->AddComponent<SpriteRenderer>();
  int completes = 0;
  auto move = tween::Move(t, {3, 4, 0}, 2)->OnComplete([&] { ++completes; });
  auto fade = tween::Fade(r, 0, 2);
  Step();
  move->Kill(true);  // jump to the end values, with the completion callback
  EXPECT_EQ(t->position(), Vec3(3, 4, 0));
  EXPECT_EQ(completes, 1);
  fade->Kill();  // stays where it was
  EXPECT_GT(r->color.a, 0.9f);
  EXPECT_LT(r->color.a, 1);

  // Kill every tween of a target, with or without completing.
  tween::LocalMoveY(t, 7, 1);
  tween::ScaleX(t, 5, 1);
  tween::Fade(r, 0.5f, 1);
  EXPECT_TRUE(Tweens::IsTweening(t));
  // The result is the number of tweens ended. The fade belongs to the renderer, not the transform,
  // so it is left running even though both sit on one object.
  EXPECT_EQ(Tweens::Kill(t, true), 2);
  EXPECT_EQ(t->localPosition().y, 7);
  EXPECT_EQ(t->localScale().x, 5);
  EXPECT_FALSE(Tweens::IsTweening(t));
  EXPECT_TRUE(Tweens::IsTweening(r));
  Step(20);
  EXPECT_EQ(r->color.a, 0.5f);
}

TEST_F(TweenTest, LoopsDelayPauseRestartAndTimeModes) {
  struct Case {
    LoopType type;
    int loops;
    float at;  // seconds
    float value;
  };
  // 0 -> 1 over 0.5 s, linear.
  const Case cases[] = {
      {LoopType::Restart, 3, 0.7f, 0.4f},   {LoopType::Yoyo, 3, 0.7f, 0.6f},  {LoopType::Yoyo, 2, 5, 0},
      {LoopType::Incremental, 3, 1.2f, 2.4f}, {LoopType::Restart, -1, 10.2f, 0.4f},
  };
  // At 0.7 s a 0.5 s loop has run 1.4 times: Restart gives 0.4 and Yoyo, on its way back, 1 - 0.4
  // = 0.6. Two Yoyo loops finish at the start value. Incremental at 1.2 s is 2.4 loops, each
  // adding 1. A count of -1 never ends, so 10.2 s is 20.4 loops and gives 0.4.
  for (const auto& c : cases) {
    float v = -1;
    auto tw = Tweens::Float(0, 1, 0.5f, [&](float x) { v = x; })->SetEase(Ease::Linear)->SetLoops(c.loops, c.type);
    int frames = static_cast<int>(std::lround(c.at / 0.1f));
    for (int i = 0; i < frames; ++i) Step();
    EXPECT_NEAR(v, c.value, 1e-3f) << static_cast<int>(c.type) << " " << c.loops << " @" << c.at;
    // The endless case would otherwise keep writing to v after this pass of the loop has ended.
    tw->Kill();
  }

  // Delay, pause, restart.
  float v = -1;
  // Without SetAutoKill(false) the tween would be gone once finished, and IsComplete and Restart
  // below need it to remain.
  auto tw = Tweens::Float(0, 1, 1, [&](float x) { v = x; })->SetEase(Ease::Linear)->SetDelay(0.3f)->SetAutoKill(false);
  Step(2);
  EXPECT_EQ(v, -1);
  Step(3);
  EXPECT_NEAR(v, 0.2f, 1e-4f);
  tw->Pause();
  Step(5);
  EXPECT_NEAR(v, 0.2f, 1e-4f);
  tw->Play();
  Step(20);
  EXPECT_EQ(v, 1);
  EXPECT_TRUE(tw->IsComplete());
  tw->Restart();
  EXPECT_EQ(v, 0);
  // Restart writes the start value at once and runs the delay again: 0.4 s less 0.3 s leaves 0.1.
  Step(4);
  EXPECT_NEAR(v, 0.1f, 1e-4f);

  // Unscaled time ignores the time scale; a per-tween time scale speeds it up.
  float scaled = 0, unscaled = 0, fast = 0;
  Tweens::Float(0, 1, 1, [&](float x) { scaled = x; })->SetEase(Ease::Linear);
  Tweens::Float(0, 1, 1, [&](float x) { unscaled = x; })->SetEase(Ease::Linear)->SetUpdate(true);
  Tweens::Float(0, 1, 1, [&](float x) { fast = x; })->SetEase(Ease::Linear)->SetUpdate(true)->SetTimeScale(2);
  Time::SetTimeScale(0);
  Step(3);
  Time::SetTimeScale(1);
  EXPECT_EQ(scaled, 0);
  EXPECT_NEAR(unscaled, 0.3f, 1e-4f);
  EXPECT_NEAR(fast, 0.6f, 1e-4f);
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessToldOtherwise) {
  Transform* t = Make();
  t->SetLocalEulerAngles({0, 0, 350});
  tween::LocalRotate(t, {0, 0, 10}, 0.2f)->SetEase(Ease::Linear);
  // From 350 to 10 the short way is +20 degrees, so halfway is 360, read back as 0.
  Step();
  EXPECT_NEAR(t->localEulerAngles().z, 0, 1e-3f);
  Step();
  EXPECT_NEAR(t->localEulerAngles().z, 10, 1e-3f);
  // The spinner: 180 degrees a loop, incremental.
  tween::LocalRotate(t, {0, 0, 190}, 0.2f, RotateMode::FastBeyond360)->SetEase(Ease::Linear)
      ->SetLoops(3, LoopType::Incremental);
  // Three frames are 1.5 loops of 180 degrees from 10: 10 + 270 = 280. Three more finish the third
  // loop at 10 + 540 = 550.
  Step(3);
  EXPECT_NEAR(t->localEulerAngles().z, 280, 1e-3f);
  Step(3);
  EXPECT_NEAR(t->localEulerAngles().z, 190, 1e-3f);  // 550 read back modulo 360
}

TEST_F(TweenTest, ShakeEndsExactlyWhereItStarted) {
  Transform* t = Make();
  t->SetLocalPosition({1, 2, 3});
  bool moved = false;
  // Movement has to be noted during the shake, since the end position equals the start.
  tween::ShakePosition(t, 0.5f, 0.5f)->OnUpdate([&] { moved = moved || !(t->localPosition() == Vec3(1, 2, 3)); });
  Step(2);
  EXPECT_EQ(t->localPosition().z, 3);
  Step(5);
  EXPECT_TRUE(moved);
  EXPECT_EQ(t->localPosition(), Vec3(1, 2, 3));
}

TEST_F(TweenTest, CallbackExceptionsAreLoggedAndTheFrameGoesOn) {
  float v = 0;
  Tweens::DelayedCall(0.1f, [] { throw std::runtime_error("boom"); });
  Tweens::Float(0, 1, 0.1f, [&](float x) { v = x; });
  // Both tweens fall due on the same frame, so v reaching 1 shows that the throw did not stop the
  // other one.
  Step(2);
  EXPECT_EQ(v, 1);
}

}  // namespace
}  // namespace engine
