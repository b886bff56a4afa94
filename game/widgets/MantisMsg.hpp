// The information panel of one mantis (name, figure, quality, career, special-unit mark, power,
// aptitude, stars, molt label, four attributes, talents) with its release, lock and career
// buttons; the popup that shows one record in such a panel; the talent icon and the three small
// popups of a talent, a hero talent and a prop or body part.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct MantisBaseInfo;
struct TalentInfo;
class MantisSpineRoot;
class MantisUIRoot;
class GoodsItem;
class HeroMantisSkillItem;

class SkillItemUI : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  using ChooseCallBack = std::function<void(const std::string& talentID, int level)>;

  engine::Ref<engine::GameObject> mUnlockObj;
  engine::Ref<engine::GameObject> mNewGetObj;
  engine::Ref<engine::GameObject> mLightObj;
  engine::Ref<engine::Image> mSkillIcon;
  engine::Ref<engine::Text> mNameTxt;
  std::string mCurSkillID;
  bool mIsCanClick = true;
  int mLevel = 0;
  bool mIsCanPing = false;
  ChooseCallBack mChooseCallBack;
  float mPing = 0.2f;
  double mLastTime = 0;
  bool mIsStartDown = false;

  const std::string& CurSkillID() const { return mCurSkillID; }
  int CurLevel() const { return mLevel; }

  static std::string FramePath(int level);
  // A talent's own icon at a level: its picture in the level's frame.
  static std::string IconPath(const std::string& icon, int level);
  static constexpr const char* kEmptyFrame = "Common/ImageRes/SkillQuality/img_liebiao_tianfudikong.png";
  static constexpr const char* kLockedFrame = "Common/ImageRes/SkillQuality/img_liebiao_tianfudisuo.png";

  // Read-only icons: a click (when allowed) opens the talent popup.
  void Init(const std::string& skillID, int level, bool isClick);
  void Init(const TalentInfo& talentInfo, bool isClick);
  // Choosable icons: a click highlights and reports, a long press opens the popup.
  void Init(const std::string& skillID, int level, ChooseCallBack callBack);
  void Init(const TalentInfo& talentInfo, ChooseCallBack callBack);
  void SetLight(bool isChoose);
  void SetUnlock(bool key);
  void SetNewGet(bool isNew);
  void SetNullState();
  void SetUnlockState();

  void ButtonClick();
  void OnPointerDown() { Press(); }
  void OnPointerUp() { Release(); }
  void OnPointerDown(engine::PointerEventData&) override { OnPointerDown(); }
  void OnPointerUp(engine::PointerEventData&) override { OnPointerUp(); }
  void Update() override;

 private:
  void Press();
  void Release();
  void Refresh();
  void OpenMsg() const;
};

class MantisMsg : public engine::Component {
 public:
  using UidCallBack = std::function<void(int64_t uid)>;

  engine::Ref<engine::GameObject> mLockObj;
  engine::Ref<engine::GameObject> mNoLockObj;
  engine::Ref<engine::Image> mYuHuaLabelImg;
  std::vector<std::shared_ptr<engine::Sprite>> mYuHuaLabelSprites;
  engine::Ref<engine::Image> mZhiZhiQualityImg;
  engine::Ref<engine::Text> mPingFenTxt;
  engine::Ref<engine::Image> mAreaSlotImage;
  engine::Ref<MantisSpineRoot> mMantisSpineCtr;
  engine::Ref<MantisUIRoot> mMantisUIRootCtr;
  engine::Ref<engine::Image> mMantisQualityBgImg;
  engine::Ref<engine::Text> mPowerTxt;
  engine::Ref<engine::Image> mShenOrYiOrNormalImg;
  engine::Ref<engine::Text> mNameTxt;
  std::vector<engine::Ref<GoodsItem>> mMantisPartItems;
  engine::Ref<engine::Image> mQualityImg;
  engine::Ref<engine::Image> mCarrerTypeImg;
  std::vector<engine::Ref<engine::Text>> mAttrsTxt;
  std::vector<engine::Ref<SkillItemUI>> mSkillItemUis;
  engine::Ref<engine::GameObject> mNoSkillObj;
  UidCallBack mSellCallBack;
  int64_t mMantisUid = -1;
  bool mIsShowBg = false;
  std::string mAreaSlotPath = "Common/ImageRes/MantisQuality/img_dizuo_dizuo";
  std::shared_ptr<MantisBaseInfo> mMantisBaseInfo;
  UidCallBack mRefrshLockCallBack;
  engine::Ref<engine::Text> mStarQuality;
  // The developer button; shown only while the GM tools are switched on.
  engine::Ref<engine::GameObject> mGMBtnObj;

  MantisMsg() { receivesFrameCalls_ = false; }
  void Awake() override;

  void Init(std::shared_ptr<MantisBaseInfo> mantisInfo, bool isShowBg, UidCallBack sellCallBack,
            UidCallBack refreshLockAct);
  void ButtonClick(const std::string& param);
  void GMButtonClick(const std::string& parameter);

 private:
  void Fill();
  void ShowEmpty();
  void Sell();
  void Lock(bool isLock);
};

class MantisMsgDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::MantisMsgDialog;
  engine::Ref<MantisMsg> mMantisMsg;

  void Start() override;
  void ButtonClick(const std::string& param);
};

class SkillMsgDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::SkillMsgDialog;
  engine::Ref<SkillItemUI> mSkillItem;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Text> mDesTxt;

  void Start() override;
  void ButtonClick();
};

class MainSkillMsgDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::MainSkillMsgDialog;
  engine::Ref<HeroMantisSkillItem> mSkillItem;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Text> mDesTxt;

  void Start() override;
  void ButtonClick();
};

class PropMsgDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::PropMsgDialog;
  engine::Ref<GoodsItem> mGoodsItem;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Text> mDesTxt;

  void Start() override;
  void ButtonClick();
};

}  // namespace game
