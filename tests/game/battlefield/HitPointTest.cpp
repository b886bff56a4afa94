// Every way a fighting unit's hit points fall ends in its death once they reach 0, so a fight
// always ends: in the chapter battle, the duel and the PK fight alike.
#include <gtest/gtest.h>

#include <functional>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"

namespace game::testing {
namespace {

using Camp = BattleObjectCampType;
using Mode = HeadlessBattleScene::Mode;

class HitPointTest : public BattlefieldTest {};

std::shared_ptr<BattleHurtData> Hit(const std::shared_ptr<BattleUnitObjectData>& attacker, float damage) {
  auto hit = std::make_shared<BattleHurtData>();
  hit->mAttacker = attacker;
  hit->mDamage = damage;
  return hit;
}

TEST_F(HitPointTest, AUnitLeftAtZeroOrBelowDiesAndTheFightEndsInEveryMode) {
  struct Case {
    const char* name;
    // Applied to the enemy (100 of 100 Hp) by the player; the enemy must fall at once or when
    // its buff runs out a second later.
    std::function<void(BattleUnitObjectData& enemy, const std::shared_ptr<BattleUnitObjectData>& player)> apply;
  };
  const Case cases[] = {
      {"a timed Hp buff ends under the damage taken meanwhile",
       [](BattleUnitObjectData& enemy, const std::shared_ptr<BattleUnitObjectData>& player) {
         enemy.AddBuffDataByValue(AttributeType::Hp, 50, 1);
         enemy.Onhurt(Hit(player, 120));  // 30 left until the buff's 50 go
       }},
      {"a negative immediate Hp change",
       [](BattleUnitObjectData& enemy, const std::shared_ptr<BattleUnitObjectData>&) { enemy.RecoveryHp(-150); }},
      {"a lowered MaxHp part takes Hp with it",
       [](BattleUnitObjectData& enemy, const std::shared_ptr<BattleUnitObjectData>&) {
         enemy.ChangeAttributeByType(20101, -150);
       }},
      {"overkill", [](BattleUnitObjectData& enemy,
                      const std::shared_ptr<BattleUnitObjectData>& player) { enemy.Onhurt(Hit(player, 500)); }},
  };
  for (Mode mode : {Mode::Battle, Mode::Deul, Mode::Pk})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in mode " + std::to_string(static_cast<int>(mode)));
      ResetManagers();
      backend().SetFrameSeconds(1.f / 32);
      BattleHarness h(backend(), 9, {}, mode);
      if (mode == Mode::Pk) {
        h.scene->playerPos = engine::GameObject::Create("LeftBranch");
        h.scene->enemyPos = engine::GameObject::Create("RightBranch");
        h.scene->enemyPos->transform()->SetPosition({3, 0, 0});
      }
      auto player = h.AddFighter(Camp::PLAYER, {0, 0, 0}, 100, 0);
      auto enemy = h.AddFighter(Camp::ENEMY, {3, 0, 0}, 100, 0);
      // Neither fights: only the case lowers the enemy's hit points.
      player->mIsStatic = enemy->mIsStatic = true;
      h.scene->playerData = player;
      h.scene->enemyData = enemy;
      h.StartFight();
      h.StepFrame();
      c.apply(*enemy, player);
      for (int i = 0; i < 64 && h.Manager().mBattleState != BattleState::BATTLE_OVER; ++i) h.StepFrame();
      EXPECT_TRUE(enemy->mIsDead);
      EXPECT_EQ(h.Manager().mBattleState, BattleState::BATTLE_OVER);
      EXPECT_EQ(h.Manager().mBattleResult, 1);
      // The fallen enemy is still listed and active while it fades: no heal may pick it.
      EXPECT_TRUE(enemy->mIsActive);
      EXPECT_EQ(h.Manager().GetAppointCampHeaviestInjuryUnitWithoutTarget(Camp::ENEMY, nullptr), nullptr);
    }
}

}  // namespace
}  // namespace game::testing
