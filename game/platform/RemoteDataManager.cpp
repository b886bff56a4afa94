/*
 * Packs the player record into a cloud blob, uploads it on a timer or on a message, and turns a
 * downloaded blob back into a local record. A blob passes size limits, decoding and plausibility
 * checks before Restore compares its time stamp with the local one. Upload and download share the
 * same byte cap, so both sides agree on what is too large. The stamp written while packing is the
 * one a later restore compares, which makes the clock behind it part of the format's rules.
 */
#include "game/platform/RemoteDataManager.hpp"

#include <algorithm>

#include "engine/core/Application.hpp"
#include "engine/save/Base64.hpp"
#include "engine/save/Compression.hpp"
#include "engine/save/SaveError.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/ReflashDataManager.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/PlatformLog.hpp"
#include "game/platform/SDKManager.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisType.hpp"
#include "game/staticdata/StaticPayShop.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/staticdata/StaticTask.hpp"

namespace game {

std::string CloudSave::Pack(const UserModel& model) {
  RemoteData remote;
  // Base64 makes the record a plain string that needs no escaping inside the envelope. Each Base64
  // layer adds a third: 3000 record bytes become 4000 characters here and at least 5336 in the
  // outer layer, before compression.
  remote.mUserModel = engine::Base64Encode(model.Serialize());
  try {
    // A login time that cannot be read becomes an empty field instead of stopping the save. Unpack
    // does not look at this field, so a restore does not depend on it.
    remote.mLastLoginTime = PlayerPrefsEx::GetString(ReflashDataManager::LASH_LOGIN_TIME_KYE);
  } catch (const std::exception&) {
    remote.mLastLoginTime.clear();
  }
  Log::Debug("开始序列化remoteData");
  const std::string envelope = engine::Base64Encode(engine::Serialize(remote));
  PlatformLog::Sensitive("序列化remoteData：" + envelope);
  std::string blob = engine::Compress(envelope);
  Log::Debug("压缩之后的remoteData: " + std::to_string(blob.size()) + " bytes");
  PlatformLog::Sensitive("压缩之后的remoteData:" + blob);
  return blob;
}

size_t CloudSave::MaxBlobBytes() {
  const GameSettings* settings = GameSettings::Instance();
  const int32_t cap = settings ? settings->CLOUD_SAVE_MAX_BYTES : (8 << 20);
  // A zero or negative setting gives 0, which refuses every non-empty blob in both Unpack and
  // UploadGameData; it does not mean "no limit".
  return cap > 0 ? static_cast<size_t>(cap) : 0;
}

std::unique_ptr<UserModel> CloudSave::Unpack(const std::string& blob) {
  if (blob.empty()) return nullptr;
  const size_t maxBytes = MaxBlobBytes();
  if (blob.size() > maxBytes) {
    Log::Warning("远程存档过大: " + std::to_string(blob.size()) + " bytes");
    return nullptr;
  }
  std::string envelope;
  try {
    // The cap is passed along because a small compressed blob can expand to a very large text. A
    // SaveError is taken to mean that the blob was never compressed, and the decoding below then
    // decides whether it holds a record.
    envelope = engine::Decompress(blob, maxBytes);
  } catch (const engine::SaveError&) {
    Log::Warning("不需要解压缩");
    envelope = blob;
  }
  if (envelope.size() > maxBytes) return nullptr;
  try {
    const RemoteData remote = engine::Deserialize<RemoteData>(engine::Base64Decode(envelope));
    if (remote.mUserModel.empty()) return nullptr;
    const engine::SaveJson saved = engine::ParseSaveJson(engine::Base64Decode(remote.mUserModel));
    // Sizes are checked on the text, before decoding: a few bytes per empty entry can stand
    // for kilobytes of decoded record.
    if (auto error = CheckBounds(saved)) {
      Log::Warning("远程存档无效: " + *error);
      return nullptr;
    }
    auto model = UserModel::Decode(saved);
    if (!model) return nullptr;
    // Needs the decoded model, so it comes after Decode, while the size check above works on the
    // parsed text. The clock is the one GetGameData stamps with.
    if (auto error = CheckPlausible(*model, GameTimestampNow())) {
      Log::Warning("远程存档无效: " + *error);
      return nullptr;
    }
    return model;
  } catch (const std::exception& e) {
    Log::Warning(std::string("远程存档无法解析: ") + e.what());
    return nullptr;
  }
}

namespace {
constexpr int kMainLineType = 0;
constexpr int kLandType = 1;
}  // namespace

std::optional<std::string> CloudSave::CheckBounds(const engine::SaveJson& envelope) {
  if (!envelope.is_object()) return std::nullopt;  // the decoder says what is wrong with it
  auto record = envelope.find("record");
  if (record == envelope.end() || !record->is_object()) return std::nullopt;
  size_t total = 0;
  // Only arrays and objects count, each by its direct entries: a record with a list of 3, an
  // object of 2 and a number adds up to 5. The total is checked as well, because many collections
  // could each stay just under their own limit.
  for (const auto& [name, member] : record->items()) {
    if (!member.is_array() && !member.is_object()) continue;
    if (member.size() > MaxCollectionEntries())
      return name + " holds " + std::to_string(member.size()) + " entries";
    total += member.size();
  }
  if (total > MaxRecordEntries()) return "the record holds " + std::to_string(total) + " entries";
  return std::nullopt;
}

size_t CloudSave::MaxCollectionEntries() {
  // The largest table-bound collections (collection book, tasks, shop) hold one entry per row;
  // owned mantises and eggs are limited by play, far below this.
  size_t rows = 0;
  for (size_t n : {StaticDataInterface::MantisType.mDatas.size(), StaticDataInterface::Task.mDatas.size(),
                   StaticDataInterface::PayShop.mDatas.size(), StaticDataInterface::Chapter.mDatas.size()})
    rows = std::max(rows, n);
  // The floor keeps the limit usable when tables are small or not loaded. With 1500 rows in the
  // longest table the limit stays 20000; with 3000 it becomes 30000, and MaxRecordEntries follows
  // with 120000.
  return std::max<size_t>(kMinCollectionEntries, 10 * rows);
}

size_t CloudSave::MaxRecordEntries() { return 4 * MaxCollectionEntries(); }

std::optional<std::string> CloudSave::CheckPlausible(const UserModel& model, int64_t now) {
  // The tolerance is 300000 ms, so with now at 1000000 a stamp of 1300000 passes and 1300001 is
  // refused. Without an upper limit, a far-future stamp would win against local records in
  // Restore.
  if (model.mSaveDataTimestamp < 0 || model.mSaveDataTimestamp > now + kFutureToleranceMs)
    return "save stamp " + std::to_string(model.mSaveDataTimestamp) + " is not before now";
  for (const auto& [id, count] : model.mProps)
    if (count < 0) return "prop " + id + " is negative";
  // Held as int64_t so that one loop can test them all. A counter missing from this list is not
  // checked for negative values.
  const std::pair<const char*, int64_t> counts[] = {
      {"mFoodCount", model.mFoodCount},
      {"mMyMantisIndex", model.mMyMantisIndex},
      {"mOnHookCumulativeTime", model.mOnHookCumulativeTime},
      {"mTrainEventPointCount", model.mTrainEventPointCount},
      {"mAdsBoxNumber", model.mAdsBoxNumber},
      {"mCatchMantisTimes", model.mCatchMantisTimes},
      {"mChapterID", model.mChapterID},
      {"mUnlcokLandID", model.mUnlcokLandID},
      {"mTowerID", model.mTowerID},
      {"mPopulationLevel", model.mPopulationLevel},
      {"mSignInDayIndex", model.mSignInDayIndex},
      {"mBreedEggIndex", model.mBreedEggIndex},
      {"mSupportSkillLevel", model.mSupportSkillLevel},
      {"mTalentSystemLevel", model.mTalentSystemLevel},
      {"mHeroMantisTempleLevel", model.mHeroMantisTempleLevel},
  };
  for (const auto& [name, value] : counts)
    if (value < 0) return std::string(name) + " is negative";
  // Progress counters point at the next row, so one past the last row is reachable; a table
  // that is not loaded checks nothing.
  auto beyond = [](int64_t value, int64_t highestRow) { return highestRow > 0 && value > highestRow + 1; };
  // Main-line levels and lands are rows of one table, told apart by their type.
  auto last = [](int type) -> int64_t {
    // A type without rows yields 0, which switches the check in beyond() off.
    const auto* row = StaticDataInterface::Chapter.GetLastChapter(type);
    return row ? row->LevelId : 0;
  };
  const int64_t lastLevel = last(kMainLineType), lastLand = last(kLandType);
  if (beyond(model.mChapterID, lastLevel)) return "chapter " + std::to_string(model.mChapterID) + " is not in the table";
  if (beyond(model.mUnlcokLandID, lastLand)) return "land " + std::to_string(model.mUnlcokLandID) + " is not in the table";
  int64_t lastPopulation = 0;
  for (const auto& row : StaticDataInterface::PopulationLevel.mDatas)
    lastPopulation = std::max<int64_t>(lastPopulation, row.Level);
  // Unlike the chapter and land counters, this level must itself be within the table, so there is
  // no extra step: if the last row is 50, population level 50 passes and 51 is refused, while a
  // chapter of 51 would still pass.
  if (lastPopulation > 0 && model.mPopulationLevel > lastPopulation)
    return "population level " + std::to_string(model.mPopulationLevel) + " is not in the table";
  return std::nullopt;
}

CloudSave::RestoreResult CloudSave::Restore(const std::string& blob) {
  std::unique_ptr<UserModel> remote = Unpack(blob);
  if (!remote) return RestoreResult::NoCloudSave;
  std::unique_ptr<UserModel> local;
  try {
    std::optional<engine::SaveJson> stored = PlayerPrefsEx::GetObject<engine::SaveJson>(Constant::KEY_USER_SAVE_DATA);
    if (stored) local = UserModel::Decode(*stored);
  } catch (const std::exception& e) {
    Log::Warning(std::string("本地存档无法解析: ") + e.what());
  }
  // Equal stamps keep the local record: local 1000 against remote 1000 changes nothing, remote
  // 1001 replaces it. A local record that is missing or failed to decode is null here and loses to
  // any valid remote one.
  if (local && local->mSaveDataTimestamp >= remote->mSaveDataTimestamp) return RestoreResult::KeptLocal;
  // Keep an unreadable record where no save reaches it, as the model's own load does.
  if (!local) UserModel::KeepUnreadableRecord();
  // Overwrites the key the local record was read from, so KeepUnreadableRecord has to run first.
  PlayerPrefsEx::SetObject(Constant::KEY_USER_SAVE_DATA, remote->Encode());
  Log::Debug("远程存档已恢复");
  return RestoreResult::Restored;
}

void RemoteDataManager::Awake() { Instance = this; }

void RemoteDataManager::OnDestroy() {
  // Clears the pointer only if it is still this object's, so destroying an older instance does not
  // unhook a newer one.
  if (Instance == this) Instance = nullptr;
}

void RemoteDataManager::Init() {
  // A second run would add another listener and another timer, and so upload more often than
  // intended.
  if (inited_) return;
  inited_ = true;
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_UPLOAD_REMOTE_DATA, this);
  StartScheduler([this] { UploadGameData(); }, mIntervalTime, -1);
}

void RemoteDataManager::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_NOTIFY_UPLOAD_REMOTE_DATA) UploadGameData();
}

std::string RemoteDataManager::GetGameData() {
  UserModel* model = UserModel::Instance();
  if (!model) return {};
  // Stamps the live model itself, not a copy, so each packing moves the time that the record
  // carries from then on.
  model->mSaveDataTimestamp = GameTimestampNow();
  model->mAppVersion = engine::Application::version();
  return CloudSave::Pack(*model);
}

void RemoteDataManager::UploadGameData() {
  // These checks come before GetGameData so that an upload skipped by them leaves the model's
  // stamp alone.
  if (RunningManager::Instance && RunningManager::Instance->IsDeleteSaveData) return;
  if (sUploadsSuspended) {
    Log::Warning("云存档下载失败，本次运行不上传存档");
    return;
  }
  SDKManager* sdk = SDKManager::Instance;
  // GetUserID can be more than a read: the base SDKInterface creates and stores an id when it
  // finds none.
  if (!sdk || !sdk->mSDKInterface || sdk->mSDKInterface->GetUserID().empty()) return;
  const std::string blob = GetGameData();
  if (blob.empty()) return;
  // The download refuses a blob over the cap, so one uploaded over it could never come back.
  if (blob.size() > CloudSave::MaxBlobBytes()) {
    Log::Error("存档过大，不上传: " + std::to_string(blob.size()) + " bytes");
    return;
  }
  // Counts attempts handed to the SDK, whatever their result. The callback captures nothing, so it
  // does not depend on this object still existing, and it only logs: a failed upload is not
  // repeated until the next timer tick or message.
  ++uploads_;
  sdk->mSDKInterface->UploadGameData(blob, [](bool ok) {
    Log::Debug(std::string("定时上传存档回调：") + (ok ? "True" : "False"));
  });
}

}  // namespace game
