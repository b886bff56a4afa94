#include "game/platform/DataAnalyticsManager.hpp"

#include "game/core/Log.hpp"
#include "game/platform/SDKManager.hpp"

namespace game {

// Start-up steps reach the platform layer with the rest of it.
void DataAnalyticsManager::OnGameInit(int32_t) {}

void DataAnalyticsManager::OnGuideFinisEvent(int32_t groupId) {
  if (SDKManager::Instance) SDKManager::Instance->OnGuideFinisEvent(groupId);
}

void DataAnalyticsManager::StartBattle(int32_t levelId, int64_t) {
  if (SDKManager::Instance) SDKManager::Instance->OnGameLevelStart(std::to_string(levelId));
}

void DataAnalyticsManager::EndBattle(int32_t levelId, int64_t curPower, bool isWin) {
  if (!isWin) return;
  ReportEvent("velvo_game_end_battle",
              ParamMap{{"levelid", levelId}, {"curPower", curPower}, {"win", std::string("胜利")}});
  if (SDKManager::Instance) SDKManager::Instance->OnGameLevelFinished(std::to_string(levelId), curPower);
}

void DataAnalyticsManager::Upgrade(const std::string& type, int32_t level) {
  ReportEvent("custom_event_upgrade", ParamMap{{"type", type}, {"level", level}});
}

void DataAnalyticsManager::UpBuildLevel(int32_t type, int32_t level) {
  ReportEvent("custom_event_build_level", ParamMap{{"type", type}, {"level", level}});
}

void DataAnalyticsManager::UpPopulationLevel(int32_t level) {
  ReportEvent("custom_event_population_level", ParamMap{{"level", level}});
}

void DataAnalyticsManager::TaskMainThread(const std::string& taskId, const std::string& taskName) {
  ReportEvent("custom_event_task", ParamMap{{"taskType", std::string("主线任务")},
                                            {"taskId", taskId},
                                            {"taskName", taskName},
                                            {"result", 1}});
}

void DataAnalyticsManager::ReportEvent(const std::string& eventName, const ParamMap& data) {
  if (!SDKManager::Instance) {
    Log::Error("数据接口未初始化");
    return;
  }
  SDKManager::Instance->ReportEvent(eventName, data);
}

}  // namespace game
