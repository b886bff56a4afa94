/*
 * Runs the hero draw screen: prices and button looks come from draw table row 1, the player's
 * goods and the counters in UserModel. Single, ten-fold and ad draws all end in
 * ShowDrawCardResult, which plays the chrysalis animation for the goods won and, after a delay,
 * opens the reward dialog, reports a won hero to the opener and redraws. While that delay runs,
 * mIsOpenEgg blocks the buttons handled by ButtonClick. RefreshUI also stores the ten-draw cost
 * that TenOpenDivineCocoon checks later, so it has to run before that button is used.
 */
#include "game/heroes/DrawCardDialog.hpp"

#include <algorithm>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/UiShortcuts.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/core/Utils.hpp"
#include "game/heroes/HeroDialogs.hpp"
#include "game/heroes/HeroScene.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/Records.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticDrawCard.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetText;

namespace {

// Leaves the image as it is when the sprite list has no such index.
void Look(const engine::Ref<engine::Image>& image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
          size_t index) {
  if (engine::Image* img = image.get(); img && index < sprites.size()) img->sprite = sprites[index];
}

// Picks between two fixed colours at full opacity, so affordable and unaffordable prices differ
// only in RGB.
void Colour(const engine::Ref<engine::Text>& t, bool enough) {
  if (engine::Text* text = t.get()) {
    const float* c = enough ? kEnoughRgb : kShortRgb;
    text->color = {c[0], c[1], c[2], 1};
  }
}

// The price column is a list split at ';' and only its first number is used: "300;500" gives 300.
// With no number the price is 0.
int64_t PriceOf(const Static_DrawCard_t& row) {
  const auto prices = Utils::ParseLongStrings(row.Price, ';');
  return prices.empty() ? 0 : prices.front();
}

// A shard names its hero: by the hero's id, or as the hero's star-up material.
const Static_MantisHero_t* HeroOfShard(const std::string& propID) {
  // The direct id lookup comes first; the scan over all heroes runs only when the prop id is not
  // itself a hero id.
  if (const auto* hero = StaticDataInterface::MantisHero.GetMantisHero(propID)) return hero;
  for (const auto& row : StaticDataInterface::MantisHero.GetAllHeroMantisDatas())
    if (std::string_view(row.StarUpMaterial) == propID) return &row;
  // Null tells GetMaxQuality that this prop has no hero, and the quality found so far stays.
  return nullptr;
}

}  // namespace

void DrawCardDialog::Start() {
  if (engine::CanvasGroup* g = mCanvasGroup.get()) {
    // Made invisible at once, so nothing flashes up during the delay before the fade. Without a
    // canvas group the dialog simply appears.
    g->alpha = 0;
    mSequence = engine::Tweens::Sequence(this);
    mSequence->AppendInterval(kOpenDelay);
    mSequence->Append(engine::tween::Fade(g, 1.f, mOpenAnimSpeed));
  }
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_DIAMONDGOD_DRAWCARD, this);
  const std::any cb = GetParameter("callBack");
  // The pointer form of any_cast gives null when the parameter is absent or of another type. The
  // opener must therefore pass exactly a std::function<void(int64_t)>; a bare lambda is ignored
  // without a message.
  if (const auto* f = std::any_cast<std::function<void(int64_t)>>(&cb)) mCallBack = *f;
  // Sends false on opening; the Close button sends true on the same route.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_DOWNCARD_MARK, false);
  // The GM grant shows only with the GM tools on; its template keeps it hidden.
  if (engine::Transform* gm = transform()->Find("Body/GM")) {
    const GameSettings* settings = GameSettings::Instance();
    gm->gameObject()->SetActive(settings && settings->GM_TOOL_ENBALE);
  }
  RefreshUI();
}

void DrawCardDialog::OnDestroy() {
  MessageManager::Instance().RemoveListener(Constant::MSG_NOTIFY_REFRESH_DIAMONDGOD_DRAWCARD, this);
  // Closing during the fade must stop the sequence, which still works on this dialog's canvas
  // group.
  if (mSequence) mSequence->Kill();
  mSequence.reset();
}

void DrawCardDialog::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_NOTIFY_REFRESH_DIAMONDGOD_DRAWCARD) RefreshUI();
}

// Works everything out anew from table and model, so it can be called at any time: on opening, on
// the diamond message and after each result. Without row 1 the screen is left untouched.
void DrawCardDialog::RefreshUI() {
  const auto* row = StaticDataInterface::DrawCard.GetDrawCardData(1);
  if (!row) return;
  for (const auto& o : mNormalOpenObjs) SetActive(o, true);
  for (const auto& o : mAdOpenObjs) SetActive(o, true);
  const int64_t price = PriceOf(*row);
  const std::string prop(row->MoneyProp);
  const bool one = ApiHelper::PropsIsEnough(prop, -price, false);
  Look(mBgBtnImg, mBgBtnSprites, one ? 0 : 1);
  Colour(mConsumeTxt, one);
  // Kept for TenOpenDivineCocoon. At a price of 300 it stores 3000, the same amount shown on the
  // button and used for its colour.
  mTenDrawCardCostProp = prop;
  mTenDrawCardCost = price * 10;
  const bool ten = ApiHelper::PropsIsEnough(prop, -mTenDrawCardCost, false);
  Look(mBgTenBtnImg, mBgBtnSprites, ten ? 0 : 1);
  Colour(mTexConsumeTxt, ten);
  SetText(mConsumeTxt, GameFunction::GetScienceNumber(price));
  SetText(mTexConsumeTxt, GameFunction::GetScienceNumber(price * 10));
  const UserModel& user = *UserModel::Instance();
  SetText(mAdCountTxt, std::to_string(user.mDrawCardHeroMantisAdsTimes) + "/" +
                           std::to_string(StaticDataInterface::Configs.GetIntDataById("CardDrawMaxCount")));
  // The counter holds the ad draws still left, so 0 or less gives the second sprite of each list,
  // matching the refusal in ButtonClick.
  if (user.mDrawCardHeroMantisAdsTimes <= 0) {
    Look(mAdBtnImg, mBgBtnSprites, 1);
    Look(mAdIconImg, mAdIconSprites, 1);
  } else {
    Look(mAdBtnImg, mBgBtnSprites, 0);
    Look(mAdIconImg, mAdIconSprites, 0);
    // Reported on every refresh while ad draws remain, not just once per opening.
    DataAnalyticsManager::OnRewardVideoButtonShow(DataConstant::AdPosition_OpenDivineCocoon);
  }
  if (StaticDataInterface::Props.GetProps(prop)) {
    const auto floors = Utils::ParseLongStrings(row->Floors, ';');
    // The second entry of the floor list is the one in use; a shorter list counts as 0.
    const int64_t floor = floors.size() > 1 ? floors[1] : 0;
    const int64_t* counted = user.mDrawCardHeroMantisTimes.Find(2);
    // Draws left until the floor, never below 1. With a floor of 80 and 75 draws counted it shows
    // 5; at 80 or more counted it stays at 1. A missing counter is taken as 0.
    SetText(mRemainRewardTxt, std::to_string(std::max<int64_t>(1, floor - (counted ? *counted : 0))));
  } else {
    Log::Error("不存在的" + prop);
  }
}

void DrawCardDialog::ButtonClick(const std::string& parameter) {
  UiHooks::PlayDefaultClickSound();
  // Covers all parameters, Close included, so the dialog cannot be closed from here before the
  // result has been shown.
  if (mIsOpenEgg) {
    DialogManager::AddTipDialog("开启神茧中");
    return;
  }
  if (parameter == "OpenDivineCocoon") {
    OneDraw(false);
  } else if (parameter == "AdOpenDivineCocoon") {
    // Checked before the ad starts, so the player does not watch one without a draw left.
    if (UserModel::Instance()->mDrawCardHeroMantisAdsTimes <= 0) {
      DialogManager::AddTipDialog("请等待次数恢复");
      return;
    }
    engine::Ref<DrawCardDialog> self(this);
    GameFunction::ShowRewardAd(DataConstant::AdPosition_OpenDivineCocoon, [self] {
      // The draw is made only from the reward callback, and the dialog is checked for null since
      // it may be gone after the ad.
      if (DrawCardDialog* d = self.get()) d->OneDraw(true);
    });
  } else if (parameter == "TenOpenDivineCocoon") {
    TenOpenDivineCocoon();
  } else if (parameter == "MsgBtn") {
    DialogManager::CreateDialog(std::string(Constant::DrawCardMsgDialog), nullptr, nullptr);
  } else if (parameter == "Close") {
    hero_scene::ChangeCameraToDefault();
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_DOWNCARD_MARK, true);
    DialogManager::DestroyDialog(this);
  }
}

void DrawCardDialog::OneDraw(bool isAds) {
  engine::Ref<DrawCardDialog> self(this);
  ApiHelper::DrawCardByHeroMantis(isAds, [self](int32_t code, const GoodsList& goods) {
    // A non-zero code shows nothing and leaves the buttons usable.
    if (DrawCardDialog* d = self.get(); d && code == 0) d->ShowDrawCardResult(goods);
  });
}

void DrawCardDialog::TenOpenDivineCocoon() {
  // The full cost of ten is tested once before the first draw, so a player who can pay for only
  // some of them starts none.
  if (!ApiHelper::PropsIsEnough(mTenDrawCardCostProp, -mTenDrawCardCost, true)) return;
  GoodsList all;
  for (int i = 0; i < 10; ++i)
    ApiHelper::DrawCardByHeroMantis(false, [&all](int32_t code, const GoodsList& goods) {
      // Collects the goods of successful draws into one list, so ten draws give one animation and
      // one reward dialog. The callback must run before DrawCardByHeroMantis returns, because the
      // list is shown right after the loop.
      if (code == 0) all.insert(all.end(), goods.begin(), goods.end());
    });
  ShowDrawCardResult(all);
}

void DrawCardDialog::ShowDrawCardResult(const GoodsList& list) {
  mIsOpenEgg = true;
  // The animation starts at once with a quality taken from the goods, while the goods themselves
  // stay hidden until the scheduled step.
  hero_scene::StartChrysalisAni(GetMaxQuality(list));
  engine::Ref<DrawCardDialog> self(this);
  StartSchedulerOnce(
      [self, list] {
        DrawCardDialog* d = self.get();
        if (!d) return;
        GameFunction::OpenRewardDialog(list);
        d->mIsOpenEgg = false;
        // Only the first hero in the list is reported, even if ten draws brought several.
        const auto hero = std::find_if(list.begin(), list.end(), [](const std::shared_ptr<GoodsInfo>& g) {
          return g && g->type == GoodsType::HeroMantis;
        });
        if (hero != list.end() && d->mCallBack) {
          const auto& info = (*hero)->heroMantisInfo;
          // The opener gets the hero's uid, or -1 when the goods entry has no hero record. A
          // result without a hero does not call it at all.
          d->mCallBack(info ? info->uid : -1);
        }
        // Draws have changed goods and counters, so prices, colours and the remaining count are
        // worked out again.
        d->RefreshUI();
        hero_scene::EndChrysalisAni();
      },
      kOpenEggSeconds);
}

int32_t DrawCardDialog::GetMaxQuality(const GoodsList& list) {
  // Stays 1 for an empty list, for null entries and for ids the tables do not know.
  int32_t quality = 1;
  for (const auto& g : list) {
    if (!g) continue;
    if (g->type == GoodsType::Props) {
      const auto* prop = StaticDataInterface::Props.GetProps(g->ID);
      if (prop && prop->Type == 301)
        if (const auto* hero = HeroOfShard(g->ID)) quality = hero->Quality + 1;
    } else if (g->type == GoodsType::HeroMantis) {
      // The attached record's id is preferred; the id of the goods entry serves when there is no
      // record.
      const std::string id = g->heroMantisInfo ? g->heroMantisInfo->ID : g->ID;
      if (const auto* hero = StaticDataInterface::MantisHero.GetMantisHero(id)) quality = hero->Quality + 1;
    } else if (g->type == GoodsType::Mantis) {
      const std::string id = g->mantisInfo ? g->mantisInfo->ID : g->ID;
      // Mantis types use their table quality directly, while hero rows are raised by one: a hero
      // row with quality 3 counts as 4.
      if (const auto* type = StaticDataInterface::MantisType.GetMantisType(id)) quality = std::max(quality, type->Quality);
    }
  }
  return quality;
}

// Adds the price of one draw, read from the same row and field as RefreshUI, so the grant follows
// a change in the table. The guide and the GM button share it.
void DrawCardDialog::GrantOneDrawPrice() {
  const auto* row = StaticDataInterface::DrawCard.GetDrawCardData(1);
  if (!row) return;
  ApiHelper::UpdateProps(std::string(row->MoneyProp), PriceOf(*row), ShowRewardEffectType::Fly);
}

void DrawCardDialog::StartGuideEvent(const std::string& parameter) {
  // The guide's grant does not depend on the GM switch, unlike the one in GMButtonClick.
  if (parameter == "addGodDiamond") GrantOneDrawPrice();
}

void DrawCardDialog::GMButtonClick(const std::string& parameter) {
  // Tested here as well as in Start, since hiding the button alone would not stop a call by method
  // name.
  if (!GameSettings::Instance() || !GameSettings::Instance()->GM_TOOL_ENBALE) return;
  if (parameter == "addDiamondGod") {
    GrantOneDrawPrice();
    DialogManager::AddTipDialog("GM获得道具");
  }
}

void DrawCardMsgDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

void RegisterDrawCardTypes() {
  using engine::ComponentRegistry;
  using D = DrawCardDialog;
  // The callback, the stored ten-draw cost and the opening flag are not registered; Start,
  // RefreshUI and ShowDrawCardResult set them at run time.
  ComponentRegistry::Register<D>("DrawCardDialog", "BaseDialog")
      .Field("mCanvasGroup", &D::mCanvasGroup)
      .Field("mOpenAnimSpeed", &D::mOpenAnimSpeed)
      .Field("mBgBtnSprites", &D::mBgBtnSprites)
      .Field("mAdIconSprites", &D::mAdIconSprites)
      .Field("mBgBtnImg", &D::mBgBtnImg)
      .Field("mBgTenBtnImg", &D::mBgTenBtnImg)
      .Field("mAdBtnImg", &D::mAdBtnImg)
      .Field("mAdIconImg", &D::mAdIconImg)
      .Field("mConsumeTxt", &D::mConsumeTxt)
      .Field("mTexConsumeTxt", &D::mTexConsumeTxt)
      .Field("mAdCountTxt", &D::mAdCountTxt)
      .Field("mRemainRewardTxt", &D::mRemainRewardTxt)
      .Field("mNormalOpenObjs", &D::mNormalOpenObjs)
      .Field("mAdOpenObjs", &D::mAdOpenObjs)
      .Method("ButtonClick", &D::ButtonClick)
      .Method("StartGuideEvent", &D::StartGuideEvent)
      .Method("GMButtonClick", &D::GMButtonClick);
  ComponentRegistry::Register<DrawCardMsgDialog>("DrawCardMsgDialog", "BaseDialog")
      .Method("ButtonClick", &DrawCardMsgDialog::ButtonClick);
}

}  // namespace game
