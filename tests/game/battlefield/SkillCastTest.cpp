/*
 * Tests skills from the moment they are triggered to the effects they leave behind. The first half
 * covers triggering: chance, cooldown, counting, event order, the phases of a cast, and the AI
 * that chooses a target and then walks or attacks. The second half runs direct-attack, buff and
 * summon casts by hand in chapter, duel and PK fights. It judges them mostly by transcripts: units
 * write down the events and hits they receive, and headless scenes record effects and log lines.
 * Casts advance only when BattleUpdate is called, and the change into a new phase uses up the rest
 * of that update, which explains the frame counts used throughout.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/battlefield/BattleCommonActionExecution.hpp"
#include "game/battlefield/BattleCommonBuffExecution.hpp"
#include "game/battlefield/BattleCommonSummonExecution.hpp"
#include "game/battlefield/BattleSkillData.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"
#include "game/battlefield/SkillConfig_Common.hpp"
#include "game/battlefield/SkillConfig_CommonBuff.hpp"
#include "game/battlefield/SkillConfig_CommonSummon.hpp"
#include "game/battlefield/SkillConfig_NormalAttack.hpp"
#include "game/model/RunningManager.hpp"
#include "tests/engine/save/TempDir.hpp"

namespace game::testing {
namespace {

using Camp = BattleObjectCampType;
using Ev = EventTriggerBaseType;

// The skill data types are registered before the harness is built, and the harness is released
// before the base tears down the backend it was built on.
class SkillCastTest : public BattlefieldTest {
 protected:
  void SetUp() override {
    BattlefieldTest::SetUp();
    RegisterSkillDataTypes();
    harness = std::make_unique<BattleHarness>(backend(), 5);
  }
  void TearDown() override {
    harness.reset();
    BattlefieldTest::TearDown();
  }
  // A skill built in code on a generic cast template, appended to the unit's list.
  std::shared_ptr<BattleSkillData> Skill(const std::shared_ptr<BattleUnitObjectData>& owner, const std::string& id,
                                         Ev trigger, int32_t chance = 0, float cooldown = 1) {
    // The chance defaults to 0, which means the skill fires without a roll, and the cooldown to
    // one second. The new skill is appended, so the order of the calls is the order in which an
    // event will try the skills.
    auto asset = std::make_shared<SkillDataObject>();
    asset->Name = id;
    auto config = std::make_shared<SkillConfig_Common>();
    asset->SkillTemplateConfig = config;
    auto s = std::make_shared<BattleSkillData>();
    s->mSkillId = id;
    s->mSkillData = asset;
    s->mOwner = owner;
    s->mTriggerType = trigger;
    s->mTriggerProbability = chance;
    s->mCooldownValue = cooldown;
    owner->mBattleSkillDataList.push_back(s);
    return s;
  }
  std::unique_ptr<BattleHarness> harness;
};

TEST_F(SkillCastTest, ChanceRuleFiresAlwaysNeverOrOnDrawsBelowTheValue) {
  struct Case {
    int32_t chance;
    int low, high;  // fires out of 2000 draws
  };
  // The chance counts in ten-thousandths, with two special cases: 0 means always, and 1 does not
  // fire at all because no draw lies below it. At 5000 about 1000 of 2000 draws fire, and a margin
  // of 100 is more than four standard deviations, about 22 each.
  for (auto c : std::vector<Case>{{0, 2000, 2000}, {10000, 2000, 2000}, {1, 0, 0}, {5000, 900, 1100}}) {
    int fired = 0;
    for (int i = 0; i < 2000; ++i) fired += EventComponent::RollChance(c.chance);
    EXPECT_GE(fired, c.low) << c.chance;
    EXPECT_LE(fired, c.high) << c.chance;
  }
}

TEST_F(SkillCastTest, EventFiresReadySkillsInListOrderWithOneSharedParameterMap) {
  auto u = harness->AddFighter(Camp::PLAYER, {0, 0, 0}, 100, 10);
  auto foe = harness->AddFighter(Camp::ENEMY, {3, 0, 0}, 100, 10);
  u->CurLockOnTarget(foe);
  auto a = Skill(u, "A", Ev::OnHurt);
  auto other = Skill(u, "Other", Ev::Kill);
  auto cooling = Skill(u, "Cooling", Ev::OnHurt);
  // This skill listens to the right event but still has half a second of cooldown left, so the
  // event must pass it by.
  cooling->mCooldownTime = 0.5f;
  auto never = Skill(u, "Never", Ev::OnHurt, 1);
  auto b = Skill(u, "B", Ev::OnHurt, 10000, 2);
  auto counted = Skill(u, "Counted", Ev::OnHurt);
  // The count starts at 2 and the skill needs two events to fire. The first event below only
  // advances the count; the second fires the skill and sets it back to 2.
  counted->mIsNeedCount = true;
  counted->mCountValue = 2;
  counted->mSkillData->mTriggerCountValue = 2;

  std::vector<std::string> fired;
  // The sink writes into a local vector, so the previous one is put back right after the event,
  // before anything else can log through it.
  auto previous = engine::Log::SetSink([&](engine::LogType, const std::string& text) { fired.push_back(text); });
  auto data = std::make_shared<TriggerData>();
  data->mParameters["ItemId"] = std::string("x");
  u->EventComponent().TriggerEvent(Ev::OnHurt, data);
  engine::Log::SetSink(previous);

  std::vector<std::string> firedSkills;
  // Searching backwards from position 0 is a prefix test. It keeps only the lines that announce a
  // fired skill and drops whatever else was logged.
  for (auto& l : fired)
    if (l.rfind("触发技能：", 0) == 0) firedSkills.push_back(l);
  EXPECT_EQ(firedSkills, (std::vector<std::string>{"触发技能：A|Lv:1", "触发技能：B|Lv:1"}));
  ASSERT_EQ(u->mBattleExecutionList.size(), 2u);
  for (auto& e : u->mBattleExecutionList) {
    ASSERT_TRUE(e->GetParameter("TargetEnemy"));
    EXPECT_EQ(std::any_cast<std::shared_ptr<BattleUnitObjectData>>(*e->GetParameter("TargetEnemy")), foe);
    // A target straight along +x gives 360 and not 0, so code that reads this angle must not
    // expect 0 for that direction.
    EXPECT_FLOAT_EQ(std::any_cast<float>(*e->GetParameter("MoveDir")), 360);  // along +x
    EXPECT_TRUE(e->GetParameter("ItemId"));
    EXPECT_EQ(e->Creater(), u);
  }
  // The event's own map carries what the first skill added.
  EXPECT_TRUE(data->mParameters.count("TargetEnemy"));
  EXPECT_FLOAT_EQ(a->mCooldownTime, 1);
  EXPECT_FLOAT_EQ(b->mCooldownTime, 2);
  EXPECT_FLOAT_EQ(other->mCooldownTime, 0);
  EXPECT_FLOAT_EQ(never->mCooldownTime, 0);  // the roll failed: no cooldown
  EXPECT_EQ(u->mCurAction, nullptr);          // fired skills run in the background

  // The counted skill fires on every second event that finds it ready.
  u->EventComponent().TriggerEvent(Ev::OnHurt, std::make_shared<TriggerData>());
  EXPECT_FLOAT_EQ(counted->mCooldownTime, 1);
  EXPECT_FLOAT_EQ(counted->mCountValue, 2);
}

TEST_F(SkillCastTest, AlwaysSkillWaitsForALockOnTargetThenFiresWithoutARoll) {
  auto u = harness->AddFighter(Camp::PLAYER, {0, 0, 0}, 100, 10);
  auto foe = harness->AddFighter(Camp::ENEMY, {0, 2, 0}, 100, 10);
  // A chance of 1 would fail any roll, so the fact that this skill fires below proves that no roll
  // is made for it.
  auto always = Skill(u, "Aura", Ev::Always, 1);
  // Without a target the skill neither fires nor starts its cooldown, so it is ready the moment a
  // target is locked.
  u->UpdateAlwaysSkill(0.1f);
  EXPECT_TRUE(u->mBattleExecutionList.empty());
  EXPECT_FLOAT_EQ(always->mCooldownTime, 0);
  u->CurLockOnTarget(foe);
  u->UpdateAlwaysSkill(0.1f);
  ASSERT_EQ(u->mBattleExecutionList.size(), 1u);
  EXPECT_FLOAT_EQ(std::any_cast<float>(*u->mBattleExecutionList[0]->GetParameter("MoveDir")), 90);
  EXPECT_FLOAT_EQ(always->mCooldownTime, 1);
}

// A cast of the generic template on a fixed frame time: the phase after each update.
struct PhaseCase {
  float behind, need, after, frame;
  std::vector<BattleBaseSkillState> phases;  // after updates 1..n; finished after the last
};

TEST_F(SkillCastTest, CastPhasesRunOnBattleTimeAndDropTheLeftoverAtEachChange) {
  using S = BattleBaseSkillState;
  // In the second case the recovery of 0.5 takes four more updates, at 0.15, 0.30, 0.45 and 0.60,
  // which makes eight in all. In the third case 0.25 + 0.25 meets 0.5 exactly, and that already
  // counts as reached.
  const std::vector<PhaseCase> cases = {
      // Wind-up 0: EXECUTE after the first update, its first frame in the second.
      {0, 0, 0, 0.1f, {S::EXECUTE, S::AFTER_SHAKE, S::AFTER_SHAKE}},
      // 0.15 + 0.15 ends the wind-up; the 0.1 over is not carried into the execution.
      {0.2f, 0.2f, 0.5f, 0.15f, {S::BEHIND_SHAKE, S::EXECUTE, S::EXECUTE, S::AFTER_SHAKE, S::AFTER_SHAKE,
                                 S::AFTER_SHAKE, S::AFTER_SHAKE, S::AFTER_SHAKE}},
      {0, 0, 0.5f, 0.25f, {S::EXECUTE, S::AFTER_SHAKE, S::AFTER_SHAKE, S::AFTER_SHAKE}},
  };
  auto u = harness->AddFighter(Camp::PLAYER, {0, 0, 0}, 100, 10);
  for (size_t c = 0; c < cases.size(); ++c) {
    auto config = std::make_shared<SkillConfig_Common>();
    config->mBehindShakeTime = cases[c].behind;
    config->mNeedTime = cases[c].need;
    config->mAfterShakeTime = cases[c].after;
    // The cast is not started as the unit's action. Only the calls below advance it, so each
    // update can be matched to one expected phase.
    BattleSkillExecution cast;
    cast.InitByConfig(config, 1);
    cast.Creater(u);
    for (size_t i = 0; i < cases[c].phases.size(); ++i) {
      // Checking before each update pins the finish to exactly the last listed one, not to an
      // earlier one.
      EXPECT_FALSE(cast.IsFinish()) << c << " " << i;
      cast.BattleUpdate(cases[c].frame);
      EXPECT_EQ(cast.mBattleBaseSkillState, cases[c].phases[i]) << c << " update " << i + 1;
    }
    EXPECT_TRUE(cast.IsFinish()) << c;
    cast.BattleUpdate(1);  // a finished cast ignores further updates
    EXPECT_EQ(cast.mBattleBaseSkillState, S::AFTER_SHAKE);
  }
}

TEST_F(SkillCastTest, CastSendsItsAnimationsAndTalkOnceAndANewActionFinishesTheOld) {
  auto u = harness->AddFighter(Camp::PLAYER, {0, 0, 0}, 100, 10);
  auto config = std::make_shared<SkillConfig_Common>();
  // Only the switches are set here, so the animation names expected below are the template's
  // defaults.
  config->mIsBehindShakeChangeAnim = true;
  config->mIsChangeAnim = true;
  config->mIsTalk = true;
  config->mTalkString = "Ha";
  config->mTalkDelayTime = 0.2f;
  config->mBehindShakeTime = 0.1f;
  config->mNeedTime = 1;
  auto cast = std::make_shared<BattleSkillExecution>();
  cast->InitByConfig(config, 1);
  cast->Creater(u);
  int finished = 0;
  cast->FinishExecutionCallback([&] { ++finished; });
  u->StartNewAction(cast);
  // The first update uses up the wind-up of 0.1, and the other four bring the execution to 0.4 of
  // its 1 second. That is past the talk delay of 0.2 but still inside the phase, so anything sent
  // again on each update would be counted more than once.
  for (int i = 0; i < 5; ++i) cast->BattleUpdate(0.1f);
  const std::string key = std::to_string(u->mUniqueKey);
  EXPECT_EQ(harness->transcript.Count("view " + key + " trigger ShiFa"), 1);
  EXPECT_EQ(harness->transcript.Count("view " + key + " trigger Attack"), 1);
  EXPECT_EQ(harness->transcript.Count("view " + key + " talk Ha"), 1);
  EXPECT_EQ(cast->mBattleBaseSkillState, BattleBaseSkillState::EXECUTE);

  auto next = std::make_shared<BattleSkillExecution>();
  // A unit has one current action. Starting another first finishes the old one, so its callback
  // runs even though its time was not up.
  u->StartNewAction(next);
  EXPECT_TRUE(cast->IsFinish());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(u->mCurAction, next);
  EXPECT_EQ(next->mBattleBaseSkillState, BattleBaseSkillState::BEHIND_SHAKE);
  u->StartNewAction(std::make_shared<BattleSkillExecution>());
  EXPECT_EQ(finished, 1);  // a finished action is not finished again
}

TEST_F(SkillCastTest, SupportCastNeedsBothAimParametersAndOtherwiseKeepsItsCooldown) {
  auto u = harness->AddFighter(Camp::PLAYER, {0, 0, 0}, 100, 10);
  auto skill = Skill(u, "Support", Ev::None, 0, 4);
  u->mSupportSkill1 = skill;
  const engine::Vec2 point{1, 2};
  // Nothing at all, only the direction, only the point: each incomplete set must leave the skill
  // ready, the unit idle and the effect unplayed, so the player loses nothing by an incomplete
  // cast.
  for (const ParamMap& missing : {ParamMap{}, ParamMap{{"MoveDir", 10.f}}, ParamMap{{"TargetPos", point}}}) {
    u->StartSupportSkill(1, missing);
    EXPECT_TRUE(u->CanSupportSkill(1));
    EXPECT_EQ(u->mCurAction, nullptr);
  }
  EXPECT_EQ(harness->transcript.Count("effect BaoQi"), 0);

  u->StartSupportSkill(1, ParamMap{{"MoveDir", 10.f}, {"TargetPos", point}, {"Other", 1}});
  EXPECT_FLOAT_EQ(skill->mCooldownTime, 4);
  ASSERT_NE(u->mCurAction, nullptr);
  EXPECT_TRUE(u->mCurAction->GetParameter("TargetPos"));
  // Only the aim parameters are handed on to the cast; other entries in the caller's map are
  // dropped.
  EXPECT_FALSE(u->mCurAction->GetParameter("Other"));
  EXPECT_EQ(harness->transcript.Count("effect BaoQi"), 1);

  // Cooling down: a tip outside automatic fight, nothing cast.
  auto first = u->mCurAction;
  // No time has passed since the first cast, so the cooldown of 4 is still running. The current
  // action stays the same object, and the refusal appears as one tip line.
  u->StartSupportSkill(1, ParamMap{{"MoveDir", 10.f}, {"TargetPos", point}});
  EXPECT_EQ(u->mCurAction, first);
  EXPECT_EQ(harness->transcript.Count("log [tip]"), 1);
}

TEST_F(SkillCastTest, AiLocksTheNearestColumnThenLowestRowAndKeepsItWhileAttackable) {
  // The target choice reads the formation cell, so these units carry a column in px and a row in
  // py. They all stand at the same world position, which means distance cannot influence the
  // result.
  auto unit = [&](Camp camp, int px, int py) {
    auto u = std::make_shared<BattleUnitObjectData>();
    u->Init();
    u->mBaseType = BattleBaseObjectType::UNIT;
    u->mCampType = camp;
    u->mBattleMantisInfo = std::make_shared<BattleMantisInfo>();
    u->mBattleMantisInfo->px = px;
    u->mBattleMantisInfo->py = py;
    u->AttributeComponent().SetAbilityByType(AttributeType::MaxHp, 10);
    u->AttributeComponent().SetAbilityByType(AttributeType::Hp, 10);
    BattleManager::Instance()->AddBattleObjectData(u);
    harness->scene->AddUnitView(u);
    return u;
  };
  auto me = unit(Camp::PLAYER, 1, 0);
  // The score is 100 for each column between the two units plus the row of the candidate, and the
  // lowest wins. Row 2 in the same column scores 2, which beats row 0 in the next column at 100.
  auto row2 = unit(Camp::ENEMY, 1, 2);     // score 2
  auto nextCol = unit(Camp::ENEMY, 2, 0);  // score 100
  auto row0 = unit(Camp::ENEMY, 1, 0);     // score 0
  auto tie = unit(Camp::ENEMY, 1, 0);      // score 0, later in the list
  unit(Camp::PLAYER, 1, 0);                // own camp: never a candidate
  auto& ai = *me->mBattleBaseAI;
  ai.BattleUpdate(0.1f);
  EXPECT_EQ(me->CurLockOnTarget(), row0);

  // Sticky: a better-scored newcomer does not take the lock from an attackable target.
  row0->mBattleMantisInfo->py = 5;
  ai.BattleUpdate(0.1f);
  EXPECT_EQ(me->CurLockOnTarget(), row0);

  // Hidden or dead targets are replaced at the next step.
  row0->mIsHide = true;
  ai.BattleUpdate(0.1f);
  EXPECT_EQ(me->CurLockOnTarget(), tie);
  tie->mIsDead = true;
  ai.BattleUpdate(0.1f);
  EXPECT_EQ(me->CurLockOnTarget(), row2);
  row2->mIsDead = true;
  ai.BattleUpdate(0.1f);
  EXPECT_EQ(me->CurLockOnTarget(), nextCol);

  // Once the battle is over nothing changes.
  nextCol->mIsDead = true;
  BattleManager::Instance()->mIsGameOver = true;
  ai.BattleUpdate(0.1f);
  EXPECT_EQ(me->CurLockOnTarget(), nextCol);
}


TEST_F(SkillCastTest, TriggerTagShowsTheNameAndBadgeRisesFadesAndHides) {
  auto label = engine::GameObject::Create("Tag");
  auto* group = label->AddComponent<engine::CanvasGroup>();
  auto* text = engine::GameObject::Create("Name", label->transform())->AddComponent<engine::Text>();
  auto* badge = engine::GameObject::Create("Badge", label->transform())->AddComponent<engine::Image>();
  // Scale, position and visibility are set to odd values beforehand, so the checks show that the
  // call puts them back itself. A tag can therefore be reused in whatever state the last run left
  // it.
  badge->transform()->SetLocalScale({2, 2, 2});
  label->transform()->SetLocalPosition({7, 7, 0});
  label->SetActive(false);
  BattleUnitObjectData::ShowTriggerTag(*label, "火焰", 3);
  EXPECT_TRUE(label->activeSelf());
  EXPECT_EQ(text->text, "火焰");  // the source text while no translation table is loaded
  EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 1);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  // The three runs add up to 0.6, 1.6 and 2.1 seconds. The first falls while the tag is fully
  // visible and rising, the second after the fade but before the end, and the third after the
  // object has been switched off.
  backend().RunFor(0.6f);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_GT(label->transform()->localPosition().y, 0);
  EXPECT_LT(label->transform()->localPosition().y, 50);
  backend().RunFor(1.0f);  // past 1.4 s: faded out, still rising
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_TRUE(label->activeSelf());
  backend().RunFor(0.5f);
  EXPECT_FLOAT_EQ(label->transform()->localPosition().y, 50);
  EXPECT_FALSE(label->activeSelf());
}

// Records which way the common AI asked its unit to walk.
class WalkingUnit : public BattleUnitObjectData {
 public:
  // The overrides only write down the request and do not move the unit, so distances stay as the
  // test set them and each AI step gives one clear answer.
  std::vector<std::string> moves;
  void UpdateMoveToLockOnTargetByRoad(float, const std::shared_ptr<BattleUnitObjectData>& to) override {
    // A null target stands for walking to the unit's own lock-on target, which is recorded as
    // plain "road".
    moves.push_back(to ? "road to a unit" : "road");
  }
  void UpdateMoveToTarget(float, engine::Vec3 p) override {
    moves.push_back("target " + Fixed(p.x) + " " + Fixed(p.y));
  }
  void UpdateMoveForward(float, float angle) override { moves.push_back("forward " + Fixed(angle)); }
};

// Walker takes the manager as an argument, because the AI looks for enemies in the fight that is
// running: a fighter has to be in that manager's list to be seen.
class AiBranchTest : public SkillCastTest {
 protected:
  std::shared_ptr<WalkingUnit> Walker(Camp camp, engine::Vec3 pos, BattleManagerBase& manager) {
    auto u = std::make_shared<WalkingUnit>();
    u->Init();
    u->mBaseType = BattleBaseObjectType::UNIT;
    u->mCampType = camp;
    u->SetPos(pos.x, pos.y, 0);
    u->mBattleMantisInfo = std::make_shared<BattleMantisInfo>();
    u->AttributeComponent().SetAbilityByType(AttributeType::MaxHp, 10);
    u->AttributeComponent().SetAbilityByType(AttributeType::Hp, 10);
    manager.AddBattleObjectData(u);
    harness->scene->AddUnitView(u);
    return u;
  }
  // A base attack of check range 2 on a direct-attack template that hits as far.
  static void GiveBaseAttack(const std::shared_ptr<BattleUnitObjectData>& u) {
    auto asset = std::make_shared<SkillDataObject>();
    asset->Name = "Base";
    auto config = std::make_shared<SkillConfig_NormalAttack>();
    config->mDamageRange = 2;
    asset->SkillTemplateConfig = config;
    auto s = std::make_shared<BattleSkillData>();
    s->mSkillId = "Base";
    s->mSkillData = asset;
    s->mOwner = u;
    // The range in which the AI agrees to attack equals the damage range of the template, so an
    // attack it starts in range also reaches its target.
    s->mCheckRange = 2;
    s->mCooldownValue = 1;
    u->mBaseAttackSkill = s;
  }
};

TEST_F(AiBranchTest, PkFighterAttacksFromAnyDistanceAndNeverWalks) {
  auto* running = engine::GameObject::Create("RunningManager")->AddComponent<RunningManager>();
  // Without this flag the AI would be running a chapter fight; the two fighters below are
  // therefore placed in the PK manager's list.
  running->IsPkFight = true;
  auto& pk = *PkManager::Instance();
  auto me = Walker(Camp::PLAYER, {0, 0, 0}, pk);
  auto foe = Walker(Camp::ENEMY, {50, 0, 0}, pk);
  GiveBaseAttack(me);
  // The foe stands to the right, so facing left makes visible which step turns the unit: the
  // attack itself does not, the waiting step afterwards does.
  me->CurDirection(BattleObjectDirectionType::LEFT);
  auto& ai = *me->mBattleBaseAI;
  ai.BattleUpdate(0.1f);
  EXPECT_EQ(me->CurLockOnTarget(), foe);
  ASSERT_NE(me->mCurAction, nullptr);
  EXPECT_EQ(std::any_cast<std::shared_ptr<BattleUnitObjectData>>(*me->mCurAction->GetParameter("TargetEnemy")), foe);
  EXPECT_FLOAT_EQ(std::any_cast<float>(*me->mCurAction->GetParameter("MoveDir")), 360);
  EXPECT_EQ(me->CurDirection(), BattleObjectDirectionType::LEFT);  // attacking does not turn it
  EXPECT_TRUE(dynamic_cast<BattleCommonActionExecution*>(me->mCurAction.get()));

  ai.BattleUpdate(0.1f);  // busy with the attack
  // Breaking the action frees the unit while the skill's cooldown is still running, which is the
  // state the next step needs.
  me->mCurAction->BreakExecution();
  auto attack = me->mCurAction;
  ai.BattleUpdate(0.1f);  // cooling down: it only turns to the target
  EXPECT_EQ(me->mCurAction, attack);
  EXPECT_EQ(me->CurDirection(), BattleObjectDirectionType::RIGHT);
  foe->mIsDead = true;
  ai.BattleUpdate(0.1f);  // nobody left: it stays
  // The list has to be empty over the whole test: not when the foe was 50 away with a check range
  // of 2, not during the cooldown and not after the foe died.
  EXPECT_TRUE(me->moves.empty());
}

TEST_F(AiBranchTest, ChapterFighterWalksTheRoadUntilInRangeAndAtARoadNodeThenAttacks) {
  auto& chapter = *BattleManager::Instance();
  auto me = Walker(Camp::PLAYER, {0, 0, 0}, chapter);
  auto foe = Walker(Camp::ENEMY, {0, 5, 0}, chapter);
  GiveBaseAttack(me);
  auto& ai = *me->mBattleBaseAI;
  ai.BattleUpdate(0.1f);  // out of range
  foe->SetPos(0, 1.5f, 0);
  // At 1.5 the foe is within the range of 2, but the unit is between two road nodes. It has to
  // finish that step first, so that it stops to fight on a node.
  me->mIsFinishRoadMove = false;
  ai.BattleUpdate(0.1f);  // in range, still between two road nodes
  EXPECT_EQ(me->moves, (std::vector<std::string>{"road", "road"}));
  EXPECT_EQ(me->mCurAction, nullptr);
  me->mIsFinishRoadMove = true;
  ai.BattleUpdate(0.1f);
  ASSERT_NE(me->mCurAction, nullptr);
  EXPECT_FLOAT_EQ(std::any_cast<float>(*me->mCurAction->GetParameter("MoveDir")), 90);
  EXPECT_EQ(me->moves.size(), 2u);

  // Without an attackable enemy a player unit walks up the field; one beyond the lock range is
  // walked to straight.
  struct Case {
    engine::Vec3 foePos;
    bool hidden;
    std::string move;
  };
  for (const Case& c : {Case{{0, 1, 0}, true, "forward 90.000"}, Case{{0, 20000, 0}, false, "target 0.000 20000.000"}}) {
    // Ends the attack, drops the lock and empties the record, so each case starts with a free unit
    // that has to look for a target again.
    me->mCurAction->BreakExecution();
    me->CurLockOnTarget(nullptr);
    me->moves.clear();
    foe->SetPos(c.foePos.x, c.foePos.y, 0);
    foe->mIsHide = c.hidden;
    ai.BattleUpdate(0.1f);
    EXPECT_EQ(me->moves, std::vector<std::string>{c.move});
  }
  // An enemy unit walks down the field.
  me->mIsHide = true;
  // The player is hidden, so this enemy has nobody to attack and falls back on its marching
  // direction, the opposite of the player's 90.
  foe->mIsHide = false;
  foe->mBattleBaseAI->BattleUpdate(0.1f);
  EXPECT_EQ(foe->moves, std::vector<std::string>{"forward 270.000"});
  me->mIsHide = false;
  me->moves.clear();
  // The foe is visible again and could be locked, so only the end of the game explains why the
  // unit does not walk.
  chapter.mIsGameOver = true;
  ai.BattleUpdate(0.1f);
  EXPECT_TRUE(me->moves.empty());
}

// Casts of the direct-attack, buff and summon kinds, with effect templates on disk and every
// event a unit hears written to the battle transcript.
const char* EventName(Ev t) {
  // Events without a name of their own come out as "other", so an unexpected event still shows up
  // in a compared list and is not silently lost.
  switch (t) {
    case Ev::OnHurt: return "OnHurt";
    case Ev::Dead: return "Dead";
    case Ev::Kill: return "Kill";
    case Ev::SelfDead: return "SelfDead";
    case Ev::EnemyDead: return "EnemyDead";
    case Ev::CommonDead: return "CommonDead";
    case Ev::Crit: return "Crit";
    case Ev::NotCrit: return "NotCrit";
    default: return "other";
  }
}

bool EndsWith(const std::string& s, const std::string& end) {
  // The length is tested first because the subtraction is unsigned: with a shorter string it would
  // wrap to a huge position.
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Writes each hit and event to the transcript and then passes it on, so the unit behaves as usual
// and leaves a trace. With no transcript set it acts like its base class.
class EventUnit : public BattleUnitObjectData {
 public:
  BattleTranscript* transcript = nullptr;
  void CheckTrigger(EventTriggerBaseType t, const std::shared_ptr<TriggerData>& data) override {
    // The line is written before the base class handles the event, so the health in it is the
    // value at delivery, before any skill the event triggers can change it.
    if (transcript)
      transcript->Add("event " + std::to_string(mUniqueKey) + " " + EventName(t) + " hp " + Fixed(GetCurHp()));
    BattleUnitObjectData::CheckTrigger(t, data);
  }
  void Onhurt(const std::shared_ptr<BattleHurtData>& hit) override {
    if (transcript) {
      std::string line = "hurt " + std::to_string(mUniqueKey) + " type " + std::to_string(static_cast<int>(hit->mAttackType));
      // The duel values are added only when one of them is not 0, which keeps the line for an
      // ordinary hit short and easy to compare.
      if (hit->mDeulBeatBackDis != 0 || hit->mDeulHurtTimer != 0)
        line += " beat " + Fixed(hit->mDeulBeatBackDis) + " timer " + Fixed(hit->mDeulHurtTimer);
      transcript->Add(line);
    }
    BattleUnitObjectData::Onhurt(hit);
  }
};

// Gives the cast tests small effect templates in a temporary directory, a chapter scene in the
// harness, and a separate transcript for duel and PK scenes. Casts are made by Cast and advanced
// by hand.
class CastKindTest : public BattlefieldTest {
 protected:
  void SetUp() override {
    BattlefieldTest::SetUp();
    RegisterSkillDataTypes();
    for (const char* name : {"Hit", "Boom", "Self", "SelfDown", "Slash", "Aura", "Other"}) {
      const auto dir = assets.path() / "Common/Battle/Prefab";
      std::filesystem::create_directories(dir);
      // A template with only a name is enough here: the tests look at which effect was made, where
      // and at what angle and scale, not at how it looks.
      std::ofstream(dir / (std::string(name) + ".json")) << "{\"name\": \"" << name << "\"}";
    }
    // The catalogue has to point at this directory before the first cast asks for an effect, or
    // the template paths built by Res would not be found.
    engine::AssetCatalogue::Instance().SetRoot(assets.path().string());
    harness = std::make_unique<BattleHarness>(backend(), 7);
    modeLines = std::make_unique<BattleTranscript>();
    running = engine::GameObject::Create("RunningManager")->AddComponent<RunningManager>();
  }
  void TearDown() override {
    // The duel and PK managers outlive the test, so their scene references are dropped before the
    // scenes are torn down.
    for (auto* m : {static_cast<BattleManagerBase*>(DeulManager::Instance()), static_cast<BattleManagerBase*>(PkManager::Instance())})
      m->mScene.reset();
    modeLines.reset();
    harness.reset();
    BattlefieldTest::TearDown();
  }
  static engine::AssetRef<engine::Template> Res(const std::string& name) { return {"Common/Battle/Prefab/" + name}; }

  std::shared_ptr<EventUnit> Unit(Camp camp, engine::Vec3 pos, float hp = 100, float attack = 10,
                                  BattleManagerBase* manager = nullptr) {
    auto u = std::make_shared<EventUnit>();
    u->Init();
    u->mBaseType = BattleBaseObjectType::UNIT;
    u->mCampType = camp;
    u->transcript = &harness->transcript;
    u->SetPos(pos.x, pos.y, pos.z);
    auto& a = u->AttributeComponent();
    a.SetAbilityByType(AttributeType::MaxHp, hp);
    a.SetAbilityByType(AttributeType::Hp, hp);
    a.SetAbilityByType(AttributeType::Attack, attack);
    // With the critical chance out of reach the damage is predictable, so the expected lines can
    // hold exact numbers.
    a.SetAbilityByType(AttributeType::CritProbability, -1);  // never critical unless a test says so
    (manager ? manager : BattleManager::Instance())->AddBattleObjectData(u);
    harness->scene->AddUnitView(u);
    return u;
  }
  template <class Exec, class Config>
  std::shared_ptr<Exec> Cast(const std::shared_ptr<BattleUnitObjectData>& caster, std::shared_ptr<Config> config,
                             int level = 1, ParamMap parameters = {}) {
    // The cast gets its configuration, caster and parameters but is not made the caster's current
    // action. Tests that need that call StartNewAction themselves.
    auto e = std::make_shared<Exec>();
    e->InitByConfig(config, level);
    e->Creater(caster);
    e->SetParameter(std::move(parameters));
    return e;
  }
  static std::shared_ptr<SkillConfig_NormalAttack> Attack() {
    auto c = std::make_shared<SkillConfig_NormalAttack>();
    // With no wind-up the first update only moves the cast into its execution phase, and the
    // effects start with the second. With no recovery, one more update after the execution ends
    // the cast.
    c->mBehindShakeTime = 0;
    c->mAfterShakeTime = 0;
    return c;
  }
  // A second headless scene for a duel or PK fight, bound to that mode's manager.
  HeadlessBattleScene* ModeScene(HeadlessBattleScene::Mode mode) {
    auto* scene = engine::GameObject::Create("ModeScene")->AddComponent<HeadlessBattleScene>();
    scene->mode = mode;
    scene->transcript = modeLines.get();
    if (mode == HeadlessBattleScene::Mode::Deul) {
      // The flag and the scene belong together: the flag tells the casts which fight is running,
      // and the manager's scene is where their effects then go.
      running->IsDeulFight = true;
      DeulManager::Instance()->mScene = scene;
    } else {
      running->IsPkFight = true;
      PkManager::Instance()->mScene = scene;
    }
    return scene;
  }
  std::vector<std::string> Lines(const BattleTranscript& t, const std::vector<std::string>& prefixes) const {
    std::vector<std::string> out;
    for (auto& l : t.lines()) {
      // The first word of a transcript line is cut off, so the comparison starts with the kind of
      // entry. A line is added once for each prefix it matches, so the prefixes passed in should
      // not overlap.
      const std::string text = l.substr(l.find(' ') + 1);
      for (auto& p : prefixes)
        if (text.rfind(p, 0) == 0) out.push_back(text);
    }
    return out;
  }
  static std::shared_ptr<BattleBaseObjectData> EffectModel(const HeadlessBattleScene& scene, size_t fromBack = 0) {
    // Counts from the newest view backwards, so 0 is the last effect made. The scene must hold
    // more than fromBack views, because the subtraction is unsigned. The result is null when that
    // view is not a headless one.
    auto* view = dynamic_cast<HeadlessBattleView*>(scene.views[scene.views.size() - 1 - fromBack].get());
    return view ? view->model() : nullptr;
  }

  // Declared before the other members and so destroyed after them, which keeps the template files
  // on disk as long as anything in the fixture exists.
  engine::testing::TempDir assets;
  std::unique_ptr<BattleHarness> harness;
  // The duel or PK scene's own lines, and every log line; made once the engine runs.
  std::unique_ptr<BattleTranscript> modeLines;
  RunningManager* running = nullptr;
};

TEST_F(CastKindTest, DirectHitDeliversItsEventsInOrderCriticalOrNot) {
  struct Case {
    bool crit;
    float hp;
    std::string damage;
  };
  // Attack 10 at rate 1, doubled when critical, halved by the target's reduction.
  for (const Case& c : {Case{false, 5, "5.000"}, Case{true, 10, "10.000 crit"}}) {
    // Starts the second round with an empty fight; otherwise the units of the first round would
    // hear the death as well and add lines to the expected list.
    BattleManager::Instance()->Init();
    // The transcript keeps growing over both rounds and the keys start again, so the same text can
    // occur twice. Only the lines from this index on belong to the current round.
    const size_t from = harness->transcript.lines().size();
    auto attacker = Unit(Camp::PLAYER, {0, 0, 0});
    // The victim's health equals the expected damage: 10 halved is 5, and 20 halved is 10. The hit
    // kills exactly, and its health reads 0 in the events that follow.
    auto victim = Unit(Camp::ENEMY, {1, 0, 0}, c.hp);
    // Two onlookers, one from each camp, show who hears about a death besides the two units
    // involved.
    auto mate = Unit(Camp::ENEMY, {5, 0, 0});
    auto other = Unit(Camp::PLAYER, {-5, 0, 0});
    if (c.crit) {
      attacker->AttributeComponent().SetAbilityByType(AttributeType::CritProbability, 1);
      attacker->AttributeComponent().SetAbilityByType(AttributeType::CritDamageAddition, 1);
    }
    victim->AttributeComponent().SetAbilityByType(AttributeType::CommonDamageReduce, 0.5f);
    attacker->CurLockOnTarget(victim);
    const int triggers = harness->transcript.Count("view " + std::to_string(attacker->mUniqueKey) + " trigger ");
    auto config = Attack();
    config->mIsOnlyAttackTarget = true;
    config->mAttackType = AttackType::PHYSICS;
    config->mNeedTime = 0.2f;
    config->mDefaultHitRes = Res("Hit");
    auto cast = Cast<BattleCommonActionExecution>(attacker, config);
    for (int i = 0; i < 5; ++i) cast->BattleUpdate(0.1f);
    EXPECT_TRUE(cast->IsFinish());

    const auto k = [](const std::shared_ptr<EventUnit>& u) { return std::to_string(u->mUniqueKey); };
    std::vector<std::string> got;
    for (size_t i = from; i < harness->transcript.lines().size(); ++i) {
      const std::string& l = harness->transcript.lines()[i];
      const std::string text = l.substr(l.find(' ') + 1);
      if (text.rfind("event", 0) == 0 || text.rfind("damage", 0) == 0 || text.rfind("hurt", 0) == 0)
        got.push_back(text);
    }
    // The order is part of the contract. The attacker learns whether the hit was critical before
    // the damage lands, then come OnHurt, Kill and Dead, and after them the news for the others:
    // SelfDead for the victim's camp, EnemyDead for the opposing camp, and CommonDead for the
    // survivors of both.
    EXPECT_EQ(got, (std::vector<std::string>{
                       "hurt " + k(victim) + " type 1",
                       "event " + k(attacker) + (c.crit ? " Crit" : " NotCrit") + " hp 100.000",
                       "damage " + k(victim) + " " + c.damage,
                       "event " + k(victim) + " OnHurt hp 0.000",
                       "event " + k(attacker) + " Kill hp 100.000",
                       "event " + k(victim) + " Dead hp 0.000",
                       "event " + k(mate) + " SelfDead hp 100.000",
                       "event " + k(attacker) + " EnemyDead hp 100.000",
                       "event " + k(other) + " EnemyDead hp 100.000",
                       "event " + k(attacker) + " CommonDead hp 100.000",
                       "event " + k(mate) + " CommonDead hp 100.000",
                       "event " + k(other) + " CommonDead hp 100.000",
                   }))
        << c.crit;
    const auto effects = Lines(harness->transcript, {"effect Hit"});
    ASSERT_FALSE(effects.empty());
    // An effect line ends with the angle and the scale, so this says that the effect is not turned
    // and has its normal size.
    EXPECT_TRUE(EndsWith(effects.back(), " 0.000 1.000")) << effects.back();
    EXPECT_FLOAT_EQ(EffectModel(*harness->scene)->mPos.x, 1);  // on the target
    EXPECT_TRUE(victim->IsDead());
    // The template's animation name is sent even when empty.
    EXPECT_EQ(harness->transcript.Count("view " + k(attacker) + " trigger ") - triggers, 1);
  }
}

TEST_F(CastKindTest, AreaHitsEachUnitInRangeOncePerCastAndTargetModeFollowsTheLock) {
  auto attacker = Unit(Camp::PLAYER, {0, 0, 0});
  auto near = Unit(Camp::ENEMY, {1, 0, 0});
  // The area test includes its edge: a unit exactly 2 away is hit with a damage range of 2.
  auto edge = Unit(Camp::ENEMY, {0, 2, 0});    // exactly at the radius
  auto walker = Unit(Camp::ENEMY, {3, 0, 0});  // walks in during the window
  auto own = Unit(Camp::PLAYER, {0.5f, 0, 0});
  auto hidden = Unit(Camp::ENEMY, {0.5f, 0, 0});
  hidden->mIsHide = true;
  auto config = Attack();
  config->mDamageRange = 2;
  config->mDamageCheckTime = 0.1f;
  config->mNeedTime = 0.5f;
  config->mDefaultHitRes = Res("Hit");
  config->mIsHaveDeulMsg = true;
  config->mDeulBeatBackDis = 0.3f;
  config->mDeulHurtTimer = 0.2f;
  const auto hurts = [&](const std::shared_ptr<EventUnit>& u) {
    return harness->transcript.Count("hurt " + std::to_string(u->mUniqueKey) + " ");
  };
  // The second round shows that the record of units already hit belongs to one cast: the same
  // units can be hit again by the next one.
  for (int castNo = 1; castNo <= 2; ++castNo) {
    walker->SetPos(3, 0, 0);
    auto cast = Cast<BattleCommonActionExecution>(attacker, config);
    // One update enters the execution and two bring it to 0.2 of 0.5, so the walker at 3 has been
    // out of reach in each check so far.
    for (int i = 0; i < 3; ++i) cast->BattleUpdate(0.1f);
    EXPECT_EQ(hurts(near), castNo);
    EXPECT_EQ(hurts(edge), castNo);
    EXPECT_EQ(hurts(walker), castNo - 1);
    walker->SetPos(2, 0, 0);
    // Three of these updates complete the 0.5 and the fourth ends the empty recovery. The walker
    // now stands on the edge and is caught by a later check, while the others are not hit a second
    // time.
    for (int i = 0; i < 4; ++i) cast->BattleUpdate(0.1f);
    EXPECT_TRUE(cast->IsFinish());
    EXPECT_EQ(hurts(near), castNo) << "each unit once per cast";
    EXPECT_EQ(hurts(walker), castNo);
    EXPECT_EQ(hurts(own), 0);
    EXPECT_EQ(hurts(hidden), 0);
  }
  // One such line for each of the two casts. The attack type was left at its default, which is
  // written as 0.
  EXPECT_EQ(harness->transcript.Count("hurt " + std::to_string(near->mUniqueKey) + " type 0 beat 0.300 timer 0.200"), 2);
  EXPECT_EQ(harness->transcript.Count("effect Hit"), 0);  // area hits show no hit effect

  // Target mode: a lock that changes during the window hits the new target too, each once.
  auto single = Attack();
  single->mIsOnlyAttackTarget = true;
  single->mNeedTime = 1;
  // The cast is made before a target is locked, so the target has to come from the attacker's lock
  // during the updates and not from a copy taken at the start.
  auto cast = Cast<BattleCommonActionExecution>(attacker, single);
  attacker->CurLockOnTarget(near);
  for (int i = 0; i < 3; ++i) cast->BattleUpdate(0.1f);
  attacker->CurLockOnTarget(walker);
  cast->BattleUpdate(0.1f);
  attacker->CurLockOnTarget(near);
  cast->BattleUpdate(0.1f);
  // Two hits from the area casts and one from this cast, although the lock returned to this unit
  // at the end. The walker's total is made up in the same way.
  EXPECT_EQ(hurts(near), 3);
  EXPECT_EQ(hurts(walker), 3);
}

TEST_F(CastKindTest, TrackingAttackWalksToTheOriginAndEndsOnItsFirstAreaHit) {
  auto attacker = Unit(Camp::PLAYER, {0, -3, 0});
  auto foe = Unit(Camp::ENEMY, {0, 0, 0});
  auto config = Attack();
  config->mIsTrackPlayer = true;
  // At speed 10 an update of 0.1 walks 1 and one of 0.15 walks 1.5. From -3 that leads to -2,
  // which is out of reach with a range of 1, and then to -0.5, where the foe at the origin is hit.
  config->mMoveSpeed = 10;
  config->mDamageRange = 1;
  config->mNeedTime = 5;
  config->mAfterShakeTime = 1;
  config->mIsNeedActionOver = true;
  config->mOverActionName = "Over";
  auto cast = Cast<BattleCommonActionExecution>(attacker, config);
  cast->BattleUpdate(0.1f);  // into the execution phase
  cast->BattleUpdate(0.1f);  // 1 up, still 2 away
  EXPECT_NEAR(attacker->mPos.y, -2, 1e-4);
  EXPECT_EQ(cast->mBattleBaseSkillState, BattleBaseSkillState::EXECUTE);
  cast->BattleUpdate(0.15f);  // 1.5 more: in range, hit, recovery
  EXPECT_EQ(harness->transcript.Count("hurt " + std::to_string(foe->mUniqueKey)), 1);
  // The execution time of 5 is far from over. It is the hit that moves the cast into recovery,
  // where the closing animation is sent and the full second still has to run.
  EXPECT_EQ(cast->mBattleBaseSkillState, BattleBaseSkillState::AFTER_SHAKE);
  EXPECT_EQ(harness->transcript.Count("view " + std::to_string(attacker->mUniqueKey) + " trigger Over"), 1);
  EXPECT_FALSE(cast->IsFinish());
}

TEST_F(CastKindTest, ExploderDiesWhenItsCastFinishesOrIsReplacedButNotWhenBroken) {
  enum class End { Updates, Replaced, Broken };
  struct Case {
    End end;
    bool dies;
  };
  for (const Case& c : {Case{End::Updates, true}, Case{End::Replaced, true}, Case{End::Broken, false}}) {
    auto caster = Unit(Camp::ENEMY, {2, 3, 0});
    // The earlier cases leave their effects in the transcript, so each case is judged by the
    // increase.
    const int booms = harness->transcript.Count("effect Boom");
    auto config = Attack();
    config->mIsExploder = true;
    config->mDefaultHitRes = Res("Boom");
    config->mNeedTime = 0.1f;
    auto cast = Cast<BattleCommonActionExecution>(caster, config);
    caster->StartNewAction(cast);
    // Brings the cast into its execution phase, so the three endings start from the same point.
    cast->BattleUpdate(0.1f);
    if (c.end == End::Updates)
      for (int i = 0; i < 3; ++i) cast->BattleUpdate(0.1f);
    else if (c.end == End::Replaced)
      caster->StartNewAction(std::make_shared<BattleSkillExecution>());
    else
      cast->BreakExecution();
    EXPECT_TRUE(cast->IsFinish());
    // Finishing and breaking both leave the cast finished, but only finishing carries out the
    // explosion. Whoever interrupts a caster therefore has to choose between the two:
    // BreakExecution spares it, and a new action does not.
    EXPECT_EQ(caster->IsDead(), c.dies) << static_cast<int>(c.end);
    EXPECT_EQ(harness->transcript.Count("effect Boom") - booms, c.dies ? 1 : 0);
    if (c.dies) {
      auto boom = EffectModel(*harness->scene);
      ASSERT_TRUE(boom);
      EXPECT_FLOAT_EQ(boom->mPos.x, 2);
      EXPECT_FLOAT_EQ(boom->mPos.y, 3);
    }
  }
  // Without a hit effect the exploder still dies.
  auto plain = Unit(Camp::ENEMY, {0, 0, 0});
  auto config = Attack();
  config->mIsExploder = true;
  auto cast = Cast<BattleCommonActionExecution>(plain, config);
  // Finishes the cast without a single update, so the death depends on the finish alone and not on
  // having reached the execution phase.
  cast->FinishExecution();
  EXPECT_TRUE(plain->IsDead());
}

TEST_F(CastKindTest, DuelAttackEffectsGoToTheDuelSceneFacingAndLayeredByTheCaster) {
  auto* duel = ModeScene(HeadlessBattleScene::Mode::Deul);
  auto attacker = Unit(Camp::PLAYER, {0, 0, 0}, 100, 10, DeulManager::Instance());
  // The foe is placed to the right and below, at 45 degrees down. That gives the angle 315 and
  // also makes it the lower of the two, which decides which self effect is used.
  auto foe = Unit(Camp::ENEMY, {1, -1, 0}, 100, 10, DeulManager::Instance());
  attacker->CurLockOnTarget(foe);
  attacker->CurDirection(BattleObjectDirectionType::LEFT);
  auto config = Attack();
  config->mIsOnlyAttackTarget = true;
  config->mNeedTime = 0.1f;
  config->mDefaultHitRes = Res("Hit");
  config->mIsHitWithBeattacker = true;  // chapter battles only
  config->mIsHaveSelfEffect = true;
  // Two templates for one effect: with mIsChangeResWithY set, the position of the target above or
  // below the caster decides between them.
  config->mSelfEffectRes = Res("Self");
  config->mSelfEffectResDown = Res("SelfDown");
  config->mIsChangeResWithY = true;
  config->mIsSameEffectDirWithCreater = true;
  config->mIsHaveAttackEffect = true;
  config->mAttackEffectRes = Res("Slash");
  config->mAttackEffectDis = 2;
  auto cast = Cast<BattleCommonActionExecution>(attacker, config);
  cast->BattleUpdate(0.1f);
  cast->BattleUpdate(0.1f);
  const auto effects = Lines(*modeLines, {"effect"});
  ASSERT_EQ(effects.size(), 3u);
  EXPECT_EQ(effects[0].substr(0, 16), "effect SelfDown ");  // the target stands lower
  EXPECT_EQ(effects[1].substr(0, 13), "effect Slash ");
  EXPECT_TRUE(EndsWith(effects[1], " 315.000 1.000")) << effects[1];
  EXPECT_EQ(effects[2].substr(0, 11), "effect Hit ");
  // The hit effect stays at angle 0 although turning it was asked for in the configuration,
  // because that setting is ignored in a duel.
  EXPECT_TRUE(EndsWith(effects[2], " 0.000 1.000")) << effects[2];
  EXPECT_EQ(harness->transcript.Count("effect"), 0) << "nothing in the chapter scene";
  ASSERT_EQ(duel->views.size(), 3u);
  auto self = EffectModel(*duel, 2), slash = EffectModel(*duel, 1), hit = EffectModel(*duel, 0);
  EXPECT_EQ(self->CurDirection(), BattleObjectDirectionType::LEFT);
  EXPECT_EQ(self->BattleObjectHierarchyType(), BattleObjectHierarchyType::DEFAULT);
  // The attack effect stands 2 away from the caster towards the target. Along 315 degrees that is
  // the square root of 2, about 1.414, to the right and the same distance down.
  EXPECT_NEAR(slash->mPos.x, std::sqrt(2.f), 1e-4);
  EXPECT_NEAR(slash->mPos.y, -std::sqrt(2.f), 1e-4);
  EXPECT_FLOAT_EQ(hit->mPos.x, 1);
  // Two fighters and three effects.
  EXPECT_EQ(DeulManager::Instance()->mBattleObjectList.size(), 5u);  // the effects joined the duel

  // In the chapter battle the hit effect turns towards its target, give or take 10 degrees.
  running->IsDeulFight = false;
  auto a2 = Unit(Camp::PLAYER, {0, 0, 0});
  auto f2 = Unit(Camp::ENEMY, {0, 1, 0});
  a2->CurLockOnTarget(f2);
  auto chapter = Attack();
  chapter->mIsOnlyAttackTarget = true;
  chapter->mDefaultHitRes = Res("Hit");
  chapter->mIsHitWithBeattacker = true;
  auto c2 = Cast<BattleCommonActionExecution>(a2, chapter);
  c2->BattleUpdate(0.1f);
  c2->BattleUpdate(0.1f);
  const auto line = Lines(harness->transcript, {"effect Hit"});
  ASSERT_EQ(line.size(), 1u);
  // The line ends with the angle, a space and a scale of five characters. Searching backwards from
  // the last digit of the angle finds the space in front of it, and stof stops at the space behind
  // it.
  const float angle = std::stof(line[0].substr(line[0].rfind(' ', line[0].size() - 7) + 1));
  // The target is straight above, so the exact direction would be 90, and the random turn of up to
  // 10 either way allows 80 to 100.
  EXPECT_GE(angle, 80);
  EXPECT_LE(angle, 100);
}

TEST_F(CastKindTest, GenericCastEffectsInAPkFightUseThePkSceneWithTheirLayers) {
  auto* pk = ModeScene(HeadlessBattleScene::Mode::Pk);
  auto caster = Unit(Camp::ENEMY, {1, 1, 0}, 100, 10, PkManager::Instance());
  caster->CurDirection(BattleObjectDirectionType::RIGHT);
  auto config = std::make_shared<SkillConfig_Common>();
  config->mBehindShakeTime = 0;
  config->mIsHaveSelfEffect = true;
  config->mSelfEffectRes = Res("Self");
  config->mIsSameEffectDirWithCreater = true;
  config->mIsOtherRes = true;
  config->mOtherRes = Res("Other");
  config->mOtherResScale = 0.5f;
  auto cast = Cast<BattleSkillExecution>(caster, config);
  cast->BattleUpdate(0.1f);
  cast->BattleUpdate(0.1f);
  // The cast itself does not make this effect during its updates; it appears at the point given by
  // the caller. That is why exactly two effect lines are expected, one from the cast and one from
  // this call.
  cast->CreateOtherRes({4, 5, 0});  // as a fired bullet asks for it
  EXPECT_EQ(Lines(*modeLines, {"effect"}).size(), 2u);
  EXPECT_EQ(harness->transcript.Count("effect"), 0);
  auto self = EffectModel(*pk, 1), other = EffectModel(*pk, 0);
  // With mIsSameEffectDirWithCreater set, the effect takes over the way the caster faces, which
  // was set before the cast.
  EXPECT_EQ(self->CurDirection(), BattleObjectDirectionType::RIGHT);
  EXPECT_FLOAT_EQ(self->mPos.x, 1);
  EXPECT_EQ(other->BattleObjectHierarchyType(), BattleObjectHierarchyType::BOTTOM_LAYER);
  EXPECT_FLOAT_EQ(other->mPos.y, 5);
  EXPECT_TRUE(EndsWith(Lines(*modeLines, {"effect Other"})[0], " 0.000 0.500"));
}

TEST_F(CastKindTest, BuffEntriesGrowWithLevelAndSearchTheRunningFight) {
  struct LevelCase {
    FormulaType formula;
    float change;
    int level;
    float value;
  };
  // Level 3 is two levels above the first: addition gives 10 + 5 + 5 = 20, and multiplication by 2
  // reaches 40. At level 1, or without a formula, the base value of 10 is kept.
  for (const LevelCase& c : {LevelCase{FormulaType::Addition, 5, 3, 20}, LevelCase{FormulaType::Multiplication, 2, 3, 40},
                             LevelCase{FormulaType::Addition, 5, 1, 10}, LevelCase{FormulaType::None, 5, 3, 10}}) {
    AttributeBuffData d;
    d.mAttributeValue = 10;
    d.mLevelChangeFormulaType = c.formula;
    d.mLevelChangeValue = c.change;
    EXPECT_FLOAT_EQ(BattleCommonBuffExecution::GetLevelValue(d, c.level), c.value);
  }

  auto* pkScene = ModeScene(HeadlessBattleScene::Mode::Pk);
  auto* pkm = PkManager::Instance();
  auto caster = Unit(Camp::PLAYER, {0, 0, 0}, 100, 10, pkm);
  auto mate = Unit(Camp::PLAYER, {1, 0, 0}, 100, 10, pkm);
  mate->AttributeComponent().SetAbilityByType(AttributeType::Hp, 40);
  // A decoy in the chapter manager: at 10 health it is worse off than anyone in the PK fight, so a
  // search in the wrong manager would heal it and leave the real teammate at 40.
  auto chapterMate = Unit(Camp::PLAYER, {1, 0, 0});
  chapterMate->AttributeComponent().SetAbilityByType(AttributeType::Hp, 10);
  auto entry = [](EffectTargetType who, AttributeType what, float value) {
    auto d = std::make_shared<AttributeBuffData>();
    d->mEffectTargetType = who;
    d->mAttributeType = what;
    d->mAttributeValue = value;
    return d;
  };
  auto config = std::make_shared<SkillConfig_CommonBuff>();
  config->mBehindShakeTime = 0;
  config->mAfterShakeTime = 0;
  // Entries are applied in list order, and the last one depends on it. The caster starts at 20 but
  // is healed to 70 first, so the search for the most injured then finds the teammate at 40.
  config->mAttributeBuffDataList = {entry(EffectTargetType::AllTeammate, AttributeType::Attack, 5),
                                    entry(EffectTargetType::Self, AttributeType::Hp, 50)};
  auto timed = entry(EffectTargetType::AllTeammate, AttributeType::Attack, 3);
  timed->mIsBuff = true;
  timed->mDuration = 2;
  timed->mIsHaveEffectRes = true;
  timed->mEffectRes = Res("Aura");
  timed->mIsFollowUnit = true;
  config->mAttributeBuffDataList.push_back(timed);
  // The injury search runs on the PK fight's own units, not the chapter manager's.
  config->mAttributeBuffDataList.push_back(entry(EffectTargetType::HeaviestInjuryTeammate, AttributeType::Hp, 5));
  caster->AttributeComponent().SetAbilityByType(AttributeType::Hp, 20);
  auto cast = Cast<BattleCommonBuffExecution>(caster, config);
  for (int i = 0; i < 3; ++i) cast->BattleUpdate(0.1f);
  EXPECT_TRUE(cast->IsFinish());
  // The base attack of 10, plus 5 from the direct entry and 3 from the timed one. Only the timed
  // entry is kept in the unit's buff list, hence the size of 1 on the next line.
  EXPECT_FLOAT_EQ(mate->AttributeComponent().GetAbilityByType(AttributeType::Attack), 18);
  EXPECT_EQ(mate->mBuffDataList.size(), 1u);
  EXPECT_FLOAT_EQ(caster->GetCurHp(), 70);  // healed through the unit, not set
  EXPECT_FLOAT_EQ(chapterMate->AttributeComponent().GetAbilityByType(AttributeType::Attack), 10);
  EXPECT_FLOAT_EQ(chapterMate->GetCurHp(), 10);
  EXPECT_FLOAT_EQ(mate->GetCurHp(), 45);  // the most injured of the PK fight
  auto aura = EffectModel(*pkScene);
  ASSERT_TRUE(aura);
  // With mIsFollowUnit set, the effect is bound to its unit and starts at that unit's position.
  EXPECT_TRUE(aura->mIsBindingObject);
  EXPECT_FLOAT_EQ(aura->mPos.x, 1);
}

TEST_F(CastKindTest, PointCastsWithoutATargetPointHappenAtTheCaster) {
  auto caster = Unit(Camp::PLAYER, {2, -1, 0});
  caster->mPos.z = 0.5f;
  auto config = std::make_shared<SkillConfig_CommonBuff>();
  config->mBehindShakeTime = 0;
  config->mIsSetPosByCreater = true;
  config->mIsHaveSelfEffect = true;
  config->mSelfEffectRes = Res("Aura");
  config->mSelfEffectScale = 2;
  config->mSelfEffectHierarchyType = BattleObjectHierarchyType::TOP_LAYER;
  // The target point has only x and y, so the height comes from the caster in both cases. Without
  // a point the caster's own position is used for all three.
  for (const ParamMap& p : {ParamMap{}, ParamMap{{"TargetPos", engine::Vec2{5, 6}}}}) {
    auto cast = Cast<BattleCommonBuffExecution>(caster, config, 1, p);
    cast->BattleUpdate(0.1f);
    cast->BattleUpdate(0.1f);
    auto aura = EffectModel(*harness->scene);
    ASSERT_TRUE(aura);
    EXPECT_FLOAT_EQ(aura->mPos.x, p.empty() ? 2 : 5);
    EXPECT_FLOAT_EQ(aura->mPos.y, p.empty() ? -1 : 6);
    EXPECT_FLOAT_EQ(aura->mPos.z, 0.5f);
    EXPECT_EQ(aura->BattleObjectHierarchyType(), BattleObjectHierarchyType::TOP_LAYER);
  }
  EXPECT_EQ(harness->transcript.Count("effect Aura"), 2);
  EXPECT_TRUE(EndsWith(Lines(harness->transcript, {"effect Aura"})[0], " 0.000 2.000"));
}

TEST_F(CastKindTest, SummonCastMakesNoSummonsInADuelAndEndsWithItsExecutionPhase) {
  auto config = std::make_shared<SkillConfig_CommonSummon>();
  config->mBehindShakeTime = 0;
  config->mNeedTime = 0.2f;
  // A summon entry with nothing but defaults is enough, since the test looks at whether a summon
  // is attempted and not at what appears.
  config->mSummons = {std::make_shared<CommonSummonConfig>()};
  for (bool duel : {true, false}) {
    running->IsDeulFight = duel;
    auto caster = Unit(Camp::ENEMY, {0, 0, 0}, 100, 10, duel ? static_cast<BattleManagerBase*>(DeulManager::Instance()) : nullptr);
    // Taken before the cast, because the mode transcript and the duel manager's list carry over
    // from one round to the next.
    const size_t duelObjects = DeulManager::Instance()->mBattleObjectList.size();
    const int skipped = modeLines->Count("log Summon skipped");
    const int asked = modeLines->Count("log CreateEnemyDataByConfig");
    auto cast = Cast<BattleCommonSummonExecution>(caster, config);
    // One update to enter the execution and two to fill its 0.2. The cast is finished in that same
    // update, so a recovery time in the configuration has no effect on this kind.
    for (int i = 0; i < 3; ++i) cast->BattleUpdate(0.1f);
    EXPECT_TRUE(cast->IsFinish()) << duel;  // no recovery phase
    // In a duel the summon is refused with one log line, and the duel's object list does not grow.
    // In the chapter round the line is absent and the manager is asked for an enemy.
    EXPECT_EQ(modeLines->Count("log Summon skipped") - skipped, duel ? 1 : 0);
    EXPECT_EQ(DeulManager::Instance()->mBattleObjectList.size(), duelObjects);
    if (!duel) {
      EXPECT_GT(modeLines->Count("log CreateEnemyDataByConfig"), asked);
    }
  }
}


TEST_F(CastKindTest, SummonsAreMadeBeforeTheEndTestOnlyWhenTheirDelayIsReached) {
  struct Case {
    float delay, need, windUp;
    int framesBefore;  // frames of 0.1 s without a summon
    bool summons;
  };
  // With a delay of 0.3 the execution ends at 0.2 and nothing is summoned. With 0.25 for both, the
  // updates reach 0.1, 0.2 and 0.3, so delay and end fall into one update and the summon still
  // happens. In the last case the wind-up takes two updates before a delay of 0 can count.
  for (const Case& c : {Case{0.3f, 0.2f, 0, 3, false}, Case{0.25f, 0.25f, 0, 2, true},
                        Case{0, 0, 0.2f, 2, true}}) {
    auto config = std::make_shared<SkillConfig_CommonSummon>();
    config->mBehindShakeTime = c.windUp;
    config->mSummonDelayTime = c.delay;
    config->mNeedTime = c.need;
    config->mSummons = {std::make_shared<CommonSummonConfig>()};
    auto caster = Unit(Camp::ENEMY, {0, 0, 0});
    const int before = modeLines->Count("log CreateEnemyDataByConfig");
    auto cast = Cast<BattleCommonSummonExecution>(caster, config);
    for (int i = 0; i < c.framesBefore; ++i) cast->BattleUpdate(0.1f);
    EXPECT_EQ(modeLines->Count("log CreateEnemyDataByConfig"), before) << c.delay << " " << c.windUp;
    // The limit of five keeps a cast that does not end from hanging the test; the check after the
    // loop then reports it.
    for (int i = 0; i < 5 && !cast->IsFinish(); ++i) cast->BattleUpdate(0.1f);
    EXPECT_TRUE(cast->IsFinish());
    EXPECT_EQ(modeLines->Count("log CreateEnemyDataByConfig") > before, c.summons) << c.delay << " " << c.windUp;
  }
}

TEST_F(CastKindTest, EffectWithoutATemplateIsLoggedAndTheCastAppliesTheRest) {
  auto caster = Unit(Camp::PLAYER, {0, 0, 0});
  auto config = std::make_shared<SkillConfig_CommonBuff>();
  config->mBehindShakeTime = 0;
  config->mAfterShakeTime = 0;
  // Two timed buffs whose effects have no template to load, so neither can show anything.
  for (const char* res : {"", "Common/Battle/Prefab/Missing"}) {
    auto d = std::make_shared<AttributeBuffData>();
    d->mAttributeValue = 5;
    d->mIsBuff = true;
    d->mIsHaveEffectRes = true;
    d->mIsFollowUnit = true;
    d->mEffectRes = {res};
    config->mAttributeBuffDataList.push_back(d);
  }
  const size_t views = harness->scene->views.size();
  auto cast = Cast<BattleCommonBuffExecution>(caster, config);
  for (int i = 0; i < 3; ++i) cast->BattleUpdate(0.1f);
  // Both buffs count in full, 10 + 5 + 5: a missing effect does not hold back the attribute change
  // or the entries after it.
  EXPECT_FLOAT_EQ(caster->AttributeComponent().GetAbilityByType(AttributeType::Attack), 20);
  // No view may be added for a failed effect, not even an empty one, and each failure leaves its
  // own log line.
  EXPECT_EQ(harness->scene->views.size(), views);
  EXPECT_EQ(modeLines->Count("log skill effect has no template"), 2);
}

}  // namespace
}  // namespace game::testing
