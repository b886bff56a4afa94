// The analytics facade: static calls that return nothing and never fail.
#pragma once
#include <cstdint>
#include <string>

#include "game/core/ParamMap.hpp"

namespace game {

class DataAnalyticsManager {
 public:
  static void OnGameInit(int32_t setp);
  static void OnGuideFinisEvent(int32_t groupId);
  static void StartBattle(int32_t levelId, int64_t curPower);
  static void EndBattle(int32_t levelId, int64_t curPower, bool isWin);
  static void Upgrade(const std::string& type, int32_t level);
  static void UpBuildLevel(int32_t type, int32_t level);
  static void UpPopulationLevel(int32_t level);
  static void TaskMainThread(const std::string& taskId, const std::string& taskName);
  static void ReportEvent(const std::string& eventName, const ParamMap& data);

  static void OnGameSetp(int32_t) {}
  static void PlayerInfoUpload() {}
  static void OnRewardVideoButtonClick(const std::string&) {}
  static void TaskDaliy(const std::string&) {}
  static void SanXianGuiDong() {}
  static void TunShiFinished() {}
  static void BreederFinished() {}
  static void SampleCollectionFinished() {}
  static void BiaoBenFinsihed() {}
  static void TrainEvent() {}
  static void StartOccupyLandBattle(int32_t) {}
  static void EndOccupyLandBattle(int32_t, bool) {}
  static void StartOneByOneBattle(int32_t) {}
  static void EndOneByOneBattle(int32_t, bool) {}
  static void DrawCardFinished() {}
  static void HeroMantisStarUp() {}
  static void HeroMantisLevelUp() {}
  static void HeroMantisTalentUp() {}
};

}  // namespace game
