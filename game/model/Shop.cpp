#include <algorithm>

#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"

namespace game {

// Stand-in until the push rule lands.
void GameFunction::NotifyGiftPush(GiftPushType, const engine::OrderedMap<UnlockFunticonType, std::string>*) {}

void UserModel::PurchaseShopGoods(const std::string& shopGoodsId) {
  if (!StaticDataInterface::PayShop.GetPayShop(shopGoodsId)) return;
  auto& entry = mPurchaseGoodsInfos[shopGoodsId];
  if (!entry) {
    entry = std::make_shared<PurchaseShopInfo>();
    entry->goodsID = shopGoodsId;
  }
  entry->buyTimes += 1;
  if (std::find(mShopFirtstBuyGoodsIDs.begin(), mShopFirtstBuyGoodsIDs.end(), shopGoodsId) ==
      mShopFirtstBuyGoodsIDs.end())
    mShopFirtstBuyGoodsIDs.push_back(shopGoodsId);
  mGiftPushInfos.Erase(shopGoodsId);
  mDataIsChanged = true;
}

}  // namespace game
