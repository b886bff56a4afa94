#include "game/staticdata/StaticTranslationText.hpp"

#include <set>
#include <string>

#include "engine/core/Log.hpp"
#include "game/staticdata/ShownTexts.hpp"

namespace game {

namespace {
// Composed texts may carry counts or times: the set is bounded, not a record of every one.
constexpr size_t kComposedKept = 4096;
std::set<std::string, std::less<>>& Composed() {
  static std::set<std::string, std::less<>> texts;
  return texts;
}
}  // namespace

void NoteShownText(std::string_view text) {
  if (text.empty()) return;
  if (Composed().size() >= kComposedKept) Composed().clear();
  Composed().emplace(text);
}

bool StaticTranslationText::Init() {
  KeyedTable::Init();
  mShown.clear();
  for (const Static_TranslationText_t& row : mDatas) mShown.emplace(row.TW.view());
  return true;
}

void StaticTranslationText::DeInit() {
  KeyedTable::DeInit();
  mShown.clear();
  Composed().clear();
}

std::string_view StaticTranslationText::GetTextView(std::string_view textKey) const {
  if (textKey.empty()) return {};
  const Static_TranslationText_t* row = Find(textKey);
  if (!row) {
    // Before the table has loaded every text is missing: the source text shows, and the
    // live texts are looked up again once it has.
    if (GetCount() == 0 || mShown.contains(textKey) || Composed().contains(textKey)) return textKey;
    engine::Log::Warning("找不到翻译" + std::string(textKey));
    return textKey;
  }
  return row->TW.empty() ? textKey : row->TW.view();
}

const Static_TranslationText_t* StaticTranslationText::GetTranslationTextData(std::string_view textKey) const {
  const Static_TranslationText_t* row = Find(textKey);
  if (!row && GetCount() > 0) engine::Log::Warning("找不到翻译" + std::string(textKey));
  return row;
}

}  // namespace game
