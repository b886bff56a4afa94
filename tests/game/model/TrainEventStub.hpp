// A pending train event put straight into the player's record, for tests that start from one.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/model/DataModel.hpp"
#include "game/model/Records.hpp"

namespace game::testing {

// The event under uid; a talent id gives it the talent it teaches, at level.
inline int64_t PutTrainEvent(DataModel& user, int64_t uid, int32_t eventID, int32_t rewardType, int64_t mantisUID,
                             const std::string& talent, int level) {
  auto e = std::make_shared<TrainEventInfo>();
  e->eventUID = uid;
  e->eventID = eventID;
  e->rewardType = rewardType;
  e->mantisUID = mantisUID;
  if (!talent.empty()) {
    e->talentInfo = std::make_shared<TalentInfo>();
    e->talentInfo->Id = talent;
    e->talentInfo->level = level;
  }
  user.mTrainEventInfos[uid] = e;
  return uid;
}

}  // namespace game::testing
