// Records shaped like the player record's parts, for the save tests.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/save/SaveJson.hpp"

namespace savetest {

// The gap before 7 makes a value's number differ from its position in the list.
enum class Place { Ground = 0, Tree = 1, Hole = 7 };

struct Mantis {
  int64_t uid = 0;
  int32_t typeId = 0;
  float speed = 0;
  Place place = Place::Ground;
  std::optional<std::string> nickname;
  std::vector<int32_t> skills;
  // Compares every member, floats exactly, so a round trip must restore each one bit for bit or as
  // an equal value.
  bool operator==(const Mantis&) const = default;
};
// Lists the members by hand: a new one must be added here as well, while operator== picks it up by
// itself.
MANTIS_SAVE_FIELDS(Mantis, uid, typeId, speed, place, nickname, skills)

struct Player {
  std::optional<std::string> saveDes;  // null until a GM copy sets it
  std::string appVersion = "0.0.0";
  std::optional<std::string> mainTaskId;
  int64_t saveTimestamp = 0;
  int32_t signInDay = 1;
  float swallowProgress = 0;
  std::vector<int32_t> finishedGroups;
  std::vector<std::string> giftCodes;
  // The maps below cover string, integer and enum keys, with plain values and whole records.
  engine::OrderedMap<std::string, int64_t> props;
  engine::OrderedMap<int64_t, Mantis> mantises;
  engine::OrderedMap<Place, int32_t> placeCounts;
  engine::OrderedMap<std::string, bool> dayDatas;
  std::vector<Mantis> lineup;
  bool dataIsChanged = true;
  bool operator==(const Player&) const = default;
};
MANTIS_SAVE_FIELDS(Player, saveDes, appVersion, mainTaskId, saveTimestamp, signInDay, swallowProgress,
                   finishedGroups, giftCodes, props, mantises, placeCounts, dayDatas, lineup, dataIsChanged)

}  // namespace savetest
