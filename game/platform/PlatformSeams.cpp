/*
 * Connects the player model's analytics and rewarded-video seams to the platform managers. Each
 * adapter method passes its arguments straight to a static function of the same name, so a new
 * seam method needs only one more forwarding line here. The adapters hold no state.
 * InstallPlatformSeams must run before the model uses a seam, or the call does not arrive here.
 */
#include "game/platform/PlatformSeams.hpp"

#include <memory>

#include "game/model/ModelSeams.hpp"
#include "game/platform/AdManager.hpp"
#include "game/platform/DataAnalyticsManager.hpp"

namespace game {

namespace {

using DA = DataAnalyticsManager;

class PlatformAnalytics : public AnalyticsSeam {
 public:
  void StartBattle(int32_t levelId, int64_t curPower) override { DA::StartBattle(levelId, curPower); }
  void EndBattle(int32_t levelId, int64_t curPower, bool isWin) override { DA::EndBattle(levelId, curPower, isWin); }
  void StartOccupyLandBattle(int32_t landID) override { DA::StartOccupyLandBattle(landID); }
  void EndOccupyLandBattle(int32_t landID, bool isWin) override { DA::EndOccupyLandBattle(landID, isWin); }
  void StartOneByOneBattle(int32_t levelID) override { DA::StartOneByOneBattle(levelID); }
  void EndOneByOneBattle(int32_t levelID, bool isWin) override { DA::EndOneByOneBattle(levelID, isWin); }
  void Upgrade(const std::string& type, int32_t level) override { DA::Upgrade(type, level); }
  void UpBuildLevel(int32_t type, int32_t level) override { DA::UpBuildLevel(type, level); }
  void UpPopulationLevel(int32_t level) override { DA::UpPopulationLevel(level); }
  void OnRewardVideoButtonClick(const std::string& adPosition) override { DA::OnRewardVideoButtonClick(adPosition); }
  void TrainEvent() override { DA::TrainEvent(); }
  void BreederFinished() override { DA::BreederFinished(); }
  void SampleCollectionFinished() override { DA::SampleCollectionFinished(); }
  void BiaoBenFinsihed() override { DA::BiaoBenFinsihed(); }
  void TunShiFinished() override { DA::TunShiFinished(); }
  void SanXianGuiDong() override { DA::SanXianGuiDong(); }
  void DrawCardFinished() override { DA::DrawCardFinished(); }
  void HeroMantisLevelUp() override { DA::HeroMantisLevelUp(); }
  void HeroMantisStarUp() override { DA::HeroMantisStarUp(); }
  void HeroMantisTalentUp() override { DA::HeroMantisTalentUp(); }
};

class PlatformRewardedVideo : public RewardedVideoSeam {
 public:
  void ShowRewardAd(const std::string& adPosition, std::function<void(AdCloseType)> callback,
                    std::function<void()> failedCallBack) override {
    // Both callbacks are moved on, so this adapter keeps neither and calls neither; when and
    // whether they run is decided by the ad manager.
    AdManager::ShowRewardAd(adPosition, std::move(callback), std::move(failedCallBack));
  }
};

}  // namespace

void InstallPlatformSeams() {
  // Nothing is kept here: an adapter lives for as long as something holds the shared pointer
  // handed over.
  AnalyticsSeam::Install(std::make_shared<PlatformAnalytics>());
  RewardedVideoSeam::Install(std::make_shared<PlatformRewardedVideo>());
}

}  // namespace game
