/*
 * Builds the shipped HUD on a bare canvas and checks which units get its buttons. BindAceButtons
 * takes the battle's object list and hands the five ace buttons out in list order, skipping units
 * that do not qualify, while AddSuperSkillControll adds a single unit and fails once the buttons
 * are gone. Support buttons are not bound at all: BattleUpdate looks up the manager's support unit
 * at each step and shows the buttons whose skill slot is filled. The steps of the test build on
 * one another, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/battle/BattleHud.hpp"
#include "game/battle/BattleShowInfoManager.hpp"
#include "game/battle/BattleSkillButtons.hpp"
#include "tests/game/battle/HudFixture.hpp"

namespace game::testing {
namespace {

class HudLayerTest : public HudTest {
 protected:
  // The base runs first because it registers the component types and sets the asset root that
  // BattleHud::Create relies on.
  void SetUp() override {
    HudTest::SetUp();
    canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
  }
  engine::GameObject* canvas = nullptr;
};

TEST_F(HudLayerTest, TheShippedHudBindsAceButtonsInOrderAndLeavesExtraUnitsWithout) {
  auto& h = Harness();
  auto* marker = engine::GameObject::Create("Marker");
  BattleHud* hud = BattleHud::Create(canvas->transform(), marker);
  ASSERT_NE(hud, nullptr) << h.transcript.Text();
  ASSERT_EQ(hud->mBattleSuperSkillComponentList.size(), 5u);
  ASSERT_EQ(hud->mBattleSupportSkillComponentList.size(), 2u);
  EXPECT_EQ(hud->mBattleSupportSkillComponentList[1]->mId, 2);
  // The marker passed to Create is handed on to the support buttons as their target object, not
  // copied.
  EXPECT_EQ(hud->mBattleSupportSkillComponentList[0]->mSupportTargetObject.get(), marker);
  ASSERT_NE(hud->ShowInfo(), nullptr);
  EXPECT_EQ(BattleShowInfoManager::Instance, hud->ShowInfo());
  EXPECT_NE(hud->ShowInfo()->mDamagePrefab, nullptr);
  EXPECT_FALSE(hud->mSupportSkillGroupObject->activeSelf());

  std::vector<std::shared_ptr<BattleUnitObjectData>> aces;
  // Seven candidates for five buttons leave room for one to be skipped and one to be turned away.
  for (int i = 0; i < 7; ++i) {
    auto u = h.AddFighter(BattleObjectCampType::PLAYER, {float(i), 0, 0}, 100, 1);
    u->mAceSkill = std::make_shared<BattleSkillData>();
    aces.push_back(u);
  }
  aces[1]->mIsActive = false;  // inactive units and enemies take no button
  auto foe = h.AddFighter(BattleObjectCampType::ENEMY, {0, 5, 0}, 100, 1);
  foe->mAceSkill = std::make_shared<BattleSkillData>();
  h.AddFighter(BattleObjectCampType::PLAYER, {9, 0, 0}, 100, 1);  // no ace skill

  hud->BindAceButtons(h.Manager().mBattleObjectList);
  // Unit 1 is inactive, so the buttons go to units 0, 2, 3, 4 and 5, and unit 6 is left over.
  const int expected[] = {0, 2, 3, 4, 5};
  for (size_t i = 0; i < 5; ++i) {
    auto* b = hud->mBattleSuperSkillComponentList[i].get();
    EXPECT_TRUE(b->mIsUse && b->gameObject()->activeSelf());
    EXPECT_EQ(b->mBattleUnitObjectData.lock(), aces[static_cast<size_t>(expected[i])]) << i;
  }
  // All five buttons are taken, so the add reports failure and changes no binding.
  EXPECT_FALSE(hud->AddSuperSkillControll(aces[6]));

  // A new fight frees them all first.
  hud->BindAceButtons({aces[6]});
  EXPECT_EQ(hud->mBattleSuperSkillComponentList[0]->mBattleUnitObjectData.lock(), aces[6]);
  // This button held unit 2 a moment ago. Binding a list of one leaves it free, which shows that
  // old bindings do not linger.
  EXPECT_FALSE(hud->mBattleSuperSkillComponentList[1]->mIsUse);

  // Support buttons stay hidden until a step finds their slot's skill.
  auto* first = hud->mBattleSupportSkillComponentList[0].get();
  auto* second = hud->mBattleSupportSkillComponentList[1].get();
  hud->BattleUpdate(0);  // no support unit: not stepped
  EXPECT_FALSE(first->gameObject()->activeSelf());
  auto support = h.AddFighter(BattleObjectCampType::PLAYER, {0, -9, 0}, 100, 0);
  support->mBaseType = BattleBaseObjectType::EFFECT;
  support->mSupportSkill1 = std::make_shared<BattleSkillData>();
  // The HUD finds the support unit through the manager, so nothing has to be bound; the next
  // update picks it up.
  BattleManager::Instance()->mBattlePlayerSupportUnitData = support;
  hud->BattleUpdate(0);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  // Slot 2 has no skill, so its button stays hidden although the support unit now exists.
  EXPECT_FALSE(second->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::testing
