// The three-day packs: two pages side by side, each a pack that pays one day's rewards per
// calendar day for three days once bought.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GoodsItem;
class MantisSpineRoot;

void RegisterThreeDayTypes();

// One day's cell. It holds only the widgets; ThreeDayStateItem::Refresh fills them and switches
// the two marks.
class ThreeDayRewardItem : public BaseDialog {
 public:
  engine::Ref<engine::Image> mImageRewardBack;
  engine::Ref<engine::GameObject> mObjectRewardCanGet, mObjectRewardAlreadyGet;
  // Takes the day's goods in table order, and slots without goods are hidden.
  std::vector<engine::Ref<GoodsItem>> mGoodsItemList;
  engine::Ref<engine::Text> mTextRewardDay;

  void Init() {}
  void ButtonClick(const std::string& param);
};

// The panel of one pack, with its prices, showcase, day cells and buy or get button.
class ThreeDayStateItem : public BaseDialog {
 public:
  std::vector<engine::Ref<ThreeDayRewardItem>> mThreeDayRewardItemList;
  engine::Ref<engine::GameObject> mObjectBuy, mObjectGet;
  // Key into both the pay-shop and the gift tables, and into the user's gift records. Init sets it
  // before the first Refresh.
  std::string mGiftId;
  engine::Ref<engine::Text> mTextBuy, mTextOriginalPrice, mTextRatio;
  engine::Ref<engine::GameObject> mObjectLeftTime;
  engine::Ref<engine::Text> mTextLeftTime;
  engine::Ref<engine::Image> mImageSkillIcon;
  engine::Ref<engine::Text> mTextSkillDes;
  engine::Ref<engine::Text> mTextName;
  engine::Ref<MantisSpineRoot> mMantisSpineRoot;
  engine::Ref<engine::Text> mTextName2;
  engine::Ref<MantisSpineRoot> mMantisSpineRoot2;
  // The showcase hero's portrait.
  engine::Ref<engine::Image> mImageHero;

  void Init(const std::string& id);
  void Refresh();
  void ButtonClick(const std::string& param);

 private:
  // Handle of the countdown timer, or -1 while none has been started.
  int64_t mTimer = -1;
};

class ThreeDayPageItem : public BaseDialog {
 public:
  engine::Ref<engine::GameObject> mObjectSelect;
  // Page number passed to the callback, counted from 1.
  int mIndes = 1;
  engine::Ref<engine::Text> mTextTitle;
  std::string mGiftId;
  // Holds the last value given to SetSelect.
  bool mIsSelect = false;
  // Set by Init; clicks are ignored while it is empty.
  std::function<void(int)> mSelectCallBack;

  void Init(const std::string& id, std::function<void(int)> callback);
  void SetSelect(bool key);
  void ButtonClick(const std::string& param);
};

class ThreeDayDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::ThreeDayDialog;
  // Entry 0 belongs to threeDayGiftId1 and entry 1 to threeDayGiftId2; the tab list below uses the
  // same order.
  std::vector<engine::Ref<ThreeDayStateItem>> mThreeDayStateItemList;
  std::vector<engine::Ref<ThreeDayPageItem>> mThreeDayPageItemList;
  // 0 means that no page has been chosen yet, so the first SelectPage call always takes effect.
  int mCurSelectPage = 0;
  std::string threeDayGiftId1, threeDayGiftId2;

  void Start() override;
  void Init();
  void SelectPage(int id);
  void ButtonClick(const std::string& param);
};

}  // namespace game
