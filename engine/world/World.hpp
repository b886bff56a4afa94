// The world runner: one per engine, created on first use. It keeps the live cameras,
// colliders, animators, particle systems and audio sources, delivers world pointer events,
// and steps the world once per frame as a LateUpdate system, in this order:
//   contacts (trigger/collision enter and exit), animators, particle systems, audio sources.
// World pointer presses are handled as input arrives; drags go out at EarlyUpdate.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Object.hpp"
#include "engine/world/Registry.hpp"

namespace engine {

class Animator;
class AudioDevice;
class AudioSource;
class Camera;
class Collider;
class Collider2D;
class ParticleSystem;

class WorldRunner : public EngineService {
 public:
  WorldRunner();
  ~WorldRunner() override;
  static WorldRunner& Get() { return Engine::Current().Service<WorldRunner>(); }

  Registry<Camera> cameras;
  Registry<Collider2D> colliders2D;
  Registry<Collider> colliders3D;
  Registry<Animator> animators;
  Registry<ParticleSystem> particles;
  Registry<AudioSource> audioSources;
  std::shared_ptr<AudioDevice> audioDevice;
  int NextVoice() { return ++voice_; }

  void Step();
  void StepContacts();

 private:
  struct Press {
    Ref<Object> handler;  // the object whose handlers took the press
    Ref<Collider2D> collider;
    Ref<Camera> camera;
    Vec2 pressPosition, position, lastDelivered;
    int64_t frame = 0;
  };
  void OnPointer(const PointerEvent& e);
  void DeliverDrags();

  int lateSystem_ = 0, earlySystem_ = 0, inputHandler_ = 0, voice_ = 0;
  std::map<int, Press> presses_;
  // Pairs of collider handles touching at the last pass (lower first), sorted.
  std::vector<std::pair<uint64_t, uint64_t>> touching2D_, touching3D_;
};

}  // namespace engine
