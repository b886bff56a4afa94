// The two doors between the battle models and the world they are shown in. A model reaches the
// scene graph only through its view (the view port) and the running mode's scene (the scene
// port). The battle, duel, PK and breeding scenes implement the scene port, and so does the
// headless scene of the tests; the battle views implement the view port.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/routine/Task.hpp"
#include "game/model/BattleData.hpp"
#include "game/model/ModelEnums.hpp"

namespace game {

class BattleBaseObjectData;
class BattleUnitObjectData;
class BattlePositionComponent;
class BattleScenePool;

// One pooled scene object of a battle-like scene.
class ObjectPoolData {
 public:
  std::string mKey;
  int32_t mUniqueKey = 1;
  bool mIsUse = false;
  engine::Ref<engine::GameObject> mObject;

  engine::GameObject* Object() const { return mObject.get(); }
  const std::string& Key() const { return mKey; }
  bool IsUse() const { return mIsUse; }
  int32_t UniqueKey() const { return mUniqueKey; }

  // Back to the pool: free, hidden and parked at local z -10000 (x and y kept).
  void Destory();
};

// What a model calls on its view, and what the scene calls when it steps its views.
class BattleObjectViewPort {
 public:
  virtual ~BattleObjectViewPort() = default;

  // Stepped by the scene after the manager; the scene destroys and drops views that ask for it.
  virtual void BattleUpdate(float time) = 0;
  virtual bool NeedDestroy() const = 0;
  virtual void NeedDestroy(bool value) = 0;
  virtual void SelfDestroy() = 0;
  // The shown scene object (binding and hit effects follow it); null once destroyed.
  virtual engine::GameObject* GetObj() const = 0;
  // The model it shows; null while its template still loads. Creators place an effect, set its
  // draw layer and facing through it.
  virtual std::shared_ptr<BattleBaseObjectData> Model() const { return nullptr; }
  virtual void UpdatePos(float time) = 0;
  virtual void SetRotation(float angle) = 0;
  virtual void Hide() = 0;
  virtual void Display() = 0;

  // Animator parameters; a view without an animator ignores them.
  virtual void SetMoveStatus(bool on) = 0;
  virtual void SetFlyStatus(bool on) = 0;
  virtual void SetCommonTrigger(const std::string& name) = 0;
  virtual void SetCommonBool(const std::string& name, bool key) = 0;

  virtual void StartHurtAnim() = 0;
  virtual void StartHpBarAppear() = 0;
  virtual void StartHpBarDisappear() = 0;
  virtual void StartDeadAnim() = 0;
  virtual void StartHitFlyAnim() = 0;
  virtual void StartAttackWarningAnim(float duration) = 0;
  virtual void Talk(const std::string& text, float waitTime) = 0;
  virtual void ChangeAttachment(MantisPartType partType, const std::string& key) = 0;

  // The unit configuration's HP bar switch, the formation controller's flags and the type mark.
  virtual void SetNeedPaintHp(bool on) = 0;
  virtual void SetCanControll(bool on) = 0;
  virtual void SetIsFighting(bool on) = 0;
  virtual void SetUnitTypePaint(bool on) = 0;
  // The labels that name a triggered skill above a unit; empty for views without them.
  virtual std::vector<engine::GameObject*> SkillEffectObjects() const = 0;
};

// Where a model registers itself: the managers of the battle, duel and PK modes, and the
// breeding ground's manager (which a breeding-ground scene hands out through its scene port).
class IBattleObjectRegistry {
 public:
  virtual ~IBattleObjectRegistry() = default;
  // Gives the object its per-battle key and appends it to the object list.
  virtual std::shared_ptr<BattleBaseObjectData> AddBattleObjectData(std::shared_ptr<BattleBaseObjectData> data) = 0;
};

// What the battle code calls on the scene of the running mode. Operations a mode's scene does
// not have keep the defaults below.
class BattleScenePort {
 public:
  virtual ~BattleScenePort() = default;

  // The scene steps its views in list order once per frame, after the manager.
  virtual void AddBattleUnit(std::shared_ptr<BattleObjectViewPort> view) = 0;
  // The first free entry pooled under key, else a new one from prefab (or, without one, from the
  // template at path key). With a prefab the task is complete when the call returns.
  virtual engine::Task<std::shared_ptr<ObjectPoolData>> GetObjectByKeyInPool(
      const std::string& key, const std::shared_ptr<engine::Template>& prefab) = 0;
  // The pool behind GetObjectByKeyInPool, for callers that take free entries without a task
  // (the damage numbers); null for a scene without one.
  virtual BattleScenePool* ScenePool() { return nullptr; }
  // An effect from a pooled template or by name under "Common/Battle/Prefab/"; pos is where the
  // battle and breeding scenes place it (null: the scene's choice). The view may have no model
  // yet when the template has to load. A view made from a template is placed and added to the
  // scene by its caller; one made by name is added by the scene. No template: no view.
  virtual std::shared_ptr<BattleObjectViewPort> CreateEffectUnit(const std::shared_ptr<engine::Template>& prefab,
                                                                 float angle, float scale) = 0;
  virtual std::shared_ptr<BattleObjectViewPort> CreateEffectUnit(const std::string& name, float angle, float scale,
                                                                 const engine::Vec3* pos) = 0;
  // Builds the view of an enemy created or summoned through the manager (none in PK scenes).
  virtual void AddEnemyUnitByData(const std::shared_ptr<BattleUnitObjectData>& unit) = 0;

  virtual void StartShake(float time, float strength) = 0;
  virtual void ShowDamage(BattleObjectViewPort* view, float damage, bool crit) = 0;

  // Read on every call: scenes may move their boundary markers.
  virtual float GetBattleLeftBoundary() = 0;
  virtual float GetBattleRightBoundary() = 0;
  virtual float GetBattleDownBoundary() = 0;
  virtual float GetBattleUpBoundary() = 0;

  // Pauses the battle (the manager's game over goes through it).
  virtual void Pause() = 0;
  virtual void Resume() = 0;

  virtual std::shared_ptr<BattleChapterData> CurBattleChapterData() const = 0;
  virtual engine::GameObject* BattleRootObject() const = 0;

  // Duel and PK scenes: their two fighters (either may be missing while the scene sets up).
  virtual std::shared_ptr<BattleUnitObjectData> PlayerData() const { return nullptr; }
  virtual std::shared_ptr<BattleUnitObjectData> EnemyData() const { return nullptr; }
  // Duel scene: the boundary markers whose world x bounds the fighters.
  virtual engine::GameObject* PlayerBoundaryObject() const { return nullptr; }
  virtual engine::GameObject* EnemyBoundaryObject() const { return nullptr; }
  // Duel scene: the skill pick has ended with the chosen skill's id; the fight starts with it.
  virtual void FinishSelectSkill(const std::string& /*skillID*/) {}
  virtual void RefreshBaseAttackIcon() {}
  // PK scene: the branch anchors and their shakes.
  virtual engine::GameObject* PlayerPosObject() const { return nullptr; }
  virtual engine::GameObject* EnemyPosObject() const { return nullptr; }
  virtual void StartLeftBranchShake(float /*time*/, float /*strength*/) {}
  virtual void StartRightBranchShake(float /*time*/, float /*strength*/) {}
  // Battle scene: the world position of cell (px, py) of the player's or the enemy's formation
  // group; false when the scene has no such cell.
  // The formation cells of one camp's group, in the group's order.
  virtual std::vector<BattlePositionComponent*> FormationCells(bool /*playerGroup*/) const { return {}; }
  virtual bool GetFormationCellWorldPos(bool /*playerGroup*/, int /*px*/, int /*py*/, engine::Vec3& /*out*/) {
    return false;
  }
  // Breeding scene: the manager its own effects register with (none elsewhere).
  virtual IBattleObjectRegistry* BreedObjectRegistry() const { return nullptr; }
};

// A weak handle on a scene that is both an engine object and a scene port: reads as null once
// the scene object is destroyed, like every other scene reference.
class ScenePortRef {
 public:
  ScenePortRef() = default;
  ScenePortRef(std::nullptr_t) {}  // NOLINT
  template <class T>
  ScenePortRef(T* scene)  // NOLINT
      : handle_(scene ? static_cast<const engine::Object*>(scene)->handle() : 0),
        port_(static_cast<BattleScenePort*>(scene)) {}

  BattleScenePort* get() const { return handle_ && engine::Object::IsAlive(handle_) ? port_ : nullptr; }
  BattleScenePort* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = ScenePortRef(); }

 private:
  uint64_t handle_ = 0;
  BattleScenePort* port_ = nullptr;
};

}  // namespace game
