// Opening the reward and goods-information dialogs for goods lists.
#include <algorithm>

#include "game/core/AudioManager.hpp"
#include "game/core/Constant.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

// Closes the dialog of a path only when it is open: closing by path logs an error otherwise, and
// the usual case here is that none is.
void CloseIfOpen(std::string_view dialog) {
  const std::string path(dialog);
  // Instance is tested first, so the call does nothing when no dialog manager exists.
  if (DialogManager::Instance && DialogManager::Instance->FindDialog(path)) DialogManager::DestroyDialog(path);
}

void Open(std::string_view dialog, std::shared_ptr<ParamMap> params) {
  DialogManager::CreateDialog(std::string(dialog), std::move(params), {});
}

}  // namespace

// The first entry picks the dialog for the whole list. Props and heroes pass the full list on,
// while a mantis passes only that first entry. For an empty list, a null first entry or another
// type, nothing opens and callBack is not called.
void GameFunction::OpenRewardDialog(const GoodsList& goodsList, std::function<void()> callBack) {
  if (goodsList.empty() || !goodsList[0]) return;
  const auto& first = goodsList[0];
  if (first->type == GoodsType::Props || first->type == GoodsType::HeroMantis) {
    CloseIfOpen(Constant::ShowRewardPropsDialog);
    auto params = std::make_shared<ParamMap>();
    (*params)["goodlist"] = goodsList;
    (*params)["callBack"] = callBack;
    Open(Constant::ShowRewardPropsDialog, params);
    return;
  }
  if (first->type != GoodsType::Mantis) return;
  CloseIfOpen(Constant::ShowRewardMantisDialog);
  auto params = std::make_shared<ParamMap>();
  (*params)["mantisInfo"] = first;
  (*params)["isBreed"] = false;
  (*params)["callBack"] = callBack;
  const auto& shown = UserModel::Instance()->mSampleMantisTypeShows;
  // A mantis type already in the shown list goes straight to the reward dialog. Otherwise the
  // new-mantis dialog comes first and its callBack opens the reward dialog, which in turn carries
  // the caller's callBack.
  if (std::find(shown.begin(), shown.end(), first->ID) != shown.end()) {
    Open(Constant::ShowRewardMantisDialog, params);
  } else {
    // A separate map is needed because the two dialogs take different parameters. The lambda holds
    // params by value, which keeps that map alive until the first dialog is done.
    auto fresh = std::make_shared<ParamMap>();
    (*fresh)["mantisUid"] = first->mantisInfo ? first->mantisInfo->uid : int64_t{0};
    (*fresh)["callBack"] = std::function<void()>([params] { Open(Constant::ShowRewardMantisDialog, params); });
    Open(Constant::NewGetMantisDialog, fresh);
  }
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Sound/CatchManti.mp3", true, 1.f);
}

void GameFunction::OpenGoodsMsgDialog(const GoodsInfo& goodsInfo) {
  auto params = std::make_shared<ParamMap>();
  switch (goodsInfo.type) {
    case GoodsType::Props:
      (*params)["propID"] = goodsInfo.ID;
      (*params)["goodType"] = GoodsType::Props;
      Open(Constant::PropMsgDialog, params);
      return;
    case GoodsType::MantisPart:
      (*params)["MantisPartID"] = goodsInfo.ID;
      Open(Constant::MantisHandbookPartDialog, params);
      return;
    case GoodsType::Mantis: {
      auto info = goodsInfo.mantisInfo;
      // An entry without its own record gets one made from its ID, provided the type table knows
      // that ID. An unknown ID leaves info null and no dialog opens.
      if (!info && StaticDataInterface::MantisType.GetMantisType(goodsInfo.ID)) info = GetRewardMantisInfo(goodsInfo.ID, 3);
      if (!info) return;
      (*params)["MantisBaseInfo"] = info;
      Open(Constant::MantisMsgDialog, params);
      return;
    }
    case GoodsType::HeroMantis:
      // The dialog shows a concrete hero record, so an entry without one is ignored.
      if (!goodsInfo.heroMantisInfo) return;
      (*params)["heroMantisBaseInfo"] = goodsInfo.heroMantisInfo;
      Open(Constant::MantisHeroMsgDialog, params);
      return;
    default: return;
  }
}

}  // namespace game
