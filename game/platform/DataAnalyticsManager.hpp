// The analytics facade: static calls that return nothing and never fail. The game's own named
// events are built and handed to the platform facade, which sends them nowhere; start-up steps,
// chapter battles and tutorial groups go on to the progression reports of the SDK layer.
#pragma once
#include <cstdint>
#include <string>

#include "game/core/ParamMap.hpp"
#include "game/platform/AdInterface.hpp"

namespace game {

// Start-up steps as analytics numbers them.
enum class DataGameInitSetp : int32_t {
  SDKInit = 1,
  InitTime = 2,
  FinsihedLoadRes = 3,
  LoadStaticData = 4,
  Login = 5,
  LoadSaveData = 7,
  InitUserData = 8,
  EnterMain = 10,
};
// The step's text; empty for steps without one.
std::string DataGameInitSetpName(int32_t setp);

class DataAnalyticsManager {
 public:
  // Holds nothing; kept for callers that ask for it.
  static DataAnalyticsManager& Instance();
  void Init() {}

  static void OnGameInit(int32_t setp);
  static void OnGameInit(DataGameInitSetp setp) { OnGameInit(static_cast<int32_t>(setp)); }
  static void OnRewardVideoButtonShow(const std::string& adPosition);
  static void OnRewardVideoShowEnd(const std::string& adPosition, AdCloseType closeType);
  static void Task(const std::string& taskId, const std::string& taskName, const std::string& taskType);
  static void TaskMainThread(const std::string& taskId, const std::string& taskName);
  static void Upgrade(const std::string& type, int32_t level);
  static void UpPopulationLevel(int32_t level);
  static void UpBuildLevel(int32_t type, int32_t level);
  static void StartBattle(int32_t levelId, int64_t curPower);
  static void EndBattle(int32_t levelId, int64_t curPower, bool isWin);
  static void Login(const std::string& loginType, const std::string& step, const std::string& errMsg);
  static void RequestGameData(const std::string& step, const std::string& errMsg);
  static void DiamondChange(const std::string& changePosition, int64_t changeNum, int64_t curNum);
  static void OnGuideEvent(int32_t groupId, int32_t index, const std::string& desc);
  static void OnGuideFinisEvent(int32_t groupId);

  static void ReportEvent(const std::string& eventName, const ParamMap& data);
  static void ReportTrackEvent(const std::string& eventName, const ParamMap& data);

  // The advertisement app id (`rit_id`).
  static std::string AD_ID();
  static std::string GetPositionType(const std::string& adPosition);
  static std::string GetRitSceneDescribe(const std::string& positionType);

  // Report nothing; callable with whatever their callers pass.
  template <class... A> static void OnRewardVideoRequest(A&&...) {}
  template <class... A> static void OnRewardVideoShow(A&&...) {}
  template <class... A> static void OnRewardVideoSend(A&&...) {}
  template <class... A> static void OnRewardVideoButtonClick(A&&...) {}
  template <class... A> static void OnGameSetp(A&&...) {}
  template <class... A> static void TaskDaliy(A&&...) {}
  template <class... A> static void TrainEvent(A&&...) {}
  template <class... A> static void BreederFinished(A&&...) {}
  template <class... A> static void SampleCollectionFinished(A&&...) {}
  template <class... A> static void TunShiFinished(A&&...) {}
  template <class... A> static void SanXianGuiDong(A&&...) {}
  template <class... A> static void BiaoBenFinsihed(A&&...) {}
  template <class... A> static void StartOccupyLandBattle(A&&...) {}
  template <class... A> static void EndOccupyLandBattle(A&&...) {}
  template <class... A> static void StartOneByOneBattle(A&&...) {}
  template <class... A> static void EndOneByOneBattle(A&&...) {}
  template <class... A> static void DrawCardFinished(A&&...) {}
  template <class... A> static void HeroMantisStarUp(A&&...) {}
  template <class... A> static void HeroMantisLevelUp(A&&...) {}
  template <class... A> static void HeroMantisTalentUp(A&&...) {}
  template <class... A> static void PlayerInfoUpload(A&&...) {}
  template <class... A> static void ShowFiveStar(A&&...) {}
};

}  // namespace game
