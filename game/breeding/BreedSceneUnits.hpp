// Spawning on the breeding ground: the pool of unit objects, the list of every view on the ground,
// the spawns that give the manager's models their views (owned and hero mantises, snail,
// butterfly, intruder, defender) and the drops made from their templates (effects, coins, food).
// Every spawn finishes asynchronously: the model joins the manager at once, the view when its
// object is there.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/routine/Task.hpp"
#include "game/battlefield/BattleScenePool.hpp"

namespace game {

struct MyMantisInfo;
struct MyHeroMantisInfo;
class BattleBaseObjectUnit;
class BattleEffectObjectData;
class BattleObjectViewPort;
class BreedMantisComponent;
class BreedScene;

// Keeps the marks over a figure reading left to right whichever way the figure faces, and the
// marks of the whole ground apart: none over another, none under the screen's button columns.
class BreedCanvasUpright : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Screen boxes (y up) of the shown marks at their own places: the shift of each (screen
  // pixels) that keeps it between left and right and lifts it clear of every mark below it.
  struct Box {
    float x0, y0, x1, y1;
  };
  static std::vector<engine::Vec2> Spread(const std::vector<Box>& boxes, float left, float right);

 private:
  static void SpreadAll();
  engine::Vec3 mBase{};
  bool mHasBase = false;
};

class BreedSceneUnits {
 public:
  explicit BreedSceneUnits(BreedScene& scene) : mScene(scene) {}
  BreedSceneUnits(const BreedSceneUnits&) = delete;
  BreedSceneUnits& operator=(const BreedSceneUnits&) = delete;

  // Pooled unit objects (entries and the next pool key); never handed back while in use.
  BattleScenePool mPool;
  std::vector<std::shared_ptr<BattleObjectViewPort>> mBattleUnitList;
  // Editor reference: the parent of every spawned unit.
  engine::Ref<engine::GameObject> mBattleRootObject;

  // The owned mantises in the record's order, then the heroes on duty.
  void InitPlayerUnit();
  void AddMantisUnit(std::shared_ptr<MyMantisInfo> mantisInfo);
  void AddMantisHeroUnit(std::shared_ptr<MyHeroMantisInfo> mantisInfo);
  void AddGolderUnit();
  void AddButterflyUnit();
  void AddBossUnit();
  void AddDefenderUnit();
  std::shared_ptr<BattleObjectViewPort> AddBattleUnit(std::shared_ptr<BattleObjectViewPort> unit);
  engine::Task<std::shared_ptr<ObjectPoolData>> GetObjectByKeyInPool(const std::string& key,
                                                                     const std::shared_ptr<engine::Template>& prefab);
  void CreateEffectUnit(const std::string& name, float angle, float scale, const engine::Vec3& pos);
  void CreateGoldUnit(const engine::Vec3& startPos, float angle, float scale, float gold, bool randomTarget,
                      const std::string& mantisId);
  void CreateFoodUnit(const engine::Vec3& startPos, const engine::Vec3& targetPos, float angle, float scale);
  // Fetches the pooled object of key, parents and scales it and hands it over; nothing when
  // the scene is gone or the template cannot be loaded.
  void SpawnView(const std::string& key, float scale, std::function<void(engine::GameObject*)> done);

  // Template keys of the side creatures and heroes.
  static std::string GolderModelKey(int buildRes);
  static std::string ButterflyModelKey(int buildRes);
  static std::string HeroModelKey(const MyHeroMantisInfo& info);
  static std::string PrefabPath(const std::string& key);
  // The parts of a unit object the spawns set up: its HP bar is hidden on the ground, and its
  // drag component (among its children) takes the touches.
  static void HideHpBar(engine::GameObject* obj);
  static BreedMantisComponent* DragOf(engine::GameObject* obj);

 private:
  static std::shared_ptr<engine::Template> LoadPrefab(const std::string& name);
  void CreateDropView(const std::string& name, std::function<std::shared_ptr<BattleEffectObjectData>()> model,
                      std::function<void(BattleBaseObjectUnit&)> done);

  BreedScene& mScene;
};

}  // namespace game
