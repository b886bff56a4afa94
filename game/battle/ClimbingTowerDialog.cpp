/*
 * Shows the tower screen, lets the player challenge the current floor and opens the table where
 * the daily reward is claimed. Nearly everything is derived from the user's mTowerID and from
 * mMinMax, the lowest and highest dungeon id of the tower, so InitData has to run before InitUI.
 * InitUI fills the texts and buttons, then the floor slots through InitItem and the daily reward
 * block through ReInit. After a successful claim the table dialog calls ReInit again through a
 * callback passed as a parameter. When the screen is opened with PlayAnim set, the floors scroll
 * in steps instead of the usual panel animation.
 */
#include "game/battle/ClimbingTowerDialog.hpp"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/anim/Shortcuts.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/BattleHelpers.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/core/Utils.hpp"
#include "game/core/WorldTimeManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticDungeonType.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticTowerDayReward.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/PanelAnim.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/MantisSpineRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetText;

namespace {

// Replaces the first occurrence only and returns the text unchanged if the key is absent:
// "第{level}层" with 12 becomes "第12层".
std::string ReplaceFirst(std::string text, const std::string& key, const std::string& value) {
  if (auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
  return text;
}

// Splits at semicolons and drops empty parts: "a;;b;" gives "a" and "b", and an empty string gives
// an empty list.
std::vector<std::string> SplitList(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= s.size()) {
    const size_t end = s.find(';', start);
    std::string item = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!item.empty()) out.push_back(item);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// Goes from a dungeon row to its chapter row; a null row or an unknown LevelID gives null, which
// callers take as nothing to show.
const Static_Chapter_t* LevelOf(const Static_Dungeon_t* row) {
  return row ? StaticDataInterface::Chapter.GetAllDatas().Find(row->LevelID) : nullptr;
}

// Copies a template under parent and returns null if either is missing. The copy is switched on
// and its scale and position are reset, so it doesn't depend on the state the template was left
// in.
engine::GameObject* Make(const engine::Ref<engine::GameObject>& tmpl, engine::Transform* parent) {
  const engine::GameObject* t = tmpl.get();
  if (!t || !parent) return nullptr;
  engine::GameObject* go = engine::Instantiate(t, parent);
  if (!go) return nullptr;
  go->SetActive(true);
  go->transform()->SetLocalScale({1, 1, 1});
  go->transform()->SetLocalPosition({0, 0, 0});
  return go;
}

}  // namespace

// ---- ClimbingTowerItem ----

void ClimbingTowerItem::ClearMade(engine::Transform* parent) {
  // mMade holds both enemy figures and goods icons, so the parent decides which group goes:
  // refilling the goods leaves the figures standing. erase already returns the next element, hence
  // no step forward in that branch.
  for (auto it = mMade.begin(); it != mMade.end();) {
    engine::GameObject* go = it->get();
    if (go && go->transform()->parent() == parent) {
      engine::Destroy(go);
      it = mMade.erase(it);
    } else {
      ++it;
    }
  }
}

// The slot stands on floor id but is labelled for id + 1. With min 1 and max 50, id 0 is the foot
// of the tower, with no background or enemies but the label of floor 1; ids -1 and 51 hide the
// slot.
void ClimbingTowerItem::Init(int32_t id, int32_t min, int32_t max) {
  mCurId = id;
  SetActive(mTop, id == min - 1);
  if (id < min - 1 || id > max) return gameObject()->SetActive(false);
  const bool foot = id == min - 1;
  SetActive(mBg, !foot);
  if (engine::Transform* heroes = mHeroParent.get()) heroes->gameObject()->SetActive(!foot);
  if (!foot) InitHero();
  gameObject()->SetActive(true);
  mNextId = id + 1;
  mNextDungeonData = StaticDataInterface::Dungeon.GetDungeonData(mNextId);
  // There is no floor above this one, so the panel around the goods and the frame around the label
  // are hidden, not just their contents.
  if (!mNextDungeonData) {
    if (engine::Transform* goods = mGoodsParent.get())
      if (engine::Transform* panel = goods->parent()) panel->gameObject()->SetActive(false);
    if (engine::Text* floor = mFloor.get())
      if (engine::Transform* frame = floor->transform()->parent()) frame->gameObject()->SetActive(false);
    return;
  }
  if (mNextId > max) return;
  mNextChapterLevelData = LevelOf(mNextDungeonData);
  if (mNextChapterLevelData) InitUI();
}

void ClimbingTowerItem::InitHero() {
  engine::Transform* area = mHeroParent.get();
  if (!area) return;
  // Cleared before the lookup, so a slot that is filled again doesn't stack figures, and one
  // without a chapter row ends up empty.
  ClearMade(area);
  mCurChapterLevelData = LevelOf(StaticDataInterface::Dungeon.GetDungeonData(mCurId));
  if (!mCurChapterLevelData) return;
  // Only the floor the player is at keeps its colours; enemies on the others are dimmed.
  const bool grey = mCurId != battle_helpers::User().mTowerID;
  const auto entries = SplitList(mCurChapterLevelData->Mantis);
  // The limit of three counts list entries, not figures: an id found in neither table still uses
  // up one of the three.
  for (size_t i = 0; i < entries.size() && i < 3; ++i) {
    const std::string& id = entries[i];
    if (StaticDataInterface::MantisType.GetMantisType(id)) {
      engine::GameObject* go = Make(mMantisTemplate, area);
      if (!go) continue;
      // Recorded before the component is looked up, so that ClearMade removes the object even if
      // it carries no figure.
      mMade.emplace_back(go);
      if (auto* figure = go->GetComponent<MantisSpineRoot>()) {
        figure->SetMantis(id, nullptr);
        if (grey) figure->SetColor({kGrey, kGrey, kGrey, 1});
      }
    } else if (const auto* hero = StaticDataInterface::MantisHero.GetMantisHero(id)) {
      engine::GameObject* go = Make(mHeroTemplate, area);
      if (!go) continue;
      mMade.emplace_back(go);
      if (auto* figure = go->GetComponent<HeroUISkeletonCtr>()) {
        figure->Init(hero->Spine, "", 0);
        if (grey) figure->SetColor(kGrey, kGrey, kGrey, 1);
      }
    }
  }
}

// Needs mNextDungeonData and mNextChapterLevelData to be set; Init calls it only after checking
// both. The label uses the row's Difficult, because the id need not equal the floor number.
void ClimbingTowerItem::InitUI() {
  SetText(mFloor, ReplaceFirst(TranslateText("第{level}层"), "{level}", std::to_string(mNextDungeonData->Difficult)));
  engine::Transform* goods = mGoodsParent.get();
  engine::Transform* panel = goods ? goods->parent() : nullptr;
  // Power and rewards appear only in the slot just below the player's floor: with mTowerID 10 that
  // is the slot with mCurId 9.
  if (mNextId != battle_helpers::User().mTowerID) {
    if (panel) panel->gameObject()->SetActive(false);
    return;
  }
  if (panel) panel->gameObject()->SetActive(true);
  SetText(mPower, GameFunction::GetScienceNumber(mNextChapterLevelData->DisplayBattlePower));
  if (!goods) return;
  ClearMade(goods);
  const auto& types = mNextChapterLevelData->RewardPropType;
  const auto& nums = mNextChapterLevelData->RewardPropNum;
  // Types and amounts are parallel lists; a type without an amount is left out.
  for (size_t i = 0; i < types.size() && i < nums.size(); ++i) {
    const auto list = GameFunction::GetGoodsInfo(GoodsType::Props, std::string(types[i]), nums[i]);
    if (!list) continue;
    for (const auto& info : *list) {
      engine::GameObject* go = Make(mGoodsTemplate, goods);
      if (!go) continue;
      mMade.emplace_back(go);
      if (auto* item = go->GetComponent<GoodsItem>()) item->Init(info, true);
    }
  }
}

// ---- ClimbingTowerDialog ----

int64_t ClimbingTowerDialog::SecondsToNextDay(int64_t nowMs) {
  constexpr int64_t kDay = 86400;
  // Shifts the time to UTC+8 before taking the second of the day. For nowMs 0 this gives 28800, so
  // 57600 seconds (16 hours) remain. Exactly at midnight the result is a full 86400, never 0.
  int64_t secondsOfDay = (nowMs / 1000 + 8 * 3600) % kDay;
  // The remainder of a negative number is negative in C++, so times before the epoch are moved
  // back into 0 to 86399.
  if (secondsOfDay < 0) secondsOfDay += kDay;
  return kDay - secondsOfDay;
}

// On failure mMinMax stays empty. The rest of the dialog reads that as no tower: the floor slots
// and both challenge buttons are hidden.
void ClimbingTowerDialog::InitData() {
  const auto* kind = StaticDataInterface::DungeonType.GetDungeonType(1);
  if (!kind || kind->Dumgeons.empty()) {
    engine::Log::Error("不存在的Type：1");
    return;
  }
  mType = kind->Dumgeons[0];
  mMinMax = StaticDataInterface::Dungeon.GetMaxPower(mType);
  if (!mMinMax) engine::Log::Error("不存在的副本类型：" + std::to_string(mType));
}

void ClimbingTowerDialog::Start() {
  InitData();
  InitUI();
  if (mSeq) mSeq->Kill();
  mSeq.reset();
  // The parameter is optional. A value that isn't a bool is logged, and the panel then opens with
  // its usual animation.
  const std::any anim = GetParameter("PlayAnim");
  if (anim.has_value()) {
    const bool* play = std::any_cast<bool>(&anim);
    if (!play) {
      engine::Log::Error("参数类型错误");
    } else if (*play && mMinMax && mMinMax->second >= battle_helpers::User().mTowerID) {
      // Puts the content at the starting stop of the climb at once, so it is already there when
      // the moves begin. The panel's own animation is skipped because the climb takes its place,
      // and the return below keeps StartPlay from running as well.
      if (mRoot.size() > 1 && mRoot[0] && mRoot[1]) mRoot[0]->SetLocalPosition(mRoot[1]->localPosition());
      if (PanelAnim* panel = mPanelAnim.get()) panel->SkipAnim();
      engine::Ref<ClimbingTowerDialog> self(this);
      StartSchedulerOnce(
          [self] {
            if (ClimbingTowerDialog* d = self.get()) d->PlayAnim();
          },
          Constant::MaskTime - 0.1f);
      return;
    }
  }
  if (PanelAnim* panel = mPanelAnim.get()) panel->StartPlay();
}

void ClimbingTowerDialog::OnDestroy() {
  // Ends a climb still in progress, so that its waiting steps don't run on after the dialog has
  // gone.
  if (mSeq) mSeq->Kill();
  mSeq.reset();
}

void ClimbingTowerDialog::InitUI() {
  const UserModel& user = battle_helpers::User();
  // Power of the lineup: every owned mantis and hero that stands in it, and the support skills.
  float lineup = 0;
  // A position may be empty. The uid is looked up among the mantises and among the heroes, and
  // each match with real data adds its power.
  for (const auto& pos : user.mBattleMantisPostions) {
    if (!pos) continue;
    if (const auto* m = user.mMyMantisInfos.Find(pos->uid); m && *m)
      if (auto data = (*m)->GetRealData()) lineup += data->fightPower;
    if (const auto* h = user.mMyHeroMantisInfos.Find(pos->uid); h && *h)
      if (auto data = (*h)->GetRealData()) lineup += data->fightPower;
  }
  // The float sum loses its fraction here: 1250.75 counts as 1250.
  const int64_t power =
      static_cast<int64_t>(lineup) + static_cast<int64_t>(GameFunction::GetSupportSkillFightPower());
  SetText(mCurPower, GameFunction::GetScienceNumber(power));

  const Static_Dungeon_t* target = StaticDataInterface::Dungeon.GetTarget();
  if (engine::Text* t = mTargetText.get())
    if (engine::Transform* frame = t->transform()->parent()) frame->gameObject()->SetActive(target != nullptr);
  if (target) {
    // The current floor counts as still to be climbed, hence the + 1: with the target at id 20 and
    // mTowerID 18, three floors are left (18, 19 and 20).
    SetText(mTargetText, ReplaceFirst(TranslateText("还差{towerLevel}层"), "{towerLevel}",
                                 std::to_string(target->ID - user.mTowerID + 1)));
    if (const Static_Chapter_t* level = LevelOf(target)) {
      const auto& types = level->RewardPropType;
      for (size_t i = 0; i < types.size(); ++i)
        if (types[i] == Constant::Diamond_God) {
          if (GoodsItem* item = mGoodsItem.get())
            item->InitProp(std::string(types[i]), i < level->RewardPropNum.size() ? level->RewardPropNum[i] : 0, true);
          break;
        }
    }
  }
  // True while the player's floor still exists in the tower. Button 1 shows then and button 0 once
  // the top is passed; without mMinMax neither does.
  const bool hasFloor = mMinMax && mMinMax->second >= user.mTowerID;
  if (!mChallengeBtns.empty()) SetActive(mChallengeBtns[0], mMinMax && !hasFloor);
  if (mChallengeBtns.size() > 1) SetActive(mChallengeBtns[1], hasFloor);
  InitItem();
  ReInit();
}

void ClimbingTowerDialog::InitItem() {
  if (!mMinMax) {
    for (auto& item : mClimbTowerDungeonItems) SetActive(item, false);
    return;
  }
  const auto [min, max] = *mMinMax;
  // Starts two below the player's floor, but never counts from above the top. With max 100,
  // mTowerID 10 fills 8, 9, 10 and up from the bottom; mTowerID 101 starts at 98. A null slot
  // still uses up its id, so the others stay in step.
  int32_t id = std::min(max, battle_helpers::User().mTowerID) - 2;
  // The last element shows the lowest floor.
  for (auto it = mClimbTowerDungeonItems.rbegin(); it != mClimbTowerDungeonItems.rend(); ++it, ++id)
    if (ClimbingTowerItem* item = it->get()) item->Init(id, min, max);
}

// Runs on opening and again after a claim, so it sets both states of the reward buttons each time.
void ClimbingTowerDialog::ReInit() {
  const UserModel& user = battle_helpers::User();
  const auto& rewards = StaticDataInterface::TowerDayReward.GetAllData();
  const auto* current = StaticDataInterface::Dungeon.GetDungeonData(user.mTowerID);
  // The first reward row's ID is compared with the current floor's Difficult: with a first
  // milestone of 10, the block is hidden while the player is at floor 10 and appears at floor 11.
  const bool hasFloor = mMinMax && mMinMax->second >= user.mTowerID;
  // Hidden until the first milestone floor is cleared; always shown after the last floor.
  if (hasFloor && (rewards.empty() || !current || rewards.begin()->ID >= current->Difficult)) {
    SetActive(mRewardObj, false);
    return;
  }
  SetActive(mRewardObj, true);
  const bool taken = user.mIsReceiveTowerDayReward;
  if (!mRewardBtns.empty()) SetActive(mRewardBtns[0], taken);
  if (mRewardBtns.size() > 1) SetActive(mRewardBtns[1], !taken);
  // The countdown is needed only once today's reward is taken; until then the claim button shows
  // instead.
  if (!taken) return;
  // Sets the text at once, because the scheduler first fires a second later.
  RefreshTime();
  // The id is kept in mTimeScheduler so that a repeated ReInit doesn't start a second timer beside
  // the one still running.
  if (mTimeScheduler < 0 || !HasScheduler(mTimeScheduler)) {
    engine::Ref<ClimbingTowerDialog> self(this);
    mTimeScheduler = StartScheduler(
        [self] {
          if (ClimbingTowerDialog* d = self.get()) d->RefreshTime();
        },
        1, -1);
  }
}

void ClimbingTowerDialog::RefreshTime() {
  const int64_t now = WorldTimeManager::Instance ? WorldTimeManager::Instance->TimestampNow() : Utils::TimestampNow();
  SetText(mTime, Utils::GetTimeDHMS(SecondsToNextDay(now)));
}

// Moves mRoot[0] to the height of mRoot[2] and then of mRoot[3]; Start has already placed it at
// mRoot[1]. All heights are local, so they match only if these transforms share a parent.
void ClimbingTowerDialog::PlayAnim() {
  if (mSeq) mSeq->Kill();
  // Set before the checks below, so it also becomes true when stops are missing and nothing moves.
  mClimbStarted = true;
  mSeq = engine::Sequence::Create();
  if (mRoot.size() < 4 || !mRoot[0] || !mRoot[2] || !mRoot[3]) return;
  const float wait0 = mMoveTime.size() > 0 ? mMoveTime[0] : 0;
  const float wait1 = mMoveTime.size() > 1 ? mMoveTime[1] : 0;
  const float move2 = mMoveTime.size() > 2 ? mMoveTime[2] : 0;
  const float move3 = mMoveTime.size() > 3 ? mMoveTime[3] : 0;
  engine::Ref<engine::Transform> content = mRoot[0];
  const float y2 = mRoot[2]->localPosition().y, y3 = mRoot[3]->localPosition().y;
  // The moves run on their own; the sequence only times their starts.
  mSeq->AppendInterval(wait0);
  mSeq->AppendCallback([content, y2, move2] {
    if (engine::Transform* t = content.get()) engine::tween::LocalMoveY(t, y2, move2);
  });
  // The first callback takes no time in the sequence, so wait1 runs from the start of the first
  // move, not its end. With times 0.5, 1, 0.3 and 0.4 the moves start at 0.5 and 1.5 and last 0.3
  // and 0.4; wait1 shorter than move2 would make them overlap.
  mSeq->AppendInterval(wait1);
  mSeq->AppendCallback([content, y3, move3] {
    if (engine::Transform* t = content.get()) engine::tween::LocalMoveY(t, y3, move3);
  });
}

void ClimbingTowerDialog::ButtonClick(const std::string& param) {
  if (param == "Close") {
    DialogManager::DestroyDialog(this);
  } else if (param == "Challenge") {
    ApiHelper::StartTower(battle_helpers::User().mTowerID,
                          [](int32_t code, const std::shared_ptr<BattleChapterData>& data) {
                            // On an error code the tower stays open, so the player can try again.
                            // The callback captures nothing and therefore doesn't depend on this
                            // dialog still existing.
                            if (code != 0) return;
                            DialogManager::DestroyAllDialog();
                            BattleManager::OpenBattleScene(data);
                          });
  } else if (param == "Receive") {
    auto map = std::make_shared<ParamMap>();
    (*map)["Type"] = mType;
    // The callback is wrapped in std::function explicitly, because any_cast matches the exact
    // type: a bare lambda stored in the map wouldn't be found by the receiving dialog. In the same
    // way Type has to be an int32_t.
    engine::Ref<ClimbingTowerDialog> self(this);
    (*map)["CallBack"] = std::function<void()>([self] {
      if (ClimbingTowerDialog* d = self.get()) d->ReInit();
    });
    DialogManager::CreateDialog(std::string(Constant::ClimbTowerIllustrateDialog), map, nullptr);
  }
}

// ---- ClimbTowerIllustrateItem ----

void ClimbTowerIllustrateItem::Init(int32_t id) {
  // The milestone's id is also its floor number, so the caption can be set before the row is
  // found.
  SetText(mDes, ReplaceFirst(TranslateText("通关第{level}层每日可获得"), "{level}", std::to_string(id)));
  const auto* row = StaticDataInterface::TowerDayReward.GetTowerDayRewardData(id);
  if (!row) {
    engine::Log::Error("不存在的ID：" + std::to_string(id));
    return;
  }
  // A reward is spread over three parallel lists, and the shortest one ends the loop.
  for (size_t i = 0; i < row->GoodsTypes.size() && i < row->GoodsIds.size() && i < row->GoodsCounts.size(); ++i) {
    const auto list =
        GameFunction::GetGoodsInfo(static_cast<GoodsType>(row->GoodsTypes[i]), std::string(row->GoodsIds[i]), row->GoodsCounts[i]);
    if (!list) continue;
    for (const auto& info : *list) {
      engine::GameObject* go = Make(mGoodsTemplate, mGoodsParent.get());
      if (!go) continue;
      if (auto* item = go->GetComponent<GoodsItem>()) item->Init(info, true);
    }
  }
  // Marked by the floor the claim pays for: past the top floor every step up to the last is reached.
  bool pastTop = false;
  const auto* floor = GameFunction::TowerDayRewardFloor(&pastTop);
  if (!floor) {
    engine::Log::Error("不存在的ID：" + std::to_string(battle_helpers::User().mTowerID));
    return;
  }
  // With a floor of Difficult 20, milestone 10 is reached but 20 isn't, as that floor is still to
  // be cleared; once pastTop is set, 20 counts as well.
  const bool reached = pastTop ? id <= floor->Difficult : id < floor->Difficult;
  // Entry 0 marks a milestone still ahead and entry 1 one already reached, so one of the two is
  // visible.
  if (!mFinish.empty()) SetActive(mFinish[0], !reached);
  if (mFinish.size() > 1) SetActive(mFinish[1], reached);
}

// ---- ClimbTowerIllustrateDialog ----

void ClimbTowerIllustrateDialog::Start() {
  const std::any type = GetParameter("Type");
  // Without a Type of exactly int32_t the dialog stops here: no rows are made and the buttons stay
  // as they were laid out.
  if (const auto* t = std::any_cast<int32_t>(&type)) {
    mType = *t;
  } else {
    engine::Log::Error("缺少必要参数Type");
    return;
  }
  const bool taken = battle_helpers::User().mIsReceiveTowerDayReward;
  SetActive(mRewardBtn, !taken);
  SetActive(mCannotRewardBtn, taken);
  for (const auto& row : StaticDataInterface::TowerDayReward.GetAllData()) {
    engine::GameObject* go = Make(mItemTemplate, mItemParent.get());
    if (!go) continue;
    if (auto* item = go->GetComponent<ClimbTowerIllustrateItem>()) item->Init(row.ID);
  }
}

void ClimbTowerIllustrateDialog::ButtonClick(const std::string& param) {
  if (param == "Close") {
    DialogManager::DestroyDialog(this);
  } else if (param == "Reward") {
    engine::Ref<ClimbTowerIllustrateDialog> self(this);
    ApiHelper::ReceiveTowerYesterDayReward(1, [self](int32_t code, const ApiHelper::GoodsList& goods) {
      if (code != 0) return;
      // Comes before the check on the dialog, so the goods are shown even if it was closed while
      // the request was running.
      GameFunction::OpenRewardDialog(goods);
      ClimbTowerIllustrateDialog* d = self.get();
      if (!d) return;
      // The callback refreshes the tower screen's reward block. It runs before this dialog is
      // destroyed, and cb stays a named local because f points into it.
      const std::any cb = d->GetParameter("CallBack");
      if (const auto* f = std::any_cast<std::function<void()>>(&cb))
        if (*f) (*f)();
      DialogManager::DestroyDialog(d);
    });
  }
}

}  // namespace game
