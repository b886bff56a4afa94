/*
 * Checks how dragging and dropping rearranges the fielded units. Each test fields one or two units
 * on a row of cells, moves a unit to a world point and calls Drop. It then compares the unit's px
 * and position in the scene with the lineup entry stored in UserModel, since a drop has to change
 * all of them together. The last test covers the fight itself, where the same handler no longer
 * moves anything and a touch asks for the unit's details.
 */
#include <gtest/gtest.h>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"
#include "engine/world/Camera.hpp"
#include "game/battlefield/BattlePosition.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"

namespace game::testing {
namespace {

// Keeps reports in order and with repeats, so a tutorial step finished twice would show up as two
// entries.
class RecordingGuide : public GuideSeam {
 public:
  std::vector<GuideCommand> finished;
  void FinishedCommand(GuideCommand com) override { finished.push_back(com); }
};

class FormationTest : public BattlefieldTest {
 protected:
  void SetUp() override {
    BattlefieldTest::SetUp();
    UserModel::Instance(std::make_unique<UserModel>());
    harness = std::make_unique<BattleHarness>(
        backend(), 1,
        std::vector<std::string>{std::string(Constant::MSG_NOTIFY_REFRESH_CHAPTRTMANTIS),
                                 std::string(Constant::MSG_NOTIFY_REFRESH_BATTLEMANTISMSG)});
    // Two cells three units apart on the player's side; an inactive one beside them.
    harness->scene->AddCell(true, 0, 0, {0, 0, 0});
    // With cells three units apart and a capture distance below one, no point lies within reach of
    // two cells.
    harness->scene->AddCell(true, 1, 0, {3, 0, 0});
    harness->scene->AddCell(true, 2, 0, {6, 0, 0}, false);
  }
  // The guide goes first so that a recorder installed by one test does not reach the next. The
  // harness is released before the user model and the base fixture's state.
  void TearDown() override {
    GuideSeam::Reset();
    harness.reset();
    UserModel::ResetForTests();
    BattlefieldTest::TearDown();
  }
  // A fielded mantis on cell (px, 0) with its stored lineup entry and its touch handler.
  BattlePositionControllComponent* Field(int64_t uid, int px) {
    auto unit = harness->AddFighter(BattleObjectCampType::PLAYER, {0, 0, 0}, 10, 1);
    unit->mBattleMantisInfo = std::make_shared<BattleMantisInfo>();
    unit->mBattleMantisInfo->uid = uid;
    unit->mBattleMantisInfo->name = "m" + std::to_string(uid);
    unit->mBattleMantisInfo->px = px;
    unit->mBattleMantisInfo->py = 0;
    // Every unit is created at the origin, so px and py must be filled in before this call places
    // it by its cell.
    unit->ResetFormationWorldPos();
    User().AddBattleMantisPosition(std::make_shared<MantisWarPositionInfo>(MantisWarPositionInfo{px, 0, uid}));
    auto* handler = engine::GameObject::Create("Figure")->AddComponent<BattlePositionControllComponent>();
    handler->mBattleUnitObjectData = unit;
    handler->mCanControll = true;
    // The handler refers to its unit weakly, as the lock() in DropAt shows. This list holds a
    // strong reference and numbers the units in the order they were fielded.
    units.push_back(unit);
    return handler;
  }
  static UserModel& User() { return *UserModel::Instance(); }
  // Null means the uid has left the lineup. Look the entry up again after each drop instead of
  // keeping the pointer, because a withdrawal removes it.
  const MantisWarPositionInfo* Stored(int64_t uid) {
    for (auto& p : User().mBattleMantisPostions)
      if (p && p->uid == uid) return p.get();
    return nullptr;
  }
  // Sets the world position directly, so these tests need neither a camera nor DragTo.
  static void DropAt(BattlePositionControllComponent* h, float x, float y) {
    auto u = h->mBattleUnitObjectData.lock();
    u->SetPos(x, y, 0);
    h->Drop();
  }

  std::unique_ptr<BattleHarness> harness;
  std::vector<std::shared_ptr<BattleUnitObjectData>> units;
};

// The limit is exclusive: x 3.99 is 0.99 from the cell at 3 and is captured, while x 4 is exactly
// 1 away and sends the unit back. The point 6.1 is only 0.1 from a cell, but that cell is
// inactive.
TEST_F(FormationTest, DropCapturesACellStrictlyWithinOneUnitElseGoesBack) {
  struct Case {
    engine::Vec2 at;
    int cell;  // the cell taken, -1: back to its own
  };
  auto* h = Field(7, 0);
  for (const Case& c : {Case{{3.99f, 0}, 1}, Case{{3, 0.99f}, 1}, Case{{4, 0}, -1}, Case{{3, -1}, -1},
                        Case{{6.1f, 0}, -1} /* inactive */}) {
    // An earlier case may have left the unit in cell 1, so both the unit and its stored entry
    // return to cell 0 first.
    units[0]->mBattleMantisInfo->px = 0;
    ApiHelper::ChangeBattleMantisPosition({0, 0, 7});
    DropAt(h, c.at.x, c.at.y);
    const int want = c.cell < 0 ? 0 : c.cell;
    EXPECT_EQ(units[0]->mBattleMantisInfo->px, want) << c.at.x << "," << c.at.y;
    EXPECT_FLOAT_EQ(units[0]->mPos.x, want * 3.0f);
    EXPECT_FLOAT_EQ(units[0]->mPos.y, 0);
    EXPECT_EQ(Stored(7)->px, want);
  }
}

// The line itself counts as withdrawal: y -12.99 returns the unit to its cell, y -13 deactivates
// it and deletes its lineup entry.
TEST_F(FormationTest, WithdrawalAtTheLineAndNotAbove) {
  auto* h = Field(7, 0);
  DropAt(h, 0, -12.99f);
  EXPECT_TRUE(units[0]->mIsActive);
  EXPECT_TRUE(Stored(7));
  DropAt(h, 0, -13);
  EXPECT_FALSE(units[0]->mIsActive);
  EXPECT_FALSE(Stored(7));
  EXPECT_EQ(harness->transcript.Count("route MSG_NOTIFY_REFRESH_CHAPTRTMANTIS"), 1);
}

TEST_F(FormationTest, DropOnAnOccupiedCellSwapsBothInTheSceneAndTheStoredLineup) {
  auto* a = Field(7, 0);
  Field(8, 1);
  DropAt(a, 3.2f, 0.1f);
  EXPECT_EQ(units[0]->mBattleMantisInfo->px, 1);
  EXPECT_EQ(units[1]->mBattleMantisInfo->px, 0);
  EXPECT_FLOAT_EQ(units[0]->mPos.x, 3);
  EXPECT_FLOAT_EQ(units[1]->mPos.x, 0);
  EXPECT_EQ(Stored(7)->px, 1);
  EXPECT_EQ(Stored(8)->px, 0);
  // Back onto its own cell: the lineup stays as it was.
  DropAt(a, 3, 0.5f);
  EXPECT_EQ(Stored(7)->px, 1);
  EXPECT_EQ(Stored(8)->px, 0);
  // A swap rewrites the two existing entries and adds none.
  EXPECT_EQ(User().mBattleMantisPostions.size(), 2u);
}

TEST_F(FormationTest, FirstDropInTheTutorialFinishesItsStepOnce) {
  auto guide = std::make_shared<RecordingGuide>();
  GuideSeam::Install(guide);
  auto* h = Field(7, 0);
  BattleManager::Instance()->mIsGuideBattleMove = true;
  DropAt(h, 3, 0);
  // Also a real move, from cell 1 back to cell 0, but the first drop has already cleared the flag,
  // so nothing more is reported.
  DropAt(h, 0, 0);
  ASSERT_EQ(guide->finished.size(), 1u);
  EXPECT_EQ(guide->finished[0], GuideCommand::WaitBattleMove);
  EXPECT_FALSE(BattleManager::Instance()->mIsGuideBattleMove);
}

TEST_F(FormationTest, DuringTheFightATouchShowsTheUnitAndDraggingDoesNothing) {
  auto camera = engine::GameObject::Create("Camera");
  camera->AddComponent<engine::Camera>();
  auto* h = Field(7, 0);
  // The expected point comes from the same camera conversion, so the test does not depend on the
  // camera's settings.
  const engine::Vec3 expect = engine::Camera::main()->ScreenToWorldPoint({40, 60, 0});
  h->DragTo({40, 60});
  EXPECT_FLOAT_EQ(units[0]->mPos.x, expect.x);
  EXPECT_FLOAT_EQ(units[0]->mPos.y, expect.y);

  h->mCanControll = false;
  h->mIsFighting = true;
  h->DragTo({0, 0});
  EXPECT_FLOAT_EQ(units[0]->mPos.x, expect.x);
  h->Drop();  // no dialog layer here: the request is logged
  EXPECT_EQ(harness->transcript.Count("log 显示战斗信息：m7"), 1);
  EXPECT_EQ(harness->transcript.Count("dialog "), 1);
  EXPECT_EQ(Stored(7)->px, 0);  // nothing moved in the lineup
  engine::DestroyImmediate(camera);
}

}  // namespace
}  // namespace game::testing
