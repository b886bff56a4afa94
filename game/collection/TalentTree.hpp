// The talent tree: the chances of each talent level and talent count at the player's talent
// system level, the next level's cost, the stage progress and the timed level-up (start, skip,
// finish), with its help page.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/TemplatePaths.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// Registers the template types of the hero talent refresh and the talent tree.
void RegisterTalentTreeTypes();

// A one-shot UI effect on its own object: shown, plays "animation" once, then hidden at the
// next frame (never from inside the skeleton's own callback).
class TalentTreeEffect {
 public:
  engine::Ref<engine::GameObject> mObj;
  std::string mSkeletonPath{TemplatePaths::TalentLight};

  void Play();
  void Hide();
  bool Playing() const { return mPlaying; }
  // True once, on the frame after the animation completed.
  bool TakeFinished();

 private:
  bool mPlaying = false;
  // Shared with the track's callback, which may outlive a play.
  std::shared_ptr<bool> mFinished = std::make_shared<bool>(false);
};

class TalentQPItem : public engine::Component {
 public:
  engine::Ref<engine::Image> mQualityBgImg;
  engine::Ref<engine::Text> mCurTxt;
  engine::Ref<engine::Text> mNextTxt;
  engine::Ref<engine::GameObject> mLockObj;
  engine::Ref<engine::Text> mLockTxt;
  engine::Ref<engine::GameObject> mArrowObj;
  engine::Ref<engine::GameObject> mUnlockEffectObj;
  TalentTreeEffect mUnlockEffect;
  bool mIsInit = false;
  bool mIsUnlock = false;

  void Refresh(int k, float cur, float next);
  void Update() override;
};

class TalentNPItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> mLockObj;
  engine::Ref<engine::Text> mLockTxt;
  engine::Ref<engine::Image> mBgImg;
  std::vector<std::string> mBgSprites;
  engine::Ref<engine::Text> mProprityTxt;
  engine::Ref<engine::Text> mRemainTxt;
  std::vector<engine::Color> mProprityColor32s;
  std::vector<engine::Color> mRemainTxtColor32s;
  engine::Ref<engine::GameObject> mLightEffectObj;
  TalentTreeEffect mLightEffect;
  bool mIsInit = false;
  int mIndex = 0;
  float mProprity = 0;

  void Refresh(int k, float chance);
  void Update() override;
};

class TalentCultivationDialog : public BaseDialog, public IMessageHandler {
 public:
  static constexpr std::string_view Path = Constant::TalentCultivationDialog;

  engine::Ref<engine::Text> mLevelTxt;
  engine::Ref<engine::GameObject> mMaxObj;
  std::vector<engine::Ref<TalentQPItem>> mTalentQPItems;
  std::vector<engine::Ref<TalentNPItem>> mTalentNpItems;
  engine::Ref<engine::RectTransform> mProcessFillRectTran;
  float mMaxProcessFillWidth = 496.837f;
  std::vector<engine::Ref<engine::GameObject>> mPropObjs;
  std::vector<engine::Ref<engine::Text>> mPropTxts;
  std::vector<engine::Ref<engine::Image>> mPropImgs;
  engine::Ref<engine::GameObject> mUnlockObj;
  engine::Ref<engine::Text> mUnlockTxt;
  engine::Ref<engine::GameObject> mUpBtnObj;
  engine::Ref<engine::Image> mUpBtnBgImg;
  std::vector<std::string> mUpBtnBgSprites;
  engine::Ref<engine::Image> mUpBtnLabelImg;
  std::vector<std::string> mUpBtnLabelSprites;
  engine::Ref<engine::GameObject> mCommonObj;
  engine::Ref<engine::GameObject> mTimingObj;
  engine::Ref<engine::GameObject> mFinishObj;
  engine::Ref<engine::GameObject> mProcessBgObj;
  engine::Ref<engine::Image> mDownFillImg;
  engine::Ref<engine::Text> mDownTimeTxt;
  engine::Ref<engine::Text> mSkipTxt;
  std::string mRemainStr;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void ButtonClick(const std::string& param);
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  void RefreshUI();

 private:
  void RefreshStage();
  void RefreshCosts();
  // The countdown, skip and finish groups by the level-up's state; read every frame.
  void RefreshTimedState();
};

class TalentCultivationMsgDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::TalentCultivationMsgDialog;
  void ButtonClick();
};

}  // namespace game
