// The cloud copy of the player record: the blob format, the restore rule of start-up and the
// periodic upload.
#pragma once
#include <any>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/save/SaveJson.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/MessageManager.hpp"

namespace game {

class UserModel;

// The envelope inside the blob.
struct RemoteData {
  std::string mUserModel;      // Base64 of the record's serialised bytes
  std::string mLastLoginTime;  // the text under "LASH_LOGIN_TIME_KYE"
};
MANTIS_SAVE_FIELDS(RemoteData, mUserModel, mLastLoginTime)

class CloudSave {
 public:
  // Cap on the blob and on everything decoded or decompressed from it (the settings' value).
  static size_t MaxBlobBytes();

  // Base64(gzip(Base64(serialised envelope))); the envelope carries Base64(serialised record).
  static std::string Pack(const UserModel& model);
  // The record a blob carries, decoded and validated; none for an empty blob or anything that
  // does not decode. A blob that is only the envelope's Base64 is accepted (with a warning).
  static std::unique_ptr<UserModel> Unpack(const std::string& blob);

  // A restored record must be stamped no later than the trusted now plus this.
  static constexpr int64_t kFutureToleranceMs = 5 * 60 * 1000;
  static constexpr size_t kMinCollectionEntries = 20000;
  // Entries any one collection of a restored record may hold, and all of them together.
  static size_t MaxCollectionEntries();
  static size_t MaxRecordEntries();
  // Why an encoded record is too large to be an honest one; none when it is not.
  static std::optional<std::string> CheckBounds(const engine::SaveJson& envelope);
  // Why a decoded record cannot be real progress (stamped in the future, negative goods or
  // counts, progress beyond the tables); none when it can.
  static std::optional<std::string> CheckPlausible(const UserModel& model, int64_t now);

  enum class RestoreResult { NoCloudSave, KeptLocal, Restored };
  // Stores the blob's record as the local one when the local record is missing, unreadable or
  // strictly older. Anything wrong with the blob leaves the local record untouched.
  static RestoreResult Restore(const std::string& blob);
};

class RemoteDataManager : public CustomBehaviour, public IMessageHandler {
 public:
  static inline RemoteDataManager* Instance = nullptr;
  // Set for the run when the start-up download failed, so that a fresh local record is not
  // uploaded over the player's real progress; a successful download lifts it.
  static inline bool sUploadsSuspended = false;

  float mIntervalTime = 300;

  void Awake() override;
  void OnDestroy() override;
  void Init();
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void UploadGameData();
  std::string GetGameData();
  // Uploads started (tests and tools).
  int UploadCount() const { return uploads_; }

 private:
  int uploads_ = 0;
  bool inited_ = false;
};

}  // namespace game
