// Server-supplied configuration: the players' QQ group and a lottery-activity window. Nothing
// in the game loads the configuration, so the settings' values are what it answers.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/routine/Routine.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/TimeHelper.hpp"
#include "game/platform/NetManager.hpp"

namespace game {

class NetConfigManager : public CustomBehaviour {
 public:
  static inline NetConfigManager* Instance = nullptr;

  std::map<std::string, JsonObject> mNetConfig;
  bool mIsLotteryActiveOpen = false;
  DateTime mStartTime;
  DateTime mEndTime;

  void Awake() override;
  void OnDestroy() override;

  // The configured value, else the setting (also without an instance).
  static std::string GetQQNum();
  static std::string GetQQKey();

  // Up to three attempts 1 s apart, then the lottery window.
  engine::Routine LoadNetConfig();
  void UpdateLotteryActiveOpenStatus();
  // "yyyy年MM月dd日-yyyy年MM月dd日".
  std::string GetLotteryActiveTime() const;
  void OnNetConfigLoaded() { UpdateLotteryActiveOpenStatus(); }
  engine::Routine Init();

 private:
  struct ConfigAnswer;  // what LoadNetConfig waits for

  // The value's text (texts as they are, other values as JSON); none when absent.
  const JsonObject* Value(const char* key) const;
  std::string Text(const char* key, const std::string& fallback) const;
};

}  // namespace game
