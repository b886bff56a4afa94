// The player's owned mantises: new records, the talent roll, release, lock, hunger and the
// queries the screens and train events ask.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "game/core/Utils.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/IdGenerater.hpp"
#include "game/core/Log.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/model/ActionHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/OwnedMantis.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticQuality.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "game/staticdata/StaticTalentLevel.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

using GoodsList = ApiHelper::GoodsList;
using MantisList = std::vector<std::shared_ptr<MyMantisInfo>>;

using model::User;

std::vector<std::string> Split(std::string_view text) { return Utils::ParseStrings(text, ';'); }

// Keeps one number per piece: an empty or unreadable piece becomes 0 instead of being dropped,
// because the callers use the position as a weight index. "5;x;3" gives 5, 0, 3, so the third
// weight stays third.
std::vector<int> SplitInts(std::string_view text) {
  std::vector<int> out;
  for (const auto& piece : Split(text)) {
    try {
      out.push_back(piece.empty() ? 0 : std::stoi(piece));
    } catch (...) {
      out.push_back(0);
    }
  }
  return out;
}

// The index counts from zero. From "0.1;0.2;0.4", index 2 gives 0.4, while index 3, a negative
// index or an unreadable piece gives 0, so a bad table cell means no bonus rather than an
// exception.
float FloatAt(std::string_view text, int32_t index) {
  const auto pieces = Split(text);
  if (index < 0 || static_cast<size_t>(index) >= pieces.size()) return 0.f;
  try {
    return std::stof(pieces[static_cast<size_t>(index)]);
  } catch (...) {
    return 0.f;
  }
}

// Strongest first, with null records left out. The sort is stable, so mantises of equal power keep
// the order of the owned map; SellMantis and QuicklySellMantis therefore agree on which one comes
// first.
MantisList ByFightPower() {
  MantisList list;
  for (const auto& [uid, info] : User().mMyMantisInfos)
    if (info) list.push_back(info);
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return a->GetRealData()->fightPower > b->GetRealData()->fightPower;
  });
  return list;
}

// Shared ending of the refusals: the tip is shown, then the callback gets code 10 and an empty
// list. The result is always false, and callers discard it with void(...) to return in one
// statement.
bool RefuseSale(const char* tip, const std::function<void(int32_t, const GoodsList&)>& callBack) {
  DialogManager::AddTipDialog(tip);
  if (callBack) callBack(10, {});
  return false;
}

}  // namespace

std::shared_ptr<MyMantisInfo> OwnedMantis(int64_t uid) {
  const auto* info = User().mMyMantisInfos.Find(uid);
  return info ? *info : nullptr;
}

// Works on the base record, so it serves mantises that are not owned yet as well. A type of
// quality 3 with star quality 2 reads row 5, which means that raising the star also changes the
// caps taken from the row.
const Static_Quality_t* RealQualityRow(const MantisBaseInfo& info) {
  const auto* t = StaticDataInterface::MantisType.GetMantisType(info.ID);
  return t ? StaticDataInterface::Quality.GetQuality(t->Quality + info.starQuality) : nullptr;
}

// ---- records ----

std::shared_ptr<MantisBaseInfo> GameFunction::GetRewardMantisInfo(const std::string& mantisTypeID,
                                                                  int32_t zizhiScore) {
  const auto* t = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
  if (!t) return nullptr;
  auto info = std::make_shared<MantisBaseInfo>();
  info->uid = IdGenerater::GenerateId();
  info->ID = mantisTypeID;
  info->hunger = StaticDataInterface::Configs.GetFloatDataById("MaxHunger");
  // Rolled with the player's present talent system level, so the same type can come out with other
  // talents each time.
  info->talentInfos = GetMantisTalentInfos(mantisTypeID, User().mTalentSystemLevel);
  info->starQuality = 0;
  info->extraZiZhi = 0.f;
  // A score of -1 means no extra aptitude. Otherwise it is an index into QualityAppraise, whose
  // entry is a share of the row's aptitude span: a share of 0.5 with limits 100 and 120 gives 0.5
  // * 20 = 10. An index outside the list gives 0.
  if (zizhiScore != -1) {
    if (const auto* q = StaticDataInterface::Quality.GetQuality(t->Quality))
      info->extraZiZhi = FloatAt(q->QualityAppraise, zizhiScore) *
                         static_cast<float>(q->LastAptitudeMax - q->QualityAptitude);
  }
  return info;
}

// Rolls the talents in two steps: the type's own talents are always given, then extra ones are
// drawn if the talent tree is unlocked. An unknown type gives an empty map. The map is keyed by
// talent id, so a talent can be held only once.
GameFunction::TalentMap GameFunction::GetMantisTalentInfos(const std::string& mantisID, int32_t talentSystemLevel) {
  TalentMap map;
  const auto* t = StaticDataInterface::MantisType.GetMantisType(mantisID);
  if (!t) return map;
  const auto* row = StaticDataInterface::TalentLevel.GetTalentLevelDataSafe(talentSystemLevel);
  const std::vector<int> numWeights = row ? SplitInts(row->TalentNumWeight) : std::vector<int>{};
  const std::vector<int> levelWeights = row ? SplitInts(row->TalentLevelWeight) : std::vector<int>{};
  const auto add = [&](const std::string& id) {
    auto talent = std::make_shared<TalentInfo>();
    talent->Id = id;
    // The weights index counts from zero and levels from one, so index 0 is level 1.
    talent->level = RandomHelper::RandomWeightsIndex(levelWeights) + 1;
    map[id] = talent;
    return talent->level;
  };
  for (const auto& id : Split(t->UniqueTalent))
    if (!id.empty()) add(id);
  if (!IsUnlcokTalentTree(false)) return map;
  // The roll decides the total number of talents, not the number of extras. Index 2 means three in
  // total; with one talent already held, two are drawn. If the type's own talents reach or exceed
  // the total, the result is zero or negative and nothing is added.
  const int extra = RandomHelper::RandomWeightsIndex(numWeights) + 1 - static_cast<int>(map.size());
  Log::Debug("额外天赋数：" + std::to_string(extra));
  if (extra <= 0) return map;
  // Talents already held are kept out of the pool, as drawing one would overwrite its entry and
  // reroll its level instead of adding a talent.
  std::vector<std::string> pool;
  for (const auto& id : GetUnlockTalentIDs())
    if (!map.Contains(id)) pool.push_back(id);
  for (int i = 0; i < extra && !pool.empty(); ++i) {
    const int pick = RandomHelper::RandomRange(0, static_cast<int>(pool.size()));
    // Copied, not referenced, because the erase below destroys the pool's string. Erasing the pick
    // prevents a second draw of the same id, and the loop ends early once the pool runs dry.
    const std::string id = pool[static_cast<size_t>(pick)];
    const int level = add(id);
    Log::Debug("天赋Id：" + id + "，天赋等级：" + std::to_string(level));
    pool.erase(pool.begin() + pick);
  }
  return map;
}

// The pool of extra talents comes from the types in mSampleMantisTypeIDs: each adds its own
// talents, with repeats dropped and the order of first appearance kept. Types without a static row
// are passed over.
std::vector<std::string> GameFunction::GetUnlockTalentIDs() {
  std::vector<std::string> ids;
  for (const auto& typeID : User().mSampleMantisTypeIDs) {
    const auto* t = StaticDataInterface::MantisType.GetMantisType(typeID);
    if (!t) continue;
    for (const auto& id : Split(t->UniqueTalent))
      if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  return ids;
}

// Only proposes a talent: the mantis is not changed, so the caller has to store the result. The
// new talent starts at level 1. Null comes back without a mantis or when the talent table offers
// no row.
std::shared_ptr<TalentInfo> GameFunction::GetMyMantisRandomTalent(const MantisBaseInfo* mantisInfo) {
  if (!mantisInfo) return nullptr;
  StringList held;
  for (const auto& [id, talent] : mantisInfo->talentInfos) held.push_back(id);
  const auto* row = StaticDataInterface::Talent.GetRandomTalent(held);
  if (!row) return nullptr;
  auto talent = std::make_shared<TalentInfo>();
  talent->Id = row->ID;
  talent->level = 1;
  return talent;
}

// ---- release reward and queries ----

GoodsList GameFunction::GetSellMantisReward(const std::string& mantisID) {
  GoodsList out;
  const auto* t = StaticDataInterface::MantisType.GetMantisType(mantisID);
  if (!t) return out;
  // The multiplier starts at 1 and the bonuses are added to it, not multiplied with each other:
  // bonuses of 0.2 and 0.1 make 1.3. The share from RunningManager counts only while an instance
  // exists.
  float m = GetMantisAttributeBySpecimen(AttributeType::MantisSellExpPercent, t->CareerTendency) + 1.f;
  if (RunningManager::Instance)
    m += RunningManager::Instance->GetFinialAttribute(AttributeType::MantisSellExpPercent) +
         RunningManager::Instance->GetAttributeValue(static_cast<AttributeType>(41103));
  for (size_t i = 0; i < t->SellProp.size(); ++i) {
    // SellProp and PropValue are parallel lists. A prop without a value beside it counts as 0,
    // which avoids reading past the shorter list.
    const float value = i < t->PropValue.size() ? static_cast<float>(t->PropValue[i]) : 0.f;
    // The fraction is cut off, not rounded: 1.3 * 15 = 19.5 pays 19.
    const auto amount = static_cast<int64_t>(std::trunc(m * value));
    if (auto goods = GetGoodsInfo(GoodsType::Props, t->SellProp[i], amount)) out.insert(out.end(), goods->begin(), goods->end());
  }
  return out;
}

bool GameFunction::JudgeMantisPosition(int64_t mantisUid, MantisPlace mantisPlace) {
  const auto* info = User().mMyMantisInfos.Find(mantisUid);
  return info && *info && (*info)->place == mantisPlace;
}

static MantisList InPlace(MantisPlace place) {
  MantisList list;
  for (const auto& [uid, info] : User().mMyMantisInfos)
    if (info && info->place == place) list.push_back(info);
  return list;
}

MantisList GameFunction::GetInBreedMantis() { return InPlace(MantisPlace::Breed); }
MantisList GameFunction::GetInTreeMantis() { return InPlace(MantisPlace::TreeHole); }

// Searches the owned mantises, not mSampleMantisTypeIDs, and compares the id in the type's static
// row, so a mantis whose type has no row never matches.
bool GameFunction::IsHasSampleMantis(const std::string& mantisTypeID) {
  for (const auto& [uid, info] : User().mMyMantisInfos) {
    if (!info) continue;
    const auto* t = StaticDataInterface::MantisType.GetMantisType(info->ID);
    if (t && t->Id == mantisTypeID) return true;
  }
  return false;
}

bool GameFunction::GetMantisIsShowWing(int64_t mantisUid) {
  const auto* info = User().mMyMantisInfos.Find(mantisUid);
  return info && *info && (*info)->moltTimes > 0;
}

// Looks only at mantises in the Breed place, so a stronger one elsewhere is ignored. With equal
// power the earlier one in the owned map wins; null when no mantis is there.
std::shared_ptr<MyMantisInfo> GameFunction::GetMantisByMaxFightpower() {
  auto list = GetInBreedMantis();
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return a->GetRealData()->fightPower > b->GetRealData()->fightPower;
  });
  return list.empty() ? nullptr : list.front();
}

std::vector<int64_t> GameFunction::GetCanAddTalentMyMantisInfo(int32_t count) {
  return GetCanAddTalentMyMantisInfo(GetMantisByFinialZiZhi(count));
}

// Takes a list that is already ranked and keeps its order, so a caller holding one need not rank
// again. Entries must not be null. The cap comes from the real quality: with MaxTalentNum 3, a
// mantis with two talents is listed and one with three is not.
std::vector<int64_t> GameFunction::GetCanAddTalentMyMantisInfo(const MantisList& ranked) {
  std::vector<int64_t> out;
  for (const auto& info : ranked) {
    const auto* q = RealQualityRow(*info);
    if (q && static_cast<int32_t>(info->talentInfos.size()) < q->MaxTalentNum) out.push_back(info->uid);
  }
  return out;
}

std::vector<int64_t> GameFunction::GetCanRemoveTalentMyMantisInfo() {
  std::vector<int64_t> out;
  for (const auto& info : GetInBreedMantis())
    if (!info->talentInfos.empty()) out.push_back(info->uid);
  return out;
}

engine::OrderedMap<int64_t, std::vector<std::string>> GameFunction::GetCanUpLevelTalentMyMantisInfo(int32_t count) {
  return GetCanUpLevelTalentMyMantisInfo(GetMantisByFinialZiZhi(count));
}

engine::OrderedMap<int64_t, std::vector<std::string>> GameFunction::GetCanUpLevelTalentMyMantisInfo(
    const MantisList& ranked) {
  engine::OrderedMap<int64_t, std::vector<std::string>> out;
  const int32_t maxLevel = StaticDataInterface::Configs.GetIntDataById("TalentMaxLevel");
  for (const auto& info : ranked) {
    std::vector<std::string> ids;
    // A talent at the maximum is left out: with a maximum of 10, level 9 is listed and level 10 is
    // not. A mantis with no talent left to raise gets no entry at all, so the lists in the result
    // are never empty.
    for (const auto& [id, talent] : info->talentInfos)
      if (talent && talent->level < maxLevel) ids.push_back(id);
    if (!ids.empty()) out[info->uid] = std::move(ids);
  }
  return out;
}

std::vector<int64_t> GameFunction::GetCanAddZiZhiMyMantisInfo(int32_t count) {
  return GetCanAddZiZhiMyMantisInfo(GetMantisByFinialZiZhi(count));
}

std::vector<int64_t> GameFunction::GetCanAddZiZhiMyMantisInfo(const MantisList& ranked) {
  std::vector<int64_t> out;
  for (const auto& info : ranked) {
    const auto* q = RealQualityRow(*info);
    // The room for extra aptitude is the span of the real quality's row. With limits 100 and 120,
    // an extra of 19.5 is still listed and 20 is full. GetRewardMantisInfo scales by the same
    // span, but from the type's base quality.
    if (q && info->extraZiZhi < static_cast<float>(q->LastAptitudeMax - q->QualityAptitude)) out.push_back(info->uid);
  }
  return out;
}

std::vector<MantisPartType> GameFunction::GetMantisPartTypes() {
  return {MantisPartType::Head, MantisPartType::Claw, MantisPartType::Body, MantisPartType::Wing};
}
std::vector<MantisCareerType> GameFunction::GetMantisCareerTypes() {
  return {MantisCareerType::Warrior, MantisCareerType::Guard, MantisCareerType::Shooter};
}

std::string GameFunction::GetCarrerString(int32_t carrerType) {
  switch (carrerType) {
    case 1: return "近战";
    case 2: return "护卫";
    case 3: return "远程";
    default: return "";
  }
}

// ---- state operations ----

void UserModel::RemoveMyMantis(int64_t uid) {
  mMyMantisInfos.Erase(uid);
  auto pos = std::find_if(mBattleMantisPostions.begin(), mBattleMantisPostions.end(),
                          [uid](const auto& p) { return p && p->uid == uid; });
  if (pos != mBattleMantisPostions.end()) mBattleMantisPostions.erase(pos);
  RemoveTrainEventByMantisUID(uid);
  RemoveHeroMantisWearInfo(uid);
  // Sent after the map, the battle positions, the train events and the hero links have let go of
  // the uid, so a listener that looks it up finds the finished state.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REMOVE_MANTIS, uid);
  mDataIsChanged = true;
}

void UserModel::RemoveTrainEventByMantisUID(int64_t mantisUID) {
  // Marked changed whenever events are pending, whether or not one was the mantis's.
  if (mTrainEventInfos.empty()) return;
  // The ids are gathered first and erased afterwards, so the map is not changed while it is being
  // walked.
  std::vector<int64_t> drop;
  for (const auto& [eventUID, event] : mTrainEventInfos)
    if (event && event->mantisUID == mantisUID) drop.push_back(eventUID);
  for (int64_t id : drop) mTrainEventInfos.Erase(id);
  mDataIsChanged = true;
}

void UserModel::RemoveHeroMantisWearInfo(int64_t mantisUID) {
  bool removed = false;
  for (auto& [uid, hero] : mMyHeroMantisInfos) {
    if (hero && hero->mWearMantisUid == mantisUID) {
      // 0 stands for no mantis worn. The hero's mantisProperty is dropped together with the link,
      // so values worked out with the removed mantis are not kept.
      hero->mWearMantisUid = 0;
      hero->mantisProperty = nullptr;
      removed = true;
    }
  }
  if (removed) mDataIsChanged = true;
  // A worn mantis adds to its hero's totem production.
  RemoveMantisTotemCacheData();
}

// Unknown uids are ignored without a word here and in the two setters below; the ApiHelper
// functions of the same names are the ones that show a tip and report code 10.
void UserModel::LockMantis(int64_t uid, bool isLock) {
  if (auto* info = mMyMantisInfos.Find(uid); info && *info) {
    (*info)->isLock = isLock;
    mDataIsChanged = true;
  }
}

void UserModel::UpdateMyMantisHunger(int64_t uid, float hungerValue) {
  if (auto* info = mMyMantisInfos.Find(uid); info && *info) {
    (*info)->hunger = hungerValue;
    mDataIsChanged = true;
  }
}

void UserModel::UpdateMantisStatus(int64_t uid, MantisPlace place) {
  if (auto* info = mMyMantisInfos.Find(uid); info && *info) {
    (*info)->place = place;
    mDataIsChanged = true;
  }
}

// Does not mark the data as changed: mantisProperty is not among the saved fields of MyMantisInfo,
// so dropping it leaves the stored record as it was.
void UserModel::ClearMyMantisCacheData(int64_t mantisUID) {
  if (auto* info = mMyMantisInfos.Find(mantisUID); info && *info) (*info)->mantisProperty = nullptr;
}

void UserModel::ClearMyMantisCacheData() {
  for (auto& [uid, info] : mMyMantisInfos)
    if (info) info->mantisProperty = nullptr;
}

// ---- player actions ----

std::shared_ptr<GoodsInfo> ApiHelper::AddMyMantis(const std::shared_ptr<MantisBaseInfo>& mantisBaseInfo,
                                                  MantisPlace place) {
  if (!mantisBaseInfo) return nullptr;
  const auto* t = StaticDataInterface::MantisType.GetMantisType(mantisBaseInfo->ID);
  if (!t) return nullptr;
  UserModel& user = User();
  const GameSettings* settings = GameSettings::Instance();
  // Tested before the mantis is added, so mFirstMantisQualitys is read as it stood without this
  // one. The dialog is queued only for a quality not in that list, and only while a RunningManager
  // exists to take it.
  if (settings && settings->FIVE_START_ENABLED &&
      std::find(user.mFirstMantisQualitys.begin(), user.mFirstMantisQualitys.end(), t->Quality) ==
          user.mFirstMantisQualitys.end() &&
      !user.mIsShowFiveStar && !user.mIsCompleteFiveStar && RunningManager::Instance)
    RunningManager::Instance->AddDelayDialog(std::string(Constant::FiveStarAppraiseDialog), nullptr, 0);
  const int64_t uid = user.AddMyMantis(mantisBaseInfo, place);
  MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT);
  // Read back from the owned map so that the returned goods point at the stored record and its
  // index, not at the base record passed in.
  const auto* stored = user.mMyMantisInfos.Find(uid);
  auto goods = std::make_shared<GoodsInfo>();
  goods->type = GoodsType::Mantis;
  goods->ID = mantisBaseInfo->ID;
  goods->count = 1;
  if (stored && *stored) {
    goods->mantisInfo = *stored;
    goods->mantisIndex = (*stored)->index;
  }
  return goods;
}

// The star quality is set after the record is built, so extraZiZhi stays the share, at index 3 of
// QualityAppraise, of the type's base quality row and does not grow with the star.
std::shared_ptr<GoodsInfo> ApiHelper::AddMyMantisByReward(const std::string& mantisTypeID, MantisPlace place,
                                                          int32_t startQuality) {
  auto info = GameFunction::GetRewardMantisInfo(mantisTypeID, 3);
  if (!info) return nullptr;
  info->starQuality = startQuality;
  return AddMyMantis(info, place);
}

// Every refusal comes before the first payment, so a refused sale changes nothing. The callback
// runs before this function returns, which QuicklySellMantis relies on.
void ApiHelper::SellMantis(int64_t uid, std::function<void(int32_t, const GoodsList&)> callBack) {
  UserModel& user = User();
  // At least two mantises must remain: with three owned one may go, with two none may.
  if (user.mMyMantisInfos.size() < 3) return void(RefuseSale("持有螳螂不能少于2只", callBack));
  const auto* found = user.mMyMantisInfos.Find(uid);
  if (!found || !*found) return void(RefuseSale("不存在的螳螂", callBack));
  const std::shared_ptr<MyMantisInfo> mantis = *found;
  if (mantis->isLock) return void(RefuseSale("上锁螳螂不能出售", callBack));
  const auto sorted = ByFightPower();
  // Only the front of the list is protected. If two mantises share the highest power, the one
  // later in the owned map can still be sold.
  if (!sorted.empty() && sorted.front()->uid == uid) return void(RefuseSale("不能出售最高战力的螳螂", callBack));
  // Collects the distinct names that would be left without this mantis. Owning A, A and B, selling
  // B leaves only A and is refused, while selling an A leaves A and B and goes through.
  std::vector<std::string> names;
  for (const auto& [other, info] : user.mMyMantisInfos) {
    if (!info || other == uid) continue;
    const std::string& name = info->GetRealData()->name;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  if (names.size() < 2) return void(RefuseSale("至少保留两种不同的螳螂", callBack));

  GoodsList gathered;
  for (const auto& entry : GameFunction::GetSellMantisReward(mantis->ID)) {
    auto part = UpdateProps(entry->ID, entry->count, ShowRewardEffectType::Slip, {0.f, -6.8f, 0.f});
    // Experience also flies to the HUD.
    if (entry->ID == Constant::Exp_ID)
      RewardEffectSeam::Get().ShowRewardEffect(entry->ID, entry->count, ShowRewardEffectType::Fly, {0.f, 0.f, 0.f});
    gathered.insert(gathered.end(), part.begin(), part.end());
  }
  user.RemoveMyMantis(uid);
  MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT);
  BreedSeam::Get().HideNeedSellObject();
  GameFunction::ExecTaskEvent(TaskType::SellOnce, 1, -1);
  if (callBack) callBack(0, gathered);
}

void ApiHelper::QuicklySellMantis(std::function<void(int32_t, const GoodsList&)> callBack) {
  const auto sorted = ByFightPower();
  std::vector<std::shared_ptr<MyMantisInfo>> keep;
  // The list runs from strongest to weakest, so the first of each type met is its best one and is
  // kept; locked ones are kept as well. From A 100, A 80 locked, A 60 and B 50, only A 60 is
  // released.
  for (const auto& info : sorted) {
    const bool typeKept =
        std::any_of(keep.begin(), keep.end(), [&](const auto& k) { return k->ID == info->ID; });
    if (!typeKept || info->isLock) keep.push_back(info);
  }
  // The uids are copied out first because SellMantis erases from the map. Each sale checks its own
  // rules again, so a mantis listed here can still be refused when too few mantises or names would
  // remain.
  std::vector<int64_t> release;
  for (const auto& [uid, info] : User().mMyMantisInfos)
    if (info && std::find(keep.begin(), keep.end(), info) == keep.end()) release.push_back(uid);
  if (release.empty()) return void(RefuseSale("没有可放生的螳螂", callBack));
  GoodsList combined;
  bool anySold = false;
  for (int64_t uid : release) {
    // The lambda may capture the locals by reference because SellMantis calls it before returning.
    // Refused sales add nothing to the combined list.
    SellMantis(uid, [&](int32_t code, const GoodsList& goods) {
      if (code != 0) return;
      anySold = true;
      combined.insert(combined.end(), goods.begin(), goods.end());
    });
  }
  // Every refusal has shown its own tip; reporting success for no sale at all would mislead.
  if (callBack) callBack(anySold ? 0 : 10, combined);
}

void ApiHelper::LockMantis(int64_t uid, bool isLock, std::function<void(int32_t)> callBack) {
  if (!User().mMyMantisInfos.Contains(uid)) {
    DialogManager::AddTipDialog("不存在的螳螂");
    if (callBack) callBack(10);
    return;
  }
  User().LockMantis(uid, isLock);
  if (callBack) callBack(0);
}

void ApiHelper::UpdateMantisStatus(int64_t mantisUID, MantisPlace place, std::function<void(int32_t)> callBack) {
  const auto refuse = [&callBack](const char* tip) {
    DialogManager::AddTipDialog(tip);
    if (callBack) callBack(10);
  };
  if (!User().mMyMantisInfos.Contains(mantisUID)) return refuse("不存在的螳螂");
  // Room is checked before the move, and only for the TreeHole and Breed places; other places are
  // taken without a limit here. The refresh message follows the move, so listeners count the new
  // state.
  if (place == MantisPlace::TreeHole && !GameFunction::TreeHoleAreaIsHasEmptySlot()) return refuse("树洞的螳螂太多了");
  if (place == MantisPlace::Breed && !GameFunction::BreedAreaIsHasEmptySlot()) return refuse("育场的螳螂太多了");
  User().UpdateMantisStatus(mantisUID, place);
  MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT);
  if (callBack) callBack(0);
}

void ApiHelper::UpdateMyMantisHunger(int64_t myMantisUID, float hungerValue,
                                     const std::function<void(int32_t)>& callBack) {
  UserModel& user = User();
  if (!user.mMyMantisInfos.Contains(myMantisUID)) {
    DialogManager::AddTipDialog("不存在的螳螂uid");
    if (callBack) callBack(10);
    return;
  }
  user.UpdateMyMantisHunger(myMantisUID, hungerValue);
  if (callBack) callBack(0);
}

}  // namespace game
