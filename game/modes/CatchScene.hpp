// The catch mini-game's scene: the run controller (timer, rustling grass spots, throws, rewards),
// the grass spots themselves, and the cage with its dotted aiming arc.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/world/Renderer.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/Records.hpp"

namespace engine {
class Image;
class Scene;
}  // namespace engine

namespace game {

class CastController;
class CatchCastItemCtrl;
class GuideHand;
class MantisUIRoot;

// One grass spot. Idle spots keep their grass still; a rustling spot (a voice) shows its
// silhouette and glow, rustles to the rhythm of its strength and hides when its life runs out.
class CatchVoiceWidget : public engine::Behaviour, public IMessageHandler {
 public:
  engine::Ref<engine::SkeletonAnimation> mVoiceAnim;
  engine::Ref<engine::SkeletonAnimation> mLightAnim;
  engine::Ref<engine::SkeletonAnimation> mFlowerAnim;  // may be absent
  // What shows while the spot rustles (silhouette and glow); the grass stays outside it.
  engine::Ref<engine::GameObject> mVoiceRoot;

  int32_t VoiceIndex = 0;
  bool mIsPasue = false;
  float mDestroyDownTime = 0;
  float mSoundDownTime = 0;
  std::vector<float> mSoundIntervals;

  static constexpr std::string_view kRustleSound = "Sound/MantisGrass1.mp3";

  bool IsShow() const { return mIsShow; }
  void InitVoice(int32_t voiceIndex, float lifeTime);
  void HideVoice();
  void RefreshEffect();
  void PauseDownTime(bool isPause) { mIsPasue = isPause; }
  static float GetSoundVolume(int32_t voiceIndex);
  static std::vector<float> InitSoundInterval(int32_t voiceIndex);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

 private:
  bool mIsShow = false;
};

// The run controller of "CatchScene" (a scene component, not a dialog of the dialog layer).
class CatchUIDialog : public CustomBehaviour {
 public:
  static constexpr std::string_view kTemplatePath = "Scene/CatchScene/CatchScene";
  static constexpr int32_t kGuideGroup = 2601;
  static constexpr float kCatchRadius = 1.0f;
  static constexpr float kCatchDelay = 1.3f;

  engine::Ref<CastController> mCastCtrl;
  engine::Ref<engine::GameObject> mUIRoot;
  engine::Ref<engine::Image> mProgress;
  std::vector<engine::Ref<engine::Image>> mMantisIcons;
  std::vector<engine::Ref<MantisUIRoot>> mMantisUiIcons;
  std::vector<engine::Ref<CatchVoiceWidget>> mCatachVoiceItems;
  engine::Ref<GuideHand> mGuideHand;
  engine::Ref<engine::GameObject> mStartPoint;
  engine::Ref<engine::GameObject> mEndPoint;
  engine::Ref<engine::GameObject> mGMObj;

  bool mIsCanCatch = false;
  float mCurDownTime = 60;
  float mAllDownTime = 60;
  int32_t mCatchNumberValue = 3;
  int32_t mVoiceNumber = 20;
  float mVoiceInterval = 0;
  float mEndOffTime = 4;
  int32_t mMaxVoiceCount = 3;
  std::vector<std::shared_ptr<MantisBaseInfo>> mCatchMantisInfos;
  bool IsHasGuide = false;
  float maxTimeOffset = 5;
  float lasterTime = 0;
  float nowTime = 0;

  static CatchUIDialog* Instance() { return instance_.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ButtonClick(const std::string& parameter);
  void GMButtonClick();
  void EndGuideEvent(const std::string& parameter);
  engine::Routine CatchMantis(engine::Vec3 position, float delayTime);
  CatchVoiceWidget* IsCatchMantis(engine::Vec3 position) const;
  void ShowCatchMantis(const std::shared_ptr<GoodsInfo>& goodsInfo);
  void ReceiveCatchMantis();
  void FinialCatch();
  void StartCatch() { mIsCanCatch = true; }
  void PauseCatch() { mIsCanCatch = false; }

  // The spawn interval, which is also a spot's life divided by the most spots at once.
  float VoiceInterval() const;
  int32_t VisibleVoiceCount() const;

 private:
  void SpawnVoice();
  void FreezeVoices(bool freeze);
  void TimeOut();
  void ShowResults();
  void UpdateGuideHand();

  static inline engine::Ref<CatchUIDialog> instance_;
};

// The cage: flies to the landing point and plays its catch or miss sequence.
class CatchCastItemCtrl : public engine::Behaviour {
 public:
  float mSpeed = 20;
  engine::Ref<engine::SkeletonAnimation> mCageAnim;
  std::string mAnimName;

  static constexpr float kMinFlyTime = 0.5f;

  void InitCast();
  float StartFly(engine::Vec3 target);
  engine::Routine EndFly(bool isCatched);
  void OnDestroy() override;

 private:
  void Play(const std::string& name, bool loop);
  void ResetCage();
  engine::SequencePtr mFlySequence;
};

// Turns a drag on the throw surface into the cage's arc and starts the throw on release.
class CastController : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
 public:
  engine::Ref<CatchUIDialog> mCatchUICtrl;
  engine::Ref<CatchCastItemCtrl> mCastCtrl;
  engine::Ref<engine::GameObject> mDotObj;
  engine::Ref<engine::GameObject> mDotParentRoot;
  std::shared_ptr<engine::Sprite> mLastDot;
  float mForce = 3;
  float dotSpacing = 0.03f;
  int32_t dotsNumber = 30;
  float dotMinScale = 0.8f;
  float dotMaxScale = 2;
  engine::Vec2 mStartPoint;
  engine::Vec2 mPowerFix{0, 3.5f};
  float mHorizontalMax = 1.9f;
  std::vector<engine::Ref<engine::GameObject>> mDotsList;

  void Start() override;
  void InitCast();
  engine::RoutineHandle EndFlay(bool isCatched);
  void EndGuideIndex(const std::string&) {}

  // The throw vector of a drag from the press point to `world` (the cage flies along it).
  engine::Vec2 ForceOf(engine::Vec2 world) const;
  void UpdateDots(engine::Vec3 origin, engine::Vec2 force);

  // Pointer handlers take screen points; the ...World forms are the same steps on world points.
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void PressAt(engine::Vec2 world);
  void DragTo(engine::Vec2 world);
  void Release();

 private:
  bool Guard() const;
  void CreateDots();
  void ShowDots(bool on);
  engine::Vec3 CageOrigin() const;
};

void BuildCatchScene(engine::Scene& scene);

}  // namespace game
