// Seams that write down what the player model asked of the libraries above it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/model/ModelSeams.hpp"

namespace game::testing {

// Keeps the arguments of reward effects and the texts of finished banners in call order, and shows
// nothing.
class EffectRecorder : public RewardEffectSeam {
 public:
  struct Effect {
    std::string propID;
    int64_t count = 0;
    ShowRewardEffectType type = ShowRewardEffectType::None;
    Position at{};
    // Lets a test compare a whole effect, position included, in one expectation.
    bool operator==(const Effect&) const = default;
  };
  // The seam and the test share one recorder, so what the model asks for can be read through the
  // returned pointer.
  static std::shared_ptr<EffectRecorder> Installed() {
    auto r = std::make_shared<EffectRecorder>();
    RewardEffectSeam::Install(r);
    return r;
  }
  void ShowRewardEffect(const std::string& propID, int64_t count, ShowRewardEffectType type,
                        const Position& at) override {
    // The values must follow the field order of Effect.
    effects.push_back({propID, count, type, at});
  }
  void ShowFinishedEffect(const std::string& text) override { banners.push_back(text); }

  std::vector<Effect> effects;
  std::vector<std::string> banners;
};

class BreedRecorder : public BreedSeam {
 public:
  static std::shared_ptr<BreedRecorder> Installed() {
    auto r = std::make_shared<BreedRecorder>();
    BreedSeam::Install(r);
    return r;
  }
  // Keeps the model's own object and not a copy, so later changes to that mantis show here too.
  void AddMantisUnit(std::shared_ptr<MyMantisInfo> mantisInfo) override { added.push_back(std::move(mantisInfo)); }
  void ChangeCameraToHole() override { ++toHole; }
  void HideNeedSellObject() override { ++hints; }

  std::vector<std::shared_ptr<MyMantisInfo>> added;
  int toHole = 0;
  int hints = 0;
};

}  // namespace game::testing
