// The breeding ground of the main scene: links the ground's model (BreedManager) to the scene
// objects that show it, spawns the views of everything on the ground, steps model, views and
// camera every frame and lays the ground out for the population level. The model asks it for
// its areas, nests and spots and tells it what to show; a headless host overrides the hooks.
#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Physics.hpp"
#include "engine/world/Renderer.hpp"
#include "game/battlefield/BattleScenePool.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/ParamMap.hpp"

namespace game {

struct MyMantisInfo;
struct MyHeroMantisInfo;
struct GoodsInfo;
class BattleMantisObjectData;
class BattleBaseObjectUnit;
class BattleObjectViewPort;
class BattleUnitObjectData;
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

// A nest of the ground: shown when the layout uses it, its egg shown while a slot holds one,
// counting or ready, its art following the nest building's level; a tap opens the hatching
// dialog for the egg of its slot.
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

// The touch handle of a unit on the ground: a tap opens the creature's detail (or hits the
// intruder, or collects the butterfly), a drag moves a mantis and the release drops it.
class BreedMantisComponent : public CustomBehaviour, public engine::WorldPointerHandler {
 public:
  float MovePosZ = 0;
  std::weak_ptr<BattleUnitObjectData> mBattleUnitObjectData;
  std::function<void()> mMoveFinishFunc, mMovingFunc;
  engine::Vec2 mCurPressPos{0, 0};
  bool mCanControll = true;
  bool mIsBoss = false;
  bool mIsButterfly = false;
  bool mIsFighting = false;
  engine::Vec2 mStartPressPos{0, 0};
  bool mIsGoodPress = false;
  void Init() {}
  // Screen positions of the pointer.
  void OnPress(engine::Vec2 screen);
  void OnDrag(engine::Vec2 screen);
  void OnRelease(engine::Vec2 screen);
  void OnWorldPointerDown(const engine::WorldPointerEvent& e) override { OnPress(e.position); }
  void OnWorldDrag(const engine::WorldPointerEvent& e) override { OnDrag(e.position); }
  void OnWorldPointerUp(const engine::WorldPointerEvent& e) override { OnRelease(e.position); }
};

// Keeps the marks over a figure reading left to right whichever way the figure faces.
class BreedCanvasUpright : public engine::Component {
 public:
  void LateUpdate() override;
};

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

class BreedScene : public CustomBehaviour, public IMessageHandler {
 public:
  BreedManager* mBreedManager = nullptr;
  bool mIsInitFinish = false;
  // Pooled unit objects (entries and the next pool key); never handed back while in use.
  BattleScenePool mPool;
  std::map<std::string, std::shared_ptr<engine::Template>> mPrefabDictionaryList;
  std::vector<std::shared_ptr<BattleObjectViewPort>> mBattleUnitList;
  float mStaticTime = 0;
  engine::Vec3 mBattleCameraPos{0, 0, 0}, mBattleCameraTargetPos{0, 0, 0};
  bool mNeedChangeCameraPos = false;
  float mBattleCameraSpeed = 5;
  float mDefaultCameraOrthographicSize = 12, mTargetCameraOrthographicSize = 12, mCurCameraOrthographicSize = 12;
  bool mCurIsUnlockFeed = false, mCurIsUnlockUnicornFairy = false, mCurIsUnlockSnail = false,
       mCurIsUnlockToad = false, mCurIsUnlockTreeHoles = false, mCurIsUnlockAutoBreed = false,
       mCurIsUnlockButterfly = false, mCurIsUnlockCave = false, mCurIsUnlockSupport = false,
       mCurIsUnlockTalentTree = false;
  float mNeedPaintBreedTimer = 0;
  float mGuideAttackBossTimer = 0;
  bool mIsInShenPin = false;
  int mPopulationMaxLevel = 0;
  bool mIsChangeScene = false, mIsChangeGodScene = false;
  float mChangeSceneTimer = 0, mChangeGodSceneTimer = 0;
  static constexpr float kChangeSceneTime = 2.7f;

  // Editor references.
  engine::Ref<engine::GameObject> mBattleShakeRootObject, mBattleRootObject;
  std::vector<std::shared_ptr<engine::Template>> mPrefabList;
  engine::Ref<engine::GameObject> mBattleCamera;
  engine::Ref<engine::Camera> mBattleCameraControll;
  engine::Ref<engine::GameObject> mBgUpBoundaryObject, mBgDownBoundaryObject, mBgLeftBoundaryObject,
      mBgRightBoundaryObject;
  engine::Ref<engine::GameObject> mSaunterUpBoundaryObject, mSaunterDownBoundaryObject, mSaunterLeftBoundaryObject,
      mSaunterRightBoundaryObject;
  engine::Ref<engine::GameObject> mTreeHoleUpBoundaryObject, mTreeHoleDownBoundaryObject,
      mTreeHoleLeftBoundaryObject, mTreeHoleRightBoundaryObject;
  engine::Ref<engine::GameObject> mFlyLeftBoundaryObject, mFlyRightBoundaryObject, mFlyUpBoundaryObject,
      mFlyDownBoundaryObject;
  engine::Ref<engine::GameObject> mBreedTreeComponent, mBreedHoleComponent;
  engine::Ref<BreedSellComponent> mBreedSellComponent;
  std::vector<engine::Ref<BreedNestComponent>> mBreedNestComponentList;
  std::vector<engine::Ref<BreedBuildingComponent>> mBreedBuildingComponentList;
  // The three temple totems, in totem id order; the energy mark of the temple perk.
  std::vector<engine::Ref<engine::SpriteRenderer>> mSpriteRendererTotemList;
  engine::Ref<engine::GameObject> mObjectEnergy;
  std::vector<engine::Ref<BreedSceneComponent>> mBreedSceneComponentList;
  engine::Ref<engine::GameObject> mSellCenterObject, mButterflyWaitObject, mMuZhuangTargetObject,
      mFlowerTargetObject;
  engine::Ref<engine::GameObject> mLockTreeObject, mLockCaveObject, mLockSupportObject, mUnlockSupportObject,
      mLockTalentTreeObject;
  engine::Ref<engine::SkeletonComponent> mAnimFood;
  engine::Ref<engine::GameObject> mFoodObject, mWarningObject, mAutoBreedObject;
  engine::Ref<engine::GameObject> mChrysalisBlackObject;
  // The divine cocoon: idle and opening.
  engine::Ref<engine::SkeletonComponent> mChrysalisBaseAni, mChrysalisOpenAni;
  // The tutorial's pointer at nest 0, a screen-space object.
  engine::Ref<engine::GameObject> mGuideEggObject;
  // The running shake of the shake root.
  engine::TweenPtr mShakeSequence;
  engine::Ref<engine::SpriteRenderer> mSpriteRendererBackground;
  engine::Ref<engine::SkeletonComponent> mChangeSceneAni, mChangeGodSceneAni;
  // The need-sell hint that the release tip shows.
  engine::Ref<engine::GameObject> mNeedSellObject;
  engine::Ref<engine::GameObject> mSellTipsObject, mFullTipsObject, mTreeHoleTipsObject, mOutTipsObject,
      mnNeedBreedObject;
  engine::Ref<engine::GameObject> mAutoBreedOpenObject, mAutoBreedCloseObject, mObjectAutoBreedFull,
      mObjectStartAutoBreed;
  engine::Ref<engine::Text> mTextAutoBreedEggNum, mTextGoldTree;
  engine::Ref<engine::GameObject> mTalentTreeLightControllObject;
  engine::Ref<engine::Image> mImagePopulationLevelPct, mImagePopulationIcon;
  engine::Ref<engine::Text> mTextPopulationLevelPct, mTextPopulationLevelName, mTextPopulationLevelLevel, mTextBreedNum;
  engine::Ref<engine::GameObject> mObjecttPopulationLevelRedTip, mObjectPopulationFinish;
  int mTalentTreeMoveDir = 0;
  float mTalentTreeLightPosY = 0;
  std::string mCurPaintPopulationIcon;

  // Laid out by the scene set-up from its markers and the population level's layout; a host
  // without markers keeps these.
  BreedArea mSaunterArea{-4, 4, -3, 3};
  BreedArea mTreeHoleArea{-4, 4, 4, 6};
  // The butterfly's sky, between the four fly markers.
  BreedArea mFlyArea{-5, 5, 0, 7};
  BreedArea mBgArea{-10, 10, -10, 10};
  int mBreedNestNum = 0;

  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  // Taps and buttons. The world-space buttons call OnClick with their name.
  engine::Ref<engine::GameObject> mFoodOpenObject, mFoodStartObject, mHoleCenterObject, mOutCenterObject;
  void OnClick(const std::string& name);
  void AutoBreedCallBack() {}
  // Food mode: a release inside the walking area throws one food there.
  void UpdateFoodControll();
  void ThrowFoodAt(const engine::Vec3& tapPos);

  // Tutorial events, bound to the tutorial steps by their event names.
  engine::Ref<engine::GameObject> mGuideGoldObject, mGuideMoveTargetObject, mGuideMoveLineObject;
  void StartGuideEvent(const std::string& guideID);
  void EndGuideEvent(const std::string& guideID);
  // The intruder step's wait, on real frame time.
  void UpdateGuideAttackBoss(float t);

  // Dialogs the ground opens; a headless host records them.
  virtual void OpenDialog(const std::string& path, std::shared_ptr<ParamMap> parameters);
  virtual void OpenGoodsMsgDialog(const GoodsInfo& goods);
  // A one-shot effect from "Common/Battle/Prefab/" at a world point; nothing without its template.
  virtual void CreateEffectUnit(const std::string& name, float angle, float scale, const engine::Vec3& pos);
  // The world point under a screen point, through the main camera (depth 0).
  static engine::Vec3 ScreenToWorld(engine::Vec2 screen);

  // Set-up and frame loop.
  void InitBattle();
  void InitByBreedSceneComponent();
  void InitPlayerUnit();
  void InitSceneObject();
  void InitTotem();
  void BattleUpdate(float t);
  void UpdateChangeScene(float t);
  void UpdateChangeGodScene(float t);
  // Status paints, every frame.
  void UpdateEggMesgPaint();
  void UpdateUnlock();
  void UpdateTips();
  void UpdateNeedBreedTipPaint(float t);
  void UpdateChrysalisPaint();
  void UpdateTalentTree(float t);
  void RefreshAutoBreedPaint();
  void UpdatePopulationPaint();
  void StartChangeScene();
  void StartChangeGodScene();
  // The current layout; none when the scene has no layouts (a SceneId outside the list is
  // clamped into it).
  BreedSceneComponent* GetCurBreedSceneComponent() const;
  // The building component of type sType (the last of several); none without one.
  BreedBuildingComponent* GetBreedBuildingComponentByType(int sType) const;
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

  // Spawns (asynchronous; the model joins the manager at once, the view when its object is there).
  virtual void AddMantisUnit(std::shared_ptr<MyMantisInfo> mantisInfo);
  void AddMantisHeroUnit(std::shared_ptr<MyHeroMantisInfo> mantisInfo);
  void AddGolderUnit();
  void AddButterflyUnit();
  std::shared_ptr<BattleObjectViewPort> AddBattleUnit(std::shared_ptr<BattleObjectViewPort> unit);
  engine::Task<std::shared_ptr<ObjectPoolData>> GetObjectByKeyInPool(const std::string& key,
                                                                     const std::shared_ptr<engine::Template>& prefab);
  void CreateFoodUnit(const engine::Vec3& startPos, const engine::Vec3& targetPos, float angle, float scale);
  // Template keys of the side creatures and heroes.
  static std::string GolderModelKey(int buildRes);
  static std::string ButterflyModelKey(int buildRes);
  static std::string HeroModelKey(const MyHeroMantisInfo& info);
  static std::string PrefabPath(const std::string& key);

  // Camera.
  void CameraUpdate(float t);
  void UpdateCameraScaleSize(float t);
  void ChangeCameraPosWithoutAnim(const engine::Vec3& pos);
  void ChangeCameraScaleSize(float targetSize);
  void ResumeCameraScaleSize() { ChangeCameraScaleSize(mDefaultCameraOrthographicSize); }
  void ChangeCameraScaleSizeWithoutAnim(float targetSize);
  bool IsDefaultCameraOrthographicSize() const { return mCurCameraOrthographicSize == mDefaultCameraOrthographicSize; }
  virtual void ChangeCameraToHole();
  void ChangeCameraToTree();
  void ChangeCameraToChrysalisAni();
  void ChangeCameraToDefault();
  // The cocoon opens with the light of the drawn quality; then the idle cocoon comes back.
  void StartChrysalisAni(int quality);
  void EndChrysalisAni();
  void StartShake(float shakeTime, float shakeStrength);
  // The world point under the pointer.
  engine::Vec3 GetMousePos() const;
  // The screen point of nest 0 for the tutorial's egg pointer.
  void PlaceGuideEggObject();

  // The art variant of a building type at the player's population level (entry bType - 1 of
  // the level's BuildMods); 0 when the row or the entry is missing. Reads only the tables and
  // the player model, so it answers while no breeding scene is alive.
  static int GetBuildResByType(int bType);

  // Ground geometry.
  virtual int GetCurNestNum() const { return mBreedNestNum; }
  virtual engine::Vec3 GetNestPos(int index) const;
  virtual engine::Vec3 GetFlowerTargetPos() const { return WorldOf(mFlowerTargetObject); }
  virtual engine::Vec3 GetMuZhuangTargetPos() const { return WorldOf(mMuZhuangTargetObject); }
  virtual engine::Vec3 GetButterflyWaitPos() const { return WorldOf(mButterflyWaitObject); }
  // Drop areas: within a radius (x and y only) of their centre objects; never without one.
  virtual bool IsInSellRect(const engine::Vec3& tarPos) const;
  bool IsInWillSellRect(const engine::Vec3& tarPos) const;
  bool IsInHoleRect(const engine::Vec3& tarPos) const;
  bool IsInOutRect(const engine::Vec3& tarPos) const;

  // What the ground shows.
  virtual void CreateGoldUnit(const engine::Vec3& startPos, float angle, float scale, float gold, bool randomTarget,
                              const std::string& mantisId);
  virtual void SetNestShowEgg(int index, bool show);
  // The flower building waters its plants.
  virtual void PlayWater();
  virtual void SetToadMouth(bool /*open*/) {}
  virtual void ToadEat() {}
  virtual void ShowBubble(BattleMantisObjectData& mantis, MantisBubbleType type, float duration);
  virtual void HideBubble(BattleMantisObjectData& mantis, MantisBubbleType type);
  virtual void PlayEggSound() {}
  // The food tree's looping animation: "daiji2" in food mode, else "daiji".
  virtual void SetFoodTreeAnimation(const std::string& name);
  // The intruder (through the manager's CreateBossData, then the manager's mIntruder) and the
  // defender with their views; the intrusion warning.
  virtual void AddBossUnit();
  virtual void AddDefenderUnit();
  virtual void SetWarningShow(bool show);

 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static engine::Vec3 WorldOf(const engine::Ref<engine::GameObject>& o) {
    return o ? o->transform()->position() : engine::Vec3{0, 0, 0};
  }
  void ReadAreas();
  static std::shared_ptr<engine::Template> LoadPrefab(const std::string& name);
  // Fetches the pooled object of key, parents and scales it and hands it over; nothing when
  // the scene is gone or the template cannot be loaded.
  void SpawnView(const std::string& key, float scale, std::function<void(engine::GameObject*)> done);
  void CreateDropView(const std::string& name, std::function<std::shared_ptr<class BattleEffectObjectData>()> model,
                      std::function<void(BattleBaseObjectUnit&)> done);
};

}  // namespace game
