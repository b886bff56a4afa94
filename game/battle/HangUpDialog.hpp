// The idle reward: how long gold has been piling up while the player was away, what it is worth
// and the cap, with a plain claim and a doubled claim after a rewarded video.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class HangUpDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::HangUpDialog;
  // From this much accumulation the plain claim first offers the doubled one.
  static constexpr int64_t kDoubleOfferSeconds = 3600;

  engine::Ref<engine::Text> mRemainTxt;
  engine::Ref<engine::GameObject> mGoodsItemTemplate;
  engine::Ref<engine::Transform> mRewardParentTran;
  engine::Ref<engine::Text> mDownTimeTxt;
  engine::Ref<engine::GameObject> mAdsObject;
  ApiHelper::GoodsList mGoodInfos;
  std::vector<engine::Ref<engine::GameObject>> mGoodItemObjs;
  int32_t mMinCount = 3;

  void Start() override;
  void ButtonClick(const std::string& param);
  void GetReward(int32_t mult);
  void UpdateUI();
  void InstantiateRewards();

  // The minimum accumulation of a claim, in seconds.
  static int64_t MinSeconds();
  // Hours as a plain decimal number: 8, 2.5.
  static std::string HoursText(float seconds);

 private:
  void AddIcon();
  bool BelowMinimum() const;
  void DoubleByAd();
};

}  // namespace game
