// Two small dialogs of the battle scene: the card of one fighting unit (figure, name, quality,
// career, placement mark, four attributes, talents), which slides in from above on the first tap
// and is refreshed by later taps; and the developer list of the running battle's damage totals.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

struct BattleMantisInfo;
class MantisUIRoot;
class MantisHeroUIRoot;
class SkillItemUI;

void RegisterBattleMantisMsgTypes();

class BattleMantisMsgDialog : public BaseDialog, public IMessageHandler {
 public:
  static constexpr std::string_view Path = Constant::BattleMantisMsgDialog;
  // How far above its resting place the card starts and ends its slide, and the slide's time.
  static constexpr float kSlideDistance = 500.f;
  static constexpr float kSlideSeconds = 0.2f;

  engine::Ref<engine::Transform> mContentTran;
  engine::Ref<engine::Image> mNameBgImg;
  engine::Ref<engine::Image> mAreaSlotImage;
  engine::Ref<MantisUIRoot> mMantisUIRootCtr;
  engine::Ref<MantisHeroUIRoot> mMantisHeroUiRootCtr;
  engine::Ref<engine::Image> mShenOrYiOrNormalImg;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Image> mQualityImg;
  engine::Ref<engine::Image> mCarrerTypeImg;
  std::vector<engine::Ref<engine::Text>> mAttrsTxt;
  std::vector<engine::Ref<SkillItemUI>> mSkillItemUis;
  engine::Ref<engine::GameObject> mNoSkillObj;
  std::string mAreaSlotPath = "Common/ImageRes/MantisQuality/img_dizuo_dizuo";
  engine::Vec3 mOrigonPos{};
  engine::SequencePtr mSequence;
  engine::Ref<engine::Text> mStarQuality;

  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void ButtonClick();
  void ShowUnit(const BattleMantisInfo& info);

 private:
  void Slide(bool in);
  void ShowHero(const BattleMantisInfo& info);
  void ShowMantis(const BattleMantisInfo& info);
};

// One line of the damage list; a tap hands its map to the list.
class BattleTextItem : public engine::Component {
 public:
  using Data = std::map<std::string, std::string>;
  using CallBack = std::function<void(const Data&)>;

  CallBack mCallBack;
  Data mData;
  engine::Ref<engine::Text> mText;

  BattleTextItem() { receivesFrameCalls_ = false; }
  void Init(const Data& data, CallBack callBack);
  void ButtonClick();
};

class NewListDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::NewListDialog;

  engine::Ref<engine::GameObject> mItemTemplate;
  engine::Ref<engine::Transform> mItemParent;
  std::vector<engine::Ref<BattleTextItem>> mScriptList;

  void Start() override;
  void ButtonClick(const std::string& parameter);
  void EvenClick(const BattleTextItem::Data&) {}
};

}  // namespace game
