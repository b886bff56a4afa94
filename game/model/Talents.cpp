// Talents and aptitude of owned mantises, and devouring in the talent canteen.
#include <algorithm>
#include <vector>

#include "game/core/RandomHelper.hpp"
#include "game/model/ActionHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/OwnedMantis.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticQuality.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

using model::User;

using model::RefuseCode;

// One talent of the highest level among the eaten mantis's talents that the main lacks or holds
// lower: a held id takes that level, a new id joins only below the quality's talent limit.
// Only talents that can actually pass on are drawn from, so a full main never draws a new id.
void InheritSureTalent(MyMantisInfo& main, const MyMantisInfo& eaten) {
  // A main without a quality row, or with a non-positive MaxTalentNum, gets a limit of 0. Room is
  // then false, so only talents it already holds can still rise.
  const auto* quality = RealQualityRow(main);
  const size_t limit = quality && quality->MaxTalentNum > 0 ? static_cast<size_t>(quality->MaxTalentNum) : 0;
  const bool room = main.talentInfos.size() < limit;
  std::vector<std::shared_ptr<TalentInfo>> offered;
  // With a limit of 3, a main holding A at 1 and B at 2 and an eaten mantis with A at 3, C at 3
  // and D at 1, all three are offered. If the limit were 2, C and D would drop out here and A
  // would be the sure pick.
  for (const auto& [id, talent] : eaten.talentInfos) {
    if (!talent) continue;
    const auto* held = main.talentInfos.Find(id);
    const bool isHeld = held && *held;
    if (isHeld ? (*held)->level < talent->level : room) offered.push_back(talent);
  }
  if (offered.empty()) return;
  // The highest level is taken from the offered talents, not from everything the eaten mantis has.
  // A top talent that main cannot use must not hide a lower one that it can.
  int32_t top = offered.front()->level;
  for (const auto& t : offered) top = std::max(top, t->level);
  std::vector<std::shared_ptr<TalentInfo>> best;
  for (const auto& t : offered)
    if (t->level == top) best.push_back(t);
  // Several talents can share the top level, so one of them is drawn at random. The list cannot be
  // empty here, because offered was not.
  const auto sure = RandomHelper::RandomItem(best, 0, -1);
  // A held id keeps its own record and only takes the level. A new id gets a copied TalentInfo, so
  // the two mantises never share one record.
  if (auto* held = main.talentInfos.Find(sure->Id); held && *held)
    (*held)->level = sure->level;
  else
    main.talentInfos[sure->Id] = std::make_shared<TalentInfo>(*sure);
}

}  // namespace

// ---- state operations ----

void UserModel::AddMyMantisTalent(int64_t mantisUID, const std::string& talentID, int32_t level) {
  auto mantis = OwnedMantis(mantisUID);
  // Six entries is a fixed ceiling that ignores quality. The tighter limit from the quality row is
  // tested by ApiHelper::AddMantisTalent before it calls this.
  if (!mantis || mantis->talentInfos.size() > 5) return;
  if (auto* held = mantis->talentInfos.Find(talentID); held && *held) {
    // A held talent only ever goes up here: adding level 3 over level 2 gives 3, while adding
    // level 1 leaves 2.
    if (level > (*held)->level) (*held)->level = level;
  } else {
    auto talent = std::make_shared<TalentInfo>();
    talent->Id = talentID;
    talent->level = level;
    mantis->talentInfos[talentID] = talent;
  }
  // Pending train events that no longer apply are dropped by the train-event rules.
  CheckTrainEvent();
  ClearMyMantisCacheData(mantisUID);
  mDataIsChanged = true;
}

// Removing an id the mantis does not hold returns early, so neither the cached values nor the
// changed flag are touched.
void UserModel::RemoveMyMantisTalent(int64_t mantisUID, const std::string& talentID) {
  auto mantis = OwnedMantis(mantisUID);
  if (!mantis || !mantis->talentInfos.Erase(talentID)) return;
  CheckTrainEvent();
  ClearMyMantisCacheData(mantisUID);
  mDataIsChanged = true;
}

// Raises the talent by one with no upper bound of its own. TalentMaxLevel is enforced in
// ApiHelper::UpLevelMyMantisTalent, so a caller that comes straight here has to check it first.
void UserModel::UpLevelMyMantisTalent(int64_t mantisUID, const std::string& talentID) {
  auto mantis = OwnedMantis(mantisUID);
  if (!mantis) return;
  auto* held = mantis->talentInfos.Find(talentID);
  if (!held || !*held) return;
  (*held)->level += 1;
  CheckTrainEvent();
  ClearMyMantisCacheData(mantisUID);
  mDataIsChanged = true;
}

// Adds value as it is given. Cutting it down to the remaining headroom is done by
// ApiHelper::UpMyMantisZiZhi, which passes on the reduced amount.
void UserModel::UpMyMantisZiZhi(int64_t mantisUID, float value) {
  auto mantis = OwnedMantis(mantisUID);
  if (!mantis) return;
  mantis->extraZiZhi += value;
  CheckTrainEvent();
  ClearMyMantisCacheData(mantisUID);
  mDataIsChanged = true;
}

// Feeds the second mantis to the first. Everything that reads the eaten mantis, meaning the sure
// talent, the molt chance and its GetEclosion, has to come before RemoveMyMantis, since
// GetYuHuaProbability looks both up again by UID.
void UserModel::StartSwallowMantis(int64_t myMantisUID1, int64_t myMantisUID2, bool isAd, bool isGuide) {
  auto main = OwnedMantis(myMantisUID1);
  auto eaten = OwnedMantis(myMantisUID2);
  if (!main || !eaten || main == eaten) return;
  // The advertisement's promise: one of the eaten mantis's best talents passes on for sure.
  if (isAd) InheritSureTalent(*main, *eaten);
  // Only a mantis that has never molted can molt here. One that already has still eats and may
  // still take the sure talent, but gains no yuhuaTotal.
  if (main->moltTimes <= 0) {
    RunningManager* running = RunningManager::Instance;
    const auto molt = [&] {
      main->yuhuaTotal = 0;
      main->moltTimes += 1;
    };
    // The GM switch works once: the next forced molt clears it, even when the guide was what
    // forced the molt.
    if ((running && running->GMNextMantisIsMolt) || isGuide) {
      molt();
      if (running) running->GMNextMantisIsMolt = false;
    } else {
      const float p = GameFunction::GetYuHuaProbability(myMantisUID1, myMantisUID2);
      const float r = RandomHelper::RandomRange(0.f, 1.f);
      if (p >= r) {
        molt();
      } else if (const auto* q = RealQualityRow(*eaten)) {
        // A failed roll is not lost, because the eaten mantis's GetEclosion stays in yuhuaTotal
        // and lifts the next chance. With EclosionValue 200, TemporaryEclosion 10 and two meals
        // worth 20 each, the chance goes from 30/200 = 0.15 to 50/200 = 0.25. A molt sets the
        // total back to 0.
        main->yuhuaTotal += q->GetEclosion;
      }
    }
  }
  ClearMyMantisCacheData(myMantisUID1);
  // The book keeps the type's best molt count; without this it would read 0 for good.
  UpdateSampleMantisInfo(main.get());
  RemoveMyMantis(myMantisUID2);
  AnalyticsSeam::Get().TunShiFinished();
  mDataIsChanged = true;
}

// Passes on talents by a separate roll for each one, and takes the molt chance from talent levels
// instead of yuhuaTotal. As in StartSwallowMantis, the eaten mantis is removed only after its
// talents have been read.
void UserModel::InheritMantisTalent(int64_t myMantisUID1, int64_t myMantisUID2, bool isAd, bool isGuide) {
  auto main = OwnedMantis(myMantisUID1);
  auto eaten = OwnedMantis(myMantisUID2);
  if (!main || !eaten || main == eaten) return;
  // Summed before any talent passes on, so the molt ratio below rests on the levels main had
  // before the meal.
  int32_t levelSum = 0;
  for (const auto& [id, talent] : main->talentInfos)
    if (talent) levelSum += talent->level;
  // What the eaten mantis could still teach: talents the main lacks or holds lower.
  std::vector<std::shared_ptr<TalentInfo>> offered;
  for (const auto& [id, talent] : eaten->talentInfos) {
    if (!talent) continue;
    const auto* held = main->talentInfos.Find(id);
    if (!held || !*held || (*held)->level < talent->level) offered.push_back(talent);
  }
  const auto* quality = RealQualityRow(*main);
  const size_t limit = quality && quality->MaxTalentNum > 0 ? static_cast<size_t>(quality->MaxTalentNum) : 0;
  // The size is tested at the moment of each transfer, because earlier transfers may have used up
  // the free slots. Raising a held talent needs no slot and works on a full main too.
  const auto inherit = [&](const TalentInfo& talent) {
    if (auto* held = main->talentInfos.Find(talent.Id); held && *held) {
      (*held)->level = talent.level;
    } else if (main->talentInfos.size() < limit) {
      main->talentInfos[talent.Id] = std::make_shared<TalentInfo>(talent);
    }
  };
  if ((isAd || isGuide) && !offered.empty()) {
    int32_t top = offered.front()->level;
    for (const auto& t : offered) top = std::max(top, t->level);
    std::vector<std::shared_ptr<TalentInfo>> best;
    for (const auto& t : offered)
      if (t->level == top) best.push_back(t);
    const auto sure = RandomHelper::RandomItem(best, 0, -1);
    // The sure talent leaves the list so that it is not rolled a second time below.
    offered.erase(std::find(offered.begin(), offered.end(), sure));
    inherit(*sure);
  }
  const float chance = StaticDataInterface::Configs.GetFloatDataById("TalentInheritProbability");
  // Shuffling decides who gets the last slots. If main has 3 of 4 talents and two new ones both
  // pass their roll, only the first in this order joins.
  for (const auto& talent : RandomHelper::RandomSortList(offered))
    if (RandomHelper::RandomRange(0.f, 1.f) <= chance) inherit(*talent);
  if (main->moltTimes <= 0) {
    RunningManager* running = RunningManager::Instance;
    if ((running && running->GMNextMantisIsMolt) || isGuide) {
      main->moltTimes += 1;
      if (running) running->GMNextMantisIsMolt = false;
    } else {
      const auto* type = StaticDataInterface::MantisType.GetMantisType(main->ID);
      const float ratio = StaticDataInterface::MantisGrows.GetMantisGrowRatio(levelSum, type ? type->Quality : 0);
      if (ratio >= RandomHelper::RandomRange(0.f, 1.f)) main->moltTimes += 1;
    }
  }
  ClearMyMantisCacheData(myMantisUID1);
  RemoveMyMantis(myMantisUID2);
  AnalyticsSeam::Get().TunShiFinished();
  mDataIsChanged = true;
}

// The chance is (TemporaryEclosion + the eaten one's GetEclosion + yuhuaTotal) / EclosionValue. An
// unknown second mantis counts as 0, which leaves the part main has already built up. The result
// is not capped at 1; anything from 1 upwards simply always succeeds in the roll.
float GameFunction::GetYuHuaProbability(int64_t myMantisUID1, int64_t myMantisUID2) {
  auto first = OwnedMantis(myMantisUID1);
  if (!first) return 0.f;
  const auto* q1 = RealQualityRow(*first);
  // A zero EclosionValue would divide by zero below, so such a quality reports no chance at all.
  if (!q1 || q1->EclosionValue == 0) return 0.f;
  float g = 0.f;
  if (auto second = OwnedMantis(myMantisUID2))
    if (const auto* q2 = RealQualityRow(*second)) g = static_cast<float>(q2->GetEclosion);
  return (static_cast<float>(q1->TemporaryEclosion) + (g + static_cast<float>(first->yuhuaTotal))) /
         static_cast<float>(q1->EclosionValue);
}

// ---- player actions ----

void ApiHelper::AddMantisTalent(int64_t mantisUID, const std::string& talentID, int32_t level,
                                std::function<void(int32_t)> callBack) {
  auto mantis = OwnedMantis(mantisUID);
  if (!mantis) return RefuseCode("不存在的螳螂", callBack);
  const auto* q = RealQualityRow(*mantis);
  // Without a quality row the limit is 0 and every talent is refused as full.
  const int32_t limit = q ? q->MaxTalentNum : 0;
  if (static_cast<int32_t>(mantis->talentInfos.size()) >= limit) return RefuseCode("螳螂天赋已满", callBack);
  User().AddMyMantisTalent(mantisUID, talentID, level);
  if (callBack) callBack(0);
}

void ApiHelper::RemoveMyMantisTalent(int64_t mantisUID, const std::string& talentID,
                                     std::function<void(int32_t)> callBack) {
  auto mantis = OwnedMantis(mantisUID);
  if (!mantis) return RefuseCode("不存在的螳螂", callBack);
  if (!mantis->talentInfos.Contains(talentID)) return RefuseCode("不存在的天赋", callBack);
  User().RemoveMyMantisTalent(mantisUID, talentID);
  if (callBack) callBack(0);
}

void ApiHelper::UpLevelMyMantisTalent(int64_t mantisUID, const std::string& talentID,
                                      std::function<void(int32_t)> callBack) {
  auto mantis = OwnedMantis(mantisUID);
  if (!mantis) return RefuseCode("不存在的螳螂", callBack);
  const auto* held = mantis->talentInfos.Find(talentID);
  if (!held || !*held) return RefuseCode("不存在的天赋", callBack);
  // The cap must be tested here, since the UserModel method adds its level without looking at it.
  if ((*held)->level >= StaticDataInterface::Configs.GetIntDataById("TalentMaxLevel"))
    return RefuseCode("天赋已满级", callBack);
  User().UpLevelMyMantisTalent(mantisUID, talentID);
  if (callBack) callBack(0);
}

void ApiHelper::UpMyMantisZiZhi(int64_t mantisUID, float value, std::function<void(int32_t, float)> callBack) {
  auto mantis = OwnedMantis(mantisUID);
  if (!mantis) {
    DialogManager::AddTipDialog("不存在的螳螂");
    if (callBack) callBack(10, 0.f);
    return;
  }
  // The result is used as a signed distance to the cap: above 0 means already past it, and a
  // negative value is the room left.
  const float over = GameFunction::MantisExtraZiZhiIsMax(mantis.get());
  if (over > 0.f) {
    DialogManager::AddTipDialog("螳螂资质已达最大");
    if (callBack) callBack(10, 0.f);
    return;
  }
  // Cuts the gain so that it ends exactly on the cap. With over at -3 and value 5, the sum 2 is
  // above 0 and 3 is applied; with value 2 the sum is -1 and the full 2 goes through. The callback
  // receives the applied amount, not the requested one.
  const float applied = over + value > 0.f ? -over : value;
  User().UpMyMantisZiZhi(mantisUID, applied);
  if (callBack) callBack(0, applied);
}

void ApiHelper::InheritMantisTalent(int64_t myMantisUID1, int64_t myMantisUID2, bool isAds, bool mIsGuide,
                                    std::function<void(int32_t)> callBack) {
  auto main = OwnedMantis(myMantisUID1);
  // A mantis cannot eat itself: that would only delete it.
  if (!main || !OwnedMantis(myMantisUID2) || myMantisUID1 == myMantisUID2)
    return RefuseCode("请选择主副2只螳螂", callBack);
  // Stricter than StartSwallowMantis, which lets a molted main go on eating: through this action a
  // molted mantis is refused before anything is consumed.
  if (main->moltTimes >= 1) return RefuseCode("该螳螂已经羽化", callBack);
  User().StartSwallowMantis(myMantisUID1, myMantisUID2, isAds, mIsGuide);
  if (callBack) callBack(0);
  GameFunction::ExecTaskEvent(TaskType::MantisMoltOnce, 1, -1);
  GameFunction::ExecTaskEvent(TaskType::TalentInheritCount, 1, -1);
}

}  // namespace game
