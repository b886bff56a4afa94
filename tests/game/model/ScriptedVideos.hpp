// A rewarded-video seam whose outcome a test sets: every shown position is recorded, and the
// callback hears a finished video unless the test says the player closed it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/model/ModelSeams.hpp"

namespace game::testing {

class ScriptedVideos : public RewardedVideoSeam {
 public:
  void ShowRewardAd(const std::string& adPosition, std::function<void(AdCloseType)> callback,
                    std::function<void()>) override {
    positions.push_back(adPosition);
    if (callback) callback(finished ? AdCloseType::FINISHED : AdCloseType::CLOSE);
  }
  std::vector<std::string> positions;
  bool finished = true;
};

}  // namespace game::testing
