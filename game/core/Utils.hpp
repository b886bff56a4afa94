// Cell parsers of the static tables, countdown texts, timestamps and UTC+offset calendar days,
// and small text/byte helpers. The number parsers never throw: text the number pattern accepts
// but that cannot be converted reads as 0 with a warning (the table loader reports such cells
// itself, see IsConvertibleNumber).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Base64.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/core/Reflection.hpp"
#include "game/core/TimeHelper.hpp"

namespace game {

class Utils {
 public:
  // ---- numbers, booleans, lists ----
  // "^[+-]?\d*[.]?\d*$", where '$' also matches before one final line feed.
  static bool IsNumeric(std::string_view value);
  // Read through a 32-bit float, truncated toward zero, saturated to the int range.
  static int IntParseByString(std::string_view str);
  static float FloatParseByString(std::string_view str);
  static int64_t LongParseByString(std::string_view str);
  static bool BooleanParseByString(std::string_view str);
  // Whether text that passes IsNumeric also converts (holds a digit; for a long, no '.' and
  // within range). The table loader uses it to report bad cells.
  static bool IsConvertibleNumber(std::string_view str, bool asLong);

  static std::vector<std::string> ParseStrings(std::string_view szString, char split);
  static std::vector<int> ParseIntStrings(std::string_view szString, char split);
  static std::vector<float> ParseFloatStrings(std::string_view szString, char split);
  static std::vector<int64_t> ParseLongStrings(std::string_view szString, char split);
  static std::vector<bool> ParseBooleanStrings(std::string_view szString, char split);

  static std::string GetRandomCharByString(std::string_view szString, char split) {
    return RandomHelper::RandomItem(ParseStrings(szString, split), 0, -1);
  }
  static int GetRandomIntByString(std::string_view szString, char split) {
    return RandomHelper::RandomItem(ParseIntStrings(szString, split), 0, -1);
  }
  static float GetRandomFloatByString(std::string_view szString, char split) {
    return RandomHelper::RandomItem(ParseFloatStrings(szString, split), 0, -1);
  }
  static int64_t GetRandomLongByString(std::string_view szString, char split) {
    return RandomHelper::RandomItem(ParseLongStrings(szString, split), 0, -1);
  }

  // ---- countdown texts (whole seconds) ----
  static std::string GetTimeHMS(int64_t t);
  static std::string GetTimeMS(int64_t t);
  static std::string GetTimeHM(int64_t t);
  static std::string GetTimeDHMS(int64_t t);

  // ---- timestamps (ms since 1970 UTC) and calendar days ----
  static int64_t TimestampNow();
  static int64_t DateTimeToTimestamp(DateTime time, int offsetHour);
  static DateTime TimestampToDateTime(int64_t timestamp, int offsetHour);
  static int64_t GetDaysInterval(int64_t time1, int64_t time2, int offsetHour);
  // The game's day count: its calendar day starts at 00:00 UTC+8.
  static int64_t GetLocalDaysInterval(int64_t time1, int64_t time2) { return GetDaysInterval(time1, time2, 8); }
  static int64_t GetUtcDaysInterval(int64_t time1, int64_t time2) { return GetDaysInterval(time1, time2, 0); }
  static DateTime TimestampToUtcDateTime(int64_t timestamp) { return TimestampToDateTime(timestamp, 0); }
  static DateTime TimestampToLocalDateTime(int64_t timestamp);
  static DateTime DateTimeNow(int offsetHour);
  static std::string DateTimeFormat(const std::string& strFormat);

  // ---- texts and bytes ----
  static std::string RandomString(int len);
  // Throws FormatError for text that is not Base64.
  static Bytes String2Byte(std::string_view strValue) { return base64::Decode(strValue); }
  static std::string Byte2String(const Bytes& btyValue) { return base64::Encode(btyValue); }
  // The save-format object text (defined in UtilsObjData.hpp).
  template <class T>
  static std::string ObjData2String(const T& obj);
  template <class T>
  static T String2ObjData(std::string_view strValue);
  static std::string MD5(std::string_view input);
  static bool HasChinese(const std::string& str);
  static int CompareVersion(std::string_view v1, std::string_view v2);

  // ---- copies (null lists stay null) ----
  template <class T>
  static std::shared_ptr<std::vector<T>> ListCopy(const std::shared_ptr<std::vector<T>>& list) {
    return list ? std::make_shared<std::vector<T>>(*list) : nullptr;
  }
  template <class T>
  static std::shared_ptr<std::vector<std::shared_ptr<std::vector<T>>>> ListCopy2(
      const std::shared_ptr<std::vector<std::shared_ptr<std::vector<T>>>>& list) {
    if (!list) return nullptr;
    auto out = std::make_shared<std::vector<std::shared_ptr<std::vector<T>>>>();
    out->reserve(list->size());
    for (auto& inner : *list) out->push_back(ListCopy(inner));
    return out;
  }
  static std::shared_ptr<std::vector<std::vector<int>>> Copy(const std::shared_ptr<std::vector<std::vector<int>>>& arr) {
    return arr ? std::make_shared<std::vector<std::vector<int>>>(*arr) : nullptr;
  }
  template <class T>
  static std::vector<T> RandomSortList(const std::vector<T>& listT) {
    return RandomHelper::RandomSortList(listT);
  }

  // ---- members by name (classes list them in Members::Of<C>()) ----
  // The member's value when its declared type is exactly T, else defaultValue.
  template <class T, class C>
  static T GetProperty(const C& obj, const std::string& propertyType, T defaultValue) {
    const auto* m = Members::Of<C>().Find(propertyType);
    if (!m || m->type != typeid(T)) return defaultValue;
    return std::any_cast<T>(m->get(&obj));
  }
  template <class T, class C>
  static bool SetProperty(C& obj, const std::string& propertyType, T newValue) {
    const auto* m = Members::Of<C>().Find(propertyType);
    if (!m || m->type != typeid(T)) return false;
    m->set(&obj, std::any(std::move(newValue)));
    return true;
  }
};

}  // namespace game
