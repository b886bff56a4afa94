// The hero mantis screens: the detail dialog (level, stars, talents, subsidiary mantis), the
// star-up result and the gallery of every hero of the table.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/AttributeType.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

// These names are only declared here, which is enough for the Ref members and the shared_ptr
// below. Code that reads members of HeroMantisBaseInfo must include its full definition.
struct HeroMantisBaseInfo;
class HeroUISkeletonCtr;
class HeroMantisSkillItem;
class HeroMantisWidget;
class MantisWidget;
class SkillItemUI;

void RegisterHeroTypes();

// Cost colours: enough and short.
inline constexpr float kEnoughRgb[3] = {237.f / 255, 217.f / 255, 180.f / 255};
// Each channel is a 0 to 255 value scaled to 0 to 1, so 253 becomes about 0.992 and 116 about
// 0.455. The f suffix keeps the division in floating point; with plain integers both would come
// out as 0.
inline constexpr float kShortRgb[3] = {253.f / 255, 116.f / 255, 105.f / 255};

// Besides being a dialog, this class implements IMessageHandler, so it can be handed to code that
// delivers messages and receives them in MessageCallbackHandler. The other two dialogs here have
// no such entry point.
class MantisHeroMsgDialog : public BaseDialog, public IMessageHandler {
 public:
  static constexpr std::string_view Path = Constant::MantisHeroMsgDialog;
  // How long a level-up effect stays up.
  static constexpr float kLevelUpEffectSeconds = 0.84f;

  // Shown only for an owned hero, and the subsidiary mantis section.
  engine::Ref<engine::GameObject> mOwnedObj;
  engine::Ref<engine::GameObject> mSubsidiaryObj;
  engine::Ref<HeroMantisSkillItem> mSuperSkillItem;
  engine::Ref<engine::GameObject> mSuperSkillBg;
  engine::Ref<HeroUISkeletonCtr> mHeroSkeleton;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Image> mAreaBgImg;
  engine::Ref<engine::Image> mCarrerImg;
  engine::Ref<engine::Image> mQualityImg;
  engine::Ref<engine::Image> mNameBgImg;
  // MaxHp, Attack, AttackSpeed, MoveSpeed.
  std::vector<engine::Ref<engine::Text>> mAttrTxts;
  engine::Ref<engine::Text> mPowerTxt;
  engine::Ref<engine::Text> mLevelTxt;
  engine::Ref<engine::Text> mLevelCostTxt;
  std::vector<engine::Ref<engine::GameObject>> mStarIcons;
  engine::Ref<engine::Text> mShardTxt;
  engine::Ref<engine::GameObject> mNoTalentObj;
  std::vector<engine::Ref<SkillItemUI>> mTalentItems;
  engine::Ref<engine::Text> mTalentCostTxt;
  // Subsidiary slot: locked, filled, empty.
  engine::Ref<engine::GameObject> mLockObj;
  engine::Ref<engine::Text> mLockTxt;
  engine::Ref<engine::GameObject> mHaveObj;
  engine::Ref<engine::GameObject> mEmptyObj;
  engine::Ref<MantisWidget> mWearMantisWidget;
  engine::Ref<engine::Text> mWearHpTxt;
  engine::Ref<engine::Text> mWearAttackTxt;
  engine::Ref<engine::GameObject> mWearNoSkillObj;
  std::vector<engine::Ref<SkillItemUI>> mWearTalentItems;
  // Developer buttons.
  engine::Ref<engine::GameObject> mGMObj;
  engine::Ref<engine::GameObject> mGMRemoveBtn;
  // The level-up effect: a template, its parent and the copies made so far.
  engine::Ref<engine::GameObject> mLevelUpEffect;
  engine::Ref<engine::Transform> mLevelUpEffectParent;
  std::vector<engine::Ref<engine::GameObject>> mLevelUpEffectPool;

  // Shared ownership: the record stays alive while the dialog holds this pointer, even after other
  // owners let go of theirs. It is null until assigned, so test it before reading through it.
  std::shared_ptr<HeroMantisBaseInfo> mHeroMantisBaseInfo;
  // Empty until assigned. Calling an empty std::function throws std::bad_function_call, so test it
  // before the call.
  std::function<void()> mCallBack;
  bool mIsOwned = false;

  void Start() override;
  void OnDestroy() override;
  // The payload is untyped. An any_cast must name exactly the stored type: the pointer form
  // returns null on a mismatch, while the value form throws std::bad_any_cast.
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void ButtonClick(const std::string& param);
  void GMButtonClick(const std::string& parameter);
  // The uid is the same 64-bit key that heroes::Owned takes; that look-up returns null for a hero
  // the player does not have.
  void SelectMantis(int64_t uid);
  void Refresh();

 private:
  void UpStar();
  void UpLevel();
  void PlayLevelUpEffect();
  void RefreshSubsidiary();
};

// Holds old and new widgets side by side, so a value before the star-up has to be known as well as
// the one after it. It declares no message handler and no refresh method.
class HeroMantisUpStarDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::HeroMantisUpStarDialog;

  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Image> mQualityImg;
  engine::Ref<engine::Image> mNameBgImg;
  engine::Ref<engine::Image> mCarrerImg;
  engine::Ref<engine::Image> mRingImg;
  engine::Ref<HeroUISkeletonCtr> mHeroSkeleton;
  std::vector<engine::Ref<engine::Image>> mOldStarIcons;
  std::vector<engine::Ref<engine::Image>> mNewStarIcons;
  engine::Ref<engine::Text> mOldPowerTxt, mNewPowerTxt;
  engine::Ref<engine::Text> mOldHpTxt, mNewHpTxt;
  engine::Ref<engine::Text> mOldAttackTxt, mNewAttackTxt;
  std::vector<engine::Ref<engine::GameObject>> mStarEffects;
  engine::Ref<engine::GameObject> mMilestoneObj1;
  engine::Ref<engine::GameObject> mMilestoneObj2;
  engine::Ref<HeroMantisSkillItem> mMilestoneSkill1;
  engine::Ref<HeroMantisSkillItem> mMilestoneSkill2;

  void Start() override;
  void ButtonClick(const std::string& param);
};

class MantisHeroDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::MantisHeroDialog;

  engine::Ref<engine::GameObject> mItemTemplate;
  engine::Ref<engine::Transform> mContentParent;
  // Refs to the widgets of the gallery, apart from the template and the parent, which are single
  // objects.
  std::vector<engine::Ref<HeroMantisWidget>> mItems;

  void Start() override;
  void ButtonClick(const std::string& param);
};

}  // namespace game
