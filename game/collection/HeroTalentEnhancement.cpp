// The talent enhancement pick, its entries and the talent abandonment choice.
#include "game/collection/HeroTalentEnhancement.hpp"

#include <any>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/collection/CollectionHelpers.hpp"
#include "game/core/Log.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/MantisMsg.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetText;

namespace {

using collection::OwnedHero;

// The pointer form of any_cast gives null instead of throwing, so a parameter that is absent or of
// another type reads as 0. The match is on the exact type: a uid stored as a plain int would also
// come back as 0.
int64_t UidParameter(const BaseDialog& d) {
  const std::any v = d.GetParameter("mantisUid");
  const auto* uid = std::any_cast<int64_t>(&v);
  return uid ? *uid : 0;
}

// The value must have been stored as std::function<void()> itself; a bare lambda put into the
// parameters would not match and would be dropped without notice. Otherwise an empty function
// comes back, so users of the result test it before calling.
std::function<void()> CallBackParameter(const BaseDialog& d) {
  const std::any v = d.GetParameter("callBack");
  const auto* f = std::any_cast<std::function<void()>>(&v);
  return f ? *f : std::function<void()>{};
}

}  // namespace

// ---------------------------------------------------------------- entry

void TalentTypeItem::Init(const TalentInfo& talent, std::function<void(const TalentInfo*)> callBack) {
  // The talent is copied because ButtonClick hands out a pointer to this member. That pointer
  // stays independent of the vector the talent came from, which the dialog replaces after a
  // re-roll.
  mTalentInfo = talent;
  mCallBack = std::move(callBack);
  if (SkillItemUI* icon = mSkillItemUI.get()) icon->Init(talent, false);
  // The talent's level selects the background, so level 3 loads img_shenpin_tianfudi3.png. Each
  // level that can be offered needs an image with that number.
  if (mBgImg)
    RunaHelper::UpdateSprite(
        "Common/ImageRes/SkillQuality/img_shenpin_tianfudi" + std::to_string(talent.level) + ".png", mBgImg, false);
  SetText(mDesTxt, StaticDataInterface::Talent.GetTalentDescription(talent.Id, talent.level));
}

void TalentTypeItem::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  // An entry without a talent id reports null, which ChooseTalent answers with a tip instead of a
  // request.
  if (mCallBack) mCallBack(mTalentInfo.Id.empty() ? nullptr : &mTalentInfo);
}

// ---------------------------------------------------------------- pick

void TalentEnhancementDialog::Start() {
  mMantisUid = UidParameter(*this);
  mCallBack = CallBackParameter(*this);
  const std::any offered = GetParameter("talentInfos");
  // Without a list of the expected type mTalentInfos stays empty, and ShowTalents then hides the
  // entries.
  if (const auto* list = std::any_cast<std::vector<TalentInfo>>(&offered)) mTalentInfos = *list;
  DataAnalyticsManager::OnRewardVideoButtonShow(DataConstant::AdPosition_AdChange_Talents);
  // An unknown hero is only logged and the offer is still shown. ChooseTalent looks the hero up
  // again and stops there if it is missing.
  if (!OwnedHero(mMantisUid)) Log::Error("不存在的" + std::to_string(mMantisUid));
  ShowTalents(false);
}

// The tweens act on the entries' transforms, so those still running are stopped before the dialog
// goes away.
void TalentEnhancementDialog::OnDestroy() {
  for (auto& t : mGrowTweens)
    if (t) t->Kill(false);
  mGrowTweens.clear();
}

// Binds the entries to mTalentInfos by index, at opening without growth and after a re-roll with
// it. Tweens from an earlier call are killed first, so that two of them never drive the same
// entry's scale.
void TalentEnhancementDialog::ShowTalents(bool grow) {
  engine::Ref<TalentEnhancementDialog> self(this);
  for (auto& t : mGrowTweens)
    if (t) t->Kill(false);
  mGrowTweens.clear();
  for (size_t i = 0; i < mTalentTypeItems.size(); ++i) {
    TalentTypeItem* item = mTalentTypeItems[i].get();
    if (!item) continue;
    // Entries past the end of the offer are hidden: with three entries and two talents, index 2 is
    // switched off and skipped.
    item->gameObject()->SetActive(i < mTalentInfos.size());
    if (i >= mTalentInfos.size()) continue;
    // The callback holds a Ref and asks it at each click, so a click that arrives after the dialog
    // is gone does nothing.
    item->Init(mTalentInfos[i], [self](const TalentInfo* t) {
      if (TalentEnhancementDialog* d = self.get()) d->ChooseTalent(t);
    });
    if (!grow) continue;
    // Growth has to start from zero scale. With a length of 0.3 and delays of 0, 0.1 and 0.2, the
    // third entry reaches full size at 0.5.
    item->transform()->SetLocalScale({0, 0, 1});
    // The first three grow in one after another.
    if (i < 3)
      mGrowTweens.push_back(engine::tween::Scale(item->transform(), 1.f, 0.3f)->SetDelay(0.1f * static_cast<float>(i)));
  }
}

// Takes one of three paths: a talent the hero already holds is replaced by the offered one, a new
// talent goes into a free place, and a new talent for a full hero is passed on to
// TalentAbandonmentDialog. The hero is looked up at each pick, so the decision rests on its
// current talents.
void TalentEnhancementDialog::ChooseTalent(const TalentInfo* talent) {
  if (!talent) {
    DialogManager::AddTipDialog(TranslateText("请选择天赋"));
    return;
  }
  auto hero = OwnedHero(mMantisUid);
  if (!hero) return;
  std::string remove;
  // Find gives a pointer to a stored pointer, and both can be null, hence the double test.
  if (const auto* held = hero->talentInfos.Find(talent->Id); held && *held) {
    // The limit is compared with the level the hero holds, not the level on offer.
    if ((*held)->level >= StaticDataInterface::Configs.GetIntDataById("TalentMaxLevel")) {
      DialogManager::AddTipDialog(TranslateText("选择的天赋已经达到最高级"));
      return;
    }
    // Naming the same id as the one to remove keeps the talent count unchanged, which is why this
    // case comes before the check for a full hero. For a free place the string stays empty.
    remove = talent->Id;
  } else if (static_cast<int32_t>(hero->talentInfos.size()) >= Constant::HeroMantisMaxTalentCount) {
    engine::Ref<TalentEnhancementDialog> self(this);
    auto params = std::make_shared<ParamMap>();
    (*params)["mantisUid"] = mMantisUid;
    (*params)["chooseTalentInfo"] = *talent;
    (*params)["callBack"] = std::function<void()>([self] {
      // Run by the abandonment dialog once its replacement has succeeded. The opener's callback
      // comes first and may itself close this dialog, so the Ref is asked again before destroying
      // it.
      TalentEnhancementDialog* d = self.get();
      if (!d) return;
      if (d->mCallBack) d->mCallBack();
      if ((d = self.get())) DialogManager::DestroyDialog(d);
    });
    DialogManager::CreateDialogOrTip(Constant::TalentAbandonmentDialog, params);
    // No request is sent from here; the abandonment dialog sends it when the player has chosen
    // what to drop. Until then this dialog stays open, so closing the other one leads back to the
    // offer.
    return;
  }
  engine::Ref<TalentEnhancementDialog> self(this);
  ApiHelper::HeroMantisReplaceTalent(mMantisUid, *talent, remove, [self](int32_t code) {
    TalentEnhancementDialog* d = self.get();
    // On a failed request the dialog stays open and the player can pick again.
    if (!d || code != 0) return;
    if (d->mCallBack) d->mCallBack();
    DialogManager::AddTipDialog(TranslateText("成功获得天赋"));
    if ((d = self.get())) DialogManager::DestroyDialog(d);
  });
}

void TalentEnhancementDialog::AdChange() {
  if (mIsAdChanged) {
    DialogManager::AddTipDialog(TranslateText("本次刷新结束"));
    return;
  }
  engine::Ref<TalentEnhancementDialog> self(this);
  GameFunction::ShowRewardAd(DataConstant::AdPosition_AdChange_Talents, [self] {
    TalentEnhancementDialog* d = self.get();
    if (!d) return;
    // The list of locked talents is empty here, unlike in TalentRefreshDialog, so no talent is
    // held back from the roll. If the request fails, mIsAdChanged stays false and the button can
    // be used again.
    ApiHelper::HeroMantisStartUpTalent(d->mMantisUid, true, {}, [self](int32_t code, const ApiHelper::TalentList& rolled) {
      TalentEnhancementDialog* dialog = self.get();
      if (!dialog || code != 0) return;
      // The one re-roll is spent only when a video paid for it.
      dialog->mIsAdChanged = true;
      // Index 1 holds the look of the used-up button, so the list needs at least two sprites; with
      // fewer the image is left as it is.
      if (dialog->mAdBtnBgSprites.size() > 1 && dialog->mAdBtnBgImg)
        RunaHelper::UpdateSprite(dialog->mAdBtnBgSprites[1], dialog->mAdBtnBgImg, false);
      if (dialog->mAdBtnIconSprites.size() > 1 && dialog->mAdBtnIconImg)
        RunaHelper::UpdateSprite(dialog->mAdBtnIconSprites[1], dialog->mAdBtnIconImg, false);
      // ShowTalents reads the member, so the new roll must be stored before the call.
      dialog->mTalentInfos = rolled;
      dialog->ShowTalents(true);
    });
  });
}

void TalentEnhancementDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "AdChange") AdChange();
  else if (param == "Close") DialogManager::DestroyDialog(this);
}

// ---------------------------------------------------------------- abandonment

void TalentAbandonmentDialog::Start() {
  mMantisUid = UidParameter(*this);
  mCallBack = CallBackParameter(*this);
  const std::any picked = GetParameter("chooseTalentInfo");
  if (const auto* t = std::any_cast<TalentInfo>(&picked)) mChooseTalentInfo = *t;
  auto hero = OwnedHero(mMantisUid);
  if (!hero) {
    Log::Error("不存在的" + std::to_string(mMantisUid));
    // Leaving here keeps mCurChoosetTalentID empty, which makes ThrowTalent do nothing.
    return;
  }
  if (SkillItemUI* icon = mChooseSkillItemUI.get()) icon->Init(mChooseTalentInfo, false);
  if (MantisHeroUIRoot* portrait = mMantisHeroUIRoot.get()) portrait->InitMantisHero(hero->ID);
  // Null entries are left out, so the talents fill the icons from the front without gaps.
  std::vector<TalentInfo> talents;
  for (const auto& [id, t] : hero->talentInfos)
    if (t) talents.push_back(*t);
  engine::Ref<TalentAbandonmentDialog> self(this);
  for (size_t i = 0; i < mSkillItemUis.size(); ++i) {
    SkillItemUI* icon = mSkillItemUis[i].get();
    if (!icon) continue;
    icon->gameObject()->SetActive(i < talents.size());
    if (i < talents.size())
      icon->Init(talents[i], [self](const std::string& id, int level) {
        if (TalentAbandonmentDialog* d = self.get()) d->Choose(id, level);
      });
  }
  // The first talent is preselected, so light, description and the target of ThrowTalent agree
  // from the start.
  if (!talents.empty()) Choose(talents.front().Id, talents.front().level);
}

// The old light is put out while mCurChoosetTalentID still names the previous choice; setting the
// id first would leave that icon lit. The new light needs id and level to match and goes to the
// first such icon.
void TalentAbandonmentDialog::Choose(const std::string& id, int level) {
  for (const auto& ref : mSkillItemUis)
    if (SkillItemUI* icon = ref.get(); icon && icon->CurSkillID() == mCurChoosetTalentID) icon->SetLight(false);
  mCurChoosetTalentID = id;
  for (const auto& ref : mSkillItemUis)
    if (SkillItemUI* icon = ref.get(); icon && icon->CurSkillID() == id && icon->CurLevel() == level) {
      icon->SetLight(true);
      break;
    }
  SetText(mDesTxt, StaticDataInterface::Talent.GetTalentDescription(id, level));
}

void TalentAbandonmentDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "Close") {
    DialogManager::DestroyDialog(this);
  } else if (param == "ThrowTalent") {
    if (mCurChoosetTalentID.empty()) return;
    engine::Ref<TalentAbandonmentDialog> self(this);
    // The talent picked in the enhancement dialog goes in and the highlighted one goes out. A
    // failure changes nothing here, so another talent can be tried.
    ApiHelper::HeroMantisReplaceTalent(mMantisUid, mChooseTalentInfo, mCurChoosetTalentID, [self](int32_t code) {
      TalentAbandonmentDialog* d = self.get();
      if (!d || code != 0) return;
      DialogManager::AddTipDialog(TranslateText("成功替换天赋"));
      // When opened from ChooseTalent, this runs the callback built there, which closes the pick
      // dialog. This dialog closes after it, through a fresh look at the Ref.
      if (d->mCallBack) d->mCallBack();
      if ((d = self.get())) DialogManager::DestroyDialog(d);
    });
  }
}

}  // namespace game
