// The chapter-type battle scene ("BattleScene"): sets the fight up from its "battleData" record
// (grids and camera from the player's current chapter), spawns both camps and the scarecrow
// through its pool, steps the battle manager and its views every frame, moves and zooms the
// camera, answers the battle screen's buttons and is the battle manager's scene port.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/BattleHud.hpp"
#include "game/battle/BattlePositionGroupComponent.hpp"
#include "game/battle/BattleViewBase.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/model/Records.hpp"

namespace engine {
class Scene;
class SkeletonGraphic;
}

namespace game {

class BattleScene : public BattleViewBase {
 public:
  static constexpr const char* kTemplatePath = "Scene/BattleScene/BattleScene";
  static inline BattleScene* Instance = nullptr;

  BattleManager* mBattleManager = nullptr;
  float mStaticTime = 0;
  engine::Ref<engine::GameObject> mMapNodeGroup;
  std::shared_ptr<engine::Template> mMapNodeObject;
  std::vector<std::vector<engine::Ref<engine::GameObject>>> mMapNodeObjectList;

  engine::Ref<engine::Text> mTextPlayerNum, mTextEnemyNum, mTextChapterName;
  engine::Ref<engine::GameObject> mPrewarObject;
  engine::Ref<engine::GameObject> mPositionRoot;
  engine::Ref<BattlePositionGroupComponent> mPlayerBattlePositionGroupComponent, mEnemyBattlePositionGroupComponent;
  engine::Ref<engine::GameObject> mFightNumObject;
  engine::Ref<engine::Text> mTextPlayerFightNum, mTextEnemyFightNum;
  engine::Ref<engine::Text> mTextFormation;
  engine::Ref<engine::GameObject> mNormalObj, mHeroObj;
  std::vector<engine::Ref<engine::Image>> mNormalLimitImgs, mHeroLimitImgs;

  // Boss bar.
  engine::Ref<engine::GameObject> mBossDataObject;
  engine::Ref<engine::Image> mImageBossHead, mImageBossHpValue1, mImageBossHpValue2;
  engine::Ref<engine::Text> mTextBossName;
  float mCurPaintBossHpValue = 0;
  engine::Ref<engine::Text> mTextBossHp, mTextTimeNum;
  engine::Ref<engine::GameObject> mObjectTimeNum;
  engine::Ref<engine::Text> mTextDamageState;
  engine::Ref<engine::SkeletonGraphic> mSkeletonMecanimBox;
  float mChangeHpValueNeedTime = 1;

  engine::Ref<engine::GameObject> mBattleSpeedBaseObject, mBattleSpeedObject1, mBattleSpeedObject2,
      mBattleSpeedObject3, mImageSpeedLock;
  engine::Ref<engine::GameObject> mBattleAutoObject, mBattleAutoOpenObject, mImageAutoLock;
  engine::Ref<engine::GameObject> mBattleExitObject, mGuideMoveLineObject, mGmSkipBattleObject, mGmDpsObject;
  engine::Ref<engine::GameObject> mSupportSkillGroupObject, mSupportTargetObject;
  // The canvas the HUD layer (text layer, ace and support buttons) is created under.
  engine::Ref<engine::GameObject> mHudRootObject;
  engine::Ref<BattleHud> mBattleHud;

  // Set-up, once, when the scene object starts.
  void Start() override;
  void OnDestroy() override;
  // The per-frame step (replaces the scheduler tick: this controller schedules nothing).
  void Update() override { StepFrame(mBattleManager); }
  void Step(float t) override;

  void OnClick(const std::string& name);
  void StartGuideEvent(const std::string& guideID);
  void EndGuideEvent(const std::string& guideID);
  void StartFight();

  // Spawning and fast formation.
  void AddPlayerUnitByMantisWarPositionInfo(const MantisWarPositionInfo& info);
  void AddEnemyUnit();
  void FastFormation();
  // A withdrawn lineup member: its unit deactivated and its view dropped at the next step, so
  // fielding it again spawns a new one.
  void RemovePlayerUnit(int64_t uid);
  void ClearPlayerUnits();
  engine::Vec3 GetSupportUnitPos() const { return BattleManager::Instance()->mSupportUnitPos; }

  // Camera.
  void ChangeCameraToFormationPos();
  void UpdateMapPaint();

  void ShowBossData();
  void HideBossData();

  // The barred careers of this battle's Restrictions row (101..103 normal, 201..203 hero).
  std::vector<int32_t> BarredCareers() const;

  BattleManagerBase* Manager() const override { return mBattleManager; }

  // Scene port.
  void AddEnemyUnitByData(const std::shared_ptr<BattleUnitObjectData>& unit) override;
  std::vector<BattlePositionComponent*> FormationCells(bool playerGroup) const override;
  bool GetFormationCellWorldPos(bool playerGroup, int px, int py, engine::Vec3& out) override;

  // Spawns still waiting for their templates (the single-spawn guard counts them as placed).
  bool IsSpawning(int64_t uid) const;

 private:
  void InitBattle();
  void InitSpeedAndAutoFaces();
  void ShowCareerLimits(const std::vector<int32_t>& barred);
  void UpdateBossData(float t);
  void UpdateHud();
  void OpenFormation();
  void EndCountdownLost();
  std::shared_ptr<ParamMap> ResultParameters(bool isWin) const;

  engine::Routine PlayerUnitSpawn();
  engine::Routine EnemyUnitSpawn();
  engine::Routine SupportUnitSpawn();
  engine::Routine AddPlayerUnitRoutine(int64_t uid, int32_t px, int32_t py);
  engine::Routine AddEnemyUnitRoutine(std::shared_ptr<BattleUnitObjectData> data);
  // One lineup member's view; true when spawned. Adds hp/attack to the sums when given.
  engine::Routine SpawnPlayerEntry(BattleMantisInfo entry, float* hpSum, float* atkSum, int* count);
  void PlacePlayerView(const std::shared_ptr<BattleUnitObjectData>& model, const BattleMantisInfo& entry,
                       const std::shared_ptr<ObjectPoolData>& pooled);

  // Uids whose spawn has started and not failed, so no mantis gets two views.
  std::vector<int64_t> mSpawnedUids;
  // The scarecrow's view: stepped on its own, not through the view list.
  std::shared_ptr<BattleBaseObjectUnit> mSupportUnitView;
  std::vector<int64_t> mPendingUids;
};

// Builds "BattleScene" from its template.
void BuildBattleScene(engine::Scene& scene);
// Component types the battle scene's templates name.
void RegisterBattleTypes();

}  // namespace game
