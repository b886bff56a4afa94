#include "game/staticdata/StaticUnlock.hpp"

#include "game/staticdata/StaticDataInterface.hpp"

namespace game {

bool StaticUnlock::Init() {
  KeyedTable::Init();
  mDataDescriptions.clear();
  for (const Static_Unlock_t& row : mDatas) {
    // Translated first, so the translated text carries the placeholder.
    std::string text = StaticDataInterface::TranslationText.GetText(row.Description);
    const table::Text* name = nullptr;
    if (row.Type == 1) {
      if (const auto* chapter = StaticDataInterface::Chapter.GetChapter(cell::ToInt(row.Parameter))) name = &chapter->Name;
    } else if (row.Type == 2) {
      if (const auto* level = StaticDataInterface::PopulationLevel.GetPopulationLevelData(cell::ToInt(row.Parameter)))
        name = &level->Name;
    }
    if (name) cell::ReplaceAll(text, "<Parameter>", *name);
    mDataDescriptions[row.Key] = std::move(text);
  }
  return true;
}

std::string StaticUnlock::GetUnlockDescription(std::string_view unlockKey) const {
  auto it = mDataDescriptions.find(unlockKey);
  if (it == mDataDescriptions.end()) return "没有配置的unlcoKey:" + std::string(unlockKey);
  return it->second;
}

std::vector<const Static_Unlock_t*> StaticUnlock::GetUnlockValues(const std::string& unlockKey, int startIndex,
                                                                  int endIndex, int battleChapterID) const {
  std::vector<const Static_Unlock_t*> out;
  for (int i = startIndex; i <= endIndex; ++i) {
    const Static_Unlock_t* row = Find(unlockKey + std::to_string(i));
    if (row && cell::ToInt(row->Parameter) < battleChapterID) out.push_back(row);
  }
  return out;
}

}  // namespace game
