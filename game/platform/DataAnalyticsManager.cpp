/*
 * Builds the game's named events as parameter maps and passes them to SDKManager, which also
 * receives the progression calls for start-up, battles and guides. Named events go through
 * ReportEvent, which logs an error and drops the event while there is no SDKManager; the direct
 * progression calls are skipped silently in that case. No state is kept between calls, so an event
 * sent too early is not repeated later.
 */
#include "game/platform/DataAnalyticsManager.hpp"

#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/platform/SDKManager.hpp"

namespace game {

namespace {

// The desktop build is always on a local network.
std::string NetworkName() { return "WiFi"; }

// Shared by the button-show and show-end events, so both describe a position with the same four
// fields.
ParamMap AdButtonFields(const std::string& adPosition) {
  return ParamMap{{"ad_type", std::string("激励视频")},
                  {"rit_id", DataAnalyticsManager::AD_ID()},
                  {"ad_position", adPosition},
                  {"ad_position_type", DataAnalyticsManager::GetPositionType(adPosition)}};
}

}  // namespace

// Takes the raw number because callers may pass one without an enumerator: 6 matches no case and
// falls out of the switch to the empty text.
std::string DataGameInitSetpName(int32_t setp) {
  switch (static_cast<DataGameInitSetp>(setp)) {
    case DataGameInitSetp::SDKInit: return "SDK初始化";
    case DataGameInitSetp::InitTime: return "初始化时间";
    case DataGameInitSetp::FinsihedLoadRes: return "加载配置文件";
    case DataGameInitSetp::LoadStaticData: return "加载资源";
    case DataGameInitSetp::Login: return "登录";
    case DataGameInitSetp::LoadSaveData: return "加载用户存档";
    case DataGameInitSetp::InitUserData: return "";
    case DataGameInitSetp::EnterMain: return "进入主界面";
  }
  return "";
}

// Built on the first call; later calls return the same object.
DataAnalyticsManager& DataAnalyticsManager::Instance() {
  static DataAnalyticsManager instance;
  return instance;
}

// Empty while the settings are not available, so the event still goes out with a blank id.
std::string DataAnalyticsManager::AD_ID() {
  const GameSettings* settings = GameSettings::Instance();
  return settings ? settings->AdId_Android : std::string();
}

// The position is ignored: each one counts as multiplied reward, which GetRitSceneDescribe maps to
// "3".
std::string DataAnalyticsManager::GetPositionType(const std::string&) { return "多倍奖励"; }

// Looks for an exact match of the type's text: "体力获取" gives "4".
std::string DataAnalyticsManager::GetRitSceneDescribe(const std::string& positionType) {
  static const std::pair<const char*, const char*> kScenes[] = {
      {"抽奖", "1"},     {"复活", "2"},     {"多倍奖励", "3"}, {"体力获取", "4"}, {"解锁物品", "5"}, {"解锁关卡", "6"},
      {"加速", "7"},     {"升级物品", "8"}, {"跳过", "9"},     {"保留进度", "10"}, {"每日任务", "11"}, {"分享", "12"},
  };
  for (const auto& [type, code] : kScenes)
    if (positionType == type) return code;
  // An unknown type shares the code of "多倍奖励", so the result is never empty.
  return "3";
}

// Each step sends the named event first. Only steps 1 and 10 go on to the SDK layer as well, as
// loading shown and main screen shown.
void DataAnalyticsManager::OnGameInit(int32_t setp) {
  ReportEvent("velmo_game_init",
              ParamMap{{"initid", setp}, {"initname", DataGameInitSetpName(setp)}, {"network", NetworkName()}});
  if (!SDKManager::Instance) return;
  if (setp == static_cast<int32_t>(DataGameInitSetp::SDKInit)) SDKManager::Instance->OnGameLoadingShow();
  if (setp == static_cast<int32_t>(DataGameInitSetp::EnterMain)) SDKManager::Instance->OnGameAppShow();
}

void DataAnalyticsManager::OnRewardVideoButtonShow(const std::string& adPosition) {
  ReportEvent("velmo_game_button_show", AdButtonFields(adPosition));
}

void DataAnalyticsManager::OnRewardVideoShowEnd(const std::string& adPosition, AdCloseType closeType) {
  ParamMap fields = AdButtonFields(adPosition);
  // Only LOAD_FAILED and CLOSE are singled out; any other value is reported as success. A new kind
  // of failure in AdCloseType needs its own branch here.
  fields["result"] = std::string(closeType == AdCloseType::LOAD_FAILED ? "失败"
                                 : closeType == AdCloseType::CLOSE     ? "跳过"
                                                                       : "成功");
  ReportEvent("velmo_game_show_end", fields);
}

void DataAnalyticsManager::Task(const std::string& taskId, const std::string& taskName, const std::string& taskType) {
  // The result is the constant 1 for each task reported through here; the caller decides when a
  // task is worth reporting.
  ReportEvent("velmo_game_task",
              ParamMap{{"tasktype", taskType}, {"taskid", taskId}, {"taskname", taskName}, {"result", int32_t{1}}});
}

// Fixes the task type to main-line, so callers need not repeat that label.
void DataAnalyticsManager::TaskMainThread(const std::string& taskId, const std::string& taskName) {
  Task(taskId, taskName, "主线任务");
}

void DataAnalyticsManager::Upgrade(const std::string& type, int32_t level) {
  ReportEvent("custom_event_upgrade", ParamMap{{"type", type}, {"level", level}});
}

void DataAnalyticsManager::UpPopulationLevel(int32_t level) {
  ReportEvent("custom_event_population_level", ParamMap{{"level", level}});
}

// The building type is a number here, while Upgrade puts a text under the same key "type"; the
// event name tells them apart.
void DataAnalyticsManager::UpBuildLevel(int32_t type, int32_t level) {
  ReportEvent("custom_event_build_level", ParamMap{{"type", type}, {"level", level}});
}

// The power is accepted but not passed on; the SDK layer gets the level id as text, in the same
// form EndBattle uses.
void DataAnalyticsManager::StartBattle(int32_t levelId, int64_t) {
  if (SDKManager::Instance) SDKManager::Instance->OnGameLevelStart(std::to_string(levelId));
}

void DataAnalyticsManager::EndBattle(int32_t levelId, int64_t curPower, bool isWin) {
  // A lost battle leaves before both reports, so a level start can stand without a matching
  // finish.
  if (!isWin) return;
  // The event is given the full 64-bit power. Only the score further down is cut: 5000000000
  // becomes 705032704 there.
  ReportEvent("velvo_game_end_battle",
              ParamMap{{"levelid", levelId}, {"curPower", curPower}, {"win", std::string("胜利")}});
  // The score is the power narrowed to 32 bits.
  if (SDKManager::Instance)
    SDKManager::Instance->OnGameLevelFinished(std::to_string(levelId), static_cast<int32_t>(curPower));
}

// The error text is sent as given, so a step without an error still carries the errMsg field.
void DataAnalyticsManager::Login(const std::string& loginType, const std::string& step, const std::string& errMsg) {
  ReportEvent("custom_event_user_login", ParamMap{{"loginType", loginType}, {"step", step}, {"errMsg", errMsg}});
}

void DataAnalyticsManager::RequestGameData(const std::string& step, const std::string& errMsg) {
  ReportEvent("custom_event_request_game_data", ParamMap{{"step", step}, {"errMsg", errMsg}});
}

void DataAnalyticsManager::DiamondChange(const std::string& changePosition, int64_t changeNum, int64_t curNum) {
  ReportEvent("custom_event_diamoind_change",
              ParamMap{{"change_position", changePosition}, {"change_num", changeNum}, {"cur_num", curNum}});
}

void DataAnalyticsManager::OnGuideEvent(int32_t groupId, int32_t index, const std::string&) {
  // Only index 1 announces the group; the later steps of the same guide are dropped, and the
  // description is not used at all.
  if (index != 1) return;
  if (SDKManager::Instance) SDKManager::Instance->OnGuideEvent(groupId);
}

void DataAnalyticsManager::OnGuideFinisEvent(int32_t groupId) {
  if (SDKManager::Instance) SDKManager::Instance->OnGuideFinisEvent(groupId);
}

// The common exit of the named events. Without an SDKManager the event is lost after the log line,
// not queued.
void DataAnalyticsManager::ReportEvent(const std::string& eventName, const ParamMap& data) {
  if (!SDKManager::Instance) {
    Log::Error("数据接口未初始化");
    return;
  }
  SDKManager::Instance->ReportEvent(eventName, data);
}

// Guarded like ReportEvent, but handed to the SDK layer's separate tracking call.
void DataAnalyticsManager::ReportTrackEvent(const std::string& eventName, const ParamMap& data) {
  if (!SDKManager::Instance) {
    Log::Error("数据接口未初始化");
    return;
  }
  SDKManager::Instance->ReportTrackingEvent(eventName, data);
}

}  // namespace game
