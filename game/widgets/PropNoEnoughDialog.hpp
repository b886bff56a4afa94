// The shortage offer: a fixed parcel of the missing currency (about an hour of what the current
// chapter yields) for a rewarded video (limited per day) or for god diamonds. Previews the
// parcel, shows today's video claims and the god-diamond price; a successful claim shows the
// reward list and closes the dialog.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/model/ModelEnums.hpp"
#include "game/model/Records.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class PropNoEnoughDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::PropNoEnoughDialog;

  engine::Ref<engine::GameObject> mGoodItemObj;
  engine::Ref<engine::Transform> mGoodItemParentTran;
  engine::Ref<engine::Image> mContenIconImg;
  engine::Ref<engine::Text> mRemainCountTxt;
  engine::Ref<engine::Text> mGodDiamond;
  engine::Ref<engine::GameObject> mAdsButton;
  // The god-diamond claim button; hidden, like the video button, for the diamond kinds, whose
  // claims grant nothing.
  engine::Ref<engine::GameObject> mGodDiamondButton;
  int32_t mMaxGetGoldCount = 0;
  int32_t mMaxGetDiamondCount = 0;
  int32_t mMaxGetSkipBreedEggCount = 0;
  PropType mPropType = PropType::None;

  void Start() override { Init(); }
  void ButtonClick(const std::string& param);

  // Kinds whose claims grant nothing: no claim is offered for them.
  static bool IsDiamondKind(PropType type);

 private:
  void Init();
  void InitGold();
  void InitLeaf();
  void InitExp();
  void InitGodExp();
  void InitMantisSoul();
  void InitBreedEgg();
  void RefreshTimes();
  void ReceiveReward(bool isAds);
  // Sets the picture, the claims text and the preview, and reports the video button.
  void InitOffer(const std::string& picture, const std::string& adPosition, bool skipTime,
                 const std::optional<std::vector<std::shared_ptr<GoodsInfo>>>& parcel);
};

}  // namespace game
