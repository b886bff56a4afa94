// The square icon of one reward or cost entry, with one look per goods type (a prop with its
// count, a body part, a mantis type, a hero mantis); a tap opens the fitting information
// dialog when the owner allows it. Also the small prop information dialog.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/model/ModelEnums.hpp"
#include "game/model/Records.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MantisUIRoot;

class GoodsItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> mClickBtnObj;
  engine::Ref<engine::Image> mBgIconImg;
  engine::Ref<engine::GameObject> mPropRootObj;
  engine::Ref<engine::Image> mPropIconImg;
  engine::Ref<engine::Image> mMantisHeroPropImg;
  engine::Ref<engine::GameObject> mPropSignObj;
  engine::Ref<engine::Text> mPropCountTxt;
  engine::Ref<engine::GameObject> mMantisPartRootObj;
  engine::Ref<engine::Image> mMantisPartIconImg;
  engine::Ref<engine::Text> mMantisPartNameTxt;
  engine::Ref<engine::Image> mMantisPartQualityImg;
  engine::Ref<engine::GameObject> mMantisRootObj;
  engine::Ref<engine::Image> mMantisQualitySignImg;
  engine::Ref<engine::Image> mMantisCarrerImg;
  engine::Ref<engine::Text> mMantisNameTxt;
  engine::Ref<engine::Text> mTuiCountTxt;
  engine::Ref<MantisUIRoot> mMantisSpineRoot;
  engine::Ref<engine::GameObject> mIsNewFlag;
  engine::Ref<engine::GameObject> mIsBianYiFlag;
  engine::Ref<engine::GameObject> mHeroMantisRootObj;
  engine::Ref<engine::Image> mHeroMantisIcon;
  engine::Ref<engine::Image> mHeroMantisQualityLabelIcon;
  engine::Ref<engine::GameObject> mIsGetNewHeroMantisObj;
  bool mIsCanClick = true;
  GoodsType mCurrentGoodType = GoodsType::None;
  std::shared_ptr<GoodsInfo> mCurGoodInfo;

  GoodsItem() { receivesFrameCalls_ = false; }

  void Init(std::shared_ptr<GoodsInfo> info, bool isCanClick);
  void InitProp(const std::string& propID, int64_t propCount, bool isClick);
  void InitPropHideCount(const std::string& propID, bool isClick);
  void InitMantisPart(const std::string& mantisPartId, bool isClick);
  void InitMantis(const std::string& mantisID, bool isClick);
  void InitHeroMantis(std::shared_ptr<HeroMantisBaseInfo> heroMantisBaseInfo, bool isClick);
  void SetDefaultNullData();
  void SetButtonEnable();
  void ItemIsNew(bool isNew);
  void ItemIsBianYi(bool isFlag);
  void ShowMantisHeroIsNewGet(bool isShow);
  void HideMantisPartQuality(bool isShow);
  void MantisIsShowTui(bool isShow);
  void ButtonClick();

  // Image paths of the looks.
  static std::string QualityFramePath(int32_t quality);
  static std::string PropIconPath(const std::string& icon);
  static std::string HeroPortraitPath(const std::string& icon);
  static std::string QualityLabelPath(int32_t quality);

 private:
  // Stores the tap flag, notes the look and shows its root alone.
  void ShowStart(GoodsType type, engine::GameObject* root, bool isClick);
  // Steps shared by both prop looks: picture objects, frame and picture; false without a row.
  const Static_Prop_t* PropLook(const std::string& propID);
};

class GoodsItemInfoDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = "Dialog/Common/GoodsItemInfoDialog" MANTIS_TEMPLATE_EXTENSION;

  engine::Ref<engine::Image> mBgIcon;
  engine::Ref<engine::Image> mPropIcon;
  engine::Ref<engine::Text> mPropTittle;
  engine::Ref<engine::Text> mPropDes;

  void Start() override;
  void ButtonClick();
};

}  // namespace game
