// Train events: offers drawn by weight among the rows the player's mantises qualify for, kept
// valid while mantises change, executed by the event screen; train points and the
// advertisement-count reward.
#include <algorithm>

#include "game/core/IdGenerater.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/model/ActionHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/OwnedMantis.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticAdsCountReward.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisBreed.hpp"
#include "game/staticdata/StaticMantisEvent.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticQuality.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

using model::User;

// Expects a list with entries. AddTrainEvent filters out reward types without a fitting mantis,
// and AddTrainAdsTimes tests its candidates before the call.
template <class T>
T Pick(const std::vector<T>& list) {
  return RandomHelper::RandomItem(list, 0, -1);
}

// The event no longer fits its mantis; an unknown mantis or row leaves it pending.
bool NoLongerApplies(const TrainEventInfo& event, int32_t rewardType) {
  // CheckTrainEvent uses this to clear offers that a change to the mantis has overtaken. It is
  // milder than TrainEventFollowUpRefusal, which turns a missing mantis or quality row into a
  // refusal.
  const auto* found = User().mMyMantisInfos.Find(event.mantisUID);
  if (!found || !*found) return false;
  const MyMantisInfo& mantis = **found;
  const auto* q = RealQualityRow(mantis);
  switch (static_cast<RewardType>(rewardType)) {
    case RewardType::GetTalent:
      return q && static_cast<int32_t>(mantis.talentInfos.size()) >= q->MaxTalentNum;
    case RewardType::TalentUp: {
      if (!event.talentInfo) return false;
      // The offer names one talent, so it lapses when the mantis no longer holds that talent or
      // has it at the top level. Other talents do not matter.
      const auto* held = mantis.talentInfos.Find(event.talentInfo->Id);
      return !held || !*held ||
             (*held)->level >= StaticDataInterface::Configs.GetIntDataById("TalentMaxLevel");
    }
    case RewardType::TalentForget: return mantis.talentInfos.empty();
    case RewardType::QualificationUp:
      // The room for extra aptitude is the gap between the two row values. With LastAptitudeMax
      // 120 and QualityAptitude 100, the offer lapses at an extra of 20.
      return q && mantis.extraZiZhi >= static_cast<float>(q->LastAptitudeMax - q->QualityAptitude);
    default: return false;
  }
}

}  // namespace

// ---- rules ----

float GameFunction::GetTrainEventMantisAddZiZhiValue(const MantisBaseInfo* mantisInfo) {
  // Missing input or a missing row gives 0, which callers can treat as no raise.
  if (!mantisInfo) return 0.f;
  const auto* q = RealQualityRow(*mantisInfo);
  if (!q) return 0.f;
  const auto* t = StaticDataInterface::MantisType.GetMantisType(mantisInfo->ID);
  const auto* b = StaticDataInterface::MantisBreed.GetBreed(t->Quality + mantisInfo->starQuality,
                                                            GetMantisZiZhiScore(mantisInfo));
  if (!b) return 0.f;
  const float half = b->PromoteQualificationsMax * 0.5f;
  const float room = static_cast<float>(q->LastAptitudeMax - q->QualityAptitude);
  // The raise is half the row's maximum, cut to the room left. With a maximum of 10 and room of
  // 20, an extra of 12 gets the full 5, while an extra of 17 gets 3, because 17 + 5 would pass the
  // cap. At 20 the raise is 0.
  return mantisInfo->extraZiZhi + half >= room ? room - mantisInfo->extraZiZhi : half;
}

// ---- state operations ----

void UserModel::AddTrainEvent() {
  // Offers to add a talent, raise a talent or raise aptitude draw on this ranked list. The list
  // for forgetting a talent is built without it, so it is not tied to the ranking.
  const auto ranked = GameFunction::GetMantisByFinialZiZhi(5);
  const auto canAdd = GameFunction::GetCanAddTalentMyMantisInfo(ranked);
  const auto canRemove = GameFunction::GetCanRemoveTalentMyMantisInfo();
  const auto canUp = GameFunction::GetCanUpLevelTalentMyMantisInfo(ranked);
  const auto canZiZhi = GameFunction::GetCanAddZiZhiMyMantisInfo(ranked);

  std::vector<const Static_MantisEvent_t*> rows;
  std::vector<int> weights;
  for (const auto& row : StaticDataInterface::MantisEvent.GetAllDatas()) {
    if (row.Unlock > mChapterID) continue;
    bool eligible = true;
    // A reward type that needs a mantis takes part only if at least one mantis qualifies, so the
    // picks below have something to choose from. Other types need no mantis and are eligible as
    // soon as the chapter is reached.
    switch (static_cast<RewardType>(row.RewardType)) {
      case RewardType::GetTalent: eligible = !canAdd.empty(); break;
      case RewardType::TalentUp: eligible = !canUp.empty(); break;
      case RewardType::TalentForget: eligible = !canRemove.empty(); break;
      case RewardType::QualificationUp: eligible = !canZiZhi.empty(); break;
      default: break;
    }
    if (!eligible) continue;
    rows.push_back(&row);
    // Both lists grow together, so the index drawn from the weights is also the index of the row.
    weights.push_back(row.TriggerWeight);
  }
  // With no eligible row, no event is made and the data stays unmarked. The weighted draw below
  // relies on there being an entry.
  if (rows.empty()) return;
  const Static_MantisEvent_t& row = *rows[static_cast<size_t>(RandomHelper::RandomWeightsIndex(weights))];

  auto event = std::make_shared<TrainEventInfo>();
  event->eventUID = IdGenerater::GenerateId();
  event->eventID = row.BubbleId;
  // The reward type and counts are copied from the row, so the event carries what it offers
  // without another table lookup.
  event->rewardType = row.RewardType;
  event->selectRewardCount = row.RewardValue1;
  event->cancleRewardCount = row.RewardValue2;
  switch (static_cast<RewardType>(row.RewardType)) {
    case RewardType::GetTalent: {
      event->mantisUID = Pick(canAdd);
      const auto* mantis = mMyMantisInfos.Find(event->mantisUID);
      // The talent is drawn now and stored with the event, so the offer stays the same until it is
      // answered.
      event->talentInfo = GameFunction::GetMyMantisRandomTalent(mantis ? mantis->get() : nullptr);
      break;
    }
    case RewardType::TalentUp: {
      std::vector<int64_t> uids;
      for (const auto& [uid, ids] : canUp) uids.push_back(uid);
      // The mantis is drawn first and one of its talents second, so the number of talents a mantis
      // has does not change its own chance.
      event->mantisUID = Pick(uids);
      const std::string id = Pick(*canUp.Find(event->mantisUID));
      // A new object holds the id and the level at this moment. Raising the talent on the mantis
      // later does not alter the stored offer.
      auto talent = std::make_shared<TalentInfo>();
      talent->Id = id;
      if (const auto* mantis = mMyMantisInfos.Find(event->mantisUID); mantis && *mantis)
        if (const auto* held = (*mantis)->talentInfos.Find(id); held && *held) talent->level = (*held)->level;
      event->talentInfo = talent;
      break;
    }
    case RewardType::TalentForget: event->mantisUID = Pick(canRemove); break;
    case RewardType::QualificationUp: event->mantisUID = Pick(canZiZhi); break;
    // 0 stands for an event that concerns no mantis.
    default: event->mantisUID = 0; break;
  }
  mTrainEventInfos[event->eventUID] = event;
  mDataIsChanged = true;
}

void UserModel::CheckTrainEvent() {
  if (mTrainEventInfos.empty()) return;
  std::vector<int64_t> drop;
  // An event whose row is missing is kept, as is one whose mantis is unknown. The uids are
  // gathered first and erased afterwards, so the map is not changed while it is walked.
  for (const auto& [uid, event] : mTrainEventInfos) {
    if (!event) continue;
    const auto* row = StaticDataInterface::MantisEvent.GetMantisEvent(event->eventID);
    if (row && NoLongerApplies(*event, row->RewardType)) drop.push_back(uid);
  }
  for (int64_t uid : drop) mTrainEventInfos.Erase(uid);
  mDataIsChanged = true;
}

void UserModel::RemoveTrainEvent(int64_t eventID) {
  // -1 clears the whole map. Other values are matched against the map key, which is the event's
  // eventUID and not its table id, and the data is marked only if an entry was removed.
  if (eventID == -1) {
    mTrainEventInfos.clear();
    mDataIsChanged = true;
  } else if (mTrainEventInfos.Erase(eventID)) {
    mDataIsChanged = true;
  }
}

// Takes negative amounts for spending and applies no bounds of its own. ExectTrainEvent checks for
// a point before it passes -1.
void UserModel::UpdateTrainPoint(int64_t value) {
  mTrainEventPointCount += value;
  mDataIsChanged = true;
}

void UserModel::AddTrainEventAdsTimes(int32_t times) {
  mTrainEventAdsTimes += times;
  mDataIsChanged = true;
}

// ---- player actions ----

std::string ApiHelper::TrainEventFollowUpRefusal(int64_t eventUID) {
  // An empty string means no objection. An unknown event also returns it, so ExectTrainEvent tests
  // for the event before asking.
  const auto* found = User().mTrainEventInfos.Find(eventUID);
  if (!found || !*found) return {};
  const TrainEventInfo& event = **found;
  const auto type = static_cast<RewardType>(event.rewardType);
  // Reward types that do not change a mantis have no follow-up to refuse.
  if (type != RewardType::GetTalent && type != RewardType::TalentUp && type != RewardType::TalentForget &&
      type != RewardType::QualificationUp)
    return {};
  const auto* owned = User().mMyMantisInfos.Find(event.mantisUID);
  if (!owned || !*owned) return "不存在的螳螂";
  const MyMantisInfo& mantis = **owned;
  switch (type) {
    case RewardType::GetTalent: {
      const auto* q = RealQualityRow(mantis);
      // Without a quality row the limit counts as 0, which refuses even a mantis with no talents.
      if (static_cast<int32_t>(mantis.talentInfos.size()) >= (q ? q->MaxTalentNum : 0)) return "螳螂天赋已满";
      return {};
    }
    case RewardType::TalentUp: {
      const auto* held = event.talentInfo ? mantis.talentInfos.Find(event.talentInfo->Id) : nullptr;
      if (!held || !*held) return "不存在的天赋";
      if ((*held)->level >= StaticDataInterface::Configs.GetIntDataById("TalentMaxLevel")) return "天赋已满级";
      return {};
    }
    case RewardType::TalentForget: return mantis.talentInfos.empty() ? "不存在的天赋" : std::string();
    default:
      // At the cap the raise would answer done with nothing added, which still costs the point.
      return GameFunction::MantisExtraZiZhiIsMax(&mantis) >= 0.f ? "螳螂资质已达最大" : std::string();
  }
}

// The analytics report takes no fields yet, so the advertisement flag goes nowhere.
void ApiHelper::ExectTrainEvent(int64_t eventUID, int32_t selectIndex, bool /*isAds*/,
                                std::function<void(int32_t)> callBack) {
  UserModel& user = User();
  // Each refusal in this method comes before the first state change, so the event and the point
  // are still there afterwards.
  if (!user.mTrainEventInfos.Contains(eventUID)) {
    if (callBack) callBack(10);
    return;
  }
  // Index 1 agrees. Another index declines, which removes the event and costs no point.
  const bool agree = selectIndex == 1;
  // Agreeing needs a point at hand (the advertisement path adds its point first); the event stays.
  if (agree && user.mTrainEventPointCount < 1) {
    if (callBack) callBack(10);
    return;
  }
  // A follow-up that would be refused must not eat the event and the point first.
  if (agree) {
    if (const std::string tip = TrainEventFollowUpRefusal(eventUID); !tip.empty()) {
      DialogManager::AddTipDialog(tip);
      if (callBack) callBack(10);
      return;
    }
  }
  // The event is removed and the point taken before the callback, which therefore sees the new
  // state. The reward is not applied here: code 0 tells the caller to carry it out.
  user.RemoveTrainEvent(eventUID);
  if (agree) user.UpdateTrainPoint(-1);
  if (callBack) callBack(0);
  AnalyticsSeam::Get().TrainEvent();
}

void ApiHelper::AddTrainAdsTimes(int32_t times, GoodsCallback callBack) {
  UserModel& user = User();
  user.AddTrainEventAdsTimes(times);
  // The new total has to match an entry in the reward table. The count is already raised at this
  // point and stays raised when no reward follows.
  if (StaticDataInterface::AdsCountReward.IsHasTimes(user.mTrainEventAdsTimes)) {
    const auto unlocked = StaticDataInterface::Chapter.GetUnlockQuality(user.mChapterID);
    if (!unlocked.empty()) {
      // Takes the last entry of the unlocked qualities; an empty list was ruled out above.
      const int q = unlocked.back();
      const auto candidates = StaticDataInterface::MantisType.GetMantisTypeByQuality(
          q, static_cast<int>(MantisKind::Zhen), static_cast<int>(MantisReleaseType::None));
      if (!candidates.empty()) {
        const auto* type = Pick(candidates);
        // A quality below 100 is passed on as its distance to 100, so 3 gives -97; from 100 up the
        // value is 0. Without goods in return, control drops to the answer below.
        if (auto goods = AddMyMantisByReward(type->Id, MantisPlace::Breed, q < 100 ? q - 100 : 0)) {
          if (callBack) callBack(0, {goods});
          return;
        }
      }
    }
  }
  // Shared end for a total without a reward, no unlocked quality, no candidate and no goods. Code
  // 10 can therefore simply mean that no reward is due at this count.
  if (callBack) callBack(10, {});
}

}  // namespace game
