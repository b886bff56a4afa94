// The small tap targets of the breeding ground: the food tree, the tree hole, the coins, the
// world buttons and the tree's camera mark. Each sits on a scene object with a collider and answers a click (a
// release over the object it pressed).
#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/world/Physics.hpp"
#include "game/breeding/BreedCreatures.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace game {

// Toggles food mode, once feeding is unlocked.
class BreedFoodComponent : public CustomBehaviour, public engine::WorldPointerHandler {
 public:
  void Init() {}
  void OnTap();
  void OnWorldPointerClick(const engine::WorldPointerEvent&) override { OnTap(); }
};

// Opens the hero draw, once it is unlocked.
class BreedHoleComponent : public CustomBehaviour, public engine::WorldPointerHandler {
 public:
  void Init() {}
  void OnTap();
  void OnWorldPointerClick(const engine::WorldPointerEvent&) override { OnTap(); }
};

// A button standing in the world (the cave, the support camp, the talent tree, the population
// panel and the tips): world canvases take no interface pointer, so a collider picks it and a
// click runs its bound calls, the scene's OnClick with the button's name.
class BreedWorldButton : public CustomBehaviour, public engine::WorldPointerHandler {
 public:
  engine::Event<> onClick;
  void OnWorldPointerClick(const engine::WorldPointerEvent&) override { onClick.Invoke(); }
};

// Marks the tree's position for the camera; a tap does nothing.
class BreedTreeComponent : public CustomBehaviour, public engine::WorldPointerHandler {
 public:
  void Init() {}
};

// A coin on the ground: a tap picks it up; the coin's model plays its two one-shot animations
// through it.
class BreedGoldComponent : public CustomBehaviour, public engine::WorldPointerHandler {
 public:
  engine::Ref<engine::GameObject> mControllObject;
  std::weak_ptr<BattleEffectGoldData> mBattleEffectGoldData;
  engine::Vec2 mCurPressPos{0, 0};
  bool mCanControll = true;
  engine::Ref<engine::SkeletonComponent> mAnimGold;
  bool mIsDisappear = false, mIsPick = false;

  void Init() {}
  void OnTap();
  // "shiqu" and "xiaoshi" once each; a second call does nothing.
  void Pick();
  void Disappear();
  // The coin's model asks for its animations through this.
  std::shared_ptr<BreedGoldAnimation> Animation();
  void OnWorldPointerUp(const engine::WorldPointerEvent&) override { OnTap(); }

 private:
  std::shared_ptr<BreedGoldAnimation> mAnimation;
};

// Links a coin's view object (its tap component among its children) and its model both ways.
void LinkGoldTap(engine::GameObject* obj, const std::shared_ptr<BattleEffectGoldData>& coin);

}  // namespace game
