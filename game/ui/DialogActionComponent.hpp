// The standard open and close animation of a dialog (and of the confirm popup): the dimming
// mask fades in to 0.65 and the panel pops from 0.4 to 1; closing runs them backwards.
#pragma once
#include <functional>

#include "engine/anim/Tween.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class DialogActionComponent : public engine::Component {
 public:
  engine::Ref<engine::Image> mMaskImage;
  engine::Ref<engine::GameObject> mActionNode;
  engine::TweenPtr mDOFade;
  engine::TweenPtr mDOScale;


  void DialogIn();
  // Calls callback once the close animation ends (at once with neither mask nor panel).
  void DialogOut(std::function<void()> callback);
  void ClearTween();

  void Start() override;
  void OnDestroy() override { ClearTween(); }

 private:
  bool stretched_ = false;
};

}  // namespace game
