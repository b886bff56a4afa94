// The breeding ground of the booted game as a finger meets it: a mantis dragged over the toad
// opens its mouth and, dropped there, is swallowed and sold; two mantises brought together court
// and the mother's laying is heard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/Headless.hpp"
#include "engine/core/Input.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Physics.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/core/AudioManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "tests/e2e/GameE2EFixture.hpp"

namespace game::testing {
namespace {

class GroundE2ETest : public GameE2ETest {
 protected:
  static engine::Vec2 ScreenOf(engine::Vec3 world) {
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  static engine::Vec2 ScreenOf(BattleMantisObjectData* m) {
    auto view = m->BattleBaseObjectUnit();
    engine::GameObject* go = view ? view->GetObj() : nullptr;
    if (auto* c = go ? go->GetComponentInChildren<engine::Collider2D>() : nullptr) {
      const engine::Vec2 at = c->bounds().center();
      return ScreenOf(engine::Vec3{at.x, at.y, 0});
    }
    return ScreenOf(m->Pos());
  }
  static std::vector<BattleMantisObjectData*> GroundMantises() {
    std::vector<BattleMantisObjectData*> out;
    for (const auto& o : BreedManager::Instance()->mBattleObjectList)
      if (o && o->mIsActive && o->mBaseType == BattleBaseObjectType::UNIT && o->mCampType == BattleObjectCampType::PLAYER)
        if (auto* m = dynamic_cast<BattleMantisObjectData*>(o.get()); m && !m->mIsHero) out.push_back(m);
    return out;
  }
  static BreedScene* Ground() { return BreedManager::Instance()->mScene.get(); }
  // A sound the sound manager has played (its player is there once the clip has loaded).
  static bool Heard(const std::string& path) {
    const std::string name = AudioManager::SoundName(path);
    for (auto& child : AudioManager::Instance->gameObject()->children())
      if (child->name == name) return true;
    return false;
  }
};

TEST_F(GroundE2ETest, TheToadOpensItsMouthOverADraggedMantisAndSwallowsTheOneDroppedOnIt) {
  ReachMainScene();
  UserModel::Instance()->mChapterID = 90;  // the toad is open
  // Enough mantises of enough kinds that one may be sold.
  for (const char* type : {"MT10402", "MT10301", "MT10203", "MT10101"})
    ApiHelper::AddMyMantisByReward(type, MantisPlace::Breed, 0);
  ReloadMainScene();
  BreedScene* ground = Ground();
  ASSERT_NE(ground, nullptr);
  BreedSellComponent* toad = ground->mBuildings.mBreedSellComponent.get();
  ASSERT_NE(toad, nullptr);
  engine::Animator* animator = toad->mAnimator.get();
  ASSERT_NE(animator, nullptr);
  ASSERT_TRUE(StepUntil([] { return GroundMantises().size() >= 5; }));
  backend->Step(60);
  EXPECT_EQ(animator->currentState(), "Idle");

  const engine::Vec2 mouth = ScreenOf(ground->mTaps.mSellCenterObject->transform()->position());
  engine::InputInjector finger(engine::Input::kMousePointer);
  // The finger takes the mantis, alone where it stands, and carries it along the points.
  auto carry = [&](BattleMantisObjectData* mantis, std::vector<engine::Vec2> to) {
    mantis->mWaitTimer = 60;
    mantis->mPos = {0, 0, mantis->mPos.z};  // open ground, clear of the screen's buttons
    for (BattleMantisObjectData* m : GroundMantises())
      if (m != mantis) m->mPos = {6, 0, m->mPos.z};
    backend->Step(2);
    engine::Vec2 at = ScreenOf(mantis);
    finger.Press(at);
    backend->Step(2);
    for (engine::Vec2 next : to) {
      for (int i = 1; i <= 30; ++i) {
        const float t = float(i) / 30.f;
        finger.Move({at.x + (next.x - at.x) * t, at.y + (next.y - at.y) * t});
        backend->Step();
      }
      at = next;
    }
    backend->Step(3);
    ASSERT_EQ(mantis->mMantisUnitState, MantisUnitState::CONTROLLED) << "the finger holds it";
  };
  // One the finger can take, the weakest of them: the strongest is never sold.
  auto pick = [] {
    BattleMantisObjectData* mantis = nullptr;
    for (BattleMantisObjectData* m : GroundMantises())
      if (m->CanControlled() && m->mMantisUnitState != MantisUnitState::WALK &&
          (!mantis || m->mMyMantisInfo->GetRealData()->fightPower < mantis->mMyMantisInfo->GetRealData()->fightPower))
        mantis = m;
    return mantis;
  };

  BattleMantisObjectData* mantis = pick();
  ASSERT_NE(mantis, nullptr);
  const int64_t uid = mantis->mMyMantisInfo->uid;
  ASSERT_NO_FATAL_FAILURE(carry(mantis, {mouth}));
  EXPECT_TRUE(animator->GetBool("ZhangZui")) << "over the toad";
  EXPECT_EQ(animator->currentState(), "ZhangZui");
  Shoot("e2e_ground_toad_open.png");
  finger.Release(mouth);
  backend->Step(2);
  EXPECT_FALSE(animator->GetBool("ZhangZui"));
  EXPECT_EQ(animator->currentState(), "Chi");
  ASSERT_TRUE(StepUntil([&] { return UserModel::Instance()->mMyMantisInfos.count(uid) == 0; }))
      << "sold; tips: " << ::testing::PrintToString(ShownTips());
  ASSERT_TRUE(StepUntil([&] { return animator->currentState() == "Idle"; })) << "the swallow ends";

  // Carried over the toad and let go away from it: the mouth opens and shuts, nothing is sold.
  BattleMantisObjectData* other = pick();
  ASSERT_NE(other, nullptr);
  const int64_t kept = other->mMyMantisInfo->uid;
  const engine::Vec2 away = ScreenOf(engine::Vec3{-2, 0, 0});
  ASSERT_NO_FATAL_FAILURE(carry(other, {mouth, away}));
  EXPECT_FALSE(animator->GetBool("ZhangZui")) << "off the toad";
  finger.Release(away);
  backend->Step(30);
  EXPECT_EQ(UserModel::Instance()->mMyMantisInfos.count(kept), 1u);
  EXPECT_NE(animator->currentState(), "Chi");
}

TEST_F(GroundE2ETest, AMotherLayingHerEggIsHeard) {
  ReachMainScene();
  ASSERT_TRUE(StepUntil([] { return GroundMantises().size() >= 2; }));
  backend->Step(60);
  ASSERT_FALSE(Heard("Sound/ChanJian.mp3"));
  const size_t eggs = UserModel::Instance()->mMantisEggInfos.size();
  // A mantis courts a partner; the mother walks to a nest and lays.
  auto two = GroundMantises();
  two[0]->GotoLove(false);
  ASSERT_EQ(two[0]->mCurMantisActionType, MantisActionType::Love);
  ASSERT_TRUE(backend->StepUntil([&] { return UserModel::Instance()->mMantisEggInfos.size() > eggs; }, 180 * 60))
      << "they court and breed";
  EXPECT_TRUE(backend->StepUntil([] { return Heard("Sound/ChanJian.mp3"); }, 60 * 60)) << "the laying is heard";
}

}  // namespace
}  // namespace game::testing
