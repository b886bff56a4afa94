#include "game/staticdata/StaticSkill.hpp"

#include "engine/core/Random.hpp"

namespace game {

std::vector<const Static_Skill_t*> StaticSkill::GetAllSkill() const {
  std::vector<const Static_Skill_t*> out;
  out.reserve(mDatas.size());
  for (const auto& row : mDatas) out.push_back(&row);
  return out;
}

StringList StaticSkill::GetRandSkillIDs(int num) const {
  // Drawing from the remaining rows only: redrawing over the whole list never ends when num
  // exceeds the row count.
  std::vector<const Static_Skill_t*> left = GetAllSkill();
  StringList out;
  while (static_cast<int>(out.size()) < num && !left.empty()) {
    size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
    out.push_back(left[i]->ID);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return out;
}

}  // namespace game
