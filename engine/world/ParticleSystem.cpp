/*
 * Simulates particles as a list of ages, with no positions or velocities. Play, Stop, Pause and
 * Clear only set flags and counters, for one system or a whole object tree, and Advance then does
 * the ageing, removal and emission. Emission may end before playing does, because the remaining
 * particles still have to age out.
 */
#include "engine/world/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/World.hpp"

namespace engine {

void ParticleSystem::OnEnable() {
  WorldRunner::Get().particles.Add(this);
  // OnDisable leaves the flags alone, so a system disabled while playing carries on from where it
  // was.
  if (main.playOnAwake && !playing_) Play(false);
}
void ParticleSystem::OnDisable() { WorldRunner::Get().particles.Remove(this); }

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
  if (!withChildren || !gameObject()) {
    f(this);
    return;
  }
  for (auto* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(p);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem* p) {
    if (!p->playing_ || !p->emitting_) {
      // Pause clears playing_, so a resume also comes through here; paused_ must still be set at
      // this point for time_ to survive.
      if (!p->paused_) p->time_ = 0;
      p->timeCarry_ = 0;
      p->distanceCarry_ = 0;
      // Forgetting the position keeps movement made while stopped or paused from counting as
      // distance travelled.
      p->hasLastPosition_ = false;
    }
    p->playing_ = true;
    p->emitting_ = true;
    p->paused_ = false;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForTree(withChildren, [behavior](ParticleSystem* p) {
    p->emitting_ = false;
    p->paused_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) p->particles_.clear();
    // Still "playing" until the last particle dies.
    p->playing_ = !p->particles_.empty();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem* p) {
    if (p->playing_) p->paused_ = true;
    p->playing_ = false;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem* p) {
    p->particles_.clear();
    if (!p->emitting_) p->playing_ = false;
  });
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Spawn(int n) {
  // Particles beyond maxParticles are dropped, not queued for later.
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < main.maxParticles; ++i) particles_.push_back(0);
}

void ParticleSystem::Advance(float scaledDt, float unscaledDt) {
  if (!playing_ || paused_) return;
  float dt = main.useUnscaledTime ? unscaledDt : scaledDt;
  for (float& age : particles_) age += dt;
  // Expired particles go before emission, which frees room under maxParticles and lets new ones
  // start at age 0.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [&](float age) { return age >= main.startLifetime; }),
                   particles_.end());
  Vec3 pos = transform()->position();
  if (emitting_) {
    time_ += dt;
    if (emission.enabled) {
      timeCarry_ += emission.rateOverTime * dt;
      if (hasLastPosition_) distanceCarry_ += emission.rateOverDistance * Vec3::Distance(pos, lastPosition_);
      int n = static_cast<int>(std::floor(timeCarry_)) + static_cast<int>(std::floor(distanceCarry_));
      // The fraction carries over: at rate 10 and dt 0.25, 2.5 spawns 2 and keeps 0.5, and the
      // next step reaches 3.
      timeCarry_ -= std::floor(timeCarry_);
      distanceCarry_ -= std::floor(distanceCarry_);
      Spawn(n);
    }
    if (!main.loop && time_ >= main.duration) {
      time_ = main.duration;
      emitting_ = false;
    }
  }
  // Recorded even when nothing is emitted, so that travel is not charged once emission resumes.
  lastPosition_ = pos;
  hasLastPosition_ = true;
  if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
