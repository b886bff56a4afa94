// Campaign actions: start and end of the six battle modes, the tower day reward, bought
// daily-dungeon tries, the idle reward and the intruder reward.
#include <algorithm>

#include "engine/core/Log.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ActionHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "game/staticdata/StaticDungeonType.hpp"
#include "game/staticdata/StaticIntruder.hpp"
#include "game/staticdata/StaticPublicAttribute.hpp"
#include "game/staticdata/StaticTowerDayReward.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

using GoodsList = ApiHelper::GoodsList;
// Means the request was handled, not that the battle was won: a lost fight is also answered with
// this code and an empty reward.
constexpr int32_t kDone = 0;
constexpr int32_t kRefused = 10;
// DungeonType row of the daily dungeons.
constexpr int32_t kDayDungeonGroup = 2;

using model::User;

// A fight whose result is not claimed yet: opened by its start, closed by its end, so that a
// second claim of one result pays and advances nothing.
struct OpenFight {
  // Ties the fight to the user model it was started under, so a result can't be claimed after that
  // object has been swapped for another.
  const UserModel* user = nullptr;
  int32_t id = 0;
};
// One open fight per mode, held in memory outside the user model. Starting another fight of the
// same mode replaces the earlier one. Land, arena and tower have no entry here: a win moves their
// level counter on, and the old ID is then refused.
OpenFight gChapterFight, gBossFight, gDayFight;

void Open(OpenFight& fight, int32_t id) { fight = {&User(), id}; }
// True when the fight was open; it is closed from then on.
bool Close(OpenFight& fight, int32_t id, std::string_view what) {
  // A wrong ID leaves the open fight alone: with 12 open, a claim for 13 fails and 12 can still be
  // claimed.
  if (fight.user == &User() && fight.id == id) {
    // Closed before the caller pays, so a refusal further down in the caller also uses the fight
    // up.
    fight = {};
    return true;
  }
  engine::Log::Warning(std::string(what) + " " + std::to_string(id) + ": 没有待领取的战斗结果");
  return false;
}

// Puts the number in place of {0} in the tip.
std::string FillNumber(std::string_view tip, int64_t value) { return model::Fill(std::string(tip), std::to_string(value)); }

void Tip(const std::string& text) { DialogManager::AddTipDialog(text); }

// An empty callback is allowed. Callers write it as a return statement, which ends the action and
// answers it in one step.
void Battle(const ApiHelper::BattleCallback& callBack, int32_t code,
            const std::shared_ptr<BattleChapterData>& data = nullptr) {
  if (callBack) callBack(code, data);
}

void Goods(const ApiHelper::GoodsCallback& callBack, int32_t code, const GoodsList& goods = {}) {
  if (callBack) callBack(code, goods);
}

using model::Append;

const Static_Chapter_t* Chapter(int32_t id) { return StaticDataInterface::Chapter.GetChapter(id); }

// Gives an empty name for a missing row, so a tip can be built without a check.
std::string ChapterName(int32_t id) {
  const auto* row = Chapter(id);
  return row ? row->Name : std::string();
}

// Goods and amounts are paired by position, so lists of different length make the row unusable.
// Callers refuse it before they pay.
bool RewardListsMatch(const Static_Chapter_t& row) { return row.RewardPropType.size() == row.RewardPropNum.size(); }

// The level's reward, each amount times the multiple.
GoodsList ChapterReward(const Static_Chapter_t& row, int32_t multiple) {
  GoodsList out;
  // Builds the list without granting it. GrantAsGoods or GrantAsProps does the paying.
  for (size_t i = 0; i < row.RewardPropType.size() && i < row.RewardPropNum.size(); ++i) {
    auto g = std::make_shared<GoodsInfo>();
    g->type = GoodsType::Props;
    g->ID = row.RewardPropType[i];
    // Widened before the multiplication, so a large amount times the multiple can't overflow 32
    // bits. An amount of 50 at multiple 2 gives 100.
    g->count = static_cast<int64_t>(multiple) * row.RewardPropNum[i];
    out.push_back(std::move(g));
  }
  return out;
}

// Returns what UpdateGoods reports for each grant, not the list passed in. The main chapter
// ignores this result and shows its own list.
GoodsList GrantAsGoods(const GoodsList& reward) {
  GoodsList out;
  for (const auto& g : reward)
    Append(out, ApiHelper::UpdateGoods(static_cast<int32_t>(GoodsType::Props), g->ID, g->count,
                                       ShowRewardEffectType::Fly));
  return out;
}

// The dungeon variant: it goes through UpdateProps and so takes plain prop IDs.
GoodsList GrantAsProps(const GoodsList& reward) {
  GoodsList out;
  for (const auto& g : reward)
    Append(out, ApiHelper::UpdateProps(g->ID, g->count, ShowRewardEffectType::Fly, {0.f, 0.f, 0.f}));
  return out;
}

// A dungeon's level row with a reward that pairs; refuses (tip, code 10) otherwise.
const Static_Chapter_t* DungeonLevelReward(const Static_Dungeon_t& dungeon, const ApiHelper::GoodsCallback& callBack) {
  // On null the callback has already been answered, so the caller must return without calling it
  // again.
  const auto* level = Chapter(dungeon.LevelID);
  if (!level) {
    Tip(FillNumber("不存在的关卡id{0}", dungeon.LevelID));
    Goods(callBack, kRefused);
    return nullptr;
  }
  if (!RewardListsMatch(*level)) {
    Tip(FillNumber("关卡奖励数据配置错误:{0}", dungeon.LevelID));
    Goods(callBack, kRefused);
    return nullptr;
  }
  return level;
}

}  // namespace

// ---- main chapter levels ----

void ApiHelper::StartBattle(int32_t chapterID, BattleCallback callBack) {
  auto& user = User();
  // Just the current level can be fought: cleared ones can't be repeated and later ones can't be
  // skipped to.
  if (chapterID != user.mChapterID) {
    Tip("请先通关前面关卡");
    return Battle(callBack, kRefused);
  }
  if (StaticDataInterface::Chapter.IsLastChaper(chapterID)) {
    Tip("已经通关");
    return Battle(callBack, kRefused);
  }
  auto data = GameFunction::GenerateBattleData(chapterID, 0, -1);
  if (!data) return Battle(callBack, kRefused);
  // Opened after the battle data exists, so a failed start leaves nothing to claim.
  Open(gChapterFight, chapterID);
  Battle(callBack, kDone, data);
  AnalyticsSeam::Get().StartBattle(chapterID, 0);
}

void ApiHelper::EndBattle(bool isWin, int32_t multiple, GoodsCallback callBack) {
  auto& user = User();
  // Kept in a local because user.EndBattle moves mChapterID on, while the task events and the
  // unlock message below need the level just cleared.
  const int32_t c = user.mChapterID;
  // The level comes from the user model rather than a parameter, so the result is valid for the
  // level that was current at the start.
  if (!Close(gChapterFight, c, "EndBattle")) return Goods(callBack, kRefused);
  AnalyticsSeam::Get().EndBattle(user.mChapterID, 0, isWin);
  // A loss is a normal end: code 0 and no goods. The fight is closed by now, so another try has to
  // begin with StartBattle.
  if (!isWin) {
    Goods(callBack, kDone);
    GameFunction::NotifyGiftPush(GiftPushType::BattleLose);
    return;
  }
  if (StaticDataInterface::Chapter.IsLastChaper(c)) {
    Tip("已经通关");
    return Goods(callBack, kRefused);
  }
  const auto* row = Chapter(c);
  if (!row) {
    Tip(FillNumber("不存在的关卡id{0}", c));
    return Goods(callBack, kRefused);
  }
  if (!RewardListsMatch(*row)) {
    Tip(FillNumber("关卡奖励数据配置错误:{0}", c));
    return Goods(callBack, kRefused);
  }
  // The step that can't be repeated, so it stands after the last refusal. The events and pushes
  // below already see the new level.
  user.EndBattle();
  GameFunction::ExecTaskEvent(TaskType::GamelevelOnce, 1, -1);
  GameFunction::ExecTaskEvent(TaskType::GameLevelID, 1, c);
  engine::OrderedMap<UnlockFunticonType, std::string> unlock;
  // Reports the cleared level as text, not the level the player is on now.
  unlock[UnlockFunticonType::Level] = std::to_string(c);
  GameFunction::NotifyGiftPush(GiftPushType::Gift_Unlock, &unlock);
  GameFunction::NotifyGiftPush(GiftPushType::PassChapter);
  const GoodsList reward = ChapterReward(*row, multiple);
  GrantAsGoods(reward);
  // The callback gets the computed reward with the multiple included, and it runs before the
  // chapter refresh message goes out.
  Goods(callBack, kDone, reward);
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_CHAPTER);
}

void UserModel::EndBattle() {
  // Has to run before the increment, because the land is looked up by the level just cleared.
  AddOccupyLandRed(mChapterID);
  mChapterID += 1;
  mDataIsChanged = true;
}

void UserModel::AddOccupyLandRed(int32_t chapterID) {
  const int32_t land = StaticDataInterface::Chapter.GetUnlockOccupyChapterID(chapterID);
  // A result of 0 or less means the level opens no land. A land already marked is not added twice.
  if (land <= 0 || std::find(mRedLandIDs.begin(), mRedLandIDs.end(), land) != mRedLandIDs.end()) return;
  mRedLandIDs.push_back(land);
  mDataIsChanged = true;
}

void UserModel::RemoveOccupyLandRed() {
  // Clears the marks of all lands at once.
  mRedLandIDs.clear();
  mDataIsChanged = true;
}

void ApiHelper::RemoveOccupyLandRed() { User().RemoveOccupyLandRed(); }

// ---- land occupation ----

void ApiHelper::StartOccupyLand(int32_t landID, BattleCallback callBack) {
  auto& user = User();
  if (landID != user.mUnlcokLandID) {
    Tip("该领地不能攻占");
    return Battle(callBack, kRefused);
  }
  // After the last land is taken the counter stands one past the greatest ID, and this test
  // catches that before the row lookup reports a missing land.
  if (StaticDataInterface::Chapter.GetMaxOccupyChapterID() < user.mUnlcokLandID) {
    Tip("已占领所有领地");
    return Battle(callBack, kRefused);
  }
  const auto* row = Chapter(landID);
  if (!row) {
    Tip(FillNumber("不存在的领地{0}", landID));
    return Battle(callBack, kRefused);
  }
  // With a PrefaceLevel of 20 the land is refused while the player is on level 19 and opens at 20.
  if (user.mChapterID < row->PrefaceLevel) {
    Tip("请先通关" + ChapterName(row->PrefaceLevel));
    return Battle(callBack, kRefused);
  }
  // Generated before the user model is touched, so a failure here changes nothing.
  auto data = GameFunction::GenerateBattleData(landID, 0, -1);
  if (!data) return Battle(callBack, kRefused);
  user.StartOccupyLand();
  Battle(callBack, kDone, data);
  AnalyticsSeam::Get().StartOccupyLandBattle(landID);
}

void ApiHelper::EndOccupyLand(int32_t landID, bool isWin, int32_t multiple, GoodsCallback callBack) {
  auto& user = User();
  // A loss is answered before the checks, because it pays and changes nothing.
  if (!isWin) {
    AnalyticsSeam::Get().EndOccupyLandBattle(landID, false);
    return Goods(callBack, kDone);
  }
  // This also stops a second claim: a win raises the counter, so the same land no longer matches.
  if (landID != user.mUnlcokLandID) {
    Tip("该领地不能攻占");
    return Goods(callBack, kRefused);
  }
  const auto* row = Chapter(landID);
  if (!row) {
    Tip(FillNumber("不存在的领地{0}", landID));
    return Goods(callBack, kRefused);
  }
  if (user.mChapterID < row->PrefaceLevel) {
    Tip("请先通关" + ChapterName(user.mChapterID));
    return Goods(callBack, kRefused);
  }
  if (!RewardListsMatch(*row)) {
    Tip(FillNumber("关卡奖励数据配置错误:{0}", user.mChapterID));
    return Goods(callBack, kRefused);
  }
  // The grant and the counter step follow the last refusal, so a refused claim neither pays nor
  // advances. The callback gets what was really granted.
  const GoodsList granted = GrantAsGoods(ChapterReward(*row, multiple));
  user.EndOccupyLand();
  Goods(callBack, kDone, granted);
  GameFunction::ExecTaskEvent(TaskType::OccupyChapter, 1, -1);
  // Sent after the counter has moved on, so listeners work with the new land included.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_GAME_ATTRIBUTES);
  AnalyticsSeam::Get().EndOccupyLandBattle(landID, true);
}

void UserModel::EndOccupyLand() {
  // Moves on by one, which requires land IDs to run without gaps.
  mUnlcokLandID += 1;
  mDataIsChanged = true;
}

// ---- one-by-one arena ----

// The arena follows the main chain: its levels wait for their PrefaceLevel main level.
void ApiHelper::StartOneByOne(int32_t levelID, int64_t myMantisUID, BattleCallback callBack) {
  auto& user = User();
  // As with lands, the ID has to match the counter here and again at the end.
  if (levelID != user.mOneByOneLevelID) {
    Tip("该擂台不能攻占");
    return Battle(callBack, kRefused);
  }
  // The arena is fought with one chosen mantis, so its ID has to be in the player's collection
  // before any data is built.
  if (!user.mMyMantisInfos.Contains(myMantisUID)) {
    Tip("请选择出战螳螂");
    return Battle(callBack, kRefused);
  }
  const auto* row = Chapter(levelID);
  if (!row) {
    Tip(FillNumber("不存在的擂台关卡{0}", levelID));
    return Battle(callBack, kRefused);
  }
  if (user.mChapterID < row->PrefaceLevel) {
    Tip("请先通关" + ChapterName(row->PrefaceLevel));
    return Battle(callBack, kRefused);
  }
  auto data = GameFunction::GenerateBattleData(levelID, myMantisUID, -1);
  if (!data) return Battle(callBack, kRefused);
  // Stored once the battle data exists, so a failed start keeps the mantis remembered from before.
  user.StartOneByOne(myMantisUID);
  Battle(callBack, kDone, data);
  // The analytics facade takes the level only.
  AnalyticsSeam::Get().StartOneByOneBattle(levelID);
}

void ApiHelper::EndOneByOne(int32_t levelID, bool isWin, int32_t multiple, GoodsCallback callBack) {
  auto& user = User();
  // A loss leaves the level and the stored mantis as they are.
  if (!isWin) {
    AnalyticsSeam::Get().EndOneByOneBattle(levelID, false);
    return Goods(callBack, kDone);
  }
  if (levelID != user.mOneByOneLevelID) {
    Tip("该擂台不能攻占");
    return Goods(callBack, kRefused);
  }
  const auto* row = Chapter(levelID);
  if (!row) {
    Tip(FillNumber("不存在的擂台关卡{0}", levelID));
    return Goods(callBack, kRefused);
  }
  // Checked again at the end, since this call is given the level ID separately and doesn't rely on
  // the start having run.
  if (user.mChapterID < row->PrefaceLevel) {
    Tip("请先通关" + ChapterName(row->PrefaceLevel));
    return Goods(callBack, kRefused);
  }
  if (!RewardListsMatch(*row)) {
    Tip(FillNumber("关卡奖励数据配置错误:{0}", user.mChapterID));
    return Goods(callBack, kRefused);
  }
  // Pays before the counter moves; after EndOneByOne the same level is refused, so a repeated
  // claim gets nothing.
  const GoodsList granted = GrantAsGoods(ChapterReward(*row, multiple));
  user.EndOneByOne();
  Goods(callBack, kDone, granted);
  GameFunction::ExecTaskEvent(TaskType::OneByOnePassChapter, 1, -1);
  AnalyticsSeam::Get().EndOneByOneBattle(levelID, true);
}

void UserModel::StartOneByOne(int64_t myMantisUID) {
  mOneByOneOnWarMantisUID = myMantisUID;
  mDataIsChanged = true;
}

void UserModel::EndOneByOne() {
  // Arena level IDs have to be consecutive, as the next level is found by adding one.
  mOneByOneLevelID += 1;
  mDataIsChanged = true;
}

// ---- climbing tower ----

void ApiHelper::StartTower(int32_t towerId, BattleCallback callBack) {
  auto& user = User();
  // The counter holds the floor to fight next, so both a cleared floor and a later one are
  // refused.
  if (towerId != user.mTowerID) {
    Tip("不能重复或越级挑战");
    return Battle(callBack, kRefused);
  }
  const auto* row = StaticDataInterface::Dungeon.GetDungeonData(towerId);
  if (!row) {
    Tip(FillNumber("不存在的副本id：{0}", towerId));
    return Battle(callBack, kRefused);
  }
  // The battle takes the level from the dungeon row and the floor as the dungeon ID; the two
  // numbers are not interchangeable.
  auto data = GameFunction::GenerateBattleData(row->LevelID, 0, towerId);
  if (!data) return Battle(callBack, kRefused);
  user.StartTower(towerId);
  Battle(callBack, kDone, data);
  // Counts the attempt, not the win: the task moves on as soon as the fight has started.
  GameFunction::ExecTaskEvent(TaskType::TowerDungeonOnce, 1, -1);
}

void ApiHelper::EndTower(int32_t id, bool isWin, int32_t multiple, GoodsCallback callBack) {
  auto& user = User();
  // Tested ahead of the result, so here even a loss is refused for the wrong floor, unlike lands
  // and the arena.
  if (id != user.mTowerID) {
    Tip("不能重复或越级挑战");
    return Goods(callBack, kRefused);
  }
  const auto* row = StaticDataInterface::Dungeon.GetDungeonData(id);
  if (!row) {
    Tip(FillNumber("不存在的副本id：{0}", id));
    return Goods(callBack, kRefused);
  }
  GoodsList granted;
  if (isWin) {
    const auto* level = DungeonLevelReward(*row, callBack);
    // The helper has already shown the tip and answered the callback.
    if (!level) return;
    granted = GrantAsProps(ChapterReward(*level, multiple));
    // Comes after the payment and moves the counter on, which makes a second claim of this floor
    // fail the test at the top.
    user.EndTower(true);
  }
  Goods(callBack, kDone, granted);
}

void UserModel::EndTower(bool isWin) {
  if (!isWin) return;
  mTowerID += 1;
  mDataIsChanged = true;
}

void ApiHelper::ReceiveTowerYesterDayReward(int32_t mult, GoodsCallback callBack) {
  auto& user = User();
  // The flag is set once the reward is paid, and blocks further claims while it stays set.
  if (user.mIsReceiveTowerDayReward) {
    Tip("不能重复领取");
    return Goods(callBack, kRefused);
  }
  const Static_Dungeon_t* earned = GameFunction::TowerDayRewardFloor();
  // Without a floor from the helper, the current tower ID is still looked up, and it also fills in
  // the tip.
  const int32_t floor = earned ? earned->ID : user.mTowerID;
  const auto rows = StaticDataInterface::TowerDayReward.GetTowerDayReward(floor);
  if (rows.empty()) {
    // Nothing to pay: the day stays unclaimed.
    Tip(FillNumber("不存在的副本id：{0}", floor));
    return Goods(callBack, kRefused);
  }
  GoodsList granted;
  for (const auto* row : rows) {
    // The three columns describe one reward per position, so the shortest sets how many are paid
    // and no column is read past its end.
    const size_t n = std::min({row->GoodsTypes.size(), row->GoodsIds.size(), row->GoodsCounts.size()});
    for (size_t i = 0; i < n; ++i)
      Append(granted, UpdateGoods(row->GoodsTypes[i], row->GoodsIds[i], static_cast<int64_t>(mult) * row->GoodsCounts[i],
                                  ShowRewardEffectType::Fly));
  }
  // Marked as received after all rows are paid; the early return above leaves the flag alone.
  user.ReceiveTowerYesterDayReward();
  Goods(callBack, kDone, granted);
}

// Past the top floor the whole tower is cleared: its last floor counts, so every step pays.
const Static_Dungeon_t* GameFunction::TowerDayRewardFloor(bool* pastTop) {
  const int32_t floor = User().mTowerID;
  const auto& dungeons = StaticDataInterface::Dungeon;
  const Static_Dungeon_t* row = dungeons.GetDungeonData(floor);
  // The floor before is looked up just when the current one has no row. If the last row is 1050, a
  // player at 1051 gets 1050 and pastTop becomes true.
  const Static_Dungeon_t* last = row ? nullptr : dungeons.GetDungeonData(floor - 1);
  if (pastTop) *pastTop = last != nullptr;
  // Null when neither floor has a row, so callers have to test it.
  return row ? row : last;
}

void UserModel::ReceiveTowerYesterDayReward() {
  mIsReceiveTowerDayReward = true;
  AddDayData(std::string(Constant::KEY_TOWER_YESTERDAY_REWARD));
  mDataIsChanged = true;
}

// ---- boss dungeons ----

void ApiHelper::StartBossDungeon(int32_t bossID, BattleCallback callBack) {
  auto& user = User();
  const auto* row = StaticDataInterface::Dungeon.GetDungeonData(bossID);
  if (!row) {
    Tip(FillNumber("不存在的副本id：{0}", bossID));
    return Battle(callBack, kRefused);
  }
  // Earlier bosses stay open for repeats; just those beyond the furthest unlocked one are refused.
  if (user.mBoosDungeonID < bossID) {
    Tip("请先挑战前面的副本");
    return Battle(callBack, kRefused);
  }
  // A boss that no dungeon kind lists has no daily limit.
  const auto* kind = StaticDataInterface::DungeonType.GetDataByDumgeon(row->Type);
  if (!kind) engine::Log::Error("没有副本类型包含副本:" + std::to_string(row->Type));
  // An EntryTimes of 0 or less means no limit. With 3, the fourth start of the day is refused.
  if (kind && kind->EntryTimes > 0 && user.mBoosFightTimes >= kind->EntryTimes) {
    Tip("该副本今日次数已用完");
    return Battle(callBack, kRefused);
  }
  auto data = GameFunction::GenerateBattleData(row->LevelID, 0, bossID);
  if (!data) return Battle(callBack, kRefused);
  // The try is spent at the start, whatever the result, but not when the battle data could not be
  // made.
  user.StartBossDungeon(bossID);
  Open(gBossFight, bossID);
  Battle(callBack, kDone, data);
  GameFunction::ExecTaskEvent(TaskType::BossDungeonOnce, 1, -1);
}

void ApiHelper::EndBossDungeon(int32_t boosId, int32_t rewardStage, GoodsCallback callBack) {
  auto& user = User();
  const auto* row = StaticDataInterface::Dungeon.GetDungeonData(boosId);
  if (!row) {
    Tip(FillNumber("不存在的副本id：{0}", boosId));
    return Goods(callBack, kRefused);
  }
  // Follows the row check, so an unknown ID doesn't use up the open fight.
  if (!Close(gBossFight, boosId, "EndBossDungeon")) return Goods(callBack, kRefused);
  // The next boss is unlocked when the last stage is reached. With three stages, stage 3 unlocks
  // it and stage 2 just pays.
  if (rewardStage >= static_cast<int64_t>(row->RewardStage.size())) user.EndBossDungeon(boosId);
  GoodsList granted;
  const size_t n = std::min({row->RewardTypes.size(), row->RewardIDs.size(), row->RewardCounts.size()});
  // Pays the rewards of all stages reached, so stage 2 gives entries 0 and 1. Comparing as signed
  // numbers makes a negative stage pay nothing.
  for (size_t i = 0; static_cast<int64_t>(i) < rewardStage && i < n; ++i)
    Append(granted, UpdateGoods(row->RewardTypes[i], row->RewardIDs[i], row->RewardCounts[i], ShowRewardEffectType::Fly));
  Goods(callBack, kDone, granted);
}

void ApiHelper::AddBoosDungeonFightTimes(CodeCallback callBack) {
  User().AddBoosDungeonFightTimes();
  if (callBack) callBack(kDone);
}

void UserModel::StartBossDungeon(int32_t) {
  // The counter holds tries used for all bosses together; the boss ID is not needed.
  mBoosFightTimes += 1;
  AddDayData(std::string(Constant::KEY_BOSS_DUNGEON_TIMES_REFRESH));
  mDataIsChanged = true;
}

void UserModel::EndBossDungeon(int32_t bossDungeonID) {
  // Beating an earlier boss again changes nothing; the progress moves when the furthest one falls.
  if (bossDungeonID != mBoosDungeonID) return;
  mBoosDungeonID = bossDungeonID + 1;
  mDataIsChanged = true;
}

void UserModel::AddBoosDungeonFightTimes() {
  // An extra try is given by lowering the used count: at a limit of 3, going from 3 to 2 allows
  // one more start.
  mBoosFightTimes -= 1;
  mDataIsChanged = true;
}

void UserModel::InitBossData() {
  // 0 stands for progress not yet set. Any other value is kept, so calling this again doesn't
  // reset the player.
  if (mBoosDungeonID != 0) return;
  mBoosDungeonID = 2000;
  mDataIsChanged = true;
}

// ---- daily dungeons ----

void ApiHelper::BuyDayDungeonTimes(int32_t dungeonType, int32_t costType, CodeCallback callBack) {
  auto& user = User();
  // Captures by reference, which is fine because it is called before this function returns.
  const auto done = [&](int32_t code) {
    if (callBack) callBack(code);
  };
  const auto* info = user.mDayGungeonInfos.Find(dungeonType);
  if (!info || !*info) {
    Tip(FillNumber("不存在的副本类型：{0}", dungeonType));
    return done(kRefused);
  }
  // Cost type 1 draws on the ad tries, which have their own daily stock apart from the diamond
  // tries.
  if (costType == 1 && (*info)->addAdsTimes <= 0) {
    Tip("次数已用尽");
    return done(kRefused);
  }
  // Everything except cost type 2 is granted without a payment; the diamond checks below are
  // skipped.
  if (costType != 2) {
    user.BuyDayDungeonTimes(dungeonType, costType);
    return done(kDone);
  }
  if ((*info)->addDiamondTimes <= 0) {
    Tip("次数已用尽");
    return done(kRefused);
  }
  const int64_t price = StaticDataInterface::Configs.GetLongDataById("DungeonExtraTimes_Diamond_Cost");
  const std::string diamond(Constant::Diamond_God);
  // The stock and the diamonds are both checked before anything is taken, so a refusal costs
  // nothing.
  if (!PropsIsEnough(diamond, -price, true)) return done(kRefused);
  UpdateProps(diamond, -price, ShowRewardEffectType::Fly);
  user.BuyDayDungeonTimes(dungeonType, costType);
  done(kDone);
}

void UserModel::BuyDayDungeonTimes(int32_t dungeonType, int32_t costType) {
  auto* info = mDayGungeonInfos.Find(dungeonType);
  if (!info || !*info) return;
  (*info)->challenTimes += 1;
  // Each cost type lowers its own stock. Other types add a try without using up either.
  if (costType == 2) (*info)->addDiamondTimes -= 1;
  if (costType == 1) (*info)->addAdsTimes -= 1;
  mDataIsChanged = true;
}

void ApiHelper::StartDayDungeon(int32_t dungeonID, BattleCallback callBack) {
  auto& user = User();
  const auto* row = StaticDataInterface::Dungeon.GetDungeonData(dungeonID);
  if (!row) {
    Tip(FillNumber("不存在的每日副本id:{0}", dungeonID));
    return Battle(callBack, kRefused);
  }
  const auto* info = user.mDayGungeonInfos.Find(row->Type);
  if (!info || !*info) {
    Tip(FillNumber("不存在的每日副本类型:{0}", dungeonID));
    return Battle(callBack, kRefused);
  }
  // The try is checked here but taken by EndDayDungeon on a win, so a lost or abandoned fight
  // doesn't cost one.
  if ((*info)->challenTimes <= 0) {
    Tip("次数已耗尽");
    return Battle(callBack, kRefused);
  }
  auto data = GameFunction::GenerateBattleData(row->LevelID, 0, dungeonID);
  if (!data) return Battle(callBack, kRefused);
  Open(gDayFight, dungeonID);
  Battle(callBack, kDone, data);
}

void ApiHelper::EndDayDungeon(int32_t id, bool isWin, int32_t multiple, GoodsCallback callBack) {
  auto& user = User();
  const auto* row = StaticDataInterface::Dungeon.GetDungeonData(id);
  if (!row) {
    Tip(FillNumber("不存在的副本id：{0}", id));
    return Goods(callBack, kRefused);
  }
  // Closed for a loss too. The next claim needs a new StartDayDungeon, which checks the remaining
  // tries again.
  if (!Close(gDayFight, id, "EndDayDungeon")) return Goods(callBack, kRefused);
  GoodsList granted;
  if (isWin) {
    const auto* level = DungeonLevelReward(*row, callBack);
    if (!level) return;
    // Takes the try, despite its name, and does so after the reward row has passed its checks, so
    // a refused reward costs no try.
    user.StartDayDeongune(row->Type);
    granted = GrantAsProps(ChapterReward(*level, multiple));
    // Records the difficulty after the payment.
    user.EndDayDeongune(id, true);
  }
  Goods(callBack, kDone, granted);
}

void UserModel::StartDayDeongune(int32_t denguneType) {
  // The type comes from the dungeon row, so all difficulties of one type share their tries.
  auto* info = mDayGungeonInfos.Find(denguneType);
  if (!info || !*info) return;
  (*info)->challenTimes -= 1;
  mDataIsChanged = true;
}

// A sweep of a lower difficulty keeps the highest one recorded.
void UserModel::EndDayDeongune(int32_t id, bool isWin) {
  if (!isWin) return;
  // The type and the difficulty both come from the row. If either lookup fails, nothing is
  // recorded.
  const auto* row = StaticDataInterface::Dungeon.GetDungeonData(id);
  if (!row) return;
  auto* info = mDayGungeonInfos.Find(row->Type);
  if (!info || !*info) return;
  (*info)->difficult = std::max((*info)->difficult, row->Difficult);
  mDataIsChanged = true;
}

// ---- idle reward ----

GameFunction::GoodsList GameFunction::GetOnHookGoldReward(int64_t cumulativeTime, float multiple, PropType) {
  auto g = std::make_shared<GoodsInfo>();
  g->type = GoodsType::Props;
  g->ID = std::string(Constant::Gold_ID);
  // The fraction is dropped after the multiple is applied: 101 gold at 1.5 gives 151. The PropType
  // argument has no effect on the result.
  g->count = static_cast<int64_t>(static_cast<float>(GetMantisCreateGoldCount(cumulativeTime)) * multiple);
  return {g};
}

float GameFunction::GetOnHookMaxOffLineTime() {
  // The table's starting values only: no player bonus raises the cap.
  const int32_t base = ToCode(AttributeType::MaxOffLineTime);
  engine::OrderedMap<AttributeType, float> values;
  for (int32_t part = 1; part <= 5; ++part) {
    // The five parts of one attribute are numbered after its code: a base of 12 would give 1201 to
    // 1205. GetAttributeMaxValue then combines them into one value.
    const int32_t code = base * 100 + part;
    values[ToAttribute(code)] = StaticDataInterface::PublicAttribute.GetAttribute(code);
  }
  return GetAttributeMaxValue(base, values);
}

void ApiHelper::RececiveOnHookReward(int32_t multiple, GoodsCallback callBack) {
  auto& user = User();
  // Computed before the time is reset below; the other way round the reward would be worked out
  // from 0.
  const GoodsList goods =
      GameFunction::GetOnHookGoldReward(user.mOnHookCumulativeTime, static_cast<float>(multiple), PropType::None);
  for (const auto& g : goods) UpdateGoods(static_cast<int32_t>(GoodsType::Props), g->ID, g->count);
  // Starts the next period from 0, so a second claim straight after is based on no time.
  user.RececiveOnHookReward();
  Goods(callBack, kDone, goods);
  GameFunction::ExecTaskEvent(TaskType::OnHookOnce, 1, -1);
}

void UserModel::RececiveOnHookReward() {
  mOnHookCumulativeTime = 0;
  mDataIsChanged = true;
}

// ---- intruder reward ----

void ApiHelper::ReceiveIntruderReward(const std::string& key, GoodsCallback callBack) {
  const auto* row = StaticDataInterface::Intruder.GetIntruder(key);
  if (!row) {
    Tip("不存在的入侵id:" + key);
    return Goods(callBack, kRefused);
  }
  // One of three amount sets is drawn by weight, while the goods stay the same for each.
  const int variant = RandomHelper::RandomWeightsIndex(Utils::ParseIntStrings(row->RewardPropNumWeight, ';'));
  const std::string& amounts =
      variant == 2 ? row->RewardPropNum3 : variant == 1 ? row->RewardPropNum2 : row->RewardPropNum1;
  const auto ids = Utils::ParseStrings(row->RewardPropType, ';');
  const auto counts = Utils::ParseLongStrings(amounts, ';');
  // Goods and amounts are paired by position. The check runs before the first grant, so a bad row
  // pays nothing rather than part of its reward.
  if (ids.size() != counts.size()) {
    Tip("入侵奖励数据配置不正确");
    return Goods(callBack, kRefused);
  }
  GoodsList granted;
  // An amount of 0 or less leaves that good out, so a set can skip goods and still match the ID
  // list: amounts 5;0 pay just the first.
  for (size_t i = 0; i < ids.size(); ++i)
    if (counts[i] > 0)
      Append(granted, UpdateGoods(static_cast<int32_t>(GoodsType::Props), ids[i], counts[i], ShowRewardEffectType::Fly));
  Goods(callBack, kDone, granted);
}

}  // namespace game
