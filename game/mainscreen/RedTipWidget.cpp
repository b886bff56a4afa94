/*
 * Decides whether the red dot of a button is shown. RuleHolds maps a RedType to a feature gate, a
 * file-local predicate or both. Start subscribes to the message bus and starts a repeating check;
 * a message only raises mIsRefreshRed, and the next CheckRed consumes it, so a burst of messages
 * costs one evaluation. IsEventDriven and IsPerSecond decide which of the two paths a type takes.
 * OnDestroy ends the subscription made in Start.
 */
#include "game/mainscreen/RedTipWidget.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/core/Constant.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticBuild.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticDrawCard.hpp"
#include "game/staticdata/StaticHeroMantisTemple.hpp"
#include "game/staticdata/StaticHeroMantisTotem.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticSevenDayTaskReward.hpp"
#include "game/staticdata/StaticStrengthenLevel.hpp"
#include "game/staticdata/StaticSupportLevel.hpp"
#include "game/staticdata/StaticTalentLevel.hpp"

namespace game {

namespace {

using SD = StaticDataInterface;

// Lists of unequal length are never affordable, empty ones always are.
template <class Ids, class Counts>
bool Affordable(const Ids& ids, const Counts& counts) {
  if (ids.size() != counts.size()) return false;
  // The table columns are copied into the vector types passed to PropsIsEnough, so this template
  // takes any columns whose elements convert to string and int64_t.
  std::vector<std::string> i(ids.begin(), ids.end());
  std::vector<int64_t> c(counts.begin(), counts.end());
  return ApiHelper::PropsIsEnough(i, c, false);
}

// Holds for a task that is completed but not yet received, or for a round reward that is not
// received and whose points are reached. With 60 points, an open reward asking 50 lights the dot
// and one asking 80 does not.
bool SevenTask(const UserModel& u) {
  for (const auto& [id, task] : u.mAllChallengeTaskInfos)
    if (task && task->taskStatus == TaskStatus::Completed) return true;
  const int64_t points = u.GetPropCount("7DayPoint");
  for (const auto& [id, received] : u.mChallengeTaskRoundRewards) {
    if (received) continue;
    const auto* row = SD::SevenDayTaskReward.GetSevenTaskReward(id);
    if (row && points >= row->RequirePoint) return true;
  }
  return false;
}

// Looks for a mantis type that has been sampled but not rewarded. Only qualities unlocked at the
// current chapter are walked, so a sampled type of a later quality does not count yet.
bool HandBook(const UserModel& u) {
  auto has = [](const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
  };
  for (int quality : SD::Chapter.GetUnlockQuality(u.mChapterID))
    for (const auto* type : SD::MantisType.GetMantisTypeByQulity(quality))
      if (type && has(u.mSampleMantisTypeIDs, type->Id) && !has(u.mSampleMantisTypeRewards, type->Id)) return true;
  return false;
}

bool EquipmentUp(const UserModel& u) {
  for (const auto& [line, level] : u.mStrengthInfos) {
    const int id = static_cast<int>(line);
    const auto* row = SD::StrengthenLevel.GetStrength(id, level);
    if (!row || !GameFunction::IsUnlockFunction(row->Unlock, false)) continue;
    // The cost comes from the row of the current level, while the row above only has to exist. At
    // level 4, row 4 must be affordable and row 5 must be in the table.
    if (level >= SD::StrengthenLevel.GetMAxLevel(id) || !SD::StrengthenLevel.GetStrength(id, level + 1)) continue;
    if (Affordable(row->ConsumeProp, row->ConsumeNum)) return true;
  }
  return false;
}

bool Achievement(const UserModel& u) {
  for (const auto& [id, task] : u.mAchievementInfos)
    if (task && task->taskStatus == TaskStatus::Completed) return true;
  return false;
}

// A free slot is enough by itself. A used slot counts once its downTime has reached 0 and its
// mantis is known to the table.
bool Speciment(const UserModel& u) {
  for (const auto& [index, slot] : u.mSpecimentSlotInfos) {
    if (!slot) continue;
    if (slot->statue == SpecimenSlotStatue::Free) return true;
    if (slot->statue == SpecimenSlotStatue::Use && slot->downTime == 0 && SD::MantisType.GetMantisType(slot->mantisID))
      return true;
  }
  return false;
}

bool SanXian(const UserModel& u) {
  return u.mSanXianGuiDongTimes < SD::Configs.GetIntDataById("SanXianCount");
}

bool CocoonAffordable(const UserModel& u, const Static_DrawCard_t& row) {
  // Price is a text column. atoll reads its leading digits and yields 0 for text without any.
  return u.GetPropCount(row.MoneyProp) >= std::atoll(row.Price.c_str());
}

// True while another mantis could be sent out. With 3 out, 5 owned and 4 places, 3 < 5 and 3 < 4
// hold; with 4 out the second test fails.
bool OnWar(const UserModel& u) {
  const auto* row = SD::HeroMantisTemple.GetHeroMantisTemple(u.mHeroMantisTempleLevel);
  if (!row) return false;
  const auto onWar = static_cast<int64_t>(u.mOnWarHeroMantis.size());
  return onWar < static_cast<int64_t>(u.mMyHeroMantisInfos.size()) && onWar < row->HeroMantisCount;
}

bool UpStar(const UserModel& u) {
  if (OnWar(u)) return true;
  for (int64_t uid : u.mOnWarHeroMantis)
    if (u.mMyHeroMantisInfos.Contains(uid) &&
        (GameFunction::HeroMantisIsCanUpStarOrLevel(uid) || GameFunction::HeroMantisIsHasEmptyMantis(uid)))
      return true;
  return false;
}

// Holds in two cases: some totem can be raised at an affordable price, or the temple itself is
// ready because every totem has reached its cap. With BuildMaxLevels 10, totems at 10, 10, 10
// satisfy the second case, while 10, 9, 10 need the middle one to be affordable.
bool Totem(const UserModel& u) {
  const auto* temple = SD::HeroMantisTemple.GetHeroMantisTemple(u.mHeroMantisTempleLevel);
  for (const auto& [id, totem] : u.mHeroMantisTotemInfos) {
    if (!totem || !temple) continue;
    if (totem->totemLevel >= temple->BuildMaxLevels || SD::HeroMantisTotem.IsMaxLevel(id, totem->totemLevel)) continue;
    const auto* row = SD::HeroMantisTotem.GetHeroMantisTotem(id, totem->totemLevel);
    if (row && Affordable(row->UseGoodsIDs, row->UseGoodsCounts)) return true;
  }
  // The null test on temple must come before the loop below, which reads its cap. A temple whose
  // level status is not None, or which is at its maximum level, gives no dot here.
  if (u.mHeroMantisTempleLevelStatus != TaskStatus::None || SD::HeroMantisTemple.IsMaxLevel() || !temple) return false;
  for (const auto& [id, totem] : u.mHeroMantisTotemInfos)
    if (!totem || totem->totemLevel < temple->BuildMaxLevels) return false;
  return true;
}

bool SupportSkill(const UserModel& u) {
  // Find returns a pointer to the stored pointer, so both levels are tested before the double
  // dereference.
  const auto* found = u.mMantisBuildInfos.Find(Constant::SupportID);
  if (!found || !*found) {
    engine::Log::Error("不存在的ID：" + std::to_string(Constant::SupportID));
    return false;
  }
  const auto& build = **found;
  // From two unlocked skills on, wearing any number other than two lights the dot, whatever an
  // upgrade costs. Only after that is the upgrade of the building considered.
  if (SD::SupportLevel.GetTalentUnLockSkillIDs(build.buildLevel).size() >= 2 && u.mWearSupportSkillIDs.size() != 2)
    return true;
  if (SD::Build.BuildIsMaxLevel(build.buildID, build.buildLevel)) return false;
  const auto* row = SD::Build.GetBuild(build.buildID, build.buildLevel);
  return row && GameFunction::IsUnlockFunction(row->UnlcokKey, false) && Affordable(row->UseGoodsIDs, row->UseGoodsCounts);
}

bool TalentTree(const UserModel& u) {
  if (SD::TalentLevel.IsMaxLevel(u.mTalentSystemLevel)) return false;
  const auto* row = SD::TalentLevel.GetTalentLevelDataUnSafe(u.mTalentSystemLevel);
  // The comparison is strict: a row with ChapterUnlock 5 passes from chapter 6 on.
  return row && row->ChapterUnlock < u.mChapterID && Affordable(row->ConsumeProp, row->ConsumeNum);
}

bool Build(const UserModel& u) {
  for (const auto& [id, info] : u.mMantisBuildInfos)
    if (GameFunction::MantisBuildIsUpLevel(id, true, false)) return true;
  return false;
}

}  // namespace

// A new RedType has to be added here or in IsPerSecond. In neither list its rule is never asked by
// CheckRed, and the dot stays hidden as Start left it.
bool RedTipWidget::IsEventDriven(RedType t) {
  switch (t) {
    case RedType::MainTask: case RedType::SevenTask: case RedType::HandBook: case RedType::EquipmentUp:
    case RedType::Achievement: case RedType::Speciment: case RedType::TalentTree: case RedType::Build:
    case RedType::HeroMantisTetom: case RedType::HeroMantisOnWar: case RedType::HeroMantisUpStar:
    case RedType::BattlePass:
      return true;
    default: return false;
  }
}

// Shares no type with IsEventDriven, so CheckRed evaluates a type on one path only.
bool RedTipWidget::IsPerSecond(RedType t) {
  switch (t) {
    case RedType::HangUp: case RedType::SignIn: case RedType::GoOut: case RedType::SanXian: case RedType::Occupy:
    case RedType::HeroMantis: case RedType::MysteriousCocoon: case RedType::CatchMantis: case RedType::SupportSkill:
    case RedType::TempleEnergy:
      return true;
    default: return false;
  }
}

// Gates that take a flag are asked with false, because this runs from a timer and must not show
// unlock tips.
bool RedTipWidget::RuleHolds(RedType type, float maxOffLineTime) {
  const UserModel* user = UserModel::Instance();
  if (!user) return false;
  const UserModel& u = *user;
  // Looked up once for the two cocoon cases below, which both test it for null before use.
  const auto* cocoon = SD::DrawCard.GetDrawCardData(1);
  switch (type) {
    case RedType::MainTask: return u.mMainTaskStatus == TaskStatus::Completed;
    case RedType::SevenTask: return GameFunction::IsUnlockDailyTask(false) && SevenTask(u);
    case RedType::HangUp:
      return GameFunction::IsUnlockOnHook(false) && maxOffLineTime <= static_cast<float>(u.mOnHookCumulativeTime);
    case RedType::SignIn: return GameFunction::IsUnlockSign(false) && !u.mIsSignIn;
    case RedType::HandBook: return GameFunction::IsUnlcokHandbookUnlock(false) && HandBook(u);
    case RedType::EquipmentUp: return EquipmentUp(u);
    case RedType::Achievement: return Achievement(u);
    case RedType::Speciment: return GameFunction::IsUnlcokSpecimen(false) && Speciment(u);
    case RedType::GoOut: return GameFunction::IsUnlockMarket(false) && (SanXian(u) || Speciment(u));
    case RedType::SanXian: return GameFunction::IsUnlockSanXianGuiDong(false) && SanXian(u);
    case RedType::Occupy: return GameFunction::IsUnlockOccupyLand(false) && !u.mRedLandIDs.empty();
    case RedType::HeroMantis:
      // A missing cocoon row makes the whole rule false, even if a totem could be raised. The
      // inner gate covers Totem and OnWar only; UpStar stands beside it.
      return GameFunction::IsUnlcokDrawCardHeroMantis(false) && cocoon &&
             (CocoonAffordable(u, *cocoon) || (GameFunction::IsUnlcokHeroMantis(false) && (Totem(u) || OnWar(u))) ||
              UpStar(u));
    case RedType::MysteriousCocoon:
      return GameFunction::IsUnlcokDrawCardHeroMantis(false) && cocoon && CocoonAffordable(u, *cocoon);
    case RedType::CatchMantis:
      return GameFunction::IsUnlcokCatch(false) &&
             u.mCatchMantisTimes < SD::Configs.GetIntDataById("CatchFreeTimes");
    case RedType::SupportSkill: return GameFunction::IsUnlcokSupportSkill(false) && SupportSkill(u);
    case RedType::TalentTree: return GameFunction::IsUnlcokTalentTree(false) && TalentTree(u);
    case RedType::Build: return GameFunction::IsUnlcokmBuild(false) && Build(u);
    case RedType::HeroMantisTetom: return GameFunction::IsUnlcokHeroMantis(false) && Totem(u);
    case RedType::HeroMantisOnWar: return GameFunction::IsUnlcokHeroMantis(false) && OnWar(u);
    case RedType::HeroMantisUpStar: return UpStar(u);
    case RedType::BattlePass: return GameFunction::IsHaveAvailableForCollection();
    case RedType::TempleEnergy: return GameFunction::IsBuyTempleEnergy() && !u.mHeroMantisTempleIsSignIn;
    // The types without a rule are named instead of left to a default, so a compiler can warn when
    // a new enumerator is not handled.
    case RedType::None: case RedType::Population: return false;
  }
  return false;
}

void RedTipWidget::Start() {
  // Read once and reused by every later check; without a player the limit is 0.
  mMaxOffLineTime = UserModel::Instance() ? GameFunction::GetOnHookMaxOffLineTime() : 0.f;
  auto& bus = MessageManager::Instance();
  for (std::string_view route : {Constant::MSG_NOTIFY_EXEC_TASK, Constant::MSG_UPDATE_PROPS,
                                 Constant::MSG_UPDATE_HANDBOOK, Constant::MSG_REWARD_BATTLEPASS})
    bus.AddListener(route, this);
  // Hidden before the first check, which also settles types that take neither path.
  if (mRedTip) mRedTip->SetActive(false);
  // Raised by hand so that an event-driven dot is right at once instead of waiting for the first
  // message.
  mIsRefreshRed = true;
  CheckRed();
  StartScheduler([this] { CheckRed(); }, 1.f, -1);
}

// The bus was given this widget as a handler, so the registration must not outlive it.
void RedTipWidget::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

// All subscribed routes mean the same here, so the route and its payload are ignored.
void RedTipWidget::MessageCallbackHandler(const std::string&, const std::any&) { mIsRefreshRed = true; }

void RedTipWidget::CheckRed() {
  if (mIsRefreshRed) {
    if (IsEventDriven(mRedType) && mRedTip) mRedTip->SetActive(RuleHolds(mRedType, mMaxOffLineTime));
    // Lowered whatever the type is, so one message leads to at most one event-driven evaluation.
    mIsRefreshRed = false;
  }
  if (IsPerSecond(mRedType) && mRedTip) mRedTip->SetActive(RuleHolds(mRedType, mMaxOffLineTime));
}

}  // namespace game
