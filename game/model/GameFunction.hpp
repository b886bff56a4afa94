// The game's rules as class-wide operations: here the attribute and aptitude formulas and the
// new-mantis records the new player needs. Pure apart from reading the tables, the player
// record and the run state's global totals.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/AttributeType.hpp"
#include "game/model/Records.hpp"

namespace game {

class GameFunction {
 public:
  // ((B + A) * (1 + P) + FA) * (1 + FP) over the five parts of base code T; absent parts are 0.
  static float GetAttributeMaxValue(int32_t T, const engine::OrderedMap<AttributeType, float>& values);

  static float GetMantisBaseZiZhi(std::string_view mantisTypeID);
  static float GetMantisExtraZiZhi(const MantisBaseInfo* info);
  static float GetMantisAllZiZhi(const MantisBaseInfo* info);
  static int32_t GetMantisZiZhiScore(const MantisBaseInfo* info);
  static int32_t GetMantisZiZhiScore(int32_t quality, float extraZiZhi);
  static float MantisExtraZiZhiIsMax(const MantisBaseInfo* info);

  static float GetMantisAttribute(const MantisBaseInfo* info, AttributeType code);
  static float GetMantisAttributeBySpecimen(AttributeType code, int32_t career);
  static float GetMantisFightPower(float attack, float life,
                                   const engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>>* talents);
  static float GetHeroMantisAttribute(const HeroMantisBaseInfo* info, AttributeType code);
  static float GetHeroMantisFightPower(float attack, float life,
                                       const engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>>* talents);

  // The new-player mantis of a type with exactly the type's unique talents; null for an unknown type.
  static std::shared_ptr<MantisBaseInfo> GetStartMantisInfo(const std::string& mantisTypeID);
  // Up to count owned mantises at place Breed, highest final aptitude first (ties keep record order).
  static std::vector<std::shared_ptr<MyMantisInfo>> GetMantisByFinialZiZhi(int32_t count);
};

}  // namespace game
