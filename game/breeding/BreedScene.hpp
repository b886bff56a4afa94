// The breeding ground of the main scene: links the ground's model (BreedManager) to the scene
// objects that show it, lays the ground out for the population level and steps model, views and
// camera every frame. Its other duties are parts it owns, each with a file of its own: the camera,
// the spawns, the taps and buttons, the routes, the status paints, the tutorial events and the
// buildings. The model asks the scene for its areas, nests and spots and tells it what to show; a
// headless host overrides those hooks.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/world/Renderer.hpp"
#include "game/breeding/BreedMantisTouch.hpp"
#include "game/breeding/BreedNest.hpp"
#include "game/breeding/BreedSceneBuildings.hpp"
#include "game/breeding/BreedSceneCamera.hpp"
#include "game/breeding/BreedSceneGuide.hpp"
#include "game/breeding/BreedScenePaints.hpp"
#include "game/breeding/BreedSceneRoutes.hpp"
#include "game/breeding/BreedSceneTaps.hpp"
#include "game/breeding/BreedSceneUnits.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/ParamMap.hpp"

namespace game {

struct MyMantisInfo;
struct GoodsInfo;
class BattleMantisObjectData;
class BreedManager;

// Where the egg a dialog handles lies: Scene 1 (a nest slot), Warehouse 2 (the warehouse list).
enum class EggSourceType : int32_t;

// An area between its left, right, down and up markers (markers count as inside).
struct BreedArea {
  float left = 0, right = 0, down = 0, up = 0;
  bool Contains(float x, float y) const { return x >= left && x <= right && y >= down && y <= up; }
};

// The status bubbles over a mantis.
enum class MantisBubbleType : int { TALK = 1, LOVE_SUCCESS = 2, LOVE_FAILED = 3, NOT_LOVE = 4, BREED = 5 };

// One ground layout: camera, walking area, nests in use and background.
class BreedSceneComponent : public CustomBehaviour {
 public:
  int mSceneId = 1;
  engine::Vec2 mCameraPos{0, 0};
  float mCameraOrthographicSize = 1;
  float mBgUpBoundaryValue = 0, mBgDownBoundaryValue = 0, mBgLeftBoundaryValue = 0, mBgRightBoundaryValue = 0;
  int mBreedNestNum = 1;
  std::string mBackground;
  std::vector<engine::Vec2> mBreedNestList;
};

class BreedScene : public CustomBehaviour {
 public:
  BreedScene();

  BreedManager* mBreedManager = nullptr;
  bool mIsInitFinish = false;
  std::map<std::string, std::shared_ptr<engine::Template>> mPrefabDictionaryList;
  float mStaticTime = 0;
  bool mIsChangeScene = false, mIsChangeGodScene = false;
  float mChangeSceneTimer = 0, mChangeGodSceneTimer = 0;
  static constexpr float kChangeSceneTime = 2.7f;

  // Editor references.
  std::vector<std::shared_ptr<engine::Template>> mPrefabList;
  engine::Ref<engine::GameObject> mBgUpBoundaryObject, mBgDownBoundaryObject, mBgLeftBoundaryObject,
      mBgRightBoundaryObject;
  engine::Ref<engine::GameObject> mSaunterUpBoundaryObject, mSaunterDownBoundaryObject, mSaunterLeftBoundaryObject,
      mSaunterRightBoundaryObject;
  engine::Ref<engine::GameObject> mTreeHoleUpBoundaryObject, mTreeHoleDownBoundaryObject,
      mTreeHoleLeftBoundaryObject, mTreeHoleRightBoundaryObject;
  engine::Ref<engine::GameObject> mFlyLeftBoundaryObject, mFlyRightBoundaryObject, mFlyUpBoundaryObject,
      mFlyDownBoundaryObject;
  std::vector<engine::Ref<BreedNestComponent>> mBreedNestComponentList;
  std::vector<engine::Ref<BreedSceneComponent>> mBreedSceneComponentList;
  engine::Ref<engine::GameObject> mButterflyWaitObject, mMuZhuangTargetObject, mFlowerTargetObject;
  // The intrusion warning.
  engine::Ref<engine::GameObject> mWarningObject;
  engine::Ref<engine::SpriteRenderer> mSpriteRendererBackground;
  engine::Ref<engine::SkeletonComponent> mChangeSceneAni, mChangeGodSceneAni;

  // Laid out by the scene set-up from its markers and the population level's layout; a host
  // without markers keeps these.
  BreedArea mSaunterArea{-4, 4, -3, 3};
  BreedArea mTreeHoleArea{-4, 4, 4, 6};
  // The butterfly's sky, between the four fly markers.
  BreedArea mFlyArea{-5, 5, 0, 7};
  BreedArea mBgArea{-10, 10, -10, 10};
  int mBreedNestNum = 0;

  // The parts: each keeps the state and editor references of its duty and reaches the others
  // through the scene.
  BreedSceneUnits mUnits;
  BreedSceneCamera mCamera;
  BreedScenePaints mPaints;
  BreedSceneTaps mTaps;
  BreedSceneRoutes mRoutes;
  BreedSceneGuide mGuide;
  BreedSceneBuildings mBuildings;

  // What the editor binds: the world-space buttons call OnClick with their name, the tutorial
  // steps the two guide events with their event name.
  void OnClick(const std::string& name) { mTaps.OnClick(name); }
  void AutoBreedCallBack() {}
  void StartGuideEvent(const std::string& guideID) { mGuide.StartGuideEvent(guideID); }
  void EndGuideEvent(const std::string& guideID) { mGuide.EndGuideEvent(guideID); }

  // Dialogs the ground opens; a headless host records them.
  virtual void OpenDialog(const std::string& path, std::shared_ptr<ParamMap> parameters);
  virtual void OpenGoodsMsgDialog(const GoodsInfo& goods);
  // A one-shot effect from "Common/Battle/Prefab/" at a world point; nothing without its template.
  virtual void CreateEffectUnit(const std::string& name, float angle, float scale, const engine::Vec3& pos);

  // Set-up and frame loop.
  void InitBattle();
  void InitByBreedSceneComponent();
  void BattleUpdate(float t);
  void UpdateChangeScene(float t);
  void UpdateChangeGodScene(float t);
  void StartChangeScene();
  void StartChangeGodScene();
  // The current layout; none when the scene has no layouts (a SceneId outside the list is
  // clamped into it).
  BreedSceneComponent* GetCurBreedSceneComponent() const;
  float GetBattleLeftBoundary() const;
  float GetBattleRightBoundary() const;
  float GetBattleDownBoundary() const;
  float GetBattleUpBoundary() const;
  void Pause();
  void Resume();
  void GameOver() { Pause(); }
  void GameFinish() {}
  void Restart() {}
  void StartBattle() {}
  void StartStatic(float) {}

  // Spawns the model asks for (BreedSceneUnits makes them).
  virtual void AddMantisUnit(std::shared_ptr<MyMantisInfo> mantisInfo);
  // The intruder (through the manager's CreateBossData, then the manager's mIntruder) and the
  // defender with their views.
  virtual void AddBossUnit();
  virtual void AddDefenderUnit();
  virtual void CreateGoldUnit(const engine::Vec3& startPos, float angle, float scale, float gold, bool randomTarget,
                              const std::string& mantisId);

  // Ground geometry.
  virtual int GetCurNestNum() const { return mBreedNestNum; }
  virtual engine::Vec3 GetNestPos(int index) const;
  virtual engine::Vec3 GetFlowerTargetPos() const { return WorldOf(mFlowerTargetObject); }
  virtual engine::Vec3 GetMuZhuangTargetPos() const { return WorldOf(mMuZhuangTargetObject); }
  virtual engine::Vec3 GetButterflyWaitPos() const { return WorldOf(mButterflyWaitObject); }
  // The toad's drop area (BreedSceneTaps has the others).
  virtual bool IsInSellRect(const engine::Vec3& tarPos) const { return mTaps.IsInSellRect(tarPos); }

  // What the ground shows.
  virtual void SetNestShowEgg(int index, bool show);
  // The flower building waters its plants.
  virtual void PlayWater() { mBuildings.PlayWater(); }
  // The toad opens its mouth while a dragged mantis is over it, and swallows the one dropped there.
  virtual void SetToadMouth(bool open);
  virtual void ToadEat();
  virtual void ShowBubble(BattleMantisObjectData& mantis, MantisBubbleType type, float duration);
  virtual void HideBubble(BattleMantisObjectData& mantis, MantisBubbleType type);
  // A mother has laid her egg.
  virtual void PlayEggSound();
  // The food tree's looping animation: "daiji2" in food mode, else "daiji".
  virtual void SetFoodTreeAnimation(const std::string& name) { mPaints.SetFoodTreeAnimation(name); }
  virtual void SetWarningShow(bool show);

  // The world position of a referenced object; the origin without one.
  static engine::Vec3 WorldOf(const engine::Ref<engine::GameObject>& o) {
    return o ? o->transform()->position() : engine::Vec3{0, 0, 0};
  }

 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ReadAreas();
};

}  // namespace game
