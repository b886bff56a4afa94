// The collection book (samples, first sight, book rewards, redemption), statue shards and the
// specimen workshop with its three slots.
#include <algorithm>
#include <charconv>

#include "game/core/Constant.hpp"
#include "game/core/Log.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ActionHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisSorce.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

using GoodsList = ApiHelper::GoodsList;

using model::User;

using model::Contains;

using model::RefuseGoods;

using model::RefuseCode;

// Collection and specimen bonuses feed every derived value.
void DropDerivedValues(UserModel& user) {
  user.ClearMyMantisCacheData();
  user.ClearMyHeroMantisCacheData();
}

// Succeeds only when the whole text is one int32 number. "12" gives 12; "12a" fails because
// parsing stops before the end, and empty or out-of-range text fails too. On failure out may
// already have been written, as "12a" stores 12, so use it only after a true result.
bool ParseWhole(const std::string& text, int32_t& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

// ---- collecting ----

void UserModel::UpdateSampleByMantisTypeID(const std::string& mantisTypeID) {
  // A type counts once: a repeat returns here, so it raises no second task event or analytics
  // call.
  if (mantisTypeID.empty() || Contains(mSampleMantisTypeIDs, mantisTypeID)) return;
  mSampleMantisTypeIDs.push_back(mantisTypeID);
  mDataIsChanged = true;
  // Task progress moves only once loading has finished, so a sample registered during load is
  // stored without counting as a new one.
  if (mIsLoadFinish) GameFunction::ExecTaskEvent(TaskType::SampleCount, 1, -1);
  DropDerivedValues(*this);
  AnalyticsSeam::Get().SampleCollectionFinished();
}

// Keeps the best value seen per ID, each field on its own. A stored extraZiZhi 10 with moltTimes
// 2, met by a mantis with 8 and 5, becomes 10 and 5, so the record may match no single mantis the
// player owned. The scores below are computed from this record.
void UserModel::UpdateSampleMantisInfo(const MantisBaseInfo* mantisInfo) {
  if (!mantisInfo || mantisInfo->ID.empty()) return;
  if (auto* found = mSampleMantisInfos.Find(mantisInfo->ID); found && *found) {
    SampleMantisInfo& sample = **found;
    sample.extraZiZhi = std::max(sample.extraZiZhi, mantisInfo->extraZiZhi);
    sample.moltTimes = std::max(sample.moltTimes, mantisInfo->moltTimes);
  } else {
    auto sample = std::make_shared<SampleMantisInfo>();
    sample->ID = mantisInfo->ID;
    sample->extraZiZhi = mantisInfo->extraZiZhi;
    sample->moltTimes = mantisInfo->moltTimes;
    mSampleMantisInfos[mantisInfo->ID] = std::move(sample);
  }
  mDataIsChanged = true;
}

// Records that the type's first showing has happened; repeats leave the list and the change flag
// alone.
void UserModel::AddSampleMantisShow(const std::string& mantisTypeID) {
  if (Contains(mSampleMantisTypeShows, mantisTypeID)) return;
  mSampleMantisTypeShows.push_back(mantisTypeID);
  mDataIsChanged = true;
}

void ApiHelper::AddSampleMantisShow(const std::string& mantisTypeID) { User().AddSampleMantisShow(mantisTypeID); }

// ---- book reward and redemption ----

void UserModel::ReceiveSampleReward(const std::string& mantisTypeID) {
  // The list holds a type at most once, and its presence is what marks the book reward as claimed.
  if (Contains(mSampleMantisTypeRewards, mantisTypeID)) return;
  mSampleMantisTypeRewards.push_back(mantisTypeID);
  mDataIsChanged = true;
}

// Pays the book reward for one collected type. Refusals are tested in the order unknown type,
// already claimed, not yet collected, and each leaves the user's data untouched.
void ApiHelper::ReceiveSampleReward(const std::string& mantisTypeID, GoodsCallback callBack) {
  UserModel& user = User();
  const auto* t = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
  if (!t) return RefuseGoods("不存在的螳螂Type:" + mantisTypeID, callBack);
  if (Contains(user.mSampleMantisTypeRewards, mantisTypeID)) return RefuseGoods("奖励已经领取", callBack);
  if (!Contains(user.mSampleMantisTypeIDs, mantisTypeID)) return RefuseGoods("请先收集螳螂", callBack);
  // The claim is recorded before any goods are handed out, so a repeated request made while they
  // are being granted is already refused.
  user.ReceiveSampleReward(mantisTypeID);
  GoodsList gathered;
  for (size_t i = 0; i < t->GoodsType.size(); ++i) {
    // The three lists run in parallel; positions past the shortest are skipped.
    if (i >= t->RewardIDs.size() || i >= t->RewardCount.size()) break;
    // Each position is granted separately and the results are joined, so the callback gets one
    // list covering the whole reward.
    auto part = UpdateGoods(t->GoodsType[i], t->RewardIDs[i], t->RewardCount[i], ShowRewardEffectType::Fly);
    gathered.insert(gathered.end(), part.begin(), part.end());
  }
  if (callBack) callBack(0, gathered);
}

// Raises the counter that AddSampleMantis compares with its limit, and also adds to the day data
// under the handbook key.
void UserModel::UpdateADRedeemMantisCount() {
  mADRedeemMantisCount += 1;
  AddDayData(std::string(Constant::KEY_MANTIS_HANDBOOK_ADMANTIS_ADS_TIMES));
}

// Grants one mantis of the given type. With isGMTool set, both the collected check and the limit
// are skipped and no use is counted; the type must still exist.
void ApiHelper::AddSampleMantis(const std::string& mantisTypeID, GoodsCallback callBack, bool isGMTool) {
  UserModel& user = User();
  if (!StaticDataInterface::MantisType.GetMantisType(mantisTypeID))
    return RefuseGoods("不存在的螳螂Type:" + mantisTypeID, callBack);
  if (!isGMTool) {
    if (!Contains(user.mSampleMantisTypeIDs, mantisTypeID)) return RefuseGoods("请先收集螳螂", callBack);
    // The count is compared before it is raised, so a limit of 3 lets through calls made at 0, 1
    // and 2 and refuses the one at 3.
    if (user.mADRedeemMantisCount >= StaticDataInterface::Configs.GetIntDataById("ADRedeemMantisCount"))
      return RefuseGoods("今日次数已达上限", callBack);
    user.UpdateADRedeemMantisCount();
  }
  auto goods = UpdateGoods(static_cast<int32_t>(GoodsType::Mantis), mantisTypeID, 1, ShowRewardEffectType::Fly);
  if (callBack) callBack(0, goods);
}

// ---- collection queries ----

float GameFunction::GetMantisAttributeBySample(AttributeType attributeType) {
  const int32_t code = ToCode(attributeType);
  float sum = 0.f;
  for (const auto& typeID : User().mSampleMantisTypeIDs) {
    const auto* t = StaticDataInterface::MantisType.GetMantisType(typeID);
    if (!t) continue;
    // Types and values are parallel lists, so the loop stops at the shorter one.
    for (size_t i = 0; i < t->SampleAddAttributyeValue.size() && i < t->SampleAddAttributyeType.size(); ++i)
      if (t->SampleAddAttributyeType[i] == code) sum += t->SampleAddAttributyeValue[i];
  }
  return sum;
}

int32_t GameFunction::GetSampleMantisZiZhiScore(const std::string& mantisTypeID) {
  const auto* sample = User().mSampleMantisInfos.Find(mantisTypeID);
  // A missing entry and an entry holding a null pointer both score 0.
  if (!sample || !*sample) return 0;
  return GetMantisZiZhiScore(sample->get());
}

// Combines the type's static Quality with the score of its best recorded sample; without either
// the result is 0.
int32_t GameFunction::GetSampleMantisBreedScore(const std::string& mantisTypeID) {
  const auto* sample = User().mSampleMantisInfos.Find(mantisTypeID);
  const auto* t = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
  if (!sample || !*sample || !t) return 0;
  return StaticDataInterface::MantisScore.GetMantisScore(t->Quality, GetSampleMantisZiZhiScore(mantisTypeID));
}

int32_t GameFunction::GetSampleMantisBreedTotalScore() {
  int32_t sum = 0;
  // Entries that cannot be scored add 0, so one stale type ID does not spoil the total.
  for (const auto& [typeID, sample] : User().mSampleMantisInfos) sum += GetSampleMantisBreedScore(typeID);
  return sum;
}

// Picks for each group the shard prop with the smallest piece number. The ID must split on '_'
// into exactly three fields, the second being the piece and the third the group. With pieces 5 and
// then 3 in group 2, the entry for 2 ends as the ID of piece 3, whatever the order of the props.
engine::OrderedMap<int32_t, std::string> GameFunction::GetStatueShardID() {
  engine::OrderedMap<int32_t, std::string> out;
  engine::OrderedMap<int32_t, int32_t> smallest;
  for (const auto& [propID, count] : User().mProps) {
    if (propID.find(Constant::Statue_Shard_ID) == std::string::npos) continue;
    const auto fields = Utils::ParseStrings(propID, '_');
    int32_t piece = 0, group = 0;
    // A malformed ID is logged and skipped, so the remaining shards are still handled.
    if (fields.size() != 3 || !ParseWhole(fields[1], piece) || !ParseWhole(fields[2], group)) {
      Log::Warning("碎片ID格式错误：" + propID);
      continue;
    }
    const int32_t* best = smallest.Find(group);
    // On a tie the ID met first stays.
    if (best && *best <= piece) continue;
    smallest[group] = piece;
    out[group] = propID;
  }
  return out;
}

// ---- specimen workshop ----

void UserModel::InitSpeimentInfo() {
  // Slots that already exist are left alone, so calling this again cannot wipe a running job.
  if (!mSpecimentSlotInfos.empty()) return;
  for (int32_t slot = 1; slot <= 3; ++slot) {
    auto info = std::make_shared<SpecimenSlotInfo>();
    info->slotIndex = slot;
    // Slot 1 starts usable, while 2 and 3 start locked. EndMakeMantisSpecimen restores the same
    // pattern, so the two must be changed together.
    info->statue = slot == 1 ? SpecimenSlotStatue::Free : SpecimenSlotStatue::Lock;
    info->mantisID = "";
    info->downTime = 0;
    mSpecimentSlotInfos[slot] = std::move(info);
  }
  mDataIsChanged = true;
}

// Puts the mantis into the first free slot in map order and stops there, so one call fills one
// slot. With no free slot it does nothing and reports nothing, which is why the ApiHelper function
// checks for one first.
void UserModel::StartMakeMantisSpecimen(const std::string& mantisID) {
  for (auto& [index, slot] : mSpecimentSlotInfos) {
    if (!slot || slot->statue != SpecimenSlotStatue::Free) continue;
    const auto* t = StaticDataInterface::MantisType.GetMantisType(mantisID);
    slot->mantisID = mantisID;
    slot->slotIndex = index;
    slot->statue = SpecimenSlotStatue::Use;
    // The waiting time comes from the type's static data. A value of 0 would make the slot
    // collectable at once, as collection only requires downTime not to be above 0.
    slot->downTime = t ? t->SpecimenTime : 0;
    mDataIsChanged = true;
    return;
  }
}

void UserModel::EndMakeMantisSpecimen(int32_t slotIndex) {
  auto* slot = mSpecimentSlotInfos.Find(slotIndex);
  if (!slot || !*slot) return;
  // Slots 2 and 3 are unlocked for one specimen at a time.
  (*slot)->statue = slotIndex == 1 ? SpecimenSlotStatue::Free : SpecimenSlotStatue::Lock;
  (*slot)->mantisID = "";
  DropDerivedValues(*this);
  mDataIsChanged = true;
}

// Adds a finished part to the type's list, creating the list on first use and storing each part
// once. It does not clear the derived caches itself; the collecting path does so through the
// EndMakeMantisSpecimen call that follows.
void UserModel::AddSpecimentInfo(const std::string& mantisID, MantisPartType partType) {
  auto& parts = mSpecimenInfos[mantisID];
  if (!Contains(parts, partType)) parts.push_back(partType);
  mDataIsChanged = true;
}

// Changes the state alone, leaving mantisID and downTime as they are.
void UserModel::UpdateSpeimentSlotInfo(int32_t slotIndex, SpecimenSlotStatue slotStatue) {
  auto* slot = mSpecimentSlotInfos.Find(slotIndex);
  if (!slot || !*slot) return;
  (*slot)->statue = slotStatue;
  mDataIsChanged = true;
}

void UserModel::QuicklyMakeMantisSpecimen(int32_t slotIndex) {
  auto* slot = mSpecimentSlotInfos.Find(slotIndex);
  if (!slot || !*slot) return;
  (*slot)->downTime = 0;
  mADSpecimenCount += 1;
  AddDayData(std::string(Constant::KEY_SPECIMENT_ADS_TIMES));
}

void ApiHelper::StartMakeMantisSpecimen(const std::string& mantisID, std::function<void(int32_t)> callBack) {
  UserModel& user = User();
  // A slot holding an unknown type could never pay out or be recorded.
  if (!StaticDataInterface::MantisType.GetMantisType(mantisID))
    return RefuseCode("不存在的螳螂Type:" + mantisID, callBack);
  const bool anyFree = std::any_of(user.mSpecimentSlotInfos.begin(), user.mSpecimentSlotInfos.end(),
                                   [](const auto& entry) {
                                     // Null entries are passed over, matching the test in the user
                                     // model, so a slot found here is also found there.
                                     return entry.second && entry.second->statue == SpecimenSlotStatue::Free;
                                   });
  if (!anyFree) return RefuseCode("制作台没有空闲", callBack);
  user.StartMakeMantisSpecimen(mantisID);
  if (callBack) callBack(0);
}

void ApiHelper::QuicklyMakeMantisSpecimen(int32_t slotIndex, std::function<void(int32_t)> callBack) {
  UserModel& user = User();
  if (user.mADSpecimenCount >= StaticDataInterface::Configs.GetIntDataById("ADSpecimenCount"))
    return RefuseCode("当日广告次数已用完", callBack);
  user.QuicklyMakeMantisSpecimen(slotIndex);
  if (callBack) callBack(0);
}

// Collects a finished specimen: checks the slot, grants the type's props, records the chosen part,
// then empties the slot. A refusal happens before any of these changes.
void ApiHelper::EndMakeMantisSpecimen(int32_t slotIndex, MantisPartType mantisPartType, GoodsCallback callBack) {
  UserModel& user = User();
  const auto* found = user.mSpecimentSlotInfos.Find(slotIndex);
  if (!found || !*found) return RefuseGoods("制作台槽位不存在", callBack);
  const SpecimenSlotInfo& slot = **found;
  if (slot.statue == SpecimenSlotStatue::Lock) return RefuseGoods("请先解锁制作台", callBack);
  if (slot.statue == SpecimenSlotStatue::Free) return RefuseGoods("制作台空闲中", callBack);
  if (slot.downTime > 0) return RefuseGoods("请等到制作结束", callBack);
  // A copy is taken because slot refers to the live record, whose mantisID is cleared when the
  // slot is emptied.
  const std::string mantisID = slot.mantisID;
  GoodsList granted;
  if (const auto* t = StaticDataInterface::MantisType.GetMantisType(mantisID))
    granted = UpdateProps(t->RewardProp, t->RewardPropNum, ShowRewardEffectType::Fly);
  // Recording comes before emptying the slot, because emptying it also clears the derived caches,
  // which must happen once the new part is stored.
  user.AddSpecimentInfo(mantisID, mantisPartType);
  user.EndMakeMantisSpecimen(slotIndex);
  // The callback runs before the two task events, so code inside it sees task progress from before
  // this specimen.
  if (callBack) callBack(0, granted);
  GameFunction::ExecTaskEvent(TaskType::DoingSpecimentCount, 1, -1);
  GameFunction::ExecTaskEvent(TaskType::FinishSpecimentCount, 1, -1);
  AnalyticsSeam::Get().BiaoBenFinsihed();
}

void ApiHelper::UpdateSpeimentSlotInfo(int32_t slotIndex, SpecimenSlotStatue slotStatue,
                                       std::function<void(int32_t)> callBack) {
  UserModel& user = User();
  const auto* found = user.mSpecimentSlotInfos.Find(slotIndex);
  if (!found || !*found) return RefuseCode("制作台槽位不存在", callBack);
  // A slot holding a mantis is refused, which keeps a running job from being freed or locked from
  // here. Empty slots can be switched between Free and Lock.
  if (!(*found)->mantisID.empty()) return RefuseCode("制作台不需要解锁", callBack);
  // A job starts only through StartMakeMantisSpecimen; an empty slot set to Use would record a
  // specimen part under an empty type id when collected.
  if (slotStatue == SpecimenSlotStatue::Use) return RefuseCode("空制作台不能设为制作中", callBack);
  user.UpdateSpeimentSlotInfo(slotIndex, slotStatue);
  if (callBack) callBack(0);
}

}  // namespace game
