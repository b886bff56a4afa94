/*
 * Finds which colliders touch, tells the listeners on both objects, advances animators, particles
 * and audio, and turns pointer input into world press, drag, release and click calls. Two kinds of
 * state live between frames: the sorted handle pairs of the last contact pass, which the next pass
 * compares with its own, and presses_, keyed by pointer id. OnPointer fills and empties presses_
 * as events arrive, while DeliverDrags reads it once a frame. Callbacks run foreign code that may
 * destroy objects, so what must last beyond one is held as a Ref or a handle and looked up again.
 */
#include "engine/world/World.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/AudioSource.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/ParticleSystem.hpp"
#include "engine/world/Physics.hpp"

namespace engine {
namespace {

// The cast goes sideways, from the listener interface to the component that implements it; a
// listener that is no component is skipped. The enabled state is read just before each call, so a
// listener that an earlier one disabled is not told.
template <class F>
void ForListeners(GameObject* go, F&& f) {
  if (!go) return;
  for (auto* l : go->GetComponents<ContactListener>()) {
    auto* c = dynamic_cast<Component*>(l);
    if (c && c->isActiveAndEnabled()) Guarded([&] { f(l); });
  }
}

// The first object from the hit upwards with an enabled pointer handler.
GameObject* HandlerObject(GameObject* go) {
  // The climb starts at the hit object itself, so a child's handler wins over its parent's. An
  // object whose handlers are all disabled does not stop the climb.
  for (; go; go = go->parent())
    for (auto* h : go->GetComponents<WorldPointerHandler>())
      if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) return go;
  return nullptr;
}

// Takes a Ref to every handler before calling the first, so one that a previous handler destroyed
// reads as null and is passed over. An object that is null or no GameObject gets no calls.
template <class F>
void ForHandlers(Object* obj, F&& f) {
  auto* go = dynamic_cast<GameObject*>(obj);
  if (!go) return;
  std::vector<Ref<Component>> targets;
  for (auto* h : go->GetComponents<WorldPointerHandler>()) targets.emplace_back(dynamic_cast<Component*>(h));
  for (auto& t : targets)
    if (Component* c = t.get(); c && c->isActiveAndEnabled())
      Guarded([&] { f(dynamic_cast<WorldPointerHandler*>(c)); });
}

}  // namespace

// The callbacks capture this, so the three ids are kept for the destructor to take them out again.
// The null device gives audioDevice a value from the start, until another is assigned.
WorldRunner::WorldRunner() : audioDevice(std::make_shared<NullAudioDevice>()) {
  Engine& e = Engine::Current();
  lateSystem_ = e.AddSystem(Engine::Phase::LateUpdate, [this] { Step(); });
  earlySystem_ = e.AddSystem(Engine::Phase::EarlyUpdate, [this] { DeliverDrags(); });
  inputHandler_ = Input::AddPointerHandler([this](const PointerEvent& ev) { OnPointer(ev); });
}

WorldRunner::~WorldRunner() {
  Input::RemovePointerHandler(inputHandler_);
  // The systems belong to the engine, so they are removed only while there is a current one; the
  // pointer handler is held by Input and goes in either case.
  if (Engine::HasCurrent()) {
    Engine::Current().RemoveSystem(lateSystem_);
    Engine::Current().RemoveSystem(earlySystem_);
  }
}

void WorldRunner::Step() {
  StepContacts();
  // Animators advance by deltaTime, audio sources by unscaledDeltaTime, and particle systems
  // receive both. Contacts come before all of them, so what a listener changes on an animator is
  // seen by the advance of the same step.
  float dt = Time::deltaTime(), udt = Time::unscaledDeltaTime();
  animators.ForEach([&](Animator* a) {
    if (a->isActiveAndEnabled()) Guarded([&] { a->Advance(dt); });
  });
  particles.ForEach([&](ParticleSystem* p) {
    if (p->isActiveAndEnabled()) Guarded([&] { p->Advance(dt, udt); });
  });
  audioSources.ForEach([&](AudioSource* s) {
    if (s->isActiveAndEnabled()) s->Advance(udt);
  });
}

namespace {

// One enabled collider of a pass: its world shape, taken once, and a box round it.
struct PassEntry {
  physics::Shape shape;
  Vec3 lo, hi;
  // Serves only as an identity: two colliders of the same object are not tested against each
  // other.
  const void* object;
  uint32_t index;  // in the pass's collider list
};

// A box round the shape, widened by a margin far above the rounding of the narrow test, so that the
// boxes of two shapes that test as touching always overlap.
void Bound(PassEntry& e) {
  // A box of negative size or a negative radius still tests as touching some shapes: the box round it
  // takes the corners in order and the radius as its size.
  const physics::Shape& s = e.shape;
  const bool box = s.kind == physics::Shape::Kind::Box;
  // A shape that is no box is bounded by its two points a and b, grown by the radius on every
  // side.
  const Vec3 p = box ? s.min : s.a, q = box ? s.max : s.b;
  const float r = box ? 0.f : std::fabs(s.radius);
  Vec3 lo{std::min(p.x, q.x) - r, std::min(p.y, q.y) - r, std::min(p.z, q.z) - r};
  Vec3 hi{std::max(p.x, q.x) + r, std::max(p.y, q.y) + r, std::max(p.z, q.z) + r};
  auto widen = [](float& l, float& h) {
    // The margin grows with the coordinates, as float rounding does: an extent from -100 to 100
    // gains about 0.02 on each side. The constant keeps a little width for a shape at zero.
    const float m = (std::fabs(l) + std::fabs(h)) * 1e-4f + 1e-6f;
    l -= m;
    h += m;
  };
  widen(lo.x, hi.x);
  widen(lo.y, hi.y);
  widen(lo.z, hi.z);
  e.lo = lo;
  e.hi = hi;
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// The shape's own coordinates too: std::min and std::max can drop a NaN.
bool Finite(const PassEntry& e) {
  const physics::Shape& s = e.shape;
  const bool shape = s.kind == physics::Shape::Kind::Box
                         ? Finite(s.min) && Finite(s.max)
                         : Finite(s.a) && Finite(s.b) && std::isfinite(s.radius);
  return shape && Finite(e.lo) && Finite(e.hi);
}

// Leaves out x, which the sweep has settled before it asks. The comparisons include equality, so
// boxes that share just an edge still go on to the shape test.
bool BoxesMeet(const PassEntry& a, const PassEntry& b) {
  return a.lo.y <= b.hi.y && b.lo.y <= a.hi.y && a.lo.z <= b.hi.z && b.lo.z <= a.hi.z;
}

// Reports what began and ended touching since the last pass, exactly as a test of every pair in list
// order would: a sweep along x finds the pairs whose boxes meet, the shapes decide, and the touching
// pairs are taken in list order. touching holds the pairs of handles (lower first), sorted.
template <class C, class Enter, class Exit>
void ContactPass(std::vector<C*> live, std::vector<std::pair<uint64_t, uint64_t>>& touching, Enter&& enter,
                 Exit&& exit) {
  std::vector<PassEntry> entries, unbounded;
  entries.reserve(live.size());
  for (size_t i = 0; i < live.size(); ++i) {
    C* c = live[i];
    if (!c->isActiveAndEnabled()) continue;
    PassEntry e{c->WorldShape(), {}, {}, c->gameObject(), static_cast<uint32_t>(i)};
    Bound(e);
    (Finite(e) ? entries : unbounded).push_back(e);
  }
  // Only finite boxes get here: a NaN in lo.x would break the strict ordering that std::sort
  // requires, and with it the early stop of the sweep.
  std::sort(entries.begin(), entries.end(), [](const PassEntry& a, const PassEntry& b) { return a.lo.x < b.lo.x; });

  std::vector<std::pair<uint32_t, uint32_t>> pairs;
  // Puts each pair back in list order before testing, so the sweep order affects neither the
  // arguments of Overlaps nor the result: entries 5 and 2 are recorded as (2, 5).
  auto test = [&](const PassEntry& a, const PassEntry& b) {
    if (a.object == b.object) return;
    const PassEntry& first = a.index < b.index ? a : b;
    const PassEntry& second = a.index < b.index ? b : a;
    if (physics::Overlaps(first.shape, second.shape)) pairs.emplace_back(first.index, second.index);
  };
  // With entries sorted by lo.x, the first one that starts beyond the end of entry i rules out all
  // later ones. For a box from 0 to 2 and others starting at 1, 2 and 3, the first two are looked
  // at and the loop stops at 3.
  for (size_t i = 0; i < entries.size(); ++i)
    for (size_t j = i + 1; j < entries.size() && entries[j].lo.x <= entries[i].hi.x; ++j)
      if (BoxesMeet(entries[i], entries[j])) test(entries[i], entries[j]);
  // A shape without a finite box (infinite or NaN coordinates) is tested against every other.
  for (size_t i = 0; i < unbounded.size(); ++i) {
    for (const PassEntry& e : entries) test(unbounded[i], e);
    for (size_t j = i + 1; j < unbounded.size(); ++j) test(unbounded[i], unbounded[j]);
  }
  // Restores list order, so the order of the enter calls does not depend on where the shapes lie.
  std::sort(pairs.begin(), pairs.end());

  std::vector<std::pair<uint64_t, uint64_t>> now;
  now.reserve(pairs.size());
  std::vector<std::pair<C*, C*>> entered;
  for (auto [i, j] : pairs) {
    C* a = live[i];
    C* b = live[j];
    uint64_t ha = a->handle(), hb = b->handle();
    // The key is ordered by handle, not by list position, so colliders that change places in the
    // list do not count as a new contact. Handles 9 and 4 give (4, 9) either way round.
    std::pair<uint64_t, uint64_t> key{std::min(ha, hb), std::max(ha, hb)};
    now.push_back(key);
    // The binary search relies on touching being sorted, which holds because each pass stores its
    // own sorted list there.
    if (!std::binary_search(touching.begin(), touching.end(), key)) entered.emplace_back(a, b);
  }
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  std::vector<std::pair<uint64_t, uint64_t>> left;
  std::set_difference(touching.begin(), touching.end(), now.begin(), now.end(), std::back_inserter(left));
  // Must follow the set difference, which still needs the old list, and comes before the
  // callbacks, so they run with this pass's pairs already stored.
  touching = std::move(now);
  for (auto& [a, b] : entered) {
    Ref<C> ra(a), rb(b);
    if (ra && rb) enter(a, b);
  }
  // Ended pairs are known only by handle. A collider destroyed since the last pass no longer
  // resolves, and its pair ends without a call; one that was merely disabled still resolves and
  // gets its exit.
  for (auto& [ha, hb] : left) {
    auto* a = dynamic_cast<C*>(Object::Resolve(ha));
    auto* b = dynamic_cast<C*>(Object::Resolve(hb));
    if (a && b) exit(a, b);
  }
}
}  // namespace

void WorldRunner::StepContacts() {
  ContactPass(
      colliders2D.Snapshot(), touching2D_,
      [](Collider2D* a, Collider2D* b) {
        // One trigger is enough to make the whole pair a trigger contact: both objects get the
        // trigger call and neither gets a collision.
        if (a->isTrigger || b->isTrigger) {
          ForListeners(a->gameObject(), [&](ContactListener* l) { l->OnTriggerEnter2D(b); });
          if (Ref<Collider2D>(a) && Ref<Collider2D>(b))
            ForListeners(b->gameObject(), [&](ContactListener* l) { l->OnTriggerEnter2D(a); });
          return;
        }
        // Both records are built before the first listener runs, so a listener that moves an
        // object does not change what the other side is told. Each side gets the point of the
        // other collider closest to its own position.
        Collision2D ca{b, a, b->ClosestPoint(Vec2(a->transform()->position()))};
        Collision2D cb{a, b, a->ClosestPoint(Vec2(b->transform()->position()))};
        ForListeners(a->gameObject(), [&](ContactListener* l) { l->OnCollisionEnter2D(ca); });
        if (Ref<Collider2D>(a) && Ref<Collider2D>(b))
          ForListeners(b->gameObject(), [&](ContactListener* l) { l->OnCollisionEnter2D(cb); });
      },
      [](Collider2D* a, Collider2D* b) {
        // Two solid colliders part without a call. The flag is read at the exit, not remembered
        // from the enter.
        if (!a->isTrigger && !b->isTrigger) return;
        ForListeners(a->gameObject(), [&](ContactListener* l) { l->OnTriggerExit2D(b); });
        if (Ref<Collider2D>(a) && Ref<Collider2D>(b))
          ForListeners(b->gameObject(), [&](ContactListener* l) { l->OnTriggerExit2D(a); });
      });
  // The 3D pass has its own registry and its own list of pairs, so a 2D and a 3D collider are
  // never tested against each other.
  ContactPass(
      colliders3D.Snapshot(), touching3D_,
      [](Collider* a, Collider* b) {
        if (a->isTrigger || b->isTrigger) {
          ForListeners(a->gameObject(), [&](ContactListener* l) { l->OnTriggerEnter(b); });
          if (Ref<Collider>(a) && Ref<Collider>(b))
            ForListeners(b->gameObject(), [&](ContactListener* l) { l->OnTriggerEnter(a); });
          return;
        }
        Collision ca{b, a, b->ClosestPoint(a->transform()->position())};
        Collision cb{a, b, a->ClosestPoint(b->transform()->position())};
        ForListeners(a->gameObject(), [&](ContactListener* l) { l->OnCollisionEnter(ca); });
        if (Ref<Collider>(a) && Ref<Collider>(b))
          ForListeners(b->gameObject(), [&](ContactListener* l) { l->OnCollisionEnter(cb); });
      },
      [](Collider* a, Collider* b) {
        if (!a->isTrigger && !b->isTrigger) return;
        ForListeners(a->gameObject(), [&](ContactListener* l) { l->OnTriggerExit(b); });
        if (Ref<Collider>(a) && Ref<Collider>(b))
          ForListeners(b->gameObject(), [&](ContactListener* l) { l->OnTriggerExit(a); });
      });
}

void WorldRunner::OnPointer(const PointerEvent& e) {
  using T = PointerEvent::Type;
  if (e.type == T::Down) {
    // Drops a press left over from the same pointer, so a Down that hits the UI or nothing does
    // not leave the old one receiving drags.
    presses_.erase(e.pointerId);
    if (WorldInput::PointerOverUI(e.pointerId, e.position)) return;
    Camera* cam = Camera::main();
    Collider2D* hit = cam ? Physics2D::PickAt(e.position, cam) : nullptr;
    GameObject* target = hit ? HandlerObject(hit->gameObject()) : nullptr;
    if (!target) return;
    // The three positions start equal, which makes the first delta count from the press point. The
    // frame number keeps DeliverDrags from sending a drag in the frame of the press.
    Press p{target, hit, cam, e.position, e.position, e.position, Time::frameCount()};
    presses_[e.pointerId] = p;
    WorldPointerEvent ev{e.pointerId, e.position, e.position, {}, cam, hit};
    ForHandlers(target, [&](WorldPointerHandler* h) { h->OnWorldPointerDown(ev); });
    return;
  }
  auto it = presses_.find(e.pointerId);
  if (it == presses_.end()) return;
  if (e.type == T::Move) {
    // A move is only noted here. If the last delivered x was 10 and moves to 12 and 17 follow, the
    // next DeliverDrags sends a single drag with an x delta of 7.
    it->second.position = e.position;
    return;
  }
  // Copied out and erased before any handler runs, so the release is complete whatever the
  // handlers do to presses_.
  Press p = it->second;
  presses_.erase(it);
  WorldPointerEvent ev{e.pointerId, e.position, p.pressPosition, e.position - p.lastDelivered, p.camera.get(),
                       p.collider.get()};
  Object* target = p.handler.get();
  if (!target) return;
  ForHandlers(target, [&](WorldPointerHandler* h) { h->OnWorldPointerUp(ev); });
  // Whatever ends a press sends the up call, but only a real Up can become a click. The handler is
  // checked again because the up call may have destroyed it.
  if (e.type != T::Up || !p.handler) return;
  Camera* cam = p.camera ? p.camera.get() : Camera::main();
  Collider2D* over = cam ? Physics2D::PickAt(e.position, cam) : nullptr;
  // The click needs the release to lead to the same handler object, not the same collider:
  // pressing one child and releasing over another still clicks their common parent.
  if (over && HandlerObject(over->gameObject()) == target)
    ForHandlers(target, [&](WorldPointerHandler* h) { h->OnWorldPointerClick(ev); });
}

void WorldRunner::DeliverDrags() {
  // The ids are gathered first because a drag handler may start or end presses, which would upset
  // a loop over the map itself; each id is then looked up afresh.
  std::vector<int> ids;
  for (auto& [id, p] : presses_)
    if (p.frame < Time::frameCount()) ids.push_back(id);
  for (int id : ids) {
    auto it = presses_.find(id);
    if (it == presses_.end()) continue;
    Press& p = it->second;
    if (!p.handler) {
      presses_.erase(it);
      continue;
    }
    WorldPointerEvent ev{id, p.position, p.pressPosition, p.position - p.lastDelivered, p.camera.get(),
                         p.collider.get()};
    // Brought up to date before the handlers run, since they may erase the entry p refers to. A
    // pointer held still gets a drag each frame too, with a zero delta.
    p.lastDelivered = p.position;
    Object* target = p.handler.get();
    ForHandlers(target, [&](WorldPointerHandler* h) { h->OnWorldDrag(ev); });
  }
}

}  // namespace engine
