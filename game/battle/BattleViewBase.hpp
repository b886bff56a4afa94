// What every fight scene controller shares with the scene port: the scene object pool and the
// stepped views, the camera glide and zoom, the field bounds, the screen shake, effects and damage
// numbers, and pausing the manager. Each scene adds its own set-up, step and controls.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Camera.hpp"
#include "game/battlefield/BattleManagerBase.hpp"
#include "game/battlefield/BattleScenePool.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/model/BattleData.hpp"

namespace game {

class BattleViewBase : public CustomBehaviour, public BattleScenePort {
 public:
  engine::Ref<engine::GameObject> mBattleShakeRootObject;
  engine::Ref<engine::GameObject> mBattleRootObject;
  // The pool and its next pool key.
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

  // The manager this scene steps and pauses.
  virtual BattleManagerBase* Manager() const = 0;
  // One step of the fight by t battle seconds.
  virtual void Step(float t) = 0;

  // Camera.
  void ResetCameraPos() { mBattleTargetCameraPos = {0, 0, 0}; }
  void ChangeCameraScaleSize(float size) { mTargetCameraOrthographicSize = size; }
  void ChangeCameraScaleSizeWithoutAnim(float size);
  void ResumeCameraScaleSize() { mTargetCameraOrthographicSize = mDefaultCameraOrthographicSize; }
  bool IsDefaultCameraOrthographicSize() const { return mCurCameraOrthographicSize == mDefaultCameraOrthographicSize; }
  engine::Vec3 GetMousePos() const;

  void GameOver() { Pause(); }
  void GameFinish() {}
  void Restart() {}
  void StartBattle() {}
  void StartStatic() {}

  // Scene port.
  void AddBattleUnit(std::shared_ptr<BattleObjectViewPort> view) override;
  engine::Task<std::shared_ptr<ObjectPoolData>> GetObjectByKeyInPool(
      const std::string& key, const std::shared_ptr<engine::Template>& prefab) override;
  BattleScenePool* ScenePool() override { return &mPool; }
  std::shared_ptr<BattleObjectViewPort> CreateEffectUnit(const std::shared_ptr<engine::Template>& prefab, float angle,
                                                         float scale) override;
  // Where the fight's opening banner stands: low on the screen, clear of both sides' front rows
  // as they close in (the world's middle without a camera).
  static engine::Vec3 FightBannerPlace();
  std::shared_ptr<BattleObjectViewPort> CreateEffectUnit(const std::string& name, float angle, float scale,
                                                         const engine::Vec3* pos) override;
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

  static std::string PrefabPath(const std::string& name);

 protected:
  // Before the set-up: a fresh pool, and the camera at its default size.
  void ResetView();
  // Stops the shake and unbinds the scene from m when m still points at it.
  void ReleaseView(BattleManagerBase* m);
  // The scene parameter "battleData"; an empty record (logged under owner) when the scene was
  // opened without one and none was set before.
  void ReadBattleData(const std::string& owner);
  // The frame's step: the unscaled frame time at m's scale (counted into its total while the
  // fight runs), once the scene is set up.
  void StepFrame(BattleManagerBase* m);
  void ApplyCameraPos();
  // Steps the views in order, then drops the ones flagged for destruction from the last.
  void StepViews(float t);
  // Glides towards the target and zooms towards the wanted size by 12 per second.
  void UpdateCameraMove(float t);
  void UpdateCameraZoom(float t);
  // Every active unit gets the battle-start trigger; the player's units stop taking drags.
  void RaiseBattleStart();
  // The developer "Reset": reloads the battle scene with the current set-up record.
  void ReloadBattle() const;
  // The developer "Test": logs a road between two random cells of the manager's map.
  void LogRandomRoad() const;
  // Small view steps the scenes share; each takes a reference that may be gone.
  static void SetActive(const engine::Ref<engine::GameObject>& go, bool on);
  // Equal words are skipped, so a still number costs nothing.
  static void SetText(const engine::Ref<engine::Text>& t, const std::string& value);
  static void SetFill(const engine::Ref<engine::Image>& image, float v);
  static std::string Sound(const char* name);

  // The time scale Resume brings back.
  virtual float PausedTimeScale(const BattleManagerBase& m) const { return m.mTimeScale; }
};

// A member of the shared base as a member of the scene class, which the registry's builder wants.
template <class Scene, class F, class Base>
F Scene::*AsSceneMember(F Base::*member) {
  return static_cast<F Scene::*>(member);
}

// The template fields every fight scene reads.
template <class Scene>
engine::ComponentRegistry::Builder<Scene>& BattleViewFields(engine::ComponentRegistry::Builder<Scene>& b) {
  return b.Field("mBattleShakeRootObject", AsSceneMember<Scene>(&Scene::mBattleShakeRootObject))
      .Field("mBattleRootObject", AsSceneMember<Scene>(&Scene::mBattleRootObject))
      .Field("mBattleCamera", AsSceneMember<Scene>(&Scene::mBattleCamera))
      .Field("mBattleCameraControll", AsSceneMember<Scene>(&Scene::mBattleCameraControll))
      .Field("mBattleCameraSpeed", AsSceneMember<Scene>(&Scene::mBattleCameraSpeed))
      .Field("mDefaultCameraOrthographicSize", AsSceneMember<Scene>(&Scene::mDefaultCameraOrthographicSize))
      .Field("mBgUpBoundaryObject", AsSceneMember<Scene>(&Scene::mBgUpBoundaryObject))
      .Field("mBgDownBoundaryObject", AsSceneMember<Scene>(&Scene::mBgDownBoundaryObject))
      .Field("mBgLeftBoundaryObject", AsSceneMember<Scene>(&Scene::mBgLeftBoundaryObject))
      .Field("mBgRightBoundaryObject", AsSceneMember<Scene>(&Scene::mBgRightBoundaryObject));
}

}  // namespace game
