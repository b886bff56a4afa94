// Breeding: the egg two mantises lay (child type, star quality, aptitude, countdown, price), its
// countdown skip, discard and opening with the twin offers, the auto-breed warehouse, the
// mutation period and the area capacities.
#include <algorithm>
#include <cmath>

#include "game/core/Constant.hpp"
#include "game/core/Log.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/model/ActionHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticBreedList.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisBreed.hpp"
#include "game/staticdata/StaticMantisEgg.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/staticdata/StaticQuality.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/staticdata/TableCell.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

using model::User;

// Null when the type table has no row for the ID, so callers test the result before reading it.
const Static_MantisType_t* TypeOf(const MantisBaseInfo& info) {
  return StaticDataInterface::MantisType.GetMantisType(info.ID);
}
// A smaller number is the better quality throughout the breeding rules. An unknown type counts as
// 0, which keeps the sums working without a null check at each caller.
int32_t TypeQuality(const MantisBaseInfo& info) {
  const auto* t = TypeOf(info);
  return t ? t->Quality : 0;
}
// The star part is added to the type's own quality: a type of quality 100 with star quality -2
// ranks as 98, ahead of a plain 100.
int32_t RealQuality(const MantisBaseInfo& info) { return info.starQuality + TypeQuality(info); }

// The row depends on quality and aptitude score together, so two parents of one type can land on
// different rows. Callers handle a null row.
const Static_MantisBreed_t* BreedRow(const MantisBaseInfo& parent) {
  return StaticDataInterface::MantisBreed.GetBreed(RealQuality(parent), GameFunction::GetMantisZiZhiScore(&parent));
}

using model::At;

using model::Contains;

// The index is the running count of eggs laid, not a nest slot. Callers treat a null row as an
// ordinary egg.
const Static_BreedList_t* Guided(int32_t eggIndex) { return StaticDataInterface::BreedList.GetBreedList(eggIndex); }

// Splits a drawn quality into the star part that sits on top of a type: 98 gives -2, while 100 and
// 103 give 0.
int32_t StarOf(int32_t quality) { return quality < 100 ? quality - 100 : 0; }

// A strength without an entry counts as level 0.
int32_t StrengthLevel(StrengthType type) {
  const int32_t* level = User().mStrengthInfos.Find(type);
  return level ? *level : 0;
}

// The no-variation child: the better parent type for a twin, else a coin toss.
BreedMantisStarQuality ParentChild(const MantisBaseInfo& m1, const MantisBaseInfo& m2, bool isDoubleEgg) {
  BreedMantisStarQuality r;
  // The comparison is strict, so two parent types of equal quality give the second parent's type.
  if (isDoubleEgg)
    r.mantisID = TypeQuality(m1) < TypeQuality(m2) ? m1.ID : m2.ID;
  else
    r.mantisID = RandomHelper::RandomRange(0.f, 1.f) >= 0.5f ? m1.ID : m2.ID;
  // The smaller star quality is the better one, so parents at -2 and 0 hand -2 to the child.
  r.starquality = std::min(m1.starQuality, m2.starQuality);
  return r;
}

// The egg gets its own parent objects, because the real parents may change or leave the collection
// before it is opened. The fields are copied one by one: a new field of MyMantisInfo stays at its
// default in the egg until it is added here.
std::shared_ptr<MyMantisInfo> Snapshot(const MyMantisInfo& parent) {
  auto s = std::make_shared<MyMantisInfo>();
  s->ID = parent.ID;
  s->index = parent.index;
  s->place = parent.place;
  s->hunger = parent.hunger;
  s->extraZiZhi = parent.extraZiZhi;
  s->moltTimes = parent.moltTimes;
  s->starQuality = parent.starQuality;
  s->talentInfos = parent.talentInfos;
  return s;
}

// True means the index was refused and the player has already seen a tip, so the caller has just
// its callback left to answer.
bool BadWareIndex(int32_t index) {
  if (index >= 0 && static_cast<size_t>(index) < User().mWareHouseEggInfos.size()) return false;
  DialogManager::AddTipDialog(StaticDataInterface::TranslationText.GetText("不存在的仓库索引") + std::to_string(index));
  return true;
}

// Returns an owning pointer by value, so the egg outlives the removal of its slot. A missing slot
// and a slot holding null look the same to callers.
std::shared_ptr<MantisEggInfo> NestEgg(int32_t slotIndex) {
  const auto* egg = User().mMantisEggInfos.Find(slotIndex);
  return egg ? *egg : nullptr;
}

// Same contract as BadWareIndex: true stops the action, with the tip already shown. After false,
// NestEgg can be dereferenced.
bool NoNestEgg(int32_t slotIndex) {
  if (NestEgg(slotIndex)) return false;
  DialogManager::AddTipDialog(std::to_string(slotIndex) + StaticDataInterface::TranslationText.GetText("槽位不存在蛋"));
  return true;
}

}  // namespace

// ---- rules ----

std::shared_ptr<MantisEggInfo> GameFunction::GetBreedEggMantisInfo(const MyMantisInfo& mantisInfo1,
                                                                   const MyMantisInfo& mantisInfo2, int32_t slotIndex,
                                                                   int32_t eggIndex) {
  // Builds the egg without putting it into a nest; UserModel::GenerateEgg does that. It still
  // isn't free of side effects, as the type rule below can use up the first mixed breeding.
  auto egg = std::make_shared<MantisEggInfo>();
  egg->mantisInfo1 = Snapshot(mantisInfo1);
  egg->mantisInfo2 = Snapshot(mantisInfo2);
  egg->slotIndex = slotIndex;
  // The child is settled at laying and kept in the egg. Opening later hands over this same child
  // and draws nothing new for it.
  const BreedMantisStarQuality r = GetBreedMantisTypeID(mantisInfo1, mantisInfo2, eggIndex, false);
  egg->childMantisInfo = GetBreedMantisInfo(mantisInfo1, mantisInfo2, eggIndex, r.mantisID, r.starquality, false);
  // Integer division drops the half: parent types of quality 3 and 4 make an egg of quality 3.
  egg->quality = (TypeQuality(mantisInfo1) + TypeQuality(mantisInfo2)) / 2;
  // This is the plain table time. ApiHelper::GenerateEgg replaces it with the first-egg time or
  // the shortened one; without a row the default stays.
  if (const auto* row = StaticDataInterface::ManTisEgg.GetMantisEgg(egg->quality)) egg->downTime = row->EggTime;
  const auto* b1 = BreedRow(mantisInfo1);
  const auto* b2 = BreedRow(mantisInfo2);
  // The mean of both parents' prices, with a missing row counted as 0: 100 and 51 give 75, 100 and
  // no row give 50.
  egg->openPrice = ((b1 ? b1->FlairPrice : 0) + (b2 ? b2->FlairPrice : 0)) / 2;
  return egg;
}

BreedMantisStarQuality GameFunction::GetBreedMantisTypeID(const MantisBaseInfo& mantisInfo1,
                                                          const MantisBaseInfo& mantisInfo2, int32_t eggIndex,
                                                          bool isDoubleEgg) {
  // The rules below run in order of priority and the first that applies returns: guided egg,
  // evolution formula, same name, first mixed breeding, variation, parent type. Moving one changes
  // which child a pair can get.
  const auto& types = StaticDataInterface::MantisType;
  // Guided eggs of the first breedings.
  if (!isDoubleEgg)
    if (const auto* guided = Guided(eggIndex); guided && !guided->BreedMantis.empty()) return {guided->BreedMantis, 0};
  // Evolution formula, only for parents without a lowered star quality.
  if (mantisInfo1.starQuality >= 0 && mantisInfo2.starQuality >= 0) {
    const std::string formula = types.IsConditionFormulaMantis(mantisInfo1.ID, mantisInfo2.ID);
    if (!formula.empty()) {
      // A formula whose result is of a quality the current chapter has not unlocked is passed
      // over, and the pair goes on to the rules below as if it had none.
      const auto* t = types.GetMantisType(formula);
      if (t && Contains(StaticDataInterface::Chapter.GetUnlockQuality(User().mChapterID), t->Quality))
        return {formula, 0};
    }
  }
  // Either may be null for an unknown ID, hence the double check before the names are compared.
  const auto* t1 = TypeOf(mantisInfo1);
  const auto* t2 = TypeOf(mantisInfo2);
  // Same name: a type of that name at a drawn quality.
  if (t1 && t2 && t1->Name == t2->Name) {
    const auto* named = types.GetMantisTypeByName(t1->Name);
    const int32_t q = GetBreedQuality(mantisInfo1, mantisInfo2, isDoubleEgg);
    // The quality is drawn first and turned into a star part: a draw of 98 gives the named type
    // with star quality -2. If no type is found by that name, the first parent's ID is kept.
    return {named ? named->Id : mantisInfo1.ID, StarOf(q)};
  }
  // The very first mixed breeding may give a fixed type.
  UserModel& user = User();
  if (user.mIsFirstBuWenDingBreed) {
    // The flag is cleared before the configured type is read, so the chance is spent even when the
    // setting is empty and the normal draw follows.
    user.RefreshIsBuWenDingBreed();
    const std::string first = StaticDataInterface::Configs.GetDataById("BuWenDingBreedMantis1");
    if (!first.empty()) return {first, 0};
  }
  // Mixed pair: the better parent's quality sets the variation chance.
  const MantisBaseInfo& better = RealQuality(mantisInfo1) < RealQuality(mantisInfo2) ? mantisInfo1 : mantisInfo2;
  const auto* qualityRow = StaticDataInterface::Quality.GetQuality(RealQuality(better));
  const float v = qualityRow ? qualityRow->BreedVariationProbability : 0.f;
  // A roll above the chance keeps a parent's type: with a chance of 0.2, a roll of 0.5 stops here
  // and a roll of 0.1 goes on to the variation. A missing quality row sets the chance to 0.
  if (RandomHelper::RandomRange(0.f, 1.f) > v) return ParentChild(mantisInfo1, mantisInfo2, isDoubleEgg);
  const int32_t q = GetBreedQuality(mantisInfo1, mantisInfo2, isDoubleEgg);
  const MantisKind k = GetBreedKind(mantisInfo1, mantisInfo2);
  // A candidate has to match the drawn quality and the drawn kind and be released for breeding, so
  // an empty result is possible even with good tables.
  const auto candidates =
      types.GetMantisTypeByQuality(q, static_cast<int>(k), static_cast<int>(MantisReleaseType::Breed));
  if (candidates.empty()) {
    // No type of that quality can be bred: keep a parent's type rather than lose the egg.
    Log::Warning("繁育变异没有可选螳螂: 品质" + std::to_string(q) + " 种类" + std::to_string(static_cast<int>(k)) +
                 ", 取父母类型");
    return ParentChild(mantisInfo1, mantisInfo2, isDoubleEgg);
  }
  // The list has at least one entry here, because the empty case returned above; the pointer is
  // read straight away.
  const auto* pick = RandomHelper::RandomItem(candidates, 0, -1);
  return {pick->Id, StarOf(q)};
}

int32_t GameFunction::GetBreedQuality(const MantisBaseInfo& mantisInfo1, const MantisBaseInfo& mantisInfo2,
                                      bool isDoubleEgg) {
  // Qualities of locked chapters are filtered out below, so a strong pair can't breed ahead of the
  // player's progress.
  const std::vector<int> unlocked = StaticDataInterface::Chapter.GetUnlockQuality(User().mChapterID);
  const auto* b1 = BreedRow(mantisInfo1);
  const auto* b2 = BreedRow(mantisInfo2);
  // The first parent's qualities come first, then those of the second that are not yet listed.
  // With 5,4 and 4,3 the list becomes 5,4,3.
  std::vector<int> candidates = b1 ? cell::ToInts(b1->Quality) : std::vector<int>{};
  if (b2)
    for (int q : cell::ToInts(b2->Quality))
      if (!Contains(candidates, q)) candidates.push_back(q);
  const std::vector<int> w1 = b1 ? cell::ToInts(b1->QualityWeigh) : std::vector<int>{};
  const std::vector<int> w2 = b2 ? cell::ToInts(b2->QualityWeigh) : std::vector<int>{};
  // The minimum is the better type, as smaller numbers rank higher. Star quality is left out on
  // purpose of the twin limit, which speaks of types.
  const int32_t betterType = std::min(TypeQuality(mantisInfo1), TypeQuality(mantisInfo2));
  std::vector<int> qualities, weights;
  for (size_t i = 0; i < candidates.size(); ++i) {
    const int q = candidates[i];
    // The second test also drops a quality that one parent's row lists twice, since the merge
    // above checks just the second parent's entries.
    if (!Contains(unlocked, q) || Contains(qualities, q)) continue;
    // A twin is never worse than the better parent type.
    if (isDoubleEgg && q > betterType) continue;
    // Both lists grow in the same step, so an index drawn from the weights points at the matching
    // quality.
    qualities.push_back(q);
    weights.push_back(At(w1, i) + At(w2, i));
  }
  // Reached when neither parent has a breed row or the filters removed each candidate. Returning
  // here also keeps the weighted draw from getting an empty list.
  if (qualities.empty()) {
    if (!unlocked.empty()) return unlocked.back();
    // No chapter row unlocks a quality: stay at the worse parent type rather than jump to the best.
    return std::max(TypeQuality(mantisInfo1), TypeQuality(mantisInfo2));
  }
  return qualities[static_cast<size_t>(RandomHelper::RandomWeightsIndex(weights))];
}

// The position of a weight in VarietyQuality is the numeric value of the MantisKind it stands for,
// so the column's order and the enum have to stay in step.
MantisKind GameFunction::GetBreedKind(const MantisBaseInfo& mantisInfo1, const MantisBaseInfo& mantisInfo2) {
  const auto* b1 = BreedRow(mantisInfo1);
  const auto* b2 = BreedRow(mantisInfo2);
  std::vector<int> weights = b1 ? cell::ToInts(b1->VarietyQuality) : std::vector<int>{};
  const std::vector<int> second = b2 ? cell::ToInts(b2->VarietyQuality) : std::vector<int>{};
  // The weights of both parents are added place by place: 10,30 and 20,0 make 30,30, an even
  // chance. The first parent's list sets the length.
  for (size_t i = 0; i < weights.size(); ++i) weights[i] += At(second, i);
  return static_cast<MantisKind>(RandomHelper::RandomWeightsIndex(weights));
}

std::shared_ptr<MantisBaseInfo> GameFunction::GetBreedMantisInfo(const MantisBaseInfo& mantisInfo1,
                                                                 const MantisBaseInfo& mantisInfo2, int32_t eggIndex,
                                                                 const std::string& mantisID, int32_t starQuality,
                                                                 bool isDoubleEgg) {
  auto child = std::make_shared<MantisBaseInfo>();
  child->ID = mantisID;
  // Talents follow from the child's type and the player's talent system level at this moment, not
  // from the parents.
  child->talentInfos = GetMantisTalentInfos(mantisID, User().mTalentSystemLevel);
  // A twin is made at opening, when the egg counter may already point at a guided row, so that row
  // is ignored for it.
  const auto* guided = isDoubleEgg ? nullptr : Guided(eggIndex);
  // A guided row with a positive aptitude fixes the child: no rise is drawn and the star quality
  // passed in is not applied. A value of 0 leaves the child to the normal path.
  if (guided && guided->MantisAddedAptitude > 0.f) {
    child->extraZiZhi = guided->MantisAddedAptitude;
  } else {
    child->starQuality = starQuality;
    const int32_t quality = starQuality + TypeQuality(*child);
    // The starting point is the mean of the parents' extra aptitude: 10 and 20 give 15. Its grade
    // then picks the row that decides the rise.
    float a = (mantisInfo1.extraZiZhi + mantisInfo2.extraZiZhi) * 0.5f;
    if (const auto* b = StaticDataInterface::MantisBreed.GetBreed(quality, GetMantisZiZhiScore(quality, a))) {
      // The bounds are the edges of the intervals, so they number one more than the weights. With
      // bounds 0,5,10 and interval 1 drawn, a mean of 15 rises to between 20 and 25.
      const std::vector<float> bounds = cell::ToFloats(b->FlairUp);
      const size_t i = static_cast<size_t>(
          RandomHelper::RandomWeightsIndex(cell::ToInts(isDoubleEgg ? b->ADAptitudeEggWeight : b->FlairIntervalWeight)));
      // An interval without an upper edge adds nothing, which keeps the read inside the list when
      // the two columns differ in length.
      if (i + 1 < bounds.size()) a += RandomHelper::RandomRange(bounds[i], bounds[i + 1]);
    }
    child->extraZiZhi = a;
  }
  // Runs for guided and normal children alike. With a greatest aptitude of 120 and a base of 100
  // the room is 20, so an extra of 25 is cut to 20. Without a quality row there is no upper cut.
  if (const auto* q = StaticDataInterface::Quality.GetQuality(RealQuality(*child))) {
    const float room = static_cast<float>(q->LastAptitudeMax - q->QualityAptitude);
    if (child->extraZiZhi > room) child->extraZiZhi = room;
  }
  // Comes after the upper cut, so that a negative room also ends at 0.
  if (child->extraZiZhi < 0.f) child->extraZiZhi = 0.f;
  return child;
}

std::vector<float> GameFunction::GetBreedZiZhiRange(const MantisBaseInfo* childMantisInfo) {
  // The result is either empty or exactly a least and a greatest value; callers have to test for
  // empty before they index it.
  if (!childMantisInfo || !TypeOf(*childMantisInfo)) return {};
  const int32_t quality = RealQuality(*childMantisInfo);
  const float extra = childMantisInfo->extraZiZhi;
  const auto* b = StaticDataInterface::MantisBreed.GetBreed(quality, GetMantisZiZhiScore(quality, extra));
  if (!b) return {};
  // The range starts from the extra aptitude the child already has, and it is not cut to the
  // child's room. GetBreedZiZhiForecast does cut it.
  return {extra + b->PromoteQualificationsMin, extra + b->PromoteQualificationsMax};
}

std::vector<float> GameFunction::GetBreedZiZhiForecast(const MantisBaseInfo* child, const MantisBaseInfo* parent1,
                                                       const MantisBaseInfo* parent2) {
  if (!child || !TypeOf(*child)) return {};
  // The child's real aptitude, used as the fallback for both ends and as a value the final range
  // has to include.
  const float hatched = GetMantisAllZiZhi(child);
  // The child's aptitude with another extra, clamped to its room as the laying clamps it.
  const auto at = [child](float extra) {
    // A scratch mantis takes the trial values, so the child in the egg is not touched. It carries
    // just what the quality lookup and the aptitude need: type, star quality and extra.
    MantisBaseInfo probe;
    probe.ID = child->ID;
    probe.starQuality = child->starQuality;
    if (const auto* q = StaticDataInterface::Quality.GetQuality(RealQuality(probe)))
      extra = std::min(extra, static_cast<float>(q->LastAptitudeMax - q->QualityAptitude));
    // The lower limit is applied last, in the same order as in GetBreedMantisInfo; otherwise the
    // forecast could differ from the child.
    probe.extraZiZhi = std::max(extra, 0.f);
    return GetMantisAllZiZhi(&probe);
  };
  // Without both parents the two ends stay equal and the forecast is a single point.
  float low = hatched, high = hatched;
  if (parent1 && parent2) {
    // The laying adds a rise between the row's least and greatest to the parents' mean, on the
    // row of that mean's grade.
    const int32_t quality = RealQuality(*child);
    // Has to be the same mean, and the same grade lookup, as in GetBreedMantisInfo. If that rule
    // changes, this one has to change with it.
    const float mean = (parent1->extraZiZhi + parent2->extraZiZhi) * 0.5f;
    if (const auto* b = StaticDataInterface::MantisBreed.GetBreed(quality, GetMantisZiZhiScore(quality, mean))) {
      low = at(mean + b->PromoteQualificationsMin);
      high = at(mean + b->PromoteQualificationsMax);
    }
  }
  // A child whose aptitude the laying fixed another way (a guided egg) still lies in its range.
  return {std::min(low, hatched), std::max(high, hatched)};
}

std::string GameFunction::DoubleEggByFormula(const MantisBaseInfo& mantisInfo1, const MantisBaseInfo& mantisInfo2) {
  const UserModel& user = User();
  // Despite its name, mDoubleEggFormula is the cooldown of this offer: TriggerDoubleEggFormulaCD
  // sets it, and no twin is offered while it is above 0.
  if (!IsUnlcokDoubleFormula(false) || user.mDoubleEggFormula > 0) return {};
  std::string formula = StaticDataInterface::MantisType.GetFormulaMantis(mantisInfo1.ID, mantisInfo2.ID);
  if (formula.empty()) return {};
  const float p =
      StaticDataInterface::Configs.GetFloatDataById(IsBuyFreeAdsVip() ? "ADEvolveEggPR_IAP_User" : "ADEvolveEggPR");
  // The built-up bonus is added to the base chance: 0.1 plus 0.05 gives 0.15, so a roll of 0.12
  // wins. An empty string means no offer.
  return RandomHelper::RandomRange(0.f, 1.f) <= p + user.mDoubleEggFormulProbability ? formula : std::string();
}

// The parents play no part: the unlock, the cooldown and the player's chance decide. The caller
// picks the twin's type afterwards.
bool GameFunction::DoubleEggByZiZhi(const MantisBaseInfo&, const MantisBaseInfo&) {
  const UserModel& user = User();
  if (!IsUnlcokDoubleEggZiZhi(false) || user.mDoubleEggZiZhiCD > 0) return false;
  const float p = StaticDataInterface::Configs.GetFloatDataById(IsBuyFreeAdsVip() ? "ADAptitudeEggPR_IAP_user"
                                                                                   : "ADAptitudeEggPR");
  return RandomHelper::RandomRange(0.f, 1.f) <= p + user.mDoubleEggZiZhiProbability;
}

bool GameFunction::IsUnlcokDoubleFormula(bool isShow) { return IsUnlockFunction("DoubleEggEvolve", isShow); }
bool GameFunction::IsUnlcokDoubleEggZiZhi(bool isShow) { return IsUnlockFunction("DoubleEggAptitude", isShow); }

int64_t GameFunction::GetSkipBreedEggDownTimePropCount(int64_t dowmTime) {
  // A ready egg costs nothing (a negative count would be a grant).
  if (dowmTime <= 0) return 0;
  // The last started minute is free up to this limit. With a limit of 10, a time of 130 costs 2
  // props and 131 costs 3.
  const int64_t free = StaticDataInterface::Configs.GetLongDataById("FreeSkipTime");
  return dowmTime / 60 + (dowmTime % 60 > free ? 1 : 0);
}

// The result is used as a divisor of 1 plus this value, so 0 without a running manager leaves the
// time unchanged.
float GameFunction::MantisBreedDownTime() {
  return RunningManager::Instance ? RunningManager::Instance->GetFinialAttribute(AttributeType::MantisEggMatureAccelerate)
                                  : 0.f;
}

int64_t GameFunction::GetBreedHelperAddTime(int32_t useTimes) {
  const auto times = StaticDataInterface::Configs.GetLongArrayDataById("HelperSingleTime");
  // Has to come first: with an empty list, size minus 1 would wrap to a huge index.
  if (times.empty()) return 0;
  // Uses past the end of the list repeat its last entry: with three entries, use count 5 reads
  // entry 2. A negative count reads entry 0.
  const size_t i = std::min(static_cast<size_t>(std::max(useTimes, 0)), times.size() - 1);
  return times[i];
}

int32_t GameFunction::GetBreedSlotNumber() {
  // Without a row for the level there is no room.
  const auto* row = StaticDataInterface::PopulationLevel.GetPopulationLevelData(User().mPopulationLevel);
  return row ? row->BreedSlotNumber : 0;
}

bool GameFunction::BreedAreaIsHasEmptySlot() {
  // With 10 slots the last mantis may enter while 9 are inside. At 10 the opening of an egg is
  // refused before any gold is taken.
  return static_cast<int32_t>(GetInBreedMantis().size()) < GetBreedSlotNumber();
}

int32_t GameFunction::GetTreeHoleSlotNumber() {
  // The strength value is a float and part of a slot doesn't count: 3.9 gives 3 slots.
  return static_cast<int32_t>(
      std::trunc(GameFunction::GetStrengthValue(StrengthType::TreeHoleSlot, StrengthLevel(StrengthType::TreeHoleSlot))));
}

bool GameFunction::TreeHoleAreaIsHasEmptySlot() {
  return static_cast<int32_t>(GetInTreeMantis().size()) < GetTreeHoleSlotNumber();
}

int32_t GameFunction::GetEggSlotCount() {
  // The number of egg slots comes from the MoltCount strength, so changing that strength's values
  // also changes the nest.
  return static_cast<int32_t>(
      std::trunc(GameFunction::GetStrengthValue(StrengthType::MoltCount, StrengthLevel(StrengthType::MoltCount))));
}

// ---- state operations ----

void UserModel::GenerateEgg(const std::shared_ptr<MantisEggInfo>& eggInfo) {
  if (!eggInfo) return;
  // Replaces whatever the slot held. ApiHelper::GenerateEgg checks for an egg in the slot before
  // it calls this.
  mMantisEggInfos[eggInfo->slotIndex] = eggInfo;
  mDataIsChanged = true;
}

void UserModel::OpenMantisEgg(int32_t slotIndex) {
  // Just removes the egg; price, child and offers are handled by ApiHelper::OpenMantisEgg
  // beforehand. The data counts as changed if something was really erased.
  if (mMantisEggInfos.Erase(slotIndex)) mDataIsChanged = true;
}

void UserModel::BreakGenerateEgg(int32_t slotIndex) {
  // Serves both a discard and the move into the warehouse, so it must not pay or refund anything.
  if (mMantisEggInfos.Erase(slotIndex)) mDataIsChanged = true;
}

void UserModel::ClearMantisEggDownTime(int32_t slotIndex) {
  const auto* found = mMantisEggInfos.Find(slotIndex);
  if (!found || !*found) return;
  // Holds the egg by its own pointer, because the slot is erased below and the found pointer
  // refers into that map.
  const std::shared_ptr<MantisEggInfo> egg = *found;
  egg->downTime = 0;
  mDataIsChanged = true;
  // A negative count would become a huge number in the unsigned cast, hence the floor of 0.
  const auto places = static_cast<size_t>(std::max(0, GameFunction::GetUnlockAutoBreedCount()));
  // With auto-breeding off or the warehouse full, the ready egg stays in its nest slot.
  if (mIsOpenAutoBreed && mWareHouseEggInfos.size() < places) {
    AddWareHorseEgg(egg);
    BreakGenerateEgg(slotIndex);
  }
}

void UserModel::AddWareHorseEgg(const std::shared_ptr<MantisEggInfo>& egg) {
  if (!egg) return;
  mWareHouseEggInfos.push_back(egg);
  mDataIsChanged = true;
  // Sent after the push, so the index names the new egg: the third egg is announced as 2.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_EGG_ENTRY_WAREHORSE,
                                         static_cast<int32_t>(mWareHouseEggInfos.size() - 1));
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE, egg);
}

// Opening and discarding end in the same removal here; the hatching has been done by the caller.
void UserModel::OpenWareHorseEggByIndex(int32_t index) { BreakWareHorsemantisEgg(index); }

void UserModel::BreakWareHorsemantisEgg(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= mWareHouseEggInfos.size()) return;
  // Later eggs move down by one: after erasing index 1, the former index 2 is 1. An index kept
  // from before is out of date.
  mWareHouseEggInfos.erase(mWareHouseEggInfos.begin() + index);
  mDataIsChanged = true;
}

void UserModel::ClearWareHorseMantisEggDownTime(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= mWareHouseEggInfos.size()) return;
  if (auto& egg = mWareHouseEggInfos[static_cast<size_t>(index)]) egg->downTime = 0;
  mDataIsChanged = true;
}

void UserModel::OpenAutoBreed(bool isOpen) {
  // Switching on moves no egg by itself; the flag is read when a nest egg's time is cleared.
  mIsOpenAutoBreed = isOpen;
  mDataIsChanged = true;
}

void UserModel::RefreshIsBuWenDingBreed() {
  mIsFirstBuWenDingBreed = false;
  mDataIsChanged = true;
}

void UserModel::TriggerDoubleEggZiZhiCD() {
  // An offer uses up the built-up bonus and starts the cooldown, so the next one starts from the
  // base chance.
  mDoubleEggZiZhiProbability = 0.f;
  mDoubleEggZiZhiCD = StaticDataInterface::Configs.GetLongDataById("ADAptitudeEggCD");
  mDataIsChanged = true;
}

void UserModel::TriggerDoubleEggFormulaCD() {
  mDoubleEggFormulProbability = 0.f;
  // Sets the cooldown that DoubleEggByFormula tests.
  mDoubleEggFormula = StaticDataInterface::Configs.GetLongDataById("ADEvolveEggCD");
  mDataIsChanged = true;
}

void UserModel::UpdateDoubleEggZiZhiProbability() {
  // The bonus has no cap here. Rolls lie between 0 and 1, so once base and bonus reach 1 the offer
  // is certain.
  mDoubleEggZiZhiProbability += StaticDataInterface::Configs.GetFloatDataById("ADAptitudeEggPRLayering");
  mDataIsChanged = true;
}

void UserModel::UpdateDoubleEggFormulaProbability() {
  mDoubleEggFormulProbability += StaticDataInterface::Configs.GetFloatDataById("ADEvolveEggPRLayering");
  mDataIsChanged = true;
}

void UserModel::StartBreedBianYiDuring() {
  const int64_t cap = StaticDataInterface::Configs.GetLongDataById("HelperMaxTime");
  // The use count is read before it is raised, so the first use takes entry 0 of the time list.
  // The sum is cut to the maximum: 3500 plus 600 with a maximum of 3600 stays at 3600.
  mBreedHelperTime = std::min(mBreedHelperTime + GameFunction::GetBreedHelperAddTime(mBreedHelperUseTimes), cap);
  mBreedHelperUseTimes += 1;
  AddDayData(std::string(Constant::KEY_BREED_HELPER_ADS_TIMES), true);
  mDataIsChanged = true;
}

// ---- player actions ----

void ApiHelper::GenerateEgg(int64_t mantisUID1, int64_t mantisUID2, int32_t slotIndex,
                            std::function<void(int32_t, const std::shared_ptr<MantisEggInfo>&)> callBack) {
  UserModel& user = User();
  const auto* p1 = user.mMyMantisInfos.Find(mantisUID1);
  const auto* p2 = user.mMyMantisInfos.Find(mantisUID2);
  if (!p1 || !*p1 || !p2 || !*p2) {
    DialogManager::AddTipDialog("繁育父母都不存在");
    if (callBack) callBack(10, nullptr);
    return;
  }
  // Needed because UserModel::GenerateEgg would overwrite the egg already there.
  if (user.mMantisEggInfos.Contains(slotIndex)) {
    DialogManager::AddTipDialog(model::Fill("{0} 槽位已经有蛋了", std::to_string(slotIndex)));
    if (callBack) callBack(10, nullptr);
    return;
  }
  // Counted after the refusals, so a failed attempt doesn't skip a guided row. The first egg has
  // index 1.
  user.mBreedEggIndex += 1;
  auto egg = GameFunction::GetBreedEggMantisInfo(**p1, **p2, slotIndex, user.mBreedEggIndex);
  // The first egg takes its time from the settings, without speed bonus or VIP cut.
  if (user.mBreedEggIndex == 1) {
    egg->downTime = StaticDataInterface::Configs.GetIntDataById("FirstEggTime");
  } else if (const auto* row = StaticDataInterface::ManTisEgg.GetMantisEgg(egg->quality)) {
    // A bonus of 0.25 divides the time by 1.25, so 3600 becomes 2880. Both this step and the VIP
    // cut round down to whole units.
    const float t = std::trunc(static_cast<float>(row->EggTime) / (1.f + GameFunction::MantisBreedDownTime()));
    egg->downTime = static_cast<int32_t>(GameFunction::IsBuyBreedVip() ? std::trunc(t * GameFunction::GetBreedVipDownTimePct()) : t);
  }
  user.GenerateEgg(egg);
  if (callBack) callBack(0, egg);
}

std::shared_ptr<BreedEggResultInfo> ApiHelper::OpenMantisEgg(const std::shared_ptr<MantisEggInfo>& mantisEggInfo) {
  if (!mantisEggInfo) return nullptr;
  // Shared by the nest and the warehouse. It pays and hatches but leaves the egg where it is; the
  // callers remove it once they get a result, so a refused opening keeps the egg.
  const auto& egg = *mantisEggInfo;
  // An egg without its parents or a known child would take the price and hatch nothing.
  if (!egg.mantisInfo1 || !egg.mantisInfo2 || !egg.childMantisInfo || !TypeOf(*egg.childMantisInfo)) {
    Log::Error("无法孵化的虫卵: 槽位" + std::to_string(egg.slotIndex));
    return nullptr;
  }
  if (!GameFunction::BreedAreaIsHasEmptySlot()) {
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX);
    return nullptr;
  }
  // A spend is passed as a negative amount. The check stands ahead of both branches, so nothing is
  // handed out before the gold is known to suffice.
  if (!PropsIsEnough(std::string(Constant::Gold_ID), -egg.openPrice, true)) return nullptr;

  auto result = std::make_shared<BreedEggResultInfo>();
  RunningManager* running = RunningManager::Instance;
  // A forced mantis replaces the egg's child and takes no gold. It is reset at once, so it applies
  // to a single opening.
  if (running && running->GMNextBreedMantisID) {
    result->rewards = UpdateGoods(static_cast<int32_t>(GoodsType::Mantis), *running->GMNextBreedMantisID, 1,
                                  ShowRewardEffectType::Fly);
    running->GMNextBreedMantisID.reset();
  } else {
    UpdateGoods(static_cast<int32_t>(GoodsType::Props), std::string(Constant::Gold_ID), -egg.openPrice,
                ShowRewardEffectType::Fly);
    if (auto goods = AddMyMantis(egg.childMantisInfo, MantisPlace::Breed)) result->rewards.push_back(goods);
  }

  UserModel& user = User();
  // These are the copies made at laying, so the offers work even if the real parents are gone.
  const MantisBaseInfo& p1 = *egg.mantisInfo1;
  const MantisBaseInfo& p2 = *egg.mantisInfo2;
  // An evolution child offers no twin and leaves both chances as they are.
  if (!StaticDataInterface::MantisType.IsFormulaMantis(egg.childMantisInfo->ID, p1.ID, p2.ID)) {
    // The formula offer is tried first, and the aptitude offer is rolled when it fails, so an
    // opening shows at most one twin.
    const std::string formula = GameFunction::DoubleEggByFormula(p1, p2);
    if (!formula.empty()) {
      // Two parents of one type make it a Formula offer, two different types a Variation.
      result->adType = p1.ID == p2.ID ? AdTipType::Formula : AdTipType::Variation;
      result->doubleEggMantisInfo = GameFunction::GetBreedMantisInfo(p1, p2, user.mBreedEggIndex, formula,
                                                                     std::min(p1.starQuality, p2.starQuality), true);
      // The winning offer loses its bonus and goes on cooldown while the other one's chance grows,
      // so a miss or a loss to the rival offer brings it closer.
      user.TriggerDoubleEggFormulaCD();
      user.UpdateDoubleEggZiZhiProbability();
    } else {
      if (GameFunction::DoubleEggByZiZhi(p1, p2)) {
        result->adType = AdTipType::Twin;
        const auto r = GameFunction::GetBreedMantisTypeID(p1, p2, user.mBreedEggIndex, true);
        result->doubleEggMantisInfo =
            GameFunction::GetBreedMantisInfo(p1, p2, user.mBreedEggIndex, r.mantisID, r.starquality, true);
        user.TriggerDoubleEggZiZhiCD();
      } else {
        user.UpdateDoubleEggZiZhiProbability();
      }
      // Runs whether the aptitude offer won or not: the formula offer missed in both cases. When
      // neither wins, both chances have grown.
      user.UpdateDoubleEggFormulaProbability();
    }
  }
  GameFunction::ExecTaskEvent(TaskType::BreedOnce, 1, -1);
  AnalyticsSeam::Get().BreederFinished();
  return result;
}

void ApiHelper::OpenMantisEgg(int32_t slotIndex, EggCallback callBack) {
  if (NoNestEgg(slotIndex)) {
    if (callBack) callBack(10, BreedEggResultInfo{});
    return;
  }
  // The temporary pointer keeps the egg alive for the whole opening.
  auto result = OpenMantisEgg(NestEgg(slotIndex));
  if (!result) {
    if (callBack) callBack(10, BreedEggResultInfo{});
    return;
  }
  User().OpenMantisEgg(slotIndex);
  if (callBack) callBack(0, *result);
}

void ApiHelper::ClearMantisEggDownTime(int32_t slotIndex, std::function<void(int32_t)> callBack) {
  if (NoNestEgg(slotIndex)) {
    if (callBack) callBack(10);
    return;
  }
  // A ready egg gives 0, so the check and the payment below work with an amount of 0.
  const int64_t n = GameFunction::GetSkipBreedEggDownTimePropCount(NestEgg(slotIndex)->downTime);
  const std::string skip(Constant::SkipEggDownTime_ID);
  if (!PropsIsEnough(skip, -n, true)) {
    if (callBack) callBack(10);
    return;
  }
  UpdateProps(skip, -n, ShowRewardEffectType::Fly, {0.f, 0.f, 0.f});
  // Follows the payment, and may move the egg straight into the warehouse, so the slot can be
  // empty when the callback runs.
  User().ClearMantisEggDownTime(slotIndex);
  if (callBack) callBack(0);
}

void ApiHelper::BreakGenerateEgg(int32_t slotIndex, std::function<void(int32_t)> callBack) {
  if (NoNestEgg(slotIndex)) {
    if (callBack) callBack(10);
    return;
  }
  User().BreakGenerateEgg(slotIndex);
  if (callBack) callBack(0);
}

void ApiHelper::OpenAutoBreed(bool isOpen) { User().OpenAutoBreed(isOpen); }

void ApiHelper::OpenWareHorseMantisEgg(int32_t listIndex, EggCallback callBack) {
  if (BadWareIndex(listIndex)) {
    if (callBack) callBack(10, BreedEggResultInfo{});
    return;
  }
  // An own pointer, since the list entry is erased before the function ends.
  const std::shared_ptr<MantisEggInfo> egg = User().mWareHouseEggInfos[static_cast<size_t>(listIndex)];
  auto result = OpenMantisEgg(egg);
  if (!result) {
    if (callBack) callBack(10, BreedEggResultInfo{});
    return;
  }
  // Uses the index checked at the start, so the order of the list must not change during the
  // opening.
  User().OpenWareHorseEggByIndex(listIndex);
  if (callBack) callBack(0, *result);
}

void ApiHelper::ClearWareHorseMantisEggDownTime(int32_t linkIndex, std::function<void(int32_t)> callBack) {
  if (BadWareIndex(linkIndex)) {
    if (callBack) callBack(10);
    return;
  }
  User().ClearWareHorseMantisEggDownTime(linkIndex);
  if (callBack) callBack(0);
}

void ApiHelper::BreakWareHorsemantisEgg(int32_t listIndex, std::function<void(int32_t)> callBack) {
  if (BadWareIndex(listIndex)) {
    if (callBack) callBack(10);
    return;
  }
  User().BreakWareHorsemantisEgg(listIndex);
  if (callBack) callBack(0);
}

void ApiHelper::StartBreedBianYiDuring(std::function<void(int32_t)> callBack) {
  UserModel& user = User();
  const int64_t add = GameFunction::GetBreedHelperAddTime(user.mBreedHelperUseTimes);
  // A use that would go past the maximum is refused whole rather than cut: with a maximum of 3600,
  // 2900 plus 700 is accepted and 3000 plus 700 is not. The use count and the time stay as they
  // were.
  if (user.mBreedHelperTime + add > StaticDataInterface::Configs.GetLongDataById("HelperMaxTime")) {
    DialogManager::AddTipDialog("已达最大累计时间");
    if (callBack) callBack(10);
    return;
  }
  user.StartBreedBianYiDuring();
  if (callBack) callBack(0);
}

}  // namespace game
