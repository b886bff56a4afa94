// Rewarded advertisements behind the advertisement mode of the settings.
#pragma once
#include <functional>
#include <string>

namespace game {

enum class AdCloseType : int32_t { NONE = 0, LOAD_FAILED = 1, CLOSE = 2, FINISHED = 3 };

class AdManager {
 public:
  // Skip and simulation modes reward at once; with no video ready the failure callback runs.
  static void ShowRewardAd(const std::string& adPosition, std::function<void(AdCloseType)> callback,
                           std::function<void()> failedCallBack);
};

}  // namespace game
