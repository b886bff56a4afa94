#include "game/staticdata/StaticTask.hpp"

#include <algorithm>

#include "game/staticdata/ShownTexts.hpp"
#include "game/staticdata/StaticBuild.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticHeroMantisTotem.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticQuality.hpp"
#include "game/staticdata/StaticStrengthenLevel.hpp"
#include "game/staticdata/StaticTranslationText.hpp"

namespace game {

std::vector<const Static_Task_t*> StaticTask::GetTasksByKind(int kind) const {
  std::vector<const Static_Task_t*> out;
  for (const auto& row : mDatas)
    if (row.TaskKind == kind) out.push_back(&row);
  return out;
}

const Static_Task_t* StaticTask::GetNextTaskByGroup(std::string_view ID, int group) const {
  const Static_Task_t* own = Find(ID);
  if (!own) return nullptr;
  bool passed = false;
  for (const auto& row : mDatas) {
    if (&row == own) {
      passed = true;
      continue;
    }
    if (passed && row.TaskGroup == group) return &row;
  }
  return own;
}

std::vector<const Static_Task_t*> StaticTask::GetChallengeTaskByRound(int roundIndex, int dayIndex) const {
  std::vector<const Static_Task_t*> out;
  std::vector<const Static_Task_t*> challenge = GetTasksByKind(kChallengeKind);
  if (challenge.empty()) return out;
  auto piece = [](const StringList& pieces, size_t i) { return i < pieces.size() ? cell::ToInt(pieces[i]) : 0; };
  const int lastRound = piece(cell::ToStrings(challenge.back()->ID, '_'), 1);
  const int round = std::min(roundIndex, lastRound);
  for (const Static_Task_t* row : challenge) {
    StringList pieces = cell::ToStrings(row->ID, '_');
    if (pieces.size() < 3 || cell::ToInt(pieces[1]) != round) continue;
    if (dayIndex == -1 || cell::ToInt(pieces[2]) / 100 == dayIndex) out.push_back(row);
  }
  return out;
}

std::string StaticTask::GetDiscription(std::string_view taskID) const {
  if (mDataDes.empty()) InitTaskDes();
  auto it = mDataDes.find(taskID);
  return it == mDataDes.end() ? std::string() : it->second;
}

void StaticTask::InitTaskDes() const {
  for (const auto& row : mDatas) {
    if (mDataDes.count(row.ID)) continue;
    std::string text = StaticDataInterface::TranslationText.GetText(row.Des);
    const table::Text* name = nullptr;
    bool byName = true;
    switch (row.TaskType) {
      case 1:   // GameLevelID
      case 22:  // OneByOnePassChapter
      case 23:  // OccupyChapter
        if (const auto* r = StaticDataInterface::Chapter.GetChapter(row.FinishCondition)) name = &r->Name;
        break;
      case 9:  // StrengthUpLevelID
        if (const auto* r = StaticDataInterface::StrengthenLevel.GetStrength(row.FinishCondition, 1)) name = &r->Name;
        break;
      case 13:  // HasQualityMantisCount
        if (const auto* r = StaticDataInterface::Quality.GetQuality(row.FinishCondition)) name = &r->Name;
        break;
      case 28:  // BuildLevel
        if (const auto* r = StaticDataInterface::Build.GetBuild(row.FinishCondition, 1)) name = &r->Name;
        break;
      case 32:  // TotemLevel
        if (const auto* r = StaticDataInterface::HeroMantisTotem.GetHeroMantisTotem(row.FinishCondition, 1))
          name = &r->Name;
        break;
      default:
        byName = false;
    }
    // A referenced row that does not exist leaves the placeholder.
    if (!byName)
      cell::ReplaceAll(text, "<FinishCondition>", std::to_string(row.FinishCondition));
    else if (name)
      cell::ReplaceAll(text, "<FinishCondition>", *name);
    cell::ReplaceAll(text, "<CompleteNumber>", std::to_string(row.CompleteNumber));
    // Made of translated parts: a label that looks it up again has no miss.
    NoteShownText(text);
    mDataDes.emplace(row.ID, std::move(text));
  }
}

}  // namespace game
