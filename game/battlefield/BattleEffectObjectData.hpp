// Every picture of a battle-like scene that is neither a unit nor a bullet: hit flashes,
// explosions, skill auras, buff glows. The model counts down its life and removes itself; the
// view fetches the scene object, builds the model of the requested effect type, registers it
// and binds the two. The coin and food drops of the breeding ground (types 4 and 5) register
// their models from that library.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/battlefield/BattleBaseObjectData.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"

namespace game {

class BattleEffectObjectData : public BattleBaseObjectData {
 public:
  static constexpr int32_t kPlainEffect = 1;

  float mBattleEffectTimer = 0;
  float mNeedDisappearTime = 3;
  float mAppearDelayTimer = 0;
  std::string mEffectId;
  bool mIsNeedReturn = false;
  bool mIsNeedGet = false;
  bool mIsReturning = false;
  int32_t mEffectType = 0;
  int32_t mPosId = 0;
  int32_t mSpiritPosId = 0;

  void Init() override;
  void BattleUpdate(float time) override;
  // The plain effect's life; drop kinds replace it.
  virtual void UpdateAI(float time);

  float AppearDelayTimer() const { return mAppearDelayTimer; }
  void AppearDelayTimer(float v) { mAppearDelayTimer = v; }

  static constexpr int32_t kBoxDrop = 2;
  static constexpr int32_t kItemDrop = 3;
  static constexpr int32_t kGoldDrop = 4;
  static constexpr int32_t kFoodDrop = 5;
  static constexpr int32_t kMysticalTreasureDrop = 6;
  static constexpr int32_t kExpDrop = 8;

  // The model of an effect type code; null for codes without one (7, unknown codes, and 4 and 5
  // until the breeding ground registers them).
  static std::shared_ptr<BattleEffectObjectData> CreateByType(int32_t type);
  using Factory = std::function<std::shared_ptr<BattleEffectObjectData>()>;
  // Installs the model of a type code kept in a library above this one; an empty factory removes it.
  static void RegisterType(int32_t type, Factory factory);
};

class BattleEffectObjectUnit : public BattleBaseObjectUnit {
 public:
  std::shared_ptr<ObjectPoolData> mObjectPoolData;

  // An effect view never starts hidden: its appear delay works through the model.
  void Init(const std::shared_ptr<BattleBaseObjectData>& data, engine::GameObject* obj, float needAppear) override;
  void BattleUpdate(float time) override;
  virtual void OnCollider() {}

  // Create the effect; the view is bound when the scene object is there (at once for a free or
  // new pooled object, later when a template has to load). A missing template or a type without
  // a model logs an error and leaves the view unbound.
  void InitByEffectName(const std::string& name, float angle, float scale, int32_t type, bool isBreed);
  void InitByEffectObj(const std::shared_ptr<engine::Template>& effectObj, float angle, float scale, int32_t type,
                       bool isPool, bool isBreed);

 private:
  void Bind(engine::GameObject* obj, BattleScenePort* scene, float angle, float scale, int32_t type,
            const std::string* name, bool isBreed);
};

}  // namespace game
