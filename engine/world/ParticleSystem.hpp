// Particle effect stand-in: play/stop/clear and emission over time and over distance, with a
// particle count that lives out each particle's lifetime. Drawing is the backend's business.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    float startLifetime = 5;
    bool playOnAwake = true;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;      // particles per second
    float rateOverDistance = 0;   // particles per world unit moved
  };
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };

  ParticleSystem() {
    receivesFrameCalls_ = false;
    drawKind_ = DrawKind::Particles;
  }

  MainModule main;
  EmissionModule emission;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  bool IsAlive() const { return isEmitting() || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }

  void Advance(float scaledDt, float unscaledDt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class F>
  void ForTree(bool withChildren, F&& f);
  void Spawn(int n);

  std::vector<float> particles_;  // ages
  bool playing_ = false, emitting_ = false, paused_ = false;
  float time_ = 0, timeCarry_ = 0, distanceCarry_ = 0;
  Vec3 lastPosition_;
  bool hasLastPosition_ = false;
};

}  // namespace engine
