// Hero mantises: the divine-cocoon draw with its scripted list and pity counters, levels, stars,
// talent rerolls, the worn subsidiary mantis and the temple appointment.
#include <algorithm>

#include "game/core/Log.hpp"
#include "game/core/Constant.hpp"
#include "game/core/IdGenerater.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ActionHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticDrawCard.hpp"
#include "game/staticdata/StaticDrawCardList.hpp"
#include "game/staticdata/StaticHeroMantisTemple.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticMantisHeroLevel.hpp"
#include "game/staticdata/StaticMantisHeroStar.hpp"
#include "game/staticdata/StaticTalentLevel.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

using GoodsList = ApiHelper::GoodsList;

using model::User;

// Takes the record as a parameter so that UserModel methods can search their own data (*this)
// instead of the global User(). An unknown uid and a stored null pointer both come back as null,
// so callers need a single check.
std::shared_ptr<MyHeroMantisInfo> OwnedHero(const DataModel& record, int64_t uid) {
  const auto* hero = record.mMyHeroMantisInfos.Find(uid);
  return hero ? *hero : nullptr;
}
std::shared_ptr<MyHeroMantisInfo> OwnedHero(int64_t uid) { return OwnedHero(User(), uid); }

// 0 and -1 both stand for "no mantis".
std::shared_ptr<MyMantisInfo> OwnedMantisUnlessNone(int64_t uid) {
  // Heroes that wear nothing store 0 in mWearMantisUid, so callers can pass that field straight in
  // without testing it first.
  if (uid == 0 || uid == -1) return nullptr;
  const auto* mantis = User().mMyMantisInfos.Find(uid);
  return mantis ? *mantis : nullptr;
}

// A linear search over the appointment list. It looks only at the list, not at whether the hero is
// still owned; the actions check ownership separately.
bool IsOnWar(int64_t uid) {
  const auto& list = User().mOnWarHeroMantis;
  return std::find(list.begin(), list.end(), uid) != list.end();
}

using model::Fill;

// Callbacks are optional throughout these actions. An empty std::function throws when called, so
// the test here spares each caller its own check.
template <class Code>
void Answer(const std::function<void(Code)>& callBack, Code code) {
  if (callBack) callBack(code);
}

// The common refusal: 10 is the code for a refused action in this code and 0 the code for success.
// The tip is queued before the callback runs.
void TipThenAnswer(const std::string& tip, const std::function<void(int32_t)>& callBack) {
  DialogManager::AddTipDialog(tip);
  Answer<int32_t>(callBack, 10);
}

// Reads without inserting, so asking about a quality that has no counter yet gives 0 and leaves
// the saved map unchanged.
int64_t CounterOf(int32_t quality) {
  const int64_t* c = User().mDrawCardHeroMantisTimes.Find(quality);
  return c ? *c : 0;
}

using model::At;

// An empty string means no hero has this quality. DrawCardByHeroMantis treats an empty id as a
// draw without a hero and pays the consolation prop.
std::string RandomHeroOfQuality(int32_t quality) {
  const auto* row = StaticDataInterface::MantisHero.GetRandomMantisHeroByQuality(quality);
  return row ? row->Id : std::string();
}

// The level-up checks; tips only when asked.
bool CanUpLevel(const MyHeroMantisInfo* hero, bool isShowTip) {
  // Returns false whether or not the tip is shown, so each refusal below can be one return
  // statement. The silent form serves the HeroMantisIsCanUpLevel query.
  const auto tip = [&](const std::string& text) {
    if (isShowTip) DialogManager::AddTipDialog(text);
    return false;
  };
  if (!hero) return tip("不存在的螳螂");
  const auto& levels = StaticDataInterface::MantisHeroLevel;
  const auto* row = levels.GetMantisHeroLevelData(hero->level);
  // A level at the maximum and a level without a table row get the same answer. Past this line row
  // is valid, which HeroMantisUpLevel relies on when it fetches the same row again.
  if (levels.HeroMantisIsMaxLevel(hero->level) || !row) return tip("螳螂已达最大等级");
  // The chapter must be passed, not just reached: with ChapterUnlock 5, a player whose mChapterID
  // is 5 is refused and one at 6 goes on.
  if (row->ChapterUnlock >= User().mChapterID) {
    const auto* chapter = StaticDataInterface::Chapter.GetChapter(row->ChapterUnlock);
    return tip(GameFunction::GetTranslationText("需通过", "", "") +
               (chapter ? GameFunction::GetTranslationText(chapter->Name, "", "") : std::string()));
  }
  // Amounts are signed changes, so a cost is passed as a negative number: a BasicsExp of 50 is
  // checked as -50, the same value HeroMantisUpLevel later hands to UpdateProps.
  return ApiHelper::PropsIsEnough(std::string(Constant::GodExp_ID), -row->BasicsExp, isShowTip);
}

// The star material and its count for the next star; false (with a tip when asked) when refused.
bool CanUpStar(const MyHeroMantisInfo* hero, bool isShowTip, std::string* material = nullptr,
               int64_t* count = nullptr) {
  const auto tip = [&](const std::string& text) {
    if (isShowTip) DialogManager::AddTipDialog(text);
    return false;
  };
  // A missing hero and a hero whose ID is not in the table both leave row null, so one test covers
  // the two cases.
  const auto* row = hero ? StaticDataInterface::MantisHero.GetMantisHero(hero->ID) : nullptr;
  if (!row) return tip("不存在的螳螂");
  const auto& stars = StaticDataInterface::MantisHeroStar;
  const auto* star = stars.GetMantisHeroStar(hero->star);
  if (stars.HeroMantisIsMaxStar(hero->star) || !star) return tip("螳螂已达最大星级");
  // The cost comes from two tables: the hero's row names the material, and the row of the current
  // star gives the amount needed to leave that star.
  if (!ApiHelper::PropsIsEnough(row->StarUpMaterial, -star->PropValue, isShowTip)) return false;
  // The outputs are written only after every check has passed. On refusal they keep the caller's
  // values, and the query form passes no pointers at all.
  if (material) *material = row->StarUpMaterial;
  if (count) *count = star->PropValue;
  return true;
}

}  // namespace

// ---- rules ----

bool GameFunction::IsWearedOnHeroMantis(int64_t myMantisUID) {
  // Needed because heroes that wear nothing hold 0 in mWearMantisUid: without this test, asking
  // about uid 0 would match the first such hero and return true.
  if (myMantisUID == 0 || myMantisUID == -1) return false;
  for (const auto& [uid, hero] : UserModel::Instance()->mMyHeroMantisInfos)
    if (hero && hero->mWearMantisUid == myMantisUID) return true;
  return false;
}

// Picks the hero for one draw, first match wins: the GM override, the scripted list, a reached
// floor, then chance. An empty result means no hero. It does not change the draw counters;
// DrawCardByHeroMantis does that around the call. A caller can pass its own roll to fix the
// outcome; at most two numbers are taken, one for hero or no hero and one for the quality.
std::string GameFunction::GetDrawCardHeroMantisID(const std::function<float()>& roll) {
  const auto next = [&roll] { return roll ? roll() : RandomHelper::RandomRange(0.f, 1.f); };
  if (RunningManager* running = RunningManager::Instance) {
    auto& gm = running->GMNextDrawCardHeroMantisID;
    if (gm && !gm->empty()) {
      // The id is copied before the reset destroys it. Resetting makes the override count for one
      // draw only.
      std::string id = *gm;
      gm.reset();
      return id;
    }
  }
  const UserModel& user = User();
  const std::string scripted =
      StaticDataInterface::DrawCardList.GetDrawCardListMantisID(user.mDrawCardListHeroMantisIndex);
  // "-1" is the list's answer for a draw it does not script. Any other value is returned as it
  // stands, skipping the floors and the random rolls.
  if (scripted != "-1") return scripted;
  const auto* pool = StaticDataInterface::DrawCard.GetDrawCardData(1);
  if (!pool) return {};
  const auto qualities = Utils::ParseIntStrings(pool->HeroQuality, ';');
  const auto floors = Utils::ParseIntStrings(pool->Floors, ';');
  int32_t fallback = -1;
  // The table columns are parallel lists, matched by position. Stopping at the shorter one keeps a
  // row with uneven columns from being read past its end.
  for (size_t i = 0; i < qualities.size() && i < floors.size(); ++i) {
    // A floor of 0 or less switches the guarantee off for that quality.
    if (floors[i] <= 0) continue;
    // The counter holds earlier draws without this quality, so 1 is added for the current one.
    // With a floor of 10, a counter of 8 gives 9 and goes on, while a counter of 9 gives 10 and
    // guarantees the quality. If several floors are due, the first in column order wins.
    if (CounterOf(qualities[i]) + 1 < floors[i]) continue;
    if (qualities[i] >= 1) return RandomHeroOfQuality(qualities[i]);
    fallback = qualities[i];
    break;
  }
  // The first roll decides between hero and no hero. With a HeroProbability of 0.3, a roll of 0.29
  // goes on to the quality and a roll of 0.3 ends the draw empty.
  if (next() >= pool->HeroProbability) return {};
  auto thresholds = Utils::ParseFloatStrings(pool->HeroQualityProbability, ';');
  const auto preface = Utils::ParseIntStrings(pool->IncrementalPrefaceNum, ';');
  const auto increments = Utils::ParseFloatStrings(pool->IncrementalProbability, ';');
  for (size_t i = 0; i < qualities.size() && i < thresholds.size(); ++i) {
    // Soft pity: once the counter exceeds the preface number, each further draw raises the
    // threshold. With a preface of 5, an increment of 0.02 and a counter of 8, d is 3 and the
    // threshold grows by 0.06. Only this call's copy of the thresholds changes.
    const int64_t d = CounterOf(qualities[i]) - At(preface, i);
    if (d >= 1) thresholds[i] += At(increments, i) * static_cast<float>(d);
  }
  // One roll is compared with all thresholds in column order, so they act as cumulative limits,
  // not separate chances. With 0.1 and 0.4, a roll of 0.3 misses the first and takes the second.
  // Raising an early threshold therefore takes range from the later ones.
  const float r2 = next();
  for (size_t i = 0; i < qualities.size() && i < thresholds.size(); ++i)
    if (r2 <= thresholds[i]) return RandomHeroOfQuality(qualities[i]);
  return fallback >= 1 ? RandomHeroOfQuality(fallback) : std::string();
}

// Searches by table ID, while the map is keyed by uid. ApiHelper::AddHeroMantis uses it to turn a
// second copy into star material, so a hero is not added twice through that path.
std::shared_ptr<MyHeroMantisInfo> GameFunction::IsAlreadyHasHeroMantis(const std::string& heroMantisID) {
  for (const auto& [uid, hero] : User().mMyHeroMantisInfos)
    if (hero && hero->ID == heroMantisID) return hero;
  return nullptr;
}

// The result points at the owned record itself, seen through its base type. Changes made through
// it reach the player's data.
std::shared_ptr<HeroMantisBaseInfo> GameFunction::GetHaveHeroMantisInfoByID(const std::string& heroMantisID) {
  return IsAlreadyHasHeroMantis(heroMantisID);
}

// Builds a standalone record that is not stored in the player's data, hence uid -1. It starts at
// star 0, whereas UserModel::AddHeroMantis starts an owned hero at star 1.
std::shared_ptr<HeroMantisBaseInfo> GameFunction::CreateHeroMantaisBaseInfo(const std::string& heroMantisID) {
  auto info = std::make_shared<HeroMantisBaseInfo>();
  info->uid = -1;
  info->ID = heroMantisID;
  info->level = 1;
  info->star = 0;
  info->mWearMantisUid = 0;
  return info;
}

// Groups stars in fives by rounding up: 1 to 5 give 1, 6 to 10 give 2, and 11 gives (11 + 4) / 5 =
// 3. Zero and negative stars give 0.
int32_t GameFunction::GetStarImageIndex(int32_t star) { return star <= 0 ? 0 : (star + 4) / 5; }

GameFunction::TalentMap GameFunction::GetHeroMantisTalentInfos(const std::string& heroMantisID,
                                                               int32_t talentSystemLevel,
                                                               const std::vector<TalentInfo>& keepTalentInfos) {
  TalentMap map;
  if (!StaticDataInterface::MantisHero.GetMantisHero(heroMantisID)) return map;
  // One entry per id: a kept id named twice counts once.
  for (const auto& kept : keepTalentInfos)
    if (!map.Contains(kept.Id)) map[kept.Id] = std::make_shared<TalentInfo>(kept);
  const auto* row = StaticDataInterface::TalentLevel.GetTalentLevelDataSafe(talentSystemLevel);
  const auto numWeights = row ? Utils::ParseIntStrings(row->TalentNumWeight, ';') : std::vector<int>{};
  const auto levelWeights = row ? Utils::ParseIntStrings(row->TalentLevelWeight, ';') : std::vector<int>{};
  // The weighted index counts from 0, so 1 is added to get a number of talents. This total
  // includes the kept ones: a total of 3 with 1 kept leaves 2 to roll.
  const int total = RandomHelper::RandomWeightsIndex(numWeights) + 1;
  const int n = total - static_cast<int>(map.size());
  // Kept talents are not dropped when the rolled total is smaller than their number; the map is
  // returned with just those.
  if (n <= 0) return map;
  std::vector<std::string> pool;
  for (const auto& id : GetUnlockTalentIDs())
    if (!map.Contains(id)) pool.push_back(id);
  // Stops early when the unlocked talents run out, so the result can hold fewer than the rolled
  // total.
  for (int i = 0; i < n && !pool.empty(); ++i) {
    // The upper bound has to be exclusive here, because pick is used directly as an index into
    // pool.
    const int pick = RandomHelper::RandomRange(0, static_cast<int>(pool.size()));
    auto talent = std::make_shared<TalentInfo>();
    talent->Id = pool[static_cast<size_t>(pick)];
    talent->level = RandomHelper::RandomWeightsIndex(levelWeights) + 1;
    Log::Debug("天赋Id：" + talent->Id + "，天赋等级：" + std::to_string(talent->level));
    map[talent->Id] = talent;
    // Removing the picked id means it cannot be drawn again. A repeat would overwrite its own map
    // entry and leave the result one talent short.
    pool.erase(pool.begin() + pick);
  }
  return map;
}

// The price depends on how many talents are kept, and the last entry covers all higher counts.
// With costs 10, 20 and 40, keeping none costs 10, keeping two costs 40, and so does keeping five.
// A negative count is read as 0, and an empty list makes the refresh free.
int64_t GameFunction::GetHeroMantisRefreshTalentUseCount(int32_t keepTalentCount) {
  const auto costs = StaticDataInterface::Configs.GetLongArrayDataById("GodTalentRefreshCost");
  if (costs.empty()) return 0;
  const size_t i = static_cast<size_t>(std::max(0, keepTalentCount));
  return costs[std::min(i, costs.size() - 1)];
}

// Falls back to the MantisSoul prop both for an unknown hero and for a row with no material of its
// own.
std::string GameFunction::GetHeroMantisTalentMaterial(const std::string& heroMantisID) {
  const auto* row = StaticDataInterface::MantisHero.GetMantisHero(heroMantisID);
  return row && !row->SkillUpMaterial.empty() ? row->SkillUpMaterial : std::string(Constant::MantisSoul_ID);
}

bool GameFunction::HeroMantisIsCanUpLevel(int64_t myHeroMantisUID) {
  return CanUpLevel(OwnedHero(myHeroMantisUID).get(), false);
}

bool GameFunction::HeroMantisIsCanUpStar(int64_t myHeroMantisUID) {
  return CanUpStar(OwnedHero(myHeroMantisUID).get(), false);
}

bool GameFunction::HeroMantisIsCanUpStarOrLevel(int64_t myHeroMantisUID) {
  return HeroMantisIsCanUpLevel(myHeroMantisUID) || HeroMantisIsCanUpStar(myHeroMantisUID);
}

bool GameFunction::HeroMantisIsHasEmptyMantis(int64_t myHeroMantisUID) {
  auto hero = OwnedHero(myHeroMantisUID);
  if (!hero || OwnedMantisUnlessNone(hero->mWearMantisUid)) return false;
  for (const auto& [uid, mantis] : User().mMyMantisInfos)
    if (mantis && IsWearedOnHeroMantis(uid)) return true;
  return false;
}

// ---- actions ----

void ApiHelper::DrawCardByHeroMantis(bool isAds, GoodsCallback callBack) {
  const auto answer = [&](int32_t code, const GoodsList& goods) {
    if (callBack) callBack(code, goods);
  };
  const auto* pool = StaticDataInterface::DrawCard.GetDrawCardData(1);
  if (!pool) {
    answer(10, {});
    DialogManager::AddTipDialog(Fill("不存在的卡池{0}", "1"));
    return;
  }
  UserModel& user = User();
  if (isAds) {
    if (user.mDrawCardHeroMantisAdsTimes <= 0) {
      answer(10, {});
      DialogManager::AddTipDialog("请等待广告次数恢复");
      return;
    }
    // The ad chance is used up before the draw, so it is spent even when no hero comes out.
    user.DrawCardHeroMantisAdsOnce();
  } else {
    // The price is checked as a whole: a currency named twice must be affordable in total.
    if (!CostProps(Utils::ParseStrings(pool->MoneyProp, ';'), Utils::ParseLongStrings(pool->Price, ';'), true)) {
      answer(10, {});
      return;
    }
  }
  // The index moves forward before the draw, so GetDrawCardHeroMantisID reads the scripted entry
  // for the new index: a player at index 0 draws by entry 1. Swapping these two lines would shift
  // the whole scripted list by one.
  user.DrawCardHeroMantisAddTimes();
  const std::string id = GameFunction::GetDrawCardHeroMantisID();
  GoodsList result;
  bool gotHero = false;
  int32_t q = 0;
  if (!id.empty()) {
    const auto owned = GameFunction::IsAlreadyHasHeroMantis(id);
    // A duplicate at the top star has no further star to pay for, so AddHeroMantis is skipped and
    // the draw counts as one without a hero.
    const bool topStar = owned && StaticDataInterface::MantisHeroStar.HeroMantisIsMaxStar(owned->star);
    // An id the hero table lacks is refused by AddHeroMantis and counts as a draw without hero.
    if (!topStar)
      AddHeroMantis(id, [&](int32_t code, const GoodsList& goods) {
        // AddHeroMantis calls this before it returns, which is why it can capture locals by
        // reference and why gotHero and q can be read right after the call.
        if (code != 0) return;
        gotHero = true;
        result.insert(result.end(), goods.begin(), goods.end());
        // The lookup cannot be null here: AddHeroMantis reports 0 only after it has found the same
        // row.
        q = StaticDataInterface::MantisHero.GetMantisHero(id)->Quality;
      });
    if (gotHero) user.ClearDrawCardHeroMantisTimes(q);
  }
  // Runs after the clearing, so lower qualities end at 1 rather than 0. With pool qualities 1, 2
  // and 3 and a hero of quality 2, the counters become 1, 0 and one more than before. Without a
  // hero q stays 0, and each pool quality other than 0 moves up by one.
  for (int32_t quality : Utils::ParseIntStrings(pool->HeroQuality, ';'))
    if (quality != q) user.DrawCardHeroMantisOnce(quality);
  if (!gotHero) {
    // No hero (or a duplicate at the top star): the pool's consolation prop.
    const auto props = Utils::ParseStrings(pool->Prop, ';');
    const auto counts = Utils::ParseLongStrings(pool->PropNum, ';');
    const auto weights = Utils::ParseIntStrings(pool->PropWeight, ';');
    // A negative index would turn into a huge unsigned number and fail the bounds test below, in
    // which case no prop is paid.
    const auto index = static_cast<size_t>(RandomHelper::RandomWeightsIndex(weights));
    if (index < props.size() && index < counts.size()) {
      UpdateProps(props[index], counts[index], ShowRewardEffectType::None);
      auto g = std::make_shared<GoodsInfo>();
      g->type = GoodsType::Props;
      g->ID = props[index];
      g->count = counts[index];
      result.push_back(std::move(g));
    }
  }
  answer(0, result);
  GameFunction::ExecTaskEvent(TaskType::OpenDardCardCount, 1, -1);
  AnalyticsSeam::Get().DrawCardFinished();
}

void ApiHelper::AddHeroMantis(const std::string& heroMantisID, GoodsCallback callBack) {
  const auto* row = StaticDataInterface::MantisHero.GetMantisHero(heroMantisID);
  if (!row) {
    DialogManager::AddTipDialog("不存在的螳螂" + heroMantisID);
    if (callBack) callBack(10, {});
    return;
  }
  // A duplicate is paid out as the hero's own star material and still answers 0.
  // DrawCardByHeroMantis therefore counts it as a hero won and resets the counters.
  if (GameFunction::IsAlreadyHasHeroMantis(heroMantisID)) {
    auto goods = UpdateProps(row->StarUpMaterial, row->StarUpMaterialNum, ShowRewardEffectType::Fly);
    if (callBack) callBack(0, goods);
    return;
  }
  const int64_t uid = User().AddHeroMantis(heroMantisID);
  auto g = std::make_shared<GoodsInfo>();
  g->type = GoodsType::HeroMantis;
  g->ID = heroMantisID;
  g->count = 1;
  // Shares the record just stored in the player's data, so the receiver sees later changes to the
  // hero.
  g->heroMantisInfo = OwnedHero(uid);
  if (callBack) callBack(0, {g});
}

void ApiHelper::HeroMantisUpLevel(int64_t myHeroMantisUID, CodeCallback callBack) {
  auto hero = OwnedHero(myHeroMantisUID);
  if (!CanUpLevel(hero.get(), true)) return Answer<int32_t>(callBack, 10);
  // The row must be read before the level rises, since the cost belongs to the level being left.
  const auto* row = StaticDataInterface::MantisHeroLevel.GetMantisHeroLevelData(hero->level);
  UpdateProps(std::string(Constant::GodExp_ID), -row->BasicsExp, ShowRewardEffectType::Fly);
  User().HeroMantisUpLevel(myHeroMantisUID);
  Answer<int32_t>(callBack, 0);
  GameFunction::ExecTaskEvent(TaskType::HasHeroManitsLvCount, 1, -1);
  AnalyticsSeam::Get().HeroMantisLevelUp();
}

void ApiHelper::HeroMantisUpStar(int64_t myHeroMantisUID, CodeCallback callBack) {
  std::string material;
  int64_t count = 0;
  // The check also delivers the material and the count, so the amount charged below is exactly the
  // amount that was tested.
  if (!CanUpStar(OwnedHero(myHeroMantisUID).get(), true, &material, &count)) return Answer<int32_t>(callBack, 10);
  UpdateProps(material, -count, ShowRewardEffectType::Fly);
  User().HeroMantisUpStar(myHeroMantisUID);
  Answer<int32_t>(callBack, 0);
  AnalyticsSeam::Get().HeroMantisStarUp();
}

void ApiHelper::HeroMantisStartUpTalent(int64_t myHeroMantisUID, bool isAds, const TalentList& keepTalentInfos,
                                        std::function<void(int32_t, const TalentList&)> callBack) {
  auto hero = OwnedHero(myHeroMantisUID);
  if (!hero) {
    DialogManager::AddTipDialog("不存在的螳螂");
    if (callBack) callBack(10, {});
    return;
  }
  if (!isAds) {
    const int64_t price =
        GameFunction::GetHeroMantisRefreshTalentUseCount(static_cast<int32_t>(keepTalentInfos.size()));
    // The same prop the refresh screen shows as the price.
    const std::string material = GameFunction::GetHeroMantisTalentMaterial(hero->ID);
    if (!PropsIsEnough(material, -price, true)) {
      if (callBack) callBack(10, {});
      return;
    }
    UpdateProps(material, -price, ShowRewardEffectType::Fly);
  }
  // The rolled talents are only handed to the callback. The hero keeps its old ones until
  // HeroMantisReplaceTalent is called, so a player can pay for a roll and not apply it.
  TalentList rolled;
  for (const auto& [id, talent] :
       GameFunction::GetHeroMantisTalentInfos(hero->ID, User().mTalentSystemLevel, keepTalentInfos))
    if (talent) rolled.push_back(*talent);
  if (callBack) callBack(0, rolled);
  GameFunction::ExecTaskEvent(TaskType::StrengthMantisTalentCount, 1, -1);
}

void ApiHelper::HeroMantisReplaceTalent(int64_t myHeroMantisUID, const TalentList& talentInfos,
                                        CodeCallback callBack) {
  if (!OwnedHero(myHeroMantisUID)) return TipThenAnswer("不存在的螳螂", callBack);
  User().HeroMantisReplaceTalent(myHeroMantisUID, talentInfos);
  Answer<int32_t>(callBack, 0);
}

void ApiHelper::HeroMantisReplaceTalent(int64_t myHeroMantisUID, const TalentInfo& addTalentInfo,
                                        const std::string& removeTalentID, CodeCallback callBack) {
  if (!OwnedHero(myHeroMantisUID)) return TipThenAnswer("不存在的螳螂", callBack);
  User().HeroMantisReplaceTalent(myHeroMantisUID, addTalentInfo, removeTalentID);
  Answer<int32_t>(callBack, 0);
  AnalyticsSeam::Get().HeroMantisTalentUp();
}

void ApiHelper::WearHeroMantis(int64_t mantisUID, int64_t heroMantisUID, CodeCallback callBack) {
  auto hero = OwnedHero(heroMantisUID);
  // Both sides must be owned. A mantis uid of 0 or -1 is refused here too, so this action cannot
  // be used to take a mantis off; OffWearHeroMantis does that.
  if (!hero || !OwnedMantisUnlessNone(mantisUID)) {
    Answer<int32_t>(callBack, 10);
    DialogManager::AddTipDialog("不存在的螳螂");
    return;
  }
  const int32_t needStar = StaticDataInterface::Configs.GetIntDataById("HeroMantisAppoint");
  if (hero->star < needStar) {
    Answer<int32_t>(callBack, 10);
    DialogManager::AddTipDialog(Fill("达到{0}星解锁附属螳螂功能", std::to_string(needStar)));
    return;
  }
  User().WearHeroMantis(mantisUID, heroMantisUID);
  Answer<int32_t>(callBack, 0);
}

void ApiHelper::OffWearHeroMantis(int64_t heroMantisUID, CodeCallback callBack) {
  auto hero = OwnedHero(heroMantisUID);
  if (!hero) {
    Answer<int32_t>(callBack, 10);
    DialogManager::AddTipDialog("不存在的螳螂");
    return;
  }
  if (!OwnedMantisUnlessNone(hero->mWearMantisUid)) {
    Answer<int32_t>(callBack, 10);
    DialogManager::AddTipDialog("该神品螳螂暂无装备");
    return;
  }
  User().OffWearHeroMantis(heroMantisUID);
  Answer<int32_t>(callBack, 0);
  GameFunction::ExecTaskEvent(TaskType::None, 1, -1);
}

void ApiHelper::OnWarHeroMantis(int64_t heroMantis, std::function<void(int64_t)> callBack) {
  const auto refuse = [&](const std::string& tip) {
    DialogManager::AddTipDialog(tip);
    Answer<int64_t>(callBack, 10);
  };
  UserModel& user = User();
  if (!OwnedHero(heroMantis)) return refuse("不存在的神品螳螂");
  if (IsOnWar(heroMantis)) return refuse("该神品螳螂已上阵");
  const auto* temple = StaticDataInterface::HeroMantisTemple.GetHeroMantisTemple(user.mHeroMantisTempleLevel);
  if (!temple) return refuse(Fill("不存在的神殿等级{0}", std::to_string(user.mHeroMantisTempleLevel)));
  // The size is cast to a signed type to compare like with like. At a limit of 2, a list that
  // already holds two heroes is refused.
  if (static_cast<int64_t>(user.mOnWarHeroMantis.size()) >= temple->HeroMantisCount)
    return refuse("神品螳螂已达上限");
  user.OnWarHeroMantis(heroMantis);
  Answer<int64_t>(callBack, 0);
  GameFunction::ExecTaskEvent(TaskType::None, 1, -1);
}

void ApiHelper::OffWarHeroMantis(int64_t heroMantis, std::function<void(int64_t)> callBack) {
  const auto refuse = [&](const std::string& tip) {
    DialogManager::AddTipDialog(tip);
    Answer<int64_t>(callBack, 10);
  };
  if (!OwnedHero(heroMantis)) return refuse("不存在的神品螳螂");
  if (!IsOnWar(heroMantis)) return refuse("该神品螳螂没有上阵");
  User().OffWarHeroMantis(heroMantis);
  Answer<int64_t>(callBack, 0);
}

// ---- state operations ----

int64_t UserModel::AddHeroMantis(const std::string& heroMantisID) {
  auto hero = std::make_shared<MyHeroMantisInfo>();
  hero->uid = IdGenerater::GenerateId();
  hero->ID = heroMantisID;
  hero->level = 1;
  hero->star = 1;
  hero->mWearMantisUid = 0;
  mMyHeroMantisInfos[hero->uid] = hero;
  mDataIsChanged = true;
  // The task event is held back until loading has finished, so heroes added during loading do not
  // count as task progress.
  if (mIsLoadFinish) GameFunction::ExecTaskEvent(TaskType::HasHeroManitsLvCount, 1, -1);
  return hero->uid;
}

void UserModel::RemoveHeroMantis(int64_t heroMantisUid) {
  // An unknown uid leaves the record untouched and does not mark it as changed.
  if (!mMyHeroMantisInfos.Erase(heroMantisUid)) return;
  // A removed hero must not keep an appointment slot it can never leave.
  if (std::find(mOnWarHeroMantis.begin(), mOnWarHeroMantis.end(), heroMantisUid) != mOnWarHeroMantis.end())
    OffWarHeroMantis(heroMantisUid);
  mDataIsChanged = true;
}

void UserModel::HeroMantisUpLevel(int64_t heroMantisUid) {
  auto hero = OwnedHero(*this, heroMantisUid);
  // The maximum is checked again because this method takes no payment and does not depend on its
  // caller having run CanUpLevel.
  if (!hero || StaticDataInterface::MantisHeroLevel.HeroMantisIsMaxLevel(hero->level)) return;
  hero->level += 1;
  hero->ClearCacheData();
  mDataIsChanged = true;
}

void UserModel::HeroMantisUpStar(int64_t heroMantisUid) {
  auto hero = OwnedHero(*this, heroMantisUid);
  if (!hero || StaticDataInterface::MantisHeroStar.HeroMantisIsMaxStar(hero->star)) return;
  hero->star += 1;
  hero->ClearCacheData();
  mDataIsChanged = true;
}

void UserModel::HeroMantisReplaceTalent(int64_t heroMantisUid, const std::vector<TalentInfo>& talents) {
  auto hero = OwnedHero(*this, heroMantisUid);
  if (!hero) return;
  hero->talentInfos.clear();
  // Each talent is copied into a new object, so the hero shares nothing with the caller's list. If
  // an id appears twice the last one wins, and an empty list leaves the hero without talents.
  for (const auto& talent : talents) hero->talentInfos[talent.Id] = std::make_shared<TalentInfo>(talent);
  hero->ClearCacheData();
  mDataIsChanged = true;
}

void UserModel::HeroMantisReplaceTalent(int64_t heroMantisUid, const TalentInfo& addTalentInfo,
                                        const std::string& removeTalentID) {
  auto hero = OwnedHero(*this, heroMantisUid);
  if (!hero) return;
  // The removal comes first to free a slot: on a hero at HeroMantisMaxTalentCount, the size test
  // below would otherwise turn the new talent away.
  if (!removeTalentID.empty()) hero->talentInfos.Erase(removeTalentID);
  if (auto* held = hero->talentInfos.Find(addTalentInfo.Id); held && *held) {
    // A talent already held only moves up: holding level 3 and adding level 2 keeps 3, while
    // adding level 4 makes it 4. This uses no extra slot, so the count limit does not apply.
    if (addTalentInfo.level > (*held)->level) (*held)->level = addTalentInfo.level;
  } else if (static_cast<int32_t>(hero->talentInfos.size()) < Constant::HeroMantisMaxTalentCount) {
    hero->talentInfos[addTalentInfo.Id] = std::make_shared<TalentInfo>(addTalentInfo);
  }
  hero->ClearCacheData();
  mDataIsChanged = true;
}

void UserModel::DrawCardHeroMantisAddTimes() {
  mDrawCardListHeroMantisIndex += 1;
  mDataIsChanged = true;
}

// There is no lower limit here; the caller must have checked that a chance is left. The use is
// also recorded in the day data.
void UserModel::DrawCardHeroMantisAdsOnce() {
  mDrawCardHeroMantisAdsTimes -= 1;
  AddDayData(std::string(Constant::KEY_DRAW_CARD_HERO_MNTIS_ADS_TIMES));
  mDataIsChanged = true;
}

void UserModel::DrawCardHeroMantisOnce(int32_t quality) {
  mDrawCardHeroMantisTimes[quality] += 1;
  mDataIsChanged = true;
}

void UserModel::ClearDrawCardHeroMantisTimes(int32_t quality) {
  // Better qualities keep their progress. After a hero of quality 3, the counters for 2 and 3
  // return to 0 while the one for 4 stays as it was.
  for (auto& [q, count] : mDrawCardHeroMantisTimes)
    if (q <= quality) count = 0;
  mDataIsChanged = true;
}

void UserModel::WearHeroMantis(int64_t mantisUID, int64_t heroMantisUID) {
  auto hero = OwnedHero(*this, heroMantisUID);
  if (!hero) return;
  // Must run before the new link is written: whatever it removes for this mantis can then only be
  // an earlier link, not the one set on the next line.
  RemoveHeroMantisWearInfo(mantisUID);
  hero->mWearMantisUid = mantisUID;
  hero->ClearCacheData();
  RemoveMantisTotemCacheData();
  auto& formation = mBattleMantisPostions;
  auto last = std::find_if(formation.rbegin(), formation.rend(),
                           [mantisUID](const auto& p) { return p && p->uid == mantisUID; });
  // A worn mantis leaves the battle formation. The search runs backwards and finds the last match,
  // and next(last).base() is the forward iterator to that same element; last.base() alone would
  // point one past it. For uids 7, 9, 7 and mantis 7, the third entry goes.
  if (last != formation.rend()) formation.erase(std::next(last).base());
  mDataIsChanged = true;
}

void UserModel::OffWearHeroMantis(int64_t heroMantisUID) {
  auto hero = OwnedHero(*this, heroMantisUID);
  if (!hero) return;
  hero->mWearMantisUid = 0;
  hero->ClearCacheData();
  RemoveMantisTotemCacheData();
  mDataIsChanged = true;
}

void UserModel::OnWarHeroMantis(int64_t heroMantisUID) {
  // Adds without checking for duplicates, ownership or the temple's limit.
  // ApiHelper::OnWarHeroMantis tests all three first, and any other caller must do the same.
  mOnWarHeroMantis.push_back(heroMantisUID);
  RemoveMantisTotemCacheData();
  mDataIsChanged = true;
}

void UserModel::OffWarHeroMantis(int64_t heroMantisUID) {
  // Removes every entry with this uid and does nothing if there is none. It does not look the hero
  // up, which lets RemoveHeroMantis call it after the hero has been erased.
  std::erase(mOnWarHeroMantis, heroMantisUID);
  RemoveMantisTotemCacheData();
  mDataIsChanged = true;
}

void UserModel::ClearMyHeroMantisCacheData() {
  for (auto& [uid, hero] : mMyHeroMantisInfos)
    if (hero) hero->ClearCacheData();
}

}  // namespace game
