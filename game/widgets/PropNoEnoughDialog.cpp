/*
 * Shows what can be claimed for a currency the player lacks, and carries the claim through. Init
 * resolves the propID parameter to a kind, and mPropType then steers both the preview, built
 * through InitOffer, and the claim. A click goes from ButtonClick to ReceiveReward, which either
 * plays a video first or goes straight to ClaimStep. From there the work no longer needs a live
 * dialog: the kind, the callback and a checked reference travel by value, and a result code of
 * zero closes the dialog if it still exists.
 */
#include "game/widgets/PropNoEnoughDialog.hpp"

#include <any>
#include <functional>

#include "engine/assets/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"

namespace game {

namespace {

using GoodsList = ApiHelper::GoodsList;
using Claim = void (*)(bool, ApiHelper::GoodsCallback);

struct Offer {
  std::string adPosition;
  // Null means there is nothing to claim. ReceiveReward and ClaimStep both test it before they go
  // on.
  Claim claim = nullptr;
};

// The video position and the claim action of a kind; no claim for kinds outside the offer.
Offer OfferOf(PropType type) {
  // TimeGold and TimeDiamond share the offers of Gold and Diamond. The diamond kinds do have
  // entries here; it is ReceiveReward that stops them before this table is asked.
  switch (type) {
    case PropType::Gold:
    case PropType::TimeGold: return {DataConstant::AdPosition_Gold_IsEnough, &ApiHelper::ReceiveGoldNotEnoughAdsReward};
    case PropType::Leaf: return {DataConstant::AdPosition_Leaf_IsEnough, &ApiHelper::ReceiveLeafNotEnoughAdsReward};
    case PropType::Exp: return {DataConstant::AdPostion_Exp_IsEnough, &ApiHelper::ReceiveExpNotEnoughAdsReward};
    case PropType::MantisSoul:
      return {DataConstant::AdPostion_MantisSoul_IsEnough, &ApiHelper::ReceiveMantisSoulNotEnoughAdsReward};
    case PropType::DiamondGod:
      return {DataConstant::AdPostion_DiamondGod_IsEnough, &ApiHelper::ReceiveDiamondGodNotEnoughAdsReward};
    case PropType::SkipBreedEgg:
      return {DataConstant::AdPostion_SkipBreedEgg_IsEnough, &ApiHelper::ReceiveSkipBreedEggAdsReward};
    case PropType::Diamond:
    case PropType::TimeDiamond:
      return {DataConstant::AdPostion_Diamand_IsEnough, &ApiHelper::ReceiveDiamondNotEnoughAdsReward};
    case PropType::GodExp: return {DataConstant::AdPostion_GodExp_IsEnough, &ApiHelper::ReceiveGodExpNotEnoughAdsReward};
    default: return {};
  }
}

// The any_cast matches the exact type only: a parameter stored as a bare lambda, or not set at
// all, gives an empty function. The result is a copy because the any it is read from is local to
// this call.
std::function<void()> CallBackOf(const BaseDialog& dialog) {
  const std::any value = dialog.GetParameter("callBack");
  const auto* cb = std::any_cast<std::function<void()>>(&value);
  return cb ? *cb : std::function<void()>{};
}

// Runs the claim action; the result is handled even when the dialog went while the video
// played, so that a watched video still pays. `callBack` is the dialog's, read when the claim began.
void ClaimStep(PropType type, bool isAds, engine::Ref<PropNoEnoughDialog> dialog, std::function<void()> callBack) {
  // The offer is looked up again from the kind, so the ad callback has to carry only the kind and
  // not the claim pointer.
  const Offer offer = OfferOf(type);
  if (!offer.claim) return;
  offer.claim(isAds, [type, dialog, callBack](int32_t code, const GoodsList& goods) {
    // On a failed claim nothing is sent and the dialog stays open, so the player can try again or
    // close it.
    if (code != 0) return;
    // The opener's callback comes first, before the refresh messages and the reward list. It may
    // close this dialog, which is why the reference is resolved only at the end.
    if (callBack) callBack();
    if (type == PropType::SkipBreedEgg) {
      GameFunction::OpenRewardDialog(goods, {});
    } else {
      if (type == PropType::DiamondGod) MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_DIAMONDGOD_DRAWCARD);
      MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_BREEDGOLD);
      MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP, StrengthType::None);
      // The reward dialog reads "goodlist" back with an exact-type any_cast, so the value must be
      // stored as a GoodsList; any other type would show an empty list.
      auto params = std::make_shared<ParamMap>();
      (*params)["goodlist"] = goods;
      DialogManager::CreateDialog(std::string(Constant::ShowRewardPropsDialog), params, {});
    }
    if (PropNoEnoughDialog* d = dialog.get()) DialogManager::DestroyDialog(d);
  });
}

// Both limit texts, the general one and the one for SkipBreedEgg, are built from this one counter.
int64_t TodayClaims() { return UserModel::Instance()->mGoldEnoughAdsTimes; }

}  // namespace

// Init uses this to hide the claim buttons and ReceiveReward uses it to refuse the claim, so a
// kind added here is switched off in both places.
bool PropNoEnoughDialog::IsDiamondKind(PropType type) {
  return type == PropType::DiamondGod || type == PropType::Diamond || type == PropType::TimeDiamond;
}

void PropNoEnoughDialog::Init() {
  const std::any value = GetParameter("propID");
  const auto* propID = std::any_cast<std::string>(&value);
  const Static_Prop_t* row = propID ? StaticDataInterface::Props.GetProps(*propID) : nullptr;
  // Without a known prop the dialog keeps its template look. mPropType stays None, for which
  // OfferOf has no case, so the claim buttons do nothing while Close still works.
  if (!row) return;
  const int64_t price = StaticDataInterface::Configs.GetLongDataById("Diamond_God_AD_Count");
  const int64_t owned = UserModel::Instance()->GetPropCount(std::string(Constant::Diamond_God));
  // The price is handed over negated, as an amount to be taken away; the result only picks the
  // colour of the "owned/price" text.
  const bool enough = ApiHelper::PropsIsEnough(std::string(Constant::Diamond_God), -price, true);
  if (mGodDiamond)
    mGodDiamond->text = GameFunction::TxtCommonColor(
        enough, GameFunction::GetScienceNumber(owned) + "/" + GameFunction::GetScienceNumber(price));
  // The table's number is cast unchecked, so the Type column and the PropType values must stay in
  // step.
  mPropType = static_cast<PropType>(row->Type);
  if (mAdsButton) mAdsButton->SetActive(GameFunction::JudgePropIsHaveAdsCount(row->Type));
  // This has to follow the general decision about the video button, since it overrides it: for a
  // diamond kind the button ends up hidden even if video claims are available.
  if (IsDiamondKind(mPropType)) {
    if (mAdsButton) mAdsButton->SetActive(false);
    if (mGodDiamondButton) mGodDiamondButton->SetActive(false);
    // Nothing is offered for diamonds: no empty parcel, and a line that says where they come from.
    if (engine::Transform* content = transform()->Find("Panel/Content")) content->gameObject()->SetActive(false);
    if (engine::Transform* line = transform()->Find("Panel/Offer"))
      if (auto* text = line->gameObject()->GetComponent<engine::Text>())
        text->text = TranslateText(mPropType == PropType::DiamondGod ? "神钻可从任务、关卡与挑战中获得"
                                                                               : "钻石可在商店购买");
  }
  // Diamond kinds and unlisted ones reach the default, so no preview is built and no button
  // display is reported for them.
  switch (mPropType) {
    case PropType::Gold:
    case PropType::TimeGold: return InitGold();
    case PropType::Leaf: return InitLeaf();
    case PropType::Exp: return InitExp();
    case PropType::GodExp: return InitGodExp();
    case PropType::MantisSoul: return InitMantisSoul();
    case PropType::SkipBreedEgg: return InitBreedEgg();
    default: return;
  }
}

// Common part of the per-kind Init methods. The preview copies are added without clearing earlier
// ones, so a second call on the same dialog would show the parcel twice.
void PropNoEnoughDialog::InitOffer(const std::string& picture, const std::string& adPosition, bool skipTime,
                                   const std::optional<GoodsList>& parcel) {
  if (mContenIconImg) RunaHelper::UpdateSprite(picture, mContenIconImg, true);
  if (skipTime) {
    // SkipBreedEgg has its own daily limit, kept in its own field; the other kinds take theirs
    // from RefreshTimes. With 2 claims today and a limit of 5 the text reads "2/5".
    mMaxGetSkipBreedEggCount = StaticDataInterface::Configs.GetIntDataById("ADSkipTimeInadequateCount");
    if (mRemainCountTxt)
      mRemainCountTxt->text = std::to_string(TodayClaims()) + "/" + std::to_string(mMaxGetSkipBreedEggCount);
  } else {
    RefreshTimes();
  }
  // A missing parcel only leaves the preview empty; picture, count and the report below do not
  // depend on it.
  if (parcel && mGoodItemObj) {
    for (const auto& entry : *parcel) {
      engine::GameObject* copy = engine::Instantiate(mGoodItemObj.get(), mGoodItemParentTran.get());
      // Each copy is switched on explicitly, so the template object itself can stay inactive in
      // the layout.
      copy->SetActive(true);
      copy->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
      if (auto* item = copy->GetComponent<GoodsItem>()) item->Init(entry, true);
    }
  }
  DataAnalyticsManager::OnRewardVideoButtonShow(adPosition);
}

void PropNoEnoughDialog::InitGold() {
  InitOffer("Dialog/Common/Res/img_qiandao_1.png", DataConstant::AdPosition_Gold_IsEnough, false,
            GameFunction::GetGoldNotEnoughReward(60, true));
}
void PropNoEnoughDialog::InitLeaf() {
  InitOffer("Dialog/Common/Res/img_qiandao_2.png", DataConstant::AdPosition_Leaf_IsEnough, false,
            GameFunction::GetLeafNotEnoughReward(60, true));
}
void PropNoEnoughDialog::InitExp() {
  InitOffer("Dialog/Common/Res/img_qiandao_jingyan.png", DataConstant::AdPostion_Exp_IsEnough, false,
            GameFunction::GetExpNotEnoughReward(60, true));
}
void PropNoEnoughDialog::InitGodExp() {
  InitOffer("Dialog/Common/Res/img_qiandao_langhun.png", DataConstant::AdPostion_GodExp_IsEnough, false,
            GameFunction::GetGodExpNotEnoughReward(60, true));
}
void PropNoEnoughDialog::InitMantisSoul() {
  InitOffer("Dialog/Common/Res/img_qiandao_1.png", DataConstant::AdPostion_MantisSoul_IsEnough, false,
            GameFunction::GetMantisSoulNoEnoughReward());
}
void PropNoEnoughDialog::InitBreedEgg() {
  InitOffer("Dialog/Common/Res/img_qiandao_tiaoguo.png", DataConstant::AdPostion_SkipBreedEgg_IsEnough, true,
            GameFunction::GetSkipBreedEggNotEnoughReward());
}

// The limit is read from the configuration on each call and the text is rebuilt from the current
// counter, so calling this again is harmless.
void PropNoEnoughDialog::RefreshTimes() {
  mMaxGetGoldCount = StaticDataInterface::Configs.GetIntDataById("ADGoldInadequateCount");
  if (mRemainCountTxt) mRemainCountTxt->text = std::to_string(TodayClaims()) + "/" + std::to_string(mMaxGetGoldCount);
}

void PropNoEnoughDialog::ReceiveReward(bool isAds) {
  // The diamond kinds' claims grant nothing: no video is played and nothing is paid for them.
  if (IsDiamondKind(mPropType)) return;
  const Offer offer = OfferOf(mPropType);
  if (!offer.claim) return;
  const PropType type = mPropType;
  // Everything the claim needs is taken now, because the dialog and its parameters may be gone
  // when the video ends. The lambda must not capture this; the checked reference stands in for it.
  engine::Ref<PropNoEnoughDialog> self(this);
  std::function<void()> callBack = CallBackOf(*this);
  // With a video, ClaimStep runs only when ShowRewardAd calls back; the god-diamond way claims at
  // once. The flag passed on tells the claim action which of the two it was.
  if (isAds)
    GameFunction::ShowRewardAd(offer.adPosition, [type, self, callBack] { ClaimStep(type, true, self, callBack); });
  else
    ClaimStep(type, false, self, callBack);
}

// The strings must match those sent by the buttons. An unknown one still plays the click sound but
// has no other effect.
void PropNoEnoughDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "GetReward") ReceiveReward(true);
  else if (param == "GetRewardByGodDiamond") ReceiveReward(false);
  else if (param == "Close") DialogManager::DestroyDialog(this);
}

}  // namespace game
