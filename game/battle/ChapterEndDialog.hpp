// The result screen of every chapter-kind battle (level, land, one-by-one, tower floor, timed-out
// boss dungeon, daily dungeon): victory or defeat with a mantis figure, the rewards of a win, and
// claim buttons that hand the result to the battle type's end action (plainly or multiplied after
// a rewarded video), then return to the main scene and to the dialog the battle was started from.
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
#include "game/model/BattleData.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

class GoodsItem;
class MantisUIRoot;
class MantisHeroUIRoot;

void RegisterChapterEndDialogTypes();

class ChapterEndDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::ChapterEndDialog;

  engine::Ref<engine::GameObject> mToEnvironmentalObj;
  engine::Ref<MantisUIRoot> mMantisUiRoot;
  engine::Ref<MantisHeroUIRoot> mMantisHeroUIRoot;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::SkeletonGraphic> mLabelSkeletonG;
  engine::Ref<engine::SkeletonGraphic> mCaiDaiSkeletonG;
  engine::Ref<engine::GameObject> mWinObj;
  engine::Ref<engine::GameObject> mLoseObj;
  std::vector<engine::Ref<GoodsItem>> mRewardItems;
  engine::Ref<engine::GameObject> mAdsObj;
  // A map without "battleType" (the duel and PK developer skips) leaves this outside 0..5: no
  // end action runs, and only the shortcuts leave the dialog.
  BattleType mBattleType = static_cast<BattleType>(-1);
  bool mIsWin = false;
  int32_t mChapterID = 0;
  int32_t mDungeonID = -1;

  void Start() override { Init(); }
  void GetRewardButtonClick(int32_t index);
  void ButtonClick(const std::string& param);

  bool JudgeIsAutoSlide() const;
  // The advertisement position of a battle type's multiplied claim.
  static const std::string& AdPositionOf(BattleType type);

 private:
  void Init();
  void CommonRewardBtnClick(int32_t index);
  void SetLableSkeletong(const std::string& anim1, const std::string& anim2);
  // The follow-up of a main-line win: the statue piece or the newly unlocked quality.
  static void ChapterWinFollowUp(const ApiHelper::GoodsList& granted);
  static void CloseAllAndLoadMainScene();
};

}  // namespace game
