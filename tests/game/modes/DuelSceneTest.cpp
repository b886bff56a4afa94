// The duel and PK scenes on the shipped tables and templates: both fighters set up from an arena
// level, the skill pick starting the fight once, the camera's follow, clamp and zoom, the attack
// button's seconds, auto mode carried over, the tutorial's gates, the developer buttons' result
// and reload records, and the PK's start timer, fighter looks and branch shakes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/DataAsset.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "game/battle/BattleScene.hpp"
#include "game/battle/BattleShowInfoManager.hpp"
#include "game/battlefield/SkillDataObject.hpp"
#include "game/battle/ChapterEndDialog.hpp"
#include "game/battle/ChapterRandomTalentDialog.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/ResourceManager.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/mainscreen/GuideTypes.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/RunningManager.hpp"
#include "game/modes/DuelScene.hpp"
#include "game/modes/ModesTypes.hpp"
#include "game/modes/PkScene.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticSkill.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/ui/UiRoot.hpp"
#include "game/ui/UiTypes.hpp"
#include "game/widgets/WidgetSeams.hpp"
#include "tests/game/model/ModelFixture.hpp"
#include "tests/game/model/ShippedTables.hpp"
#include "tests/game/ui/ShippedTemplates.hpp"

namespace game::testing {
namespace {

// Records the tutorial commands the scene finishes.
class GuideRecorder : public GuideSeam {
 public:
  // Kept in order of arrival, so a test can check the newest command with back() and catch a
  // duplicate through size().
  std::vector<GuideCommand> finished;
  void FinishedCommand(GuideCommand com) override { finished.push_back(com); }
};

// Each test gets fresh managers, the shipped tables, cached skills and a canvas with the dialog
// layers. A test then builds a record with Arena, hands it to Open and works on the scene pointer
// that comes back, stepping either the whole backend or the scene alone.
class DuelSceneTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // Auto mode, time scale and battle state live in these singletons and would otherwise leak
    // from one test into the next.
    BattleManager::ResetInstance();
    DeulManager::ResetInstance();
    PkManager::ResetInstance();
    LoadShippedTables();
    RegisterUiTypes();
    RegisterBattleTypes();
    RegisterDuelTypes();
    RegisterGuideTypes();
    engine::Screen::SetResolution(1080, 1920);
    engine::AssetCatalogue::Instance().SetRoot(MANTIS_ASSET_ROOT);
    user = UserModel::Instance();
    running = AddRunningManager();
    // What opening the duel preloads: the fighters take their skills from the cache.
    bool loaded = false;
    // The loaded assets themselves are ignored; the callback only raises the flag that the wait
    // below polls.
    ResourceManager::PreloadLoadResourceAsync<engine::DataAsset>(
        DeulManager::DeulPreloadList(), [&](std::map<std::string, std::shared_ptr<engine::DataAsset>>) { loaded = true; });
    // Gives the load up to 600 steps. The cache probe after it makes a failed preload stop here
    // rather than show up later as a fighter with no skills.
    ASSERT_TRUE(backend().StepUntil([&] { return loaded; }, 600));
    ASSERT_NE(SkillDataObject::LoadFromCache("DeulNormalAttack1"), nullptr);
    // The dialog layer the skill pick and the result open on.
    InstallWidgetSeams();
    // The canvas has to exist before the layers, because each layer is instantiated as a child of
    // its transform.
    canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    for (auto layer : {UiRoot::DialogLayer, UiRoot::TipLayer, UiRoot::PopDialog})
      InstantiateShipped(std::string(layer), canvas->transform());
  }
  // The managers are dropped first, while the model set-up they were used with is still standing.
  void TearDown() override {
    BattleManager::ResetInstance();
    DeulManager::ResetInstance();
    PkManager::ResetInstance();
    ModelTest::TearDown();
  }

  // The player's fighter is the first entry of the user's mantis map, so the loaded user must own
  // at least one.
  std::shared_ptr<BattleChapterData> Arena(int level) {
    return GameFunction::GenerateBattleData(level, user->mMyMantisInfos.begin()->first, -1);
  }
  // Shared by both modes: the scene type picks the running flags and the Instance to return, the
  // function pointer does the building. The result may be null, so callers check it before use.
  template <class Scene>
  Scene* Open(void (*build)(engine::Scene&), std::shared_ptr<BattleChapterData> data) {
    // The record travels through SceneHelper under the key "battleData" and must be in place
    // before build runs, as build receives nothing but the scene.
    auto parameters = std::make_shared<ParamMap>();
    (*parameters)["battleData"] = std::move(data);
    SceneHelper::SetParameter(parameters);
    // What the managers' scene openers set.
    running->IsDeulFight = std::is_same_v<Scene, DeulScene>;
    // Both flags are written on every call, so a PK opened after a duel in the same test also
    // clears the duel's flag.
    running->IsPkFight = std::is_same_v<Scene, PkScene>;
    build(*engine::SceneManager::GetActiveScene());
    backend().Step(3);  // the fighters' templates load
    return Scene::Instance;
  }
  DeulScene* OpenDuel(int level = 20001) { return Open<DeulScene>(BuildDeulScene, Arena(level)); }
  PkScene* OpenPk(int level = 20001) { return Open<PkScene>(BuildPkScene, Arena(level)); }
  // Counts the unit views whose object name begins with "FightStart"; rfind with position 0 can
  // match only at the start of the name. Views that have no object yet are skipped. A count of 1
  // means the fight was started exactly once.
  static int FightStartEffects(const DuelSceneBase* s) {
    int n = 0;
    for (const auto& view : s->mBattleUnitList)
      if (engine::GameObject* obj = view->GetObj(); obj && obj->name.rfind("FightStart", 0) == 0) ++n;
    return n;
  }

  UserModel* user = nullptr;
  RunningManager* running = nullptr;
  engine::GameObject* canvas = nullptr;
};

// Walks through the opening in order: the pick dialog is up and the state is BATTLE_START, then
// the choice gives the player a skill and moves the state to COMMON, and a later Fight press must
// not start anything again.
TEST_F(DuelSceneTest, SetsBothFightersUpAndThePickStartsTheFightOnce) {
  DeulScene* s = OpenDuel();
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->mPlayerData && s->mEnemyData);
  EXPECT_NE(engine::Engine::Current().FindObjectOfType<ChapterRandomTalentDialog>(), nullptr);
  EXPECT_EQ(DeulManager::Instance()->mBattleState, BattleState::BATTLE_START);
  EXPECT_NE(BattleShowInfoManager::Instance, nullptr);  // the hits' damage numbers have their layer
  // A reference to the live data, not a copy, so the skill set by FinishSelectSkill further down
  // is visible through p.
  const auto& p = *s->mPlayerData;
  EXPECT_EQ(p.mPos.x, s->mPlayerPosObject->transform()->position().x);
  EXPECT_EQ(s->mEnemyData->mPos.x, s->mEnemyPosObject->transform()->position().x);
  EXPECT_EQ(p.mCurDirection, BattleObjectDirectionType::RIGHT);
  EXPECT_EQ(s->mEnemyData->mCurDirection, BattleObjectDirectionType::LEFT);
  // The player's duel attacks are its type's, in order; the skill waits for the pick.
  const auto* type = StaticDataInterface::MantisType.GetMantisType(p.mBattleMantisInfo->ID);
  ASSERT_NE(type, nullptr);
  // DuelAtk holds two skill ids joined by a semicolon: for "A;B" the first attack must be A and
  // the second B. Swapped attacks fail the comparison.
  EXPECT_EQ(p.mDeulBaseAttackSkill1->mSkillId + ";" + p.mDeulBaseAttackSkill2->mSkillId, type->DuelAtk);
  // Only the player waits for the dialog; the enemy already has its skill when the scene opens.
  EXPECT_EQ(p.mAceSkill, nullptr);
  EXPECT_NE(s->mEnemyData->mAceSkill, nullptr);
  EXPECT_EQ(s->mTextTitle->text, TranslateText(StaticDataInterface::Chapter.GetChapter(20001)->Name));
  EXPECT_EQ(s->mImageNormalAttackIcon->sprite->path,
            "Common/ImageRes/DeulBaseAttack/Skill_" + p.mDeulBaseAttackSkill1->mSkillId + ".png");

  // The choice "2" is a row id. The fighter receives the skill named in that row's Profiles, while
  // the icon path is built from the row id itself, giving deul_skill_2.png.
  s->FinishSelectSkill("2");
  ASSERT_NE(p.mAceSkill, nullptr);
  EXPECT_EQ(p.mAceSkill->mSkillId, StaticDataInterface::Skill.GetSkill("2")->Profiles);
  EXPECT_EQ(s->mImageSkillIcon->sprite->path, "Common/ImageRes/DeulSkill/deul_skill_2.png");
  EXPECT_EQ(DeulManager::Instance()->mBattleState, BattleState::COMMON);
  EXPECT_TRUE(s->mGuideStepsObject->activeSelf());
  // The pick has already started the fight, so this press is the second attempt. The three frames
  // give a wrongly repeated effect time to appear before the count.
  s->OnClick("Fight");
  backend().Step(3);
  EXPECT_EQ(FightStartEffects(s), 1);
}

// The enemy's type is replaced by an id without duel attacks. The scene must still open with the
// player set up, leave the enemy null and count no living enemy.
TEST_F(DuelSceneTest, AFighterWithoutDuelAttacksIsNeverShown) {
  auto data = Arena(20001);
  data->enemyMantisInfos[0].ID = "NoSuchType";
  DeulScene* s = Open<DeulScene>(BuildDeulScene, data);
  ASSERT_NE(s, nullptr);
  EXPECT_NE(s->mPlayerData, nullptr);
  EXPECT_EQ(s->mEnemyData, nullptr);
  EXPECT_EQ(DeulManager::Instance()->GetNotDeadBattleEnemyNum(), 0);
  // The display that needs both stays still.
  const float size = s->mCurCameraOrthographicSize;
  // Half a second would allow a zoom of up to 6 units at 12 per second, so an unchanged size shows
  // that the camera code is held back and the null enemy is not used.
  s->Step(0.5f);
  EXPECT_EQ(s->mCurCameraOrthographicSize, size);
}

// Each case places the fighters, then checks where the camera aims, how fast it zooms and where it
// comes to rest.
TEST_F(DuelSceneTest, CameraFollowsClampsAndZoomsOnTheFighters) {
  DeulScene* s = OpenDuel();
  ASSERT_TRUE(s && s->mPlayerData && s->mEnemyData);
  struct Case {
    float px, ex;
    float targetX, wanted;
  };
  // The distance between the two starting places is the gap that corresponds to a size of 6.6;
  // smaller gaps scale down from there.
  const float span = s->mEnemyPosObject->transform()->position().x - s->mPlayerPosObject->transform()->position().x;
  // The aim is the midpoint, held within 3.15 either side of zero: fighters at 4 and 6 have their
  // middle at 5, which becomes 3.15. The size is 6.6 times gap over span, but not below 4, so the
  // gap of 1 in the second case gives 4.
  for (Case c : {Case{s->mPlayerPosObject->transform()->position().x, s->mEnemyPosObject->transform()->position().x, 0,
                      6.6f},
                 Case{-0.5f, 0.5f, 0, 4}, Case{4, 6, 3.15f, std::max(4.f, 6.6f * 2 / span)},
                 Case{-6, -4, -3.15f, std::max(4.f, 6.6f * 2 / span)}}) {
    // Twice: a fighter is not placed past its opponent.
    for (int k = 0; k < 2; ++k) {
      // Going from -0.5 and 0.5 to 4 and 6, the player is first held back by the enemy still at
      // 0.5; the enemy then moves to 6, and the second round lets the player reach 4.
      s->mPlayerData->SetPos(c.px, 0, 0);
      s->mEnemyData->SetPos(c.ex, 0, 0);
    }
    // Puts every case at the same size, larger than any wanted one, so that the zoom starts from a
    // known value and runs downwards.
    s->ChangeCameraScaleSizeWithoutAnim(12);
    s->Step(0.1f);
    EXPECT_FLOAT_EQ(s->mBattleTargetCameraPos.x, c.targetX) << c.px;
    EXPECT_NEAR(s->mTargetCameraOrthographicSize, c.wanted, 1e-5) << c.px;
    // At most 12 per second.
    EXPECT_FLOAT_EQ(s->mCurCameraOrthographicSize, 12 - 1.2f) << c.px;
    // Two more seconds allow up to 24 units of zoom, far more than is needed, so the size must
    // stop at the wanted value without running past it. The camera position has caught up with its
    // aim by then too.
    for (int i = 0; i < 20; ++i) s->Step(0.1f);
    EXPECT_NEAR(s->mCurCameraOrthographicSize, c.wanted, 1e-5) << c.px;
    EXPECT_FLOAT_EQ(s->mBattleCameraPos.x, c.targetX) << c.px;
  }
}

// The label rounds up, so 1.2 s left reads "2" and an exact 3 s stays "3"; at zero it is empty.
// The fill is the share left of the cooldown: 1.2 of 3 gives 0.4.
TEST_F(DuelSceneTest, AttackButtonShowsWholeSecondsLeft) {
  DeulScene* s = OpenDuel();
  ASSERT_TRUE(s && s->mPlayerData);
  s->mPlayerData->mDeulBaseAttackCd = 3;
  for (auto [left, shown] : {std::pair{1.2f, "2"}, std::pair{3.f, "3"}, std::pair{0.f, ""}}) {
    s->mPlayerData->mDeulBaseAttackTimer = left;
    // A step of zero time refreshes the button without running the timer down, so the label
    // belongs to the exact value just set.
    s->Step(0);
    EXPECT_EQ(s->mTextNormalAttackCd->text, shown) << left;
    EXPECT_FLOAT_EQ(s->mImageNormalAttackCd->fillAmount(), left / 3) << left;
  }
}

TEST_F(DuelSceneTest, AutoModeCarriesOverAndIgnoresTheHandControls) {
  // Set before the scene opens: the flag sits on the manager, and the new scene has to pick it up
  // and show auto mode from the start.
  DeulManager::Instance()->mIsAutoFight = true;
  DeulScene* s = OpenDuel();
  ASSERT_TRUE(s && s->mPlayerData);
  auto& m = *DeulManager::Instance();
  EXPECT_EQ(m.mTimeScale, 2);
  EXPECT_FALSE(s->mPlayerControllObject->activeSelf());
  EXPECT_TRUE(s->mBattleAutoOpenObject->activeSelf());
  EXPECT_TRUE(s->mBattleAutoingObject->activeSelf());
  // Needed before the Skill press below, since the player has no mAceSkill until something is
  // picked.
  s->FinishSelectSkill("1");
  auto& p = *s->mPlayerData;
  // With the timer at zero an attack would be accepted by hand. That it is still zero after the
  // press shows auto mode refused the press, not the cooldown.
  p.mDeulBaseAttackTimer = 0;
  s->ControllAnimPointDrag(10, 0);
  EXPECT_FALSE(p.mIsDeulMove);
  s->OnClick("NormalAttack");
  s->OnClick("Skill");
  EXPECT_EQ(p.mDeulBaseAttackTimer, 0);
  EXPECT_EQ(p.mAceSkill->mCooldownTime, 0);

  // Leaving auto mode brings the time scale from 2 back to 1 and shows the pad again, after which
  // the same controls must work.
  s->OnClick("Auto");
  EXPECT_FALSE(m.mIsAutoFight);
  EXPECT_EQ(m.mTimeScale, 1);
  EXPECT_TRUE(s->mPlayerControllObject->activeSelf());
  EXPECT_FALSE(s->mBattleAutoOpenObject->activeSelf());
  // A drag to the left gives direction 1; a drag to the right gives 0, as the tutorial test shows.
  s->ControllAnimPointDrag(-10, 0);
  EXPECT_TRUE(p.mIsDeulMove);
  EXPECT_EQ(p.mDeulMoveDir, 1);
  s->ControllAnimPointUp(-10, 0);
  EXPECT_FALSE(p.mIsDeulMove);
  // The timer is still zero here, so the attack goes through and the timer jumps to the full
  // cooldown.
  s->OnClick("NormalAttack");
  EXPECT_EQ(p.mDeulBaseAttackTimer, p.mDeulBaseAttackCd);
}

// Takes the tutorial through its attack, move and skill steps. While one control is awaited the
// others must neither act nor finish the step, and each awaited control reports its command to the
// recorder.
TEST_F(DuelSceneTest, TutorialGatesLetOnlyTheAwaitedControlThrough) {
  // The test keeps its own shared pointer, so it can read the recorded commands after handing the
  // recorder to the seam.
  auto guide = std::make_shared<GuideRecorder>();
  GuideSeam::Install(guide);
  DeulScene* s = OpenDuel();
  ASSERT_TRUE(s && s->mPlayerData);
  s->FinishSelectSkill("1");
  auto& m = *DeulManager::Instance();
  auto& p = *s->mPlayerData;
  s->StartGuideEvent("StartGuide");
  s->StartGuideEvent("NeedAttack");
  // Waiting for an attack: the skill and the pad do nothing.
  s->OnClick("Skill");
  EXPECT_EQ(p.mAceSkill->mCooldownTime, 0);
  // A full drag and release, because a release is what completes the move step later on; here it
  // must neither move the fighter nor record a command.
  s->ControllAnimPointDrag(10, 0);
  s->ControllAnimPointUp(10, 0);
  EXPECT_FALSE(p.mIsDeulMove);
  EXPECT_TRUE(guide->finished.empty());
  // The press finishes the step even though the attack is still cooling down.
  p.mDeulBaseAttackTimer = 1;
  // The timer stays at 1 afterwards: the attack itself is refused, only the tutorial step is
  // completed.
  s->OnClick("NormalAttack");
  EXPECT_EQ(guide->finished, std::vector<GuideCommand>{GuideCommand::WaitDeulAttack});
  EXPECT_FALSE(m.mIsGuideNeedAttack);
  EXPECT_EQ(p.mDeulBaseAttackTimer, 1);
  // The first press cleared mIsGuideNeedAttack, so a second one must not report the command again.
  s->OnClick("NormalAttack");
  EXPECT_EQ(guide->finished.size(), 1u);

  // The same drag that was ignored a moment ago now moves the fighter, and after the release the
  // step is finished and its flag cleared.
  s->StartGuideEvent("NeedMove");
  s->ControllAnimPointDrag(10, 0);
  EXPECT_TRUE(p.mIsDeulMove);
  EXPECT_EQ(p.mDeulMoveDir, 0);
  s->ControllAnimPointUp(10, 0);
  EXPECT_FALSE(p.mIsDeulMove);
  EXPECT_EQ(guide->finished.back(), GuideCommand::WaitDeulMove);
  EXPECT_FALSE(m.mIsGuideNeedMove);

  s->StartGuideEvent("NeedSkill");
  // In contrast to the ignored press earlier, the skill really fires, which shows as a cooldown
  // above zero.
  s->OnClick("Skill");
  EXPECT_EQ(guide->finished.back(), GuideCommand::WaitDeulSkill);
  EXPECT_GT(p.mAceSkill->mCooldownTime, 0);
  s->EndGuideEvent("GuideEnd");
  EXPECT_FALSE(m.mIsGuideStart);
}

// Drives the pad component itself with pointer events, where the other tests call the scene's drag
// methods directly.
TEST_F(DuelSceneTest, DragPadWalksTheWayTheFingerGoesUntilReleased) {
  DeulScene* s = OpenDuel();
  ASSERT_TRUE(s && s->mPlayerData);
  auto* pad = s->gameObject()->GetComponentInChildren<DuelDragPad>(true);
  ASSERT_NE(pad, nullptr);
  auto& p = *s->mPlayerData;
  for (auto [dx, dir] : {std::pair{-40.f, 1}, std::pair{60.f, 0}}) {
    engine::PointerEventData e;
    // Press and current position start out equal, so the drag is measured from here. Moving x by
    // -40 must give direction 1 and by 60 direction 0; the 10 units of height must not matter.
    e.pressPosition = e.position = {300, 300};
    pad->OnPointerDown(e);
    e.position = {300 + dx, 310};
    pad->OnDrag(e);
    EXPECT_TRUE(p.mIsDeulMove) << dx;
    EXPECT_EQ(p.mDeulMoveDir, dir) << dx;
    pad->OnPointerUp(e);
    EXPECT_FALSE(p.mIsDeulMove) << dx;
  }
}

// The skip button is checked in both modes through the parameters of the end dialog, then the
// reset button through the record that arrives in the battle scene.
TEST_F(DuelSceneTest, DeveloperSkipAndResetCarryTheRunningBattle) {
  // Switched on before any scene opens, as each scene is expected to show its developer tools
  // right after opening.
  GameSettings::Instance()->GM_TOOL_ENBALE = true;
  for (bool pk : {false, true}) {
    SCOPED_TRACE(pk);
    // The common base lets one loop check both scenes. OnClick is reached through the concrete
    // type, hence the casts back.
    DuelSceneBase* s = pk ? static_cast<DuelSceneBase*>(OpenPk()) : OpenDuel();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->mGmToolObject->activeSelf());
    if (pk) static_cast<PkScene*>(s)->OnClick("Skip");
    else static_cast<DeulScene*>(s)->OnClick("Skip");
    backend().Step(2);
    auto* end = engine::Engine::Current().FindObjectOfType<ChapterEndDialog>();
    ASSERT_NE(end, nullptr);
    // any_cast throws when the stored type differs, so these lines also pin the exact types of the
    // parameters, such as int32_t for the ids.
    EXPECT_EQ(std::any_cast<BattleType>(end->GetParameter("battleType")), BattleType::OneByOne);
    EXPECT_EQ(std::any_cast<int32_t>(end->GetParameter("dungeonID")), -1);
    EXPECT_EQ(std::any_cast<bool>(end->GetParameter("isWin")), true);
    EXPECT_EQ(std::any_cast<int32_t>(end->GetParameter("chapterID")), user->mChapterID);
    // The dialog goes before the next round; otherwise FindObjectOfType could return the first
    // mode's result and hide a missing one in the second.
    DialogManager::DestroyAllDialog();
    backend().Step();
    engine::DestroyImmediate(s->gameObject());
  }
  // The reset loads this scene by name, so its builder must be registered before the button is
  // pressed.
  engine::SceneManager::RegisterScene(std::string(Constant::BattleScene), BuildBattleScene);
  DeulScene* s = OpenDuel();
  ASSERT_NE(s, nullptr);
  // Taken before the reset, so the comparison at the end does not have to read the duel scene
  // again.
  const auto record = s->mCurBattleChapterData;
  s->OnClick("Reset");
  ASSERT_TRUE(backend().StepUntil([] { return BattleScene::Instance != nullptr; }, 600));
  backend().Step();
  EXPECT_EQ(BattleScene::Instance->mCurBattleChapterData, record);
}

// One round waits for the timer, the other presses Fight early. Both go on running past the two
// seconds and must end with a single start effect.
TEST_F(DuelSceneTest, PkFightStartsAfterTwoBattleSecondsOrAtFightButOnlyOnce) {
  for (bool press : {false, true}) {
    SCOPED_TRACE(press);
    // The second round needs a manager back in BATTLE_START, not the one whose fight has already
    // begun.
    PkManager::ResetInstance();
    PkScene* s = OpenPk();
    ASSERT_TRUE(s && s->mPlayerData && s->mEnemyData);
    auto& m = *PkManager::Instance();
    // A paused manager holds the timer.
    m.mTimeScale = 0;
    // Real frames pass, but at time scale 0 none of them may count towards the two seconds.
    backend().Step(200);
    EXPECT_EQ(m.mBattleState, BattleState::BATTLE_START);
    m.mTimeScale = 1;
    if (press) {
      s->OnClick("Fight");
      EXPECT_EQ(m.mBattleState, BattleState::COMMON);
      EXPECT_FALSE(s->mButtonFightObject->activeSelf());
    } else {
      // 1.9 s is just short of the limit and must change nothing; the next 0.1 s reaches 2 s and
      // starts the fight.
      s->Step(1.9f);
      EXPECT_EQ(m.mBattleState, BattleState::BATTLE_START);
      s->Step(0.1f);
      EXPECT_EQ(m.mBattleState, BattleState::COMMON);
    }
    // Another 2.5 s carries the pressed round past the moment when its timer would have fired,
    // which would show up as a second effect.
    for (int i = 0; i < 5; ++i) s->Step(0.5f);
    backend().Step(3);
    EXPECT_EQ(FightStartEffects(s), 1);
    engine::DestroyImmediate(s->gameObject());
  }
}

// The creature pictures are drawn facing right; the views turn a unit by its direction. Both the
// set-up and the blows (which turn the caster along the attack) must leave the fighters facing
// each other, and the blows must land across the gap between the branches.
TEST_F(DuelSceneTest, PkFightersFaceEachOtherWhileTheyTradeBlows) {
  PkScene* s = OpenPk();
  ASSERT_TRUE(s && s->mPlayerData && s->mEnemyData);
  // +1 when the figure's drawn front (its local +x) points right on screen.
  auto facing = [](const std::shared_ptr<BattleUnitObjectData>& m) {
    // The drawn creature is a child named "Figure". If it is missing the helper returns 0, which
    // matches neither expected value, so the test fails without dereferencing null.
    engine::Transform* figure = m->BattleBaseObjectUnit()->GetObj()->transform()->Find("Figure");
    EXPECT_NE(figure, nullptr);
    if (!figure) return 0;
    // Compares world positions instead of reading a scale, so a flip or turn on any parent is
    // taken into account.
    return figure->TransformPoint({1, 0, 0}).x > figure->position().x ? 1 : -1;
  };
  auto hurt = [](const std::shared_ptr<BattleUnitObjectData>& m) { return m->GetCurHp() < m->GetMaxHp(); };
  // The facing checks rest on this: with the player on the left, +1 for the player and -1 for the
  // enemy means they look at each other.
  EXPECT_LT(s->mPlayerData->mPos.x, s->mEnemyData->mPos.x);
  EXPECT_EQ(facing(s->mPlayerData), 1);
  EXPECT_EQ(facing(s->mEnemyData), -1);
  s->OnClick("Fight");
  // At most 40 steps of 0.1 s, so 4 s, ending early once both have lost health. The facing is then
  // checked again, after both have been casting.
  for (int i = 0; i < 40 && !(hurt(s->mPlayerData) && hurt(s->mEnemyData)); ++i) s->Step(0.1f);
  EXPECT_TRUE(hurt(s->mPlayerData));
  EXPECT_TRUE(hurt(s->mEnemyData));
  EXPECT_EQ(facing(s->mPlayerData), 1);
  EXPECT_EQ(facing(s->mEnemyData), -1);
  engine::DestroyImmediate(s->gameObject());
}

// An ordinary enemy has scale 3 and a turn of 25, the boss 1.5 and no turn. The player looks the
// same in both cases.
TEST_F(DuelSceneTest, PkCameraSettlesOnItsSizeAndFightersLookTheirPart) {
  struct Case {
    int level;
    float scale, turn;
  };
  // Arena level 10 fields its boss.
  for (Case c : {Case{20001, 3, 25}, Case{20010, 1.5f, 0}}) {
    SCOPED_TRACE(c.level);
    PkManager::ResetInstance();
    PkScene* s = OpenPk(c.level);
    ASSERT_TRUE(s && s->mPlayerData && s->mEnemyData);
    engine::Transform* enemy = s->mEnemyData->BattleBaseObjectUnit()->GetObj()->transform();
    EXPECT_FLOAT_EQ(std::fabs(enemy->localScale().x), c.scale);  // facing flips x
    EXPECT_FLOAT_EQ(enemy->localEulerAngles().z, c.turn);
    // The turn doubles as the boss mark in the table: only the boss case has 0.
    EXPECT_EQ(s->mEnemyData->mIsBoss, c.turn == 0);
    engine::Transform* player = s->mPlayerData->BattleBaseObjectUnit()->GetObj()->transform();
    EXPECT_FLOAT_EQ(std::fabs(player->localScale().x), 3);
    EXPECT_FLOAT_EQ(player->localEulerAngles().z, 25);
    // From 12 to 9 at 12 units per second takes 0.25 s, so the first 0.125 s ends at 10.5 and the
    // second at 9. The longer step after that must leave the size on its target.
    s->ChangeCameraScaleSizeWithoutAnim(12);
    s->ChangeCameraScaleSize(9);
    s->Step(0.125f);
    EXPECT_FLOAT_EQ(s->mCurCameraOrthographicSize, 10.5f);
    s->Step(0.125f);
    EXPECT_FLOAT_EQ(s->mCurCameraOrthographicSize, 9);
    s->Step(0.5f);
    EXPECT_FLOAT_EQ(s->mCurCameraOrthographicSize, 9);
    engine::DestroyImmediate(s->gameObject());
  }
}

TEST_F(DuelSceneTest, PkBranchOfTheHurtSideShakesAndSettles) {
  PkScene* s = OpenPk();
  ASSERT_NE(s, nullptr);
  engine::Transform* left = s->mLeftBranchObject->transform();
  engine::Transform* right = s->mRightBranchObject->transform();
  // The rest positions are read before any shake, as both the movement and the final settling are
  // measured against them.
  const engine::Vec3 leftRest = left->localPosition(), rightRest = right->localPosition();
  s->StartLeftBranchShake(0.5f, 0.5f);
  bool moved = false;
  // Looks at every frame and keeps any hit, because a shaking branch may happen to be at its rest
  // position in a single frame.
  for (int i = 0; i < 10; ++i) {
    backend().Step();
    moved |= left->localPosition().x != leftRest.x || left->localPosition().y != leftRest.y;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(right->localPosition().x, rightRest.x);
  // A second hit while shaking starts over from the rest position.
  s->StartLeftBranchShake(0.5f, 0.5f);
  // Lets the second shake run out. Had it taken the displaced position as its rest, the branch
  // would settle in the wrong place and the checks below would fail.
  backend().Step(120);
  EXPECT_NEAR(left->localPosition().x, leftRest.x, 1e-4);
  EXPECT_NEAR(left->localPosition().y, leftRest.y, 1e-4);
}

}  // namespace
}  // namespace game::testing
