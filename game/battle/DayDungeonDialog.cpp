/*
 * Lists the daily dungeon kinds, opens one kind's difficulties to fight or sweep, and sells extra
 * entries for a video or diamonds. The list dialog creates its items one by one, and each item
 * opens the level dialog, which in turn opens the payment dialog. Each opened dialog gets the
 * dungeon type and a refresh callback as parameters. A purchase or sweep therefore updates the
 * level dialog through Changed and then the item in the list. The numbers come from the
 * DayDungeonChallengeInfo records in the user model, which the screens hold by shared pointer.
 */
#include "game/battle/DayDungeonDialog.hpp"

#include <algorithm>
#include <any>

#include "engine/assets/Template.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "game/staticdata/StaticDungeonType.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/PanelAnim.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

namespace {

// Continues the search behind the inserted value, so a value that contains the key isn't replaced
// again. The key must not be empty, as an empty one matches at every position and the loop
// wouldn't end.
std::string ReplaceEvery(std::string text, const std::string& key, const std::string& value) {
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
  return text;
}

// Fill3("挑战", 2, 3) gives "挑战（2/3）". The label goes in first, so a {1} or {2} inside it would be
// filled too.
std::string Fill3(const std::string& a, int32_t b, int32_t c) {
  return ReplaceEvery(ReplaceEvery(ReplaceEvery("{0}（{1}/{2}）", "{0}", a), "{1}", std::to_string(b)), "{2}",
                      std::to_string(c));
}

// Returns null without a user or a record for the type. The pointer shares the user model's
// record, so changes made in that record show up at the next refresh.
std::shared_ptr<DayDungeonChallengeInfo> ChallengeInfoOf(int32_t type) {
  UserModel* user = UserModel::Instance();
  if (!user) return nullptr;
  const auto* info = user->mDayGungeonInfos.Find(type);
  return info ? *info : nullptr;
}

std::string DungeonIcon(const std::string& icon) { return "Dialog/DayDungeonDialog/Res/" + icon + ".png"; }

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& group, bool on) {
  for (const auto& go : group) widgets::SetActive(go, on);
}

// Both the level dialog and the payment dialog read these two keys with any_cast, so the stored
// types must stay exactly int32_t and std::function<void()>.
std::shared_ptr<ParamMap> TypeAndCallBack(int32_t type, std::function<void()> callBack) {
  auto map = std::make_shared<ParamMap>();
  (*map)["DungeonType"] = type;
  (*map)["CallBack"] = std::move(callBack);
  return map;
}

}  // namespace

// ---- the list of kinds ----

int64_t DayDungeonDialog::SecondsToRefresh(int64_t timestampMs) {
  // Takes the clock time at UTC+8: at 23:59:50 ten seconds remain, and at 00:00:00 a full 86400.
  const DateTime now = Utils::TimestampToDateTime(timestampMs, 8);
  return 86400 - (int64_t{now.Hour()} * 3600 + now.Minute() * 60 + now.Second());
}

void DayDungeonDialog::Start() {
  // Called once directly, so the text is right before the first tick of the timer.
  UpdateCountdown();
  engine::Ref<DayDungeonDialog> self(this);
  StartScheduler(
      [self] {
        if (DayDungeonDialog* d = self.get()) d->UpdateCountdown();
      },
      1, -1);
  bool wait = false;
  const std::any anim = GetParameter("PlayAnim");
  // A missing parameter means no waiting. One of another type is logged and also treated as no
  // waiting.
  if (const auto* b = std::any_cast<bool>(&anim)) wait = *b;
  else if (anim.has_value()) engine::Log::Error("参数类型错误");
  // Back from a battle, the items wait for the transition mask to open.
  if (wait)
    StartSchedulerOnce(
        [self] {
          if (DayDungeonDialog* d = self.get()) d->CreateItems();
        },
        Constant::MaskTime);
  else
    CreateItems();
}

void DayDungeonDialog::UpdateCountdown() {
  widgets::SetText(mTxt, TranslateText("免费次数刷新时间：") + Utils::GetTimeDHMS(SecondsToRefresh(GameTimestampNow())));
}

void DayDungeonDialog::CreateItems() {
  if (PanelAnim* anim = mPanelAnim.get()) anim->StarAnim();
  // Starts the list afresh with the codes that have a dungeon row; a code without one leaves no
  // gap, because only found rows are added.
  mTypes.clear();
  if (const auto* group = StaticDataInterface::DungeonType.GetDungeonType(kDailyGroup))
    for (int32_t code : group->Dumgeons)
      if (const auto* row = StaticDataInterface::Dungeon.GetDayDungeonByType(code)) mTypes.push_back(row->Type);
  CreateItem(0);
}

// Makes one item and schedules the next after mCreatTime, so the items appear in turn. With three
// types it runs for 0, 1 and 2, and the call with 3 ends the chain. If the dialog is gone when the
// timer fires, the chain stops there too.
void DayDungeonDialog::CreateItem(size_t index) {
  if (index >= mTypes.size()) return;
  if (engine::GameObject* prefab = mItemPrefab.get()) {
    engine::GameObject* go = engine::Instantiate(prefab, mParent.get());
    go->SetActive(true);
    go->transform()->SetLocalScale({1, 1, 1});
    DayDungeonItem* item = go->GetComponent<DayDungeonItem>();
    mItems.emplace_back(item);
    if (item) item->Init(mTypes[index]);
  }
  engine::Ref<DayDungeonDialog> self(this);
  StartSchedulerOnce(
      [self, index] {
        if (DayDungeonDialog* d = self.get()) d->CreateItem(index + 1);
      },
      mCreatTime);
}

void DayDungeonDialog::ButtonClick() { DialogManager::DestroyDialog(this); }

// ---- one kind in the list ----

void DayDungeonItem::Init(int32_t id) {
  mType = id;
  mData = StaticDataInterface::Dungeon.GetDayDungeonByType(id);
  // Each failed lookup ends the setup early. ReInit checks mInfo for the same reason, as it can be
  // called later from the level dialog.
  if (!mData) return;
  mInfo = ChallengeInfoOf(id);
  if (!mInfo) {
    engine::Log::Error(ReplaceEvery("Usermodel中不存在的副本类型：{0}", "{0}", std::to_string(id)));
    return;
  }
  const auto* kind = StaticDataInterface::DungeonType.GetDataByDumgeon(id);
  if (!kind) {
    engine::Log::Error(ReplaceEvery("不存在的Type{0}", "{0}", std::to_string(id)));
    return;
  }
  mMaxFreeTimes = kind->EntryTimes;
  mClock = !GameFunction::IsUnlockFunction(mData->Unlock, false);
  // The limit covers both ways of buying, to match the sum of ad and diamond purchases that ReInit
  // displays: 2 by ad and 1 by diamonds give 3.
  mMaxPayTimes = StaticDataInterface::Configs.GetIntDataById("DungeonExtraTimes_Ads") +
                 StaticDataInterface::Configs.GetIntDataById("DungeonExtraTimes_Diamond");
  widgets::SetText(mName, TranslateText(mData->TypeName));
  widgets::SetActive(mTimesPanel, !mClock);
  widgets::SetActive(mClockPanel, mClock);
  widgets::SetSprite(DungeonIcon(mData->Icon), mIcon);
  // A locked kind shows its unlock condition in place of the entry counter.
  if (mClock) widgets::SetText(mClockTxt, StaticDataInterface::Unlock.GetUnlockDescription(mData->Unlock));
  else ReInit();
}

void DayDungeonItem::ReInit() {
  if (!mInfo || mClock) return;
  // Free entries are shown first, then entries that can be bought. With 1 of 2 free the text is
  // "挑战（1/2）"; with none free and 3 of 3 for sale, "购买（3/3）"; with nothing left, "挑战（0/2）" without
  // the green look.
  bool green = true;
  std::string text;
  if (mInfo->challenTimes > 0) {
    text = Fill3(TranslateText("挑战"), mInfo->challenTimes, mMaxFreeTimes);
  } else if (mInfo->addAdsTimes + mInfo->addDiamondTimes > 0) {
    text = Fill3(TranslateText("购买"), mInfo->addAdsTimes + mInfo->addDiamondTimes, mMaxPayTimes);
  } else {
    text = Fill3(TranslateText("挑战"), mInfo->challenTimes, mMaxFreeTimes);
    green = false;
  }
  widgets::SetSprite(GameFunction::BtnCommonImage(green), mBtn);
  widgets::SetText(mTimes, GameFunction::TxtCommonColor(green, text));
}

void DayDungeonItem::ButtonClick(const std::string& parameter) {
  if (parameter != "Challenge") return;
  engine::Ref<DayDungeonItem> self(this);
  // The list stays open underneath, so the item gives the level dialog a callback to redraw its
  // counter.
  DialogManager::CreateDialog(std::string(Constant::DayDungeonLevelDialog), TypeAndCallBack(mType, [self] {
                                if (DayDungeonItem* item = self.get()) item->ReInit();
                              }),
                              nullptr);
}

// ---- one kind's difficulties ----

void DayDungeonLevelDialog::Start() {
  const std::any type = GetParameter("DungeonType");
  if (const auto* v = std::any_cast<int32_t>(&type)) mID = *v;
  const std::any cb = GetParameter("CallBack");
  if (const auto* f = std::any_cast<std::function<void()>>(&cb)) mUpdateCallBack = *f;

  mInfo = ChallengeInfoOf(mID);
  if (!mInfo) engine::Log::Error(ReplaceEvery("数据中不存在的ID：{0}", "{0}", std::to_string(mID)));
  // The pair holds dungeon ids, not difficulties, so the highest difficulty has to be read from
  // the row of the second id.
  if (const auto range = StaticDataInterface::Dungeon.GetMaxPower(mID)) mMinMaxPower = *range;
  const auto* top = StaticDataInterface::Dungeon.GetDungeonData(mMinMaxPower.second);
  mMaxDifficult = top ? top->Difficult : 0;
  // The stored difficulty plus one is the one to play next, and what is shown is capped at the
  // highest. With 4 stored and a maximum of 10 both values are 5; with 10 stored mCurPower is 11
  // and mMyPower 10, so the top one then counts as a previous difficulty.
  mCurPower = (mInfo ? mInfo->difficult : 0) + 1;
  mMyPower = std::min(mCurPower, mMaxDifficult);
  mDungeonData = StaticDataInterface::Dungeon.GetDayDungeonLevel(mID, mMyPower);
  if (!mDungeonData) {
    engine::Log::Error(ReplaceEvery(ReplaceEvery("表中不存在的Type：{0},或Difficult：{1}", "{0}", std::to_string(mID)), "{1}",
                                    std::to_string(mInfo ? mInfo->difficult : 0)));
    return;
  }
  widgets::SetText(mName, TranslateText(mDungeonData->TypeName));
  widgets::SetSprite(DungeonIcon(mDungeonData->Icon), mIcon);
  RePowerInit();
  ReTimesInit();
}

void DayDungeonLevelDialog::RePowerInit() {
  // Looks the row up again, because the arrows change only mMyPower; the row, buttons and rewards
  // all follow from it.
  mDungeonData = StaticDataInterface::Dungeon.GetDayDungeonLevel(mID, mMyPower);
  if (!mDungeonData) return;
  const int32_t id = mDungeonData->ID;
  widgets::SetActive(mClearPreBtn, mMinMaxPower.first < id);
  widgets::SetActive(mLeft, mMinMaxPower.first < id);
  widgets::SetText(mPower, std::to_string(mMyPower));
  // At mCurPower the way up is barred and NoRight takes the place of Right. At the highest id
  // neither shows, as there is nothing above.
  const bool cur = mMyPower == mCurPower;
  widgets::SetActive(mRight, id < mMinMaxPower.second && !cur);
  widgets::SetActive(mNoRight, cur && id < mMinMaxPower.second);
  widgets::SetActive(mCurPowerPanel, cur);
  widgets::SetActive(mPrePowerPanel, !cur);

  mLevelData = StaticDataInterface::Chapter.GetChapter(mDungeonData->LevelID);
  GameFunction::GoodsList goods;
  size_t r = 0;
  if (mLevelData) {
    const auto& types = mLevelData->RewardPropType;
    const auto& counts = mLevelData->RewardPropNum;
    // r counts the reward types and so sets how many icons are needed; without a chapter row it
    // stays 0 and the icons are all hidden.
    r = types.size();
    for (size_t k = 0; k < types.size(); ++k)
      if (auto g = GameFunction::GetGoodsInfo(GoodsType::Props, types[k], k < counts.size() ? counts[k] : 0))
        goods.insert(goods.end(), g->begin(), g->end());
  }
  // The pool only grows. Icons made for an earlier difficulty are used again, which avoids
  // creating them at each press of an arrow.
  while (mGoodsItems.size() < r && mGoodsItem) {
    engine::GameObject* icon = engine::Instantiate(mGoodsItem.get(), mParent.get());
    icon->transform()->SetLocalScale({1, 1, 1});
    mGoodsItems.emplace_back(icon->GetComponent<GoodsItem>());
  }
  // Runs over the whole pool rather than the current rewards, so leftovers are hidden: with four
  // icons and two rewards, icons 2 and 3 go off.
  for (size_t i = 0; i < mGoodsItems.size(); ++i) {
    GoodsItem* item = mGoodsItems[i].get();
    if (!item) continue;
    // A prop without a row gives no record: its icon stays hidden.
    const bool on = i < r && i < goods.size();
    item->gameObject()->SetActive(on);
    if (on) item->Init(goods[i], true);
  }
}

void DayDungeonLevelDialog::ReTimesInit() {
  // Free entries take precedence over ads, and ads over diamonds. With 0 free, 0 ads and 2 diamond
  // purchases, the Have panel and the pay button show, but the row of buttons is mNoTimesBtns. A
  // missing record counts as nothing left.
  const bool free = mInfo && mInfo->challenTimes > 0;
  const bool ads = mInfo && mInfo->addAdsTimes > 0;
  const bool dia = mInfo && mInfo->addDiamondTimes > 0;
  if ((free || ads || dia) && mTimesTexts.size() > 1)
    widgets::SetText(mTimesTexts[1],
                     GameFunction::GetTranslationText("挑战次数：{level}", "{level}", std::to_string(mInfo->challenTimes)));
  widgets::SetActive(mHavePanel, free || ads || dia);
  widgets::SetActive(mNotHavePanel, !(free || ads || dia));
  if (!mTimesTexts.empty()) widgets::SetActive(mTimesTexts[0], !free);
  if (mTimesTexts.size() > 1) widgets::SetActive(mTimesTexts[1], free);
  // ButtonClick reads this flag: while it is set, the challenge and sweep buttons play a video to
  // gain an entry instead of using one.
  mAD = !free && ads;
  SetAllActive(mAdBtns, mAD);
  widgets::SetActive(mPayBtn, !free && dia);
  widgets::SetActive(mHaveTimesBtns, free || ads);
  widgets::SetActive(mNoTimesBtns, !(free || ads));
}

// Refreshes this dialog first and then, through the callback, the item in the list behind it.
void DayDungeonLevelDialog::Changed() {
  ReTimesInit();
  if (mUpdateCallBack) mUpdateCallBack();
}

void DayDungeonLevelDialog::BuyByAd() {
  engine::Ref<DayDungeonLevelDialog> self(this);
  // The type is copied out so that the purchase is still requested if the dialog was closed during
  // the video; self is needed only for the refresh.
  const int32_t type = mID;
  GameFunction::ShowRewardAd(DataConstant::DayDungeon_Ads, [self, type] {
    // Passes 1 for a purchase by ad, where the payment dialog passes 2 for diamonds.
    ApiHelper::BuyDayDungeonTimes(type, 1, [self](int32_t code) {
      if (code != 0) return;
      if (DayDungeonLevelDialog* d = self.get()) d->Changed();
    });
  });
}

// Settles a dungeon without opening a battle: the start request is followed at once by the end
// request, and the battle data is ignored. The end is sent only if the start succeeded, and the
// goods are shown even when the dialog has been closed meanwhile.
void DayDungeonLevelDialog::Sweep(int32_t id) {
  engine::Ref<DayDungeonLevelDialog> self(this);
  ApiHelper::StartDayDungeon(id, [self, id](int32_t code, const std::shared_ptr<BattleChapterData>&) {
    if (code != 0) return;
    ApiHelper::EndDayDungeon(id, true, 1, [self](int32_t endCode, const ApiHelper::GoodsList& goods) {
      if (endCode != 0) return;
      GameFunction::OpenRewardDialog(goods);
      if (DayDungeonLevelDialog* d = self.get()) d->Changed();
    });
  });
}

void DayDungeonLevelDialog::ButtonClick(const std::string& parameter) {
  const int32_t shown = mDungeonData ? mDungeonData->ID : 0;
  if (parameter == "Left") {
    // Bounds aren't checked here; RePowerInit hides the arrows at both ends and at mCurPower,
    // which keeps mMyPower in range.
    mMyPower -= 1;
    RePowerInit();
  } else if (parameter == "Right") {
    mMyPower += 1;
    RePowerInit();
  } else if (parameter == "NoRight") {
    if (mMyPower > mCurPower) {
      mMyPower = mCurPower;
      RePowerInit();
    }
    DialogManager::AddTipDialog("未解锁");
  } else if (parameter == "AD") {
    DialogManager::AddTipDialog("广告次数已耗尽");
  } else if (parameter == "Challenge") {
    // Comes first, because with no free entry left the press has to buy one; the player then
    // presses again to fight.
    if (mAD) return BuyByAd();
    ApiHelper::StartDayDungeon(shown, [](int32_t code, const std::shared_ptr<BattleChapterData>& data) {
      if (code != 0) return;
      DialogManager::DestroyAllDialog();
      BattleManager::OpenBattleScene(data);
    });
  } else if (parameter == "ClearCur") {
    if (mAD) return BuyByAd();
    Sweep(shown);
  } else if (parameter == "ClearPre") {
    if (mAD) return BuyByAd();
    // Takes the previous difficulty to be the id just below, such as 104 when 105 is shown, so the
    // ids of one kind must be consecutive. The button is hidden at the lowest id.
    Sweep(shown - 1);
  } else if (parameter == "Pay") {
    engine::Ref<DayDungeonLevelDialog> self(this);
    // The purchase happens in the other dialog, which calls Changed through this callback once it
    // succeeds.
    DialogManager::CreateDialog(std::string(Constant::DungeonPayDialog), TypeAndCallBack(mID, [self] {
                                  if (DayDungeonLevelDialog* d = self.get()) d->Changed();
                                }),
                                nullptr);
  } else if (parameter == "Close") {
    DialogManager::DestroyDialog(this);
  }
}

// ---- the diamond purchase ----

void DungeonPayDialog::Start() {
  const std::any type = GetParameter("DungeonType");
  // Missing parameters are logged but don't stop the setup; mID then keeps its former value and
  // the purchase count may read 0.
  if (!type.has_value()) engine::Log::Error("缺少必要参数DungeonType");
  else if (const auto* v = std::any_cast<int32_t>(&type)) mID = *v;
  else engine::Log::Error("参数类型错误");
  const std::any cb = GetParameter("CallBack");
  if (const auto* f = std::any_cast<std::function<void()>>(&cb)) mCallBack = *f;
  else engine::Log::Error("缺少必要参数CallBack");
  mInfo = ChallengeInfoOf(mID);
  if (!mInfo) engine::Log::Error(ReplaceEvery("不存在的副本类型：{0}", "{0}", std::to_string(mID)));
  widgets::SetText(mTimes, GameFunction::GetTranslationText("剩余购买次数:{level}", "{level}",
                                                            std::to_string(mInfo ? mInfo->addDiamondTimes : 0)));
  const auto* prop = StaticDataInterface::Props.GetProps(Constant::Diamond_God);
  std::string des = TranslateText("是否花费<color=#C17127>{number}</color>{prop}购买一次挑战次数");
  // The placeholders are filled after translation, so each translation has to keep {number} and
  // {prop}. Without a row for the currency its name is left blank.
  des = ReplaceEvery(des, "{number}",
                     std::to_string(StaticDataInterface::Configs.GetLongDataById("DungeonExtraTimes_Diamond_Cost")));
  des = ReplaceEvery(des, "{prop}", prop ? TranslateText(std::string(prop->Name)) : std::string());
  widgets::SetText(mDes, des);
}

void DungeonPayDialog::ButtonClick(const std::string& parameter) {
  if (parameter == "OK") {
    engine::Ref<DungeonPayDialog> self(this);
    ApiHelper::BuyDayDungeonTimes(mID, 2, [self](int32_t code) {
      DungeonPayDialog* d = self.get();
      // A failed purchase leaves the dialog open for another try, and a dialog already closed
      // skips the refresh too.
      if (code != 0 || !d) return;
      // Called before the dialog is destroyed, since the function is one of its members.
      if (d->mCallBack) d->mCallBack();
      DialogManager::DestroyDialog(d);
    });
  } else if (parameter == "Cancel") {
    DialogManager::DestroyDialog(this);
  }
}

}  // namespace game
