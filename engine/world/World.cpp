#include "engine/world/World.hpp"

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
  for (; go; go = go->parent())
    for (auto* h : go->GetComponents<WorldPointerHandler>())
      if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) return go;
  return nullptr;
}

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

WorldRunner::WorldRunner() : audioDevice(std::make_shared<NullAudioDevice>()) {
  Engine& e = Engine::Current();
  lateSystem_ = e.AddSystem(Engine::Phase::LateUpdate, [this] { Step(); });
  earlySystem_ = e.AddSystem(Engine::Phase::EarlyUpdate, [this] { DeliverDrags(); });
  inputHandler_ = Input::AddPointerHandler([this](const PointerEvent& ev) { OnPointer(ev); });
}

WorldRunner::~WorldRunner() {
  Input::RemovePointerHandler(inputHandler_);
  if (Engine::HasCurrent()) {
    Engine::Current().RemoveSystem(lateSystem_);
    Engine::Current().RemoveSystem(earlySystem_);
  }
}

void WorldRunner::Step() {
  StepContacts();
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
template <class C, class Touching, class Enter, class Exit>
void ContactPass(std::vector<C*> live, Touching& touching, Enter&& enter, Exit&& exit) {
  std::set<std::pair<uint64_t, uint64_t>> now;
  std::vector<std::pair<C*, C*>> entered;
  for (size_t i = 0; i < live.size(); ++i)
    for (size_t j = i + 1; j < live.size(); ++j) {
      C* a = live[i];
      C* b = live[j];
      if (a->gameObject() == b->gameObject()) continue;
      if (!a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
      if (!physics::Overlaps(a->WorldShape(), b->WorldShape())) continue;
      uint64_t ha = a->handle(), hb = b->handle();
      std::pair<uint64_t, uint64_t> key{std::min(ha, hb), std::max(ha, hb)};
      now.insert(key);
      if (!touching.count(key)) entered.emplace_back(a, b);
    }
  std::vector<std::pair<uint64_t, uint64_t>> left;
  for (auto& k : touching)
    if (!now.count(k)) left.push_back(k);
  touching = std::move(now);
  for (auto& [a, b] : entered) {
    Ref<C> ra(a), rb(b);
    if (ra && rb) enter(a, b);
  }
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
        if (a->isTrigger || b->isTrigger) {
          ForListeners(a->gameObject(), [&](ContactListener* l) { l->OnTriggerEnter2D(b); });
          if (Ref<Collider2D>(a) && Ref<Collider2D>(b))
            ForListeners(b->gameObject(), [&](ContactListener* l) { l->OnTriggerEnter2D(a); });
          return;
        }
        Collision2D ca{b, a, b->ClosestPoint(Vec2(a->transform()->position()))};
        Collision2D cb{a, b, a->ClosestPoint(Vec2(b->transform()->position()))};
        ForListeners(a->gameObject(), [&](ContactListener* l) { l->OnCollisionEnter2D(ca); });
        if (Ref<Collider2D>(a) && Ref<Collider2D>(b))
          ForListeners(b->gameObject(), [&](ContactListener* l) { l->OnCollisionEnter2D(cb); });
      },
      [](Collider2D* a, Collider2D* b) {
        if (!a->isTrigger && !b->isTrigger) return;
        ForListeners(a->gameObject(), [&](ContactListener* l) { l->OnTriggerExit2D(b); });
        if (Ref<Collider2D>(a) && Ref<Collider2D>(b))
          ForListeners(b->gameObject(), [&](ContactListener* l) { l->OnTriggerExit2D(a); });
      });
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
    presses_.erase(e.pointerId);
    if (WorldInput::PointerOverUI(e.pointerId)) return;
    Camera* cam = Camera::main();
    Collider2D* hit = cam ? Physics2D::PickAt(e.position, cam) : nullptr;
    GameObject* target = hit ? HandlerObject(hit->gameObject()) : nullptr;
    if (!target) return;
    Press p{target, hit, cam, e.position, e.position, e.position, Time::frameCount()};
    presses_[e.pointerId] = p;
    WorldPointerEvent ev{e.pointerId, e.position, e.position, {}, cam, hit};
    ForHandlers(target, [&](WorldPointerHandler* h) { h->OnWorldPointerDown(ev); });
    return;
  }
  auto it = presses_.find(e.pointerId);
  if (it == presses_.end()) return;
  if (e.type == T::Move) {
    it->second.position = e.position;
    return;
  }
  Press p = it->second;
  presses_.erase(it);
  WorldPointerEvent ev{e.pointerId, e.position, p.pressPosition, e.position - p.lastDelivered, p.camera.get(),
                       p.collider.get()};
  Object* target = p.handler.get();
  if (!target) return;
  ForHandlers(target, [&](WorldPointerHandler* h) { h->OnWorldPointerUp(ev); });
  if (e.type != T::Up || !p.handler) return;
  Camera* cam = p.camera ? p.camera.get() : Camera::main();
  Collider2D* over = cam ? Physics2D::PickAt(e.position, cam) : nullptr;
  if (over && HandlerObject(over->gameObject()) == target)
    ForHandlers(target, [&](WorldPointerHandler* h) { h->OnWorldPointerClick(ev); });
}

void WorldRunner::DeliverDrags() {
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
    p.lastDelivered = p.position;
    Object* target = p.handler.get();
    ForHandlers(target, [&](WorldPointerHandler* h) { h->OnWorldDrag(ev); });
  }
}

}  // namespace engine
