// The battle scene on the shipped tables and templates: set-up from the player's current chapter,
// the formation grids, fast formation with a full grid, the boss-dungeon countdown, the speed and
// pause controls, the camera, and "Reset" keeping the battle's record.
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "game/battle/BattleScene.hpp"
#include "game/battle/ButtonFormationCtr.hpp"
#include "game/battle/ChapterMantisDialog.hpp"
#include "game/core/MessageManager.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/core/Constant.hpp"
#include "game/core/ResourceManager.hpp"
#include "game/core/SceneHelper.hpp"
#include "engine/assets/DataAsset.hpp"
#include "game/model/GameFunction.hpp"
#include "game/staticdata/StaticBuild.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/ui/UiTypes.hpp"
#include "tests/game/model/ModelFixture.hpp"
#include "tests/game/model/ShippedTables.hpp"

namespace game::testing {
namespace {

class BattleSceneTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    BattleManager::ResetInstance();
    LoadShippedTables();
    RegisterUiTypes();
    RegisterBattleTypes();
    engine::Screen::SetResolution(1080, 1920);
    engine::AssetCatalogue::Instance().SetRoot(MANTIS_ASSET_ROOT);
    // What opening the battle scene preloads: the skill assets units look up in the cache.
    for (const auto& path : BattleManager::BattlePreloadList()) ResourceManager::LoadResource<engine::DataAsset>(path);
    user = UserModel::Instance();
  }
  void TearDown() override {
    BattleManager::ResetInstance();
    ModelTest::TearDown();
  }

  // The scene built as the game builds it, with data as its "battleData", one frame on.
  BattleScene* Open(std::shared_ptr<BattleChapterData> data) {
    auto parameters = std::make_shared<ParamMap>();
    (*parameters)["battleData"] = std::move(data);
    SceneHelper::SetParameter(parameters);
    BuildBattleScene(*engine::SceneManager::GetActiveScene());
    backend().Step();
    return BattleScene::Instance;
  }
  BattleScene* OpenChapter(int chapterID) { return Open(GameFunction::GenerateBattleData(chapterID, 0, -1)); }
  static int ActiveCells(BattleScene* s, bool player) {
    int n = 0;
    for (auto* c : s->FormationCells(player)) n += c->mIsActive;
    return n;
  }
  static int Views(BattleObjectCampType camp) {
    int n = 0;
    for (auto& d : BattleManager::Instance()->mBattleObjectList)
      if (auto* u = dynamic_cast<BattleUnitObjectData*>(d.get()); u && u->mCampType == camp && u->BattleBaseObjectUnit())
        ++n;
    return n;
  }

  UserModel* user = nullptr;
};

TEST_F(BattleSceneTest, SetUpTakesTheGridAndCameraFromThePlayersCurrentChapter) {
  struct Case {
    int current;
    int cells;
    float camera;
  };
  // Chapter 1 is "2;2", chapter 21 "4;3"; the battle is chapter 1's either way.
  for (Case c : {Case{1, 4, 7.7f}, Case{21, 12, 9.9f}}) {
    user->mChapterID = c.current;
    auto data = GameFunction::GenerateBattleData(1, 0, -1);
    BattleScene* s = Open(data);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ActiveCells(s, true), c.cells) << c.current;
    EXPECT_EQ(ActiveCells(s, false), c.cells) << c.current;
    EXPECT_FLOAT_EQ(s->mTargetCameraOrthographicSize, c.camera);
    EXPECT_EQ(s->mCurBattleChapterData->mantisWarCount, StaticDataInterface::Chapter.GetChapter(c.current)->BattleMantisNum);
    EXPECT_EQ(BattleManager::Instance()->mBattleState, BattleState::BATTLE_START);
    // The camera zooms from its load size towards the wanted one at 12 per second.
    const float shown = s->mCurCameraOrthographicSize;
    s->Step(0.1f);
    EXPECT_FLOAT_EQ(s->mCurCameraOrthographicSize, shown - 1.2f);
    engine::DestroyImmediate(s->gameObject());
  }
}

TEST_F(BattleSceneTest, SpawnsBothCampsAndFightStartsTheBattle) {
  user->mFinishedGuideGroupList.push_back(13);  // fast formation at set-up
  BattleScene* s = OpenChapter(1);
  ASSERT_NE(s, nullptr);
  const auto& setup = *s->mCurBattleChapterData;
  EXPECT_EQ(Views(BattleObjectCampType::ENEMY), static_cast<int>(setup.enemyMantisInfos.size()));
  EXPECT_EQ(Views(BattleObjectCampType::PLAYER), static_cast<int>(user->mBattleMantisPostions.size()));
  EXPECT_GT(user->mBattleMantisPostions.size(), 0u);
  // Fast formation again fields nobody twice.
  s->FastFormation();
  backend().Step();
  EXPECT_EQ(Views(BattleObjectCampType::PLAYER), static_cast<int>(user->mBattleMantisPostions.size()));

  s->StartFight();
  backend().Step(2);  // the "FightStart" effect's load answers
  auto* m = BattleManager::Instance();
  EXPECT_EQ(m->mBattleState, BattleState::COMMON);
  EXPECT_FALSE(s->mPositionRoot->activeSelf());
  EXPECT_FALSE(s->mPrewarObject->activeSelf());
  EXPECT_TRUE(s->mBattleSpeedBaseObject->activeSelf());
}

// The lineup dialog's steps inside a battle: fielding spawns the unit, withdrawing drops it,
// and a withdrawn or recalled mantis can be fielded again with a new unit.
TEST_F(BattleSceneTest, LineupChangesInsideABattleSpawnAndRemoveTheUnits) {
  user->mBattleMantisPostions.clear();
  BattleScene* s = OpenChapter(1);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(lineup::RunningBattle(), s);
  const int64_t uid = user->mMyMantisInfos.begin()->first;
  auto liveUnits = [] {
    int n = 0;
    for (auto& d : BattleManager::Instance()->mBattleObjectList)
      if (auto* u = dynamic_cast<BattleUnitObjectData*>(d.get()); u && u->mCampType == BattleObjectCampType::PLAYER &&
                                                                   u->mIsActive && u->BattleBaseObjectUnit())
        ++n;
    return n;
  };
  // Withdrawn before its spawn ran: no unit comes.
  ASSERT_TRUE(lineup::Field(uid));
  lineup::Withdraw(uid);
  backend().Step(2);
  EXPECT_EQ(liveUnits(), 0);
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(lineup::Field(uid));
    backend().Step(2);
    EXPECT_EQ(liveUnits(), 1) << round;
    EXPECT_EQ(user->mBattleMantisPostions.front()->px, 2);  // the first cell of "2;2"
    if (round == 0) lineup::Withdraw(uid);
    else s->ClearPlayerUnits();
    EXPECT_EQ(liveUnits(), 0) << round;
    user->mBattleMantisPostions.clear();
  }
  // The reminder on the formation button: an empty lineup with mantises to field lights it;
  // the lineup dialog's close hides it for the rest of the battle.
  auto* reminder = s->gameObject()->GetComponentInChildren<ButtonFormationCtr>(true);
  ASSERT_NE(reminder, nullptr);
  EXPECT_TRUE(reminder->mRemainObj->activeSelf());
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_REMAIN_BATTLESCNE);
  EXPECT_FALSE(reminder->mRemainObj->activeSelf());
}

// A lineup that outgrows its grid: the mantis that finds no cell is not written (no off-grid
// entry saved and never shown) and the player is told the lineup is full.
TEST_F(BattleSceneTest, FastFormationWithNoFreeCellWritesNothingAndSaysSo) {
  ASSERT_GE(user->mMyMantisInfos.size(), 2u);
  BattleScene* s = OpenChapter(1);
  ASSERT_NE(s, nullptr);
  user->mBattleMantisPostions.clear();
  for (auto* c : s->FormationCells(true)) c->SetActive(c->mPosX == 2 && c->mPosY == 0);
  engine::LogCapture log;
  GameSettings::Instance()->LOG_TYPE = engine::LogType::Log;  // the tip is logged without a tip layer
  engine::Log::SetFilter(engine::LogType::Log);
  s->FastFormation();
  ASSERT_EQ(user->mBattleMantisPostions.size(), 1u);
  EXPECT_EQ(user->mBattleMantisPostions[0]->px, 2);
  EXPECT_EQ(user->mBattleMantisPostions[0]->py, 0);
  EXPECT_TRUE(log.Contains(TranslateText("达到最大上阵数量")));
  EXPECT_EQ(BattleManager::Instance()->GetFreeFormationPos(), engine::Vec2(-1, -1));
}

TEST_F(BattleSceneTest, CareerLimitsShowOneIconPerBarredCareerOfEachKind) {
  struct Case {
    const char* restriction;
    int normal, hero;
  };
  for (Case c : {Case{"NoFar", 1, 0}, Case{"NoHeroGuard", 1, 1}, Case{"", 0, 0}}) {
    int chapter = 1;
    for (const auto& row : StaticDataInterface::Chapter.GetAllDatas())
      if (row.Restrictions == c.restriction) {
        chapter = row.LevelId;
        break;
      }
    BattleScene* s = OpenChapter(chapter);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mTextFormation->gameObject()->activeSelf(), *c.restriction != 0) << c.restriction;
    auto shown = [](const std::vector<engine::Ref<engine::Image>>& images) {
      int n = 0;
      for (auto& i : images) n += i->gameObject()->activeSelf();
      return n;
    };
    if (*c.restriction) {
      EXPECT_EQ(s->mNormalObj->activeSelf(), c.normal > 0) << c.restriction;
      EXPECT_EQ(s->mHeroObj->activeSelf(), c.hero > 0) << c.restriction;
      EXPECT_EQ(shown(s->mNormalLimitImgs), c.normal) << c.restriction;
      EXPECT_EQ(shown(s->mHeroLimitImgs), c.hero) << c.restriction;
    }
    engine::DestroyImmediate(s->gameObject());
  }
}

// The scarecrow takes the spawned lineup's average HP and attack, raised by its building's first
// attribute value, and waits hidden (scale 0) until the fight starts.
TEST_F(BattleSceneTest, SupportUnitFromTheLineupAveragesAndItsBuilding) {
  user->mFinishedGuideGroupList.push_back(13);
  auto build = std::make_shared<MantisBuildInfo>();
  build->buildID = Constant::SupportID;
  build->buildLevel = 2;
  user->mMantisBuildInfos[Constant::SupportID] = build;
  auto data = GameFunction::GenerateBattleData(1, 0, -1);
  // Placed entries only, as the lineup stands before set-up.
  float hp = 0;
  int placed = 0;
  for (auto& e : data->myMantisInfos)
    if (e.px != -1 && e.py != -1) {
      hp += e.Attribute(AttributeType::MaxHp);
      ++placed;
    }
  BattleScene* s = Open(data);
  ASSERT_NE(s, nullptr);
  backend().Step(3);
  auto* m = BattleManager::Instance();
  EXPECT_FLOAT_EQ(m->mPlayerAverageHp, placed ? hp / float(placed) : 0.f);
  auto support = m->mBattlePlayerSupportUnitData.lock();
  ASSERT_NE(support, nullptr);
  const float c = StaticDataInterface::Build.GetBuild(Constant::SupportID, 2)->AttributeValues[0];
  EXPECT_FLOAT_EQ(support->mBattleMantisInfo->Attribute(AttributeType::MaxHp), m->mPlayerAverageHp * (1 + c));
  EXPECT_EQ(support->mBaseType, BattleBaseObjectType::EFFECT);
  EXPECT_FLOAT_EQ(support->mPos.z, -12);
  ASSERT_NE(support->BattleBaseObjectUnit(), nullptr);
  EXPECT_EQ(support->BattleBaseObjectUnit()->GetObj()->transform()->localScale(), engine::Vec3(0, 0, 0));
  s->StartFight();
  backend().Step(2);
  EXPECT_EQ(support->BattleBaseObjectUnit()->GetObj()->transform()->localScale(), engine::Vec3(1, 1, 1));
}

TEST_F(BattleSceneTest, FormationGridLayoutsLookupsAndFormationText) {
  BattleScene* s = OpenChapter(1);
  ASSERT_NE(s, nullptr);
  BattlePositionGroupComponent* g = s->mPlayerBattlePositionGroupComponent.get();
  auto on = [&] {
    std::set<std::pair<int, int>> out;
    for (auto* c : g->Cells())
      if (c->mIsActive) out.insert({c->mPosX, c->mPosY});
    return out;
  };
  g->InitByBattleGrids("4;3", true);
  std::set<std::pair<int, int>> block;
  for (int x = 1; x <= 4; ++x)
    for (int y = 0; y <= 2; ++y) block.insert({x, y});
  EXPECT_EQ(on(), block);
  const engine::Vec3 cell10 = g->GetComByBasePos(1, 0, 0)->GetWorldPos();
  EXPECT_EQ(BattleManager::Instance()->mSupportUnitPos, engine::Vec3(cell10.x, cell10.y + 1, 0));
  g->InitByBattleGrids("6;4", true);
  EXPECT_EQ(on().size(), 24u);
  BattleManager::Instance()->mSupportUnitPos = {5, 5, 0};
  g->InitByBattleGrids("3;3", true);
  EXPECT_TRUE(on().empty());
  EXPECT_EQ(BattleManager::Instance()->mSupportUnitPos, engine::Vec3(5, 5, 0));

  // World lookups find active cells only, closer than 1 unit; coordinates find any cell.
  g->InitByBattleGrids("2;2", true);
  BattlePositionComponent* c20 = g->GetComByBasePos(2, 0, 0);
  const engine::Vec3 p = c20->GetWorldPos();
  EXPECT_EQ(g->GetComByWorldPos(p.x + 0.99f, p.y, 0), c20);
  EXPECT_EQ(g->GetComByWorldPos(p.x, p.y + 1.01f, 0), nullptr);
  const engine::Vec3 p00 = g->GetComByBasePos(0, 0, 0)->GetWorldPos();
  EXPECT_EQ(g->GetComByWorldPos(p00.x, p00.y, 0), nullptr);
  EXPECT_NE(g->GetComByBasePos(0, 0, 0), nullptr);
}

// The developer layout editor over the player grid: typed numbers become records in list order,
// cells holding "0" or nothing are left out, "Reset" puts "0" everywhere.
TEST_F(BattleSceneTest, LayoutEditorWritesTheTypedCellsAsAFormationText) {
  BattleScene* s = OpenChapter(1);
  ASSERT_NE(s, nullptr);
  BattlePositionGroupComponent* g = s->mPlayerBattlePositionGroupComponent.get();
  for (auto* c : g->Cells()) c->mInputField = c->gameObject()->AddComponent<engine::InputField>();
  auto* editor = engine::GameObject::Create("Editor")->AddComponent<FormationScene>();
  editor->mBattlePositionGroupComponent = g;
  editor->mInputField = editor->gameObject()->AddComponent<engine::InputField>();
  auto cells = g->Cells();
  auto at = [&](int x, int y) {
    size_t i = 0;
    while (i < cells.size() && !(cells[i]->mPosX == x && cells[i]->mPosY == y)) ++i;
    return i;
  };
  ASSERT_LT(at(1, 0), at(2, 1));
  cells[at(2, 1)]->mInputField->SetText("4");
  cells[at(1, 0)]->mInputField->SetText("3");
  cells[at(0, 0)]->mInputField->SetText("0");
  editor->OnClick("Create");
  EXPECT_EQ(editor->mInputField->text(), "1&0&3|2&1&4");
  editor->OnClick("Other");
  EXPECT_EQ(editor->mInputField->text(), "1&0&3|2&1&4");
  editor->OnClick("Reset");
  for (auto* c : cells) EXPECT_EQ(c->GetEditText(), "0");
  editor->OnClick("Create");
  EXPECT_EQ(editor->mInputField->text(), "");
}

TEST_F(BattleSceneTest, BossDungeonCountdownRunsOnlyWhileTheFightRuns) {
  user->mFinishedGuideGroupList.push_back(13);  // both camps on the field: the fight goes on
  BattleScene* s = OpenChapter(1);
  ASSERT_NE(s, nullptr);
  auto* m = BattleManager::Instance();
  s->mCurBattleChapterData->battleType = BattleType::BossDungeon;
  s->mCurBattleChapterData->dungeonID = 2000;
  auto boss = m->CreateEnemyData();
  m->mBossData = boss;
  m->mIsHaveBoss = true;
  s->Step(10);  // the pre-fight screen: the lineup is being edited
  EXPECT_FLOAT_EQ(m->mBossTimer, 120);
  m->mBattleState = BattleState::COMMON;
  s->Step(10);
  EXPECT_FLOAT_EQ(m->mBossTimer, 110);
  m->mBossTimer = 5;
  s->Step(10);
  EXPECT_FLOAT_EQ(m->mBossTimer, 0);
  EXPECT_EQ(m->mBattleState, BattleState::BATTLE_OVER);
  EXPECT_TRUE(m->mIsGameOver);
}

TEST_F(BattleSceneTest, PauseKeepsTheSpeedRateAndCameraGlidesToTheFormation) {
  BattleScene* s = OpenChapter(1);
  ASSERT_NE(s, nullptr);
  auto* m = BattleManager::Instance();
  m->mBattleTimeRate = 2;
  s->Pause();
  EXPECT_EQ(m->TimeScale(), 0);
  s->Pause();  // already paused: the saved scale stays
  s->Resume();
  EXPECT_EQ(m->TimeScale(), 2);

  s->ChangeCameraToFormationPos();  // "2;2": y -5 at 200 units per second
  s->Step(0.01f);
  EXPECT_FLOAT_EQ(s->mBattleCameraPos.y, -2);
  s->Step(0.1f);
  EXPECT_FLOAT_EQ(s->mBattleCameraPos.y, -5);
  EXPECT_FLOAT_EQ(s->mBattleCameraPos.z, -135);
  s->mStaticTime = 1;  // a freeze holds the whole step
  s->ResetCameraPos();
  s->Step(0.5f);
  EXPECT_FLOAT_EQ(s->mBattleCameraPos.y, -5);
  EXPECT_FLOAT_EQ(s->mStaticTime, 0.5f);
}

// Speed: locked before chapter 8 is passed (the rate stays); 1 -> 2 -> 1 without the battle
// pass, 1 -> 2 -> 3 -> 1 with it, the face following the rate.
TEST_F(BattleSceneTest, SpeedButtonCyclesByTheBattlePass) {
  BattleScene* s = OpenChapter(1);
  ASSERT_NE(s, nullptr);
  auto* m = BattleManager::Instance();
  s->OnClick("Speed");
  EXPECT_EQ(m->mBattleTimeRate, 1);
  user->mChapterID = 9;
  std::vector<float> seen;
  for (int i = 0; i < 2; ++i) {
    s->OnClick("Speed");
    seen.push_back(m->mBattleTimeRate);
  }
  EXPECT_EQ(seen, (std::vector<float>{2, 1}));
  EXPECT_TRUE(s->mBattleSpeedObject1->activeSelf());
  user->mPurchaseGoodsInfos[std::string(Constant::BattlePassVIP)] = std::make_shared<PurchaseShopInfo>();
  seen.clear();
  for (int i = 0; i < 3; ++i) {
    s->OnClick("Speed");
    seen.push_back(m->mBattleTimeRate);
  }
  EXPECT_EQ(seen, (std::vector<float>{2, 3, 1}));
  s->OnClick("Speed");
  s->OnClick("Speed");
  EXPECT_TRUE(s->mBattleSpeedObject3->activeSelf());
  EXPECT_FALSE(s->mBattleSpeedObject1->activeSelf());
  EXPECT_FALSE(s->mBattleSpeedObject2->activeSelf());
}

TEST_F(BattleSceneTest, ResetReloadsTheSceneWithTheSameBattle) {
  engine::SceneManager::RegisterScene(std::string(Constant::BattleScene), BuildBattleScene);
  BattleScene* s = OpenChapter(1);
  ASSERT_NE(s, nullptr);
  const auto record = s->mCurBattleChapterData;
  // The reloaded scene can be built in the first one's freed memory, so the two are told apart by
  // their handles, never by address.
  const engine::Ref<BattleScene> first(s);
  const uint64_t firstHandle = s->handle();
  s->OnClick("Reset");
  ASSERT_TRUE(backend().StepUntil(
      [&] { return BattleScene::Instance && BattleScene::Instance->handle() != firstHandle; }, 600));
  EXPECT_FALSE(first);
  backend().Step();
  EXPECT_EQ(BattleScene::Instance->mCurBattleChapterData, record);
}

}  // namespace
}  // namespace game::testing
