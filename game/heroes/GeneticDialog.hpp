// The genetic modification screen: a second view on the strengthen levels, one fixed entry per
// body-part kind (1001 and up of the strengthen table) with its level, effect, cost and level-up
// button, and the player's total strengthen level. Level-ups go through the strengthen action.
#pragma once
#include <any>
#include <functional>
#include <string>
#include <string_view>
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

struct Static_StrengthenLevel_t;

void RegisterGeneticTypes();

namespace genetic {
// The first body-part kind; the screen's entries and effects are indexed from it.
constexpr int kFirstKind = static_cast<int>(StrengthType::Body);
// The table's kinds from kFirstKind on, in row order.
std::vector<int> Kinds();
// The sum of every strengthen level the player holds, body parts or not.
int64_t TotalLevel();
}  // namespace genetic

class GeneticModificationItem : public engine::Component {
 public:
  StrengthType mID = StrengthType::None;
  int32_t mLevel = 0;
  const Static_StrengthenLevel_t* mData = nullptr;
  std::function<void(StrengthType)> mCallBack;
  engine::Ref<engine::Text> mName;
  engine::Ref<engine::Text> mLevelTxt;
  engine::Ref<engine::Text> mDes;
  engine::Ref<engine::Text> mCostCount;
  engine::Ref<engine::Text> mLockTxt;
  engine::Ref<engine::Image> mCostIcon;
  engine::Ref<engine::Image> mUpBtn;
  engine::Ref<engine::GameObject> mCostRoot;
  engine::Ref<engine::GameObject> mMaxLevel;
  engine::Ref<engine::GameObject> mLockRoot;

  GeneticModificationItem() { receivesFrameCalls_ = false; }
  void Init(StrengthType kind);
  void InitData();
  void ReInit();
  void ButtonClick();
};

class GeneticModificationDialog : public BaseDialog, public IMessageHandler {
 public:
  static constexpr std::string_view Path = Constant::GeneticModificationDialog;
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr std::string_view kIconPath = "Dialog/GeneticModificationDialog/Res/";

  std::vector<engine::Ref<engine::Image>> mIcons;
  std::vector<engine::Ref<GeneticModificationItem>> mGeneticModificationItemList;
  engine::Ref<engine::Text> mAllLevel;
  std::vector<engine::Ref<engine::GameObject>> mLvUpEffects;
  engine::Ref<engine::Transform> mContentBg;
  engine::Ref<engine::Transform> mStarTran;
  engine::Ref<engine::Transform> mEndTran;
  engine::Ref<engine::GameObject> mGMObj;
  engine::SequencePtr mSequence;
  engine::SequencePtr mPulse;

  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void ButtonClick();
  void GMButtonClick(const std::string& parameter);
  void LvUpCallBack(StrengthType kind);

 private:
  void RefreshItems();
  void RefreshTotal();
};

}  // namespace game
