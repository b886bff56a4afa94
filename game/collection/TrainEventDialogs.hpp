// Train events on the player's side: the main screen's counter button that offers pending events,
// the event dialog with its mantis panel, and the three result dialogs of talent, level and
// aptitude follow-ups.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/Records.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class MantisUIRoot;
class SkillItemUI;
struct Static_MantisEvent_t;

// The counter button of the main screen.
class MainEvent : public BaseDialog, public IMessageHandler {
 public:
  engine::Ref<engine::Text> mEventNum;
  engine::Ref<engine::GameObject> root;
  float mAutioOpenEventCD = 120;
  float mEventCD = 1;
  int32_t mOldEventCount = 0;
  // The map handed to the event dialog; cleared before each try.
  std::shared_ptr<ParamMap> mOpenParameters = std::make_shared<ParamMap>();

  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void Init();
  void OpenEventDialog();
  void ButtonClick();
};

// The mantis an event concerns; the result dialogs show the same header.
class EventMantis : public BaseDialog {
 public:
  int64_t mMantisUid = 0;
  engine::Ref<MantisUIRoot> mMantisUiRoot;
  engine::Ref<engine::Image> mDiBanImg;
  engine::Ref<engine::Text> mZhiZhiTxt;
  engine::Ref<engine::Image> mZhiZiQualityImg;
  engine::Ref<engine::Text> mFightTxt;
  engine::Ref<engine::Image> mQualityImg;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Image> mYiOrZhenImg;
  // Its parent is the star badge.
  engine::Ref<engine::Text> mStarQuality;

  // False (after logging) when the uid is not owned.
  bool Init(int64_t mantisUid);
  void ButtonClick();
};

class EventDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::EventDialog;
  engine::Ref<engine::Text> mFreeNum;
  engine::Ref<engine::Text> mFreeTime;
  engine::Ref<engine::GameObject> Free;
  engine::Ref<engine::GameObject> Ad;
  engine::Ref<engine::Text> AdNum;
  engine::Ref<engine::Text> mDescribe;
  engine::Ref<engine::Text> mRewardDes;
  engine::Ref<engine::Text> mOptionDescribe1;
  engine::Ref<engine::Text> mOptionDescribe2;
  engine::Ref<engine::GameObject> mGoldOrDiamond;
  engine::Ref<engine::Image> mGoldOrDiamondImage;
  engine::Ref<engine::GameObject> mButtonGoldOrDiamond1;
  engine::Ref<engine::GameObject> mButtonGoldOrDiamond2;
  engine::Ref<engine::Image> mGoldOrDiamondImage1;
  engine::Ref<engine::Image> mGoldOrDiamondImage2;
  engine::Ref<engine::Text> mGoldOrDiamondNum1;
  engine::Ref<engine::Text> mGoldOrDiamondNum2;
  engine::Ref<engine::GameObject> mGetTalent;
  engine::Ref<SkillItemUI> TalentItemUI;
  engine::Ref<engine::GameObject> mTalentUp;
  engine::Ref<engine::GameObject> mQualificationUp;
  engine::Ref<EventMantis> mEventMantis;
  engine::Ref<engine::Image> QualityTextImage;
  engine::Ref<engine::Text> mStarQuality;

  std::shared_ptr<TrainEventInfo> trainEventData;
  const Static_MantisEvent_t* mEventData = nullptr;
  // The map handed to the result dialogs.
  std::shared_ptr<ParamMap> mResultParameters = std::make_shared<ParamMap>();

  void Start() override;
  void ButtonClick(const std::string& param);
  void FreeCountInit();

 private:
  void Agree();
  void Disagree();
  // True when the event was taken.
  static bool Execute(const std::shared_ptr<TrainEventInfo>& event, const Static_MantisEvent_t* row,
                      const std::shared_ptr<ParamMap>& params, bool isAds);
};

// The talent learnt ("isGet" true) or raised one level.
class UpMantisTalentDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::UpMantisTalentDialog;
  engine::Ref<EventMantis> mEventMantis;
  engine::Ref<engine::Image> mQualityBgImg;
  engine::Ref<engine::GameObject> mSingleTalentObj;
  engine::Ref<engine::GameObject> mMultTalentObj;
  engine::Ref<SkillItemUI> mGetSkillItemUi;
  engine::Ref<SkillItemUI> mOldSkillItemUi;
  engine::Ref<SkillItemUI> mNewSkillItemUi;

  void Start() override;
  void ButtonClick();
};

class UpMantisQualificationDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::UpMantisQualificationDialog;
  engine::Ref<EventMantis> mEventMantis;
  engine::Ref<engine::Image> mQualityBgImg;
  engine::Ref<engine::Text> mZhiZhiAddTxt;
  engine::Ref<engine::Text> mFightAddTxt;

  void Start() override;
  void ButtonClick();
};

// The player picks one of the mantis's talents to forget.
class ThrowMantisTalentDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::ThrowMantisTalentDialog;
  engine::Ref<EventMantis> mEventMantis;
  engine::Ref<engine::Image> mQualityBgImg;
  std::vector<engine::Ref<SkillItemUI>> mSkillItemUis;
  std::string mChooseTalentID;
  int64_t mMantisUid = 0;

  void Start() override;
  void OnDestroy() override;
  void ButtonClick(const std::string& param);
  void ClickCallBack(const std::string& talentID, int level);

 private:
  bool mCalledBack = false;
};

}  // namespace game
