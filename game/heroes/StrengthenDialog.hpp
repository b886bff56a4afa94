// The strengthen screen: one item per strengthen kind on four page tabs (breed, battle, pet,
// other). Every level-up goes through the player action; two kinds ask for a rewarded video
// first while advertisements are on.
#pragma once
#include <any>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ModelEnums.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

void RegisterStrengthenTypes();

namespace strengthen {
// The kinds of one page with their levels, by the level-1 row's Sort; equal sorts keep the
// record's order, a kind without a level-1 row sorts as 0.
std::vector<std::pair<StrengthType, int32_t>> PageKinds(int page);
// The image word of a page ("shouyi", "zhandou", "chongwu", "qita"); empty outside 1..4.
std::string PageWord(int page);
// The shown value of a row: ATRValue x Condition truncated, then its suffix or the large-number form.
std::string ValueText(float atrValue, int condition, const std::string& addString);
}  // namespace strengthen

class EnvironmentalUPItem : public engine::Component {
 public:
  using Effect = std::function<void(engine::Transform*)>;
  static constexpr std::string_view UPAttributeImagePath = "Dialog/EnvironmentalUP/Res/img_shuxing_";

  StrengthType Type = StrengthType::None;
  Effect PlayAnimator;
  engine::Ref<engine::Transform> mAnimatorTransform;
  engine::Ref<engine::Text> UPDes;
  engine::Ref<engine::Text> AdditionAttributeDes;
  engine::Ref<engine::Text> UPLevel;
  engine::Ref<engine::Text> AdditionAttribute;
  engine::Ref<engine::Image> UPAttributeImage;
  engine::Ref<engine::GameObject> UPButtonObj;
  engine::Ref<engine::GameObject> UpLevelMax;
  engine::Ref<engine::GameObject> UPConsumeObj;
  engine::Ref<engine::GameObject> mAdObj;
  engine::Ref<engine::GameObject> mRedObj;
  engine::Ref<engine::Text> ConditionText;
  engine::Ref<engine::Text> ConditionText1;

  EnvironmentalUPItem() { receivesFrameCalls_ = false; }
  void Init(StrengthType type, Effect playAnimator);
  void UpdataInit();
  void ButtonClick();
  void GMBUTTONCLICK();

 private:
  void UpLvTemp();
};

class EnvironmentalUPDialog : public BaseDialog, public IMessageHandler {
 public:
  static constexpr std::string_view Path = Constant::EnvironmentalUPDialog;
  static constexpr float kSlideSeconds = 0.2f;
  // Without a skeleton clip the effect stays up this long.
  static constexpr float kEffectSeconds = 0.8f;

  int mChoosePage = 1;
  std::string ImageName = "shouyi";
  std::vector<engine::Ref<engine::Image>> mButtonImageList;
  std::vector<engine::Ref<engine::Image>> mButtonTextImageList;
  std::vector<engine::Ref<engine::GameObject>> mUnlockObjs;
  std::vector<engine::Ref<engine::GameObject>> mRedObjs;
  engine::Ref<engine::GameObject> mItemTemplate;
  engine::Ref<engine::Transform> mItemParent;
  std::vector<engine::Ref<EnvironmentalUPItem>> mEnvironmentalUpItems;
  engine::Ref<engine::GameObject> mUpLvEffect;
  std::vector<engine::Ref<engine::GameObject>> mUpLvEffectPool;
  engine::Ref<engine::Transform> mBgTran;
  engine::Ref<engine::Transform> mBgOrigonTran;
  engine::SequencePtr mSequeue;

  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void ButtonClick(const std::string& parameter);
  void CloseButtonClick();
  void UpdatePage(int page);
  void UpdateButtonImage(int newPage);
  void JudgeIsRed();
  void UplvAnimation(engine::Transform* at);

 private:
  void OpenDialogAnim();
  void CloseAnim();
  EnvironmentalUPItem* MakeItem();
  EnvironmentalUPItem::Effect EffectCallBack();
};

}  // namespace game
