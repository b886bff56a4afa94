// Template types of the lineup dialog, its lists and cells, the formation reminder and the
// layout editor.
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/BattlePositionGroupComponent.hpp"
#include "game/battle/ButtonFormationCtr.hpp"
#include "game/battle/ChapterMantisDialog.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/ui/UiTypes.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/SmallControls.hpp"
#include "game/widgets/WidgetTypes.hpp"

namespace game {

namespace {

// Registers one concrete list type under the given name with the fields both lists share. They are
// declared in MantisLineupList, so with L = NormalMantisScrollView the expression &L::mItemGap has
// type float MantisLineupList::*; each cast turns it into a pointer to a member of L, the type
// being registered.
template <class L>
void RegisterList(const char* name) {
  // Runtime state such as mMantisPowerDic, mRestrictionTypes and mIsInit is left out. The strings
  // are independent of the C++ identifiers, so renaming a member does not rename its key.
  engine::ComponentRegistry::Register<L>(name)
      .Field("mItemGap", static_cast<float L::*>(&L::mItemGap))
      .Field("mOnAttackTxt", static_cast<engine::Ref<engine::Text> L::*>(&L::mOnAttackTxt))
      .Field("mScrollCtrl", static_cast<engine::Ref<ReuseScrollRectCtrl> L::*>(&L::mScrollCtrl))
      .Field("mContentTran", static_cast<engine::Ref<engine::Transform> L::*>(&L::mContentTran))
      .Field("mItemTemplate", static_cast<engine::Ref<engine::GameObject> L::*>(&L::mItemTemplate))
      .Field("mMinCount", static_cast<int L::*>(&L::mMinCount));
}

}  // namespace

// Can be called repeatedly: the first call does the registration and later ones return at once.
void RegisterChapterMantisTypes() {
  using engine::ComponentRegistry;
  static bool done = false;
  if (done) return;
  // Set before the calls below, so a nested call arriving while they run returns instead of
  // registering twice.
  done = true;
  RegisterUiTypes();
  RegisterWidgetTypes();
  using I = ChapterMantisItem;
  // The click callback, data index and mantis record are not fields here, because Init receives
  // them for the row being shown. The three handlers are registered by name and take no arguments.
  ComponentRegistry::Register<I>("ChapterMantisItem")
      .Field("mJinObj", &I::mJinObj)
      .Field("mMaskObj", &I::mMaskObj)
      .Field("mBgImg", &I::mBgImg)
      .Field("mMantisRootObj", &I::mMantisRootObj)
      .Field("mMantisCarrerImg", &I::mMantisCarrerImg)
      .Field("mMantisUIRoot", &I::mMantisUIRoot)
      .Field("mPowerTxt", &I::mPowerTxt)
      .Field("mShangZhenObj", &I::mShangZhenObj)
      .Method("ButtonClick", &I::ButtonClick)
      .Method("MsgBtnClick", &I::MsgBtnClick)
      .Method("CarrierBtnClick", &I::CarrierBtnClick);
  using H = ChapterHeroMantisItem;
  // Differs from the normal cell in its keys: mDarkObj instead of mMaskObj, and mMantisImg with
  // the hero label objects instead of mMantisUIRoot.
  ComponentRegistry::Register<H>("ChapterHeroMantisItem")
      .Field("mJinObj", &H::mJinObj)
      .Field("mDarkObj", &H::mDarkObj)
      .Field("mMantisImg", &H::mMantisImg)
      .Field("mHeroMsgObj", &H::mHeroMsgObj)
      .Field("mMantisQualityLabelIcon", &H::mMantisQualityLabelIcon)
      .Field("mBgImg", &H::mBgImg)
      .Field("mMantisCarrerImg", &H::mMantisCarrerImg)
      .Field("mPowerTxt", &H::mPowerTxt)
      .Field("mShangZhenObj", &H::mShangZhenObj)
      .Method("ButtonClick", &H::ButtonClick)
      .Method("MsgBtnClick", &H::MsgBtnClick)
      .Method("CarrierBtnClick", &H::CarrierBtnClick);
  // Only the two concrete lists are registered; their base has pure virtual methods and cannot be
  // instantiated. A new shared field belongs in RegisterList, so that both lists get it.
  RegisterList<NormalMantisScrollView>("NormalMantisScrollView");
  RegisterList<HeroMantisScrollView>("HeroMantisScrollView");
  using D = ChapterMantisDialog;
  // Keys keep the members' exact spelling, such as "mBgTranform", and changing a string here
  // changes the key. The running sequence and current tab index stay out as runtime state. Unlike
  // the cells' handlers, ButtonClick takes a string parameter.
  ComponentRegistry::Register<D>("ChapterMantisDialog", "BaseDialog")
      .Field("mShenTab", &D::mShenTab)
      .Field("mShenOnWarCountTxt", &D::mShenOnWarCountTxt)
      .Field("mOffsetY", &D::mOffsetY)
      .Field("mMoveUpTimer", &D::mMoveUpTimer)
      .Field("mMoveDownTimer", &D::mMoveDownTimer)
      .Field("mBgTranform", &D::mBgTranform)
      .Field("mBgStartTran", &D::mBgStartTran)
      .Field("mBgEndTran", &D::mBgEndTran)
      .Field("mDownTranform", &D::mDownTranform)
      .Field("mDownTranStart", &D::mDownTranStart)
      .Field("mDownTranEnd", &D::mDownTranEnd)
      .Field("mScrollViewTran", &D::mScrollViewTran)
      .Field("mScrollViewStartTran", &D::mScrollViewStartTran)
      .Field("mScrollViewEndTran", &D::mScrollViewEndTran)
      .Field("widgetController", &D::widgetController)
      .Field("mNormalMantisScrollView", &D::mNormalMantisScrollView)
      .Field("mHeroMantisScrollView", &D::mHeroMantisScrollView)
      .Method("ButtonClick", &D::ButtonClick);
  // Names "BaseDialog" as its second argument, as the lineup dialog does, while FormationScene and
  // SceneObjectComponent below give only their own name.
  ComponentRegistry::Register<ButtonFormationCtr>("ButtonFormationCtr", "BaseDialog")
      .Field("mRemainObj", &ButtonFormationCtr::mRemainObj);
  ComponentRegistry::Register<FormationScene>("FormationScene")
      .Field("mBattlePositionGroupComponent", &FormationScene::mBattlePositionGroupComponent)
      .Field("mInputField", &FormationScene::mInputField)
      .Method("OnClick", &FormationScene::OnClick);
  ComponentRegistry::Register<SceneObjectComponent>("SceneObjectComponent").Field("mRange", &SceneObjectComponent::mRange);
}

}  // namespace game
