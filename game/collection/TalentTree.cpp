// The talent tree dialog, its chance items and its help page.
#include "game/collection/TalentTree.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/collection/CollectionHelpers.hpp"
#include "game/core/Log.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticTalentLevel.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisSpineRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetText;

namespace {

using collection::kEnough;
using collection::kShort;

using collection::User;
// Shows the talent level, the chances it gives and the cost of the next one, and sends the upgrade
// requests. The dialog reads the level from the user model and hands each item its chances from
// the level table. Items compare a refresh with what they showed before and play an effect on a
// change, which their Update polls until it ends. Costs are redrawn when props change, and the
// timed state is redrawn every frame. The first refresh of an item must be its setup, as later
// ones count as changes.
const StaticTalentLevel& Levels() { return StaticDataInterface::TalentLevel; }

// Rounds down, so a chance is not shown higher than it is: 0.125 becomes 12.5 and then "12%".
std::string TalentChancePercent(float chance) {
  return std::to_string(static_cast<int>(std::floor(chance * 100.f))) + "%";
}

// A key absent from the map reads as zero, so an item without an entry still gets a number to
// show.
float Entry(const OrderedMap<int, float>& map, int k) {
  const float* v = map.Find(k);
  return v ? *v : 0.f;
}

// Backgrounds and icons keep the size the layout gave them.
void SetSpriteKeepSize(const std::string& path, const engine::Ref<engine::Image>& image) {
  if (image) RunaHelper::UpdateSprite(path, image, false);
}

void SetColor(const engine::Ref<engine::Text>& t, engine::Color c) {
  if (engine::Text* text = t.get()) text->color = c;
}

}  // namespace

// ---------------------------------------------------------------- effect

void TalentTreeEffect::Play() {
  engine::GameObject* go = mObj.get();
  // Each run gets a new flag. A completion left over from an earlier run writes to its own old
  // flag and cannot end this one.
  mFinished = std::make_shared<bool>(false);
  mPlaying = true;
  if (!go) {
    *mFinished = true;
    return;
  }
  go->SetActive(true);
  auto* spine = go->GetComponent<engine::SkeletonGraphic>();
  if (!spine) spine = go->AddComponent<engine::SkeletonGraphic>();
  spine->skeletonDataAsset = LoadSkeletonData(mSkeletonPath);
  // Stays null if the skeleton data, the animation state or the track entry is missing. All three
  // cases are handled by the one test below.
  engine::TrackEntryPtr entry;
  if (spine->skeletonDataAsset) {
    spine->Initialize(true);
    if (engine::AnimationState* state = spine->animationState()) entry = state->SetAnimation(0, "animation", false);
  }
  // Without its animation the effect ends at once rather than staying up.
  if (!entry) {
    *mFinished = true;
    return;
  }
  // The callback shares ownership of the flag and does not touch the effect itself, so it may fire
  // after the effect is gone.
  entry->Complete = [flag = mFinished](engine::TrackEntry&) { *flag = true; };
}

void TalentTreeEffect::Hide() {
  mPlaying = false;
  *mFinished = false;
  if (engine::GameObject* go = mObj.get()) {
    if (auto* spine = go->GetComponent<engine::SkeletonGraphic>())
      if (engine::AnimationState* state = spine->animationState()) state->ClearTrack(0);
    go->SetActive(false);
  }
}

// Reports the end of a run once. Hide clears both the playing mark and the flag, so the next call
// returns false until Play is used again.
bool TalentTreeEffect::TakeFinished() {
  if (!mPlaying || !*mFinished) return false;
  Hide();
  return true;
}

// ---------------------------------------------------------------- items

void TalentQPItem::Refresh(int k, float cur, float next) {
  const int level = User().mTalentSystemLevel;
  SetText(mCurTxt, TalentChancePercent(cur));
  SetText(mNextTxt, TalentChancePercent(next));
  // Items count from 1 and the unlock lookup from 0, so item 1 asks for index 0.
  const int unlock = Levels().IsUnlockQPLevel(k - 1);
  const std::string bg = "Common/ImageRes/SkillQuality/img_liebiao_tianfudi" + std::to_string(k) + ".png";
  if (!mIsInit) {
    // The first refresh only records whether the item is open, so opening the dialog plays no
    // unlock effect for items gained earlier.
    mIsUnlock = level >= unlock;
    SetSpriteKeepSize(bg, mQualityBgImg);
  }
  // There is no next level to compare with, so the arrow and the next chance are hidden along with
  // the lock.
  if (Levels().IsMaxLevel(level)) {
    SetSpriteKeepSize(bg, mQualityBgImg);
    SetActive(mLockObj, false);
    SetActive(mArrowObj, false);
    SetActive(mNextTxt, false);
  } else {
    SetText(mLockTxt, GameFunction::GetTranslationText(TranslateText("{level}级解锁"), "{level}", std::to_string(unlock)));
    const bool locked = level < unlock;
    SetActive(mLockObj, locked);
    SetActive(mCurTxt, !locked);
    SetActive(mNextTxt, !locked);
    SetActive(mArrowObj, !locked);
    // Plays only when the unlock happens while the item is on show. With an unlock level of 5, a
    // first refresh at level 4 records it as locked, and a refresh at 5 starts the effect. Setting
    // mIsUnlock keeps it from playing again.
    if (!locked && !mIsUnlock && mIsInit) {
      mIsUnlock = true;
      mUnlockEffect.mObj = mUnlockEffectObj;
      mUnlockEffect.Play();
    }
  }
  mIsInit = true;
}

// The result is not needed. The call is there to hide the effect once its animation has ended.
void TalentQPItem::Update() { mUnlockEffect.TakeFinished(); }

// The first call sets the colours, background and both texts. Later calls switch the lock and, for
// an open item with a changed chance, start the light.
void TalentNPItem::Refresh(int k, float chance) {
  // Kept before mProprity is overwritten, since the comparison below needs the old value.
  const float previous = mProprity;
  mIndex = k;
  mProprity = chance;
  const int level = User().mTalentSystemLevel;
  const int unlock = Levels().IsUnlockNPLevel(k - 1);
  SetText(mLockTxt, std::to_string(unlock) + TranslateText("级解锁"));
  const bool locked = level < unlock;
  SetActive(mLockObj, locked);
  SetActive(mProprityTxt, !locked);
  SetActive(mRemainTxt, !locked);
  if (mIsInit) {
    if (locked || chance == previous) return;
    // The new chance is written when the light has passed over it.
    mLightEffect.mObj = mLightEffectObj;
    mLightEffect.Play();
    return;
  }
  SetText(mRemainTxt, GameFunction::GetTranslationText(TranslateText("{number}个天赋"), "{number}", std::to_string(k)));
  // Neighbouring items alternate between two looks: item 1 uses entry 1, item 2 entry 0, item 3
  // entry 1 again. Lists that are too short leave the layout's own look.
  const size_t look = static_cast<size_t>(k % 2);
  if (look < mRemainTxtColor32s.size()) {
    SetColor(mRemainTxt, mRemainTxtColor32s[look]);
    SetColor(mLockTxt, mRemainTxtColor32s[look]);
  }
  if (look < mProprityColor32s.size()) SetColor(mProprityTxt, mProprityColor32s[look]);
  if (look < mBgSprites.size()) SetSpriteKeepSize(mBgSprites[look], mBgImg);
  SetText(mProprityTxt, TalentChancePercent(chance));
  mIsInit = true;
}

// Writes mProprity as it is now, so if the chance changed again during the light, the latest value
// appears.
void TalentNPItem::Update() {
  if (mLightEffect.TakeFinished()) SetText(mProprityTxt, TalentChancePercent(mProprity));
}

// ---------------------------------------------------------------- dialog

void TalentCultivationDialog::Start() {
  // The timed state is applied right after the main refresh, so the dialog does not wait for its
  // first Update to show the right panel.
  MessageManager::Instance().AddListener(Constant::MSG_UPDATE_PROPS, this);
  RefreshUI();
  RefreshTimedState();
}

void TalentCultivationDialog::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

void TalentCultivationDialog::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route != Constant::MSG_UPDATE_PROPS) return;
  // At the top level the cost groups are hidden, and RefreshCosts would switch them on again.
  if (!Levels().IsMaxLevel(User().mTalentSystemLevel)) RefreshCosts();
}

void TalentCultivationDialog::RefreshUI() {
  const int level = User().mTalentSystemLevel;
  const auto cur = Levels().GetTalentLevelWeightP(level);
  const auto next = Levels().GetTalentLevelWeightP(level + 1);
  for (size_t i = 0; i < mTalentQPItems.size(); ++i)
    if (TalentQPItem* item = mTalentQPItems[i].get()) {
      // The chance maps are keyed from 1 while the item vectors start at 0.
      const int k = static_cast<int>(i) + 1;
      item->Refresh(k, Entry(cur, k), Entry(next, k));
    }
  const auto counts = Levels().GetTalentNumWeightP(level);
  for (size_t i = 0; i < mTalentNpItems.size(); ++i)
    if (TalentNPItem* item = mTalentNpItems[i].get()) {
      const int k = static_cast<int>(i) + 1;
      item->Refresh(k, Entry(counts, k));
    }
  SetText(mLevelTxt, std::to_string(level));
  if (!Levels().IsMaxLevel(level)) {
    SetActive(mMaxObj, false);
    SetActive(mUpBtnObj, true);
    RefreshCosts();
    RefreshStage();
    return;
  }
  // At the top level the bar is set to its full width, and the costs, chapter notice and upgrade
  // button are hidden.
  SetActive(mMaxObj, true);
  if (engine::RectTransform* bar = mProcessFillRectTran.get())
    bar->SetSizeDelta({mMaxProcessFillWidth, bar->sizeDelta().y});
  SetActive(mUnlockObj, false);
  for (const auto& group : mPropObjs) SetActive(group, false);
  SetActive(mUpBtnObj, false);
}

void TalentCultivationDialog::RefreshStage() {
  const int level = User().mTalentSystemLevel;
  const auto* row = Levels().GetTalentLevelDataSafe(level);
  const auto* nextRow = Levels().GetTalentLevelDataSafe(level + 1);
  if (!row) return;
  // False on the last level of a stage, and also when there is no next row. The button label and
  // the success text then speak of a new stage instead of a level.
  const bool sameStage = nextRow && nextRow->Stage == row->Stage;
  const size_t look = sameStage ? 0 : 1;
  if (look < mUpBtnLabelSprites.size() && mUpBtnLabelImg)
    RunaHelper::UpdateSprite(mUpBtnLabelSprites[look], mUpBtnLabelImg, true);
  mRemainStr = sameStage ? "升级成功" : "升阶成功";
  const auto [first, last] = Levels().GetNextStageTalentLevel(row->Stage);
  // A stage of one level has no way to go: the bar shows it full.
  float width = mMaxProcessFillWidth;
  // The bar shows how far the level lies between the stage's first and last level. With first 10,
  // last 20 and level 14 it is 4/10 of the full width. The check for equal ends avoids a division
  // by zero, and the cap stops the bar outgrowing its frame.
  if (last != first)
    width = std::min(mMaxProcessFillWidth, mMaxProcessFillWidth * static_cast<float>(std::abs(level - first)) /
                                               static_cast<float>(last - first));
  if (engine::RectTransform* bar = mProcessFillRectTran.get()) bar->SetSizeDelta({width, bar->sizeDelta().y});
}

void TalentCultivationDialog::RefreshCosts() {
  const UserModel& user = User();
  const auto* row = Levels().GetTalentLevelDataSafe(user.mTalentSystemLevel);
  if (!row) return;
  bool enough = true;
  for (size_t i = 0; i < mPropObjs.size(); ++i) {
    // The layout may have more cost groups than the row has props. The surplus ones are hidden.
    const bool used = i < row->ConsumeProp.size();
    SetActive(mPropObjs[i], used);
    if (!used) continue;
    // A prop without a matching number costs 0, so it counts as affordable.
    const int64_t need = i < row->ConsumeNum.size() ? row->ConsumeNum[i] : 0;
    const bool has = user.GetPropCount(row->ConsumeProp[i]) >= need;
    enough = enough && has;
    if (i < mPropTxts.size()) {
      SetText(mPropTxts[i], GameFunction::GetScienceNumber(need));
      SetColor(mPropTxts[i], has ? kEnough : kShort);
    }
    const auto* prop = StaticDataInterface::Props.GetProps(row->ConsumeProp[i]);
    if (!prop) {
      Log::Error("Props表中不存在" + row->ConsumeProp[i]);
      // An unknown prop makes the upgrade count as not affordable and ends the loop, so later
      // groups are not updated.
      enough = false;
      break;
    }
    if (i < mPropImgs.size()) SetSpriteKeepSize("Common/ImageRes/Props/" + prop->UpLevelIcon + ".png", mPropImgs[i]);
  }
  const auto* chapter = StaticDataInterface::Chapter.GetChapter(row->ChapterUnlock);
  SetText(mUnlockTxt, GameFunction::GetTranslationText(TranslateText("通过{level}可升级"), "{level}",
                                                       chapter ? TranslateText(chapter->Name)
                                                               : std::to_string(row->ChapterUnlock)));
  // The player must be past the required chapter. A requirement of 5 blocks the upgrade while
  // mChapterID is 5 and lifts at 6.
  const bool gated = row->ChapterUnlock >= user.mChapterID;
  SetActive(mUnlockObj, gated);
  // Must come after the loop, which has just switched the used groups on. A blocked upgrade shows
  // the chapter notice in place of its costs.
  if (gated)
    for (const auto& group : mPropObjs) SetActive(group, false);
  // Entry 0 is used only when every cost is met and the chapter is passed. Either failing gives
  // entry 1.
  const size_t look = enough && !gated ? 0 : 1;
  if (look < mUpBtnBgSprites.size()) SetSpriteKeepSize(mUpBtnBgSprites[look], mUpBtnBgImg);
}

void TalentCultivationDialog::Update() {
  BaseDialog::Update();
  RefreshTimedState();
}

// Picks one of three panels from the upgrade status: the countdown while it is pending, the finish
// panel once completed, otherwise the common one. It repeats every frame, so a status change needs
// no message to appear here.
void TalentCultivationDialog::RefreshTimedState() {
  const UserModel& user = User();
  if (user.mTalentSystimeStatus == TaskStatus::Pending) {
    SetActive(mCommonObj, false);
    SetActive(mFinishObj, false);
    SetActive(mProcessBgObj, false);
    SetActive(mTimingObj, true);
    const int64_t remaining = user.mTalentSystemDownTime;
    const int64_t total = user.mTalentSystemTotalTime;
    SetText(mDownTimeTxt, Utils::GetTimeMS(remaining));
    Log::Debug("UserModel.Instance.mTalentSystemDownTime === " + std::to_string(remaining));
    Log::Debug("UserModel.Instance.mTalentSystemTotalTime === " + std::to_string(total));
    // Fills up as time runs out: 30 left of 120 gives 0.75. A total of zero shows a full ring
    // instead of dividing by zero.
    if (engine::Image* fill = mDownFillImg.get())
      fill->SetFillAmount(total > 0 ? 1.f - static_cast<float>(remaining) / static_cast<float>(total) : 1.f);
    const int64_t held = user.GetPropCount(std::string(Constant::SkipEggDownTime_ID));
    // Worked out from the time still left, so the shown price is renewed as the countdown runs.
    const int64_t need = GameFunction::GetSkipBreedEggDownTimePropCount(remaining);
    SetText(mSkipTxt, std::to_string(held) + "/" + std::to_string(need));
    SetColor(mSkipTxt, held >= need ? kEnough : kShort);
    return;
  }
  const bool completed = user.mTalentSystimeStatus == TaskStatus::Completed;
  SetActive(mTimingObj, false);
  SetActive(mProcessBgObj, true);
  SetActive(mCommonObj, !completed);
  SetActive(mFinishObj, completed);
}

void TalentCultivationDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  // The replies below may arrive after the dialog is closed, so they check this Ref before
  // touching it.
  engine::Ref<TalentCultivationDialog> self(this);
  if (param == "CloseBtn") {
    DialogManager::DestroyDialog(this);
  } else if (param == "MsgBtn") {
    DialogManager::CreateDialogOrTip(Constant::TalentCultivationMsgDialog);
  } else if (param == "UpBtn") {
    ApiHelper::UplevelTalentSystem([self](int32_t code) {
      TalentCultivationDialog* d = self.get();
      if (!d || code != 0) return;
      // The tip must come before RefreshUI, which rewrites mRemainStr for the level just reached.
      // With a status other than None the upgrade is not announced yet.
      if (User().mTalentSystimeStatus == TaskStatus::None) DialogManager::AddTipDialog(TranslateText(d->mRemainStr));
      d->RefreshUI();
    });
  } else if (param == "Finish") {
    // Ends a completed timed upgrade. A nonzero code leaves the dialog as it is, and on success
    // the whole view is redrawn, since the level and all chances may differ.
    ApiHelper::EndUplevelTalentSystem([self](int32_t code) {
      TalentCultivationDialog* d = self.get();
      if (!d || code != 0) return;
      DialogManager::AddTipDialog(TranslateText("升阶成功"));
      d->RefreshUI();
    });
  } else if (param == "Skip") {
    ApiHelper::SkipUpLevelTalentSystem([](int32_t code) {
      if (code == 0) DialogManager::AddTipDialog(TranslateText("升阶成功"));
    });
  }
}

void TalentCultivationMsgDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

}  // namespace game
