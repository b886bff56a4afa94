// Tasks of every kind, with their descriptions built from templates on first request.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_TASK_COLUMNS(C) \
  C(std::string, ID)           \
  C(std::string, TaskNext)     \
  C(int, IsDiscard)            \
  C(int, TaskKind)             \
  C(int, TaskGroup)            \
  C(int, TaskType)             \
  C(int, FinishCondition)      \
  C(int, CompleteNumber)       \
  C(int, CompleteType)         \
  C(std::string, Des)          \
  C(IntList, GoodsType)        \
  C(StringList, RewardIDs)     \
  C(LongList, RewardCount)
MANTIS_TABLE_ROW(Static_Task_t, STATIC_TASK_COLUMNS)

class StaticTask : public KeyedTable<Static_Task_t, &Static_Task_t::ID> {
 public:
  static constexpr int kChallengeKind = 9;

  StaticTask() : KeyedTable("Task") {}

  // A fresh load drops the descriptions built from the previous one.
  bool Init() {
    mDataDes.clear();
    return KeyedTable::Init();
  }

  const Static_Task_t* GetTask(std::string_view ID) const { return Find(ID); }
  std::vector<const Static_Task_t*> GetTasksByKind(int kind) const;
  // The next task of the chain after ID in file order; ID's own row when there is none.
  const Static_Task_t* GetNextTaskByGroup(std::string_view ID, int group) const;
  // Challenge tasks of a round (rounds past the last repeat it); dayIndex -1 takes every day.
  std::vector<const Static_Task_t*> GetChallengeTaskByRound(int roundIndex, int dayIndex) const;
  // Needs every table loaded: the first call builds all descriptions.
  std::string GetDiscription(std::string_view taskID) const;

  mutable std::unordered_map<std::string, std::string, table::TextHash, std::equal_to<>> mDataDes;

 private:
  void InitTaskDes() const;
};

}  // namespace game
