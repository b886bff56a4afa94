// A nest of the breeding ground: shown when the layout uses it, its egg shown while a slot holds
// one, counting or ready, its art following the nest building's level; a tap opens the hatching
// dialog for the egg of its slot.
#pragma once
#include <vector>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/world/Physics.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace game {

class BreedNestComponent : public CustomBehaviour, public engine::WorldPointerHandler {
 public:
  int mIndex = 0;
  engine::Ref<engine::GameObject> mEggObject;
  engine::Ref<engine::SkeletonComponent> mAnimEggNormal, mAnimEggFinish;
  bool mIsActive = false;
  // Cleared from a successful courtship until the mother has laid.
  bool mIsNeedShow = true;
  // One nest art object per level.
  std::vector<engine::Ref<engine::GameObject>> mBuildingLevelObject;
  void Init() {}
  void SetActive(bool on) {
    mIsActive = on;
    gameObject()->SetActive(on);
  }
  void SetShowEgg(bool show) {
    mIsNeedShow = show;
    if (engine::GameObject* egg = mEggObject.get()) egg->SetActive(show);
  }
  // Shows art number min(level, count) (from 1), or the first for level 0.
  void RefreshByLevel(int level);
  // The player's record holds an egg in this nest's slot that has finished counting down.
  bool CanOpen() const;
  // The egg of the slot with the art of its quality, counting or ready; hidden without one.
  void BattleUpdate();
  // A tap on the nest (the pointer released over it).
  void OnClick();
  void OnWorldPointerClick(const engine::WorldPointerEvent&) override { OnClick(); }
};

}  // namespace game
