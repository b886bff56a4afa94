// The collection book, its entries, tabs and statue panel, and the small dialogs off it.
#include "game/collection/CollectionBook.hpp"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/anim/UiShortcuts.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/collection/CollectionHelpers.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/Log.hpp"
#include "game/model/AttributeType.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticAttribute.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticPublicAttribute.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/staticdata/StaticMantisBodyParts.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/MantisMarks.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetSprite;
using widgets::SetText;

namespace {

using collection::Has;

}  // namespace

// Four kinds have fixed names here; the rest come from the attribute table. A kind found in
// neither gives an empty string, so the label goes blank and no error is raised.
std::string CollectionAttributeName(int32_t attributeType) {
  switch (attributeType) {
    case 201: return TranslateText("生命");
    case 101: return TranslateText("攻击");
    case 9001: return TranslateText("移速");
    case 203: return TranslateText("攻速");
    default: break;
  }
  // Kinds the book's own table leaves out are named by the attribute table.
  const auto* row = StaticDataInterface::Attribute.GetAttribute(attributeType);
  return row ? TranslateText(row->Des) : std::string();
}

// Without a user the list is empty, and the book then shows its tabs as locked.
std::vector<int> CollectionUnlockQualities() {
  const UserModel* user = UserModel::Instance();
  if (!user) return {};
  return StaticDataInterface::Chapter.GetUnlockQuality(user->mChapterID);
}

// Counts down from 100 using the last entry alone, so the list's order matters. A list ending in
// 97 gives 3; one ending in 107 gives 0, as does a list with fewer than two entries. Start hides
// the star sign on 0.
int CollectionStarCount(const std::vector<int>& unlock) {
  if (unlock.size() > 1 && unlock.back() < 100) return 100 - unlock.back();
  return 0;
}

// The quality opens with a certain chapter, so the tip names the one before it, which the player
// has to pass: for chapter 5 it names chapter 4. If no such row exists, the general "not yet" text
// is used.
std::string CollectionLockedTabTip(int quality) {
  const int chapter = StaticDataInterface::Chapter.GetUnlockQualityChapter(quality);
  if (const auto* row = StaticDataInterface::Chapter.GetChapter(chapter - 1))
    return GameFunction::GetTranslationText("通过{level}解锁", "{level}", TranslateText(row->Name));
  return TranslateText("敬请期待");
}

// ---- tabs ----

void QulityTab::Refresh() {
  // The chosen state is part of the file name: quality 107 loads an icon ending in "107_1.png"
  // when chosen and "107_0.png" when not.
  SetSprite(_TabIconPath + std::to_string(_Qulity) + "_" + (_IsChoose ? "1" : "0") + ".png", _TabIcon);
}

// Marks only this tab. Clearing the tab chosen before is the caller's work, which TabClick does
// first so that two tabs are not lit together.
void QulityTab::Click(const std::function<void(int)>& callBack) {
  _IsChoose = true;
  Refresh();
  if (callBack) callBack(_Qulity);
}

void QulityTab::Reset() {
  _IsChoose = false;
  Refresh();
}

// Has to run before RefreshRed, which reads the flag stored here.
void QulityTab::RefreshUnlock(bool isUnlock) {
  mIsUnlock = isUnlock;
  SetActive(mLockObj, !isUnlock);
}

// The sign lights when at least one kind of this quality is collected but its reward is not yet
// claimed. A locked tab returns before its sign is touched.
void QulityTab::RefreshRed() {
  if (!mIsUnlock) return;
  const UserModel* user = UserModel::Instance();
  bool red = false;
  if (user)
    for (const auto* t : StaticDataInterface::MantisType.GetMantisTypeByQulity(_Qulity))
      if (Has(user->mSampleMantisTypeIDs, t->Id) && !Has(user->mSampleMantisTypeRewards, t->Id)) red = true;
  SetActive(RewardSign, red);
}

void QulityTab::ButtonClick() {
  if (mOnClick) mOnClick();
}

// ---- statue panel ----

void StatusUiObj::RefreshMantis() {
  const RunningManager* running = RunningManager::Instance;
  if (!running) return;
  for (const auto& [slot, propID] : running->mMantisStaues) {
    const auto* prop = StaticDataInterface::Props.GetProps(propID);
    if (!prop) continue;
    // Parameter counts from 1 and the sprite list from 0, so 1 means the first sprite. A 0, or a
    // number past the list, is skipped and the other pieces are still drawn.
    const int index = prop->Parameter - 1;
    if (index < 0 || index >= static_cast<int>(mMantisStatusSpriteRenders.size())) continue;
    SetSprite("Scene/MainScene/Res/" + prop->Icon + ".png", mMantisStatusSpriteRenders[size_t(index)], false);
  }
}

void StatusUiObj::SetShow(bool isShow) { gameObject()->SetActive(isShow); }

void StatusUiObj::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::CreateDialog(std::string(Constant::MantisStatusMsgDialog), nullptr, nullptr);
}

// Flashes the light over one statue piece: 0.1 seconds up, the sprites are swapped at full
// brightness, 0.1 seconds down, then callBack. If the prop or its light is not found the method
// returns at once and callBack is not called, so callers must not count on it.
void StatusUiObj::RefreshAnimLight(const std::string& propID, std::function<void()> callBack) {
  const auto* prop = StaticDataInterface::Props.GetProps(propID);
  if (!prop) return;
  const int index = prop->Parameter - 1;
  if (index < 0 || index >= static_cast<int>(mMantisStatusLightCanvasGs.size())) return;
  engine::CanvasGroup* layer = mMantisStatusLightCanvasGs[size_t(index)].get();
  if (!layer) return;
  layer->gameObject()->SetActive(true);
  layer->alpha = 0;
  // One flash at a time: the sequence member is shared by all the pieces.
  if (mSequeue) mSequeue->Kill(false);
  engine::Ref<StatusUiObj> self(this);
  engine::Ref<engine::CanvasGroup> ref(layer);
  mSequeue = engine::Sequence::Create();
  mSequeue->Append(engine::tween::Fade(layer, 1, 0.1f));
  mSequeue->AppendCallback([self] {
    // The shard list is read anew and drawn while the light is at its peak, which covers the
    // change of sprite.
    if (RunningManager::Instance) RunningManager::Instance->mMantisStaues = GameFunction::GetStatueShardID();
    if (StatusUiObj* s = self.get()) s->RefreshMantis();
  });
  mSequeue->Append(engine::tween::Fade(layer, 0, 0.1f));
  // Holds the light and the callback rather than the panel, so this step does not depend on the
  // panel still being there.
  mSequeue->AppendCallback([ref, callBack] {
    if (engine::CanvasGroup* l = ref.get()) l->gameObject()->SetActive(false);
    if (callBack) callBack();
  });
}

void StatusUiObj::OnDestroy() {
  if (mSequeue) mSequeue->Kill(false);
}

// ---- entries ----

void MantisHandbookItem::Awake() {
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_HANDBOOKITEMS, this);
}

// Ends what Awake registered, so the message manager does not keep calling an entry that is gone.
void MantisHandbookItem::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

// Serves the first fill, the reuse of a pooled entry and the refresh message alike, so it has to
// set everything that differs between kinds. An unknown id returns before mTypeID changes, and the
// entry keeps its former kind.
void MantisHandbookItem::Init(const std::string& mantisTypeID) {
  const auto* row = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
  if (!row) return;
  mTypeID = mantisTypeID;
  // Borrowed from the static table; the entry does not own it.
  _Data = row;
  SetText(_MantiName, TranslateText(row->Name));
  if (MantisUIRoot* figure = spineRoot.get()) figure->SetMantiParts(mantisTypeID, nullptr);
  SetSprite(_MantisCareerPath + std::to_string(row->CareerTendency) + ".png", _MantiCareer);
  SetSprite(_MantisQulityPath + std::to_string(row->Quality) + ".png", _MantiQulity);
  widgets::ShowSpecialMark(mYiOrZhenImg, row->SpecialUnits, widgets::OtherKindMark::Show);
  SetSprite(_MantisPath + "img_dizuo_dizuo" + std::to_string(row->SpecialUnits) + ".png", _DiZuo);
  SetSprite(_MantisZiZhiPath + std::to_string(GameFunction::GetSampleMantisZiZhiScore(mantisTypeID)) + ".png",
         mImageZiZhi, false);
  SetActive(mImageAlreadyYuHua, false);
  SetMask();
}

// Redraws what depends on the player's progress. The finished mark needs the kind to be collected;
// the reward sign also needs its reward to be unclaimed, so it goes out after claiming while the
// mark stays.
void MantisHandbookItem::SetMask() {
  const UserModel* user = UserModel::Instance();
  if (!user || mTypeID.empty()) return;
  const bool collected = Has(user->mSampleMantisTypeIDs, mTypeID);
  if (MantisUIRoot* figure = spineRoot.get()) {
    figure->SetShowOrHide(true);
    figure->SetMantisLight(mTypeID);
  }
  SetActive(mHaveFinishedObj, collected);
  SetActive(mRewardGetObj, collected && !Has(user->mSampleMantisTypeRewards, mTypeID));
}

void MantisHandbookItem::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::CreateDialog(std::string(Constant::MantisHandbookInfoDialog),
                              std::make_shared<ParamMap>(ParamMap{{"MantisHandbookInfo", mTypeID}}), nullptr);
}

void MantisHandbookItem::CareerClick() {
  DialogManager::CreateDialog(std::string(Constant::MantisCarrerDialog), nullptr, nullptr);
}

void MantisHandbookItem::PartClick(int index) {
  // The index comes from the button, and an entry may have fewer part ids than buttons, so others
  // are ignored.
  if (index < 0 || index >= static_cast<int>(_MantisPositionsID.size())) return;
  DialogManager::CreateDialog(std::string(Constant::MantisHandbookPartDialog),
                              std::make_shared<ParamMap>(ParamMap{{"MantisPartID", _MantisPositionsID[size_t(index)]}}),
                              nullptr);
}

void MantisHandbookItem::MessageCallbackHandler(const std::string& route, const std::any&) {
  // An entry that has not been given a kind yet has nothing to redraw.
  if (route == Constant::MSG_NOTIFY_REFRESH_HANDBOOKITEMS && !mTypeID.empty()) Init(mTypeID);
}

// ---- the book ----

void MantisHandbookDialog::Start() {
  if (StatusUiObj* statue = statusUiObj.get()) statue->RefreshMantis();
  // Bonus lines: the attribute kinds every collected type may add, named by the first type.
  if (const auto* first = StaticDataInterface::MantisType.GetMantisType("Mantis1")) {
    const auto& types = first->SampleAddAttributyeType;
    // Runs only as far as the shorter of the labels and the table's kinds, so surplus labels keep
    // their text.
    for (size_t i = 0; i < mAttributyeTypes.size() && i < types.size(); ++i) {
      SetText(mAttributyeTypes[i], CollectionAttributeName(types[i]));
      const float sum = GameFunction::GetMantisAttributeBySample(static_cast<AttributeType>(types[i]));
      // Rounds up, unlike the canteen's percentages: a bonus of 0.123 becomes 12.3 and shows as
      // "+13%".
      if (i < mAttributyeValues.size())
        SetText(mAttributyeValues[i], "+" + std::to_string(static_cast<int>(std::ceil(100.f * sum))) + "%");
    }
  }
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_HANDBOOKITEMS, this);

  const std::any special = GetParameter("isSpecail");
  // A missing parameter or one of another type counts as false, and the book opens without the
  // unlock layer.
  const bool isSpecial = std::any_cast<bool>(&special) && std::any_cast<bool>(special);
  const std::any callBack = GetParameter("callBack");
  if (const auto* f = std::any_cast<std::function<void()>>(&callBack)) mCallBack = *f;
  SetActive(lockAnimation, isSpecial);
  int quality = 107;
  if (isSpecial) {
    // The newly unlocked quality picks the tab to open on; its number is compared with each tab's
    // _Qulity below.
    quality = RunningManager::Instance ? static_cast<int>(RunningManager::Instance->mNewUnlockQualityType) : 107;
    StartSchedulerOnce([this] { PlayUnlockAnimation(); }, 0.21f);
  }

  const std::vector<int> unlock = CollectionUnlockQualities();
  SetActive(mUnlockStarObj, false);
  if (const int stars = CollectionStarCount(unlock)) {
    SetActive(mUnlockStarObj, true);
    SetText(mUnlockStarTxt, std::to_string(stars));
  }
  for (size_t i = 0; i < _QulityTabs.size(); ++i) {
    QulityTab* tab = _QulityTabs[i].get();
    if (!tab) continue;
    // The choice is written directly instead of through Click, so the list is built once, by
    // ShowQuality after the loop.
    tab->_IsChoose = tab->_Qulity == quality;
    tab->Refresh();
    // The lock state goes first, because RefreshRed does nothing while the tab is locked.
    tab->RefreshUnlock(std::find(unlock.begin(), unlock.end(), tab->_Qulity) != unlock.end());
    tab->RefreshRed();
    tab->mOnClick = [this, i] { TabClick(i); };
  }
  ShowQuality(quality);
  SetText(mTextTotalSorce, std::to_string(GameFunction::GetSampleMantisBreedTotalScore()));
}

// Plays the unlock figure once, then hides it and fades its layer out over 0.2 seconds. Every
// route ends in the layer being switched off, so it cannot stay over the book when a part is
// missing.
void MantisHandbookDialog::PlayUnlockAnimation() {
  engine::Ref<MantisHandbookDialog> self(this);
  auto fade = [self] {
    MantisHandbookDialog* d = self.get();
    if (!d) return;
    if (engine::SkeletonGraphic* s = d->skeletonGraphic.get()) s->gameObject()->SetActive(false);
    engine::CanvasGroup* group = d->mLockCanvasGroup.get();
    // With no canvas group there is nothing to fade, so the layer is switched off directly.
    if (!group) return SetActive(d->lockAnimation, false);
    d->mFade = engine::Sequence::Create();
    d->mFade->Append(engine::tween::Fade(group, 0, 0.2f));
    d->mFade->AppendCallback([self] {
      if (MantisHandbookDialog* dd = self.get()) SetActive(dd->lockAnimation, false);
    });
  };
  engine::SkeletonGraphic* skeleton = skeletonGraphic.get();
  auto* state = skeleton ? skeleton->animationState() : nullptr;
  auto entry = state ? state->SetAnimation(0, "animation", false) : nullptr;
  // Without the figure's animation the layer fades at once rather than staying over the book.
  if (!entry) return fade();
  entry->Complete = [fade](engine::TrackEntry&) { fade(); };
}

void MantisHandbookDialog::OnDestroy() {
  // The new unlock counts as seen once the book closes, however it was opened.
  if (RunningManager::Instance) RunningManager::Instance->mNewUnlockQualityType = QualityType::None;
  MessageManager::Instance().RemoveListenerAll(this);
  if (mFade) mFade->Kill(false);
}

void MantisHandbookDialog::ButtonClick(const std::string& name) {
  if (name != "Close") return;
  UiHooks::PlayDefaultClickSound();
  // Copied to a local first, because the member belongs to the dialog that the next line destroys.
  std::function<void()> callBack = mCallBack;
  DialogManager::DestroyDialog(this);
  if (callBack) callBack();
}

// A locked tab answers with its tip and the current choice stays. Pressing the chosen tab only
// makes the sound, which avoids rebuilding the same list. Otherwise the old tab is reset before
// the new one is marked and its quality shown.
void MantisHandbookDialog::TabClick(size_t index) {
  QulityTab* tab = index < _QulityTabs.size() ? _QulityTabs[index].get() : nullptr;
  if (!tab) return;
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Sound/UI_ClickTab.mp3");
  if (!tab->mIsUnlock) return DialogManager::AddTipDialog(CollectionLockedTabTip(tab->_Qulity));
  if (tab->_IsChoose) return;
  for (auto& other : _QulityTabs)
    if (QulityTab* t = other.get(); t && t->_IsChoose) t->Reset();
  tab->Click([this](int quality) { ShowQuality(quality); });
}

// Reuses entries as a pool: all are hidden, then each kind takes the first hidden one, and a new
// entry is made only when none is left. With 12 entries, a quality of 8 kinds leaves 4 hidden, and
// one of 15 kinds adds 3.
void MantisHandbookDialog::ShowQuality(int quality) {
  for (auto& item : _MantisLists)
    if (MantisHandbookItem* i = item.get()) i->gameObject()->SetActive(false);
  for (const auto* row : StaticDataInterface::MantisType.GetMantisTypeByQulity(quality)) {
    MantisHandbookItem* free = nullptr;
    // Free means not active in the hierarchy, so this relies on the list's parents being active;
    // under a hidden parent an entry just filled would look free again.
    for (auto& item : _MantisLists)
      if (MantisHandbookItem* i = item.get(); i && !i->gameObject()->activeInHierarchy()) {
        free = i;
        break;
      }
    if (!free) {
      engine::GameObject* prefab = mItemTemplate.get();
      if (!prefab) return;
      engine::GameObject* go = engine::Instantiate(prefab, mItemParent.get());
      // Switched off at first, so a new entry goes through the same activation and Init as a
      // reused one.
      go->SetActive(false);
      free = go->GetComponent<MantisHandbookItem>();
      if (!free) return;
      // Entries stay in the list for later qualities, so it grows to the largest number shown at
      // once.
      _MantisLists.emplace_back(free);
    }
    free->gameObject()->SetActive(true);
    free->Init(row->Id);
  }
}

void MantisHandbookDialog::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route != Constant::MSG_NOTIFY_REFRESH_HANDBOOKITEMS) return;
  // Only the tabs' signs are updated here; the entries listen for the same message and redraw
  // themselves.
  for (auto& tab : _QulityTabs)
    if (QulityTab* t = tab.get()) t->RefreshRed();
}

// ---- small dialogs ----

void MantisCarrerDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

void MantisHandbookPartDialog::Start() {
  const std::any part = GetParameter("MantisPartID");
  // Without a string parameter the id keeps its earlier value, and the lookup below decides
  // whether it can be shown.
  if (const auto* id = std::any_cast<std::string>(&part)) mMantisPartID = *id;
  const auto* row = StaticDataInterface::MantisBodyParts.GetMantisPart(mMantisPartID);
  // An unknown part is logged and the labels are left alone, since they all read from this row.
  if (!row) {
    engine::Log::Error("MantisHandbookPartDialog: no body part " + mMantisPartID);
    return;
  }
  if (GoodsItem* item = goodsItem.get()) item->InitMantisPart(mMantisPartID, false);
  SetText(mNameText, TranslateText(row->Name));
  SetText(mHPNum, std::to_string(row->HP));
  SetText(mAttackNum, std::to_string(row->ATK));
}

void MantisHandbookPartDialog::ButtonClick(const std::string& name) {
  if (name == "Back") DialogManager::DestroyDialog(this);
}

}  // namespace game
