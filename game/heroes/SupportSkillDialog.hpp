// The support skill screen: the scarecrow's level, bonus and next-level cost, the skills its
// levels unlock (floating once unlocked) and the two worn slots; plus the popup that announces a
// skill a level-up unlocked.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Ease.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/MessageManager.hpp"
#include "game/staticdata/StaticBuild.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class Text;
class Transform;
class Sprite;
}  // namespace engine

namespace game {

class HeroMantisSkillItem;

void RegisterSupportSkillTypes();

// One skill of the list: locked until the scarecrow reaches its level, then lit and floating.
class SupSkillItem : public CustomBehaviour {
 public:
  int mLvID = 0;
  std::string mSkillID;
  std::function<void()> mCallBack;
  bool mIsLock = true;
  bool mIsPlayAnim = false;
  float mAmplitude = 10.f;
  float mTimer1 = 0.5f;
  // Stands in for the template's curve of the endless float.
  engine::Ease mAnimationCurve = engine::Ease::InOutSine;
  float Y1 = 0, Y2 = 0;
  engine::Ref<engine::GameObject> mSkillLightDownObj;
  engine::Ref<engine::GameObject> mLockMarkObj;
  engine::Ref<engine::GameObject> mLockTxtObj;
  engine::Ref<engine::GameObject> mWearBtnObj;
  engine::Ref<engine::GameObject> mWearingObj;
  engine::Ref<engine::Text> mLockTxt;
  engine::Ref<engine::Image> mSkillIcon;
  engine::SequencePtr mFloat;

  void OnDestroy() override;
  void Init(int lvID, const std::string& skillID, std::function<void()> callBack);
  void PlayAnim(bool odd);
  void ButtonClick(const std::string& param);
};

// One worn slot: empty, or the worn skill with its take-off sign.
class SupSkilSlotItem : public CustomBehaviour {
 public:
  int mSlotIndex = 0;
  std::string mSkillID;
  std::function<void()> mRefreshAct;
  engine::Ref<engine::GameObject> mRedObj;
  engine::Ref<engine::GameObject> mUnWearSignObj;
  engine::Ref<engine::GameObject> mEmptyObj;
  engine::Ref<engine::GameObject> mHaveSkillObj;
  engine::Ref<engine::GameObject> mLockObj;
  engine::Ref<engine::Image> mSkillIcon;

  void Init(int slotIndex, const std::string& skillID, std::function<void()> refreshAct);
  void ButtonClick(const std::string& param);
};

class SupportiveSkillDialog : public BaseDialog, public IMessageHandler {
 public:
  static constexpr std::string_view Path = Constant::SupportiveSkillDialog;
  static constexpr int kSlotCount = 2;
  // The level-up effect hides when its animation ends, or after this long without one.
  static constexpr float kEffectSeconds = 1.f;

  std::vector<std::string> mOldSupportSkillIDs;
  std::vector<engine::Ref<SupSkillItem>> mSupSkillItems;
  std::vector<engine::Ref<SupSkilSlotItem>> mSupSkillSlotItems;
  engine::Ref<engine::Transform> mSupSkillStartTran;
  std::vector<engine::Ref<engine::Transform>> mSupSkillEndTrans;
  engine::Ref<engine::Image> mDecorationImg;
  engine::Ref<engine::Image> mmDecorationMarkImg;
  engine::Ref<engine::Text> mLvTxt;
  engine::Ref<engine::Text> mNextLvRemainTxt;
  engine::Ref<engine::GameObject> mMaxLvRemainObj;
  std::vector<engine::Ref<engine::Image>> mPropImgs;
  std::vector<engine::Ref<engine::Text>> mPropCountTxts;
  engine::Ref<engine::Text> mUnlockUpTxt;
  engine::Ref<engine::GameObject> mUnlockUpObj;
  engine::Ref<engine::GameObject> mRedObj;
  engine::Ref<engine::Image> mBtnBgImg;
  std::vector<std::string> mBtnBgSprites;
  engine::Ref<engine::GameObject> mUpLvEffect;
  engine::Ref<engine::Transform> mUpLvEffectParent;
  std::vector<engine::Ref<engine::GameObject>> mUpLvSkeletonG;
  engine::SequencePtr mSequence;

  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void Refresh();
  void RefreshCosume(const Static_Build_t& row);
  void RefreshSupSkillSlotItems();
  void RefreshSupSkillItems();
  void PlayAnim();
  void PlayUpLevelEffect();
  void ButtonClick(const std::string& param);

 private:
  void UpLevel();
  void StartFloating();
};

class NewGetSupportSkillDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::NewGetSupportSkillDialog;
  engine::Ref<HeroMantisSkillItem> mSkillItem;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Text> mDesTxt;

  void Start() override;
  void ButtonClick();
};

}  // namespace game
