/*
 * Presents one mantis the user owns and runs a callback once the player closes the dialog. Start
 * reads the uid and the callback from the parameters, finds the record in UserModel and uses its
 * type id to fetch the static row. Figure, quality art, name and attributes are filled only when
 * both lookups succeed; otherwise the failure is logged and the widgets are left alone.
 * ButtonClick works in either case.
 */
#include "game/collection/NewGetMantisDialog.hpp"

#include <any>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/collection/CollectionBook.hpp"
#include "game/core/Log.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisMarks.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetSprite;

void NewGetMantisDialog::Start() {
  const std::any uid = GetParameter("mantisUid");
  if (const auto* v = std::any_cast<int64_t>(&uid)) mMantisUid = *v;
  const std::any callBack = GetParameter("callBack");
  if (const auto* f = std::any_cast<std::function<void()>>(&callBack)) mCallBack = *f;
  const auto* mantis = UserModel::Instance()->mMyMantisInfos.Find(mMantisUid);
  if (!mantis || !*mantis) {
    Log::Error("不存在的" + std::to_string(mMantisUid));
    return;
  }
  const std::string typeID = (*mantis)->ID;
  // Called before the row lookup, so it also happens for a type without a table row.
  ApiHelper::AddSampleMantisShow(typeID);
  const auto* row = StaticDataInterface::MantisType.GetMantisType(typeID);
  if (!row) {
    Log::Error("MantisType表中不存在" + typeID);
    return;
  }
  if (MantisUIRoot* figure = mMantisUIRoot.get()) figure->SetMantiParts(typeID, *mantis);
  const std::string q = std::to_string(row->Quality), kind = std::to_string(row->SpecialUnits);
  SetSprite("Common/ImageRes/MantisQuality/img_xiaoban_pinzhi" + q + ".png", mQualityBgImg);
  SetSprite("Common/ImageRes/MantisQuality/img_dizuo_dizuo" + kind + ".png", mDiBanImg);
  widgets::ShowSpecialMark(mYiOrZhenImg, row->SpecialUnits, widgets::OtherKindMark::Show);
  SetSprite("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" + q + ".png", mQualityImg);
  widgets::SetText(mNameTxt, TranslateText(row->Name));
  const auto& types = row->SampleAddAttributyeType;
  const auto& values = row->SampleAddAttributyeValue;
  SetActive(mTwoAttributeObj, !types.empty());
  // Three attributes are enough to show the second group; rows without one are hidden below.
  SetActive(mFourAttributeObj, types.size() > 2);
  for (size_t i = 0; i < mAttributeNameTxts.size(); ++i) {
    const bool shown = i < types.size();
    SetActive(mAttributeNameTxts[i], shown);
    if (i < mAttributeTxts.size()) SetActive(mAttributeTxts[i], shown);
    if (!shown) continue;
    widgets::SetText(mAttributeNameTxts[i], CollectionAttributeName(types[i]));
    // A type without a value counts as 0 and shows "+0%". Fractions become whole percents rounded
    // down, so 0.125 gives "+12%".
    const float v = i < values.size() ? values[i] : 0.f;
    if (i < mAttributeTxts.size())
      widgets::SetText(mAttributeTxts[i], "+" + std::to_string(static_cast<int>(std::floor(100.f * v))) + "%");
  }
}

// The callback is copied to a local because the member may not outlive the destroyed dialog.
void NewGetMantisDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  // Closed first, so that what the callback opens is not closed with it.
  std::function<void()> callBack = mCallBack;
  DialogManager::DestroyDialog(this);
  if (callBack) callBack();
}

}  // namespace game
