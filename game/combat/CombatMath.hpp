// Vector helpers the combat runtime's bullets and executions share.
#pragma once
#include "engine/core/Math.hpp"

namespace game::RZ::Combat {

// v scaled to length 1; a vector too short to have a direction gives zero.
inline engine::Vec3 UnitOrZero(engine::Vec3 v) {
  float len = v.Length();
  return len < 1e-5f ? engine::Vec3{} : v / len;
}

}  // namespace game::RZ::Combat
