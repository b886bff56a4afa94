// What the duel and the PK scene controllers share beyond every fight scene's view: the two
// fighters' anchors, HP bars and names, their placing and dressing, and the developer buttons.
// Each mode's controller adds its own set-up, step and controls.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/BattleViewBase.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"

namespace game {

class DuelSceneBase : public BattleViewBase {
 public:
  engine::Ref<engine::GameObject> mPlayerPosObject, mEnemyPosObject;
  engine::Ref<engine::Image> mImagePlayerHpValue1, mImagePlayerHpValue2, mImageEnemyHpValue1, mImageEnemyHpValue2;
  engine::Ref<engine::Text> mTextPlayerName, mTextEnemyName;
  std::shared_ptr<BattleUnitObjectData> mPlayerData, mEnemyData;
  // The developer buttons ("Skip", "Reset", "Test"), shown only with the GM tools.
  engine::Ref<engine::GameObject> mGmToolObject;

  void OnDestroy() override;

  void UpdateMapPaint() {}
  void DestroyObjectPoolData(const std::shared_ptr<ObjectPoolData>& data) { BattleScenePool::DestroyObjectPoolData(data); }

  // The result parameters the developer "Skip" opens the result dialog with: the scene's own
  // battle type and dungeon, so the dialog ends the battle that is running.
  std::shared_ptr<ParamMap> SkipResultParameters() const;

  // Scene port.
  void AddEnemyUnitByData(const std::shared_ptr<BattleUnitObjectData>&) override {}
  std::shared_ptr<BattleUnitObjectData> PlayerData() const override { return mPlayerData; }
  std::shared_ptr<BattleUnitObjectData> EnemyData() const override { return mEnemyData; }
  engine::GameObject* PlayerPosObject() const override { return mPlayerPosObject.get(); }
  engine::GameObject* EnemyPosObject() const override { return mEnemyPosObject.get(); }

 protected:
  // Set-up shared by both modes: pool, camera size at load, developer buttons.
  void StartCommon();
  // The set-up is done: the scene steps from now on, to the battle music.
  void FinishStart();
  // The fight opens: start sound, battle-start triggers and the "FightStart" effect.
  void OpenFight();
  // The scene parameter "battleData"; an empty record (logged) when the scene was opened without.
  void ReadBattleData();
  void UpdateHpBars();
  // The buttons both modes share; false when the name is none of them.
  bool OnCommonClick(const std::string& name);

  // Fetches "Common/Battle/Prefab/" + mod, parents it under the battle root at the scale and
  // binds a new view to model. Null (logged) when the template cannot be had.
  struct Placed {
    std::shared_ptr<BattleBaseObjectUnit> view;
    engine::GameObject* obj = nullptr;
  };
  Placed PlaceView(const std::shared_ptr<BattleUnitObjectData>& model, const std::shared_ptr<ObjectPoolData>& pooled,
                   float scale);
  // The model at the anchor's world x and y (z kept), facing right or left; the view follows.
  void StandAt(BattleBaseObjectUnit& view, const std::shared_ptr<BattleUnitObjectData>& model,
               const engine::Ref<engine::GameObject>& anchor, bool faceRight);
  // Drag component bound to the model, ground drag off, career mark hidden or kept, no own HP bar.
  static void DressFighter(BattleBaseObjectUnit& view, const std::shared_ptr<BattleUnitObjectData>& model,
                           bool hideCareer);
  // No attack speed: the base attack comes every 2 s, the first after firstIn seconds.
  static void PaceBaseAttack(BattleUnitObjectData& model, float firstIn);
  // A boss opponent: its unit key (the Enemy row's id) and the row's name.
  static void MarkBoss(BattleUnitObjectData& model, const std::string& mod, const std::string& name);

  // A pause keeps the rate in the time scale it brings back.
  float PausedTimeScale(const BattleManagerBase& m) const override { return m.mTimeScale * m.mBattleTimeRate; }
};

// Instantiates the scene template at templatePath (owner names it in the log when it is missing)
// with the duel types registered, and places the tutorial driver.
void BuildDuelSceneFromTemplate(const char* templatePath, const std::string& owner);

}  // namespace game
