// The train event dialog and the talent canteen drawn to PNG: a talent event with its mantis, a
// gold event waiting for a video, the canteen with both slots filled and the molt result.
#include <gtest/gtest.h>

#include "engine/core/Random.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/collection/CanteenDialogs.hpp"
#include "game/collection/TrainEventDialogs.hpp"
#include "game/staticdata/StaticAdsCountReward.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticMantisEvent.hpp"
#include "game/staticdata/StaticQuality.hpp"
#include "tests/game/collection/CollectionFixture.hpp"
#include "tests/game/model/TrainEventStub.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

// Draws the dialogs over a plain backdrop with a small set of table rows. The tests check that
// each dialog opened, while the look is left to the written images.
class TrainCanteenScreenshotTest : public CollectionTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the backdrop is attached to the canvas.
    CollectionTest::SetUp();
    engine::UseRealGlyphWidths();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    // As the first sibling the backdrop lies behind the dialogs opened later.
    bg->transform()->SetSiblingIndex(0);
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.30f, 0.42f, 0.28f, 1};
  }
  void SetTables() override {
    // The base tables are filled first, then the ones these dialogs read are set here.
    CollectionTest::SetTables();
    Set(StaticDataInterface::Configs, {{{"Key", "TalentMaxLevel"}, {"Value", "3"}},
                                       {{"Key", "EventPointMax"}, {"Value", "3"}},
                                       {{"Key", "EventPointCD"}, {"Value", "600"}},
                                       {{"Key", "GrowsPowerBonus"}, {"Value", "0.2;0.2"}}});
    auto quality = [](const char* q) {
      return Cells{{"Quality", q},           {"Name", "普通"},     {"LastAptitudeMax", "200"},
                   {"QualityAptitude", "100"}, {"MaxTalentNum", "3"}, {"TemporaryEclosion", "10"},
                   {"EclosionValue", "100"},  {"GetEclosion", "30"}};
    };
    Set(StaticDataInterface::Quality, {quality("107"), quality("106")});
    // Only the fields that differ between the two events are parameters; the first amount is 2 for
    // both.
    auto event = [](const char* id, const char* type, const char* des, const char* v2) {
      return Cells{{"BubbleId", id},         {"RewardType", type},   {"RewardValue1", "2"},
                   {"RewardValue2", v2},     {"Describe", des},      {"RewardDes", "接受后获得奖励"},
                   {"OptionDescribe1", "收下"}, {"OptionDescribe2", "算了"}};
    };
    Set(StaticDataInterface::MantisEvent,
        {event("1", "1", "商人路过，愿意用金币换一顿饭", "0.5"), event("3", "3", "螳螂在林中悟出了新天赋", "0")});
    Set(StaticDataInterface::Chapter, {{{"LevelId", "1"}, {"ChapterType", "0"}, {"Name", "1-1"},
                                        {"UnlockQuality", "107"}, {"ADGoldReward", "6000"}}});
    Set(StaticDataInterface::AdsCountReward, {{{"Count", "5"}}});
  }
  int64_t Event(int32_t eventID, int32_t type, int64_t mantis, const std::string& talent) {
    // The uid follows from the event id, giving 703 and 701, so the two events of a test cannot
    // collide. The last argument is the talent's level.
    return PutTrainEvent(*user, 700 + eventID, eventID, type, mantis, talent, 2);
  }
  void CloseAll() {
    DialogManager::DestroyAllDialog();
    Step(3);
  }
};

TEST_F(TrainCanteenScreenshotTest, EventDialogs) {
  const int64_t m = Own("Mantis1");
  // With points in hand the event can be accepted without a video. The second shot sets 0 to get
  // the video look.
  user->mTrainEventPointCount = 2;
  ASSERT_NE(Open<EventDialog>(std::make_shared<ParamMap>(ParamMap{{"eventUid", Event(3, 3, m, "T1")}})), nullptr);
  RunFor(0.5f);
  ShootPng("train_event_talent.png");
  CloseAll();
  user->mTrainEventPointCount = 0;
  ASSERT_NE(Open<EventDialog>(std::make_shared<ParamMap>(ParamMap{{"eventUid", Event(1, 1, 0, "")}})), nullptr);
  RunFor(0.5f);
  ShootPng("train_event_gold.png");
}

TEST_F(TrainCanteenScreenshotTest, CanteenAndMoltResult) {
  // A third mantis is needed because feeding is refused with only two owned.
  Own("MT10703");
  const int64_t main = Own("Mantis1");
  const int64_t sub = Own("MT10702");
  auto* d = Open<TalentCanteenDialog>();
  ASSERT_NE(d, nullptr);
  d->ChooseCallBack(0, main);
  d->ChooseCallBack(1, sub);
  RunFor(0.6f);
  ShootPng("canteen_ready.png");
  // Forces the molt, which would otherwise depend on chance, so the result dialog is sure to come.
  running->GMNextMantisIsMolt = true;
  d->ButtonClick("StartFeeds");
  // The result opens a little under nine seconds after the feed starts, so a shorter run would
  // miss it.
  RunFor(9.f);
  ASSERT_TRUE(IsOpen(Constant::TalentDevouringDialog));
  ShootPng("canteen_molt_result.png");
}

}  // namespace
}  // namespace game::testing
