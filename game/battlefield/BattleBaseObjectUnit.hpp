// The view of one battle object: owns the scene object that shows it and copies the model's
// state to it every step (position, facing, visibility, HP bar, hit flash). It also keeps the
// two timers that end a model: the death fade (0.5 s, never in a duel) and the knock-away (1 s).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/Renderer.hpp"
#include "game/battlefield/BattleBaseObjectData.hpp"

namespace game {

class BattlePositionControllComponent;

// The overhead canvas of a unit template: labels, bubbles and badges; no behaviour of its own.
class UnitCanvasComponent : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> mSkillEffectObject;
  engine::Ref<engine::CanvasGroup> mCanvasGroupStatusObject;
  // One expression per status, starting at TALK.
  std::vector<engine::Ref<engine::SkeletonGraphic>> mSkeletonGraphicExpressionList;
  engine::Ref<engine::GameObject> mImageType;
  engine::Ref<engine::Image> mImagePinZhi;
  engine::Ref<engine::Image> mImageZiZhi;
  engine::Ref<engine::Text> mStarQuality;
  engine::Ref<engine::GameObject> mMsgObject;
  engine::Ref<engine::GameObject> mPickObject;
  engine::Ref<engine::Image> mPickValue;
  engine::Ref<engine::GameObject> mHeroMsgObject;
  engine::Ref<engine::Image> mImageHeroPinZhi;
  engine::Ref<engine::Image> mImageHeroStar;
  engine::Ref<engine::Text> mTextHeroLevel;
  engine::Ref<engine::Text> mTextHeroStar;
  void Init() {}
};

// Where a unit template keeps its HP bar, speech bubble, overhead canvas and skeleton.
class BattleUnitConfig : public engine::Component {
 public:
  engine::Vec2 mBodyCenterPos{0, 0};
  float mBodyRange = 1;
  bool mNeedPaintHp = true;
  engine::Vec2 mHpBarPaintPos{0, 0};
  bool mNeedPaintMp = false;
  bool mNeedPaintCoordinate = false;
  float mHpBarScale = 1;
  engine::Ref<engine::GameObject> mHpBarObject;
  engine::Ref<engine::Image> mHpBarValue1;
  engine::Ref<engine::Image> mHpBarValue2;
  engine::Ref<engine::CanvasGroup> mHpBarObjectCanvasGroup;
  engine::Ref<engine::CanvasGroup> mObjectCanvasGroup;
  engine::Ref<engine::GameObject> mDarkTrailObject;
  engine::Ref<engine::GameObject> mTalkObject;
  engine::Ref<engine::CanvasGroup> mTalkObjectCanvasGroup;
  engine::Ref<engine::Text> mTextTalk;
  engine::Ref<engine::SkeletonComponent> mSkeletonMecanim;
  engine::Ref<UnitCanvasComponent> mUnitCanvasComponent;
  engine::Ref<engine::GameObject> mKuangBaoObject;
  engine::Ref<BattlePositionControllComponent> mBattlePositionControllComponent;

  bool NeedPaintHp() const { return mNeedPaintHp; }
  void NeedPaintHp(bool v) { mNeedPaintHp = v; }
};

enum class HorseStatusType : int32_t { NONE = 0, TALK = 1, LOVE_SUCCESS = 2, LOVE_FAILED = 3, NOT_LOVE = 4, BREED = 5 };

class BattleBaseObjectUnit : public BattleObjectViewPort, public std::enable_shared_from_this<BattleBaseObjectUnit> {
 public:
  std::weak_ptr<BattleBaseObjectData> mBaseObjectData;
  engine::Ref<engine::GameObject> mObj;
  bool mNeedDestroy = false;
  engine::Ref<engine::Animator> mAnimator;
  float mCurAnimSpeed = 1;
  engine::Ref<engine::Renderer> mRenderer;
  engine::Ref<engine::SkeletonComponent> mSkeletonAnimation;
  engine::Ref<BattleUnitConfig> mBattleUnitConfig;
  float mDeadStateTimer = 0;
  bool mIsHurtAnim = false;
  float mHurtStateTimer = 0;
  float mHitFlyTimer = 0, mHitFlyAngle = 0, mHitFlyDir = 0;
  float mCurPaintHp = 0;
  float mHpLeftPaintTimer = 0;
  float mHpMaxPaintTimer = 4;
  float mHpAppearChangeNeedTimer = 0.1f;
  float mHpDisappearChangeNeedTimer = 0.3f;
  float mFullHpChangeNeedTime = 0.5f;
  bool mIsHpAlreadyAppear = false, mHpWillAppear = false, mHpWillDisappear = false;
  float mHpPaintTimer = 2;
  float mNeedAppearTimer = 0;
  engine::Vec3 mBeforeHideScale{1, 1, 1};
  bool mIsAlreadyCreateDeadAnim = false;
  engine::SequencePtr mSequencestatus;
  bool mIsShowStatusBubble = false;
  HorseStatusType mCurStatusType = HorseStatusType::NONE;

  // Links model and view, finds animator, renderer and unit configuration, and hides the view
  // for needAppear seconds when that is not 0.
  virtual void Init(const std::shared_ptr<BattleBaseObjectData>& data, engine::GameObject* obj, float needAppear);
  virtual void InitUnitData();
  // Swaps the shown scene object for unitMode (same parent and local position); the old one is
  // destroyed and everything found in it is searched again in the new one.
  virtual void UpdateMode(engine::GameObject* unitMode);

  // View port.
  void BattleUpdate(float time) override;
  bool NeedDestroy() const override { return mNeedDestroy; }
  void NeedDestroy(bool value) override { mNeedDestroy = value; }
  void SelfDestroy() override;
  engine::GameObject* GetObj() const override { return mObj.get(); }
  void UpdatePos(float time) override;
  void SetRotation(float angle) override;
  void Hide() override;
  void Display() override;
  void SetMoveStatus(bool on) override { if (auto* a = mAnimator.get()) a->SetBool("Moving", on); }
  void SetFlyStatus(bool on) override { if (auto* a = mAnimator.get()) a->SetBool("Flying", on); }
  void SetCommonTrigger(const std::string& name) override { if (auto* a = mAnimator.get()) a->SetTrigger(name); }
  void SetCommonBool(const std::string& name, bool key) override { if (auto* a = mAnimator.get()) a->SetBool(name, key); }
  void StartHurtAnim() override;
  void StartHpBarAppear() override;
  void StartHpBarDisappear() override;
  void StartDeadAnim() override;
  void StartHitFlyAnim() override;
  void StartAttackWarningAnim(float /*duration*/) override {}
  // Units only: the translated text pops in after waitTime and out 2.3 s later.
  void Talk(const std::string& text, float waitTime) override;
  void ChangeAttachment(MantisPartType partType, const std::string& key) override;
  void SetNeedPaintHp(bool on) override;
  // The figure's formation drag: allowed while the lineup is arranged; a touch during the
  // fight shows the unit instead.
  void SetCanControll(bool on) override;
  void SetIsFighting(bool on) override;
  void SetUnitTypePaint(bool on) override;
  std::vector<engine::GameObject*> SkillEffectObjects() const override;

  void EndHurtAnim();
  void EndDeadAnim();
  void EndHitFlyAnim();
  void UpdateDirection(float time);
  void UpdateHpBar(float time);
  void UpdateHurtAnim(float time);
  void UpdateDeadAnim(float time);
  void UpdateHitFlyAnim(float time);
  void ReBirth();
  // A status bubble that pops in and, with a timer, pops out timer seconds later (0: stays).
  void ShowStatusBubble(HorseStatusType statusType, float timer);
  void HideStatusBubble(HorseStatusType statusType);
  // The entrance: runs only while the unit's mIsComing is set.
  void StartComing();
  void UpdateComing(float time);
  void FinishComing();
  void StartStaticAnim();

  // The skeleton slots of one body part, in order; none for other parts.
  static const std::vector<std::string>& GetMantisPartBoneKeyList(MantisPartType partType);

  std::shared_ptr<BattleBaseObjectData> Model() const override { return mBaseObjectData.lock(); }
  // The bar's alpha as last set (also without a canvas group).
  float HpBarAlpha() const { return mHpBarAlpha; }

 private:
  void SetMaterialsFloat(const std::string& key, float v);
  void SetBarAlpha(float a);
  // Searches animator, configuration, renderer and skeleton in the shown object.
  void FindParts(bool rendererInChildren);
  void SetBarSpriteByCamp();
  engine::GameObject* StatusBubbleObject() const;
  float mHpBarAlpha = 0;
};

}  // namespace game
