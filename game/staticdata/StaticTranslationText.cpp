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
  // One hash pass over the rows' shown texts; the index keeps row positions, not copies.
  mShown.clear();
  const auto shownAt = ShownAt();
  mShown.Reserve(shownAt, mDatas.size());
  for (size_t i = 0; i < mDatas.size(); ++i) mShown.Insert(shownAt, mDatas[i].TW, i);
  return true;
}

void StaticTranslationText::DeInit() {
  KeyedTable::DeInit();
  mShown = ShownIndex();
  Composed().clear();
}

std::string_view StaticTranslationText::GetTextView(std::string_view textKey) const {
  if (textKey.empty()) return {};
  const Static_TranslationText_t* row = Find(textKey);
  if (!row) {
    // Before the table has loaded every text is missing: the source text shows, and the
    // live texts are looked up again once it has.
    if (GetCount() == 0 || mShown.Find(ShownAt(), textKey) != ShownIndex::npos || Composed().contains(textKey)) return textKey;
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
