// The buildings of the base and the hero temple's three totems as they stand on the breeding
// ground. Their look follows whether a building is built and the art variant the population
// level gives each building type; the totem and leaf-hut counters also collect their building's
// output when tapped.
#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/Physics.hpp"
#include "engine/world/Renderer.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace game {

class BreedScene;

// A building of the base standing on the ground: one level object per art variant, and a lock
// shown while it is not built.
class BreedBuildingComponent : public CustomBehaviour {
 public:
  int mBuildingId = 1;
  std::vector<engine::Ref<engine::GameObject>> mBuildingLevelObject;
  std::vector<engine::Ref<engine::SkeletonComponent>> mSkeletonAnimation;
  engine::Ref<engine::GameObject> mObjectLock;
  // The flower's watering: every animated part plays "dishui" once.
  void PlayWater();
};

// The toad that swallows sold mantises: its animator ("Unlock", "ZhangZui", "Chi") and its
// skeleton, whose parts wear the frog building's art variant.
class BreedSellComponent : public CustomBehaviour {
 public:
  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::SkeletonComponent> mSkeletonMecanim;
  void SetCommonBool(const std::string& name, bool key);
  void SetCommonTrigger(const std::string& name);
  // Every part slot takes its attachment of variant v ("qian_2" ...).
  void SetSkin(int variant);
};

// The counter bubble of a building that stores its output until tapped; the building's collider
// takes the tap.
class BreedCounterBase : public CustomBehaviour, public engine::WorldPointerHandler {
 public:
  int mId = 0;
  engine::Ref<engine::GameObject> mObjectCanvas;
  engine::Ref<engine::Text> mTextNum;
  engine::Ref<engine::GameObject> mObjectMax;
  // A tap released over the building; ignored over the user interface.
  virtual void OnClick() = 0;
  void OnWorldPointerClick(const engine::WorldPointerEvent&) override { OnClick(); }
  // The counter, from the player's record.
  virtual void Refresh() = 0;
  // Runs on real time, frozen ground or not.
  void Update() override {
    CustomBehaviour::Update();
    Refresh();
  }
};

// A hero temple totem: god experience gathers until the cap; a tap collects it.
class BreedTotemComponent : public BreedCounterBase {
 public:
  engine::Ref<engine::GameObject> mObjectEnergy;
  void SetEnergyState();
  void OnClick() override;
  void Refresh() override;
};

// The leaf hut: leaves gather from the last collection on; a tap collects them.
class BreedLeafComponent : public BreedCounterBase {
 public:
  void OnClick() override;
  void Refresh() override;
};

class BreedSceneBuildings {
 public:
  explicit BreedSceneBuildings(BreedScene& scene) : mScene(scene) {}
  BreedSceneBuildings(const BreedSceneBuildings&) = delete;
  BreedSceneBuildings& operator=(const BreedSceneBuildings&) = delete;

  // Editor references.
  std::vector<engine::Ref<BreedBuildingComponent>> mBreedBuildingComponentList;
  // The toad.
  engine::Ref<BreedSellComponent> mBreedSellComponent;
  // The three temple totems, in totem id order; the energy mark of the temple perk.
  std::vector<engine::Ref<engine::SpriteRenderer>> mSpriteRendererTotemList;
  engine::Ref<engine::GameObject> mObjectEnergy;

  // Building looks, the toad's skin, the snail's and the butterfly's models and the nests' skins.
  void InitSceneObject();
  // Each totem wears the look of its level and of the temple's level.
  void InitTotem();
  // The building component of type sType (the last of several); none without one.
  BreedBuildingComponent* GetBreedBuildingComponentByType(int sType) const;
  // The flower building (type 2) waters its plants.
  void PlayWater();

  // The art variant of a building type at the player's population level (entry bType - 1 of
  // the level's BuildMods); 0 when the row or the entry is missing. Reads only the tables and
  // the player model, so it answers while no breeding scene is alive.
  static int GetBuildResByType(int bType);

 private:
  BreedScene& mScene;
};

}  // namespace game
