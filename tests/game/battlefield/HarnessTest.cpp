#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"

namespace game::testing {
namespace {

class HarnessTest : public BattlefieldTest {
 protected:
  struct Outcome {
    std::string transcript;
    int32_t result = -1;
    int64_t frames = 0;
    int effects = 0;
    size_t poolEntries = 0;
    size_t views = 0;
  };

  // Three against two at fixed spots; the placeholder statistics and every crit roll come from the seed.
  Outcome Fight(uint32_t seed) {
    BattleManager::ResetInstance();
    Outcome out;
    {
      BattleHarness h(backend(), seed);
      using C = BattleObjectCampType;
      h.AddFighter(C::PLAYER, {-2, -5, 0}, 60, 12);
      h.AddFighter(C::PLAYER, {0, -5, 0}, 60, 12);
      h.AddFighter(C::PLAYER, {2, -5, 0}, 60, 12);
      h.AddFighter(C::ENEMY, {-1, 5, 0}, 90, 15);
      h.AddFighter(C::ENEMY, {1, 5, 0}, 90, 15);
      // Nothing moves before the fight starts.
      h.StepFrame();
      EXPECT_EQ(h.transcript.Count("damage"), 0);
      h.StartFight();
      EXPECT_TRUE(h.RunToEnd());
      out.transcript = h.transcript.Text();
      if (seed == 2024 && std::getenv("MANTIS_PRINT_TRANSCRIPT")) std::cout << out.transcript;
      out.result = BattleManager::Instance()->mBattleResult;
      out.frames = h.frames();
      out.effects = h.transcript.Count("effect");
      out.poolEntries = h.scene->pool.mObjectPoolDataList.size();
      out.views = h.scene->views.size();
    }
    return out;
  }
};

TEST_F(HarnessTest, SameSeedSameTranscript) {
  const Outcome first = Fight(2024);
  const Outcome second = Fight(2024);
  EXPECT_EQ(first.transcript, second.transcript);
  EXPECT_EQ(first.frames, second.frames);
  EXPECT_NE(first.transcript, Fight(99).transcript);

  // The fight ran through the ports to one end: hits shown as numbers and effects, the close
  // route once, dead units faded out and their views destroyed. A destroyed view's pool entry
  // stays in use, so every effect took a new entry.
  EXPECT_NE(first.result, -1);
  EXPECT_GT(first.effects, 5);
  EXPECT_NE(first.transcript.find("route MSG_NOTIFY_CLOSE_BATTLEMANTISMSG"), std::string::npos);
  EXPECT_EQ(first.transcript.find("route MSG_NOTIFY_CLOSE_BATTLEMANTISMSG"),
            first.transcript.rfind("route MSG_NOTIFY_CLOSE_BATTLEMANTISMSG"));
  EXPECT_NE(first.transcript.find("trigger Dead"), std::string::npos);
  EXPECT_EQ(first.poolEntries, size_t(5 + first.effects));
  const size_t survivors = first.result == 1 ? 3 : 2;
  EXPECT_LE(first.views, survivors);
}

TEST_F(HarnessTest, PausedManagerFreezesTheBattle) {
  BattleHarness h(backend(), 5);
  h.AddFighter(BattleObjectCampType::PLAYER, {0, -1, 0}, 50, 10);
  auto enemy = h.AddFighter(BattleObjectCampType::ENEMY, {0, 1, 0}, 50, 10);
  h.StartFight();
  auto* m = BattleManager::Instance();
  m->mBattleTimeRate = 2;
  m->Pause();
  EXPECT_EQ(m->TimeScale(), 0);
  const auto before = enemy->mPos;
  for (int i = 0; i < 60; ++i) h.StepFrame();
  EXPECT_EQ(enemy->mPos.y, before.y);
  EXPECT_EQ(h.transcript.Count("damage"), 0);
  m->Resume();
  EXPECT_EQ(m->TimeScale(), 2);
  for (int i = 0; i < 120; ++i) h.StepFrame();
  EXPECT_GT(h.transcript.Count("damage"), 0);
}

}  // namespace
}  // namespace game::testing
