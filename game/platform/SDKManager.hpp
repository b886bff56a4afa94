// The platform facade: owns the one platform implementation, runs the platform side of start-up
// (remote switches, SDK start-up, cloud-save restore), and forwards login, binding, cloud save,
// redeem codes, rating and progress reports to it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/ParamMap.hpp"
#include "game/platform/SDKInterface.hpp"

namespace game {

enum class GameVersionType : int32_t { None = 0, Review = 1 };
enum class GiftExchangeStatus : int32_t { On = 0, Off = 1 };

class SDKManager : public CustomBehaviour {
 public:
  static inline SDKManager* Instance = nullptr;
  static constexpr const char* AppID = "Prowlex";
  static constexpr const char* GameVersionTypeKey = "gameVersionType";
  static constexpr const char* GiftExchangeStatusKey = "giftExchangeStatus";

  std::unique_ptr<SDKInterface> mSDKInterface;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  GameVersionType GetGameVersionType() const { return gameVersionType_; }
  GiftExchangeStatus GetGiftExchangeStatus() const { return giftExchangeStatus_; }

  // Start-up: the remote switches, then the implementation's start-up; both waited for.
  engine::Routine Init();
  engine::Routine LoadRemoteConfig();
  // Requests the user's cloud save, restores it when it is newer, stores the user id and lets
  // the player model load.
  engine::Routine ExecRequestGameData();

  void Login(LoginType loginType, SDKInterface::LoginCallback callback);
  bool IsLoginAvailable(LoginType loginType) const { return mSDKInterface && mSDKInterface->IsLoginAvailable(loginType); }
  void Login(const std::string& account, const std::string& password, SDKInterface::LoginCallback callback);
  void BindAccount(LoginType loginType, std::function<void(bool, const std::string&)> callback);
  void DeleteGameDdata(SDKInterface::OkCallback callback);
  void UploadGameData(const std::string& data, SDKInterface::OkCallback callback);
  void UseRedeemCode(const std::string& code, std::function<void(const std::vector<GiftItemData>&)> success,
                     std::function<void(const std::string&)> fail);
  bool InAppRating();
  std::string GetUserID();
  std::string AppVersion();
  std::string GetAppId();
  void OpenPersonalPrivacySettingWindow();
  void OpenUserProtocol();
  void QuitGame();

  void OnGameLoadingShow();
  void OnGameAppShow();
  void OnGameLevelStart(const std::string& levelId);
  void OnGameLevelFinished(const std::string& levelId, int64_t score);
  void OnGameLevelFail(const std::string& levelId, int64_t score);
  void OnGuideEvent(int groupId);
  void OnGuideFinisEvent(int groupId);
  // The revenue reports of a finished video.
  void ReportEventAd(const AdInfoPtr& adInfo, const std::string& adPosition);
  // Every named event the analytics facade builds ends here, unsent.
  virtual void ReportEvent(const std::string&, const ParamMap&) {}
  virtual void ReportTrackingEvent(const std::string&, const ParamMap&) {}

 private:
  // What LoadRemoteConfig and ExecRequestGameData wait for.
  struct RemoteConfigAnswer;
  struct GameDataAnswer;

  GameVersionType gameVersionType_ = GameVersionType::None;
  GiftExchangeStatus giftExchangeStatus_ = GiftExchangeStatus::On;
};

}  // namespace game
