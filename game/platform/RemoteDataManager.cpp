#include "game/platform/RemoteDataManager.hpp"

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

namespace game {

std::string CloudSave::Pack(const UserModel& model) {
  RemoteData remote;
  remote.mUserModel = engine::Base64Encode(model.Serialize());
  try {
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
    envelope = engine::Decompress(blob, maxBytes);
  } catch (const engine::SaveError&) {
    Log::Warning("不需要解压缩");
    envelope = blob;
  }
  if (envelope.size() > maxBytes) return nullptr;
  try {
    const RemoteData remote = engine::Deserialize<RemoteData>(engine::Base64Decode(envelope));
    if (remote.mUserModel.empty()) return nullptr;
    auto model = UserModel::Deserialize(engine::Base64Decode(remote.mUserModel));
    if (!model || model->mSaveDataTimestamp < 0) return nullptr;
    return model;
  } catch (const std::exception& e) {
    Log::Warning(std::string("远程存档无法解析: ") + e.what());
    return nullptr;
  }
}

CloudSave::RestoreResult CloudSave::Restore(const std::string& blob) {
  std::unique_ptr<UserModel> remote = Unpack(blob);
  if (!remote) return RestoreResult::NoCloudSave;
  std::unique_ptr<UserModel> local;
  std::optional<engine::SaveJson> stored;
  try {
    stored = PlayerPrefsEx::GetObject<engine::SaveJson>(Constant::KEY_USER_SAVE_DATA);
    if (stored) local = UserModel::Decode(*stored);
  } catch (const std::exception& e) {
    Log::Warning(std::string("本地存档无法解析: ") + e.what());
  }
  if (local && local->mSaveDataTimestamp >= remote->mSaveDataTimestamp) return RestoreResult::KeptLocal;
  if (!local && stored) {
    // Keep the unreadable record where no save reaches it, as the model's own load does.
    PlayerPrefsEx::SetObject(UserModel::UnreadableRecordKey(GameTimestampNow(), 0), *stored);
  }
  PlayerPrefsEx::SetObject(Constant::KEY_USER_SAVE_DATA, remote->Encode());
  Log::Debug("远程存档已恢复");
  return RestoreResult::Restored;
}

void RemoteDataManager::Awake() { Instance = this; }

void RemoteDataManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void RemoteDataManager::Init() {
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
  model->mSaveDataTimestamp = GameTimestampNow();
  model->mAppVersion = engine::Application::version();
  return CloudSave::Pack(*model);
}

void RemoteDataManager::UploadGameData() {
  if (RunningManager::Instance && RunningManager::Instance->IsDeleteSaveData) return;
  if (sUploadsSuspended) {
    Log::Warning("云存档下载失败，本次运行不上传存档");
    return;
  }
  SDKManager* sdk = SDKManager::Instance;
  if (!sdk || !sdk->mSDKInterface || sdk->mSDKInterface->GetUserID().empty()) return;
  const std::string blob = GetGameData();
  if (blob.empty()) return;
  ++uploads_;
  sdk->mSDKInterface->UploadGameData(blob, [](bool ok) {
    Log::Debug(std::string("定时上传存档回调：") + (ok ? "True" : "False"));
  });
}

}  // namespace game
