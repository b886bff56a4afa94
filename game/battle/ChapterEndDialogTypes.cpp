// Template types of the battle result dialog.
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/ChapterEndDialog.hpp"
#include "game/battlefield/BattlefieldTypes.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetTypes.hpp"

namespace game {

// Makes the result dialog known to the registry under the names its template uses. The static flag
// lets it be called repeatedly, with the work done once.
void RegisterChapterEndDialogTypes() {
  using engine::ComponentRegistry;
  static bool done = false;
  if (done) return;
  // Raised before the nested registrations, so a call coming back from one of them returns at
  // once.
  done = true;
  RegisterWidgetTypes();
  RegisterBattlefieldTypes();  // the figures its templates carry
  using D = ChapterEndDialog;
  // The click handlers take different arguments: GetRewardButtonClick an integer claim index,
  // ButtonClick a text. A button in the template has to supply the matching kind.
  ComponentRegistry::Register<D>("ChapterEndDialog", "BaseDialog")
      .Field("mToEnvironmentalObj", &D::mToEnvironmentalObj)
      .Field("mMantisUiRoot", &D::mMantisUiRoot)
      .Field("mMantisHeroUIRoot", &D::mMantisHeroUIRoot)
      .Field("mNameTxt", &D::mNameTxt)
      .Field("mLabelSkeletonG", &D::mLabelSkeletonG)
      .Field("mCaiDaiSkeletonG", &D::mCaiDaiSkeletonG)
      .Field("mWinObj", &D::mWinObj)
      .Field("mLoseObj", &D::mLoseObj)
      .Field("mRewardItems", &D::mRewardItems)
      .Field("mAdsObj", &D::mAdsObj)
      .Method("GetRewardButtonClick", &D::GetRewardButtonClick)
      .Method("ButtonClick", &D::ButtonClick);
}

}  // namespace game
