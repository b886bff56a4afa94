/*
 * Finishes the locked-feature messages at load and answers queries by unlock key. Init appends
 * each row's translated, name-filled description to one shared text and records its offset and
 * length at the row's own position. GetUnlockDescription turns a found row back into that
 * position, so spans and rows must stay in the same order.
 */
#include "game/staticdata/StaticUnlock.hpp"

#include "game/staticdata/ShownTexts.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/staticdata/StaticTranslationText.hpp"

namespace game {

bool StaticUnlock::Init() {
  KeyedTable::Init();
  ClearDescriptions();
  mDescriptionSpans.reserve(mDatas.size());
  static constexpr std::string_view kPlaceholder = "<Parameter>";
  for (const Static_Unlock_t& row : mDatas) {
    // Translated first, so the translated text carries the placeholder.
    const std::string_view text = StaticDataInterface::TranslationText.GetTextView(row.Description);
    // Stays null for other types or an unknown chapter or level; the placeholder is then left in
    // the message as it is.
    const table::Text* name = nullptr;
    if (row.Type == 1) {
      if (const auto* chapter = StaticDataInterface::Chapter.GetChapter(cell::ToInt(row.Parameter))) name = &chapter->Name;
    } else if (row.Type == 2) {
      if (const auto* level = StaticDataInterface::PopulationLevel.GetPopulationLevelData(cell::ToInt(row.Parameter)))
        name = &level->Name;
    }
    const size_t start = mDescriptionText.size();
    size_t from = 0;
    // For "Reach <Parameter> first" the hit is at 6: "Reach " and the name are appended, from
    // becomes 17, and the tail " first" follows after the loop.
    if (name)
      for (size_t hit; (hit = text.find(kPlaceholder, from)) != std::string_view::npos; from = hit + kPlaceholder.size())
        mDescriptionText.append(text.substr(from, hit - from)).append(name->view());
    mDescriptionText.append(text.substr(from));
    mDescriptionSpans.emplace_back(static_cast<uint32_t>(start), static_cast<uint32_t>(mDescriptionText.size() - start));
  }
  // The descriptions are shown texts: a tip of one looks it up once more.
  for (const auto& [start, size] : mDescriptionSpans)
    NoteShownText(std::string_view(mDescriptionText).substr(start, size));
  return true;
}

std::string StaticUnlock::GetUnlockDescription(std::string_view unlockKey) const {
  const Static_Unlock_t* row = Find(unlockKey);
  // A missing row gets the position one past the last span, so a single check covers both an
  // unknown key and cleared descriptions.
  const size_t at = row ? static_cast<size_t>(row - mDatas.Rows().data()) : mDescriptionSpans.size();
  if (at >= mDescriptionSpans.size()) return "没有配置的unlcoKey:" + std::string(unlockKey);
  const auto [offset, length] = mDescriptionSpans[at];
  return mDescriptionText.substr(offset, length);
}

std::vector<const Static_Unlock_t*> StaticUnlock::GetUnlockValues(const std::string& unlockKey, int startIndex,
                                                                  int endIndex, int battleChapterID) const {
  std::vector<const Static_Unlock_t*> out;
  for (int i = startIndex; i <= endIndex; ++i) {
    // Key "A" with 1 to 3 looks up "A1", "A2" and "A3"; gaps in the numbering are skipped.
    const Static_Unlock_t* row = Find(unlockKey + std::to_string(i));
    if (row && cell::ToInt(row->Parameter) < battleChapterID) out.push_back(row);
  }
  return out;
}

}  // namespace game
