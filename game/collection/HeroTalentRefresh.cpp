// The hero talent refresh dialog.
#include "game/collection/HeroTalentRefresh.hpp"

#include <algorithm>
#include <any>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/collection/CollectionHelpers.hpp"
#include "game/core/Log.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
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

using collection::kEnough;
using collection::kShort;

using collection::OwnedHero;

}  // namespace

// Parameters that are absent or of another type leave the defaults, so a missing uid stays 0 and
// Build then logs an unknown hero.
void TalentRefreshDialog::Start() {
  const std::any uid = GetParameter("mantisUid");
  if (const auto* v = std::any_cast<int64_t>(&uid)) mMantisUid = *v;
  const std::any cb = GetParameter("callBack");
  if (const auto* f = std::any_cast<std::function<void()>>(&cb)) mCallBack = *f;
  Build();
}

// The stage is not kept in a flag of its own; it is read from the object that Build hides and a
// successful Refresh shows.
bool TalentRefreshDialog::InDecision() const { return mDecisionObj && mDecisionObj->activeSelf(); }

// Copies the talents from the user model at each call, so the result follows the hero's current
// state. It is empty both for a hero without talents and for one that is not owned.
std::vector<TalentInfo> TalentRefreshDialog::HeroTalents() const {
  std::vector<TalentInfo> out;
  if (auto hero = OwnedHero(mMantisUid))
    for (const auto& [id, talent] : hero->talentInfos)
      if (talent) out.push_back(*talent);
  return out;
}

// Puts the dialog back to the prepare stage; it runs at the start, after a successful save and on
// cancel. It does not clear the locks, so Save and Cancel empty that list before calling it.
void TalentRefreshDialog::Build() {
  SetActive(mPrepareObj, true);
  SetActive(mDecisionObj, false);
  auto hero = OwnedHero(mMantisUid);
  if (!hero) {
    Log::Error("不存在的" + std::to_string(mMantisUid));
    return;
  }
  // Must be set before RefreshCost, which finds the material to pay with by this id.
  mID = hero->ID;
  if (MantisHeroUIRoot* portrait = mMantisHeroUIRoot.get()) portrait->InitMantisHero(mID);
  const auto talents = HeroTalents();
  SetActive(mHaveTalentObj, !talents.empty());
  SetActive(mNoTalentObj, talents.empty());
  engine::Ref<TalentRefreshDialog> self(this);
  for (size_t i = 0; i < mSkillItemUis.size(); ++i) {
    SkillItemUI* icon = mSkillItemUis[i].get();
    if (!icon) continue;
    icon->gameObject()->SetActive(i < talents.size());
    if (i >= talents.size()) continue;
    icon->Init(talents[i], [self](const std::string& id, int level) {
      if (TalentRefreshDialog* d = self.get()) d->Choose(id, level);
    });
  }
  // Without this, a hero that has no talents would keep the previous selection, and Lock relies on
  // an empty id to see that nothing is chosen.
  mCurChoosetTalentID.clear();
  if (!talents.empty()) Choose(talents.front().Id, talents.front().level);
  RefreshCost();
  // Comes last because the marks depend on which icons are active and which talent ids they were
  // given above.
  RefreshLockMarks();
}

// The previous icon is found through the old id, so its light goes out before the id changes. Only
// the first icon with matching id and level is lit.
void TalentRefreshDialog::Choose(const std::string& id, int level) {
  for (const auto& ref : mSkillItemUis)
    if (SkillItemUI* icon = ref.get(); icon && icon->CurSkillID() == mCurChoosetTalentID) icon->SetLight(false);
  mCurChoosetTalentID = id;
  for (const auto& ref : mSkillItemUis) {
    SkillItemUI* icon = ref.get();
    if (icon && icon->CurSkillID() == id && icon->CurLevel() == level) {
      icon->SetLight(true);
      break;
    }
  }
  SetText(mDesTxt, StaticDataInterface::Talent.GetTalentDescription(id, level));
  // The images show what the next press of Lock would do, not the present state: a locked talent
  // shows mImageUnlock and a free one mImageLock.
  const bool locked = IsLocked(id);
  SetActive(mImageUnlock, locked);
  SetActive(mImageLock, !locked);
}

// Compares ids only, so the level stored with the lock plays no part.
bool TalentRefreshDialog::IsLocked(const std::string& id) const {
  return std::any_of(mCurLockTalentInfoList.begin(), mCurLockTalentInfoList.end(),
                     [&](const TalentInfo& t) { return t.Id == id; });
}

// Switches the lock of the selected talent on or off. The purchase check comes first, so it covers
// releasing a lock as well as setting one.
void TalentRefreshDialog::Lock() {
  if (!GameFunction::IsBuyTempleEnergy()) {
    DialogManager::AddTipDialog(TranslateText("购买神殿注能即可锁定天赋"));
    return;
  }
  if (mCurChoosetTalentID.empty()) return;
  if (IsLocked(mCurChoosetTalentID)) {
    std::erase_if(mCurLockTalentInfoList, [&](const TalentInfo& t) { return t.Id == mCurChoosetTalentID; });
    SetActive(mImageLock, true);
    SetActive(mImageUnlock, false);
  } else {
    // The talent is read from the hero, so the locked copy carries the level it has now. If the
    // hero no longer holds it, nothing is locked and the display stays unchanged.
    auto hero = OwnedHero(mMantisUid);
    const auto* held = hero ? hero->talentInfos.Find(mCurChoosetTalentID) : nullptr;
    if (!held || !*held) return;
    mCurLockTalentInfoList.push_back(**held);
    SetActive(mImageLock, false);
    SetActive(mImageUnlock, true);
  }
  // The price depends on the number of locks, so both directions end with a new price and new
  // marks.
  RefreshCost();
  RefreshLockMarks();
}

// Fills one side of the comparison by index and hides the icons left over. No selection callback
// is passed, so clicks here do not reach Choose.
void TalentRefreshDialog::ShowList(const std::vector<engine::Ref<SkillItemUI>>& icons,
                                   const std::vector<TalentInfo>& talents) {
  for (size_t i = 0; i < icons.size(); ++i) {
    SkillItemUI* icon = icons[i].get();
    if (!icon) continue;
    icon->gameObject()->SetActive(i < talents.size());
    if (i < talents.size()) icon->Init(talents[i], false);
  }
}

// Sends the locked talents along and moves to the decision stage only on success; on failure the
// prepare stage and the locks remain. The result is merely held in mNewTalentInfoList until Save
// submits it.
void TalentRefreshDialog::Refresh() {
  engine::Ref<TalentRefreshDialog> self(this);
  ApiHelper::HeroMantisStartUpTalent(mMantisUid, false, mCurLockTalentInfoList,
                                     [self](int32_t code, const ApiHelper::TalentList& rolled) {
                                       TalentRefreshDialog* d = self.get();
                                       if (!d || code != 0) return;
                                       d->mNewTalentInfoList = rolled;
                                       SetActive(d->mPrepareObj, false);
                                       SetActive(d->mDecisionObj, true);
                                       // The old set is read from the user model after the roll
                                       // has arrived. This depends on the model still holding the
                                       // previous talents, as the new ones are handed over only in
                                       // Save.
                                       d->ShowList(d->mSkillItemUIListOld, d->HeroTalents());
                                       d->ShowList(d->mSkillItemUIListNew, rolled);
                                       // The price went with the roll; the held count drops now.
                                       d->RefreshCost();
                                     });
}

// Submits the whole new set in one request. A failure leaves the decision stage and the roll in
// place, so saving can be tried again.
void TalentRefreshDialog::Save() {
  engine::Ref<TalentRefreshDialog> self(this);
  ApiHelper::HeroMantisReplaceTalent(mMantisUid, mNewTalentInfoList, [self](int32_t code) {
    TalentRefreshDialog* d = self.get();
    if (!d || code != 0) return;
    // The locks belong to the set just replaced. They must be gone before Build, which would
    // otherwise price the next roll with them.
    d->mCurLockTalentInfoList.clear();
    d->mNewTalentInfoList.clear();
    if (d->mCallBack) d->mCallBack();
    // The callback may have closed the dialog, so the Ref is asked again before rebuilding.
    if ((d = self.get())) d->Build();
  });
}

// Shows the amount held, a slash and the price, which is worked out from the number of locked
// talents.
void TalentRefreshDialog::RefreshCost() {
  const std::string material = GameFunction::GetHeroMantisTalentMaterial(mID);
  const int64_t held = UserModel::Instance()->GetPropCount(material);
  const int64_t cost =
      GameFunction::GetHeroMantisRefreshTalentUseCount(static_cast<int32_t>(mCurLockTalentInfoList.size()));
  SetText(mCostTxt, GameFunction::GetScienceNumber(held) + "/" + GameFunction::GetScienceNumber(cost));
  // The check takes the change in stock, so the price is passed as a negative: a price of 5 goes
  // in as -5. The answer only selects the text colour and does not stop a refresh.
  if (engine::Text* t = mCostTxt.get()) t->color = ApiHelper::PropsIsEnough(material, -cost, false) ? kEnough : kShort;
}

// All marks are cleared first, so that a released lock loses its mark. Hidden icons are then
// skipped because they may still carry the id of an earlier talent. Despite the name,
// SetUnlock(true) is applied to the locked ones.
void TalentRefreshDialog::RefreshLockMarks() {
  for (const auto& ref : mSkillItemUis)
    if (SkillItemUI* icon = ref.get()) icon->SetUnlock(false);
  for (const auto& ref : mSkillItemUis)
    if (SkillItemUI* icon = ref.get(); icon && icon->gameObject()->activeSelf() && IsLocked(icon->CurSkillID()))
      icon->SetUnlock(true);
}

void TalentRefreshDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "Close") {
    DialogManager::DestroyDialog(this);
  } else if (param == "Lock") {
    Lock();
  } else if (param == "Refresh") {
    Refresh();
  } else if (param == "Save") {
    Save();
  } else if (param == "Cancel") {
    // Dropping the roll needs no request, since it was never submitted. The locks go with it, so
    // the rebuilt prepare stage starts at the price for none.
    mCurLockTalentInfoList.clear();
    mNewTalentInfoList.clear();
    Build();
  }
}

}  // namespace game
