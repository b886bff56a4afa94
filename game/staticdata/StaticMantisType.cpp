/*
 * Selects species by filters over the rows and resolves breeding formulas. The quality filters
 * return all matches as pointers into the table, while the name lookup draws one among rows that
 * share the name. Both formula lookups go through FormulaMantis; they differ only in whether a
 * formula's probability is rolled.
 */
#include "game/staticdata/StaticMantisType.hpp"

#include <algorithm>

#include "game/staticdata/TableRandom.hpp"

namespace game {

std::vector<const Static_MantisType_t*> StaticMantisType::GetMantisTypeByQulity(int qulity) const {
  std::vector<const Static_MantisType_t*> out;
  for (const auto& row : mDatas)
    if (row.Quality == qulity) out.push_back(&row);
  return out;
}

std::vector<const Static_MantisType_t*> StaticMantisType::GetMantisTypeByQuality(int quality, int kind,
                                                                                 int releaseType) const {
  // Types exist for 100 to 107 only; the caller turns the difference into star quality.
  quality = std::max(quality, 100);
  std::vector<const Static_MantisType_t*> out;
  // The descent stops after kind -1 (any kind), which is the last filter worth trying.
  for (int k = kind; k >= -1; --k) {
    // Kind 2 tries 2, 1, 0 and then -1. The search ends at the first kind that yields a type, so
    // kinds mix only once -1 is reached.
    for (const auto& row : mDatas) {
      if (row.Quality != quality) continue;
      if (k != -1 && row.SpecialUnits != k) continue;
      // A type with listed parents is a formula child and stays out of this pool; FormulaMantis is
      // where it comes up.
      if (!row.EvolveSourceMantis.empty()) continue;
      // ReleaseMethod 0 passes for whatever release type is asked; other values must equal it.
      if (row.ReleaseMethod != 0 && row.ReleaseMethod != releaseType) continue;
      out.push_back(&row);
    }
    if (!out.empty()) break;
  }
  return out;
}

const Static_MantisType_t* StaticMantisType::GetMantisTypeByName(std::string_view mantisName) const {
  std::vector<const Static_MantisType_t*> named;
  for (const auto& row : mDatas)
    if (row.Name == mantisName) named.push_back(&row);
  return table_random::RandomItem(named);
}

std::string StaticMantisType::FormulaMantis(std::string_view id1, std::string_view id2, bool roll) const {
  StringList children;
  for (const auto& row : mDatas) {
    if (row.EvolveSourceMantis.empty()) continue;
    StringList parents = cell::ToStrings(row.EvolveSourceMantis);
    auto first = std::find(parents.begin(), parents.end(), id1);
    if (first == parents.end()) continue;
    // A matched parent is used up, so a pair of equal ids needs that id listed twice. The second
    // search starts afresh because erase invalidates the iterators.
    parents.erase(first);
    auto second = std::find(parents.begin(), parents.end(), id2);
    if (second == parents.end()) continue;
    parents.erase(second);
    // A leftover means the formula wants more than this pair: parents A, B, C don't match A and B.
    if (!parents.empty()) continue;
    // Rolled last, so that only matching formulas consume a random number; a probability of 1
    // always passes.
    if (roll && engine::Random::Range(0.f, 1.f) > row.EvolveProbability) continue;
    children.push_back(row.Id);
  }
  return table_random::RandomItem(children);
}

std::string StaticMantisType::IsConditionFormulaMantis(std::string_view mantisTypeID1,
                                                       std::string_view mantisTypeID2) const {
  return FormulaMantis(mantisTypeID1, mantisTypeID2, true);
}

std::string StaticMantisType::GetFormulaMantis(std::string_view mantisTypeID1, std::string_view mantisTypeID2) const {
  return FormulaMantis(mantisTypeID1, mantisTypeID2, false);
}

bool StaticMantisType::IsFormulaMantis(std::string_view mantisID, std::string_view parentMantisID1,
                                       std::string_view parentMantisID2) const {
  const Static_MantisType_t* row = Find(mantisID);
  if (!row) return false;
  std::string_view source = row->EvolveSourceMantis;
  return source.find(parentMantisID1) != std::string_view::npos && source.find(parentMantisID2) != std::string_view::npos;
}

}  // namespace game
