/*
 * Polls the box state for the HUD and runs the claim from its dialog. The HUD widget re-reads
 * UserModel on a schedule, and its click opens the dialog, which fills itself once on Start.
 * Claiming is a chain of callbacks: the advertisement, then the box reward, then the closing of
 * the dialog and the reward display, then a second grant. The two classes share no fields, only
 * the UserModel state.
 */
#include "game/mainscreen/WindfallBox.hpp"

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticAdsCountReward.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetText;

void WindfallOfFortune::Start() {
  // Called directly as well, so the box is right from the start instead of waiting for the
  // scheduler.
  Init();
  StartScheduler([this] { Init(); }, 1.f, -1);
}

void WindfallOfFortune::Init() {
  const UserModel* user = UserModel::Instance();
  if (!user) return;
  // Comes before the reads below, so a status or countdown it changes shows in this same pass.
  ApiHelper::TriggerAdsBox();
  SetActive(mContentObj, user->mAdsBoxStatus == AdsBoxStatus::Appear);
  SetText(mDownTimeTxt, Utils::GetTimeHMS(user->mAdsBoxDownTime));
}

void WindfallOfFortune::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::CreateDialogOrTip(Constant::WindfallOfFortuneDialog);
}

// Cells are added to content and none are removed, so a second call would list the reward twice.
// Without a reward the list stays empty, but the counter is still filled.
void WindfallOfFortuneDialog::Init() {
  if (const auto reward = GameFunction::GetAdsBoxReward()) {
    for (const auto& goods : *reward) {
      if (!goods || !mGoodsItem) continue;
      engine::GameObject* cell = engine::Instantiate(mGoodsItem.get(), content.get());
      if (!cell) continue;
      cell->SetActive(true);
      if (auto* item = cell->GetComponent<GoodsItem>()) item->Init(goods, true);
      const auto* prop = StaticDataInterface::Props.GetProps(goods->ID);
      // An ID without a table row counts as None and ends in the tip below, though its cell is
      // already in the list.
      const auto type = prop ? static_cast<PropType>(prop->Type) : PropType::None;
      // Timed and plain kinds share a picture. There is one image for the whole reward, so the
      // last matching goods decides it.
      if (type == PropType::Gold || type == PropType::TimeGold) {
        RunaHelper::UpdateSprite("Dialog/WindfallOfFortune/Image/img_tjhc_peitu.png", mGoodsImage, false);
      } else if (type == PropType::Diamond || type == PropType::TimeDiamond) {
        RunaHelper::UpdateSprite("Dialog/WindfallOfFortune/Image/img_tjhc_peitu 1.png", mGoodsImage, false);
      } else {
        DialogManager::AddTipDialog("不存在的道具类型");
      }
    }
  }
  const UserModel* user = UserModel::Instance();
  const int64_t times = user ? user->mAdsBoxReceiveTimes : 0;
  // Shows the distance to the next step, not the total: with 3 received and a next step of 5, it
  // reads 2.
  SetText(mAdNum, std::to_string(StaticDataInterface::AdsCountReward.GetNextTimes(times) - times));
}

void WindfallOfFortuneDialog::GetGoodsButtonClick() {
  UiHooks::PlayDefaultClickSound();
  // The callbacks run later, when the dialog may be gone; the Ref can be tested then, a raw this
  // could not.
  engine::Ref<WindfallOfFortuneDialog> self(this);
  GameFunction::ShowRewardAd(DataConstant::AdPosition_WindfallOfFortune, [self] {
    ApiHelper::ReceiveAdsBoxReward([self](int32_t code, const ApiHelper::GoodsList& goods) {
      // A refusal leaves the dialog open and shows no reward.
      if (code != 0) return;
      if (self) DialogManager::DestroyDialog(self.get());
      auto params = std::make_shared<ParamMap>();
      (*params)["goodlist"] = goods;
      DialogManager::CreateDialog(std::string(Constant::ShowRewardPropsDialog), params, nullptr);
      ApiHelper::ReceiveAdsBoxTimesMantis(
          [](int32_t, const ApiHelper::GoodsList& more) { GameFunction::OpenRewardDialog(more); });
    });
  });
}

void WindfallOfFortuneDialog::CloseButtonClick() { DialogManager::DestroyDialog(this); }

void RegisterWindfallTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<WindfallOfFortune>("WindfallOfFortune", "BaseDialog")
      .Field("mContentObj", &WindfallOfFortune::mContentObj)
      .Field("mDownTimeTxt", &WindfallOfFortune::mDownTimeTxt)
      .Method("ButtonClick", &WindfallOfFortune::ButtonClick);
  ComponentRegistry::Register<WindfallOfFortuneDialog>("WindfallOfFortuneDialog", "BaseDialog")
      .Field("mGoodsItem", &WindfallOfFortuneDialog::mGoodsItem)
      .Field("content", &WindfallOfFortuneDialog::content)
      .Field("mAdNum", &WindfallOfFortuneDialog::mAdNum)
      .Field("mGoodsImage", &WindfallOfFortuneDialog::mGoodsImage)
      .Method("GetGoodsButtonClick", &WindfallOfFortuneDialog::GetGoodsButtonClick)
      .Method("CloseButtonClick", &WindfallOfFortuneDialog::CloseButtonClick);
}

}  // namespace game
