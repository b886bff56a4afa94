// The shop and its gift packs: diamond packs, the free gift with the super-value packs, the
// current chapter pack, the pushed pack popup, and the price texts every offer screen shares.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

struct Static_PayShop_t;
struct GoodsInfo;
class GoodsItem;

void RegisterShopTypes();

// Offer prices are stored in cents: "$" + cents / 100 in the shortest decimal form (499 -> "$4.99").
std::string ShopPriceText(int cents);
// The translated "原价:" followed by the price.
std::string ShopListPriceText(int cents);
// The value badge: the favourable rate followed by "%".
std::string ShopFavorableText(float favorable);

// The pay-shop row's rewards in goods cells, skipping type 99, and the cells laid out along x
// with `spacing` (centred on the shown ones unless `fromLeft`). Diamond cells show props directly.
void ShowShopRewards(const Static_PayShop_t& row, const std::vector<engine::Ref<GoodsItem>>& cells, float spacing,
                     bool fromLeft, bool asProps);

class ShopDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::ShopDialog;
  engine::Ref<engine::RectTransform> mBg;
  engine::TweenPtr mSequence;

  void Start() override;
  void OnDestroy() override;
  void ButtonClick(const std::string& parameter);
};

// What every shop cell shows of its row.
class ShopGiftCell : public BaseDialog {
 public:
  std::string mGiftId;
  engine::Ref<engine::Image> mImageIcon;
  engine::Ref<engine::Text> mTextRatio;
  std::vector<engine::Ref<GoodsItem>> mGoodsItemList;
  engine::Ref<engine::Text> mTextName;
  engine::Ref<engine::Text> mTextBuy;
  engine::Ref<engine::Text> mTextOriginalPrice;

  void Init(const std::string& id) {
    mGiftId = id;
    Refresh();
  }
  virtual void Refresh() = 0;

 protected:
  // Buys the cell's row from the shop; `done` runs with the granted goods on success.
  void Buy(std::function<void(const std::vector<std::shared_ptr<GoodsInfo>>&)> done);
};

class DiamondGiftItem : public ShopGiftCell {
 public:
  void Refresh() override;
  void ButtonClick(const std::string& param);
};

class DiamondGiftGroup : public BaseDialog {
 public:
  std::vector<engine::Ref<DiamondGiftItem>> mSuperValueGiftItemList;
  void Start() override { Init(); }
  void Init();
};

class SuperValueGiftItem : public ShopGiftCell {
 public:
  engine::Ref<engine::GameObject> mObjectBuy;
  engine::Ref<engine::GameObject> mObjectAlreadyBuy;
  engine::Ref<engine::Text> mTextLimit;
  void Refresh() override;
  void ButtonClick(const std::string& param);
};

class SuperValueGiftGroup : public BaseDialog {
 public:
  std::vector<engine::Ref<SuperValueGiftItem>> mSuperValueGiftItemList;
  void Start() override { Init(); }
  void Init();
};

class ChapterGiftItem : public ShopGiftCell {
 public:
  engine::Ref<engine::Text> mTextLock;
  engine::Ref<engine::GameObject> mObjectBuy;
  engine::Ref<engine::GameObject> mObjectCanNotBuy;
  void Start() override;
  void Refresh() override;
  void ButtonClick(const std::string& param);
};

class CommonPushGiftDialog : public ShopGiftCell {
 public:
  engine::Ref<engine::Image> mImageTitle;
  engine::Ref<engine::Image> mImagePic;
  void Start() override;
  void Refresh() override;
  void ButtonClick(const std::string& param);
  void Close();
};

class ExChangeHeroMsgDialog : public BaseDialog {
 public:
  void ButtonClick();
};

}  // namespace game
