// What the advertisement manager asks of an advertisement adapter. The outcome of a video,
// `AdCloseType`, sits with the player model's rewarded-video seam.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/model/ModelSeams.hpp"

namespace game {

// The mediation SDK's record of the video shown.
struct AdInfo {
  std::optional<double> revenue;  // US dollars
  std::string adNetwork;
  std::string instanceName;
  std::string adUnit;
};
// None when the SDK gave no record.
using AdInfoPtr = std::shared_ptr<const AdInfo>;

class AdInterface {
 public:
  using ShowCallback = std::function<void(AdCloseType, AdInfoPtr)>;

  virtual ~AdInterface() = default;
  virtual bool IsReadying(const std::string& adName) = 0;
  virtual void LoadAd(std::function<void(bool)> callback) = 0;
  virtual void ShowAd(const std::string& adPosition, ShowCallback callback, std::function<void()> onAdShow) = 0;
};

// Never ready; every show fails. Nothing in the game creates it.
class AdInterfaceDefault : public AdInterface {
 public:
  bool IsReadying(const std::string&) override { return false; }
  void LoadAd(std::function<void(bool)> callback) override {
    if (callback) callback(false);
  }
  void ShowAd(const std::string&, ShowCallback callback, std::function<void()>) override {
    if (callback) callback(AdCloseType::LOAD_FAILED, nullptr);
  }
};

}  // namespace game
