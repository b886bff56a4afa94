// The temple upgrade dialog: the temple level with its timed upgrade (start, skip, finish), and
// one item per totem with its effects and level-up cost; a level-up flies a light to the temple.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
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

// The forward declaration is enough while this header only names the type inside engine::Ref; code
// that calls into it needs the full class.
class HeroUISkeletonCtr;

void RegisterTempleBuildTypes();

class MantisHeroBuildItem : public engine::Component {
 public:
  using LightCallBack = std::function<void(float x, float y)>;

  int32_t mId = 0;
  // It takes the same two floats as MantisHeroBuildDialog::FlyLight, so an entry can ask for a
  // light without knowing the dialog. Calling an empty std::function throws, so test it first.
  LightCallBack mCallBack;
  engine::Ref<engine::Image> mIconImg;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Text> mLevelTxt;
  std::vector<engine::Ref<engine::Text>> mTextDes;
  engine::Ref<engine::Image> mCostIconImg;
  engine::Ref<engine::Text> mCostTxt;
  engine::Ref<engine::Image> mCostBgImg;
  engine::Ref<engine::Image> mCostCaptionImg;
  engine::Ref<HeroUISkeletonCtr> mLevelUpSpine;
  engine::Ref<engine::GameObject> mMaxLevelObj;
  engine::Ref<engine::GameObject> mUpgradeObj;

  // The flag is cleared at construction, and this class declares no Start, Update or OnDestroy,
  // unlike the dialog below.
  MantisHeroBuildItem() { receivesFrameCalls_ = false; }
  // InitData and ReInit do nothing, so an entry gets its id and callback through Init alone.
  void InitData() {}
  void ReInit() {}
  void Init(int32_t id, LightCallBack callBack);
  void ButtonClick();
};

class MantisHeroBuildDialog : public BaseDialog, public IMessageHandler {
 public:
  static constexpr std::string_view Path = Constant::MantisHeroBuildDialog;
  // Fixed at compile time for all instances, whereas mLightItemMoveTime is an ordinary member that
  // can differ per dialog.
  static constexpr float kPanelSeconds = 0.25f;

  engine::Ref<engine::Text> mLevelTxt;
  engine::Ref<engine::Image> mProgressImg;
  engine::Ref<engine::Text> mTimeTxt;
  engine::Ref<engine::GameObject> mUpgradeBtn;
  engine::Ref<engine::Image> mUpgradeBtnImg;
  engine::Ref<engine::GameObject> mMaxLevelObj;
  std::vector<engine::Ref<MantisHeroBuildItem>> mMantisHeroBuildItemList;
  engine::Ref<engine::GameObject> mObjectTiming;
  engine::Ref<engine::GameObject> mObjectFinish;
  engine::Ref<engine::GameObject> mObjectBuildFinish;
  engine::Ref<engine::Text> mSkipCostTxt;
  engine::Ref<engine::Image> mSkipBgImg;
  engine::Ref<engine::Transform> mPanel;
  engine::Ref<engine::Transform> mStartPos;
  engine::Ref<engine::Transform> mEndPos;
  engine::Ref<engine::GameObject> mLightItemTemplate;
  engine::Ref<engine::Transform> mLightItemParent;
  // A light waiting here is held by mLightItems too, so code that cleans up through both lists
  // meets it twice.
  std::vector<engine::Ref<engine::GameObject>> mLightItemStack;
  float mLightItemMoveTime = 0.5f;
  int mPointCount = 10;
  engine::Ref<HeroUISkeletonCtr> mLevelUpSpine;
  engine::Ref<HeroUISkeletonCtr> mLightItemSpine;
  engine::SequencePtr mSequence;
  // Lights made so far (idle ones are also on the stack).
  std::vector<engine::Ref<engine::GameObject>> mLightItems;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // A std::any gives its value back only for the exact stored type; the pointer form of any_cast
  // returns null on a mismatch, while the value form throws.
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void ButtonClick(const std::string& key);
  void Rebuild();
  void FlyLight(float x, float y);

 private:
  void MovePanel(bool open);
};

}  // namespace game
