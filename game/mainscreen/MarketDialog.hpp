// The market hub: eight side activities as figures that show whether each is unlocked, each
// opening its own screen (or its unlock condition as a tip).
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class SkeletonGraphic;
}

namespace game {

void RegisterMarketTypes();

class MarketDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::MarketDialog;
  engine::Ref<engine::SkeletonGraphic> mSanXianGuidong, mSpecimen, mOneByOne, mCatchMantis, mDayDungeon,
      mTowerDungeon, mBossDungeon, mYuHua;

  void Start() override;
  void ButtonClick(const std::string& parameter);
};

}  // namespace game
