// Seeded whole battles of every kind, run headless to their end on the game's own units, AI and
// shipped skills: chapter, land, tower, boss-dungeon and daily-dungeon lineups from the shipped
// tables, mixed harness lineups (heroes, bosses, talents with buffs and summons), duels and PK
// fights. Each must reach its result within a bound of battle time; a battle that does not is
// named by its seed. Same seed, same battle. MANTIS_SOAK_SEEDS sets the seeds per kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"
#include "engine/core/Random.hpp"
#include "game/battlefield/BattleBulletObjectData.hpp"
#include "game/model/GameFunction.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "tests/game/model/ShippedTables.hpp"

namespace game::testing {
namespace {

using Camp = BattleObjectCampType;
using Mode = HeadlessBattleScene::Mode;

// Three times the longest battle observed over 100 seeds of every kind: 65 battle seconds (a boss
// dungeon; its clock stops any at 120).
constexpr float kBoundSeconds = 200;
constexpr float kFrameSeconds = 1.f / 30;

enum class Kind { Chapter, Land, Tower, BossDungeon, DayDungeon, Mixed, Duel, Pk };
const char* Name(Kind k) {
  switch (k) {
    case Kind::Chapter: return "chapter";
    case Kind::Land: return "land";
    case Kind::Tower: return "tower";
    case Kind::BossDungeon: return "boss dungeon";
    case Kind::DayDungeon: return "day dungeon";
    case Kind::Mixed: return "mixed";
    case Kind::Duel: return "duel";
    case Kind::Pk: return "pk";
  }
  return "?";
}

struct Ending {
  bool ended = false;
  float seconds = 0;
  int32_t result = -1;
  std::string state;  // the fighters when it did not end
  std::string transcript;
};

class SoakTest : public BattlefieldTest {
 protected:
  void SetUp() override {
    BattlefieldTest::SetUp();
    LoadShippedTables();
    std::vector<std::string> ids = {"DeulNormalAttack1", "DeulNormalAttack2", "DeulSkill1"};
    const std::string prefix = "Common/Data/Skill/Skill_";
    for (const auto& path : BattleManager::BattlePreloadList())
      if (path.rfind(prefix, 0) == 0) {
        std::string id = path.substr(prefix.size());
        id = id.substr(0, id.rfind('.'));
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
      }
    // Every listed asset the game ships; a talent naming none is left out, as in the game.
    std::vector<std::string> shipped;
    for (const auto& id : ids)
      if (PreloadShippedSkills(backend(), {id})) shipped.push_back(id);
    ASSERT_GT(shipped.size(), 20u);
    for (const auto& row : StaticDataInterface::Chapter.GetAllDatas())
      chapters[row.ChapterType].push_back(row.LevelId);
    for (const auto& [type, levels] : chapters)
      for (int32_t level : levels)
        for (auto& e : GameFunction::GetChapterEnemyBattleData(level)) pool.push_back(e);
    ASSERT_FALSE(pool.empty());
    for (const auto* t : StaticDataInterface::Talent.GetAllTalent())
      if (!t->SkillConfig.empty() && t->SkillConfig != "0" &&
          std::find(shipped.begin(), shipped.end(), t->SkillConfig) != shipped.end())
        talents.push_back(t->ID);
  }

  static int Pick(int n) { return engine::Random::Range(0, n); }

  // A chapter row of the battle type, its enemies as the enemy camp and another level's as the
  // player's, or two mixed lineups of up to 6 drawn from every shipped lineup with talents added.
  void Lineups(Kind kind, BattleChapterData& setup, std::vector<BattleMantisInfo>& mine,
               std::vector<BattleMantisInfo>& theirs) {
    const int type = kind == Kind::Chapter       ? 0
                     : kind == Kind::Land        ? 1
                     : kind == Kind::Tower       ? 3
                     : kind == Kind::BossDungeon ? 4
                     : kind == Kind::DayDungeon  ? 5
                                                 : 0;
    const auto& levels = chapters[type];
    const int32_t level = levels[static_cast<size_t>(Pick(static_cast<int>(levels.size())))];
    setup.chapterID = level;
    setup.battleType = static_cast<BattleType>(type);
    for (const auto& d : StaticDataInterface::Dungeon.GetAllDungeonDatas())
      if (d.LevelID == level) setup.dungeonID = d.ID;
    if (kind != Kind::Mixed) {
      theirs = GameFunction::GetChapterEnemyBattleData(level);
      const auto& own = chapters[0];
      mine = GameFunction::GetChapterEnemyBattleData(own[static_cast<size_t>(Pick(static_cast<int>(own.size())))]);
    } else {
      setup.battleType = BattleType::Level;
      for (auto* side : {&mine, &theirs}) {
        const int n = 1 + Pick(6);
        for (int i = 0; i < n; ++i) {
          BattleMantisInfo u = pool[static_cast<size_t>(Pick(static_cast<int>(pool.size())))];
          u.px = i % 6;
          u.py = i / 6 + Pick(3);
          for (int t = Pick(3); t > 0 && !talents.empty(); --t) {
            auto info = std::make_shared<TalentInfo>();
            info->Id = talents[static_cast<size_t>(Pick(static_cast<int>(talents.size())))];
            info->level = 1 + Pick(3);
            u.talentInfos[info->Id] = info;
          }
          side->push_back(u);
        }
      }
    }
    // The player's side fights as itself: no boss damage count of its own.
    for (auto& u : mine) u.isBoss = false;
  }

  // A unit of the scene's kind from its set-up record, on its cell, as the battle scene does.
  static std::shared_ptr<BattleUnitObjectData> Field(BattleHarness& h, Camp camp, const BattleMantisInfo& entry) {
    auto& m = *BattleManager::Instance();
    auto unit = camp == Camp::PLAYER ? m.CreatePlayerData() : m.CreateEnemyData();
    h.scene->AddUnitView(unit);
    unit->InitUnitByBattleMantisInfo(std::make_shared<BattleMantisInfo>(entry), false);
    if (entry.isBoss && camp == Camp::ENEMY) {
      unit->mIsBoss = true;
      m.mBossData = unit;
      m.mIsHaveBoss = true;
    }
    return unit;
  }

  // A duel or PK fighter: the record's numbers, the shipped duel attacks or its base attack.
  static std::shared_ptr<BattleUnitObjectData> Fighter(BattleHarness& h, Camp camp, const BattleMantisInfo& entry,
                                                       bool duel) {
    auto u = std::make_shared<BattleUnitObjectData>();
    u->Init();
    u->mBaseType = BattleBaseObjectType::UNIT;
    u->mCampType = camp;
    u->SetPos(camp == Camp::PLAYER ? -1.f : 1.f, 0, 0);
    h.Manager().AddBattleObjectData(u);
    h.scene->AddUnitView(u);
    u->InitUnitByBattleMantisInfo(std::make_shared<BattleMantisInfo>(entry), false);
    if (duel) {
      u->AddDeulBaseAttackSkillById("DeulNormalAttack1", 1);
      u->AddDeulBaseAttackSkillById("DeulNormalAttack2", 2);
      u->AddSuperSkillById("DeulSkill1");
    }
    return u;
  }

  static std::string Describe(BattleManagerBase& m) {
    std::ostringstream s;
    for (const auto& d : m.mBattleObjectList) {
      auto* u = d->mBaseType == BattleBaseObjectType::UNIT ? d->AsUnitData() : nullptr;
      if (!u || u->mIsDead) continue;
      auto target = u->CurLockOnTarget();
      s << "\n  unit " << u->mUniqueKey << " camp " << static_cast<int>(u->mCampType) << " hp " << u->GetCurHp()
        << " at (" << u->mPos.x << ", " << u->mPos.y << ") active " << u->mIsActive << " target "
        << (target ? std::to_string(target->mUniqueKey) : "none") << " action "
        << (u->IsHaveExecuteAction() ? "running" : "none") << " reach "
        << (u->mBaseAttackSkill ? u->mBaseAttackSkill->GetSkillCheckRange() : -1.f) << " of "
        << (u->mBaseAttackSkill ? u->mBaseAttackSkill->mSkillId : "none") << " road done "
        << u->mIsFinishRoadMove;
    }
    return s.str();
  }

  Ending Run(Kind kind, uint32_t seed) {
    ResetManagers();
    backend().SetFrameSeconds(kFrameSeconds);
    const Mode mode = kind == Kind::Duel ? Mode::Deul : kind == Kind::Pk ? Mode::Pk : Mode::Battle;
    BattleHarness h(backend(), seed, {}, mode);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x) {
        h.scene->AddCell(true, x, y, {-5.f + 2.f * float(x), -2.2f - 2.f * float(y), 0});
        h.scene->AddCell(false, x, y, {-5.f + 2.f * float(x), 2.2f + 2.f * float(y), 0});
      }
    h.scene->fillCreatedEnemies = true;
    std::vector<BattleMantisInfo> mine, theirs;
    if (mode == Mode::Battle) {
      Lineups(kind, *h.scene->chapter, mine, theirs);
      BattleManager::Instance()->mIsAutoFight = Pick(2) == 1;
      for (const auto& e : mine) Field(h, Camp::PLAYER, e);
      for (const auto& e : theirs) Field(h, Camp::ENEMY, e);
    } else {
      h.scene->chapter->battleType = BattleType::OneByOne;
      h.scene->playerBoundary = engine::GameObject::Create("PlayerBoundary", h.scene->transform());
      h.scene->playerBoundary->transform()->SetPosition({-6, 0, 0});
      h.scene->enemyBoundary = engine::GameObject::Create("EnemyBoundary", h.scene->transform());
      h.scene->enemyBoundary->transform()->SetPosition({6, 0, 0});
      // The PK scene's two anchors, 5.6 apart.
      h.scene->playerPos = engine::GameObject::Create("PlayerPos", h.scene->transform());
      h.scene->playerPos->transform()->SetPosition({-3.05f, -1.3f, 0});
      h.scene->enemyPos = engine::GameObject::Create("EnemyPos", h.scene->transform());
      h.scene->enemyPos->transform()->SetPosition({2.55f, -1.3f, 0});
      h.Manager().mIsAutoFight = true;
      for (Camp camp : {Camp::PLAYER, Camp::ENEMY}) {
        BattleMantisInfo entry = pool[static_cast<size_t>(Pick(static_cast<int>(pool.size())))];
        entry.isBoss = false;
        // Pinned to their anchors, PK fighters meet only by shooting: a melee base attack never
        // reaches across (the fight of two melee fighters has no end by the PK rules).
        if (mode == Mode::Pk) {
          entry.isHero = false;
          entry.baseAttack = "CommonShoot";
        }
        auto u = Fighter(h, camp, entry, mode == Mode::Deul);
        (camp == Camp::PLAYER ? h.scene->playerData : h.scene->enemyData) = u;
      }
    }
    h.StartFight();
    Ending out;
    auto& m = h.Manager();
    const int frames = static_cast<int>(kBoundSeconds / kFrameSeconds);
    for (int i = 0; i < frames && m.mBattleState != BattleState::BATTLE_OVER; ++i) {
      h.StepFrame();
      out.seconds += kFrameSeconds * m.TimeScale();
    }
    out.ended = m.mBattleState == BattleState::BATTLE_OVER;
    out.result = m.mBattleResult;
    if (!out.ended) out.state = Describe(m);
    out.transcript = h.transcript.Text();
    return out;
  }

  std::map<int, std::vector<int32_t>> chapters;  // battle type to levels
  std::vector<BattleMantisInfo> pool;
  std::vector<std::string> talents;
};

uint32_t SeedsPerKind() {
  if (const char* v = std::getenv("MANTIS_SOAK_SEEDS")) return static_cast<uint32_t>(std::max(1, std::atoi(v)));
  return 40;
}

TEST_F(SoakTest, EveryBattleOfEveryKindReachesItsResultInBoundedBattleTime) {
  float longest = 0;
  std::string longestName;
  int won = 0, lost = 0;
  for (Kind kind : {Kind::Chapter, Kind::Land, Kind::Tower, Kind::BossDungeon, Kind::DayDungeon, Kind::Mixed,
                    Kind::Duel, Kind::Pk})
    for (uint32_t seed = 1; seed <= SeedsPerKind(); ++seed) {
      const Ending e = Run(kind, seed);
      EXPECT_TRUE(e.ended) << Name(kind) << " battle of seed " << seed << " has not ended after " << e.seconds
                           << " battle seconds; still standing:" << e.state;
      (e.result == 1 ? won : lost) += e.ended;
      if (e.ended && e.seconds > longest) {
        longest = e.seconds;
        longestName = std::string(Name(kind)) + " seed " + std::to_string(seed);
      }
    }
  std::cout << "won " << won << ", lost " << lost << ", longest " << longest << " battle seconds (" << longestName
            << ")\n";
  EXPECT_GT(won, 0);
  EXPECT_GT(lost, 0);
}

TEST_F(SoakTest, TheSameSeedFightsTheSameBattle) {
  for (Kind kind : {Kind::Mixed, Kind::Duel}) {
    const Ending a = Run(kind, 5);
    const Ending b = Run(kind, 5);
    EXPECT_EQ(a.seconds, b.seconds) << Name(kind);
    EXPECT_EQ(a.result, b.result) << Name(kind);
    EXPECT_TRUE(a.transcript == b.transcript) << Name(kind);
  }
}

// The stall: a direct attack that hits by distance reaches only its damage range, while its
// check range grows with AttackRange. A unit that stops in between swings for ever and misses.
class ReachTest : public BattlefieldTest {};

TEST_F(ReachTest, ADirectAttackStepsIntoItsDamageRangeBeforeItSwings) {
  backend().SetFrameSeconds(kFrameSeconds);
  ASSERT_TRUE(PreloadShippedSkills(backend(), {"NormalAttack4"}));  // check 1.5, damage 1.5
  BattleHarness h(backend(), 3);
  auto& m = *BattleManager::Instance();
  std::shared_ptr<BattleUnitObjectData> units[2];
  for (int i = 0; i < 2; ++i) {
    auto u = i == 0 ? m.CreatePlayerData() : m.CreateEnemyData();
    h.scene->AddUnitView(u);
    auto& a = u->AttributeComponent();
    a.SetAbilityByType(AttributeType::AttackRange, 1.2f);  // the check range becomes 1.8
    a.SetAbilityByType(AttributeType::AttackSpeed, 50);
    a.SetAbilityByType(AttributeType::Attack, 50);
    a.SetAbilityByType(AttributeType::MaxHp, 10);
    a.SetAbilityByType(AttributeType::Hp, 10);
    u->SetPos(0, i == 0 ? 0.f : 1.7f, 0);
    units[i] = u;
  }
  units[0]->AddBaseAttackSkillById("NormalAttack4");
  units[1]->mIsStatic = true;  // it stands where it is and does not fight back
  h.StartFight();
  for (int i = 0; i < 10 * 30 && m.mBattleState != BattleState::BATTLE_OVER; ++i) h.StepFrame();
  EXPECT_TRUE(units[1]->mIsDead);
  EXPECT_EQ(m.mBattleResult, 1);
  EXPECT_LE(GameFunction::getDistanceByPoint(units[0]->mPos, units[1]->mPos), 1.5f);
}

}  // namespace
}  // namespace game::testing
