// The daily three-bowl game: a round shows the rewards under three bowls, covers them, shuffles
// the bowls along Bezier arcs with a scripted series of swaps and fake swaps, and lets the player
// open one bowl (and a second one for a rewarded video).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "game/model/Records.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

class MantisUIRoot;

// The reward cell shown above or under a bowl.
class GoodsReward : public engine::Component {
 public:
  engine::Ref<engine::Image> mLightImg;
  engine::Ref<engine::GameObject> mClickBtnObj;
  engine::Ref<engine::GameObject> mPropRootObj;
  engine::Ref<engine::Image> mPropIconImg;
  engine::Ref<engine::Text> mPropCountTxt;
  engine::Ref<engine::GameObject> mMantisRootObj;
  engine::Ref<engine::Image> mMantisQualitySignImg;
  engine::Ref<MantisUIRoot> mMantisSpineRoot;
  engine::Ref<engine::GameObject> mHeroMantisRootObj;
  engine::Ref<engine::Image> mHeroMantisIcon;
  engine::Ref<engine::Image> mHeroMantisQualityLabelIcon;
  bool mIsCanClick = true;
  GoodsType mCurrentGoodType = GoodsType::None;
  std::shared_ptr<GoodsInfo> mCurGoodInfo;
  engine::SequencePtr mSequeue;

  GoodsReward() { receivesFrameCalls_ = false; }
  void OnDestroy() override;
  void Init(std::shared_ptr<GoodsInfo> goodsInfo, bool isCanClick);
  void InitProp(const std::string& propID, int64_t count, bool isClick);
  void InitMantis(const std::string& mantisID, bool isClick);
  void InitHeroMantis(std::shared_ptr<HeroMantisBaseInfo> heroMantisBaseInfo, bool isClick);
  void LightAnim();
  void SetButtonEnable();
  void ButtonClick();
};

// One bowl.
class WanItem : public BaseDialog {
 public:
  engine::Ref<engine::GameObject> mWanBtn;
  engine::Ref<engine::GameObject> mGoodItemBtn;
  engine::Ref<engine::GameObject> mAdObj;
  engine::Ref<GoodsReward> mGoodsReward;
  engine::Ref<engine::Text> mIndexTxt;
  engine::Ref<engine::SkeletonGraphic> mSkeletonG;
  engine::Ref<engine::Transform> mOpenBeforeGoodItemTran;
  engine::Ref<engine::Transform> mOpenAfterGoodItemTran;
  std::shared_ptr<GoodsInfo> mGoodInfo;
  std::function<void(int)> mCallBack;
  int mIndex = 0;

  void Init(std::shared_ptr<GoodsInfo> goodsInfo, int index, std::function<void(int)> callBack);
  // Opens the bowl; reports its goods (null for the empty bowl) once the opening has played.
  void OpenRewardSkeletonG(std::function<void(std::shared_ptr<GoodsInfo>)> callBack);
  void ResetEmptyData();
  void SetSkeletonState(const std::string& name);
  void IsShowReward(bool isShow);
  void ShowWarClick(bool wanCanClick);
  void ShowAdObj(bool isShow);
  void ButtonClick();
};

class SanYuanGuiDongDialog : public BaseDialog {
 public:
  std::vector<engine::Ref<engine::Transform>> mWanTrans;
  std::vector<engine::Ref<WanItem>> mWanItems;
  std::vector<engine::Vec3> mInitPos;
  std::vector<int> mTempIndexList{0, 1, 2};
  engine::Ref<engine::Transform> mDefaultTran;
  std::vector<engine::Ref<engine::Transform>> mOtherTrans;
  int mPointCount = 20;
  float mControlTwoOffsetY1 = 150, mControlTwoOffsetY2 = 150;
  float mControlThreeOffsetY1 = 250, mControlThreeOffsetY2 = 250;
  float mDefaultSpeed = 0.1f;
  float mTimer = 0.1f;
  engine::SequencePtr mSequeue;
  int mChangeCount = 15;
  std::vector<int> mActionTypes;
  bool mIsStart = false;
  bool mIsPlayChange = false;
  bool mIsOpenChoose = false;
  std::vector<int> mIsOpenBoxs;
  bool mIsPlayOpenAnim = false;
  bool mIsGuide = false;
  engine::Ref<engine::Image> mStartImg;
  std::vector<std::shared_ptr<engine::Sprite>> mStartlabelSprites;
  engine::Ref<engine::Image> mBtStartImg;
  std::vector<std::shared_ptr<engine::Sprite>> mBtSprites;
  engine::Ref<engine::GameObject> mAdSignObj;
  engine::Ref<engine::Text> mRePlayCountTxt;
  engine::Ref<engine::Text> mRemainTxt;
  engine::Ref<engine::GameObject> mNoStartObj, mZunBeiStartObj, mCanOpenObj;
  engine::Ref<engine::GameObject> mPassObj;
  // The GM reset button, shown only while the GM tools are on.
  engine::Ref<engine::GameObject> mGMButtonObj;

  void Start() override;
  void OnDestroy() override;
  void Init();
  void SetStartTxt();
  void RefreshUI();
  void ButtonClick(const std::string& param);
  void StartOnce(bool isAd);
  void StartGame();
  void OpenCallBack(int index);
  void StartGuideEvent(const std::string& parameter);
  void GMButtonClick();
  void ResetPos();

  // One shuffle step of the 0.02 s tick.
  void ShuffleTick();
  // Swap (both bowls trade slots) and fake swap (both cross and come back) of two slots.
  void TwoMove(int index, int nextIndex, std::function<void()> callBack);
  void TwoMove(int index, int nextIndex);
  // mPointCount points of the quadratic Bezier arc from p0 over p1 to p2, its start left out.
  std::vector<engine::Vec3> Bezier2Path(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2) const;

 private:
  void SetSpeech(const std::string& line);
  void OnOpened(const std::shared_ptr<GoodsInfo>& goods);
  void OpenBowl(int index);
  void BowlsHome();
  void Layer(int a, int b, int s1, int s2);
  struct Arcs {
    std::vector<engine::Vec3> upper, lower;
  };
  Arcs ArcsFor(int s1, int s2) const;
};

void RegisterThreeBowlTypes();

}  // namespace game
