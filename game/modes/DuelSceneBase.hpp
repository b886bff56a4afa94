// What the duel and the PK scene controllers share: the scene object pool, the stepped views, the
// camera glide and zoom, the two fighters' HP bars, the bounds, shakes and effects, and the
// developer buttons. Each mode's controller adds its own set-up, step and controls.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Camera.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/battlefield/BattleManagerBase.hpp"
#include "game/battlefield/BattleScenePool.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/model/BattleData.hpp"

namespace game {

class DuelSceneBase : public CustomBehaviour, public BattleScenePort {
 public:
  engine::Ref<engine::GameObject> mBattleShakeRootObject;
  engine::Ref<engine::GameObject> mBattleRootObject;
  BattleScenePool mPool;
  std::vector<std::shared_ptr<BattleObjectViewPort>> mBattleUnitList;
  bool mIsInitFinish = false;

  engine::Ref<engine::GameObject> mBattleCamera;
  engine::Ref<engine::Camera> mBattleCameraControll;
  engine::Vec3 mBattleCameraPos{0, 0, -135};
  engine::Vec3 mBattleTargetCameraPos{0, 0, -135};
  float mBattleCameraSpeed = 200;
  float mDefaultCameraOrthographicSize = 12;
  float mTargetCameraOrthographicSize = 12;
  float mCurCameraOrthographicSize = 12;

  engine::Ref<engine::GameObject> mBgUpBoundaryObject, mBgDownBoundaryObject, mBgLeftBoundaryObject,
      mBgRightBoundaryObject;
  engine::SequencePtr mShakeSequence;
  std::shared_ptr<BattleChapterData> mCurBattleChapterData;
  engine::Ref<engine::GameObject> mPlayerPosObject, mEnemyPosObject;
  engine::Ref<engine::Image> mImagePlayerHpValue1, mImagePlayerHpValue2, mImageEnemyHpValue1, mImageEnemyHpValue2;
  engine::Ref<engine::Text> mTextPlayerName, mTextEnemyName;
  std::shared_ptr<BattleUnitObjectData> mPlayerData, mEnemyData;
  // The developer buttons ("Skip", "Reset", "Test"), shown only with the GM tools.
  engine::Ref<engine::GameObject> mGmToolObject;

  // The mode's manager singleton.
  virtual BattleManagerBase* Manager() const = 0;

  void OnDestroy() override;

  // Camera.
  void ResetCameraPos() { mBattleTargetCameraPos = {0, 0, 0}; }
  void ChangeCameraScaleSize(float size) { mTargetCameraOrthographicSize = size; }
  void ChangeCameraScaleSizeWithoutAnim(float size);
  void ResumeCameraScaleSize() { mTargetCameraOrthographicSize = mDefaultCameraOrthographicSize; }
  bool IsDefaultCameraOrthographicSize() const { return mCurCameraOrthographicSize == mDefaultCameraOrthographicSize; }
  engine::Vec3 GetMousePos() const;
  void UpdateMapPaint();
  void DestroyObjectPoolData(const std::shared_ptr<ObjectPoolData>& data) { BattleScenePool::DestroyObjectPoolData(data); }
  void GameOver() { Pause(); }
  void GameFinish() {}
  void Restart() {}
  void StartBattle() {}
  void StartStatic() {}

  // The result parameters the developer "Skip" opens the result dialog with: the scene's own
  // battle type and dungeon, so the dialog ends the battle that is running.
  std::shared_ptr<ParamMap> SkipResultParameters() const;

  // Scene port.
  void AddBattleUnit(std::shared_ptr<BattleObjectViewPort> view) override;
  engine::Task<std::shared_ptr<ObjectPoolData>> GetObjectByKeyInPool(
      const std::string& key, const std::shared_ptr<engine::Template>& prefab) override;
  BattleScenePool* ScenePool() override { return &mPool; }
  std::shared_ptr<BattleObjectViewPort> CreateEffectUnit(const std::shared_ptr<engine::Template>& prefab, float angle,
                                                         float scale) override;
  std::shared_ptr<BattleObjectViewPort> CreateEffectUnit(const std::string& name, float angle, float scale,
                                                         const engine::Vec3* pos) override;
  void AddEnemyUnitByData(const std::shared_ptr<BattleUnitObjectData>&) override {}
  void StartShake(float time, float strength) override;
  void ShowDamage(BattleObjectViewPort* view, float damage, bool crit) override;
  float GetBattleLeftBoundary() override;
  float GetBattleRightBoundary() override;
  float GetBattleDownBoundary() override;
  float GetBattleUpBoundary() override;
  void Pause() override;
  void Resume() override;
  std::shared_ptr<BattleChapterData> CurBattleChapterData() const override { return mCurBattleChapterData; }
  engine::GameObject* BattleRootObject() const override { return mBattleRootObject.get(); }
  std::shared_ptr<BattleUnitObjectData> PlayerData() const override { return mPlayerData; }
  std::shared_ptr<BattleUnitObjectData> EnemyData() const override { return mEnemyData; }
  engine::GameObject* PlayerPosObject() const override { return mPlayerPosObject.get(); }
  engine::GameObject* EnemyPosObject() const override { return mEnemyPosObject.get(); }

 protected:
  // Set-up shared by both modes: pool, camera size at load, manager bound and reset.
  void StartCommon();
  // The scene parameter "battleData"; an empty record (logged) when the scene was opened without.
  void ReadBattleData();
  void ApplyCameraPos();
  // Steps the views in order, then drops the ones flagged for destruction from the last.
  void StepViews(float t);
  // Glides towards the target and zooms towards the wanted size by 12 per second.
  void UpdateCameraMove(float t);
  void UpdateCameraZoom(float t);
  void UpdateHpBars();
  // Every active unit gets the battle-start trigger; the player's units stop taking drags.
  void RaiseBattleStart();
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
  static std::string PrefabPath(const std::string& name);
};

}  // namespace game
