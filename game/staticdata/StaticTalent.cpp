#include "game/staticdata/StaticTalent.hpp"

#include <algorithm>

#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/staticdata/TableRandom.hpp"

namespace game {
namespace {

// Replaces each brace group, left to right, by what makeReplacement builds from its pieces; stops
// at the first '{' or '}' that is missing.
template <class F>
std::string ReplaceGroups(std::string text, F&& makeReplacement) {
  for (;;) {
    size_t open = text.find('{');
    size_t close = text.find('}');
    if (open == std::string::npos || close == std::string::npos) break;
    if (close < open) break;  // a malformed text would otherwise never shrink
    std::string group = text.substr(open, close - open + 1);
    StringList pieces = cell::ToStrings(std::string_view(group).substr(1, group.size() - 2), '/');
    if (group.size() == 2) pieces.assign(1, std::string());  // "{}" holds one empty piece
    // The replacement holds no '}', so every round removes at least one and the loop ends.
    cell::ReplaceAll(text, group, makeReplacement(pieces));
  }
  return text;
}

}  // namespace

std::vector<const Static_Talent_t*> StaticTalent::GetAllTalent() const {
  std::vector<const Static_Talent_t*> out;
  out.reserve(mDatas.size());
  for (const auto& row : mDatas) out.push_back(&row);
  return out;
}

const Static_Talent_t* StaticTalent::GetRandomTalent(const StringList& notIncludeTalentIDs) const {
  std::vector<const Static_Talent_t*> rows;
  for (const auto& row : mDatas) {
    if (row.IsRandom != 1 || (row.SkillType != 1 && row.SkillType != 2)) continue;
    if (std::find(notIncludeTalentIDs.begin(), notIncludeTalentIDs.end(), row.ID) != notIncludeTalentIDs.end()) continue;
    rows.push_back(&row);
  }
  return table_random::RandomItem(rows);
}

std::string StaticTalent::GetTalentDescription(std::string_view talentID, int level) const {
  const Static_Talent_t* row = Find(talentID);
  if (!row) return std::string();
  return ReplaceGroups(StaticDataInterface::TranslationText.GetText(row->Describe), [&](const StringList& pieces) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (i > 0) out += "/";
      out += "<color=#";
      out += static_cast<int>(i) == level - 1 ? "20F27E" : "808080";
      out += ">" + pieces[i] + "</color>";
    }
    return out;
  });
}

std::string StaticTalent::GetTalentDescriptionEx(std::string_view talentID, int level) const {
  const Static_Talent_t* row = Find(talentID);
  if (!row) return std::string();
  return ReplaceGroups(row->Describe, [&](const StringList& pieces) {
    // A level outside the pieces reads as the empty piece.
    if (level < 1 || static_cast<size_t>(level) > pieces.size()) return std::string();
    return pieces[static_cast<size_t>(level - 1)];
  });
}

}  // namespace game
