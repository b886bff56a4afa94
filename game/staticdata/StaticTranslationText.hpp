// The translation table: every shown text is a Chinese source text looked up here.
#pragma once
#include <string>
#include <string_view>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_TRANSLATIONTEXT_COLUMNS(C) \
  C(std::string, ZH)                      \
  C(std::string, TW)                      \
  C(std::string, EN)                      \
  C(std::string, JP)                      \
  C(std::string, TH)
MANTIS_TABLE_ROW(Static_TranslationText_t, STATIC_TRANSLATIONTEXT_COLUMNS)

class StaticTranslationText : public KeyedTable<Static_TranslationText_t, &Static_TranslationText_t::ZH> {
 public:
  // Source texts may repeat; the first row of a text is the one used.
  StaticTranslationText() : KeyedTable("TranslationText", Duplicates::KeepFirst) {}

  // Loads the rows and notes every shown text.
  bool Init();
  void DeInit();

  // The TW text of the row (the key itself when TW is empty); the key, after a warning, when
  // there is no row (without the warning while the table is empty, or when the key is already a
  // shown TW text: tips and labels look up what was translated once more); the empty text for an
  // empty key.
  std::string GetText(std::string_view textKey) const { return std::string(GetTextView(textKey)); }
  // The same text without a copy: it points into the table or is textKey itself.
  std::string_view GetTextView(std::string_view textKey) const;
  const Static_TranslationText_t* GetTranslationTextData(std::string_view textKey) const;

 private:
  using ShownIndex = table::KeyIndex<table::Text>;
  auto ShownAt() const {
    return [this](size_t i) -> const table::Text& { return mDatas[i].TW; };
  }
  // Every row's TW text, by row position.
  ShownIndex mShown;
};

}  // namespace game
