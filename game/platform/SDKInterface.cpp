/*
 * Gives the answers for a platform that leaves a slot unimplemented, so callers can follow the
 * same path on every build. Callbacks here run inside the call itself, before it returns, so a
 * caller must have its own state ready beforehand. Some slots do real work, such as quitting,
 * naming the application and keeping a generated user id in the preferences. The second class
 * changes the wording of some log lines and lets start-up take a frame.
 */
#include "game/platform/SDKInterface.hpp"

#include "engine/core/Application.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/Utils.hpp"
#include "game/platform/LocalPlatformSDK.hpp"
#include "game/platform/PlatformLog.hpp"

namespace game {

engine::Routine SDKInterface::Init(engine::Behaviour*) {
  Log::Debug("接口未实现：初始化SDK");
  // Makes the body a coroutine; it finishes without waiting for a frame.
  co_return;
}

void SDKInterface::OnGameLoadingShow() { Log::Debug("GameEvent: OnGameLoadingShow"); }
void SDKInterface::OnGameAppShow() { Log::Debug("GameEvent: OnGameAppShow"); }
void SDKInterface::OnGameLevelStart(const std::string& levelId) {
  Log::Debug("GameEvent: OnGameLevelStart=" + levelId);
}
void SDKInterface::OnGameLevelFinished(const std::string& levelId, int64_t score) {
  Log::Debug("GameEvent: OnGameLevelFinished=" + levelId + "," + std::to_string(score));
}
void SDKInterface::OnGameLevelFail(const std::string& levelId, int64_t score) {
  Log::Debug("GameEvent: OnGameLevelFail=" + levelId + "," + std::to_string(score));
}
void SDKInterface::OnGuideEvent(int32_t) { Log::Debug("接口未实现：引导事件开始上报"); }
void SDKInterface::OnGuideFinisEvent(int32_t) { Log::Debug("接口未实现：引导事件上报"); }
void SDKInterface::ReportEvent(const std::string&, const ParamMap&) { Log::Debug("接口未实现：事件上报"); }
void SDKInterface::ReportTrackingEvent(const std::string&, const ParamMap&) { Log::Debug("接口未实现：转化事件上报"); }
void SDKInterface::ReportEventAd(const AdInfoPtr&, const std::string&) { Log::Debug("接口未实现：事件上报"); }

void SDKInterface::RequestGameData(DataCallback callback) {
  Log::Debug("接口未实现：获取存档");
  // Success with empty text means "no cloud save", not a failed download; CloudSave::Restore
  // answers an empty blob with NoCloudSave.
  if (callback) callback(true, "");
}
void SDKInterface::UploadGameData(const std::string&, OkCallback callback) {
  Log::Debug("接口未实现：上传存档");
  // Reports success although the data is dropped, so a caller cannot tell from the result that
  // nothing was stored.
  if (callback) callback(true);
}
void SDKInterface::DeleteGameData(OkCallback callback) {
  Log::Debug("接口未实现：删除存档");
  if (callback) callback(true);
}
void SDKInterface::Login(LoginType, LoginCallback callback) {
  Log::Debug("接口未实现：登录");
  // A fixed id, not the one GetUserID returns, and an empty list of bound types.
  if (callback) callback(true, "local_userId", "");
}
void SDKInterface::Login(const std::string&, const std::string&, LoginCallback callback) {
  Log::Debug("接口未实现：登录");
  if (callback) callback(true, "local_userId", "");
}
void SDKInterface::BindAccount(LoginType, LoginCallback callback) {
  Log::Debug("接口未实现：登录");
  // Succeeds like Login but passes an empty user id, so a caller should not take the id from this
  // answer.
  if (callback) callback(true, "", "");
}
void SDKInterface::IsRedeemCodeOpen(std::function<void(bool)> callback) {
  if (callback) callback(false);
  Log::Debug("接口未实现：兑换码开关");
}
void SDKInterface::UseRedeemCode(const std::string&, std::function<void(const std::vector<GiftItemData>&)>,
                                 std::function<void(const std::string&)> fail) {
  // The success callback is left unnamed because this path never calls it; the caller gets a text
  // it can show.
  if (fail) fail("不支持兑换码");
  Log::Debug("接口未实现：使用兑换码");
}
void SDKInterface::QuitGame() { engine::Application::Quit(); }
std::string SDKInterface::GetDid() { return LocalPlatformSDK::DeviceId(); }

// Returns the stored id, or creates one of 16 random characters and stores it under the same key,
// so that later calls find it. The id therefore belongs to the local preferences: if they are
// cleared, the next call makes a new one.
std::string SDKInterface::GetUserID() {
  std::string id = PlayerPrefsEx::GetString(KEY_FAKE_USER_ID);
  if (!id.empty()) {
    PlatformLog::Sensitive("本地存储UserID:" + id);
    return id;
  }
  id = Utils::RandomString(16);
  PlayerPrefsEx::TrySetString(KEY_FAKE_USER_ID, id);
  // The id goes through PlatformLog, which writes it only while the debug switch is on.
  PlatformLog::Sensitive("随机生成UserID:" + id);
  return id;
}

std::string SDKInterface::AppVersion() { return engine::Application::version(); }
std::string SDKInterface::GetAppId() { return engine::Application::identifier(); }
void SDKInterface::OpenPersonalPrivacySettingWindow() { Log::Debug("接口未实现：打开隐私协议"); }
void SDKInterface::OpenUserProtocol() { Log::Debug("接口未实现：打开用户协议"); }
std::string SDKInterface::FetchAgeLimitTips() {
  Log::Debug("当前平台不支持：适龄提示");
  // Empty text stands for "no tips" on this platform.
  return {};
}
bool SDKInterface::InAppRating() {
  Log::Debug("接口未实现：应运内评分");
  return false;
}

}  // namespace game

namespace game {

// Resumes one frame later, whereas the base version completes without waiting.
engine::Routine SDKInterfaceDefault::Init(engine::Behaviour*) { co_await engine::NextFrame{}; }
void SDKInterfaceDefault::ReportEvent(const std::string& eventName, const ParamMap&) {
  Log::Debug("当前平台不支持：数据上报--" + eventName);
}
void SDKInterfaceDefault::ReportTrackingEvent(const std::string& eventId, const ParamMap&) {
  Log::Debug("当前平台不支持：数据上报--" + eventId);
}
void SDKInterfaceDefault::OpenPersonalPrivacySettingWindow() { Log::Debug("当前平台不支持：打开隐私协议"); }
void SDKInterfaceDefault::OpenUserProtocol() { Log::Debug("当前平台不支持：打开用户协议"); }
std::string SDKInterfaceDefault::FetchAgeLimitTips() {
  Log::Debug("当前平台不支持：适龄提示");
  return {};
}
bool SDKInterfaceDefault::InAppRating() {
  Log::Debug("当前平台不支持：适龄提示");
  return false;
}

}  // namespace game
