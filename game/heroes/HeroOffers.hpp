// The hero offers: one hero pack with its countdown, the store of every pushed hero and star
// pack, one star pack, the temple energy perk with its daily reward, and the store button.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/routine/Routine.hpp"
#include "game/core/Constant.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

struct Static_PayShop_t;
class GoodsItem;
class HeroUISkeletonCtr;
class HeroMantisSkillItem;

void RegisterHeroOfferTypes();

// "$" + cents / 100 in the shortest decimal form: 499 -> "$4.99", 500 -> "$5".
std::string OfferPrice(int cents);
// The translated list price "原价:${level}" with the cents / 100 in place of {level}.
std::string OfferListPrice(int cents);

// What the offer screens share: prices, discount, rewards in goods slots, the hero look.
class HeroOfferView {
 public:
  engine::Ref<engine::Text> mFakePriceTxt;
  engine::Ref<engine::Text> mPriceTxt;
  engine::Ref<engine::Text> mDiscountTxt;
  engine::Ref<engine::Text> mTimeTxt;
  std::vector<engine::Ref<GoodsItem>> mGoodsItems;
  engine::Ref<engine::GameObject> mGoodsTemplate;
  engine::Ref<engine::Transform> mGoodsParent;
  engine::Ref<HeroUISkeletonCtr> mHeroSkeleton;
  engine::Ref<engine::Image> mQualityImg;
  engine::Ref<engine::Text> mNameTxt;

  void ShowPrices(const Static_PayShop_t& row);
  // Extra slots are made from the template when the offer has more rewards; spare ones hide.
  void ShowRewards(const Static_PayShop_t& row, bool extend);
  void ShowHero(const std::string& heroID, bool withID, int32_t star);
  // The countdown of the pushed offer; false when the offer is no longer pushed.
  bool ShowCountdown(const std::string& offerID);
};

class DivineGiftPackDialog : public BaseDialog, public HeroOfferView {
 public:
  static constexpr std::string_view Path = Constant::DivineGiftPackDialog;
  std::string mPayShopID;
  engine::Ref<engine::Image> mSkillIconImg;
  engine::Ref<engine::Text> mSkillDesTxt;
  int64_t mTimer = -1;

  void Start() override;
  void ButtonClick(const std::string& param);

 private:
  void CheckTime();
};

class DivineGiftPackStoreItem : public CustomBehaviour, public HeroOfferView {
 public:
  using RemoveCallBack = std::function<void(const std::string& offerID)>;
  engine::Ref<engine::GameObject> mUpStarRoot;
  engine::Ref<engine::GameObject> mDivineRoot;
  std::string mPayShopID;
  RemoveCallBack mRemoveCallBack;
  bool mCounting = false;

  void Init(const std::string& offerID, RemoveCallBack removeCallBack);
  void ButtonClick(const std::string& param);

 private:
  engine::Routine CountDown();
};

class DivineGiftPackStoreDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::DivineGiftPackStoreDialog;
  engine::Ref<engine::GameObject> mItemTemplate;
  engine::Ref<engine::Transform> mItemParent;
  std::vector<engine::Ref<DivineGiftPackStoreItem>> mItems;

  void Start() override;
  void ButtonClick(const std::string& param);
};

class HeroUpStarGiftPackDialog : public BaseDialog, public HeroOfferView {
 public:
  static constexpr std::string_view Path = Constant::HeroUpStarGiftPackDialog;
  std::string mPayShopID;
  engine::Ref<HeroMantisSkillItem> mSkillItem1;
  engine::Ref<HeroMantisSkillItem> mSkillItem2;
  std::vector<engine::Ref<engine::GameObject>> mEffectObjs;

  void Start() override;
  void ButtonClick(const std::string& param);
};

class HeroMantisTempleEnergyDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::HeroMantisTempleEnergyDialog;
  std::vector<engine::Ref<engine::Text>> mTip;
  engine::Ref<engine::GameObject> mBuyBtn;
  engine::Ref<engine::GameObject> mReceiveBtn;
  engine::Ref<engine::Text> mReceiveTxt;
  engine::Ref<engine::Text> mFakePriceTxt;
  engine::Ref<engine::Text> mPriceTxt;

  void Start() override;
  void ButtonClick(const std::string& param);
  void RefreshButtons();
};

class DivineGiftPackButtonWidget : public CustomBehaviour {
 public:
  engine::Ref<engine::GameObject> mRoot;
  engine::Ref<engine::Text> mTimeTxt;

  void Start() override;
  void ButtonClick(const std::string& param);
  void Refresh();
};

}  // namespace game
