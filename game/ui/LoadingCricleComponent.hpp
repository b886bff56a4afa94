// The input-blocking loading overlay with a spinner that shows only after a delay. One on/off
// switch, not a count: one remove takes it down however many adds came before.
#pragma once
#include "engine/anim/Tween.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
}

namespace game {

class LoadingCricleComponent : public engine::Component {
 public:
  // The spinner image; its parent is the spinner's container.
  engine::Ref<engine::GameObject> cricle;
  // Active exactly while the overlay is up.
  engine::Ref<engine::GameObject> rootNode;

  static inline LoadingCricleComponent* gManager = nullptr;
  static LoadingCricleComponent* GetInstance() { return gManager; }

  LoadingCricleComponent() { receivesFrameCalls_ = false; }

  void AddLoadingCricle(float delay);
  void RemoveLoadingCricle();
  void Show();
  void Hide();

  bool IsUp() const;
  bool IsSpinnerShown() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::GameObject* Container() const;
  engine::TweenPtr delayedShow_;
  engine::TweenPtr spin_;
};

}  // namespace game
