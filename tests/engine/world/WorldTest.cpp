/*
 * Builds small scenes of game objects on the headless engine, steps whole frames and compares
 * component state, or a log of text lines, with values worked out by hand. The recorder components
 * share one pattern: they append to a vector owned by the test through a raw pointer, which is set
 * right after the component is added and before any event can arrive. Tests that measure time fix
 * the frame length first, so each step adds a known amount. The contact pass is also checked
 * against a plain pair-by-pair reference held inside its test.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/AudioSource.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/ParticleSystem.hpp"
#include "engine/world/Physics.hpp"
#include "engine/world/Renderer.hpp"
#include "engine/world/World.hpp"

namespace engine {
namespace {

using ::testing::ElementsAre;

class WorldTest : public EngineTest {
 protected:
  // The tag is set along with the component because the tests look this camera up through
  // Camera::main(). The default position puts it at z -135, so objects near z 0 lie in front of
  // it.
  Camera* MakeCamera(float size, Vec3 pos = {0, 0, -135}) {
    auto* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition(pos);
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = size;
    return cam;
  }
};

TEST_F(WorldTest, ScreenToWorldAndBackAtTwoOrthographicSizes) {
  Screen::SetResolution(1080, 1920);
  struct Case {
    float size;
    Vec3 screen;
    Vec3 world;
  };
  // Portrait 1080x1920: half height = size, half width = size * 0.5625; camera at (2, 1, -135).
  const Case cases[] = {
      {5, {540, 960, 0}, {2, 1, -135}},
      {5, {0, 0, 0}, {2 - 2.8125f, 1 - 5, -135}},
      {5, {1080, 1920, 10}, {2 + 2.8125f, 1 + 5, -125}},
      {12, {270, 1440, 135}, {2 - 3.375f, 1 + 6, 0}},
      {12, {1080, 0, 0}, {2 + 6.75f, 1 - 12, -135}},
  };
  // One camera serves all the cases and only its size changes, so a projection that kept an
  // earlier size would fail from the fourth case on.
  Camera* cam = MakeCamera(5, {2, 1, -135});
  for (const auto& c : cases) {
    cam->orthographicSize = c.size;
    // For size 12 and screen (270, 1440, 135): 270 / 1080 - 0.5 is -0.25 of the 13.5 unit width,
    // so x is 2 - 3.375; 1440 / 1920 - 0.5 is 0.25 of the 24 unit height, so y is 1 + 6. Screen z
    // is the distance in front of the camera: -135 + 135 = 0.
    Vec3 w = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f) << c.size;
    EXPECT_NEAR(w.y, c.world.y, 1e-4f) << c.size;
    EXPECT_NEAR(w.z, c.world.z, 1e-4f) << c.size;
    // The way back starts from the computed point. Its x and y tolerance is wider because one
    // world unit is 192 pixels at size 5 (1920 / 10), which magnifies any rounding error.
    Vec3 s = cam->WorldToScreenPoint(w);
    EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
    EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
  }
  EXPECT_EQ(Camera::main(), cam);
}

// Turns each pointer event into a line led by the object's name, so a test can check both who
// received it and in what order. The handlers use log without a null check, so it must be set
// before the first event.
struct TapRecorder : Component, WorldPointerHandler {
  std::vector<std::string>* log = nullptr;
  void OnWorldPointerDown(const WorldPointerEvent&) override { log->push_back(name() + ":down"); }
  // The position is in screen pixels and is cut to a whole number, which keeps the expected text
  // exact.
  void OnWorldDrag(const WorldPointerEvent& e) override {
    log->push_back(name() + ":drag@" + std::to_string(static_cast<int>(e.position.x)));
  }
  void OnWorldPointerUp(const WorldPointerEvent&) override { log->push_back(name() + ":up"); }
  void OnWorldPointerClick(const WorldPointerEvent&) override { log->push_back(name() + ":click"); }
};

TEST_F(WorldTest, TapPicksTheTopColliderAndTheUiWins) {
  Screen::SetResolution(1000, 1000);
  MakeCamera(5);
  std::vector<std::string> log;
  // Each box is 4x4 around its position, so "front" at x 1 covers x from -1 to 3 while the other
  // two cover -2 to 2. "lower" sits nearest the camera at z -1 but has the lowest order, so the
  // pick has to follow sorting order and not depth.
  auto make = [&](const std::string& name, int order, Vec3 pos) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->AddComponent<SpriteRenderer>()->sortingOrder = order;
    go->AddComponent<BoxCollider2D>()->size = {4, 4};
    go->AddComponent<TapRecorder>()->log = &log;
    return go;
  };
  make("back", 0, {0, 0, 0});
  make("front", 5, {1, 0, 0});
  make("lower", -1, {0, 0, -1});

  // Screen centre is world (0, 0): all three overlap there; "front" has the highest order.
  backend().Tap({500, 500});
  // One step delivers the whole tap: down, up and click all arrive in the same frame.
  Step();
  EXPECT_THAT(log, ElementsAre("front:down", "front:up", "front:click"));

  // Press, hold for two frames while moving, release elsewhere: a drag every held frame, no click.
  log.clear();
  InputInjector finger(0);
  finger.Press({500, 500});
  Step();
  finger.Move({520, 500});
  Step();
  // The finger does not move in this frame, yet a second drag at 520 is expected: a drag is sent
  // while held, not only on movement.
  Step();
  // With 100 pixels to a unit, (990, 990) is world (4.9, 4.9), outside every box. The up event
  // still goes to the object that was pressed, but without a click.
  finger.Release({990, 990});
  Step();
  EXPECT_THAT(log, ElementsAre("front:down", "front:drag@520", "front:drag@520", "front:up"));

  // With the pointer over the UI the world gets nothing.
  log.clear();
  WorldInput::pointerOverUI = [](int, Vec2) { return true; };
  backend().Tap({500, 500});
  Step();
  // The hook is shared state, so it is cleared as soon as the step is done.
  WorldInput::pointerOverUI = nullptr;
  EXPECT_TRUE(log.empty());

  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 3u);
  // x 2.5 is past the right edge of "back" and "lower" at 2 but inside "front", which ends at 3.
  EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 0})->gameObject()->name, "front");
  EXPECT_EQ(Physics2D::OverlapPoint({9, 9}), nullptr);
}

TEST_F(WorldTest, ColliderShapesAnswerPointOverlapAndClosestPointQueries) {
  auto* go = GameObject::Create("shapes");
  go->transform()->SetPosition({1, 1, 0});
  // Scale applies to sizes and offsets alike: the circle's offset of 3 becomes 6, which puts its
  // centre at 1 + 6 = 7.
  go->transform()->SetLocalScale({2, 2, 1});
  auto* box = go->AddComponent<BoxCollider2D>();  // 2x2 world
  auto* circle = go->AddComponent<CircleCollider2D>();  // radius 1
  circle->offset = {3, 0};  // centre (7, 1)
  auto* capsule = go->AddComponent<CapsuleCollider2D>();
  capsule->size = {0.5f, 2};  // radius 0.5, centre segment (1, 0.5)-(1, 1.5)
  EXPECT_TRUE(box->OverlapPoint({1.9f, 0.1f}));
  EXPECT_FALSE(box->OverlapPoint({2.1f, 1}));
  EXPECT_TRUE(circle->OverlapPoint({7.9f, 1}));
  // The point is inside the circle's bounding square but about 1.13 from the centre, so a test of
  // bounds alone would wrongly accept it.
  EXPECT_FALSE(circle->OverlapPoint({7.8f, 1.8f}));
  // Under the scale of 2 the capsule is 1 wide and 4 tall, so its centre segment runs from (1,
  // -0.5) to (1, 2.5). This point is 0.4 from the upper end, within the radius of 0.5; the next
  // one is about 0.72 away.
  EXPECT_TRUE(capsule->OverlapPoint({1, 2.9f}));
  EXPECT_FALSE(capsule->OverlapPoint({1.6f, 2.9f}));
  EXPECT_EQ(box->ClosestPoint({5, 1}), Vec2(2, 1));
  EXPECT_EQ(box->ClosestPoint({1.5f, 1.5f}), Vec2(1.5f, 1.5f));  // inside: the point itself
  Vec2 c = circle->ClosestPoint({7, 5});
  EXPECT_NEAR(c.x, 7, 1e-5f);
  EXPECT_NEAR(c.y, 2, 1e-5f);

  auto* other = GameObject::Create("other");
  other->transform()->SetPosition({0, 0, 5});
  auto* sphere = other->AddComponent<SphereCollider>();
  auto* cap3 = GameObject::Create("cap3")->AddComponent<CapsuleCollider>();
  cap3->transform()->SetPosition({0.75f, 0, 5});
  // The centres are 0.75 apart and the sphere's radius is 0.5, so 0.5 + 0.3 reaches and 0.5 + 0.1
  // does not.
  cap3->radius = 0.3f;
  EXPECT_TRUE(sphere->Intersects(*cap3));
  cap3->radius = 0.1f;
  EXPECT_FALSE(sphere->Intersects(*cap3));
  Vec3 p = cap3->ClosestPoint({0.75f, 5, 5});
  // The top of the capsule is half its height of 2 above the centre, whatever the radius.
  EXPECT_NEAR(p.y, 1, 1e-5f);
  // Only the sphere is found: the capsule's surface starts 0.65 from the query centre, beyond the
  // 0.1 radius.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.1f).size(), 1u);
}

// Logs the receiver first and the other party second, with a different verb for each callback, so
// the trigger and solid paths cannot be confused. As with TapRecorder, log must be set before any
// contact.
struct ContactLog : Component, ContactListener {
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter2D(Collider2D* o) override { log->push_back(name() + " enter2D " + o->name()); }
  void OnTriggerExit2D(Collider2D* o) override { log->push_back(name() + " exit2D " + o->name()); }
  void OnCollisionEnter(const Collision& c) override { log->push_back(name() + " hit " + c.collider->name()); }
  void OnCollisionEnter2D(const Collision2D& c) override { log->push_back(name() + " hit2D " + c.collider->name()); }
};

TEST_F(WorldTest, ContactsReportEnterOnceAndExitWhenApart) {
  std::vector<std::string> log;
  auto* bullet = GameObject::Create("bullet");
  bullet->AddComponent<CircleCollider2D>()->isTrigger = true;
  bullet->AddComponent<ContactLog>()->log = &log;
  auto* unit = GameObject::Create("unit");
  unit->transform()->SetPosition({5, 0, 0});
  unit->AddComponent<BoxCollider2D>();
  unit->AddComponent<ContactLog>()->log = &log;
  Step();
  EXPECT_TRUE(log.empty());
  // The bullet's right edge moves to 5.1, past the unit's left edge at 4.5. The three steps that
  // follow must still give a single enter for each side.
  bullet->transform()->SetPosition({4.6f, 0, 0});
  Step(3);
  // One trigger in the pair is enough for both sides to get the trigger callback.
  EXPECT_THAT(log, ElementsAre("bullet enter2D unit", "unit enter2D bullet"));
  log.clear();
  unit->SetActive(false);  // leaving counts as apart
  Step();
  // Only the bullet hears of the exit; the unit is inactive by then and gets no callback.
  EXPECT_THAT(log, ElementsAre("bullet exit2D unit"));

  log.clear();
  auto* a = GameObject::Create("a");
  a->AddComponent<BoxCollider>();
  a->AddComponent<ContactLog>()->log = &log;
  auto* b = GameObject::Create("b");
  b->transform()->SetPosition({0.5f, 0, 0});
  b->AddComponent<SphereCollider>();
  // Neither collider is a trigger, so this is a hit and not an enter, and the second step must not
  // repeat it. Object "b" has no listener, which is why there is one line only.
  Step(2);
  EXPECT_THAT(log, ElementsAre("a hit b"));
}

// The contact pass against a test of every pair in list order: the same events in the same order,
// frame after frame, over a crowd of moving shapes of every kind, including boxes of negative size,
// a negative radius, shapes that cover everything, a NaN position and two shapes on one object.
TEST_F(WorldTest, ContactPassMatchesEveryPairTestedInOrder) {
  std::vector<std::string> log;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 60; ++i) {
    auto* go = GameObject::Create("o" + std::to_string(i));
    go->transform()->SetPosition({Random::Range(0.f, 12.f), Random::Range(0.f, 12.f), 0});
    Collider2D* c = nullptr;
    switch (i % 3) {
      case 0: c = go->AddComponent<CircleCollider2D>(); break;
      case 1: c = go->AddComponent<BoxCollider2D>(); break;
      default: c = go->AddComponent<CapsuleCollider2D>(); break;
    }
    // Shape repeats every 3 objects and this flag every 4, so each shape occurs both as a trigger
    // and as a solid.
    c->isTrigger = i % 4 == 0;
    if (i % 10 == 7) go->AddComponent<CircleCollider2D>()->offset = {0.3f, 0};  // two on one object
    go->AddComponent<ContactLog>()->log = &log;
    objects.push_back(go);
  }
  // The indices must agree with the switch above: 4 and 13 leave 1 when divided by 3 and are
  // boxes, 9 leaves 0 and is a circle.
  objects[4]->GetComponent<BoxCollider2D>()->size = {-2, 1.5f};
  objects[9]->GetComponent<CircleCollider2D>()->radius = -0.7f;
  objects[13]->GetComponent<BoxCollider2D>()->size = {std::numeric_limits<float>::infinity(), 1};
  // NaN plus a random step is still NaN, so this object's x stays invalid for all forty frames.
  objects[21]->transform()->SetPosition({std::numeric_limits<float>::quiet_NaN(), 3, 0});

  // The reference: every pair in list order, the touching pairs as a sorted set of handles.
  std::set<std::pair<uint64_t, uint64_t>> touching;
  // Works out the events of one frame and then replaces the touching set, so it must run exactly
  // once per frame; a second call would find nothing new.
  auto expected = [&] {
    std::vector<std::string> out;
    auto live = WorldRunner::Get().colliders2D.Snapshot();
    std::set<std::pair<uint64_t, uint64_t>> now;
    std::vector<std::pair<Collider2D*, Collider2D*>> entered;
    for (size_t i = 0; i < live.size(); ++i)
      for (size_t j = i + 1; j < live.size(); ++j) {
        Collider2D *a = live[i], *b = live[j];
        if (a->gameObject() == b->gameObject() || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
        if (!physics::Overlaps(a->WorldShape(), b->WorldShape())) continue;
        // Putting the smaller handle first gives a pair one key whichever collider comes first in
        // the list. Handles can also be resolved later, where a stored pointer could dangle.
        std::pair key{std::min(a->handle(), b->handle()), std::max(a->handle(), b->handle())};
        now.insert(key);
        if (!touching.count(key)) entered.emplace_back(a, b);
      }
    // Enters come first, in the order the pairs were found. Exits follow in handle order, because
    // that is how the set is walked.
    for (auto [a, b] : entered) {
      const char* what = a->isTrigger || b->isTrigger ? " enter2D " : " hit2D ";
      out.push_back(a->name() + what + b->name());
      out.push_back(b->name() + what + a->name());
    }
    for (auto& key : touching) {
      if (now.count(key)) continue;
      auto* a = dynamic_cast<Collider2D*>(Object::Resolve(key.first));
      auto* b = dynamic_cast<Collider2D*>(Object::Resolve(key.second));
      // Two solid colliders part without an event; an exit needs at least one trigger.
      if (!a || !b || (!a->isTrigger && !b->isTrigger)) continue;
      out.push_back(a->name() + " exit2D " + b->name());
      out.push_back(b->name() + " exit2D " + a->name());
    }
    touching = std::move(now);
    return out;
  };

  size_t events = 0;
  for (int frame = 0; frame < 40; ++frame) {
    for (size_t i = 0; i < objects.size(); ++i) {
      Transform* t = objects[i]->transform();
      t->SetPosition(t->position() + Vec3{Random::Range(-0.4f, 0.4f), Random::Range(-0.4f, 0.4f), 0});
    }
    // Inactive colliders are skipped above, so this object's pairs drop out of the touching set at
    // frame 10 and can enter afresh from frame 20.
    if (frame == 10) objects[3]->SetActive(false);
    if (frame == 20) objects[3]->SetActive(true);
    // The reference runs after the moves and before the real pass, so both see the same positions.
    const std::vector<std::string> want = expected();
    log.clear();
    WorldRunner::Get().StepContacts();
    // Stops at the first mismatch, since each later frame builds on the contacts of the one
    // before.
    ASSERT_EQ(log, want) << "frame " << frame;
    events += want.size();
  }
  // Guards against an empty comparison. Each change of contact gives two lines, so this asks for
  // more than 100 changes.
  EXPECT_GT(events, 200u);
}

const char* kController = R"({
  "defaultState": "Idle",
  "parameters": [{"name": "Moving", "type": "bool"}, {"name": "Dead", "type": "trigger"},
                 {"name": "Attack", "type": "trigger"}, {"name": "Combo", "type": "int"}],
  "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Run", "length": 0.5, "loop": true},
             {"name": "Attack", "length": 0.5, "loop": false}, {"name": "Dead", "length": 1, "loop": false},
             {"name": "Show", "length": 2, "loop": false}, {"name": "Combo", "length": 1, "loop": false}],
  "transitions": [
    {"from": "*", "to": "Dead", "conditions": [{"parameter": "Dead", "mode": "if"}]},
    {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Moving", "mode": "if"}]},
    {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Moving", "mode": "ifNot"}]},
    {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]},
    {"from": "Idle", "to": "Combo", "conditions": [{"parameter": "Combo", "mode": "greater", "threshold": 2}]},
    {"from": "Attack", "to": "Idle", "exitTime": 1}]})";

TEST_F(WorldTest, AnimatorTriggersAndBoolsMoveStatesAndReportNormalisedTime) {
  backend().SetFrameSeconds(0.25f);
  std::string err;
  auto ctrl = AnimatorController::Parse(kController, &err);
  ASSERT_TRUE(ctrl) << err;
  auto* anim = GameObject::Create("unit")->AddComponent<Animator>();
  anim->SetController(ctrl);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // Two frames of 0.25 s in a state 1 s long give 0.5.
  Step(2);
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);

  anim->SetBool("Moving", true);
  Step();
  EXPECT_EQ(anim->currentState(), "Run");
  anim->SetBool("Moving", false);
  Step();
  EXPECT_EQ(anim->currentState(), "Idle");

  // A trigger is used up by the transition; Attack returns to Idle at its end with time carried.
  anim->SetTrigger("Attack");
  Step();
  EXPECT_EQ(anim->currentState(), "Attack");
  EXPECT_FALSE(anim->IsTriggerSet("Attack"));
  Step();
  // Attack lasts 0.5 s, so one 0.25 s frame is half of it. The next frame reaches 1, the exit time
  // of its only way back to Idle.
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);
  Step();
  EXPECT_EQ(anim->currentState(), "Idle");

  // Idle leads to Combo when the value is greater than 2. Combo has no transition out except the
  // "*" one to Dead, so the test leaves it with Play.
  anim->SetInteger("Combo", 3);
  Step();
  EXPECT_EQ(anim->currentState(), "Combo");

  // Play starts a state from its beginning; speed 0 holds it.
  anim->Play("Show");
  anim->speed = 0;
  Step(4);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Show"));
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
  anim->speed = 1;
  Step(2);
  // Only the two frames after speed returned to 1 count: 0.5 s of a 2 s state.
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);

  // The "*" transition applies from Show as well, though Show has none of its own.
  anim->SetTrigger("Dead");
  Step();
  EXPECT_EQ(anim->currentState(), "Dead");
  // The log keeps triggers in the order they were set; bools, integers and Play calls do not
  // appear in it.
  EXPECT_THAT(anim->triggerLog(), ElementsAre("Attack", "Dead"));

  // A disabled animator holds its time.
  anim->set_enabled(false);
  Step(2);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0);

  // Calls through a missing or destroyed animator do nothing.
  AnimatorRef none;
  none.SetTrigger("Dead");
  none.Play("Show");
  AnimatorRef gone(anim);
  // The reference is made while the animator exists, and the immediate destroy means the next call
  // already meets a dead target.
  DestroyImmediate(anim->gameObject());
  gone.SetBool("Moving", true);
  EXPECT_FALSE(gone);
}

TEST_F(WorldTest, ControllerDataErrorsAreReported) {
  // In order: text that is not JSON, a default state that is not listed, a transition to an
  // unknown state, a condition on an undeclared parameter, and two states with one name.
  const char* bad[] = {
      "not json",
      R"({"states": [{"name": "A"}], "defaultState": "B"})",
      R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z", "exitTime": 1}]})",
      R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "nope"}]}]})",
      R"({"states": [{"name": "A"}, {"name": "A"}]})",
  };
  for (const char* text : bad) {
    std::string err;
    EXPECT_EQ(AnimatorController::Parse(text, &err), nullptr) << text;
    EXPECT_FALSE(err.empty()) << text;
  }
}

TEST_F(WorldTest, ParticlesEmitOverTimeAndDistance) {
  backend().SetFrameSeconds(0.1f);
  auto* go = GameObject::Create("trail");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->emission.rateOverTime = 0;
  ps->emission.rateOverDistance = 20;
  ps->main.startLifetime = 1;
  // No Play call was made: the system starts by itself.
  EXPECT_TRUE(ps->isPlaying());
  Step();
  EXPECT_EQ(ps->particleCount(), 0);
  go->transform()->SetPosition({0.5f, 0, 0});
  Step();
  // Moving 0.5 units at 20 particles per unit emits 10. Below, 0.1 s at 30 per second adds 3.
  EXPECT_EQ(ps->particleCount(), 10);
  ps->emission.rateOverDistance = 0;
  ps->emission.rateOverTime = 30;
  Step();
  EXPECT_EQ(ps->particleCount(), 13);
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // until the last particle dies
  // Ten frames of 0.1 s cover the 1 s lifetime, so even the newest particles are gone.
  Step(10);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  Step();
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  // Clear removes the particles but leaves emission running, unlike Stop.
  EXPECT_TRUE(ps->isEmitting());
}

TEST_F(WorldTest, AudioSourceRecordsCallsAndKeepsTime) {
  backend().SetFrameSeconds(0.25f);
  auto clip = std::make_shared<AudioClip>();
  clip->path = "Sound/GetGold.mp3";
  clip->length = 1.2f;
  auto* src = GameObject::Create("Sound_1")->AddComponent<AudioSource>();
  src->clip = clip;
  src->SetVolume(1.5f);
  // Volume is clamped to 1.
  EXPECT_EQ(src->volume(), 1);
  src->Play();
  Step();
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.25f, 1e-5f);
  src->Pause();
  Step();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.25f, 1e-5f);
  src->UnPause();
  // The clip resumes at 0.25 s, and four frames bring it to 1.25 s, past its 1.2 s length.
  Step(4);
  EXPECT_FALSE(src->isPlaying());  // a one-off clip ends by itself
  src->loop = true;
  src->Play();
  Step(6);
  EXPECT_TRUE(src->isPlaying());
  // Six frames make 1.5 s; the loop takes off one length of 1.2 s.
  EXPECT_NEAR(src->time(), 0.3f, 1e-4f);
  src->Stop();

  auto* rec = AudioSource::recorder();
  ASSERT_NE(rec, nullptr);
  std::vector<std::string> ops;
  for (auto& c : rec->calls) ops.push_back(c.op);
  // The clip's own end after the resume leaves no entry: only explicit calls are recorded, and
  // setting the volume is not among them.
  EXPECT_THAT(ops, ElementsAre("play", "pause", "resume", "play", "stop"));
  EXPECT_EQ(rec->calls[0].clip, "Sound/GetGold.mp3");
  EXPECT_TRUE(rec->calls[3].loop);
}

TEST_F(WorldTest, MaterialParametersReadBackByName) {
  auto* r = GameObject::Create("unit")->AddComponent<SpriteRenderer>();
  r->AddMaterial("Outline");
  for (auto* m : r->materials()) m->SetFloat("_HitEffectBlend", 0.15f);
  r->material()->SetColor("_HitEffectColor", Color::white());
  EXPECT_EQ(r->materials()[1]->GetFloat("_HitEffectBlend"), 0.15f);
  EXPECT_EQ(r->material()->GetFloat("_FadeAmount"), 0);
  // An unset float reads as 0, so only HasProperty tells it from a stored 0. The read just before
  // must not create the property.
  EXPECT_FALSE(r->material()->HasProperty("_FadeAmount"));
  EXPECT_EQ(r->material()->GetColor("_HitEffectColor"), Color::white());
  auto sprite = std::make_shared<Sprite>();
  sprite->width = 200;
  sprite->height = 100;
  r->sprite = sprite;
  r->transform()->SetLocalScale({2, 1, 1});
  Rect b = r->bounds();
  // 200 pixels at 100 per unit are 2 units, doubled by the x scale. The rectangle is centred on
  // the object, so it starts at -2.
  EXPECT_FLOAT_EQ(b.width, 4);
  EXPECT_FLOAT_EQ(b.height, 1);
  EXPECT_FLOAT_EQ(b.x, -2);
}

}  // namespace
}  // namespace engine
