/*
 * Drives the ace and support skill buttons by hand, without the HUD around them. An ace button is
 * bound to one unit and mirrors that unit's cooldown and death at each BattleUpdate. A support
 * button looks up the manager's support unit by its slot id and casts on pointer release, at an
 * automatic target for a tap or at the finger for a drag; in auto fight BattleUpdate casts
 * instead. The tests read a cast from two traces: the skill's cooldown jumping to its full value
 * and the TargetPos parameter of the unit's current action. Tests that need static tables, a
 * camera or the guide set these up themselves before the button is used.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Camera.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/BattleSkillButtons.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"
#include "game/battlefield/SkillConfig_Common.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "tests/game/battle/HudFixture.hpp"

namespace game::testing {
namespace {

using Camp = BattleObjectCampType;

// Counts the tutorial steps the buttons finish.
class GuideDouble : public GuideSeam {
 public:
  // Kept in order of arrival, so a test can check both which step was reported and that it came
  // once.
  std::vector<GuideCommand> finished;
  void FinishedCommand(GuideCommand com) override { finished.push_back(com); }
};

class SkillButtonTest : public HudTest {
 protected:
  // The harness is built here for every test, unlike in the base fixture, and h is a shortcut to
  // it.
  void SetUp() override {
    HudTest::SetUp();
    RegisterSkillDataTypes();
    Harness();
    h = harness.get();
  }
  // A skill on a generic cast template whose data asset is named id.
  static std::shared_ptr<BattleSkillData> Skill(const std::shared_ptr<BattleUnitObjectData>& owner, const std::string& id,
                                                float cooldown) {
    // The id goes into both the skill and its asset. Tests that switch targeting rules later
    // change the asset's Id alone. The remaining cooldown is left as it is by default; the
    // cooldown argument is the full value a cast sets.
    auto asset = std::make_shared<SkillDataObject>();
    asset->Id = id;
    asset->SkillTemplateConfig = std::make_shared<SkillConfig_Common>();
    auto s = std::make_shared<BattleSkillData>();
    s->mSkillId = id;
    s->mSkillData = asset;
    s->mOwner = owner;
    s->mCooldownValue = cooldown;
    return s;
  }
  // The player's support unit: listed as an effect, so no unit query finds it.
  std::shared_ptr<BattleUnitObjectData> Support(engine::Vec3 at, const std::string& id1, const std::string& id2 = "") {
    // Leaving id2 empty keeps slot 2 null, which is how a button with nothing to cast is set up.
    auto unit = h->AddFighter(Camp::PLAYER, at, 100, 0);
    unit->mBaseType = BattleBaseObjectType::EFFECT;
    unit->mSupportSkill1 = Skill(unit, id1, 10);
    if (!id2.empty()) unit->mSupportSkill2 = Skill(unit, id2, 10);
    // Buttons reach the support unit through this manager field, so a test that skips Support has
    // buttons without a unit.
    BattleManager::Instance()->mBattlePlayerSupportUnitData = unit;
    return unit;
  }
  // The id is the slot number, counted from 1. The Cd image and the marker are wired because
  // updates and drags write to them; the icon image is left unset for the tests that need it.
  BattleSupportSkillComponent* SupportButton(int id) {
    auto* go = engine::GameObject::Create("SupportBtn" + std::to_string(id));
    auto* b = go->AddComponent<BattleSupportSkillComponent>();
    b->mId = id;
    b->mImageSupportSkillCd = engine::GameObject::Create("Cd", go->transform())->AddComponent<engine::Image>();
    b->mSupportTargetObject = engine::GameObject::Create("Marker");
    return b;
  }
  static engine::Vec2 CastTarget(const BattleUnitObjectData& unit) {
    // With no action or no such parameter this yields (-999, -999), which matches no expected
    // target, so a cast that did not happen fails the comparison instead of crashing.
    const std::any* p = unit.mCurAction ? unit.mCurAction->GetParameter("TargetPos") : nullptr;
    return p ? std::any_cast<engine::Vec2>(*p) : engine::Vec2{-999, -999};
  }
  // Pointer events on the button at a screen point (no camera here: screen is world).
  static void Down(BattleSupportSkillComponent* b, float x, float y) {
    auto e = At(x, y);
    b->OnPointerDown(e);
  }
  static void Move(BattleSupportSkillComponent* b, float x, float y) {
    auto e = At(x, y);
    b->OnDrag(e);
  }
  static void Up(BattleSupportSkillComponent* b, float x, float y) {
    auto e = At(x, y);
    b->OnPointerUp(e);
  }
  static engine::PointerEventData At(float x, float y) {
    engine::PointerEventData e;
    // Position is the only field filled in; the rest of the event keeps its defaults.
    e.position = {x, y};
    return e;
  }
  // Borrowed from harness, so calling Harness again or resetting it leaves this pointer dangling.
  BattleHarness* h = nullptr;
};

TEST_F(SkillButtonTest, AceButtonShowsCooldownReadinessAndDeath) {
  auto* go = engine::GameObject::Create("AceBtn");
  auto* b = go->AddComponent<BattleSuperSkillComponent>();
  b->mTextCoolDown = engine::GameObject::Create("Cd", go->transform())->AddComponent<engine::Text>();
  b->mImageCoolDown = engine::GameObject::Create("Fill", go->transform())->AddComponent<engine::Image>();
  b->mImageCanUse = engine::GameObject::Create("Ready", go->transform())->AddComponent<engine::Image>();
  b->mImageHead = engine::GameObject::Create("Head", go->transform())->AddComponent<engine::Image>();
  b->mDeadObject = engine::GameObject::Create("Dead", go->transform());
  b->mDeadObject->SetActive(false);
  auto unit = h->AddFighter(Camp::PLAYER, {0, 0, 0}, 100, 1);
  unit->mAceSkill = Skill(unit, "Ace", 10);

  b->mTextCoolDown->text = "untouched";
  b->BattleUpdate(0);  // unbound: nothing
  EXPECT_EQ(b->mTextCoolDown->text, "untouched");

  // Switched off first, so that finding it active afterwards proves the bind turned it on.
  go->SetActive(false);
  ASSERT_TRUE(BattleSuperSkillComponent::BindFirstFree({b}, unit));
  EXPECT_TRUE(b->mIsUse && b->mIsActive && go->activeSelf());
  // The button is already in use, so a second bind finds none free and returns false.
  EXPECT_FALSE(BattleSuperSkillComponent::BindFirstFree({b}, unit));  // no free button left

  // The text is the remaining time rounded up, so 4.2 shows 5 and 0.01 still shows 1, and it is
  // empty at 0. The fill is the remaining time over the full 10, so 4.2 gives 0.42. Death wins
  // over a running cooldown: the last row has 3 left, yet text and fill are cleared and the head
  // gives way to the dead object.
  struct Case {
    float cooldown;
    bool dead;
    const char* text;
    float fill;
    bool ready, deadShown, head;
  } cases[] = {{4.2f, false, "5", 0.42f, false, false, true},
               {10, false, "10", 1, false, false, true},
               {0.01f, false, "1", 0.001f, false, false, true},
               {0, false, "", 0, true, false, true},
               {3, true, "", 0, false, true, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.cooldown);
    unit->mAceSkill->mCooldownTime = c.cooldown;
    unit->mIsDead = c.dead;
    b->BattleUpdate(0.016f);
    EXPECT_EQ(b->mTextCoolDown->text, c.text);
    EXPECT_NEAR(b->mImageCoolDown->fillAmount(), c.fill, 1e-6);
    EXPECT_EQ(b->mImageCanUse->gameObject()->activeSelf(), c.ready);
    EXPECT_EQ(b->mDeadObject->activeSelf(), c.deadShown);
    EXPECT_EQ(b->mImageHead->gameObject()->activeSelf(), c.head);
  }
  // A skill whose full cooldown is 0 fills nothing rather than dividing by it.
  unit->mIsDead = false;
  unit->mAceSkill->mCooldownValue = 0;
  unit->mAceSkill->mCooldownTime = 2;
  b->BattleUpdate(0.016f);
  EXPECT_EQ(b->mTextCoolDown->text, "2");
  EXPECT_EQ(b->mImageCoolDown->fillAmount(), 0);
}

TEST_F(SkillButtonTest, AutomaticTargetsFollowTheSkillId) {
  auto support = Support({0, -8, 0}, "SupportSkill3");
  // From the support unit at (0, -8) this enemy is about 10.0 away and the one at (6, 8) about
  // 17.1, so this is the nearest.
  auto nearEnemy = h->AddFighter(Camp::ENEMY, {1, 2, 0}, 100, 1);
  h->AddFighter(Camp::ENEMY, {6, 8, 0}, 100, 1);
  auto hurt = h->AddFighter(Camp::PLAYER, {-3, -1, 0}, 100, 1);
  // The other ally keeps the Hp AddFighter gave it, so this one is the one in need of help.
  hurt->AttributeComponent().SetAbilityByType(AttributeType::Hp, 20);
  h->AddFighter(Camp::PLAYER, {4, -2, 0}, 100, 1);
  auto* b = SupportButton(1);
  // Skills 1, 3 and 5 aim at the nearest enemy, 2 and 4 at the hurt ally, and an id outside these
  // aims at the origin.
  struct Case {
    const char* id;
    engine::Vec2 target;
  } cases[] = {{"SupportSkill1", {1, 2}}, {"SupportSkill3", {1, 2}}, {"SupportSkill5", {1, 2}},
               {"SupportSkill2", {-3, -1}}, {"SupportSkill4", {-3, -1}}, {"Shield", {0, 0}}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Changing the asset's Id alone moves the target, so AutoTarget goes by the asset and not by
    // mSkillId, which still holds the first id.
    support->mSupportSkill1->mSkillData->Id = c.id;
    const engine::Vec2 t = b->AutoTarget();
    EXPECT_FLOAT_EQ(t.x, c.target.x);
    EXPECT_FLOAT_EQ(t.y, c.target.y);
  }
  // A tap casts there, aimed from the support unit.
  support->mSupportSkill1->mSkillData->Id = "SupportSkill4";
  // Pressed and released at the origin, so a cast at x -3 can only come from the automatic target.
  Down(b, 0, 0);
  Up(b, 0, 0);
  EXPECT_FLOAT_EQ(support->mSupportSkill1->mCooldownTime, 10);
  EXPECT_FLOAT_EQ(CastTarget(*support).x, -3);
  // The stored direction runs from the support unit to the target: from (0, -8) to (-3, -1) is
  // (-3, 7), about 113.2 degrees.
  const float dir = std::any_cast<float>(*support->mCurAction->GetParameter("MoveDir"));
  EXPECT_NEAR(dir, BattleSupportSkillComponent::DirectionDegrees({0, -8}, {-3, -1}), 1e-4);
  // No enemy left: the nearest-enemy skills aim at the origin.
  nearEnemy->mIsDead = true;
  // The list holds other kinds of battle objects as well, hence the cast before the camp is read.
  // Every enemy must be marked, as one left alive would become the new nearest.
  for (auto& u : h->Manager().mBattleObjectList)
    if (auto* unit = dynamic_cast<BattleUnitObjectData*>(u.get()); unit && unit->mCampType == Camp::ENEMY)
      unit->mIsDead = true;
  support->mSupportSkill1->mSkillData->Id = "SupportSkill1";
  EXPECT_FLOAT_EQ(b->AutoTarget().x, 0);
  EXPECT_FLOAT_EQ(b->AutoTarget().y, 0);
}

TEST_F(SkillButtonTest, DirectionsRunFromZeroUpTo360) {
  // The last row guards the upper end. Its angle is about -0.000006 degrees, and adding 360 to
  // that in float rounds to exactly 360, which has to come out as 0 to stay in the half-open
  // range.
  struct Case {
    engine::Vec2 to;
    float degrees;
  } cases[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{1, -1e-7f}, 0}};
  for (auto& c : cases) {
    const float d = BattleSupportSkillComponent::DirectionDegrees({0, 0}, c.to);
    EXPECT_NEAR(d, c.degrees, 1e-3) << c.to.x << "," << c.to.y;
    EXPECT_GE(d, 0);
    EXPECT_LT(d, 360);
  }
}

TEST_F(SkillButtonTest, APressIsATapUntilItMovesMoreThanOneUnit) {
  // This id has no targeting rule, so a tap lands at the origin and is easy to tell from a cast at
  // the finger.
  auto support = Support({0, -8, 0}, "Shield");
  auto* b = SupportButton(1);
  auto* marker = b->mSupportTargetObject.get();

  // 0.8 units and back up: a tap at the automatic target (the origin for this id).
  Down(b, 2, 2);
  EXPECT_FALSE(marker->activeSelf());
  Move(b, 2.8f, 2);
  EXPECT_FALSE(b->mIsMove);
  EXPECT_FALSE(marker->activeSelf());
  // The finger lifts at (2.8, 2) but the cast goes to (0, 0), so small movement does not leak into
  // the aim.
  Up(b, 2.8f, 2);
  EXPECT_FLOAT_EQ(CastTarget(*support).x, 0);
  EXPECT_FLOAT_EQ(CastTarget(*support).y, 0);

  // Past one unit: a drag; the marker follows at z 5 and the cast lands where the finger lifts.
  support->mSupportSkill1->mCooldownTime = 0;
  Down(b, 2, 2);
  // From x 2 to 3.5 is 1.5 units, past the limit, so the press turns into a drag and shows the
  // marker.
  Move(b, 3.5f, 2);
  EXPECT_TRUE(b->mIsMove);
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_FLOAT_EQ(marker->transform()->position().z, 5);
  Move(b, 4, 5);
  Up(b, 4, 5);
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_FLOAT_EQ(CastTarget(*support).x, 4);
  EXPECT_FLOAT_EQ(CastTarget(*support).y, 5);

  // While it cools down, a tap by hand says so.
  engine::LogCapture log;
  Down(b, 2, 2);
  Up(b, 2, 2);
  EXPECT_TRUE(log.Contains("[tip] 技能冷却中"));
  // Still the 10 from the drag's cast, as no frame has been stepped since.
  EXPECT_FLOAT_EQ(support->mSupportSkill1->mCooldownTime, 10);
}

TEST_F(SkillButtonTest, TheTutorialStepTakesOnlyADragAndFinishesOnIt) {
  auto guide = std::make_shared<GuideDouble>();
  // Installed before the button is used, so the report of the finished step reaches this double.
  GuideSeam::Install(guide);
  auto support = Support({0, -8, 0}, "SupportSkill1");
  h->AddFighter(Camp::ENEMY, {1, 2, 0}, 100, 1);
  auto* b = SupportButton(1);
  // While this flag is set a tap is swallowed without a cast. A drag casts as usual, clears the
  // flag and reports the step.
  BattleManager::Instance()->mIsGuideNeedSupportSkill = true;

  // An enemy is in place and the skill is ready, so nothing but the tutorial flag can be what
  // stops this tap.
  Down(b, 0, 0);
  Up(b, 0, 0);
  EXPECT_FLOAT_EQ(support->mSupportSkill1->mCooldownTime, 0);  // the tap did nothing
  EXPECT_TRUE(guide->finished.empty());

  Down(b, 0, 0);
  Move(b, 3, 3);
  Up(b, 3, 3);
  EXPECT_FLOAT_EQ(support->mSupportSkill1->mCooldownTime, 10);
  // The flag is cleared by the cast itself, so later presses follow the normal rules again.
  EXPECT_FALSE(BattleManager::Instance()->mIsGuideNeedSupportSkill);
  ASSERT_EQ(guide->finished.size(), 1u);
  EXPECT_EQ(guide->finished[0], GuideCommand::WaitSupportSkill);
}

TEST_F(SkillButtonTest, AutoFightCastsEachReadySlotWithoutTipsAndEmptySlotsHide) {
  auto support = Support({0, -8, 0}, "SupportSkill1", "SupportSkill2");
  h->AddFighter(Camp::ENEMY, {1, 2, 0}, 100, 1);
  auto* first = SupportButton(1);
  auto* second = SupportButton(2);
  // With auto fight on, the update itself casts a ready skill; no pointer event is sent in this
  // test.
  BattleManager::Instance()->OpenAutoFight();
  engine::LogCapture log;
  first->BattleUpdate(0.016f);
  second->BattleUpdate(0.016f);
  EXPECT_FLOAT_EQ(support->mSupportSkill1->mCooldownTime, 10);
  EXPECT_FLOAT_EQ(support->mSupportSkill2->mCooldownTime, 10);
  // One such effect is recorded for each cast, so the count serves as a cast counter: two slots,
  // two casts.
  EXPECT_EQ(h->transcript.Count("effect BaoQi"), 2);
  // Set to 4 of 10 to give a running cooldown with a known fill of 0.4.
  support->mSupportSkill1->mCooldownTime = 4;
  first->BattleUpdate(0.016f);  // cooling down: no cast, no tip
  EXPECT_EQ(h->transcript.Count("effect BaoQi"), 2);
  EXPECT_FLOAT_EQ(first->mImageSupportSkillCd->fillAmount(), 0.4f);
  EXPECT_FALSE(log.Contains("[tip]"));

  // Emptying the slot takes effect at the next update, which finds no skill and hides the button.
  support->mSupportSkill2 = nullptr;
  second->BattleUpdate(0.016f);
  EXPECT_FALSE(second->gameObject()->activeSelf());
}

TEST_F(SkillButtonTest, WithoutASupportUnitTheButtonsDoNothing) {
  auto* b = SupportButton(1);
  // Turned on by hand, so that a press or release that hid the marker anyway would be noticed.
  b->mSupportTargetObject->SetActive(true);
  Down(b, 0, 0);
  Move(b, 5, 5);
  Up(b, 5, 5);
  b->BattleUpdate(0.016f);
  b->Init();
  // The move covered far more than one unit, yet without a support unit the press does not become
  // a drag.
  EXPECT_FALSE(b->mIsMove);
  EXPECT_TRUE(b->mSupportTargetObject->activeSelf());  // untouched
  EXPECT_TRUE(b->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(SkillButtonTest, InitShowsTheWornSkillsIconOnlyForAWornSlot) {
  // The row has to be set before Load, which is what makes it available to the lookup by id.
  Set(StaticDataInterface::Talent, {{{"ID", "T1"}, {"Icon", "deul_skill_3"}}});
  Load();
  // Installs a fresh user, so the list of worn skills holds nothing but the entry given below.
  UserModel::Instance(std::make_unique<UserModel>());
  UserModel::Instance()->mWearSupportSkillIDs = {"T1"};
  Support({0, -8, 0}, "SupportSkill1");
  // One skill is worn, so slot 1 is the only valid one. Slot 2 lies past the end of the list, and
  // 0 and -3 would give a negative index; these must leave the button as it was rather than read
  // outside the list.
  struct Case {
    int id;
    bool prepared;
  } cases[] = {{1, true}, {2, false}, {0, false}, {-3, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto* b = SupportButton(c.id);
    b->mImageSupportSkillIcon = b->gameObject()->AddComponent<engine::Image>();
    // A position away from the origin makes the check below meaningful: mCurTipPos takes x 100 for
    // a worn slot and stays 0 for the others.
    b->transform()->SetPosition({100, 200, 0});
    b->Init();
    // The icon is looked at after two steps and not straight after Init.
    Step(2);
    EXPECT_FLOAT_EQ(b->mCurTipPos.x, c.prepared ? 100 : 0);
    const auto& shown = b->mImageSupportSkillIcon->overrideSprite;
    // Compared with the flag, so for the other slots this checks that the icon did not appear.
    EXPECT_EQ(shown && shown->path.find("Skill/deul_skill_3.png") != std::string::npos, c.prepared);
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(SkillButtonTest, WithACameraTheAimIsAWorldPointAndACanvasMarkerShowsWhereItIs) {
  auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  cam->gameObject()->tag = "MainCamera";
  cam->orthographicSize = 10;
  cam->transform()->SetPosition({0, 0, -135});
  // As no targeting rule belongs to this id, a cast at (3, 4) can only be the finger's position.
  auto support = Support({0, -8, 0}, "Shield");
  auto* b = SupportButton(1);
  auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  // Below a screen canvas the marker has to be placed in screen pixels, while the cast still needs
  // a world point.
  b->mSupportTargetObject->transform()->SetParent(canvas->transform(), false);
  // The pointer events carry screen points, so the wanted world points are projected first. From
  // (1, 1) to (3, 4) is about 3.6 units, enough to count as a drag.
  const engine::Vec3 from = cam->WorldToScreenPoint({1, 1, 0});
  const engine::Vec3 to = cam->WorldToScreenPoint({3, 4, 0});
  Down(b, from.x, from.y);
  Move(b, to.x, to.y);
  EXPECT_TRUE(b->mIsMove);
  EXPECT_NEAR(b->mSupportTargetObject->transform()->position().x, to.x, 1e-2);
  EXPECT_NEAR(b->mSupportTargetObject->transform()->position().y, to.y, 1e-2);
  Up(b, to.x, to.y);
  // The release point is turned back into the world, so the cast lands at (3, 4) although the
  // event held pixels.
  EXPECT_NEAR(CastTarget(*support).x, 3, 1e-3);
  EXPECT_NEAR(CastTarget(*support).y, 4, 1e-3);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(SkillButtonTest, AHeroAceButtonShowsItsHeadGreyHeadAndQualityFrame) {
  // Quality and Icon from this row end up in the image names checked below; the row must be loaded
  // before Init looks up the hero.
  Set(StaticDataInterface::MantisHero, {{{"Id", "Hero1"}, {"Icon", "h101"}, {"Quality", "3"}}});
  Load();
  auto* go = engine::GameObject::Create("AceBtn");
  auto* b = go->AddComponent<BattleSuperSkillComponent>();
  auto image = [&](const char* name) { return engine::GameObject::Create(name, go->transform())->AddComponent<engine::Image>(); };
  // The quality frame is an image on the button's own object, while both heads are children.
  b->mImageBack = go->AddComponent<engine::Image>();
  b->mImageHead = image("Head");
  b->mImageDeadHead = image("DeadHead");
  auto unit = h->AddFighter(Camp::PLAYER, {0, 0, 0}, 100, 1);
  // Init finds the table row through this ID, and isHero marks the unit as one that has such a
  // row.
  unit->mBattleMantisInfo = std::make_shared<BattleMantisInfo>();
  unit->mBattleMantisInfo->ID = "Hero1";
  unit->mBattleMantisInfo->isHero = true;
  b->Init(unit);
  Step(2);
  // A sprite that was not set counts as not shown instead of being dereferenced. Matching part of
  // the path leaves the asset root out of the comparison.
  auto shows = [](engine::Image* i, const std::string& path) {
    return i->overrideSprite && i->overrideSprite->path.find(path) != std::string::npos;
  };
  // Icon h101 gives both the normal and the grey head, which differ by the hui part of the name,
  // and quality 3 gives the frame ending in 3.
  EXPECT_TRUE(shows(b->mImageHead.get(), "Common/ImageRes/MantisHead/img_shenpin_h101.png"));
  EXPECT_TRUE(shows(b->mImageDeadHead.get(), "Common/ImageRes/MantisHead/img_shenpin_hui_h101.png"));
  EXPECT_TRUE(shows(b->mImageBack.get(), "Common/ImageRes/MantisQuality/img_shenpin_pinzhidi3.png"));
}

}  // namespace
}  // namespace game::testing
