// The main task and the achievements over fixture tables: a main-task chain (an egg task, a
// strengthen task behind a closed gate, a task with no goal) and three achievement chains whose
// rows interleave in the table; the shipped templates on a 1080x1920 canvas.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Animator.hpp"
#include "game/mainscreen/Achievement.hpp"
#include "game/mainscreen/MainTask.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "tests/game/widgets/WidgetFixture.hpp"

namespace game::testing {

class GuidingSeam : public GuideSeam {
 public:
  bool guiding = false;
  bool IsGuiding() override { return guiding; }
};

class MainTaskTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    RegisterMainTaskTypes();
    user->mChapterID = 1001;
  }
  void TearDown() override {
    GuideSeam::Reset();
    WidgetTest::TearDown();
  }
  void SetTables() override {
    WidgetTest::SetTables();
    auto main = [](const char* id, const char* next, const char* type, const char* need, const char* des) {
      return Cells{{"ID", id},          {"TaskNext", next},         {"TaskKind", "4"},
                   {"TaskType", type},  {"CompleteNumber", need},   {"Des", des},
                   {"GoodsType", "1;1"}, {"RewardIDs", "Gold;Diamond"}, {"RewardCount", "220;12"}};
    };
    auto ach = [](const char* id, const char* group, const char* type, const char* need) {
      return Cells{{"ID", id},         {"TaskKind", "3"},       {"TaskGroup", group}, {"TaskType", type},
                   {"CompleteNumber", need}, {"Des", id},       {"GoodsType", "1"},   {"RewardIDs", "Gold"},
                   {"RewardCount", "100"}};
    };
    Set(StaticDataInterface::Task,
        {main("T1", "T2", "2", "10", "开蛋<CompleteNumber>次"),
         main("T2", "T3", "10", "4", "升级<CompleteNumber>次"),
         main("T3", "", "2", "0", "无目标"),
         // Chains A (3 rows), B (2 rows), C (1 row), met in the order A, B, C.
         ach("A1", "1", "2", "5"), ach("B1", "2", "10", "3"), ach("A2", "1", "2", "10"), ach("A3", "1", "2", "20"),
         ach("B2", "2", "10", "6"), ach("C1", "3", "3", "4")});
    Set(StaticDataInterface::Unlock, {{{"Key", "SoftBoot"}, {"Type", "1"}, {"Parameter", "1000"}},
                                      {{"Key", "StrengthenUnlock"}, {"Type", "1"}, {"Parameter", "5000"}}});
  }

  void MainTask(const char* id, int64_t times, TaskStatus status) {
    user->mMainTaskID = id;
    user->mMainTaskTimes = times;
    user->mMainTaskStatus = status;
  }
  void Achievement(const std::string& id, TaskStatus status, int64_t times = 0) {
    auto info = std::make_shared<TaskInfo>();
    info->taskID = id;
    info->times = times;
    info->taskStatus = status;
    user->mAchievementInfos[id] = info;
  }
  // Every achievement row Pending with no progress, in table order.
  void AllAchievementsPending() {
    for (const char* id : {"A1", "B1", "A2", "A3", "B2", "C1"}) Achievement(id, TaskStatus::Pending);
  }

  template <class T>
  T* OpenDialog(std::string_view path, std::shared_ptr<ParamMap> params = nullptr) {
    DialogManager::CreateDialog(std::string(path), std::move(params), nullptr);
    Step(3);
    return dynamic_cast<T*>(DialogManager::Instance->FindDialog(std::string(path)));
  }
  static float Width(const engine::Ref<engine::RectTransform>& rt) { return rt ? rt->sizeDelta().x : -1.f; }
  static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : std::string("<none>"); }
  static bool Active(const engine::GameObject* go) { return go && go->activeSelf(); }
};

}  // namespace game::testing
