#include "game/collection/NewGetMantisDialog.hpp"

#include <any>

#include "engine/assets/Registry.hpp"
#include "engine/ui/Text.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetTypes.hpp"

namespace game {

void RegisterCollectionTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterWidgetTypes();
  using D = NewGetMantisDialog;
  engine::ComponentRegistry::Register<D>("NewGetMantisDialog", "BaseDialog")
      .Field("mMantisUIRoot", &D::mMantisUIRoot)
      .Field("mNameTxt", &D::mNameTxt)
      .Method("ButtonClick", &D::ButtonClick);
}

void NewGetMantisDialog::Start() {
  const std::any uid = GetParameter("mantisUid");
  if (const auto* v = std::any_cast<int64_t>(&uid)) mMantisUid = *v;
  const std::any callBack = GetParameter("callBack");
  if (const auto* f = std::any_cast<std::function<void()>>(&callBack)) mCallBack = *f;
  const auto* mantis = UserModel::Instance()->mMyMantisInfos.Find(mMantisUid);
  if (!mantis || !*mantis) return;
  mMantisTypeID = (*mantis)->ID;
  if (const auto* row = StaticDataInterface::MantisType.GetMantisType(mMantisTypeID))
    if (engine::Text* name = mNameTxt.get()) name->text = TranslateText(row->Name);
  if (MantisUIRoot* figure = mMantisUIRoot.get()) figure->SetMantiParts(mMantisTypeID, *mantis);
}

void NewGetMantisDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  if (!mMantisTypeID.empty()) ApiHelper::AddSampleMantisShow(mMantisTypeID);
  // Closed first, so that what the callback opens is not closed with it.
  std::function<void()> callBack = mCallBack;
  DialogManager::DestroyDialog(this);
  if (callBack) callBack();
}

}  // namespace game
