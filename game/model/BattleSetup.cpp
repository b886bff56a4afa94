// Battle set-up: the two rosters of a battle, the enemy formation, the saved formation and the
// lineup counts and candidates.
#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/Log.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ActionHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticCareerAttrTemplate.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticEnemy.hpp"
#include "game/staticdata/StaticFormation.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticTalentGroup.hpp"

namespace game {
namespace {

// Supplies looks, career and quality of enemy heroes and bosses.
constexpr std::string_view kEnemyLookType = "Mantis1";
// Subtracted from a boss entry's index to get its uid and its place in the chapter's talent
// groups: 1000 gives 0 for both, 1002 gives 2.
constexpr int32_t kBossIndex = 1000;

using model::User;

using TalentMap = engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>>;

// Makes a new TalentInfo with just the id and level filled in, and replaces whatever the map held
// under that id.
void PutTalent(TalentMap& talents, const std::string& id, int32_t level) {
  auto t = std::make_shared<TalentInfo>();
  t->Id = id;
  t->level = level;
  talents[id] = std::move(t);
}

// Copies each talent into a new object instead of sharing the pointer. MergeTalent raises levels
// in place, and with shared objects that would change the player's own talents.
TalentMap CopyTalents(const TalentMap& from) {
  TalentMap out;
  // Null entries are skipped, and the copy is keyed by the talent's own Id, not by the source
  // map's key.
  for (const auto& [id, talent] : from)
    if (talent) PutTalent(out, talent->Id, talent->level);
  return out;
}

// A talent both have keeps the higher level; a missing one is added.
void MergeTalent(TalentMap& talents, const std::string& id, int32_t level) {
  // With level 3 present, merging 5 gives 5 and merging 2 leaves 3. A key that holds a null
  // pointer counts as missing and is filled below.
  if (auto* have = talents.Find(id); have && *have) {
    if (level > (*have)->level) (*have)->level = level;
    return;
  }
  PutTalent(talents, id, level);
}

// Returns null after logging the career together with the unit that asked for it; callers then
// leave that unit out of the battle.
const Static_CareerAttrTemplate_t* Template(int32_t career, const std::string& unit) {
  const auto* tpl = StaticDataInterface::CareerAttrTemplate.GetCareerAttrTemplate(career);
  if (!tpl) engine::Log::Error("不存在的职业模板:" + std::to_string(career) + " (" + unit + ")");
  return tpl;
}

// Takes the first saved position with the unit's uid. A unit without one keeps px and py at -1,
// which is how an owned unit that is not on the board is told apart.
void PlaceFromFormation(BattleMantisInfo& unit) {
  for (const auto& pos : User().mBattleMantisPostions) {
    if (pos && pos->uid == unit.uid) {
      unit.px = pos->px;
      unit.py = pos->py;
      return;
    }
  }
}

// An ordinary owned mantis; none (after a logged error) when its type or career template is missing.
std::optional<BattleMantisInfo> OwnMantisEntry(const std::shared_ptr<MyMantisInfo>& info) {
  // The row is only tested for existence here; name, power, quality and career are read from the
  // real data below.
  if (!StaticDataInterface::MantisType.GetMantisType(info->ID)) {
    engine::Log::Error("不存在的螳螂类型:" + info->ID);
    return std::nullopt;
  }
  const auto p = info->GetRealData();
  const auto* tpl = Template(p->career, info->ID);
  if (!tpl) return std::nullopt;
  BattleMantisInfo u;
  u.uid = info->uid;
  u.ID = info->ID;
  u.starQuality = info->starQuality;
  u.talentInfos = CopyTalents(info->talentInfos);
  u.name = p->name;
  u.fight = p->fightPower;
  // This aliasing pointer refers to the map inside p but shares ownership of p as a whole, so
  // nothing is copied and the map stays valid for as long as the unit holds it.
  u.attributes = std::shared_ptr<const BattleAttributes>(p, &p->attributes);
  u.index = info->index;
  u.place = info->place;
  u.quality = static_cast<QualityType>(p->quality);
  u.career = static_cast<MantisCareerType>(p->career);
  u.parts = std::shared_ptr<const BattleParts>(p, &p->parts);
  u.baseAttack = tpl->NormalAttack;
  u.moltTimes = info->moltTimes;
  return u;
}

// Works like OwnMantisEntry, but marks the unit as a hero, carries its star and adds the talents
// of the mantis it wears. Index, place and moltTimes keep their defaults.
std::optional<BattleMantisInfo> OwnHeroEntry(const std::shared_ptr<MyHeroMantisInfo>& hero) {
  if (!StaticDataInterface::MantisHero.GetMantisHero(hero->ID)) {
    engine::Log::Error("不存在的英雄螳螂:" + hero->ID);
    return std::nullopt;
  }
  const auto p = hero->GetRealData();
  const auto* tpl = Template(p->career, hero->ID);
  if (!tpl) return std::nullopt;
  BattleMantisInfo u;
  u.uid = hero->uid;
  u.ID = hero->ID;
  u.talentInfos = CopyTalents(hero->talentInfos);
  // A uid of 0 means nothing is worn, and a uid that is no longer owned adds nothing. If the hero
  // has a talent at level 2 and the worn mantis has it at 4, the hero fights with 4; neither saved
  // talent changes, since the merge works on the copy.
  if (hero->mWearMantisUid != 0)
    if (const auto* worn = User().mMyMantisInfos.Find(hero->mWearMantisUid); worn && *worn)
      for (const auto& [id, talent] : (*worn)->talentInfos)
        if (talent) MergeTalent(u.talentInfos, talent->Id, talent->level);
  u.name = p->name;
  u.fight = p->fightPower;
  u.attributes = std::shared_ptr<const BattleAttributes>(p, &p->attributes);
  u.quality = static_cast<QualityType>(p->quality);
  u.career = static_cast<MantisCareerType>(p->career);
  u.baseAttack = tpl->NormalAttack;
  u.isHero = true;
  u.star = hero->star;
  return u;
}

// Strict: exactly the digits of an integer.
bool ParseStrictInt(const std::string& s, int32_t& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  // Requiring ptr == end refuses "12a", and from_chars itself refuses " 3", "+3" and numbers too
  // large for int32_t; "-1" is accepted. After "12a" out already holds 12, so use it only when the
  // result is true.
  return ec == std::errc() && ptr == end && !s.empty();
}

// Sets parts, quality and career together from one type row. For an enemy hero that is the shared
// looks row, so its displayed career can differ from the one that chose its speed and normal
// attack.
void SetLooks(BattleMantisInfo& u, const Static_MantisType_t& looks) {
  auto parts = std::make_shared<BattleParts>();
  (*parts)[MantisPartType::Head] = looks.AccessoryHead;
  (*parts)[MantisPartType::Claw] = looks.AccessoryClaw;
  (*parts)[MantisPartType::Body] = looks.AccessoryBody;
  u.parts = std::move(parts);
  u.quality = static_cast<QualityType>(looks.Quality);
  u.career = static_cast<MantisCareerType>(looks.CareerTendency);
}

// The chapter's lists, split once for all its enemies. The row is held by reference and must
// outlive this struct. There is one talentLevels list for every group: the k-th talent of any
// group gets talentLevels[k].
struct EnemyCells {
  const Static_Chapter_t& row;
  std::vector<std::string> talentGroups;
  std::vector<int> talentLevels;
  std::vector<std::string> mantis;
};

// One enemy of the formation entry at position p (from 1); none after a logged error.
std::optional<BattleMantisInfo> EnemyEntry(const EnemyCells& cells, const BattleEnemyMantisPosition& pos, int32_t p) {
  const auto& row = cells.row;
  // The row gives an increase over the enemy's own stats: 0 leaves them as they are and 1 doubles
  // them.
  const float hp = row.FightPowerHp + 1.f, atk = row.FightPowerAtk + 1.f;
  const std::string where = " (" + std::to_string(row.LevelId) + ")";
  BattleMantisInfo u;
  u.index = p;
  u.place = MantisPlace::TreeHole;
  u.px = pos.px;
  u.py = pos.py;
  auto attributes = std::make_shared<BattleAttributes>();
  const Static_MantisType_t* looks = nullptr;
  size_t groupAt = 0;
  // For a boss the whole Mantis text is the key into the Enemy table, while the other branch uses
  // the list split at ';'. ID stays empty for a boss.
  if (pos.index >= kBossIndex) {
    u.uid = pos.index - kBossIndex;
    u.isBoss = true;
    u.name = row.Mantis;
    const auto* enemy = StaticDataInterface::Enemy.GetEnemy(row.Mantis);
    if (!enemy) {
      engine::Log::Error("不存在的敌人:" + row.Mantis + where);
      return std::nullopt;
    }
    (*attributes)[AttributeType::MaxHp] = hp * static_cast<float>(enemy->HP);
    (*attributes)[AttributeType::Attack] = atk * static_cast<float>(enemy->ATK);
    (*attributes)[AttributeType::MoveSpeed] = static_cast<float>(enemy->MSPD);
    (*attributes)[AttributeType::AttackSpeed] = static_cast<float>(enemy->ASPD);
    u.baseAttack = enemy->NormalAttack;
    looks = StaticDataInterface::MantisType.GetMantisType(kEnemyLookType);
    // Boss groups count from 0 and other enemies' groups from 1, so with boss 1000 in the
    // formation the first group is the boss's and enemy 1 takes the second.
    groupAt = static_cast<size_t>(pos.index - kBossIndex);
  } else {
    u.uid = p;
    // Indexes count from 1, so this check has to come before the subtraction and the cast below.
    // With two ids listed, 2 picks the second, while 0 and 3 are logged and dropped.
    if (pos.index < 1 || static_cast<size_t>(pos.index) > cells.mantis.size()) {
      engine::Log::Error("阵型单位没有对应的敌人:" + std::to_string(pos.index) + where);
      return std::nullopt;
    }
    const std::string& id = cells.mantis[static_cast<size_t>(pos.index - 1)];
    u.ID = id;
    // The first HeroNum ids of the list are heroes. With HeroNum 2, indexes 1 and 2 are looked up
    // as heroes and 3 onwards as ordinary types.
    if (pos.index - 1 < row.HeroNum) {
      u.isHero = true;
      u.name = id;
      const auto* hero = StaticDataInterface::MantisHero.GetMantisHero(id);
      if (!hero) {
        engine::Log::Error("不存在的英雄螳螂:" + id + where);
        return std::nullopt;
      }
      const auto* tpl = Template(hero->CareerTendency, id);
      if (!tpl) return std::nullopt;
      (*attributes)[AttributeType::MoveSpeed] = static_cast<float>(tpl->MSPD);
      (*attributes)[AttributeType::AttackSpeed] = tpl->BAT;
      (*attributes)[AttributeType::MaxHp] = hp * static_cast<float>(hero->HP);
      (*attributes)[AttributeType::Attack] = atk * static_cast<float>(hero->ATK);
      u.SuperSkill = hero->SuperSkill;
      u.baseAttack = tpl->NormalAttack;
      looks = StaticDataInterface::MantisType.GetMantisType(kEnemyLookType);
    } else {
      const auto* type = StaticDataInterface::MantisType.GetMantisType(id);
      if (!type) {
        engine::Log::Error("不存在的螳螂类型:" + id + where);
        return std::nullopt;
      }
      const auto* tpl = Template(type->CareerTendency, id);
      if (!tpl) return std::nullopt;
      // Ids and levels are paired by position. An id without a level gets 0, and a repeated id
      // keeps its first level. The chapter's group is merged in later and can only raise these
      // levels or add talents.
      const auto ids = Utils::ParseStrings(type->UniqueTalent, ';');
      const auto levels = Utils::ParseIntStrings(type->UniqueTalentLevel, ';');
      for (size_t i = 0; i < ids.size(); ++i)
        if (!ids[i].empty() && !u.talentInfos.Contains(ids[i])) PutTalent(u.talentInfos, ids[i], i < levels.size() ? levels[i] : 0);
      (*attributes)[AttributeType::MaxHp] = hp * static_cast<float>(type->HP);
      (*attributes)[AttributeType::Attack] = atk * static_cast<float>(type->ATK);
      (*attributes)[AttributeType::MoveSpeed] = static_cast<float>(tpl->MSPD);
      (*attributes)[AttributeType::AttackSpeed] = tpl->BAT;
      u.name = type->Name;
      u.SuperSkill = type->SuperSkill;
      u.baseAttack = tpl->NormalAttack;
      looks = type;
    }
    groupAt = static_cast<size_t>(pos.index);
  }
  // Only the shared looks row can be missing here, since an ordinary enemy has already returned
  // when its type was not found.
  if (!looks) {
    engine::Log::Error("不存在的螳螂类型:" + std::string(kEnemyLookType) + where);
    return std::nullopt;
  }
  SetLooks(u, *looks);
  // A group number past the end of the list just means no chapter talents; the enemy still fights.
  if (groupAt < cells.talentGroups.size()) {
    const auto group = StaticDataInterface::TalentGroup.GetTalentIDs(cells.talentGroups[groupAt]);
    // A talent without a level in the chapter's list is left out.
    for (size_t k = 0; k < group.size() && k < cells.talentLevels.size(); ++k)
      if (!group[k].empty()) MergeTalent(u.talentInfos, group[k], cells.talentLevels[k]);
  }
  // Has to follow the talent merge, because the power is worked out from the finished talents as
  // well as the attributes. Every branch above has set both Attack and MaxHp.
  u.fight = GameFunction::GetMantisFightPower((*attributes)[AttributeType::Attack],
                                              (*attributes)[AttributeType::MaxHp], &u.talentInfos);
  // Moved last, as the local pointer is null afterwards; from here on the map is read only.
  u.attributes = std::move(attributes);
  return u;
}

// Null when the player's chapter has no row, which callers turn into a count of 0.
const Static_Chapter_t* CurrentChapter() { return StaticDataInterface::Chapter.GetChapter(User().mChapterID); }

// The list names what is barred: a listed code is refused, and an empty list bars nothing.
bool Limited(const std::vector<int32_t>& limits, int32_t code) {
  return std::find(limits.begin(), limits.end(), code) != limits.end();
}

}  // namespace

// Returns null for an unknown chapter, so callers must test the result. The chapter type picks the
// own roster: one-by-one battles take just myMantisUID, and the others ignore it. dungeonID is
// only stored.
std::shared_ptr<BattleChapterData> GameFunction::GenerateBattleData(int32_t chapterID, int64_t myMantisUID,
                                                                    int32_t dungeonID) {
  const auto* row = StaticDataInterface::Chapter.GetChapter(chapterID);
  if (!row) {
    engine::Log::Error("不存在的关卡:" + std::to_string(chapterID));
    return nullptr;
  }
  auto data = std::make_shared<BattleChapterData>();
  data->chapterID = chapterID;
  data->dungeonID = dungeonID;
  // Cells come from the campaign chapter, whatever battle this is.
  data->mantisWarCount = GetNormalBattleSelfOnWarNumber();
  data->heroMantisWarCount = GetHeroBattleSelfOnWarNumber();
  data->battleType = static_cast<BattleType>(row->ChapterType);
  data->myMantisInfos = row->ChapterType == static_cast<int>(BattleType::OneByOne)
                            ? GetMyMantisBattleDataByOneByOne(myMantisUID)
                            : GetMyMantisBattleDataByChapter();
  data->enemyMantisInfos = GetChapterEnemyBattleData(chapterID);
  return data;
}

// Lists every usable owned unit, on the board or not, ordinary mantises before heroes. Mantises
// worn by a hero get no entry of their own; OwnHeroEntry brings in their talents instead.
std::vector<BattleMantisInfo> GameFunction::GetMyMantisBattleDataByChapter() {
  std::vector<BattleMantisInfo> out;
  for (const auto& [uid, info] : User().mMyMantisInfos) {
    if (!info || IsWearedOnHeroMantis(uid)) continue;
    if (auto u = OwnMantisEntry(info)) out.push_back(std::move(*u));
  }
  for (const auto& [uid, hero] : User().mMyHeroMantisInfos) {
    if (!hero) continue;
    if (auto u = OwnHeroEntry(hero)) out.push_back(std::move(*u));
  }
  for (auto& u : out) PlaceFromFormation(u);
  return out;
}

// Gives at most one unit. The uid is looked up among ordinary mantises only, so a hero's uid or an
// unknown one gives an empty roster.
std::vector<BattleMantisInfo> GameFunction::GetMyMantisBattleDataByOneByOne(int64_t myMantisUID) {
  std::vector<BattleMantisInfo> out;
  const auto* info = User().mMyMantisInfos.Find(myMantisUID);
  if (!info || !*info) return out;
  if (auto u = OwnMantisEntry(*info)) {
    PlaceFromFormation(*u);
    out.push_back(std::move(*u));
  }
  return out;
}

// Entries are separated by '#' and read px&py&index. "2&3&1#4&1&1000" gives enemy 1 at (2, 3) and
// a boss at (4, 1). A malformed entry is logged and skipped while the rest still count; a missing
// chapter or formation gives an empty list without a log.
std::vector<BattleEnemyMantisPosition> GameFunction::GetBattleMantisPosition(int32_t chapterID) {
  std::vector<BattleEnemyMantisPosition> out;
  const auto* row = StaticDataInterface::Chapter.GetChapter(chapterID);
  if (!row) return out;
  const auto* formation = StaticDataInterface::Formation.GetFormation(row->Formation);
  if (!formation) return out;
  for (const auto& entry : Utils::ParseStrings(formation->FormationMsg, '#')) {
    const auto cells = Utils::ParseStrings(entry, '&');
    BattleEnemyMantisPosition pos;
    // The size test comes first so that the three cells exist before they are read.
    if (cells.size() != 3 || !ParseStrictInt(cells[0], pos.px) || !ParseStrictInt(cells[1], pos.py) ||
        !ParseStrictInt(cells[2], pos.index)) {
      engine::Log::Error("阵型数据错误:" + formation->ID + " " + entry);
      continue;
    }
    out.push_back(pos);
  }
  return out;
}

std::vector<BattleMantisInfo> GameFunction::GetChapterEnemyBattleData(int32_t chapterID) {
  std::vector<BattleMantisInfo> out;
  const auto* row = StaticDataInterface::Chapter.GetChapter(chapterID);
  if (!row) return out;
  const auto positions = GetBattleMantisPosition(chapterID);
  if (positions.empty()) return out;
  const EnemyCells cells{*row, Utils::ParseStrings(row->TalentGroup, ';'), Utils::ParseIntStrings(row->TalentLevel, ';'),
                         Utils::ParseStrings(row->Mantis, ';')};
  // Counts every well-formed position, including those whose enemy is then dropped. If the second
  // of three fails, the others keep 1 and 3 as their index.
  int32_t p = 0;
  for (const auto& pos : positions) {
    ++p;
    if (auto u = EnemyEntry(cells, pos, p)) out.push_back(std::move(*u));
  }
  return out;
}

GameFunction::GoodsList GameFunction::GetEndChapterReward(int32_t chapterID) {
  GoodsList out;
  const auto* row = StaticDataInterface::Chapter.GetChapter(chapterID);
  if (!row) return out;
  // Types and amounts are paired by position and the shorter list ends the loop, so a type without
  // an amount gives no reward. Goods that GetGoodsInfo cannot supply are passed over.
  for (size_t i = 0; i < row->RewardPropType.size() && i < row->RewardPropNum.size(); ++i)
    if (auto goods = GetGoodsInfo(GoodsType::Props, row->RewardPropType[i], row->RewardPropNum[i]))
      out.insert(out.end(), goods->begin(), goods->end());
  return out;
}

int32_t GameFunction::GetNormalBattleSelfOnWarNumber() {
  const auto* row = CurrentChapter();
  return row ? row->BattleMantisNum : 0;
}

int32_t GameFunction::GetHeroBattleSelfOnWarNumber() {
  const auto* row = CurrentChapter();
  return row ? row->HeroMantisNum : 0;
}

// Counts saved positions, not mantises. A position whose uid is no longer owned is not counted, so
// the total can be below the size of the saved list.
int32_t GameFunction::GetOnWarNormalCount() {
  int32_t n = 0;
  for (const auto& pos : User().mBattleMantisPostions)
    if (pos && User().mMyMantisInfos.Contains(pos->uid)) ++n;
  return n;
}

int32_t GameFunction::GetOnWarHeroCount() {
  int32_t n = 0;
  for (const auto& pos : User().mBattleMantisPostions)
    if (pos && User().mMyHeroMantisInfos.Contains(pos->uid)) ++n;
  return n;
}

int32_t GameFunction::GetOnWarAllCount() { return GetOnWarNormalCount() + GetOnWarHeroCount(); }

// Returns type names, not uids. Fielding one mantis rules out every other with the same name,
// while a name not yet fielded appears once for each owned mantis that bears it.
std::vector<std::string> GameFunction::GetCanOnBattleNormalMantis(const std::vector<int32_t>& carrerLimits,
                                                                  int32_t normalCount, int32_t heroCount) {
  std::vector<std::string> fielded;
  for (const auto& pos : User().mBattleMantisPostions) {
    if (!pos) continue;
    const auto* info = User().mMyMantisInfos.Find(pos->uid);
    if (!info || !*info) continue;
    if (const auto* type = StaticDataInterface::MantisType.GetMantisType((*info)->ID)) fielded.push_back(type->Name);
  }
  std::vector<std::string> out;
  // normalCount includes the hero cells: with 5 and 2, three fielded mantises fill the ordinary
  // cells and nothing more is offered. The signed 64-bit casts keep the comparison right when the
  // difference is negative.
  if (static_cast<int64_t>(fielded.size()) >= static_cast<int64_t>(normalCount) - heroCount) return out;
  for (const auto& [uid, info] : User().mMyMantisInfos) {
    if (!info) continue;
    const auto* type = StaticDataInterface::MantisType.GetMantisType(info->ID);
    if (!type || std::find(fielded.begin(), fielded.end(), type->Name) != fielded.end()) continue;
    // Ordinary careers are listed as 100 + career and heroes' as 200 + career, so one list can bar
    // career 3 for mantises (103) and still allow it for heroes (203 absent).
    if (Limited(carrerLimits, type->CareerTendency + 100)) continue;
    out.push_back(type->Name);
  }
  return out;
}

// Unlike the ordinary list this works by uid, so a second hero with the same ID stays available
// while the first is fielded.
std::vector<int64_t> GameFunction::GetCanOnBattleHeroMantis(const std::vector<int32_t>& carrerLimits,
                                                            int32_t heroCount) {
  std::vector<int64_t> fielded;
  for (const auto& pos : User().mBattleMantisPostions) {
    if (!pos) continue;
    const auto* hero = User().mMyHeroMantisInfos.Find(pos->uid);
    // A fielded hero without a static row does not take up one of the heroCount cells.
    if (hero && *hero && StaticDataInterface::MantisHero.GetMantisHero((*hero)->ID)) fielded.push_back(pos->uid);
  }
  std::vector<int64_t> out;
  if (static_cast<int64_t>(fielded.size()) >= heroCount) return out;
  for (const auto& [uid, hero] : User().mMyHeroMantisInfos) {
    if (!hero) continue;
    const auto* row = StaticDataInterface::MantisHero.GetMantisHero(hero->ID);
    if (!row || std::find(fielded.begin(), fielded.end(), uid) != fielded.end()) continue;
    if (Limited(carrerLimits, row->CareerTendency + 200)) continue;
    out.push_back(uid);
  }
  return out;
}

// ---- the saved formation ----

void UserModel::UpdateBattleMantisPosition(const std::vector<MantisWarPositionInfo>& positions) {
  // The new list replaces the old one entirely, so an empty one clears the formation. Entries are
  // copied, and those whose uid is not in mMyMantisInfos are left out.
  mBattleMantisPostions.clear();
  for (const auto& pos : positions)
    if (mMyMantisInfos.Contains(pos.uid)) mBattleMantisPostions.push_back(std::make_shared<MantisWarPositionInfo>(pos));
  mDataIsChanged = true;
}

// Keeps the caller's object itself, so later changes to it reach the formation. The uid should not
// be in the list yet: nothing checks this, and a second entry would be counted, though
// PlaceFromFormation reads only the first.
void UserModel::AddBattleMantisPosition(const std::shared_ptr<MantisWarPositionInfo>& position) {
  if (!position) return;
  mBattleMantisPostions.push_back(position);
  mDataIsChanged = true;
}

// Moves every entry with this uid. An unknown uid adds nothing, yet the data is still marked as
// changed.
void UserModel::ChangeBattleMantisPosition(const MantisWarPositionInfo& position) {
  for (auto& pos : mBattleMantisPostions) {
    if (!pos || pos->uid != position.uid) continue;
    pos->px = position.px;
    pos->py = position.py;
  }
  mDataIsChanged = true;
}

void UserModel::RemoveBattleMantisPosition(const MantisWarPositionInfo& position) {
  // Null entries do not match and stay in the list, which is why its readers test each pointer.
  std::erase_if(mBattleMantisPostions, [&](const auto& pos) { return pos && pos->uid == position.uid; });
  mDataIsChanged = true;
}

// Runs at once on the local model, and the callback is called before this returns. It may be
// empty; the code passed is 0 whatever was filtered out.
void ApiHelper::UpdateBattleWar(const std::vector<MantisWarPositionInfo>& positions, CodeCallback callBack) {
  User().UpdateBattleMantisPosition(positions);
  if (callBack) callBack(0);
}

// Passes a fresh copy, because the model keeps the pointer it is given and must not share the
// caller's object.
void ApiHelper::AddBattleMantisPosition(const MantisWarPositionInfo& position, CodeCallback callBack) {
  User().AddBattleMantisPosition(std::make_shared<MantisWarPositionInfo>(position));
  if (callBack) callBack(0);
}

void ApiHelper::ChangeBattleMantisPosition(const MantisWarPositionInfo& position, CodeCallback callBack) {
  User().ChangeBattleMantisPosition(position);
  if (callBack) callBack(0);
}

// Reports 0 even when no saved position had this uid.
void ApiHelper::RemoveBattleMantisPosition(const MantisWarPositionInfo& position, CodeCallback callBack) {
  User().RemoveBattleMantisPosition(position);
  if (callBack) callBack(0);
}

}  // namespace game
