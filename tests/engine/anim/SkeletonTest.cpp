/*
 * Drives skeleton figures through simulated frames of 0.1 s and compares the track callbacks,
 * slots and poses with values worked out by hand. Each test starts from one small figure
 * description, parsed afresh in the fixture's SetUp, and builds its figures on that shared data.
 * Playback is watched from two sides: callbacks append to a log whose order is compared, and the
 * track's current entry is read for its time. Later tests couple a figure to an Animator, then run
 * figure, animator and tweens together twice from one seed and compare the frames as text.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/Animator.hpp"

namespace engine {
namespace {

using ::testing::ElementsAre;

// The durations are multiples of the 0.1 s frame, so completions fall on frame boundaries.
// "chibang1" starts without an attachment, and "red" holds a picture for "tou" alone, which makes
// the other slots depend on the default skin.
const char* kFigure = R"({
  "name": "mantis",
  "slots": [{"name": "tou", "attachment": "tou_1"}, {"name": "chibang1"}, {"name": "yingzi", "attachment": "yingzi_1"}],
  "skins": {"default": {"tou": {"tou_1": {}, "tou_2": {"image": "Spine/tou_2.png"}},
                        "chibang1": {"chibang1_0": {}}, "yingzi": {"yingzi_1": {}, "yingzi_4": {}}},
            "red": {"tou": {"tou_red": {}}}},
  "animations": [
    {"name": "daiji", "duration": 0.5, "loop": true, "events": [{"time": 0.25, "name": "blink"}]},
    {"name": "tunshi", "duration": 0.3,
     "slots": {"tou": {"attachment": [{"time": 0, "name": "tou_2"}],
                       "color": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 0.2, "color": [1, 0, 0, 0.5]}]}}},
    {"name": "animation", "duration": 0.2}]})";

class SkeletonTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base setup runs before the backend is touched. The frame length set next is what turns
    // step counts into times: Step(3) is 0.3 s in every test here.
    EngineTest::SetUp();
    backend().SetFrameSeconds(0.1f);
    std::string err;
    data = SkeletonData::Parse(kFigure, &err);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with null
    // data.
    ASSERT_TRUE(data) << err;
  }
  // The data has to be assigned before Initialize, which needs it; without data it logs a warning
  // instead, as a later test checks.
  SkeletonAnimation* MakeFigure() {
    auto* s = GameObject::Create("figure")->AddComponent<SkeletonAnimation>();
    s->skeletonDataAsset = data;
    s->Initialize(true);
    return s;
  }
  std::shared_ptr<SkeletonData> data;
};

TEST_F(SkeletonTest, TrackCompletionFiresOncePerLoopAndAddedAnimationStartsAfterItsDelay) {
  auto* fig = MakeFigure();
  std::vector<std::string> log;
  auto* state = fig->animationState();
  state->AddStartListener([&](TrackEntry& e) { log.push_back("start " + e.animationName()); });
  state->AddCompleteListener([&](TrackEntry& e) { log.push_back("complete " + e.animationName()); });
  state->AddEndListener([&](TrackEntry& e) { log.push_back("end " + e.animationName()); });
  state->AddEventListener([&](TrackEntry&, const SkeletonData::EventKey& k) { log.push_back("event " + k.name); });

  auto idle = state->SetAnimation(0, "daiji", true);
  int own = 0;
  // This callback belongs to one entry, while the listeners above hear every entry of the state.
  // Both must count the same three loops.
  idle->Complete = [&](TrackEntry&) { ++own; };
  EXPECT_THAT(log, ElementsAre("start daiji"));
  Step(15);  // 1.5 s: three loops of 0.5 s
  EXPECT_EQ(own, 3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "complete daiji"), 3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "event blink"), 3);

  // A one-off followed by an added animation with the default delay (the end of the first),
  // then one with an explicit delay.
  log.clear();
  state->SetAnimation(0, "tunshi", false);
  // Delay 0 means the end of the entry before it: "tunshi" lasts 0.3 s, so this one starts at 0.3.
  auto next = state->AddAnimation(0, "animation", false, 0);
  // The delay counts from the start of the entry before it: 0.3 + 0.35 = 0.65, which lies between
  // two frames.
  auto last = state->AddAnimation(0, "daiji", true, 0.35f);
  // SetAnimation replaces the running entry at once, without a step. The two queued entries log
  // nothing until they begin.
  EXPECT_THAT(log, ElementsAre("end daiji", "start tunshi"));
  Step(3);  // 0.3 s: tunshi completes and hands over to "animation" in the same frame
  EXPECT_THAT(log, ElementsAre("end daiji", "start tunshi", "complete tunshi", "end tunshi", "start animation"));
  EXPECT_EQ(state->GetCurrent(0), next);
  Step();  // 0.4: "animation" began at 0.3 and has had 0.1 s
  EXPECT_NEAR(next->trackTime, 0.1f, 1e-5f);
  Step(2);  // 0.6: 0.3 s into "animation" (complete at 0.2), daiji waits until 0.35
  // A completed entry stays current until the next one's delay has passed, so the track is not
  // empty between 0.5 and 0.65.
  EXPECT_EQ(state->GetCurrent(0), next);
  Step();  // 0.7: daiji started at 0.65 with 0.05 s carried over
  EXPECT_EQ(state->GetCurrent(0), last);
  EXPECT_NEAR(last->trackTime, 0.05f, 1e-4f);
  EXPECT_THAT(log, ElementsAre("end daiji", "start tunshi", "complete tunshi", "end tunshi", "start animation",
                               "complete animation", "end animation", "start daiji"));

  // An added animation on an empty track waits for its delay.
  log.clear();
  state->ClearTrack(1);
  // Track 0 still loops "daiji" and writes to the same log, so the checks below count one message
  // instead of comparing the whole log. Two frames give 0.2 s, short of 0.25; the third gives 0.3
  // and leaves 0.05 s for the new entry.
  auto later = state->AddAnimation(1, "animation", false, 0.25f);
  Step(2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "start animation"), 0);
  Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "start animation"), 1);
  EXPECT_NEAR(later->trackTime, 0.05f, 1e-4f);
}

TEST_F(SkeletonTest, CompletionCallbackMayStartTheNextAnimation) {
  auto* fig = MakeFigure();
  auto* state = fig->animationState();
  int idles = 0;
  auto e = state->SetAnimation(0, "animation", false);
  // The entry is replaced from inside its own completion call, so the state's update has to cope
  // with its current entry changing under it. "animation" completes after two frames and "daiji"
  // after five more.
  e->Complete = [&](TrackEntry&) {
    auto n = state->SetAnimation(0, "daiji", false);
    n->Complete = [&](TrackEntry&) { ++idles; };
  };
  Step(2);
  EXPECT_EQ(fig->AnimationName(), "daiji");
  Step(5);
  EXPECT_EQ(idles, 1);
  EXPECT_TRUE(state->GetCurrent(0)->IsComplete());
}

TEST_F(SkeletonTest, SkinsAttachmentsSlotsAndKeys) {
  auto* fig = MakeFigure();
  Skeleton* sk = fig->skeleton();
  EXPECT_EQ(sk->FindSlot("tou")->attachmentName, "tou_1");
  EXPECT_EQ(sk->FindSlot("nope"), nullptr);
  EXPECT_TRUE(sk->SetAttachment("yingzi", "yingzi_4"));
  EXPECT_FALSE(sk->SetAttachment("yingzi", "yingzi_9"));
  EXPECT_FALSE(sk->SetAttachment("nope", "x"));
  // The refused name "yingzi_9" left the earlier attachment in place.
  EXPECT_EQ(sk->FindSlot("yingzi")->attachmentName, "yingzi_4");
  // "tou_red" exists in the "red" skin alone, so the same call fails here and succeeds once that
  // skin is set.
  EXPECT_FALSE(sk->SetAttachment("tou", "tou_red"));
  EXPECT_TRUE(sk->SetSkin("red"));
  EXPECT_TRUE(sk->SetAttachment("tou", "tou_red"));
  EXPECT_TRUE(sk->SetAttachment("chibang1", "chibang1_0"));  // falls back to the default skin
  EXPECT_FALSE(sk->SetSkin("blue"));
  EXPECT_EQ(sk->GetAttachment("tou", "tou_2")->image, "Spine/tou_2.png");

  fig->animationState()->SetAnimation(0, "tunshi", false);
  Step();
  EXPECT_EQ(sk->FindSlot("tou")->attachmentName, "tou_2");
  // One frame is 0.1 s, halfway between the colour keys at 0 and 0.2, so green is halfway from 1
  // to 0.
  EXPECT_NEAR(sk->FindSlot("tou")->color.g, 0.5f, 1e-4f);
  Step(2);
  // At 0.3 s the last key has been passed, and its colour holds exactly, with no interpolation.
  EXPECT_EQ(sk->FindSlot("tou")->color, (Color{1, 0, 0, 0.5f}));

  fig->SetColor({1, 1, 1, 0.25f});
  EXPECT_EQ(fig->color().a, 0.25f);
  EXPECT_THAT(data->AnimationNames(), ElementsAre("daiji", "tunshi", "animation"));

  // Time scale 0 holds the figure; an inactive figure does not advance.
  auto e = fig->animationState()->SetAnimation(0, "daiji", true);
  fig->timeScale = 0;
  Step(3);
  EXPECT_EQ(e->trackTime, 0);
  // The scale goes back to 1 first, so that inactivity alone is what stops the clock below.
  fig->timeScale = 1;
  fig->gameObject()->SetActive(false);
  Step(3);
  EXPECT_EQ(e->trackTime, 0);
  EXPECT_EQ(fig->animationState()->SetAnimation(0, "missing", true), nullptr);
}

TEST_F(SkeletonTest, BadDataIsRefused) {
  // In order: broken JSON, a slot named twice, a skin for an unknown slot, an animation of an
  // unknown slot, and a negative duration.
  const char* bad[] = {
      "{",
      R"({"slots": [{"name": "a"}, {"name": "a"}]})",
      R"({"skins": {"default": {"ghost": {"x": {}}}}})",
      R"({"animations": [{"name": "a", "slots": {"ghost": {}}}]})",
      R"({"animations": [{"name": "a", "duration": -1}]})",
  };
  for (const char* text : bad) {
    // A new string for each text, so a message left by the previous one cannot pass the check.
    std::string err;
    EXPECT_EQ(SkeletonData::Parse(text, &err), nullptr) << text;
    EXPECT_FALSE(err.empty());
  }
}

// The same inputs and seed give the same frame-by-frame state.
// A figure that follows its object's animator plays each state the animator enters that it has
// an animation of, again on a replay of the same state, and keeps its pose on a state it lacks.
TEST_F(SkeletonTest, AFollowingFigurePlaysTheStatesItsAnimatorEnters) {
  SkeletonAnimation* fig = MakeFigure();
  fig->followAnimator = true;
  auto* anim = fig->gameObject()->AddComponent<Animator>();
  // "Lock" is a state without an animation of that name in the figure, for the last step of the
  // following part.
  anim->SetController(AnimatorController::Parse(
      R"({"defaultState": "daiji", "states": [{"name": "daiji"}, {"name": "tunshi", "length": 0.3, "loop": false},
                                               {"name": "Lock"}],
          "parameters": [{"name": "Chi", "type": "trigger"}],
          "transitions": [{"from": "daiji", "to": "tunshi", "conditions": [{"parameter": "Chi"}]}]})"));
  Step();
  EXPECT_EQ(fig->AnimationName(), "daiji");
  anim->SetTrigger("Chi");
  Step(2);
  EXPECT_EQ(fig->AnimationName(), "tunshi");
  EXPECT_EQ(fig->skeleton()->FindSlot("tou")->attachmentName, "tou_2");
  anim->Play("tunshi");
  Step();
  // A restarted track has had at most one frame, 0.1 s; one that had simply played on would be at
  // 0.2 or more.
  EXPECT_LT(fig->animationState()->GetCurrent(0)->trackTime, 0.15f);  // started again
  anim->Play("Lock");
  Step();
  EXPECT_EQ(fig->AnimationName(), "tunshi");
  // Without the flag the animator does not touch the figure.
  SkeletonAnimation* plain = MakeFigure();
  plain->gameObject()->AddComponent<Animator>()->SetController(anim->controller());
  plain->animationState()->SetAnimation(0, "animation", true);
  plain->gameObject()->GetComponent<Animator>()->Play("tunshi");
  Step();
  EXPECT_EQ(plain->AnimationName(), "animation");
}

// A figure without data says so once per object, naming the field, instead of staying blank in silence.
TEST_F(SkeletonTest, AFigureWithoutDataWarnsOnceNamingTheField) {
  // The capture has to exist before the figure is made, or an early warning would be missed.
  LogCapture log;
  auto* s = GameObject::Create("blank")->AddComponent<SkeletonAnimation>();
  s->Initialize();
  s->Initialize();
  int warned = 0;
  for (const auto& e : log.entries())
    warned += e.text.find("skeletonDataPath is unset") != std::string::npos && e.text.find("blank") != std::string::npos;
  EXPECT_EQ(warned, 1);
}

// Plays one scene for 120 frames and returns a line of text per frame. The caller passes the step.
std::vector<std::string> RunScene(EngineTest* /*fixture*/, const std::shared_ptr<SkeletonData>& data,
                                  const std::function<void()>& step) {
  // Seeding comes first, because the completion listener draws from the generator; each run must
  // start from the same point of the sequence.
  Random::InitState(777);
  std::vector<std::string> frames;
  auto* root = GameObject::Create("root");
  auto* fig = root->AddComponent<SkeletonAnimation>();
  fig->skeletonDataAsset = data;
  fig->Initialize(true);
  std::vector<std::string> events;
  fig->animationState()->AddCompleteListener([&](TrackEntry& e) {
    events.push_back(e.animationName());
    static const char* names[] = {"daiji", "tunshi", "animation"};
    // Every completion starts another one-off, so the track always has a current entry for the
    // frame line to read.
    fig->animationState()->SetAnimation(0, names[Random::Range(0, 3)], false);
  });
  fig->animationState()->SetAnimation(0, "daiji", false);
  auto* anim = root->AddComponent<Animator>();
  anim->SetController(AnimatorController::Parse(
      R"({"states": [{"name": "A", "length": 0.3}, {"name": "B", "length": 0.7, "loop": false}],
          "parameters": [{"name": "go", "type": "trigger"}],
          "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "go"}]},
                          {"from": "B", "to": "A", "exitTime": 1}]})"));
  tween::ShakePosition(root->transform(), 2, 0.5f)->SetLoops(-1);
  auto seq = Tweens::Sequence(root);  // ends with the figure
  seq->Append(tween::Scale(root->transform(), 2, 0.35f)->SetEase(Ease::OutBack));
  // Each trigger sends the animator from A to B; B returns to A by itself once its 0.7 s are over.
  seq->AppendCallback([&] { anim->SetTrigger("go"); });
  seq->SetLoops(-1, LoopType::Yoyo);
  for (int i = 0; i < 120; ++i) {
    step();
    std::ostringstream os;
    Vec3 p = root->transform()->localPosition(), s = root->transform()->localScale();
    auto info = anim->GetCurrentAnimatorStateInfo();
    os << p.x << ',' << p.y << ',' << s.x << ',' << info.name << ',' << info.normalizedTime << ','
       << fig->AnimationName() << ',' << fig->animationState()->GetCurrent(0)->trackTime << ',' << events.size();
    frames.push_back(os.str());
  }
  // The endless tweens and the listeners refer to locals of this function, so the object must be
  // gone before it returns, and before a second run starts.
  DestroyImmediate(root);
  return frames;
}

TEST_F(SkeletonTest, SameInputsAndSeedGiveTheSameFrames) {
  auto first = RunScene(this, data, [&] { Step(); });
  auto second = RunScene(this, data, [&] { Step(); });
  // A fatal check, since the lines below index up to frame 50.
  ASSERT_EQ(first.size(), 120u);
  EXPECT_EQ(first, second);
  // Two frames must differ, otherwise a scene that never moved would pass the comparison above.
  EXPECT_NE(first[10], first[50]);
}

}  // namespace
}  // namespace engine
