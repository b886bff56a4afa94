// Train events: the main screen's counter, the event dialog and its result dialogs.
#include "game/collection/TrainEventDialogs.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/collection/CollectionHelpers.hpp"
#include "game/core/Log.hpp"
#include "game/core/TextFormat.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/OwnedMantis.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticAdsCountReward.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisEvent.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/Translation.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisMarks.hpp"
#include "game/widgets/MantisMsg.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetSprite;
using widgets::SetText;

namespace {

using collection::User;

// Both the automatic open and the button of MainEvent go through this check, so neither opens an
// event while a guide step is current.
bool GuideRunning() { return GuideSeam::Get().HasCurrentStep(); }

// A std::any gives its value back only for the exact stored type, so an int is not found when
// asking for int64_t and both are tried. An empty value or any other type yields 0.
int64_t AnyInt64(const std::any& v) {
  if (const auto* p = std::any_cast<int64_t>(&v)) return *p;
  if (const auto* p = std::any_cast<int>(&v)) return *p;
  return 0;
}

// Matches only a value stored as std::function<void()>; a bare lambda put into the parameters
// would not be found. That is why Execute gives its callBack this exact type. An empty function is
// returned otherwise, so callers test it before calling.
std::function<void()> AnyCallBack(const std::any& v) {
  const auto* f = std::any_cast<std::function<void()>>(&v);
  return f ? *f : std::function<void()>{};
}

// The one-entry chapter goods list of a currency event (60 minutes, no advertisement bonus).
std::optional<GameFunction::GoodsList> ChapterEntry(RewardType type) {
  // The four cases must stay in step with IsChapterCurrency. A type listed there but not here
  // would get nullopt, which shows as an amount of 0 and grants nothing.
  switch (type) {
    case RewardType::GetGold: return GameFunction::GetGoldNotEnoughReward(60, false);
    case RewardType::GetDiamond: return GameFunction::GetDiamondNotEnoughReward(60, false);
    case RewardType::GetExp: return GameFunction::GetExpNotEnoughReward(60, false);
    case RewardType::GetLeaf: return GameFunction::GetLeafNotEnoughReward(60, false);
    default: return std::nullopt;
  }
}

// Tells the currencies whose reward is a factor times a chapter amount from GetDiamondGod, whose
// reward value is itself the amount.
bool IsChapterCurrency(RewardType t) {
  return t == RewardType::GetGold || t == RewardType::GetDiamond || t == RewardType::GetExp ||
         t == RewardType::GetLeaf;
}

// For a chapter currency the factor scales each entry's count and the fraction is cut off: count
// 333 with factor 1.5 gives 499.5, so 499 is granted. For GetDiamondGod the factor is the count,
// so 2.0 grants 2. Any other type grants nothing, which lets Disagree call this for talent events
// too.
void GrantCurrency(RewardType type, float factor) {
  if (IsChapterCurrency(type)) {
    // The result is held in a named variable because the loop runs over the list inside it, which
    // has to live until the loop ends.
    if (const auto entry = ChapterEntry(type))
      for (const auto& goods : *entry)
        if (goods)
          ApiHelper::UpdateGoods(static_cast<int32_t>(goods->type), goods->ID,
                                 static_cast<int64_t>(factor * static_cast<float>(goods->count)),
                                 ShowRewardEffectType::Fly);
  } else if (type == RewardType::GetDiamondGod) {
    ApiHelper::UpdateGoods(static_cast<int32_t>(GoodsType::Props), std::string(Constant::Diamond_God),
                           static_cast<int64_t>(factor), ShowRewardEffectType::Slip);
  }
}

// MainEvent listens for this message and then tries to open the next waiting event.
void EmitExecuted() { MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT); }

// The result dialogs' header: the event mantis panel plus the quality plate.
bool FillHeader(const engine::Ref<EventMantis>& panel, const engine::Ref<engine::Image>& qualityBg, int64_t uid) {
  // Returns false when the player does not own this mantis. The result dialogs then stop their
  // Start, so a true result also tells them that a lookup of the same uid succeeds.
  auto mantis = OwnedMantis(uid);
  if (!mantis) {
    Log::Error("不存在的" + std::to_string(uid));
    return false;
  }
  if (EventMantis* p = panel.get()) p->Init(uid);
  // The plate picture is picked by number: quality 3 loads img_xiaoban_pinzhi3.png.
  SetSprite("Common/ImageRes/MantisQuality/img_xiaoban_pinzhi" + std::to_string(mantis->GetRealData()->quality) +
                ".png",
            qualityBg);
  return true;
}

}  // namespace

// ---- the main screen's button ----

void MainEvent::Start() {
  // The listener is removed again in OnDestroy, because the message manager is given this object's
  // raw pointer.
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT, this);
  StartSchedulerOnce(
      [this] {
        // Opening comes before Init on purpose of order: a successful open records the event
        // count, so the Init that follows does not take the same events for new ones.
        OpenEventDialog();
        Init();
      },
      0.5f);
  StartScheduler([this] { Init(); }, 1.f, -1);
}

void MainEvent::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

void MainEvent::MessageCallbackHandler(const std::string& route, const std::any&) {
  // The open is delayed because the message can arrive while a dialog still exists. In Agree, for
  // instance, a currency event emits it inside Execute, before the event dialog is destroyed, and
  // OpenEventDialog would give up at once.
  if (route == Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT) StartSchedulerOnce([this] { OpenEventDialog(); }, 0.3f);
}

// Refreshes the counter and hides the button at zero events, then decides whether to open the
// dialog unasked. With mAutioOpenEventCD at 30, an automatic open sets mEventCD to 30 and the next
// 29 calls stop at the countdown; the 30th brings it to 0 and looks again.
void MainEvent::Init() {
  const int32_t count = static_cast<int32_t>(User().mTrainEventInfos.size());
  SetText(mEventNum, std::to_string(count));
  SetActive(root, count > 0);
  mEventCD -= 1;
  if (mEventCD > 0) return;
  // Checked after the countdown, so the pause keeps running out during a guide and does not start
  // only when the guide ends.
  if (GuideRunning()) return;
  // Only a count above the one recorded at the last open triggers this, so events the player has
  // closed without answering do not keep popping up.
  if (count > mOldEventCount) {
    OpenEventDialog();
    // The pause is set even if OpenEventDialog declined, for example because another dialog was
    // open. The next automatic try then waits the full pause too.
    mEventCD = mAutioOpenEventCD;
  }
}

void MainEvent::OpenEventDialog() {
  // The parameter map is one shared object reused for each open, so old entries are cleared first.
  mOpenParameters->clear();
  auto& events = User().mTrainEventInfos;
  // Gives up silently with no events, during a guide or while a dialog exists. The caller is not
  // told; mOldEventCount then simply stays unchanged.
  if (events.empty() || GuideRunning() || DialogManager::IsDialogExist() ||
      DialogManager::IsDialogExist(std::string(Constant::EventDialog)))
    return;
  (*mOpenParameters)["eventUid"] = events.begin()->first;
  // Recorded only on a real open. Init compares later counts with this one.
  mOldEventCount = static_cast<int32_t>(events.size());
  DialogManager::CreateDialog(std::string(Constant::EventDialog), mOpenParameters, nullptr);
}

void MainEvent::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  OpenEventDialog();
}

// ---- the mantis panel ----

bool EventMantis::Init(int64_t mantisUid) {
  // Stored before the lookup, so ButtonClick refers to the same uid even when this call fails; its
  // own lookup then decides.
  mMantisUid = mantisUid;
  auto mantis = OwnedMantis(mantisUid);
  if (!mantis) {
    Log::Error("不存在的" + std::to_string(mantisUid));
    return false;
  }
  // Most values below come from the computed real data, while the figure's ID and the star quality
  // are read from the mantis itself.
  const auto real = mantis->GetRealData();
  if (MantisUIRoot* figure = mMantisUiRoot.get()) figure->SetMantiParts(mantis->ID, mantis);
  const std::string units = std::to_string(real->specialUnits);
  if (mDiBanImg) RunaHelper::UpdateSprite("Common/ImageRes/MantisQuality/img_dizuo_dizuo" + units + ".png", mDiBanImg, true);
  widgets::ShowSpecialMark(mYiOrZhenImg, real->specialUnits, widgets::OtherKindMark::Show);
  // The cast drops the fraction before formatting, here and for the fight power.
  SetText(mZhiZhiTxt, GameFunction::GetScienceNumber(static_cast<int64_t>(real->finialZiZhi)));
  if (mZhiZiQualityImg)
    RunaHelper::UpdateSprite(
        "Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi" + std::to_string(real->ziZhiScore) + ".png",
        mZhiZiQualityImg, true);
  SetText(mFightTxt, GameFunction::GetScienceNumber(static_cast<int64_t>(real->fightPower)));
  if (mQualityImg)
    RunaHelper::UpdateSprite(
        "Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" + std::to_string(real->quality) + ".png", mQualityImg,
        true);
  SetText(mNameTxt, TranslateText(real->name));
  widgets::ShowStarBadge(mStarQuality, mantis->starQuality);
  return true;
}

void EventMantis::ButtonClick() {
  // The mantis is looked up again by uid, since it may no longer be owned by the time of the
  // click. In that case nothing opens.
  auto mantis = OwnedMantis(mMantisUid);
  if (!mantis) return;
  auto params = std::make_shared<ParamMap>();
  (*params)["MantisBaseInfo"] = mantis;
  DialogManager::CreateDialog(std::string(Constant::MantisMsgDialog), params, nullptr);
}

// ---- the event dialog ----

void EventDialog::Start() {
  // Fills the dialog from the event named by "eventUid" and its table row. A missing event or row
  // is logged and ends the setup early; ButtonClick checks both pointers and then lets any of its
  // buttons just close the dialog.
  const int64_t uid = AnyInt64(GetParameter("eventUid"));
  // Find returns a pointer to the stored shared pointer, so both the pointer and what it holds are
  // tested.
  const auto* found = User().mTrainEventInfos.Find(uid);
  if (!found || !*found) {
    Log::Error("不存在的" + std::to_string(uid));
    return;
  }
  trainEventData = *found;
  mEventData = StaticDataInterface::MantisEvent.GetMantisEvent(trainEventData->eventID);
  if (!mEventData) {
    Log::Error("MantisEvent表中不存在" + std::to_string(trainEventData->eventID));
    return;
  }
  SetText(mDescribe, TranslateText(mEventData->Describe));
  SetText(mRewardDes, TranslateText(mEventData->RewardDes));
  SetText(mOptionDescribe1, TranslateText(mEventData->OptionDescribe1));
  SetText(mOptionDescribe2, TranslateText(mEventData->OptionDescribe2));

  // A mantisUID of 0 marks an event without a mantis. The mantis panel and the currency picture
  // share the place, and exactly one is shown.
  const bool hasMantis = trainEventData->mantisUID != 0;
  SetActive(mEventMantis, hasMantis);
  SetActive(mGoldOrDiamond, !hasMantis);
  if (hasMantis)
    if (EventMantis* panel = mEventMantis.get()) panel->Init(trainEventData->mantisUID);

  const auto type = static_cast<RewardType>(mEventData->RewardType);
  // The big picture goes to the middle and the small one to both buttons, so each currency needs
  // just one call.
  const auto picture = [&](const char* big, const char* small) {
    if (mGoldOrDiamondImage) RunaHelper::UpdateSprite(big, mGoldOrDiamondImage, false);
    if (mGoldOrDiamondImage1) RunaHelper::UpdateSprite(small, mGoldOrDiamondImage1, false);
    if (mGoldOrDiamondImage2) RunaHelper::UpdateSprite(small, mGoldOrDiamondImage2, false);
  };
  switch (type) {
    case RewardType::GetGold: picture("Dialog/Common/Res/img_qiandao_1.png", "Common/ImageRes/Props/gold.png"); break;
    case RewardType::GetDiamond:
      picture("Dialog/Common/Res/img_qiandao_2.png", "Common/ImageRes/Props/zuanshi.png");
      break;
    case RewardType::GetLeaf:  // leaves, not the diamond's pictures: the buttons would read as a diamond cost
      picture("Common/ImageRes/Props/icon_leaf.png", "Common/ImageRes/Props/icon_leaf_s.png");
      break;
    case RewardType::GetExp:
      picture("Dialog/Common/Res/img_qiandao_jingyan.png", "Common/ImageRes/Props/icon_daoju_jingyan.png");
      break;
    case RewardType::GetDiamondGod:
      picture("Dialog/Common/Res/img_qiandao_jinshi.png", "Common/ImageRes/Props/img_tongyong_jinshuye.png");
      break;
    default: break;
  }
  const bool currency = IsChapterCurrency(type) || type == RewardType::GetDiamondGod;
  // These switches follow the reward type, so at most one kind of button content is visible. The
  // amounts below may still hide a currency part again, and therefore have to come later.
  SetActive(mButtonGoldOrDiamond1, currency);
  SetActive(mButtonGoldOrDiamond2, currency);
  SetActive(mGetTalent, type == RewardType::GetTalent);
  SetActive(mTalentUp, type == RewardType::TalentUp);
  SetActive(mQualificationUp, type == RewardType::QualificationUp);
  if (IsChapterCurrency(type)) {
    const auto entry = ChapterEntry(type);
    // A missing list, an empty list or a null first entry all count as 0, which hides the first
    // button's amount on the next line.
    const int64_t count = entry && !entry->empty() && entry->front() ? entry->front()->count : 0;
    SetActive(mButtonGoldOrDiamond1, count != 0);
    // Uses the same multiplication and truncation as GrantCurrency, so display and grant round
    // alike. With a count of 1200, RewardValue1 of 1.5 shows 1800 and RewardValue2 of 0.5 shows
    // 600.
    const auto amount = [count](float factor) {
      return GameFunction::GetScienceNumber(static_cast<int64_t>(factor * static_cast<float>(count)));
    };
    SetText(mGoldOrDiamondNum1, amount(mEventData->RewardValue1));
    SetText(mGoldOrDiamondNum2, amount(mEventData->RewardValue2));
    // Refusing can be worth nothing; the second button then shows no currency instead of a 0.
    if (mEventData->RewardValue2 == 0) SetActive(mButtonGoldOrDiamond2, false);
  } else if (type == RewardType::GetDiamondGod) {
    SetText(mGoldOrDiamondNum1, text::FloatText(mEventData->RewardValue1));
    SetText(mGoldOrDiamondNum2, text::FloatText(mEventData->RewardValue2));
  } else if (type == RewardType::GetTalent && trainEventData->talentInfo) {
    if (SkillItemUI* item = TalentItemUI.get()) item->Init(*trainEventData->talentInfo, true);
  }

  // Advertisements to the next milestone; with none left the counter is hidden.
  const int64_t ads = User().mTrainEventAdsTimes;
  // A negative result means no further milestone. With 3 advertisements watched and the next
  // milestone at 5, the counter shows 2.
  const int64_t next = StaticDataInterface::AdsCountReward.GetNextTimes(ads);
  SetActive(AdNum, next >= 0);
  if (next >= 0) SetText(AdNum, std::to_string(next - ads));

  const auto unlock = StaticDataInterface::Chapter.GetUnlockQuality(User().mChapterID);
  // The last unlocked quality picks the picture and the star number, with 107 as fallback for an
  // empty list. Values below 100 use picture 100 and show the difference as stars: 97 gives
  // picture 100 and 3 stars. A value of 103 gives picture 103 and a star number of -3, which the
  // check below hides.
  const int b = unlock.empty() ? 107 : unlock.back();
  if (QualityTextImage)
    RunaHelper::UpdateSprite("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" + std::to_string(b > 100 ? b : 100) +
                                 ".png",
                             QualityTextImage, false);
  SetText(mStarQuality, std::to_string(100 - b));
  // The parent object is switched rather than the text, so everything under it disappears along
  // with the number.
  if (engine::Text* star = mStarQuality.get())
    if (engine::Transform* parent = star->transform()->parent()) parent->gameObject()->SetActive(100 - b > 0);

  // Run once right away, since the scheduled call comes only after a second. The repeats keep the
  // count and the remaining time current while the dialog is open.
  FreeCountInit();
  StartScheduler([this] { FreeCountInit(); }, 1.f, -1);
  if (User().mTrainEventPointCount <= 0)
    DataAnalyticsManager::OnRewardVideoButtonShow(DataConstant::AdPosition_GetEventPointCount);
}

// With a maximum of 5 and 2 points left, this shows 2/5 and the time to the next point; at 5/5 the
// time is blank. The free mark shows from one point up. At zero the advertisement mark replaces
// it, but only if advertisements are open, so neither may be visible.
void EventDialog::FreeCountInit() {
  UserModel& user = User();
  const int max = StaticDataInterface::Configs.GetIntDataById("EventPointMax");
  SetText(mFreeNum, GameFunction::GetTranslationText("免费次数{level}", "{level}",
                                                     std::to_string(user.mTrainEventPointCount) + "/" +
                                                         StaticDataInterface::Configs.GetDataById("EventPointMax")));
  if (user.mTrainEventPointCount < max)
    SetText(mFreeTime, GameFunction::GetTranslationText("{level}后次数+1", "{level}",
                                                        Utils::GetTimeMS(user.mTrainEventPointDownTime)));
  else
    SetText(mFreeTime, "");
  SetActive(Ad, GameFunction::AdsIsOpen() && user.mTrainEventPointCount < 1);
  SetActive(Free, user.mTrainEventPointCount > 0);
}

void EventDialog::ButtonClick(const std::string& param) {
  // Unknown parameters are dropped before the click sound plays.
  if (param != "agree" && param != "disagree" && param != "Close") return;
  UiHooks::PlayDefaultClickSound();
  // Agree and Disagree use both pointers without testing them, so this check has to stay in front.
  if (!trainEventData || !mEventData) {
    DialogManager::DestroyDialog(this);
    return;
  }
  if (param == "agree") Agree();
  else if (param == "disagree") Disagree();
  else DialogManager::DestroyDialog(this);
}

// Takes the offer by one of two ways: with a point left it executes at once, otherwise only after
// a rewarded video. The result dialogs get their data through mResultParameters, which Execute
// completes.
void EventDialog::Agree() {
  mResultParameters->clear();
  (*mResultParameters)["mantisUid"] = trainEventData->mantisUID;
  // Stored as a TalentInfo value, not as a pointer, because UpMantisTalentDialog asks for exactly
  // that type.
  if (trainEventData->talentInfo) (*mResultParameters)["talentInfo"] = *trainEventData->talentInfo;
  if (User().mTrainEventPointCount >= 1) {
    // A refused follow-up keeps the event, so the dialog stays to be refused or closed.
    if (Execute(trainEventData, mEventData, mResultParameters, false)) DialogManager::DestroyDialog(this);
    return;
  }
  if (!GameFunction::AdsIsOpen()) {
    DialogManager::AddTipDialog("请等待次数恢复");
    return;
  }
  // A follow-up that would be refused must not cost a video either.
  if (const std::string tip = ApiHelper::TrainEventFollowUpRefusal(trainEventData->eventUID); !tip.empty()) {
    DialogManager::AddTipDialog(tip);
    return;
  }
  // The video callback runs later, so it holds a Ref and checks it instead of using this.
  engine::Ref<EventDialog> self(this);
  GameFunction::ShowRewardAd(DataConstant::AdPosition_GetEventPointCount, [self] {
    EventDialog* d = self.get();
    if (!d) return;
    // Destroying frees the dialog: what the execution needs is taken first.
    const auto event = d->trainEventData;
    const Static_MantisEvent_t* row = d->mEventData;
    // Copying the shared pointer keeps the parameter map alive after the dialog is gone; the event
    // is kept the same way.
    const auto params = d->mResultParameters;
    // The dialog goes first, then the point is added, then the event is executed as an
    // advertisement one. Nothing after this line may use d.
    DialogManager::DestroyDialog(d);
    User().UpdateTrainPoint(1);
    Execute(event, row, params, true);
    ApiHelper::AddTrainAdsTimes(1, [](int32_t code, const ApiHelper::GoodsList& goods) {
      if (code == 0) GameFunction::OpenRewardDialog(goods);
    });
  });
}

// Carries out the agreed event and opens the fitting result dialog. It works only on its
// arguments, because after a video the dialog no longer exists. The return value is true only if
// the callback reported code 0 before ExectTrainEvent returned; Agree closes the dialog on that.
bool EventDialog::Execute(const std::shared_ptr<TrainEventInfo>& event, const Static_MantisEvent_t* row,
                          const std::shared_ptr<ParamMap>& params, bool isAds) {
  // The talent and qualification dialogs receive this as "callBack", so the next event is
  // announced when the player leaves the result and not while it is still on screen.
  const std::function<void()> callBack = [] { EmitExecuted(); };
  bool taken = false;
  // Option 1 stands for agreeing; Disagree passes 2.
  ApiHelper::ExectTrainEvent(event->eventUID, 1, isAds, [event, row, params, callBack, &taken](int32_t code) {
    if (code != 0) return;
    taken = true;
    const auto type = static_cast<RewardType>(row->RewardType);
    const auto open = [&](std::string_view path) {
      DialogManager::CreateDialog(std::string(path), params, nullptr);
    };
    switch (type) {
      case RewardType::GetTalent:
        if (!event->talentInfo) return;
        ApiHelper::AddMantisTalent(event->mantisUID, event->talentInfo->Id, event->talentInfo->level,
                                   [&](int32_t c) {
                                     if (c != 0) return;
                                     (*params)["isGet"] = true;
                                     (*params)["callBack"] = callBack;
                                     open(Constant::UpMantisTalentDialog);
                                   });
        break;
      case RewardType::TalentUp:
        if (!event->talentInfo) return;
        // The parameters still hold the talent's level from before the raise, as copied in Agree.
        // UpMantisTalentDialog relies on that to show the old level beside level + 1.
        ApiHelper::UpLevelMyMantisTalent(event->mantisUID, event->talentInfo->Id, [&](int32_t c) {
          if (c != 0) return;
          (*params)["isGet"] = false;
          (*params)["callBack"] = callBack;
          open(Constant::UpMantisTalentDialog);
        });
        break;
      // Nothing is forgotten yet at this point. The player picks the talent in the next dialog,
      // which makes the removal call itself.
      case RewardType::TalentForget:
        (*params)["callBack"] = callBack;
        open(Constant::ThrowMantisTalentDialog);
        break;
      case RewardType::QualificationUp: {
        auto mantis = OwnedMantis(event->mantisUID);
        const float value = GameFunction::GetTrainEventMantisAddZiZhiValue(mantis.get());
        // The amount reported back is passed on, not the requested value. It is stored as a float,
        // the type UpMantisQualificationDialog looks for.
        ApiHelper::UpMyMantisZiZhi(event->mantisUID, value, [&](int32_t c, float added) {
          if (c != 0) return;
          (*params)["zizhi"] = added;
          (*params)["callBack"] = callBack;
          open(Constant::UpMantisQualificationDialog);
        });
        break;
      }
      // Currency events open no result dialog that could call back later, so the message is sent
      // here directly after the grant.
      default:
        GrantCurrency(type, row->RewardValue1);
        EmitExecuted();
        break;
    }
  });
  return taken;
}

// Refuses the event and grants the second reward value. If the call is refused, the dialog stays
// open and nothing is granted.
void EventDialog::Disagree() {
  // Type and factor are copied out first, so the callback needs the dialog only for closing it.
  const auto type = static_cast<RewardType>(mEventData->RewardType);
  const float factor = mEventData->RewardValue2;
  engine::Ref<EventDialog> self(this);
  ApiHelper::ExectTrainEvent(trainEventData->eventUID, 2, false, [self, type, factor](int32_t code) {
    if (code != 0) return;
    GrantCurrency(type, factor);
    // Closed before the message goes out, so the answered event's dialog is no longer in use when
    // MainEvent reacts.
    if (EventDialog* d = self.get()) DialogManager::DestroyDialog(d);
    EmitExecuted();
  });
}

// ---- result dialogs ----

void UpMantisTalentDialog::Start() {
  if (!FillHeader(mEventMantis, mQualityBgImg, AnyInt64(GetParameter("mantisUid")))) return;
  // info points into this local copy, so the variable has to outlive every use of it below.
  const std::any talent = GetParameter("talentInfo");
  const auto* info = std::any_cast<TalentInfo>(&talent);
  const std::any get = GetParameter("isGet");
  // A missing or differently typed "isGet" counts as false and selects the old and new pair.
  const bool isGet = std::any_cast<bool>(&get) && std::any_cast<bool>(get);
  SetActive(mSingleTalentObj, isGet);
  SetActive(mMultTalentObj, !isGet);
  if (!info) return;
  if (isGet) {
    if (SkillItemUI* item = mGetSkillItemUi.get()) item->Init(*info, true);
  } else {
    if (SkillItemUI* item = mOldSkillItemUi.get()) item->Init(info->Id, info->level, true);
    // For a stored level of 2 the pair shows 2 and 3.
    if (SkillItemUI* item = mNewSkillItemUi.get()) item->Init(info->Id, info->level + 1, true);
  }
}

void UpMantisTalentDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  // Read before DestroyDialog, because the parameters belong to the dialog, and called after it,
  // so the listener acts once this dialog has been told to close.
  const auto callBack = AnyCallBack(GetParameter("callBack"));
  DialogManager::DestroyDialog(this);
  if (callBack) callBack();
}

void UpMantisQualificationDialog::Start() {
  if (!FillHeader(mEventMantis, mQualityBgImg, AnyInt64(GetParameter("mantisUid")))) return;
  const std::any zizhi = GetParameter("zizhi");
  // A missing value, or one not stored as float, shows as 0.
  const float added = std::any_cast<float>(&zizhi) ? std::any_cast<float>(zizhi) : 0.f;
  // Rounded down to a whole number: 12.7 shows 12.
  SetText(mZhiZhiAddTxt, std::to_string(static_cast<int64_t>(std::floor(added))));
}

// Follows the same order as the talent dialog: fetch the callback, close, then call it.
void UpMantisQualificationDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  const auto callBack = AnyCallBack(GetParameter("callBack"));
  DialogManager::DestroyDialog(this);
  if (callBack) callBack();
}

// Puts one talent in each slot and preselects the first, so a choice exists before the player
// touches anything.
void ThrowMantisTalentDialog::Start() {
  mMantisUid = AnyInt64(GetParameter("mantisUid"));
  if (!FillHeader(mEventMantis, mQualityBgImg, mMantisUid)) return;
  // Needs no null check of its own, because FillHeader has just found this mantis.
  auto mantis = OwnedMantis(mMantisUid);
  size_t i = 0;
  for (const auto& [id, talent] : mantis->talentInfos) {
    // Talents beyond the last slot are not shown: with 8 talents and 6 slots the first 6 appear.
    if (i >= mSkillItemUis.size()) break;
    if (SkillItemUI* item = mSkillItemUis[i].get()) {
      item->gameObject()->SetActive(true);
      // An entry without talent data counts as level 1. The preselection below uses the same
      // fallback, since ClickCallBack compares levels.
      item->Init(id, talent ? talent->level : 1,
                 [this](const std::string& talentID, int level) { ClickCallBack(talentID, level); });
      SetActive(item->mLightObj, false);
    }
    // Counted even if the slot reference was empty, so each talent keeps its own position and the
    // hiding loop starts behind the last one used.
    ++i;
  }
  for (size_t k = i; k < mSkillItemUis.size(); ++k) SetActive(mSkillItemUis[k], false);
  if (!mantis->talentInfos.empty()) {
    const auto& [id, talent] = *mantis->talentInfos.begin();
    ClickCallBack(id, talent ? talent->level : 1);
  }
}

void ThrowMantisTalentDialog::ClickCallBack(const std::string& talentID, int level) {
  // The old light is switched off before mChooseTalentID is overwritten, as the old ID is what
  // finds it.
  for (const auto& ref : mSkillItemUis)
    if (SkillItemUI* item = ref.get(); item && item->CurSkillID() == mChooseTalentID) SetActive(item->mLightObj, false);
  mChooseTalentID = talentID;
  for (const auto& ref : mSkillItemUis) {
    SkillItemUI* item = ref.get();
    // Hidden slots are skipped, and both ID and level must match. The search stops at the first
    // hit, so one slot at most is lit by a click.
    if (item && item->gameObject()->activeSelf() && item->CurLevel() == level && item->CurSkillID() == talentID) {
      SetActive(item->mLightObj, true);
      break;
    }
  }
}

void ThrowMantisTalentDialog::ButtonClick(const std::string& param) {
  if (param == "Close") {
    UiHooks::PlayDefaultClickSound();
    DialogManager::DestroyDialog(this);
  } else if (param == "ThrowTalent") {
    UiHooks::PlayDefaultClickSound();
    // The confirmation and the removal answer both come later, so each checks through this Ref
    // whether the dialog still exists.
    engine::Ref<ThrowMantisTalentDialog> self(this);
    DialogManager::AddPopDialog(
        "是否确定遗忘?",
        [self] {
          ThrowMantisTalentDialog* d = self.get();
          if (!d) return;
          // On a failed removal the dialog stays open and the choice is kept. After success the
          // dialog is destroyed, and the event is reported from OnDestroy.
          ApiHelper::RemoveMyMantisTalent(d->mMantisUid, d->mChooseTalentID, [self](int32_t code) {
            if (code != 0) return;
            DialogManager::AddTipDialog("遗弃天赋成功");
            if (ThrowMantisTalentDialog* dd = self.get()) DialogManager::DestroyDialog(dd);
          });
        },
        [] {});
  }
}

// Closing by any way reports the event as handled.
void ThrowMantisTalentDialog::OnDestroy() {
  // The flag is set before the callback runs, so a second pass through here, even one caused by
  // the callback, does not report the event twice.
  if (mCalledBack) return;
  mCalledBack = true;
  if (const auto callBack = AnyCallBack(GetParameter("callBack"))) callBack();
}

}  // namespace game
