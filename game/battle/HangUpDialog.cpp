/*
 * Shows the accumulated idle time with its rewards and claims them once or doubled. Start builds a
 * stock of hidden icons, and UpdateUI fills them from the user's accumulated time. ButtonClick
 * checks the minimum time before either claim; both then end in GetReward, the doubled one after a
 * rewarded video. A successful claim runs UpdateUI again, so the icons are reused. Callbacks hold
 * a Ref and test it, because the dialog may be gone when an answer arrives.
 */
#include "game/battle/HangUpDialog.hpp"

#include <charconv>

#include "engine/assets/Template.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Utils.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"

namespace game {

// The configured value is in minutes. The cast comes before the multiplication, so the product is
// computed in 64 bits: 10 minutes give 600.
int64_t HangUpDialog::MinSeconds() {
  return static_cast<int64_t>(StaticDataInterface::Configs.GetIntDataById("MinTimeReceiveOnhookReward")) * 60;
}

std::string HangUpDialog::HoursText(float seconds) {
  const float hours = seconds / 60.f / 60.f;
  char buf[32];
  // Without a format argument to_chars writes the shortest text that reads back as the same float,
  // so 9000 seconds give "2.5" with no trailing zeros. It adds no terminator, hence the string
  // built from the range.
  const auto end = std::to_chars(buf, buf + sizeof buf, hours).ptr;
  return std::string(buf, end);
}

void HangUpDialog::Start() {
  if (engine::Text* t = mRemainTxt.get())
    t->text = GameFunction::GetTranslationText("*最多累计离线{level}小时奖励*", "{level}",
                                               HoursText(GameFunction::GetOnHookMaxOffLineTime()));
  if (mAdsObject) mAdsObject->SetActive(GameFunction::AdsIsOpen());
  InstantiateRewards();
  UpdateUI();
  DataAnalyticsManager::OnRewardVideoButtonShow(DataConstant::AdPosition_AdHangUpDoubleReward);
}

void HangUpDialog::AddIcon() {
  engine::GameObject* prefab = mGoodsItemTemplate.get();
  if (!prefab) return;
  engine::GameObject* icon = engine::Instantiate(prefab, mRewardParentTran.get());
  icon->transform()->SetLocalScale({0.85f, 0.85f, 1});
  // Stays hidden until UpdateUI has goods for this position.
  icon->SetActive(false);
  mGoodItemObjs.emplace_back(icon);
}

void HangUpDialog::InstantiateRewards() {
  for (int32_t i = 0; i < mMinCount; ++i) AddIcon();
}

void HangUpDialog::UpdateUI() {
  const UserModel* user = UserModel::Instance();
  const int64_t time = user ? user->mOnHookCumulativeTime : 0;
  if (engine::Text* t = mDownTimeTxt.get()) t->text = Utils::GetTimeHMS(time);
  mGoodInfos = GameFunction::GetOnHookGoldReward(time, 1, PropType::None);
  while (mGoodItemObjs.size() < mGoodInfos.size() && mGoodsItemTemplate) AddIcon();
  // Icons are matched to goods by index, and surplus ones are hidden, not destroyed. With 3 icons,
  // 2 goods hide the third, while 5 goods make the loop above add two more.
  for (size_t i = 0; i < mGoodItemObjs.size(); ++i) {
    engine::GameObject* icon = mGoodItemObjs[i].get();
    if (!icon) continue;
    icon->SetActive(i < mGoodInfos.size());
    if (i < mGoodInfos.size())
      if (auto* item = icon->GetComponent<GoodsItem>()) item->Init(mGoodInfos[i], true);
  }
}

// True means the claim is refused and the tip has already been shown. A missing user counts as
// below the minimum.
bool HangUpDialog::BelowMinimum() const {
  const UserModel* user = UserModel::Instance();
  const int64_t min = MinSeconds();
  if (user && user->mOnHookCumulativeTime >= min) return false;
  DialogManager::AddTipDialog(
      GameFunction::GetTranslationText("最少{time}分钟才可以领取", "{time}", std::to_string(min / 60)));
  return true;
}

void HangUpDialog::DoubleByAd() {
  engine::Ref<HangUpDialog> self(this);
  GameFunction::ShowRewardAd(DataConstant::AdPosition_AdHangUpDoubleReward, [self] {
    if (HangUpDialog* d = self.get()) d->GetReward(2);
  });
}

void HangUpDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "OneGet") {
    if (BelowMinimum()) return;
    // Not null here, since BelowMinimum returns true without a user. With 3599 seconds the single
    // claim goes straight through; from 3600 the offer comes first.
    const UserModel* user = UserModel::Instance();
    // The doubled claim needs a video: with advertisements off there is none to offer.
    if (user->mOnHookCumulativeTime < kDoubleOfferSeconds || !GameFunction::AdsIsOpen()) return GetReward(1);
    engine::Ref<HangUpDialog> self(this);
    DialogManager::AddPopDialog(
        "当前奖励较多，是否观看广告双倍领取？",
        [self] {
          if (HangUpDialog* d = self.get()) d->DoubleByAd();
        },
        [self] {
          if (HangUpDialog* d = self.get()) d->GetReward(1);
        });
  } else if (param == "MultGet") {
    // Checked before the video, so that nobody watches one for a claim that is then refused.
    if (BelowMinimum()) return;
    DoubleByAd();
  } else if (param == "Close") {
    DialogManager::DestroyDialog(this);
  }
}

void HangUpDialog::GetReward(int32_t mult) {
  engine::Ref<HangUpDialog> self(this);
  ApiHelper::RececiveOnHookReward(mult, [self](int32_t code, const ApiHelper::GoodsList& goods) {
    // On an error code nothing changes on screen. On success the reward dialog opens even if this
    // one has been closed meanwhile.
    if (code != 0) return;
    GameFunction::OpenRewardDialog(goods);
    if (HangUpDialog* d = self.get()) d->UpdateUI();
  });
}

}  // namespace game
