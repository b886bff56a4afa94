#include "game/platform/AdManager.hpp"

#include "game/core/GameSettings.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

void AdManager::ShowRewardAd(const std::string&, std::function<void(AdCloseType)> callback,
                             std::function<void()> failedCallBack) {
  const GameSettings* settings = GameSettings::Instance();
  const AD_SHOW_TYPE mode = settings ? settings->AdShowType : AD_SHOW_TYPE::Real;
  if (mode == AD_SHOW_TYPE::Pass || mode == AD_SHOW_TYPE::Simulation) {
    DialogManager::AddTipDialog(mode == AD_SHOW_TYPE::Pass ? "广告模式：跳过" : "广告模式：模拟");
    if (callback) callback(AdCloseType::FINISHED);
    return;
  }
  // No mediation is linked yet, so no video is ever ready.
  DialogManager::AddTipDialog("广告正在加载中...");
  if (failedCallBack) failedCallBack();
}

}  // namespace game
