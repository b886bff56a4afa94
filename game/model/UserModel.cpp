/*
 * Loads, repairs and saves the one player record, and builds it for a new player. The first
 * Instance call runs Load, which tries the direct text reader, then the JSON tree, on up to two
 * copies of the save, and falls back to LoadInitData. Init follows once the object is held: it
 * subscribes to save messages, runs the CheckSafeData repairs against the static tables, then the
 * day check and the offline catch-up. State changes set mDataIsChanged, and SaveData writes only
 * while that flag is set. The static tables must be filled before any of this, since both the
 * new-player values and the repairs come from them.
 */
#include "game/model/ActionHelpers.hpp"
#include "game/model/UserModel.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "engine/core/Application.hpp"
#include "engine/core/Clock.hpp"
#include "engine/save/SaveFile.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/IdGenerater.hpp"
#include "game/core/Log.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/WorldTimeManager.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/RecordCheck.hpp"
#include "game/model/RecordVersion.hpp"
#include "game/model/RunningManager.hpp"
#include "game/staticdata/StaticBuild.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "game/staticdata/StaticDungeonType.hpp"
#include "game/staticdata/StaticGuide.hpp"
#include "game/staticdata/StaticHeroMantisTotem.hpp"
#include "game/staticdata/StaticMantisHeroStar.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/staticdata/StaticQuality.hpp"
#include "game/staticdata/StaticSevenDayTaskReward.hpp"
#include "game/staticdata/StaticStrengthenLevel.hpp"
#include "game/staticdata/StaticTalent.hpp"

namespace game {

// Milliseconds since the Unix epoch when it falls back to the device clock, which happens as long
// as no WorldTimeManager exists. Init divides differences of this value by 1000 to get seconds.
int64_t GameTimestampNow() {
  return WorldTimeManager::Instance ? WorldTimeManager::Instance->TimestampNow() : engine::Clock::UtcNowUnixMs();
}

namespace {

using model::Contains;

// Upgrade steps, run in order on a record decoded from an older version: step i lifts a
// record of version `from` to from + 1. Members that are new in a version need no step; they
// keep their defaults.
struct UpgradeStep {
  // The version a record must have when the step starts. RunUpgradeSteps does not sort, so entries
  // have to be listed in ascending order of this value.
  int32_t from;
  void (*apply)(UserModel&);
};
// None yet: the first version is the only one.
constexpr std::array<UpgradeStep, 0> kUpgradeSteps{};

// Runs the steps from the record's version up to the one before the current. With steps from 1 and
// 2 and a current version of 3, a record of version 1 gets both, one of version 2 gets only the
// second, and one of version 3 or newer gets none.
void RunUpgradeSteps(UserModel& model, int32_t version) {
  for (const UpgradeStep& step : kUpgradeSteps)
    if (step.from >= version && step.from < kUserRecordVersion) step.apply(model);
}

// A null mantis is not bad: an egg with an absent parent or child must not be dropped for that
// reason. Only an ID that the type table does not know counts.
bool BadEggMantis(const std::shared_ptr<MantisBaseInfo>& m) {
  return m && !StaticDataInterface::MantisType.GetMantisType(m->ID);
}
// One unknown mantis among the two parents and the child is enough to condemn the egg. A null egg
// passes, so an empty entry stays where it is.
bool BadEgg(const std::shared_ptr<MantisEggInfo>& egg) {
  if (!egg) return false;
  return BadEggMantis(egg->mantisInfo1) || BadEggMantis(egg->mantisInfo2) || BadEggMantis(egg->childMantisInfo);
}

}  // namespace

UserModel* UserModel::Instance() {
  if (!instance) {
    // The restore mark is tested only while nothing is held. A model put in place through the
    // setter is returned without this test.
    if (!sCloudRestoreFinished) {
      const char* what = "UserModel.Instance read before the cloud-save restore finished";
#ifndef NDEBUG
      throw std::logic_error(what);
#else
      Log::Error(what);
#endif
    }
    // The instance is still null while Load runs, so code reached from Load must not call
    // Instance(): that would start a second load inside the first.
    instance = Load();
    StaticDataInterface::SetPlayerView(instance.get());
  }
  return instance.get();
}

// Takes ownership and destroys the model held before, so raw pointers from earlier Instance()
// calls become invalid. Passing null leaves nothing held, and the next read loads again.
void UserModel::Instance(std::unique_ptr<UserModel> model) {
  instance = std::move(model);
  // Reads the pointer from the member because the parameter is empty after the move.
  StaticDataInterface::SetPlayerView(instance.get());
}

void UserModel::ResetForTests() {
  // The view is detached before the model is destroyed, so the static tables do not keep a pointer
  // to a dead object.
  StaticDataInterface::SetPlayerView(nullptr);
  instance.reset();
  sCloudRestoreFinished = false;
}

// Timestamp 1700 with n 0 ends in "_UNREADABLE_1700", and with n 2 in "_UNREADABLE_1700_2".
// KeepUnreadableRecord searches by the same prefix, so a change to the format here has to be made
// there too.
std::string UserModel::UnreadableRecordKey(int64_t timestamp, int n) {
  std::string key = std::string(Constant::KEY_USER_SAVE_DATA) + "_UNREADABLE_" + std::to_string(timestamp);
  if (n > 0) key += "_" + std::to_string(n);
  return key;
}

void UserModel::KeepUnreadableRecord() {
  engine::SaveFile& store = engine::SaveFile::Default();
  const std::optional<std::string> raw = store.RawText(std::string(Constant::KEY_USER_SAVE_DATA));
  if (!raw) return;
  // A new player who has not saved yet leaves the unreadable record in place: the next start
  // finds it again and must not copy it again.
  const std::string prefix = std::string(Constant::KEY_USER_SAVE_DATA) + "_UNREADABLE_";
  // The comparison is on the stored text, so a copy counts as the same record only when both texts
  // are equal, whatever timestamp its key carries.
  for (const std::string& key : store.Keys())
    if (key.rfind(prefix, 0) == 0 && store.RawText(key) == raw) return;
  const int64_t now = GameTimestampNow();
  // Counts up until a key is free, so two copies made in the same millisecond do not overwrite
  // each other.
  int n = 0;
  while (PlayerPrefsEx::HasKey(UnreadableRecordKey(now, n))) ++n;
  // A failed copy is logged and swallowed, because Load calls this on its way to a new player and
  // must still be able to return one.
  try {
    std::optional<engine::SaveJson> value;
    try {
      value = engine::ParseSaveJson(*raw);
    } catch (const engine::SaveError&) {
    }
    // What does not even parse is kept as its text.
    if (value) PlayerPrefsEx::SetObject(UnreadableRecordKey(now, n), *value);
    else PlayerPrefsEx::SetString(UnreadableRecordKey(now, n), *raw);
  } catch (const std::exception& e) {
    Log::Error(std::string("无法另存用户信息: ") + e.what());
  }
}

// Returns an empty string for an acceptable envelope and otherwise the reason it is refused. The
// search for missing members runs only when the version equals the current one; a version that is
// absent or not an integer is accepted here and left to the decoder.
std::string RecordProblem(const engine::SaveJson& envelope) {
  if (!envelope.is_object()) return "the record envelope is not an object";
  auto record = envelope.find("record");
  if (record == envelope.end() || !record->is_object()) return "the envelope holds no record";
  auto version = envelope.find("version");
  // Older records lack the members added since; newer ones are read as far as this build knows.
  if (version == envelope.end() || !version->is_number_integer() ||
      version->get<int64_t>() != kUserRecordVersion)
    return {};
  std::string_view missing = MissingDataModelField(*record);
  // MissingDataModelField knows the DataModel members only. This flag belongs to UserModel and is
  // written separately by Encode, so it needs its own test.
  if (missing.empty() && !record->contains("mDataIsChanged")) missing = "mDataIsChanged";
  return missing.empty() ? std::string() : "the record lacks \"" + std::string(missing) + "\"";
}

void InstallRecordCheck() {
  engine::SaveFile::EntryCheck check;
  check.problem = &RecordProblem;
  // A copy that lost the record its backup holds lost the player.
  check.stays = true;
  // Gives the time SaveData stamped into the record just before encoding it. The envelope may be
  // damaged at this point, so each level is tested before it is read, and anything unusable yields
  // 0.
  check.savedAt = [](const engine::SaveJson& envelope) -> int64_t {
    auto record = envelope.find("record");
    if (record == envelope.end() || !record->is_object()) return 0;
    auto at = record->find("mSaveDataTimestamp");
    return at != record->end() && at->is_number_integer() ? at->get<int64_t>() : 0;
  };
  engine::SaveFile::SetEntryCheck(std::string(Constant::KEY_USER_SAVE_DATA), std::move(check));
}

// Does not return null: without a usable record it builds a new player. Faults in a stored record
// are caught and logged here instead of reaching the caller.
std::unique_ptr<UserModel> UserModel::Load() {
  // A clock set back since the last run must not hand out the record's ids again.
  auto loaded = [](std::unique_ptr<UserModel> model) {
    // A decoded record counts as unfinished until Init has repaired it, which keeps the repairs
    // from sending task events. A new player does not pass through this lambda and leaves
    // LoadInitData already marked as finished.
    model->mIsLoadFinish = false;
    for (const auto& [uid, info] : model->mMyMantisInfos) IdGenerater::ReserveAbove(uid);
    for (const auto& [uid, hero] : model->mMyHeroMantisInfos) IdGenerater::ReserveAbove(uid);
    for (const auto& [uid, event] : model->mTrainEventInfos) IdGenerater::ReserveAbove(uid);
    return model;
  };
  engine::SaveFile& store = engine::SaveFile::Default();
  if (store.inUseElsewhere()) PlayerPrefsEx::ReportInUseElsewhere();
  // Most records read straight from their text; the rest go through the tree, which names the
  // fault (and meets again whatever failed here). A record that does not decode costs its copy
  // of the save, like a damaged file, and the other copy is tried.
  bool unreadable = false;
  // The second pass is reached only after the first copy failed to decode and was set aside, so it
  // reads the other copy.
  for (int copy = 0; copy < 2; ++copy) {
    std::unique_ptr<UserModel> direct;
    try {
      if (auto raw = store.RawText(std::string(Constant::KEY_USER_SAVE_DATA))) direct = TryReadText(*raw);
    } catch (const std::exception&) {
    }
    if (direct) return loaded(std::move(direct));
    std::optional<engine::SaveJson> stored;
    std::string error;
    try {
      stored = PlayerPrefsEx::GetObject<engine::SaveJson>(Constant::KEY_USER_SAVE_DATA);
      if (stored) {
        auto model = Decode(*stored);
        engine::ReleaseSaveJson(*stored);
        return loaded(std::move(model));
      }
    } catch (const std::exception& e) {
      error = e.what();
    }
    // GetObject returned nothing and nothing was thrown, so there is no record to rescue and no
    // reason to try the other copy.
    if (error.empty()) break;  // no record: a new player
    Log::Error(std::string("用户信息无法解析: ") + error);
    // False means the failed copy is still in place. Another pass would read the same record
    // again, so the loop ends and the record is copied under its own key below.
    unreadable = !store.SetAsideLoaded("the player record does not decode: " + error);
    if (unreadable) break;
  }
  // What could not be read and could not be set aside is kept where no save reaches it.
  if (unreadable) KeepUnreadableRecord();
  // The player is told about a fresh start only if files were moved aside and no record remains. A
  // first run, which has moved nothing, stays silent.
  if (!store.loadReport().movedAside.empty() && !store.HasKey(std::string(Constant::KEY_USER_SAVE_DATA)))
    PlayerPrefsEx::ReportStartedAfresh();
  auto model = std::make_unique<UserModel>();
  model->LoadInitData();
  return model;
}

engine::SaveJson UserModel::Encode() const {
  engine::SaveJson record = engine::SaveJson::object();
  WriteDataModelFields(record, *this);
  // SaveData encodes before it clears this flag, so a record written by it reads back as changed.
  engine::save_detail::WriteMember(record, "mDataIsChanged", mDataIsChanged);
  engine::SaveJson envelope = engine::SaveJson::object();
  envelope["version"] = kUserRecordVersion;
  envelope["record"] = std::move(record);
  return envelope;
}

// Throws SaveError when the record is absent or its version lies below the initial one. An
// envelope without a version is treated as the initial version, and a newer version is only logged
// and then read as far as the members are known.
std::unique_ptr<UserModel> UserModel::Decode(const engine::SaveJson& envelope) {
  engine::save_detail::ExpectObject(envelope, "player record envelope");
  int32_t version = static_cast<int32_t>(UserRecordVersion::Initial);
  engine::save_detail::ReadMember(envelope, "version", version);
  auto it = envelope.find("record");
  if (it == envelope.end()) throw engine::SaveError("player record envelope without a record");
  engine::save_detail::ExpectObject(*it, "player record");
  if (version < static_cast<int32_t>(UserRecordVersion::Initial))
    throw engine::SaveError("player record of unknown version " + std::to_string(version));
  if (version > kUserRecordVersion)
    Log::Warning("用户信息来自较新的版本: " + std::to_string(version));
  auto model = std::make_unique<UserModel>();
  ReadDataModelFields(*it, *model);
  engine::save_detail::ReadMember(*it, "mDataIsChanged", model->mDataIsChanged);
  // Runs after all members are read, because a step works on the old values already in the model.
  RunUpgradeSteps(*model, version);
  return model;
}

// Emits version, record, the DataModel members and then mDataIsChanged, the order in which Encode
// adds them. A member added to one of the two must be added to the other at the same place, or the
// two forms drift apart.
std::string UserModel::Serialize() const {
  // Straight into the text, the bytes of Encode's tree; through the tree where the writer stops.
  auto direct = engine::WriteSaveTextWith([&](engine::SaveWriter& w) {
    w.Raw('{');
    w.Name("version", true);
    w.Write(kUserRecordVersion);
    w.Name("record", false);
    w.Raw('{');
    WriteDataModelMembers(w, *this);
    w.Name("mDataIsChanged", false);
    w.Write(mDataIsChanged);
    w.Raw('}');
    w.Raw('}');
  });
  if (direct) return std::move(*direct);
  return SerializeThroughTree();
}

// The fallback of Serialize when the direct writer gives no text. The tree is released only after
// its text has been taken.
std::string UserModel::SerializeThroughTree() const {
  engine::SaveJson tree = Encode();
  std::string text = engine::DumpSaveJson(tree);
  engine::ReleaseSaveJson(tree);
  return text;
}

// Fills a private model and hands it out only when the whole text was read, so a read that stops
// halfway leaves nothing behind: the partial model is destroyed and the caller gets null.
std::unique_ptr<UserModel> UserModel::TryReadText(std::string_view bytes) {
  auto model = std::make_unique<UserModel>();
  int32_t version = static_cast<int32_t>(UserRecordVersion::Initial);
  bool sawVersion = false, sawRecord = false;
  // Repeated members are left to the tree, which keeps the last of each.
  auto once = [](bool& seen) {
    // exchange returns the old mark and sets it to true, so the first sighting of a member passes
    // and the second one abandons the direct read.
    if (std::exchange(seen, true)) throw engine::SaveReader::Miss{};
  };
  const bool read = engine::ReadSaveTextWith(bytes, [&](engine::SaveReader& r) {
    std::string_view name;
    for (auto envelope = r.Object(); envelope.Next(name);) {
      if (name == "version") {
        once(sawVersion);
        r.Read(version);
      } else if (name == "record") {
        once(sawRecord);
        DataModelCursors cursors;
        bool sawChanged = false;
        std::string_view member;
        for (auto record = r.Object(); record.Next(member);) {
          if (ReadDataModelField(r, *model, member, cursors)) continue;
          if (member == "mDataIsChanged") {
            once(sawChanged);
            r.Read(model->mDataIsChanged);
          } else {
            // Unknown members are stepped over rather than refused, which lets a record from a
            // newer version still load.
            r.Skip();
          }
        }
      } else {
        r.Skip();
      }
    }
  });
  // A version below the initial one is not reported here. Returning null sends the text to Decode,
  // which throws with the version in its message. A missing version keeps the initial value and
  // passes.
  if (!read || !sawRecord || version < static_cast<int32_t>(UserRecordVersion::Initial)) return nullptr;
  if (version > kUserRecordVersion)
    Log::Warning("用户信息来自较新的版本: " + std::to_string(version));
  RunUpgradeSteps(*model, version);
  return model;
}

// Unlike Load, it lets errors from the parser and from Decode reach the caller, so a caller with
// foreign bytes must be ready to catch them.
std::unique_ptr<UserModel> UserModel::Deserialize(std::string_view bytes) {
  if (auto model = TryReadText(bytes)) return model;
  engine::SaveJson tree = engine::ParseSaveJson(bytes);
  auto model = Decode(tree);
  engine::ReleaseSaveJson(tree);
  return model;
}

// Expects a freshly constructed model: goods are added to what is there, so a second call would
// grant the starting amounts twice.
void UserModel::LoadInitData() {
  const StaticConfig& config = StaticDataInterface::Configs;
  mProps[std::string(Constant::Gold_ID)] += config.GetLongDataById("StartGold");
  mProps[std::string(Constant::Exp_ID)] += config.GetLongDataById("StartExp");
  mProps[std::string(Constant::Leaf_ID)] += config.GetLongDataById("StartLeaf");
  // Counts each mention, so a list of A, A, B gives two of A and one of B.
  for (const auto& id : config.GetStringArrayDataById("StartStatueIDs")) mProps[id] += 1;
  mChapterID = config.GetIntDataById("StartGameLevelID");
  InitStrengthInfo();
  mMainTaskID = "MainTask1";
  mMainTaskTimes = 0;
  mMainTaskStatus = TaskStatus::Pending;
  for (const char* key : {"StartMantis1", "StartMantis2"}) {
    const std::string typeID = config.GetDataById(key);
    if (auto mantis = GameFunction::GetStartMantisInfo(typeID)) AddMyMantis(mantis, MantisPlace::Breed);
    // The type is listed as shown even when no start mantis could be built for it, and only once
    // if both keys name the same type.
    if (!Contains(mSampleMantisTypeShows, typeID)) mSampleMantisTypeShows.push_back(typeID);
  }
  mIsFirstBuWenDingBreed = true;
  // Set before InitChallengeTaskData, which picks its tasks and rewards by this round.
  mChallengeTaskRoundIndex = 1;
  mChallengeTaskDayIndex = 1;
  InitChallengeTaskData();
  mTrainEventPointCount = config.GetIntDataById("EventPointMax");
  mTrainEventPointDownTime = config.GetIntDataById("EventPointCD");
  mTrainEventTriggerDownTime = config.GetIntDataById("EventTriggerCD");
  InitAchievementInfo();
  InitSpeimentInfo();
  mUnlcokLandID = 10001;
  mOneByOneLevelID = 20001;
  mButterflyCD = config.GetLongDataById("ButterflyOutputTime");
  mDrawCardHeroMantisAdsTimes = config.GetIntDataById("CardDrawMaxCount");
  mDrawCardHeroMantisAdsCD = config.GetLongDataById("CardDrawCDTime");
  InitmPopulationLevelTask();
  // Starting from now keeps the following Init from crediting a new player with offline time.
  mLastReflashTime = mLashLoginTime = GameTimestampNow();
  // Set last: while it is false, AddMyMantis and InitmPopulationLevelTask above send no task
  // events, which would otherwise act on a half-built player.
  mIsLoadFinish = true;
  mDataIsChanged = true;
}

void UserModel::Init() {
  // Init may run more than once on the same object; the mark prevents a second registration, which
  // could deliver each save message twice.
  if (!mListening) {
    MessageManager::Instance().AddListener(Constant::MSG_SAVE_DATA, this);
    MessageManager::Instance().AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW, this);
    mListening = true;
  }
  mGuideGroupID = 0;
  mGuideIndexID = 0;
  // The repairs come first, so the day check and the offline catch-up find the entries they may
  // need.
  CheckSafeData();
  CkeckDayData();
  const int64_t gap = GameTimestampNow() - mLastReflashTime;
  // Whole seconds only: a gap of 61500 ms passes 61. A gap under one second, or a negative one
  // after the clock was set back, is ignored.
  if (gap >= 1000) UpdateOffLineData(gap / 1000);
  mIsLoadFinish = true;
}

// The Init repairs fill in entries that the record lacks and keep existing progress, so a record
// made before a table grew gains the new rows. The model is marked changed even if nothing needed
// repair.
void UserModel::CheckSafeData() {
  if (!Contains(mFirstMantisQualitys, int32_t{107})) mFirstMantisQualitys.push_back(107);
  InitStrengthInfo();
  InitStrengthPageGroup();
  InitAchievementInfo();
  CheckMyMantisData();
  CheckMantisEggData();
  CheckBreedEggByHouse();
  CheckGuideData();
  CheckPayShopData();
  InitMaintisBuildInfo();
  InitDayDeongue();
  InitTowerData();
  if (mBoosDungeonID == 0) mBoosDungeonID = 2000;
  InitHeroMantisTotemInfo();
  FixHeroMantisStar();
  if (mPopulationLevelTaskInfos.empty()) InitmPopulationLevelTask();
  mDataIsChanged = true;
}

void UserModel::InitStrengthInfo() {
  for (StrengthType kind : kAllStrengthTypes)
    if (kind != StrengthType::None && !mStrengthInfos.Contains(kind)) mStrengthInfos[kind] = 0;
  // Lowering against a table that is not there would wipe every level.
  const auto& table = StaticDataInterface::StrengthenLevel;
  if (table.GetAllStrengthData().empty()) return;
  // Collected first and applied afterwards, so the container is not written to while it is being
  // walked. A level of 120 against a maximum of 100 becomes 100; lower levels are untouched.
  std::vector<std::pair<StrengthType, int32_t>> lower;
  for (const auto& [kind, level] : mStrengthInfos) {
    const int32_t max = table.GetMAxLevel(static_cast<int>(kind));
    if (level > max) lower.emplace_back(kind, max);
  }
  for (const auto& [kind, max] : lower) mStrengthInfos[kind] = max;
}

// A group already present keeps its value, so one that was switched to false is not switched on
// again at the next start.
void UserModel::InitStrengthPageGroup() {
  for (StrengthPageGroupType group : kAllStrengthPageGroupTypes)
    if (!mStrengthPageGroups.Contains(group)) mStrengthPageGroups[group] = true;
}

void UserModel::InitAchievementInfo() {
  constexpr int kAchievementKind = 3;
  for (const auto* task : StaticDataInterface::Task.GetTasksByKind(kAchievementKind)) {
    // Known achievements keep their count and status; only tasks new to the table start at zero.
    if (mAchievementInfos.Contains(task->ID)) continue;
    auto info = std::make_shared<TaskInfo>();
    info->taskID = task->ID;
    info->times = 0;
    info->taskStatus = TaskStatus::Pending;
    mAchievementInfos[task->ID] = std::move(info);
  }
}

void UserModel::CheckMyMantisData() {
  // Against an empty table every mantis would look unknown.
  if (StaticDataInterface::MantisType.GetCount() > 0) {
    // One pass: erasing one key at a time re-indexes every later entry.
    mMyMantisInfos.EraseIf([](const auto& entry) {
      return !entry.second || !StaticDataInterface::MantisType.GetMantisType(entry.second->ID);
    });
  }
  // Whatever place the record held, each remaining mantis goes back to the breeding area. The null
  // test still matters because the removal above is skipped when the type table is empty.
  for (auto& [uid, info] : mMyMantisInfos)
    if (info) info->place = MantisPlace::Breed;
}

void UserModel::CheckMantisEggData() {
  if (StaticDataInterface::MantisType.GetCount() == 0) return;
  // Clears whole entries by key. Slots that hold a null egg are kept.
  mMantisEggInfos.EraseIf([](const auto& entry) { return BadEgg(entry.second); });
}

void UserModel::CheckBreedEggByHouse() {
  if (StaticDataInterface::MantisType.GetCount() == 0) return;
  // Warehouse eggs are addressed by list position, so positions noted before this call may point
  // to a different egg afterwards.
  std::erase_if(mWareHouseEggInfos, BadEgg);
}

void UserModel::CheckGuideData() {
  for (const auto& row : StaticDataInterface::Guide.GetAllGuideDatas()) {
    // The list grows during the loop, so a group finished by an earlier row is already seen as
    // finished when its own row comes up. Row order therefore affects the result.
    if (Contains(mFinishedGuideGroupList, row.ID)) continue;
    if (row.SkipStageID > 0 && mChapterID >= row.SkipStageID && row.SkipGuideGroupID > 0)
      mFinishedGuideGroupList.push_back(row.SkipGuideGroupID);
  }
}

void UserModel::CheckPayShopData() {
  const std::string vip(Constant::VipGroup1), ads(Constant::AdsVip2);
  // Holding the first goods entry entitles the player to the second, which is granted through the
  // normal purchase path. An existing second entry is left alone.
  if (mPurchaseGoodsInfos.Contains(vip) && !mPurchaseGoodsInfos.Contains(ads)) PurchaseShopGoods(ads);
}

void UserModel::InitMaintisBuildInfo() {
  for (const auto& row : StaticDataInterface::Build.GetBuildAllDatas()) {
    // Rows that share a BuildTypeId produce a single entry: the first adds it and the others find
    // it present.
    if (mMantisBuildInfos.Contains(row.BuildTypeId)) continue;
    auto info = std::make_shared<MantisBuildInfo>();
    info->buildID = row.BuildTypeId;
    info->buildLevel = 0;
    mMantisBuildInfos[row.BuildTypeId] = std::move(info);
  }
}

void UserModel::InitDayDeongue() {
  const StaticConfig& config = StaticDataInterface::Configs;
  if (const auto* row = StaticDataInterface::DungeonType.GetDungeonType(2)) {
    for (int32_t kind : row->Dumgeons) {
      // A dungeon already listed keeps its remaining attempts, so restarting the game does not
      // refill them here.
      if (mDayGungeonInfos.Contains(kind)) continue;
      auto info = std::make_shared<DayDungeonChallengeInfo>();
      info->dungeonType = kind;
      info->difficult = 0;
      info->challenTimes = row->EntryTimes;
      info->addAdsTimes = config.GetIntDataById("DungeonExtraTimes_Ads");
      info->addDiamondTimes = config.GetIntDataById("DungeonExtraTimes_Diamond");
      mDayGungeonInfos[kind] = std::move(info);
    }
  }
  SetDayKey(Constant::KEY_DAY_DENGUNE_REWARD);
}

void UserModel::InitTowerData() {
  // Zero means no tower has been assigned. If the table has no tower row the value stays zero and
  // the next start tries again.
  if (mTowerID != 0) return;
  if (const auto* row = StaticDataInterface::Dungeon.GetDayDungeonByType(StaticDungeon::kTowerType)) {
    mTowerID = row->ID;
    mIsReceiveTowerDayReward = true;
  }
}

void UserModel::InitHeroMantisTotemInfo() {
  for (int32_t id : StaticDataInterface::HeroMantisTotem.GetAllTotemIds()) {
    if (mHeroMantisTotemInfos.Contains(id)) continue;
    auto info = std::make_shared<HeroMantisTotemInfo>();
    info->totemId = id;
    info->totemLevel = 0;
    mHeroMantisTotemInfos[id] = std::move(info);
  }
}

void UserModel::FixHeroMantisStar() {
  // Without star rows the highest star would read as 0.
  if (StaticDataInterface::MantisHeroStar.GetCount() == 0) return;
  const int32_t maxStar = StaticDataInterface::MantisHeroStar.GetHeroMantisMaxStar();
  for (auto& [uid, hero] : mMyHeroMantisInfos)
    if (hero && hero->star > maxStar) hero->star = maxStar;
}

// Each early return leaves mDataIsChanged set, so a save that was held back is made by a later
// request once the condition has passed.
void UserModel::SaveData() {
  const RunningManager* running = RunningManager::Instance;
  if (running && (running->IsDeleteSaveData || running->GMPauseSave)) return;
  if (!mDataIsChanged) return;
  const GameSettings* settings = GameSettings::Instance();
  // Missing settings count as guide on. Until the start group is finished nothing is written, so a
  // new player who quits during it begins again from nothing.
  const bool guideOn = !(settings && settings->GAME_GUIDE_OFF);
  if (guideOn && !Contains(mFinishedGuideGroupList, int32_t{StaticDataInterface::Guide.GetStartGuideGroupID()}))
    return;
  // Both stamps must be set before Encode to become part of the written record; the entry check
  // reads this time back through savedAt.
  mSaveDataTimestamp = GameTimestampNow();
  mAppVersion = engine::Application::version();
  try {
    engine::SaveJson tree = Encode();
    PlayerPrefsEx::SetObject(Constant::KEY_USER_SAVE_DATA, tree);
    engine::ReleaseSaveJson(tree);
  } catch (const std::exception& e) {
    // The record stays marked changed, so the next request tries again; the player is told once.
    Log::Error(std::string("用户信息保存失败: ") + e.what());
    PlayerPrefsEx::ReportSaveFailure(e);
    return;
  }
  mDataIsChanged = false;
  Log::Debug("用户信息保存成功");
}

void UserModel::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_SAVE_DATA) SaveData();
}

// Copies the given mantis into a new entry and returns its uid, or returns 0 with nothing changed
// when the mantis is null or its type is unknown.
int64_t UserModel::AddMyMantis(const std::shared_ptr<MantisBaseInfo>& mantisBaseInfo, MantisPlace place) {
  if (!mantisBaseInfo) return 0;
  const auto* t = StaticDataInterface::MantisType.GetMantisType(mantisBaseInfo->ID);
  if (!t) return 0;
  // The row is looked up by the sum of both qualities: star quality 1 on a type of quality 3 asks
  // for quality 4. Without such a row the mantis is still added, just without a lower limit on
  // extraZiZhi.
  const auto* q = StaticDataInterface::Quality.GetQuality(mantisBaseInfo->starQuality + t->Quality);
  mMyMantisIndex += 1;
  auto info = std::make_shared<MyMantisInfo>();
  info->ID = mantisBaseInfo->ID;
  info->hunger = mantisBaseInfo->hunger;
  info->starQuality = mantisBaseInfo->starQuality;
  info->uid = IdGenerater::GenerateId();
  info->place = place;
  info->index = mMyMantisIndex;
  info->extraZiZhi = mantisBaseInfo->extraZiZhi;
  // Raises a low value to the row's minimum: 3.5 against a minimum of 5 becomes 5, while 8 stays
  // 8.
  if (q && info->extraZiZhi < static_cast<float>(q->LastAptitudeMin))
    info->extraZiZhi = static_cast<float>(q->LastAptitudeMin);
  for (const auto& [id, talent] : mantisBaseInfo->talentInfos) {
    if (!talent || !StaticDataInterface::Talent.GetTalentByID(id)) continue;
    // A fresh copy, so later changes to this mantis's talent do not reach the source object. Null
    // talents and IDs missing from the table are dropped.
    info->talentInfos[id] = std::make_shared<TalentInfo>(*talent);
  }
  // Stored before the events and the message below, so that whoever receives the uid can look the
  // mantis up.
  mMyMantisInfos[info->uid] = info;
  UpdateSampleByMantisTypeID(info->ID);
  UpdateSampleMantisInfo(mantisBaseInfo.get());
  if (mIsLoadFinish) {
    GameFunction::ExecTaskEvent(TaskType::HasQualityMantisCount, 1, -1);
    GameFunction::ExecTaskEvent(TaskType::MantisBreedScore, 1, -1);
  }
  BreedSeam::Get().AddMantisUnit(info);
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_ADD_MANTIS_TO_BREED_AREA, info->uid);
  const int32_t quality = info->starQuality + t->Quality;
  if (!Contains(mFirstMantisQualitys, quality)) mFirstMantisQualitys.push_back(quality);
  mDataIsChanged = true;
  return info->uid;
}

void UserModel::InitChallengeTaskData() {
  const std::string point(Constant::ChallengeTaskRewardPoint);
  // Resets the points only where an entry exists, so no zero entry is created for a player who
  // never had any.
  if (mProps.Contains(point)) mProps[point] = 0;
  for (const auto* task : StaticDataInterface::Task.GetChallengeTaskByRound(mChallengeTaskRoundIndex, -1)) {
    auto info = std::make_shared<TaskInfo>();
    info->taskID = task->ID;
    info->taskStatus = TaskStatus::Pending;
    // Replaces an entry of the same ID, so calling this again for a round discards the progress
    // made in it.
    mAllChallengeTaskInfos[task->ID] = std::move(info);
  }
  for (const auto* step : StaticDataInterface::SevenDayTaskReward.GetTaskRewardByRound(mChallengeTaskRoundIndex))
    mChallengeTaskRoundRewards[step->Id] = false;
  SetDayKey(Constant::KEY_7_DAY_CHALLENGE_TASK);
}

void UserModel::InitmPopulationLevelTask() {
  // Cleared before the lookup, so a level without a row ends with an empty list. CheckSafeData
  // takes an empty list as the sign to try again at the next start.
  mPopulationLevelTaskInfos.clear();
  const auto* row = StaticDataInterface::PopulationLevel.GetPopulationLevelData(mPopulationLevel);
  if (!row) return;
  for (const auto& id : row->Tasks) {
    const auto* task = StaticDataInterface::Task.GetTask(id);
    if (!task) continue;
    auto info = std::make_shared<TaskInfo>();
    info->taskID = id;
    info->taskStatus = TaskStatus::Pending;
    // Stored before the event is sent, so that the update it triggers can find the task.
    mPopulationLevelTaskInfos[id] = std::move(info);
    // A condition measured from the current state (a chapter reached, a level held) may be met already.
    if (mIsLoadFinish)
      GameFunction::ExecTaskEvent(static_cast<TaskType>(task->TaskType), 0, task->FinishCondition);
  }
  mDataIsChanged = true;
}

// Sets the flag to true whether or not the key existed, and marks the record for saving.
void UserModel::SetDayKey(std::string_view key) {
  mDayDatas[std::string(key)] = true;
  mDataIsChanged = true;
}


int64_t UserModel::GetPropCount(const std::string& propID) const {
  // Find is used because indexing would insert an entry for an unknown id, which a const read must
  // not do.
  const int64_t* v = mProps.Find(propID);
  return v ? *v : 0;
}


}  // namespace game
