// The interface of a platform implementation, with the base behaviour of each slot: log that the
// slot is not implemented and answer success (cloud save, login) or "unavailable" (redeem codes,
// rating). Every callback is optional.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "game/core/ParamMap.hpp"
#include "game/platform/AdInterface.hpp"
#include "game/platform/LoginType.hpp"
#include "game/platform/NetAPI.hpp"

namespace game {

class SDKInterface {
 public:
  using LoginCallback = std::function<void(bool ok, const std::string& userId, const std::string& bindTypes)>;
  using OkCallback = std::function<void(bool ok)>;
  using DataCallback = std::function<void(bool ok, const std::string& data)>;

  std::string KEY_FAKE_USER_ID = "KEY_FAKE_USER_ID";

  virtual ~SDKInterface() = default;

  // Runs on `owner` (the facade's object, which lives for the whole run).
  virtual engine::Routine Init(engine::Behaviour* owner);
  virtual void Update() {}
  virtual void OnGameLoadingShow();
  virtual void OnGameAppShow();
  virtual void OnGameLevelStart(const std::string& levelId);
  virtual void OnGameLevelFinished(const std::string& levelId, int64_t score);
  virtual void OnGameLevelFail(const std::string& levelId, int64_t score);
  virtual void OnGuideEvent(int32_t groupId);
  virtual void OnGuideFinisEvent(int32_t groupId);
  virtual void ReportEvent(const std::string& eventName, const ParamMap& data);
  virtual void ReportTrackingEvent(const std::string& eventId, const ParamMap& data);
  virtual void ReportEventAd(const AdInfoPtr& adInfo, const std::string& adPosition);
  virtual void RequestGameData(DataCallback callback);
  virtual void UploadGameData(const std::string& data, OkCallback callback);
  virtual void DeleteGameData(OkCallback callback);
  virtual void Login(LoginType loginType, LoginCallback callback);
  // Whether this build can log in with the provider at all (a missing one fails every time).
  virtual bool IsLoginAvailable(LoginType) { return true; }
  virtual void Login(const std::string& account, const std::string& password, LoginCallback callback);
  virtual void BindAccount(LoginType loginType, LoginCallback callback);
  virtual void IsRedeemCodeOpen(std::function<void(bool)> callback);
  virtual void UseRedeemCode(const std::string& code, std::function<void(const std::vector<GiftItemData>&)> success,
                             std::function<void(const std::string&)> fail);
  virtual void QuitGame();
  virtual std::string GetDid();
  virtual std::string GetUserID();
  virtual std::string AppVersion();
  virtual std::string GetAppId();
  virtual void OpenPersonalPrivacySettingWindow();
  virtual void OpenUserProtocol();
  virtual std::string FetchAgeLimitTips();
  virtual bool InAppRating();
};

}  // namespace game

namespace game {

// A stub implementation that nothing builds: reports "not supported" where the base would not.
class SDKInterfaceDefault : public SDKInterface {
 public:
  engine::Routine Init(engine::Behaviour* owner) override;
  void ReportEvent(const std::string& eventName, const ParamMap& data) override;
  void ReportTrackingEvent(const std::string& eventId, const ParamMap& data) override;
  void OpenPersonalPrivacySettingWindow() override;
  void OpenUserProtocol() override;
  std::string FetchAgeLimitTips() override;
  bool InAppRating() override;
};

}  // namespace game
