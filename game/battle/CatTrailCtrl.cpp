/*
 * Chooses between two particle trails by comparing the distance moved since mLastPos with what
 * mSpeed allows in one frame; Start sets that position so the first step does not measure from the
 * origin.
 */
#include "game/battle/CatTrailCtrl.hpp"

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/ParticleSystem.hpp"

namespace game {

namespace {

constexpr float kSlowRate = 30, kFastRate = 20;

void SetRate(const engine::Ref<engine::ParticleSystem>& effect, float rate) {
  if (engine::ParticleSystem* p = effect.get()) p->emission.rateOverDistance = rate;
}

}  // namespace

void CatTrailCtrl::Start() { mLastPos = transform()->position(); }

void CatTrailCtrl::Update() { Step(engine::Time::deltaTime()); }

void CatTrailCtrl::Step(float dt) {
  const engine::Vec3 pos = transform()->position();
  const engine::Vec3 moved = pos - mLastPos;
  // Moves under 1e-5 units return without updating mLastPos, so slow drift adds up until it
  // counts.
  if (moved.x * moved.x + moved.y * moved.y + moved.z * moved.z < 1e-10f) return;
  // With mSpeed 10 and dt 0.02 the limit is 0.2 units.
  const bool fast = moved.Length() > mSpeed * dt;
  SetRate(mObj1, fast ? 0 : kSlowRate);
  SetRate(mObj2, fast ? kFastRate : 0);
  mLastPos = pos;
}

void RegisterCatTrailTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::ComponentRegistry::Register<CatTrailCtrl>("CatTrailCtrl")
      .Field("mObj1", &CatTrailCtrl::mObj1)
      .Field("mObj2", &CatTrailCtrl::mObj2)
      .Field("mSpeed", &CatTrailCtrl::mSpeed);
}

}  // namespace game
