// The device implementation: login, binding and cloud save over the game server; the SDK calls
// go to the desktop stand-ins.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "game/platform/AdInterfaceVelmo.hpp"
#include "game/platform/LocalPlatformSDK.hpp"
#include "game/platform/SDKInterface.hpp"

namespace game {

class SDKInterfaceVelmo : public SDKInterface {
 public:
  // The game-server user id; empty means offline play without cloud save.
  std::string mUserID;
  std::map<std::string, GameAccountInfo> mGameVersionAccounts;
  // The advertisement adapter of the real advertisement mode.
  std::shared_ptr<AdInterfaceVelmo> mAdInterface;
  // The store's review client, made on the first rating.
  std::unique_ptr<LocalReviewManager> mReviewManager;
  bool mIsRating = false;

  void InitGameDemoAccount();
  engine::Routine Init(engine::Behaviour* owner) override;
  void Update() override;
  void OnGameLevelStart(const std::string& levelId) override;
  void OnGameLevelFinished(const std::string& levelId, int64_t score) override;
  void OnGameLevelFail(const std::string& levelId, int64_t score) override;
  void ReportEvent(const std::string& eventName, const ParamMap& data) override;
  void ReportTrackingEvent(const std::string& eventId, const ParamMap& data) override;
  void OnGuideEvent(int32_t groupId) override;
  void OnGuideFinisEvent(int32_t groupId) override;
  void OnGameLoadingShow() override;
  void OnGameAppShow() override;
  // Facebook, Singular, Firebase, TapTap, GameAnalytics, in this order.
  void ReportEventAd(const AdInfoPtr& adInfo, const std::string& adPosition) override;

  // A failed download answers false (with the error), so that it is not taken for "no cloud save".
  void RequestGameData(DataCallback callback) override;
  void UploadGameData(const std::string& data, OkCallback callback) override;
  void DeleteGameData(OkCallback callback) override;
  void Login(LoginType loginType, LoginCallback callback) override;
  bool IsLoginAvailable(LoginType loginType) override;
  void Login(const std::string& account, const std::string& password, LoginCallback callback) override;
  void BindAccount(LoginType loginType, LoginCallback callback) override;
  void GetLoginID(LoginType loginType, LocalPlatformSDK::IdCallback callback);
  void RequestUserID(LoginType loginType, const std::string& loginId, LoginCallback callback);
  std::string GetUserID() override { return mUserID; }
  void IsRedeemCodeOpen(std::function<void(bool)> callback) override;
  void UseRedeemCode(const std::string& code, std::function<void(const std::vector<GiftItemData>&)> success,
                     std::function<void(const std::string&)> fail) override;
  // Starts the store's review flow on the facade's object; false while one runs.
  bool InAppRating() override;
  bool IsRating() const { return mIsRating; }
  engine::Routine RatingRoutine();

 private:
  struct ReviewStep;  // one step of RatingRoutine's review flow

  // Answers arriving after the implementation is gone are dropped.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace game
