// Train events.
#pragma once
#include <string>
#include <vector>

#include "game/staticdata/TableRandom.hpp"
#include "game/staticdata/TableSchema.hpp"

namespace game {

// Keeps the train events and draws one by weight. The enum names the kinds of reward, but a row
// stores its kind in a plain int column of the same name, so comparing the two takes a cast, and
// inside the row type the name means the column. The draw builds a weight list parallel to the
// rows and uses the drawn position as the row index.
enum class RewardType : int {
  GetGold = 1,
  GetDiamond = 2,
  GetTalent = 3,
  TalentUp = 4,
  TalentForget = 5,
  QualificationUp = 6,
  GetExp = 7,
  GetDiamondGod = 8,
  GetLeaf = 9,
};

#define STATIC_MANTISEVENT_COLUMNS(C) \
  C(int, BubbleId)                    \
  C(int, EventType)                   \
  C(int, TriggerWeight)               \
  C(int, Unlock)                      \
  C(int, RewardType)                  \
  C(float, RewardValue1)              \
  C(float, RewardValue2)              \
  C(std::string, RewardDes)           \
  C(std::string, UnlockDes)           \
  C(std::string, Describe)            \
  C(std::string, OptionDescribe1)     \
  C(std::string, OptionDescribe2)     \
  C(std::string, Remarks)
MANTIS_TABLE_ROW(Static_MantisEvent_t, STATIC_MANTISEVENT_COLUMNS)

class StaticMantisEvent : public KeyedTable<Static_MantisEvent_t, &Static_MantisEvent_t::BubbleId> {
 public:
  StaticMantisEvent() : KeyedTable("MantisEvent") {}

  const Static_MantisEvent_t* GetMantisEvent(int eventID) const { return Find(eventID); }
  const Rows& GetAllDatas() const { return mDatas; }
  // An event drawn by TriggerWeight (zero weights passed over); none for an empty table.
  const Static_MantisEvent_t* GetRandomEventByWeight() const {
    if (mDatas.empty()) return nullptr;
    std::vector<int> weights;
    weights.reserve(mDatas.size());
    // Zero weights are added too, since leaving one out would shift the later positions: with
    // weights 5, 0, 3, position 2 must still mean the third row.
    for (const auto& row : mDatas) weights.push_back(row.TriggerWeight);
    return &mDatas[static_cast<size_t>(table_random::RandomWeightsIndex(weights))];
  }
};

}  // namespace game
