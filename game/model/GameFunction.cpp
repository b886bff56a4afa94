/*
 * Works out aptitude, attributes and battle power of mantises and heroes from table rows, config
 * ratios, collected specimens and the run's global totals. GetRealData ties the steps together: it
 * computes the attributes first, then the power from them, and keeps the result in mantisProperty,
 * which later calls return as it is. A hero adds the attributes of the mantis it wears, so
 * computing a hero can fill that mantis's cache too. Most lookups that find no row give 0 rather
 * than an error.
 */
#include "game/core/Utils.hpp"
#include "game/model/GameFunction.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/core/IdGenerater.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticCareerAttrTemplate.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticMantisHeroLevel.hpp"
#include "game/staticdata/StaticMantisHeroStar.hpp"
#include "game/staticdata/StaticQuality.hpp"

namespace game {
namespace {

const StaticConfig& Config() { return StaticDataInterface::Configs; }

std::vector<std::string> SplitText(std::string_view text) { return Utils::ParseStrings(text, ';'); }

// Cells are checked by the table loader; a piece that still does not parse counts as 0.
float ParseFloat(const std::string& s) {
  // std::stof throws on text with no leading number and on values out of range; both end as 0.
  // Trailing text is ignored, so "1.5x" gives 1.5.
  try {
    return std::stof(s);
  } catch (...) {
    return 0.f;
  }
}
int32_t ParseInt(const std::string& s) {
  // from_chars leaves v untouched when it fails, so empty or overflowing text keeps the 0. Leading
  // digits are enough: "12a" gives 12.
  int32_t v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

float Part(const engine::OrderedMap<AttributeType, float>& values, int32_t code) {
  const float* v = values.Find(ToAttribute(code));
  return v ? *v : 0.f;
}

// Outside a run there are no global totals. The 0 is neutral, because callers use the result as 1
// + total.
float GlobalFinal(int32_t base) {
  return RunningManager::Instance ? RunningManager::Instance->GetFinialAttribute(ToAttribute(base)) : 0.f;
}

// Molt factor of one attribute; index 0 is used for attack and 1 for life. With a bonus of 0.1,
// three molts give 1.3; no molts, or an index past the list, give 1.
float Growth(int32_t moltTimes, size_t index) {
  if (moltTimes <= 0) return 1.f;
  const FloatList bonus = Config().GetFloatArrayDataById("GrowsPowerBonus");
  const float b = index < bonus.size() ? bonus[index] : 0.f;
  return 1.f + b * static_cast<float>(moltTimes);
}

// A SpecialUnits value outside the list keeps the aptitude unscaled.
float UnitsAddition(int32_t specialUnits) {
  const FloatList units = Config().GetFloatArrayDataById("MantisUnitsAddition");
  if (specialUnits < 0 || static_cast<size_t>(specialUnits) >= units.size()) return 1.f;
  return units[static_cast<size_t>(specialUnits)];
}

// Talent bonuses are summed before they are applied, not multiplied together: bonuses of 0.1 and
// 0.2 give 1.3, not 1.32. Level 1 reads entry 0 of the list.
float PowerFactor(const engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>>* talents) {
  if (!talents) return 1.f;
  const FloatList bonus = Config().GetFloatArrayDataById("TalentPowerBonus");
  float sum = 0.f;
  for (const auto& [id, talent] : *talents) {
    if (!talent) continue;
    // A level outside the list adds nothing.
    const int32_t i = talent->level - 1;
    if (i >= 0 && static_cast<size_t>(i) < bonus.size()) sum += bonus[static_cast<size_t>(i)];
  }
  return 1.f + sum;
}

}  // namespace

// T = 4 reads codes 401 to 405. With 100, 20, 0.5, 10 and 0.1 the result is ((100 + 20) * 1.5 +
// 10) * 1.1 = 209: the fourth part escapes the first percentage but not the second.
float GameFunction::GetAttributeMaxValue(int32_t T, const engine::OrderedMap<AttributeType, float>& values) {
  const float B = Part(values, T * 100 + 1), A = Part(values, T * 100 + 2), P = Part(values, T * 100 + 3);
  const float FA = Part(values, T * 100 + 4), FP = Part(values, T * 100 + 5);
  return ((B + A) * (1.f + P) + FA) * (1.f + FP);
}

// The ratio turns attack into life units so that the two can be added: at ratio 5, ATK 10 and HP
// 100 give 150.
float GameFunction::GetMantisBaseZiZhi(std::string_view mantisTypeID) {
  const auto* t = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
  if (!t) return 0.f;
  const float r = Config().GetFloatDataById("ATKAptitudeRatio");
  return r * static_cast<float>(t->ATK) + static_cast<float>(t->HP);
}

float GameFunction::GetMantisExtraZiZhi(const MantisBaseInfo* info) {
  if (!info) return 0.f;
  const auto* t = StaticDataInterface::MantisType.GetMantisType(info->ID);
  if (!t) return 0.f;
  // Star quality raises the quality row that is looked up, so gaining a star changes the aptitude
  // even when extraZiZhi stays the same.
  const auto* q = StaticDataInterface::Quality.GetQuality(info->starQuality + t->Quality);
  return info->extraZiZhi + (q ? static_cast<float>(q->QualityAptitude) : 0.f);
}

namespace {

// The full aptitude of mantises, with the config values read once and the quality factor worked
// out once per quality step.
class AllZiZhi {
 public:
  AllZiZhi()
      : mQualityAddition(Config().GetFloatDataById("QualityAddition")),
        mAtkRatio(Config().GetFloatDataById("ATKAptitudeRatio")) {}

  float operator()(const MantisBaseInfo& info) {
    const auto* t = StaticDataInterface::MantisType.GetMantisType(info.ID);
    if (!t) return 0.f;
    // Star quality and type quality both reduce the exponent. Type quality 103 with star quality 1
    // leaves 3 steps, so an addition of 0.9 gives a factor of 0.729. A sum above 107 makes the
    // exponent negative, which inverts the factor.
    const int32_t steps = 107 - info.starQuality - t->Quality;
    // The base and extra aptitude, as GetMantisBaseZiZhi and GetMantisExtraZiZhi give them.
    const float base = mAtkRatio * static_cast<float>(t->ATK) + static_cast<float>(t->HP);
    const auto* q = StaticDataInterface::Quality.GetQuality(info.starQuality + t->Quality);
    const float extra = info.extraZiZhi + (q ? static_cast<float>(q->QualityAptitude) : 0.f);
    return Factor(steps) * (base + extra);
  }

 private:
  // A linear search is enough because the list holds one entry per distinct step count, not one
  // per mantis.
  float Factor(int32_t steps) {
    for (const auto& [s, f] : mFactors)
      if (s == steps) return f;
    const float f = static_cast<float>(std::pow(static_cast<double>(mQualityAddition), static_cast<double>(steps)));
    mFactors.emplace_back(steps, f);
    return f;
  }

  float mQualityAddition, mAtkRatio;
  std::vector<std::pair<int32_t, float>> mFactors;
};

}  // namespace

// Builds a new calculator for each call, so the config is read again each time. Code that handles
// many mantises should keep one AllZiZhi, as GetMantisByFinialZiZhi does.
float GameFunction::GetMantisAllZiZhi(const MantisBaseInfo* info) { return info ? AllZiZhi()(*info) : 0.f; }

int32_t GameFunction::GetMantisZiZhiScore(const MantisBaseInfo* info) {
  if (!info) return 0;
  const auto* t = StaticDataInterface::MantisType.GetMantisType(info->ID);
  if (!t) return 0;
  return GetMantisZiZhiScore(info->starQuality + t->Quality, info->extraZiZhi);
}

// The score is the index of the first step that is not below extraZiZhi / span, so the steps need
// to ascend. With steps 0.2;0.5;1 and a span of 100, an extra of 40 gives ratio 0.4 and score 1. A
// ratio above every step gets the last index.
int32_t GameFunction::GetMantisZiZhiScore(int32_t quality, float extraZiZhi) {
  const auto* q = StaticDataInterface::Quality.GetQuality(quality);
  if (!q) return 0;
  std::vector<float> steps;
  for (const auto& piece : SplitText(q->QualityAppraise)) steps.push_back(ParseFloat(piece));
  // Becomes -1 when there are no steps, and that value is then returned.
  const int32_t last = static_cast<int32_t>(steps.size()) - 1;
  const float span = static_cast<float>(q->LastAptitudeMax - q->QualityAptitude);
  // A zero span is an infinite (or undefined) ratio: no step takes it, except minus infinity.
  if (span == 0.f) return extraZiZhi < 0.f && !steps.empty() ? 0 : last;
  const float ratio = extraZiZhi / span;
  for (size_t i = 0; i < steps.size(); ++i)
    if (ratio <= steps[i]) return static_cast<int32_t>(i);
  return last;
}

// Returns a signed distance, not a flag: negative while there is room, 0 at the cap. With
// LastAptitudeMax 500, QualityAptitude 400 and an extra of 70 the result is -30. A missing record
// or row also gives 0, the same as being at the cap.
float GameFunction::MantisExtraZiZhiIsMax(const MantisBaseInfo* info) {
  if (!info) return 0.f;
  const auto* t = StaticDataInterface::MantisType.GetMantisType(info->ID);
  if (!t) return 0.f;
  const auto* q = StaticDataInterface::Quality.GetQuality(info->starQuality + t->Quality);
  if (!q) return 0.f;
  return info->extraZiZhi - static_cast<float>(q->LastAptitudeMax - q->QualityAptitude);
}

// Attack and life are shares of the full aptitude, in the proportion the type's own ATK and HP
// have. Speed and hunger come straight from the career template and get no bonus here.
float GameFunction::GetMantisAttribute(const MantisBaseInfo* info, AttributeType code) {
  if (!info) return 0.f;
  const auto* t = StaticDataInterface::MantisType.GetMantisType(info->ID);
  if (!t) return 0.f;
  const int32_t c = ToCode(code);
  if (c == ToCode(AttributeType::Attack) || c == ToCode(AttributeType::MaxHp)) {
    const float r = Config().GetFloatDataById("ATKAptitudeRatio");
    const float atk = r * static_cast<float>(t->ATK), hp = static_cast<float>(t->HP);
    const float sum = atk + hp;
    // Guards the divisions by sum below.
    if (sum == 0.f) return 0.f;
    const float all = GetMantisAllZiZhi(info);
    const float U = UnitsAddition(t->SpecialUnits);
    if (c == ToCode(AttributeType::Attack)) {
      if (r == 0.f) return 0.f;
      // Dividing by r turns the share back from life units into attack. With r 5, ATK 10, HP 50, a
      // full aptitude of 200 and no bonuses, attack is 200 * 0.5 / 5 = 20 and life is 100, and 5 *
      // 20 + 100 is 200 again.
      return U * all * (atk / sum) / r * (1.f + GlobalFinal(407)) *
             (1.f + GetMantisAttributeBySpecimen(AttributeType::Attack, t->CareerTendency)) *
             Growth(info->moltTimes, 0);
    }
    return U * all * (hp / sum) * (1.f + GlobalFinal(408)) *
           (1.f + GetMantisAttributeBySpecimen(AttributeType::MaxHp, t->CareerTendency)) *
           Growth(info->moltTimes, 1);
  }
  const auto* tpl = StaticDataInterface::CareerAttrTemplate.GetCareerAttrTemplate(t->CareerTendency);
  if (c == ToCode(AttributeType::AttackSpeed)) return tpl ? tpl->BAT : 0.f;
  if (c == ToCode(AttributeType::CurHunger)) return tpl ? static_cast<float>(tpl->FOF) : 0.f;
  if (c == ToCode(AttributeType::MoveSpeed)) return tpl ? static_cast<float>(tpl->MSPD) : 0.f;
  return 0.f;
}

// Sums the specimen bonuses for one attribute over the collected types of the same career. The
// result is a fraction, which callers apply as 1 + sum.
float GameFunction::GetMantisAttributeBySpecimen(AttributeType code, int32_t career) {
  const int32_t c = ToCode(code);
  float sum = 0.f;
  for (const auto& [typeID, parts] : UserModel::Instance()->mSpecimenInfos) {
    const auto* t = StaticDataInterface::MantisType.GetMantisType(typeID);
    if (!t || t->CareerTendency != career) continue;
    const auto has = [&](MantisPartType p) { return std::find(parts.begin(), parts.end(), p) != parts.end(); };
    const auto add = [&](size_t i) {
      // Each slot names its own attribute, so a collected part adds only when its slot is for the
      // one asked for. A slot missing from either list adds nothing.
      if (i < t->SpecimenAttrType.size() && t->SpecimenAttrType[i] == c && i < t->SpecimenAttrValue.size())
        sum += t->SpecimenAttrValue[i];
    };
    const bool head = has(MantisPartType::Head), claw = has(MantisPartType::Claw), body = has(MantisPartType::Body);
    if (head) add(0);
    if (claw) add(1);
    if (body) add(2);
    // The fourth slot is a set bonus on top of the three single ones: matching slots of 0.01,
    // 0.01, 0.02 and 0.05 give 0.09 for a full set.
    if (head && claw && body) add(3);
  }
  return sum;
}

// Uses the same weighting as the base aptitude, so attack counts ATKAptitudeRatio times as much as
// life before the talent factor.
float GameFunction::GetMantisFightPower(float attack, float life,
                                        const engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>>* talents) {
  const float r = Config().GetFloatDataById("ATKAptitudeRatio");
  return (r * attack + life) * PowerFactor(talents);
}

float GameFunction::GetHeroMantisFightPower(float attack, float life,
                                            const engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>>* talents) {
  return GetMantisFightPower(attack, life, talents) * Config().GetFloatDataById("ADHeroLookPower");
}

// The hero, level and star rows are all required; without any one of them the result is 0, even
// when a mantis is worn.
float GameFunction::GetHeroMantisAttribute(const HeroMantisBaseInfo* info, AttributeType code) {
  if (!info) return 0.f;
  const auto* hero = StaticDataInterface::MantisHero.GetMantisHero(info->ID);
  const auto* level = StaticDataInterface::MantisHeroLevel.GetMantisHeroLevelData(info->level);
  const auto* star = StaticDataInterface::MantisHeroStar.GetMantisHeroStar(info->star);
  if (!hero || !level || !star) return 0.f;
  const int32_t c = ToCode(code);
  // The worn mantis's value is added after the product, so the hero's level, star and percentage
  // bonuses do not scale it. It stays 0 when nothing is worn or the uid is not among the owned
  // mantises.
  float W = 0.f;
  if (info->mWearMantisUid != 0) {
    if (const auto* worn = UserModel::Instance()->mMyMantisInfos.Find(info->mWearMantisUid); worn && *worn) {
      const auto property = (*worn)->GetRealData();
      // Find does not insert, so asking for an attribute the worn mantis lacks leaves its shared
      // property unchanged.
      if (const float* v = property->attributes.Find(code)) W = *v;
    }
  }
  if (c == ToCode(AttributeType::Attack))
    return level->AttributeBonus * static_cast<float>(hero->ATK) * star->AttributeBonus * (1.f + GlobalFinal(407)) *
               (1.f + GetMantisAttributeBySpecimen(AttributeType::Attack, hero->CareerTendency)) +
           W;
  if (c == ToCode(AttributeType::MaxHp))
    return level->AttributeBonus * static_cast<float>(hero->HP) * star->AttributeBonus * (1.f + GlobalFinal(408)) *
               (1.f + GetMantisAttributeBySpecimen(AttributeType::MaxHp, hero->CareerTendency)) +
           W;
  const auto* tpl = StaticDataInterface::CareerAttrTemplate.GetCareerAttrTemplate(hero->CareerTendency);
  if (!tpl) return 0.f;
  if (c == ToCode(AttributeType::AttackSpeed)) return tpl->BAT + W;
  if (c == ToCode(AttributeType::CurHunger)) return static_cast<float>(tpl->FOF) + W;
  if (c == ToCode(AttributeType::MoveSpeed)) return static_cast<float>(tpl->MSPD) + W;
  return 0.f;
}

// The record gets a fresh uid but is not added to the player's mantises; that is left to the
// caller.
std::shared_ptr<MantisBaseInfo> GameFunction::GetStartMantisInfo(const std::string& mantisTypeID) {
  const auto* t = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
  if (!t) return nullptr;
  auto info = std::make_shared<MantisBaseInfo>();
  info->uid = IdGenerater::GenerateId();
  info->ID = mantisTypeID;
  info->hunger = Config().GetFloatDataById("MaxHunger");
  const auto ids = SplitText(t->UniqueTalent);
  const auto levels = SplitText(t->UniqueTalentLevel);
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i].empty()) continue;
    auto talent = std::make_shared<TalentInfo>();
    talent->Id = ids[i];
    // Ids and levels pair up by position. Ids "A;B" with levels "2" give A level 2 and B level 0,
    // and level 0 adds nothing in PowerFactor.
    talent->level = i < levels.size() ? ParseInt(levels[i]) : 0;
    info->talentInfos[ids[i]] = std::move(talent);
  }
  return info;
}

std::vector<std::shared_ptr<MyMantisInfo>> GameFunction::GetMantisByFinialZiZhi(int32_t count) {
  // The sort needs only the aptitude: the cached derived values hold it, and a mantis without them
  // gets it alone rather than every derived value.
  struct Ranked {
    float ziZhi;
    // Points into the player's record to avoid copying the shared pointer while sorting, so
    // mMyMantisInfos must not change before the final list is filled.
    const std::shared_ptr<MyMantisInfo>* info;
  };
  std::vector<Ranked> ranked;
  AllZiZhi allZiZhi;
  for (const auto& [uid, info] : UserModel::Instance()->mMyMantisInfos)
    if (info && info->place == MantisPlace::Breed)
      ranked.push_back({info->mantisProperty ? info->mantisProperty->finialZiZhi : allZiZhi(*info), &info});
  // The stable sort is what keeps mantises of equal aptitude in record order.
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.ziZhi > b.ziZhi; });
  size_t n = ranked.size();
  // A negative count means no limit; 0 gives an empty list.
  if (count >= 0 && n > static_cast<size_t>(count)) n = static_cast<size_t>(count);
  std::vector<std::shared_ptr<MyMantisInfo>> list;
  list.reserve(n);
  for (size_t i = 0; i < n; ++i) list.push_back(*ranked[i].info);
  return list;
}

// Derived values of a mantis, in the order the screens expect their entries.
std::shared_ptr<MantisProperty> MantisBaseInfo::GetRealData() {
  // Once set, the cached object is returned whatever has changed since. Code that alters talents,
  // molts, star quality or extraZiZhi has to clear mantisProperty before the new values show.
  if (mantisProperty) return mantisProperty;
  auto p = std::make_shared<MantisProperty>();
  const auto* t = StaticDataInterface::MantisType.GetMantisType(ID);
  // An unknown type still gets a property, with zero attributes and no name set from the table,
  // and it is cached like any other.
  if (t) {
    p->name = t->Name;
    p->quality = t->Quality;
    p->career = t->CareerTendency;
    p->parts[MantisPartType::Head] = t->AccessoryHead;
    p->parts[MantisPartType::Body] = t->AccessoryBody;
    p->parts[MantisPartType::Claw] = t->AccessoryClaw;
  }
  for (AttributeType code : {AttributeType::MaxHp, AttributeType::AttackSpeed, AttributeType::Attack,
                             AttributeType::MoveSpeed})
    p->attributes[code] = GameFunction::GetMantisAttribute(this, code);
  p->finialZiZhi = GameFunction::GetMantisAllZiZhi(this);
  p->ziZhiScore = GameFunction::GetMantisZiZhiScore(this);
  p->specialUnits = t ? t->SpecialUnits : 0;
  // Reads the attributes filled by the loop above, so it has to come after it.
  p->fightPower = GameFunction::GetMantisFightPower(p->attributes[AttributeType::Attack],
                                                    p->attributes[AttributeType::MaxHp], &talentInfos);
  mantisProperty = p;
  return p;
}

// The hero's counterpart of the mantis version, with the same caching rule. The worn mantis's
// attributes are part of the stored numbers, so wearing another one shows only after this cache is
// cleared.
std::shared_ptr<HeroMantisProperty> HeroMantisBaseInfo::GetRealData() {
  if (mantisProperty) return mantisProperty;
  auto p = std::make_shared<HeroMantisProperty>();
  if (const auto* hero = StaticDataInterface::MantisHero.GetMantisHero(ID)) {
    p->name = hero->Name;
    p->quality = hero->Quality;
    p->starUpMaterialID = hero->StarUpMaterial;
    p->skillUpMaterialID = hero->SkillUpMaterial;
    p->skillUpMaterialValue = hero->SkillUpMaterialValue;
    p->career = hero->CareerTendency;
  }
  for (AttributeType code : {AttributeType::MaxHp, AttributeType::AttackSpeed, AttributeType::Attack,
                             AttributeType::MoveSpeed})
    p->attributes[code] = GameFunction::GetHeroMantisAttribute(this, code);
  // The attributes already include the worn mantis, so its attack and life count in the hero's
  // power, but only the hero's own talents enter the factor.
  p->fightPower = GameFunction::GetHeroMantisFightPower(p->attributes[AttributeType::Attack],
                                                        p->attributes[AttributeType::MaxHp], &talentInfos);
  mantisProperty = p;
  return p;
}

}  // namespace game
