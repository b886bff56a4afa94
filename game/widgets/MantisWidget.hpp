// The cell of one owned mantis in the lists: flat figure, name, power or aptitude, molts,
// stars, quality, career and special-unit marks, lock state, selection highlight, the
// talent-canteen mark and the flag of a mantis that a hero mantis wears. Also the small
// spinner that rotating decorations carry.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct MantisBaseInfo;
class MantisUIRoot;

class MantisWidget : public engine::Component {
 public:
  using CallBack = std::function<void(int64_t uid, int dataIndex)>;

  engine::Ref<engine::GameObject> mUnlockObj;
  engine::Ref<engine::GameObject> mNoUnlockObj;
  std::vector<std::shared_ptr<engine::Sprite>> mZhuOrFuSprites;
  engine::Ref<engine::Text> mZhiZiTxt;
  engine::Ref<engine::Image> mAreaSlotImg;
  engine::Ref<engine::Text> mPowerTxt;
  engine::Ref<MantisUIRoot> mMantisUIRoot;
  engine::Ref<engine::GameObject> mMsgObj;
  engine::Ref<engine::Image> mBgImg;
  engine::Ref<engine::Text> mMoltCountTxt;
  engine::Ref<engine::Image> mQuaityIconImg;
  engine::Ref<engine::Image> mShenOrYiIconImg;
  engine::Ref<engine::Image> mAttackTypeIconImg;
  engine::Ref<engine::GameObject> mLightObj;
  engine::Ref<engine::GameObject> mHideObj;
  engine::Ref<engine::Text> mName;
  engine::Ref<engine::Image> mTalentSignImg;
  engine::Ref<engine::Text> mStarQuality;
  CallBack mCallBack;
  int64_t mUID = -1;
  int mDataIndex = 0;
  std::string mAreaSlotPath = "Common/ImageRes/MantisQuality/img_dizuo_dizuo";
  std::shared_ptr<MantisBaseInfo> mMantisBaseInfo;
  engine::Ref<engine::GameObject> mIsOnWarHeroMantis;

  MantisWidget() { receivesFrameCalls_ = false; }

  void Init(std::shared_ptr<MantisBaseInfo> mantisInfo, int dataIndex, bool isShowPower, CallBack callBack);
  void CtrShowPowerOrZhizhi(bool isShowPower);
  void SetNoDataState(bool isShowMsg);
  void RefreshLight(int selectDataIndex);
  void ShowLight(bool isShow);
  void ShowTalentCanteen(const std::vector<int64_t>* uids);
  void ShowTalentCanteen(const std::vector<int64_t>& uids) { ShowTalentCanteen(&uids); }
  void RefreshLockState();
  void HideOnHeroMantisWarFlag();
  void ButtonClick(const std::string& parameters);
  void CarrerBtnClick();
};

// Turns its object steadily about the screen axis.
class RotationThisObj : public engine::Component {
 public:
  float mMoveSpeed = 10;  // degrees per second
  float mAngle = 0;

  void Update() override;
};

}  // namespace game
