// The VIP cards: the page with one card per perk, the push popup of one card, and the
// main-screen tip that opens it.
#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ModelEnums.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
// Forward declarations are enough because the header holds these types only through Ref,
// shared_ptr or references. A source file that calls their members has to include the full
// headers.
class Image;
class SkeletonGraphic;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

struct GoodsInfo;
struct Static_PayShop_t;
class GoodsItem;

void RegisterVipTypes();

// The pay-shop row's Describe, translated and split on ';', into the lines; spare lines' parents hide.
void ShowVipDescribe(const Static_PayShop_t& row, const std::vector<engine::Ref<engine::Text>>& lines);

class NewPrivacyDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::NewPrivacyDialog;
  void ButtonClick(const std::string& parameter);
};

class VipGoodsItem : public engine::Component {
 public:
  engine::Ref<GoodsItem> mGoodsItemCtrl;
  engine::Ref<engine::GameObject> mEffect;
  engine::Ref<engine::GameObject> mReceived;

  void Init(const std::shared_ptr<GoodsInfo>& goodsInfo, bool showLight, bool showEffect, bool showReceived);
  void ShowReceived(bool show);
  void ShowEffect(bool show);
  void ShowLight(bool) {}
};

class NewVipPrefab : public CustomBehaviour, public IMessageHandler {
 public:
  // None marks a card whose type was never assigned.
  VipType mVIPType = VipType::None;
  std::string mVipID;
  engine::Ref<engine::GameObject> mBuyRoot, mActiveRoot, mReceiveRoot;
  engine::Ref<engine::Text> mFakePrice, mDisPrice, mRealPrice, mFavorable;
  // The element type matches ShowVipDescribe's list. With four texts here and a Describe of three
  // parts, the fourth text's parent hides, so a parent must hold nothing that has to stay visible.
  std::vector<engine::Ref<engine::Text>> mDes;
  std::vector<engine::Ref<VipGoodsItem>> mGoodsItemCtrl;
  engine::Ref<engine::GameObject> mDayRewardTittle, mRewardTittle;

  void Start() override;
  void OnDestroy() override;
  // The payload has whatever type the sender stored, and std::any_cast matches it exactly: an
  // int32_t cannot be read back as an int64_t. The pointer form gives null on a mismatch, while
  // the value form throws.
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void Init();
  void ButtonClick(const std::string& parameter);

 private:
  // Fills the cells from a row; true when any cell shows.
  bool ShowCells(const Static_PayShop_t& row, bool taken);
  bool IsShown() const;
};

class NewVipPushDialog : public BaseDialog {
 public:
  // Aliases the shared constant, so code naming the dialog by its class and code naming it by
  // Constant use the same path.
  static constexpr std::string_view Path = Constant::NewVipPushDialog;
  std::string mVipID;
  engine::Ref<engine::Text> mFakePrice, mDisPrice, mRealPrice, mFavorable;
  engine::Ref<engine::GameObject> mHalfPrice;
  std::vector<engine::Ref<engine::Text>> mDes, mExtraDes;
  std::vector<engine::Ref<engine::Image>> mDesBG;
  // Shared pointers: the dialog keeps these sprites alive for as long as it exists, even while no
  // image shows them.
  std::vector<std::shared_ptr<engine::Sprite>> mDesBGSprites;
  engine::Ref<engine::GameObject> mRewardRoot;
  engine::Ref<engine::GameObject> mGoodsItem;  // the goods cell template
  engine::Ref<engine::Transform> mScrollRoot;
  std::vector<engine::Ref<engine::GameObject>> mVipIconRoots;
  engine::Ref<engine::SkeletonGraphic> mSkeletonAnim;

  void Start() override;
  void ShowReward(const std::string& vipID);
  void ButtonClick(const std::string& parameter);

 private:
  int mDepth = 0;
};

class PushTipWidget : public CustomBehaviour, public IMessageHandler {
 public:
  VipType mVipType = VipType::None;
  std::string mVipID;
  engine::Ref<engine::Text> mDes;
  engine::Ref<engine::Image> mDesBg;
  // Held by shared pointer as in NewVipPushDialog, so swapping the sprite on mDesBg cannot free
  // the ones not in use.
  std::vector<std::shared_ptr<engine::Sprite>> mDesBgSprites;
  std::vector<engine::Ref<engine::GameObject>> mRoots;
  engine::Ref<engine::GameObject> mBuyRoot, mActiveRoot;
  engine::Ref<engine::SkeletonGraphic> mSkeletonAnim;

  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void InitIsBuy();
  // Takes no parameter, unlike the ButtonClick of the two cards, so a bound button cannot select
  // between actions.
  void ButtonClick();
};

}  // namespace game
