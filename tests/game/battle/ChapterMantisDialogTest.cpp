// The lineup dialog over its shipped template, opened outside a battle (main screen, duel, PK):
// taps field at the first free cell of the current chapter's layout or withdraw, the limits and
// the full grid refuse with the tip, same-name and barred mantises are refused by their cells,
// the one-click fill and the recall; the slide timings and the close route.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/ButtonFormationCtr.hpp"
#include "game/battle/ChapterMantisDialog.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/heroes/HeroDialogs.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticRestrictions.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/ui/Translation.hpp"
#include "game/widgets/SmallControls.hpp"
#include "tests/game/widgets/WidgetFixture.hpp"

namespace game::testing {
namespace {

// Keeps the routes in the order they arrive and drops the payload. Comparing the whole vector also
// catches a message that was sent twice.
class RouteListener : public IMessageHandler {
 public:
  void MessageCallbackHandler(const std::string& route, const std::any&) override { routes.push_back(route); }
  std::vector<std::string> routes;
};

// Tests first create mantises with Mantis and Hero, which only note the wanted power, then call
// Open, which applies those notes and returns the live dialog. Results are read back from the
// user's lineup, from single cells and from the logged tips.
class ChapterMantisDialogTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    RegisterChapterMantisTypes();
    // The scene parameter lives outside the fixture, so it is cleared both here and in TearDown.
    // Otherwise a battle record left by one test would bar mantises in the next.
    SceneHelper::SetParameter(nullptr);
  }
  void TearDown() override {
    SceneHelper::SetParameter(nullptr);
    WidgetTest::TearDown();
  }

  void SetTables() override {
    WidgetTest::SetTables();
    Layout("2;2", 4, 2);
    // Green and Green2 are different Ids with the same Name, which is what the same-name tests
    // need. The other four names are unique, so they can be fielded together.
    Set(StaticDataInterface::MantisType,
        {{{"Id", "Green"}, {"Name", "Green"}, {"CareerTendency", "1"}, {"Quality", "105"}},
         {{"Id", "Green2"}, {"Name", "Green"}, {"CareerTendency", "2"}, {"Quality", "104"}},
         {{"Id", "Blue"}, {"Name", "Blue"}, {"CareerTendency", "2"}, {"Quality", "106"}},
         {{"Id", "Red"}, {"Name", "Red"}, {"CareerTendency", "3"}, {"Quality", "107"}},
         {{"Id", "Gold"}, {"Name", "Gold"}, {"CareerTendency", "3"}, {"Quality", "103"}},
         {{"Id", "Grey"}, {"Name", "Grey"}, {"CareerTendency", "2"}, {"Quality", "107"}}});
    Set(StaticDataInterface::MantisHero, {{{"Id", "Hero1"}, {"Name", "Hero"}, {"Icon", "h101"}, {"Quality", "3"}}});
    // In the tests this row bars the normal mantis of career 1 and the hero of career 2, while a
    // hero of career 1 stays allowed.
    Set(StaticDataInterface::Restrictions, {{{"Key", "NoMelee"}, {"DisableCareerTendency", "101;202"}}});
    Set(StaticDataInterface::Unlock, {{{"Key", "HeroMantisUnlock"}, {"Type", "1"}, {"Parameter", "0"}}});
  }
  // The current chapter 1001 with its grid and limits, and the barred battle 2001.
  void Layout(const std::string& grids, int normal, int hero) {
    // A test that calls this after SetUp has to call Load again before it opens the dialog.
    Set(StaticDataInterface::Chapter,
        {{{"LevelId", "1001"}, {"BattleGrids", grids}, {"BattleMantisNum", std::to_string(normal)},
          {"HeroMantisNum", std::to_string(hero)}},
         {{"LevelId", "2001"}, {"Restrictions", "NoMelee"}}});
  }

  // The power is only noted in looks here; the mantis itself gets it when ApplyLooks runs. The
  // career of 0 is a filler, as normal mantises take theirs from the type table.
  int64_t Mantis(const std::string& type, float power) {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = type;
    const int64_t uid = user->AddMyMantis(base, MantisPlace::Breed);
    looks.push_back({uid, power, 0});
    return uid;
  }
  // All heroes share the type Hero1, so the noted power and career are what tells them apart.
  int64_t Hero(float power, int career) {
    const int64_t uid = user->AddHeroMantis("Hero1");
    looks.push_back({uid, power, career});
    return uid;
  }
  // Owning more drops the derived values, so the wanted powers (and hero careers) go in last.
  void ApplyLooks() {
    // Each uid is looked up among both normal mantises and heroes, and one found in neither is
    // skipped. Career is written for heroes only.
    for (const Look& l : looks) {
      if (auto* m = user->mMyMantisInfos.Find(l.uid)) (*m)->GetRealData()->fightPower = l.power;
      if (auto* h = user->mMyHeroMantisInfos.Find(l.uid)) {
        auto data = (*h)->GetRealData();
        data->fightPower = l.power;
        data->career = l.career;
      }
    }
  }
  struct Look {
    int64_t uid;
    float power;
    int career;
  };
  std::vector<Look> looks;
  // Replacing the model invalidates the old user pointer, so it is fetched again. Uids noted in
  // looks belong to the old model, so callers clear looks as well. The chapter must be 1001, the
  // row that Layout writes.
  void Fresh() {
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    user->mChapterID = 1001;
  }
  // Writes a lineup entry without a cell tap, so a test can set up a state that a tap would
  // refuse.
  static void Place(int64_t uid, int px, int py) {
    MantisWarPositionInfo e;
    e.uid = uid;
    e.px = px;
    e.py = py;
    ApiHelper::AddBattleMantisPosition(e);
  }
  // Makes the scene look like a running battle of the given chapter. The tests call it before the
  // dialog or the reminder is created.
  void Battle(int chapterID) {
    auto data = std::make_shared<BattleChapterData>();
    data->chapterID = chapterID;
    auto p = std::make_shared<ParamMap>();
    (*p)["battleData"] = data;
    SceneHelper::SetParameter(p);
  }
  // The powers go in before the dialog is created, because its list is sorted by them. The result
  // is null when no such dialog exists or it has another type, so callers assert on it first.
  ChapterMantisDialog* Open() {
    ApplyLooks();
    DialogManager::CreateDialog(std::string(Constant::ChapterMantisDialog), nullptr, nullptr);
    Step(3);
    return dynamic_cast<ChapterMantisDialog*>(
        DialogManager::Instance->FindDialog(std::string(Constant::ChapterMantisDialog)));
  }
  // Where each uid stands, in lineup order.
  std::vector<std::pair<int64_t, std::pair<int, int>>> Lineup() const {
    // The vector's order is the order of fielding, not the order of the grid cells.
    std::vector<std::pair<int64_t, std::pair<int, int>>> out;
    for (const auto& e : user->mBattleMantisPostions) out.push_back({e->uid, {e->px, e->py}});
    return out;
  }
  std::vector<int64_t> Fielded() const {
    std::vector<int64_t> out;
    for (const auto& e : user->mBattleMantisPostions) out.push_back(e->uid);
    return out;
  }
  template <class Cell, class List>
  static Cell* CellOf(List* list, int64_t uid) {
    // Cells that only pad the list have no mantis info and are passed over. The result is null
    // when no cell holds the uid, and the tests dereference it unchecked, so the list must already
    // have made its cells.
    for (const auto& ref : list->mGoodItemWeight)
      if (Cell* c = ref.get(); c && c->mCurMantisInfo && c->mCurMantisInfo->uid == uid) return c;
    return nullptr;
  }
  ChapterMantisItem* Cell(ChapterMantisDialog* d, int64_t uid) {
    return CellOf<ChapterMantisItem>(d->mNormalMantisScrollView.get(), uid);
  }
  // Works only after the hero tab has been shown once, since the hero list makes its cells then.
  ChapterHeroMantisItem* HeroCell(ChapterMantisDialog* d, int64_t uid) {
    return CellOf<ChapterHeroMantisItem>(d->mHeroMantisScrollView.get(), uid);
  }
  // Tips are logged while no tip layer is up.
  struct Tips {
    // The old filter is saved before it is lowered to let plain log entries through, and the
    // destructor puts it back. An instance hears only the tips logged during its own lifetime, so
    // tests open a new one for each stage they check.
    Tips() : filter(engine::Log::Filter()) { engine::Log::SetFilter(engine::LogType::Log); }
    ~Tips() { engine::Log::SetFilter(filter); }
    // The log holds the translated text, so the key is translated before the search.
    bool Said(const std::string& tip) const { return log.Contains("[tip] " + TranslateText(tip)); }
    bool Quiet() const {
      // A find anchored at position 0 is a prefix test: other log lines may appear without
      // breaking the quiet.
      for (const auto& e : log.entries())
        if (e.text.rfind("[tip] ", 0) == 0) return false;
      return true;
    }
    engine::LogType filter;
    engine::LogCapture log;
  };
  // A missing object counts as hidden. Only the object's own flag is read, so a mark on a cell
  // under a hidden tab can still count as shown.
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(ChapterMantisDialogTest, TapsFieldAtTheFirstFreeLayoutCellAndWithdraw) {
  const int64_t a = Mantis("Green", 50), b = Mantis("Blue", 40), c = Mantis("Red", 30);
  ChapterMantisDialog* d = Open();
  ASSERT_NE(d, nullptr);
  auto* list = d->mNormalMantisScrollView.get();
  // Fewer than 15 owned: still 15 cells, the rest empty; strongest first.
  EXPECT_EQ(list->GetAllDataCount(), 15);
  ASSERT_EQ(list->mMantisInfos.size(), 3u);
  EXPECT_EQ(list->mMantisInfos[0]->uid, a);
  EXPECT_EQ(list->mMantisInfos[2]->uid, c);

  // The cell is looked up again for every tap instead of keeping a pointer across refreshes.
  Cell(d, a)->ButtonClick();
  Cell(d, b)->ButtonClick();
  Cell(d, c)->ButtonClick();
  // "2;2" is (2,0) (3,0) (2,1) (3,1); free cells are taken row by row.
  using P = std::pair<int, int>;
  EXPECT_EQ(Lineup(), (std::vector<std::pair<int64_t, P>>{{a, {2, 0}}, {b, {3, 0}}, {c, {2, 1}}}));
  EXPECT_TRUE(Shown(Cell(d, b)->mShangZhenObj));
  EXPECT_EQ(list->mOnAttackTxt->text, "3/4");

  // A withdrawn mantis frees its cell for the next one.
  Cell(d, b)->ButtonClick();
  EXPECT_FALSE(Shown(Cell(d, b)->mShangZhenObj));
  EXPECT_EQ(list->mOnAttackTxt->text, "2/4");
  Cell(d, b)->ButtonClick();
  // Withdrawing b left (3,0) free ahead of (3,1), so b returns to its old cell, but its entry is
  // now the last in the lineup.
  EXPECT_EQ(Lineup().back(), (std::pair<int64_t, P>{b, {3, 0}}));
  // Three taps to field, one to withdraw and one to field again.
  EXPECT_EQ(clicks, 5);
}

TEST_F(ChapterMantisDialogTest, NoTapFieldsPastTheLimitOrOffTheGrid) {
  // In every case the last tap is the refused one. With limit 2 the third mantis is refused; with
  // limit 6 the fifth is, because "2;2" has only 4 cells; with the layout "bad" there is no cell
  // at all, so even the first is.
  struct Case {
    const char* grids;
    int normal;
    int owned;  // tapped in order
    size_t fielded;
  };
  // At the limit, and a limit larger than the grid: the tip, nothing written.
  for (Case c : {Case{"2;2", 2, 3, 2}, Case{"2;2", 6, 5, 4}, Case{"bad", 4, 1, 0}}) {
    user->mBattleMantisPostions.clear();
    Layout(c.grids, c.normal, 0);
    Load();
    std::vector<int64_t> uids;
    // Green2 is left out, because its shared name would cause a refusal of another kind.
    const char* types[] = {"Green", "Blue", "Red", "Gold", "Grey"};
    for (int i = 0; i < c.owned; ++i) uids.push_back(Mantis(types[i], 100.f - float(i)));
    ChapterMantisDialog* d = Open();
    ASSERT_NE(d, nullptr);
    Tips tips;
    // Taps all but the last mantis; when only one is owned, this does nothing.
    for (int i = 0; i < c.owned - 1; ++i) Cell(d, uids[size_t(i)])->ButtonClick();
    EXPECT_TRUE(tips.Quiet()) << c.grids << c.normal;
    Cell(d, uids.back())->ButtonClick();
    EXPECT_TRUE(tips.Said("达到最大上阵数量")) << c.grids << c.normal;
    EXPECT_EQ(user->mBattleMantisPostions.size(), c.fielded) << c.grids << c.normal;
    EXPECT_FALSE(Shown(Cell(d, uids.back())->mShangZhenObj));
    // No entry may be written with a negative column when no free cell was found.
    for (const auto& e : user->mBattleMantisPostions) EXPECT_GE(e->px, 0);
    // The dialog goes before Fresh replaces the model it was opened on.
    DialogManager::DestroyDialog(d);
    Step(2);
    Fresh();
    looks.clear();
  }
}

TEST_F(ChapterMantisDialogTest, HeroTapsCountBothKindsWhileOneClickFillsHeroesFirst) {
  // "4;2" gives 6 cells, more than the limit of 5, so the limits and not the grid decide what can
  // be fielded.
  Layout("4;2", 5, 2);
  Load();
  std::vector<int64_t> normals = {Mantis("Green", 90), Mantis("Blue", 80), Mantis("Red", 70), Mantis("Gold", 60),
                                  Mantis("Grey", 50)};
  const int64_t h1 = Hero(300, 1), h2 = Hero(200, 1), h3 = Hero(100, 1);
  ChapterMantisDialog* d = Open();
  ASSERT_NE(d, nullptr);
  for (int i = 0; i < 4; ++i) Cell(d, normals[size_t(i)])->ButtonClick();
  d->widgetController->ButtonClick("1");
  Step(2);
  EXPECT_EQ(d->mCurClickIndex, 1);
  EXPECT_TRUE(d->mHeroMantisScrollView->gameObject()->activeSelf());
  EXPECT_FALSE(d->mNormalMantisScrollView->gameObject()->activeSelf());
  {
    Tips tips;
    // Four normal mantises already stand and the hero limit is 2. The tap counts the whole lineup
    // against that limit, so it is refused even though no hero is fielded yet.
    HeroCell(d, h1)->ButtonClick();
    EXPECT_TRUE(tips.Said("达到最大上阵数量"));
    EXPECT_EQ(user->mBattleMantisPostions.size(), 4u);
  }
  // A new capture, so that the refusal above cannot be mistaken for an answer to the fill.
  Tips tips;
  d->ButtonClick("OneClickBattle");
  EXPECT_TRUE(tips.Said("已上阵最强阵容"));
  // Two heroes, then 5 - 2 normal mantises: the two weakest normal ones are withdrawn.
  const std::vector<int64_t> fielded = Fielded();
  EXPECT_EQ(fielded.size(), 5u);
  auto has = [&](int64_t u) { return std::find(fielded.begin(), fielded.end(), u) != fielded.end(); };
  // h3 is the weakest hero and falls outside the hero limit of 2.
  EXPECT_TRUE(has(h1) && has(h2) && !has(h3));
  EXPECT_TRUE(has(normals[0]) && has(normals[1]) && has(normals[2]) && !has(normals[3]) && !has(normals[4]));
  EXPECT_TRUE(Shown(HeroCell(d, h1)->mShangZhenObj));
  EXPECT_TRUE(Shown(HeroCell(d, h1)->mDarkObj));
  // The first number is the whole lineup, the second the hero limit, so 2 heroes and 3 normal
  // mantises read as 5 of 2.
  EXPECT_EQ(d->mHeroMantisScrollView->mOnAttackTxt->text, "5/2");

  d->ButtonClick("CallBackAll");
  EXPECT_TRUE(user->mBattleMantisPostions.empty());
  EXPECT_FALSE(Shown(HeroCell(d, h1)->mShangZhenObj));
  EXPECT_EQ(d->mNormalMantisScrollView->mOnAttackTxt->text, "0/5");
  // With an empty lineup it still answers.
  d->ButtonClick("CallBackAll");
  EXPECT_TRUE(user->mBattleMantisPostions.empty());
}

TEST_F(ChapterMantisDialogTest, SameNameMantisesFieldOnlyTheStronger) {
  const int64_t strong = Mantis("Green", 90), weak = Mantis("Green2", 80), other = Mantis("Blue", 10);
  ChapterMantisDialog* d = Open();
  ASSERT_NE(d, nullptr);
  d->ButtonClick("OneClickBattle");
  // The weaker Green2 has power 80 against Blue's 10, yet Blue gets the place, because the name is
  // already taken.
  EXPECT_EQ(Fielded(), (std::vector<int64_t>{strong, other}));
  Tips tips;
  ChapterMantisItem* cell = Cell(d, weak);
  EXPECT_TRUE(cell->mIsSampleName);
  EXPECT_TRUE(Shown(cell->mMaskObj));
  cell->ButtonClick();
  EXPECT_TRUE(tips.Said("同名螳螂只能上阵一个"));
  EXPECT_EQ(Fielded().size(), 2u);
  // The check is about another fielded mantis with the same name: the strong one, itself in the
  // lineup, does not clash with its own entry.
  EXPECT_TRUE(d->mNormalMantisScrollView->JudgeIsSmapleName(*user->mMyMantisInfos.Find(weak)));
  EXPECT_FALSE(d->mNormalMantisScrollView->JudgeIsSmapleName(*user->mMyMantisInfos.Find(strong)));
  // Once the stronger is withdrawn the weaker may stand.
  Cell(d, strong)->ButtonClick();
  Cell(d, weak)->ButtonClick();
  // Blue kept its entry throughout, so the newly fielded one comes after it.
  EXPECT_EQ(Fielded(), (std::vector<int64_t>{other, weak}));
}

TEST_F(ChapterMantisDialogTest, BarredCareersComeFromTheBattleRecordOnly) {
  const int64_t melee = Mantis("Green", 90), guard = Mantis("Blue", 80);
  const int64_t heroGuard = Hero(100, 2), heroMelee = Hero(50, 1);
  // A melee mantis fielded before the bar: a tap withdraws it, the fill leaves it out.
  struct Case {
    // The first two fields set up the scene, the last two are the expected outcome. Only chapter
    // 2001 bars anything; without a battle, or with the unknown 15001, everyone may be fielded.
    bool battle;
    int chapter;
    bool barred;
    bool logged;
  };
  // 15001 is a land, and the fixture has no land rows to fall back on.
  for (Case c : {Case{false, 0, false, false}, Case{true, 2001, true, false}, Case{true, 15001, false, true}}) {
    // The same user serves all three cases, so the lineup of the previous one must not remain.
    user->mBattleMantisPostions.clear();
    if (c.battle) Battle(c.chapter);
    else SceneHelper::SetParameter(nullptr);
    // Capture starts before Open, because the missing chapter is reported while the dialog and its
    // lists are being set up.
    engine::LogCapture log;
    ChapterMantisDialog* d = Open();
    ASSERT_NE(d, nullptr);
    d->widgetController->ButtonClick("1");  // the hero list makes its cells when first shown
    Step(2);
    EXPECT_EQ(log.Contains("不存在的15001"), c.logged) << c.chapter;
    if (!c.logged) {
      EXPECT_EQ(log.Count(engine::LogType::Error), 0) << c.chapter;
    }
    EXPECT_EQ(Cell(d, melee)->mIsRestriction, c.barred);
    EXPECT_EQ(Shown(Cell(d, melee)->mJinObj), c.barred);
    EXPECT_EQ(HeroCell(d, heroGuard)->mIsRestriction, c.barred);
    // The hero has career 1 like the barred melee mantis but stays allowed: heroes and normal
    // mantises are barred separately.
    EXPECT_FALSE(HeroCell(d, heroMelee)->mIsRestriction);
    Tips tips;
    Cell(d, melee)->ButtonClick();
    HeroCell(d, heroGuard)->ButtonClick();
    if (c.barred) {
      EXPECT_TRUE(tips.Said("不能上阵近战的螳螂"));
      EXPECT_TRUE(tips.Said("不能上阵护卫的螳螂"));
      EXPECT_TRUE(Fielded().empty());
      // Fielded before the bar: a tap withdraws it; the fill leaves it out.
      Place(melee, 1, 0);
      // Place changed the lineup behind the list's back, so the cells are redrawn before the tap
      // that should withdraw.
      d->mNormalMantisScrollView->RefreshAllItems();
      Cell(d, melee)->ButtonClick();
      EXPECT_TRUE(Fielded().empty());
      Place(melee, 1, 0);
      d->ButtonClick("OneClickBattle");
      // Heroes are filled first, so the allowed hero leads and the allowed normal mantis follows,
      // although its power is higher.
      EXPECT_EQ(Fielded(), (std::vector<int64_t>{heroMelee, guard}));
    } else {
      EXPECT_EQ(Fielded(), (std::vector<int64_t>{melee, heroGuard}));
    }
    DialogManager::DestroyDialog(d);
    Step(2);
  }
}

// A unit dragged off the formation in the battle scene: the lists hear it and redraw.
TEST_F(ChapterMantisDialogTest, ListsRedrawWhenTheLineupChangesElsewhere) {
  const int64_t a = Mantis("Green", 50);
  Place(a, 2, 0);
  ChapterMantisDialog* d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(Shown(Cell(d, a)->mShangZhenObj));
  // Clearing the lineup directly tells the dialog nothing; the message emitted next is what makes
  // the mark and the count change.
  user->mBattleMantisPostions.clear();
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_CHAPTRTMANTIS);
  EXPECT_FALSE(Shown(Cell(d, a)->mShangZhenObj));
  EXPECT_EQ(d->mNormalMantisScrollView->mOnAttackTxt->text, "0/4");
  DialogManager::DestroyDialog(d);
  // Destroying the dialog must take its lists off the message, or a later emit would reach objects
  // that are gone.
  EXPECT_EQ(MessageManager::Instance().ListenerCount(Constant::MSG_NOTIFY_REFRESH_CHAPTRTMANTIS), 0u);
}

// The information buttons: a normal cell opens the mantis panel with its mantis; a hero cell
// opens the hero detail by path, and while that template is not shipped it only logs.
TEST_F(ChapterMantisDialogTest, InformationButtonsOpenTheDetailOfTheirMantis) {
  RegisterHeroTypes();  // the hero detail's controller lives above the battle library
  const int64_t a = Mantis("Green", 50);
  const int64_t h = Hero(10, 1);
  ChapterMantisDialog* d = Open();
  ASSERT_NE(d, nullptr);
  Cell(d, a)->MsgBtnClick();
  Step(2);
  BaseDialog* panel = DialogManager::Instance->FindDialog(std::string(Constant::MantisMsgDialog));
  ASSERT_NE(panel, nullptr);
  // The copy is kept in a local because the pointer form of any_cast points into it. That form
  // gives null on a wrong type, so the assert stops the test before the value form could throw.
  const std::any shown = panel->GetParameter("MantisBaseInfo");
  ASSERT_NE(std::any_cast<std::shared_ptr<MantisBaseInfo>>(&shown), nullptr);
  EXPECT_EQ(std::any_cast<std::shared_ptr<MantisBaseInfo>>(shown)->uid, a);
  DialogManager::DestroyDialog(panel);

  d->widgetController->ButtonClick("1");
  Step(2);
  const std::string heroPath(Constant::MantisHeroMsgDialog);
  // Lists the template's folder and looks for the exact path, which decides which of the two
  // outcomes below is expected.
  const auto files = engine::AssetCatalogue::Instance().ListFiles(heroPath.substr(0, heroPath.rfind('/')));
  const bool shipped = std::find(files.begin(), files.end(), heroPath) != files.end();
  engine::LogCapture log;
  HeroCell(d, h)->MsgBtnClick();
  Step(2);
  BaseDialog* detail = DialogManager::Instance->FindDialog(heroPath);
  if (shipped) {
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->GetParameter("heroMantisBaseInfo").has_value());
    EXPECT_TRUE(detail->GetParameter("callBack").has_value());
  } else {
    EXPECT_EQ(detail, nullptr);
    EXPECT_TRUE(log.Contains(heroPath));
  }
}

TEST_F(ChapterMantisDialogTest, PanelsSlideInAndCloseSlidesOutBeforeTheDialogGoes) {
  Mantis("Green", 10);
  RouteListener heard;
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_REMAIN_BATTLESCNE, &heard);
  ChapterMantisDialog* d = Open();
  ASSERT_NE(d, nullptr);
  // The end marker's position is the target of the slide. A few frames after opening the panel
  // must still be on its way there.
  const engine::Vec3 end = d->mBgEndTran->position();
  EXPECT_NE(d->mBgTranform->position(), end);
  // The small extra time covers the last frame of the slide.
  RunFor(d->mMoveUpTimer + 0.05f);
  EXPECT_NEAR(d->mBgTranform->position().y, end.y, 0.01f);
  EXPECT_NEAR(d->mDownTranform->position().y, d->mDownTranEnd->position().y, 0.01f);

  d->ButtonClick("Close");
  // The message goes out on the click itself, before the slide, and exactly once.
  EXPECT_EQ(heard.routes, std::vector<std::string>{std::string(Constant::MSG_NOTIFY_REFRESH_REMAIN_BATTLESCNE)});
  // At half the slide time the dialog must still exist; after one and a half times it must be
  // gone.
  RunFor(d->mMoveDownTimer * 0.5f);
  ASSERT_NE(DialogManager::Instance->FindDialog(std::string(Constant::ChapterMantisDialog)), nullptr);
  RunFor(d->mMoveDownTimer);
  EXPECT_EQ(DialogManager::Instance->FindDialog(std::string(Constant::ChapterMantisDialog)), nullptr);
  // The listener is a local object, so it is unregistered before it goes out of scope.
  MessageManager::Instance().RemoveListenerAll(&heard);
}

TEST_F(ChapterMantisDialogTest, HeroTabIsHiddenWhileHeroesAreLocked) {
  // With an empty table there is no HeroMantisUnlock row, so heroes count as locked.
  Set(StaticDataInterface::Unlock, {});
  Load();
  ChapterMantisDialog* d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(Shown(d->mShenTab));
  // It is the parent of the hero count that gets hidden, so its flag is read and not that of the
  // text.
  EXPECT_FALSE(d->mShenOnWarCountTxt->transform()->parent()->gameObject()->activeSelf());
}

// The formation button's reminder: lit when a stronger allowed lineup of distinct type names
// (or of heroes, once they are open) could stand, checked once shortly after the scene starts.
class FormationReminderTest : public ChapterMantisDialogTest {
 protected:
  // Builds the button with just the dot it switches. Powers are applied first and the dot is
  // assigned before any frame runs, so the delayed check finds both ready.
  ButtonFormationCtr* Reminder() {
    ApplyLooks();
    auto* button = engine::GameObject::CreateWith<engine::RectTransform>("FormationButton", canvas->transform());
    auto* dot = engine::GameObject::CreateWith<engine::RectTransform>("RedDot", button->transform());
    auto* r = button->AddComponent<ButtonFormationCtr>();
    r->mRemainObj = dot;
    return r;
  }
};

TEST_F(FormationReminderTest, LightsWhenAStrongerAllowedLineupIsPossible) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, float>> owned;
    std::vector<int> fielded;  // indexes into owned
    bool battle;               // the barred battle 2001 (no melee mantises, no guard heroes)
    bool heroOwned;
    bool heroesOpen;
    bool lit;
  };
  // The limits are 2 normal mantises and 1 hero. In "a weaker one in", 90 and 10 stand while 80
  // waits, so the dot lights. In "same name skipped" the waiting 80 shares its name with the
  // fielded 90, so it stays dark. In "hero left out" both normal places are well filled, but the
  // open hero place is enough to light it.
  const std::vector<Case> cases = {
      {"strongest fielded", {{"Green", 90}, {"Blue", 80}, {"Red", 10}}, {0, 1}, false, false, true, false},
      {"a weaker one in", {{"Green", 90}, {"Blue", 80}, {"Red", 10}}, {0, 2}, false, false, true, true},
      {"a place left", {{"Green", 90}, {"Blue", 80}}, {0}, false, false, true, true},
      {"same name skipped", {{"Green", 90}, {"Green2", 80}, {"Blue", 10}}, {0, 2}, false, false, true, false},
      {"barred skipped", {{"Green", 90}, {"Blue", 80}, {"Red", 10}}, {1, 2}, true, false, true, false},
      {"hero left out", {{"Green", 90}, {"Blue", 80}}, {0, 1}, false, true, true, true},
      {"heroes locked", {{"Green", 90}, {"Blue", 80}}, {0, 1}, false, true, false, false},
  };
  for (const Case& c : cases) {
    Fresh();
    looks.clear();
    Layout("2;2", 2, 1);
    if (!c.heroesOpen) Set(StaticDataInterface::Unlock, {});
    Load();
    if (c.battle) Battle(2001);
    else SceneHelper::SetParameter(nullptr);
    std::vector<int64_t> uids;
    for (const auto& [type, power] : c.owned) uids.push_back(Mantis(type, power));
    if (c.heroOwned) Hero(50, 1);
    // The at most two fielded mantises go to (2,0) and (3,0), the first two cells of "2;2".
    for (size_t k = 0; k < c.fielded.size(); ++k) Place(uids[size_t(c.fielded[k])], 2 + int(k), 0);
    ButtonFormationCtr* r = Reminder();
    Step(1);
    EXPECT_FALSE(r->mRemainObj->activeSelf()) << c.name;  // hidden until the check
    RunFor(ButtonFormationCtr::kCheckDelay + 0.05f);
    EXPECT_EQ(r->mRemainObj->activeSelf(), c.lit) << c.name;
    // The button goes at once, so it cannot react to the model and tables of the next case.
    engine::DestroyImmediate(r->gameObject());
    // Puts back the unlock rows that the locked case emptied; the Load of the next round picks
    // them up.
    SetTables();
  }
}

TEST_F(FormationReminderTest, TheLineupDialogsCloseHidesItForGood) {
  Mantis("Green", 90);
  ButtonFormationCtr* r = Reminder();
  RunFor(0.1f);
  // One mantis is owned and none is fielded, so a stronger lineup is possible and the dot must be
  // lit.
  ASSERT_TRUE(r->mRemainObj->activeSelf());
  ChapterMantisDialog* d = Open();
  ASSERT_NE(d, nullptr);
  d->ButtonClick("Close");
  // No frame runs between the click and this check: the close message hides the dot at once.
  EXPECT_FALSE(r->mRemainObj->activeSelf());
  // The lineup is still empty, so a second check would light the dot again. That it stays dark
  // shows the check is not repeated.
  RunFor(1);
  EXPECT_FALSE(r->mRemainObj->activeSelf());
  engine::DestroyImmediate(r->gameObject());
  EXPECT_EQ(MessageManager::Instance().ListenerCount(Constant::MSG_NOTIFY_REFRESH_REMAIN_BATTLESCNE), 0u);
}

}  // namespace
}  // namespace game::testing
