// The battle set-up that every automatic battle starts from: both rosters with their attributes,
// talents and cells. Built fresh at each battle start and never saved.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/AttributeType.hpp"
#include "game/model/ModelEnums.hpp"
#include "game/model/Records.hpp"

namespace game {

// The Chapter row's ChapterType.
enum class BattleType : int32_t {
  Level = 0, Occupy = 1, OneByOne = 2, ClimbingTower = 3, BossDungeon = 4, DayDungeonLevel = 5
};

using BattleAttributes = engine::OrderedMap<AttributeType, float>;
using BattleParts = engine::OrderedMap<MantisPartType, std::string>;

// One unit of either side.
struct BattleMantisInfo {
  int64_t uid = 0;
  std::string ID;
  float hunger = 0;
  float extraZiZhi = 0;
  int32_t starQuality = 0;
  engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>> talentInfos;
  std::string name;
  float fight = 0;
  // Own units share the derived maps of the mantis caches (kept alive here); read only.
  std::shared_ptr<const BattleAttributes> attributes;
  int64_t index = 0;
  MantisPlace place = MantisPlace::None;
  QualityType quality = QualityType::None;
  MantisCareerType career = MantisCareerType::None;
  // Null for own hero mantises.
  std::shared_ptr<const BattleParts> parts;
  int32_t px = -1;
  int32_t py = -1;
  std::string SuperSkill;
  std::string baseAttack;
  bool isBoss = false;
  bool isHero = false;
  int32_t moltTimes = 0;
  int32_t star = 0;

  float Attribute(AttributeType code) const {
    if (!attributes) return 0.f;
    const float* v = attributes->Find(code);
    return v ? *v : 0.f;
  }
};

struct BattleChapterData {
  int32_t chapterID = 0;
  int32_t dungeonID = -1;
  BattleType battleType = BattleType::Level;
  int32_t mantisWarCount = 0;
  int32_t heroMantisWarCount = 0;
  std::vector<BattleMantisInfo> myMantisInfos;
  std::vector<BattleMantisInfo> enemyMantisInfos;
};

// One enemy placement of a formation; index 1000 or more is the boss.
struct BattleEnemyMantisPosition {
  int32_t px = 0;
  int32_t py = 0;
  int32_t index = 0;
};

}  // namespace game
