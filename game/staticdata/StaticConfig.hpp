// Tuning values: one text value per key, read by typed getters that parse strictly.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_CONFIG_COLUMNS(C) \
  C(std::string, Key)            \
  C(std::string, Value)          \
  C(std::string, Description)
MANTIS_TABLE_ROW(Static_Config_t, STATIC_CONFIG_COLUMNS)

class StaticConfig : public KeyedTable<Static_Config_t, &Static_Config_t::Key> {
 public:
  StaticConfig() : KeyedTable("Config") {}

  // Loads the rows, then checks every key the game reads against the type it is read as, so a
  // malformed value stops start-up instead of turning into a number later.
  bool Init();
  void DeInit();

  // A missing key reads as an empty value. A value that does not parse strictly throws
  // StaticDataError naming the key (never an invented number).
  std::string GetDataById(std::string_view id) const;
  int GetIntDataById(std::string_view id) const;
  float GetFloatDataById(std::string_view id) const;
  int64_t GetLongDataById(std::string_view id) const;
  IntList GetIntArrayDataById(std::string_view id) const;
  LongList GetLongArrayDataById(std::string_view id) const;
  FloatList GetFloatArrayDataById(std::string_view id) const;
  StringList GetStringArrayDataById(std::string_view id) const;

 private:
  // The values of the keys the game reads, parsed once at load in the type they are read as;
  // a read in another type parses the text.
  struct Parsed {
    enum Form : uint8_t { kInt = 1, kLong = 2, kFloat = 4, kIntList = 8, kLongList = 16, kFloatList = 32 };
    uint8_t forms = 0;
    int i = 0;
    int64_t l = 0;
    float f = 0;
    IntList ints;
    LongList longs;
    FloatList floats;
  };
  const Parsed* ParsedOf(const Static_Config_t* row, uint8_t form) const;

  template <class F>
  auto Strict(std::string_view id, F&& parse) const;

  std::vector<Parsed> mParsed;  // by row position
};

}  // namespace game
