/*
 * Fills one reusable list cell from a mantis record and reports clicks on it. Init stores the uid,
 * list index and callback, then draws the labels, icons and figure. The other methods adjust what
 * Init left, so they belong after it: SetNoDataState can blank the cell again, RefreshLight
 * compares against the stored index, and ShowTalentCanteen looks up the stored uid. A uid of -1
 * marks a blank cell, and ButtonClick then reports nothing. RotationThisObj is independent of the
 * cell and turns its own object each frame.
 */
#include "game/widgets/MantisWidget.hpp"

#include <algorithm>

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Constant.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/Records.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisMarks.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

namespace {

using widgets::SetActive;
using widgets::SetSprite;

// The group a label sits in: its parent object.
template <class C>
void SetParentActive(const engine::Ref<C>& c, bool on) {
  // A missing component or a component without a parent is skipped silently.
  if (C* comp = c.get())
    if (engine::Transform* parent = comp->transform()->parent()) parent->gameObject()->SetActive(on);
}

using widgets::SetText;

}  // namespace

void MantisWidget::Init(std::shared_ptr<MantisBaseInfo> mantisInfo, int dataIndex, bool isShowPower, CallBack callBack) {
  mMantisBaseInfo = std::move(mantisInfo);
  mCallBack = std::move(callBack);
  mDataIndex = dataIndex;
  if (!mMantisBaseInfo) return;
  MantisBaseInfo& info = *mMantisBaseInfo;
  mUID = info.uid;
  auto d = info.GetRealData();
  if (!d) return;
  SetText(mName, StaticDataInterface::TranslationText.GetText(d->name));
  if (GameFunction::IsUnlockQuickSell()) {
    // Despite its name, mUnlockObj is shown for a locked mantis and mNoUnlockObj for one that is
    // not locked.
    SetActive(mUnlockObj, info.isLock);
    SetActive(mNoUnlockObj, !info.isLock);
  } else {
    SetActive(mUnlockObj, false);
    SetActive(mNoUnlockObj, false);
  }
  SetText(mPowerTxt, GameFunction::GetScienceNumber(static_cast<int64_t>(d->fightPower)));
  SetText(mZhiZiTxt, GameFunction::GetScienceNumber(static_cast<int64_t>(d->finialZiZhi)));
  SetText(mMoltCountTxt, std::to_string(GameFunction::GetMantisMoltCount(mUID)) + "/" +
                             std::to_string(GameFunction::GetMantisMoltMaxCount(mUID)));
  widgets::ShowStarBadge(mStarQuality, info.starQuality);
  SetSprite("Common/ImageRes/MantisQuality/img_tongyong_pinzhi" + std::to_string(d->quality) + ".png", mBgImg);
  SetSprite("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" + std::to_string(d->quality) + ".png", mQuaityIconImg);
  SetSprite(widgets::CareerIconPath(d->career), mAttackTypeIconImg);
  if (const auto* type = StaticDataInterface::MantisType.GetMantisType(info.ID)) {
    // The SpecialUnits number completes the file name, so 2 gives "img_dizuo_dizuo2.png"; 0 gives
    // the same base that SetNoDataState draws for a blank cell.
    SetSprite(mAreaSlotPath + std::to_string(type->SpecialUnits) + ".png", mAreaSlotImg);
    widgets::ShowSpecialMark(mShenOrYiIconImg, type->SpecialUnits, widgets::OtherKindMark::Keep);
  }
  if (MantisUIRoot* figure = mMantisUIRoot.get()) {
    // A recycled cell may have had its figure hidden by SetNoDataState(false), so it is shown
    // again before the parts are set.
    figure->SetShowOrHide(true);
    figure->SetMantiParts(info.ID, mMantisBaseInfo);
  }
  CtrShowPowerOrZhizhi(isShowPower);
  // Clears the mark left by the cell's previous mantis; ShowTalentCanteen has to run after Init to
  // bring it back.
  SetActive(mTalentSignImg, false);
  SetActive(mIsOnWarHeroMantis, GameFunction::IsWearedOnHeroMantis(mUID));
}

void MantisWidget::CtrShowPowerOrZhizhi(bool isShowPower) {
  SetParentActive(mPowerTxt, isShowPower);
  SetParentActive(mZhiZiTxt, !isShowPower);
}

void MantisWidget::SetNoDataState(bool isShowMsg) {
  if (!isShowMsg) {
    // Makes ButtonClick ignore the cell, even when Init has just stored a real uid.
    mUID = -1;
    SetSprite(mAreaSlotPath + "0.png", mAreaSlotImg);
    if (MantisUIRoot* figure = mMantisUIRoot.get()) figure->SetShowOrHide(false);
  }
  if (engine::GameObject* msg = mMsgObj.get())
    if (engine::Transform* parent = msg->transform()->parent()) parent->gameObject()->SetActive(isShowMsg);
  SetActive(mHideObj, !isShowMsg);
}

void MantisWidget::RefreshLight(int selectDataIndex) { ShowLight(selectDataIndex == mDataIndex); }
void MantisWidget::ShowLight(bool isShow) { SetActive(mLightObj, isShow); }

void MantisWidget::ShowTalentCanteen(const std::vector<int64_t>* uids) {
  engine::Image* sign = mTalentSignImg.get();
  if (!sign) return;
  if (uids) {
    auto it = std::find(uids->begin(), uids->end(), mUID);
    if (it != uids->end()) {
      const size_t i = static_cast<size_t>(it - uids->begin());
      // The position in the list picks the sprite: the second uid takes mZhuOrFuSprites[1]. A
      // position past the sprites keeps the current image but still shows the mark.
      if (i < mZhuOrFuSprites.size()) sign->sprite = mZhuOrFuSprites[i];
      sign->gameObject()->SetActive(true);
      return;
    }
  }
  sign->gameObject()->SetActive(false);
}

void MantisWidget::RefreshLockState() {
  if (!mMantisBaseInfo) return;
  SetActive(mUnlockObj, mMantisBaseInfo->isLock);
  SetActive(mNoUnlockObj, !mMantisBaseInfo->isLock);
}

void MantisWidget::HideOnHeroMantisWarFlag() { SetActive(mIsOnWarHeroMantis, false); }

void MantisWidget::ButtonClick(const std::string&) {
  UiHooks::PlayDefaultClickSound();
  if (mUID == -1) return;
  if (mCallBack) mCallBack(mUID, mDataIndex);
}

void MantisWidget::CarrerBtnClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::CreateDialogOrTip(Constant::MantisCarrerDialog);
}

void RotationThisObj::Update() {
  // Scaling by frame time keeps the speed independent of frame rate: at 10 degrees per second a
  // 0.02 s frame adds 0.2 degrees.
  mAngle += engine::Time::deltaTime() * mMoveSpeed;
  transform()->SetEulerAngles({0, 0, mAngle});
}

}  // namespace game
