// Template types of the battle unit card and the damage list.
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/BattleMantisMsgDialog.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/MantisMsg.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetTypes.hpp"

namespace game {

// Ties the C++ classes to the type names that templates use. The strings passed to Field and
// Method are the lookup names, so a member can be renamed in C++ as long as its string stays the
// same.
void RegisterBattleMantisMsgTypes() {
  using engine::ComponentRegistry;
  // The flag is set before the work starts, so a repeated or nested call returns at once and no
  // type is registered twice.
  static bool done = false;
  if (done) return;
  done = true;
  // Widget types go in ahead of the card, whose fields refer to widgets such as MantisUIRoot and
  // SkillItemUI.
  RegisterWidgetTypes();
  using D = BattleMantisMsgDialog;
  // mOrigonPos and mSequence are not bound, so a template cannot set them.
  ComponentRegistry::Register<D>("BattleMantisMsgDialog", "BaseDialog")
      .Field("mContentTran", &D::mContentTran)
      .Field("mNameBgImg", &D::mNameBgImg)
      .Field("mAreaSlotImage", &D::mAreaSlotImage)
      .Field("mMantisUIRootCtr", &D::mMantisUIRootCtr)
      .Field("mMantisHeroUiRootCtr", &D::mMantisHeroUiRootCtr)
      .Field("mShenOrYiOrNormalImg", &D::mShenOrYiOrNormalImg)
      .Field("mNameTxt", &D::mNameTxt)
      .Field("mQualityImg", &D::mQualityImg)
      .Field("mCarrerTypeImg", &D::mCarrerTypeImg)
      .Field("mAttrsTxt", &D::mAttrsTxt)
      .Field("mSkillItemUis", &D::mSkillItemUis)
      .Field("mNoSkillObj", &D::mNoSkillObj)
      .Field("mAreaSlotPath", &D::mAreaSlotPath)
      .Field("mStarQuality", &D::mStarQuality)
      .Method("ButtonClick", &D::ButtonClick);
  // mData and mCallBack stay unbound.
  ComponentRegistry::Register<BattleTextItem>("BattleTextItem")
      .Field("mText", &BattleTextItem::mText)
      .Method("ButtonClick", &BattleTextItem::ButtonClick);
  ComponentRegistry::Register<NewListDialog>("NewListDialog", "BaseDialog")
      .Field("mItemTemplate", &NewListDialog::mItemTemplate)
      .Field("mItemParent", &NewListDialog::mItemParent)
      .Method("ButtonClick", &NewListDialog::ButtonClick);
}

}  // namespace game
