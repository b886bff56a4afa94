// Texts, colours and button images for the screens; they read no player state.
#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/Application.hpp"
#include "game/core/TextFormat.hpp"
#include "game/core/Utils.hpp"
#include "game/model/GameFunction.hpp"
#include "game/staticdata/StaticAttribute.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/ShownTexts.hpp"
#include "game/staticdata/StaticPublicAttribute.hpp"
#include "game/staticdata/StaticTranslationText.hpp"

namespace game {
namespace {

// One decimal kept, the rest dropped; the division is single precision as the screens show it.
std::string Science(int64_t number, const char* tenThousand, const char* hundredMillion) {
  // Negative numbers also leave here and are printed in full, however large.
  if (number <= 9999) return std::to_string(number);
  const bool big = number >= 100'000'000;
  float v = static_cast<float>(number) / (big ? 100'000'000.f : 10'000.f);
  // Scaling by ten, cutting and scaling back drops digits without rounding: 12,345 becomes 1.2345,
  // then 12.345, 12 and at last 1.2.
  v = std::trunc(v * 10.f) / 10.f;
  return text::FloatText(v) + (big ? hundredMillion : tenThousand);
}

}  // namespace

// Here m stands for ten thousand and b for a hundred million, so 12,345 shows as 1.2m and
// 250,000,000 as 2.5b.
std::string GameFunction::GetScienceNumber(int64_t number) { return Science(number, "m", "b"); }
std::string GameFunction::GetScienceNumberNormalFont(int64_t number) {
  // Science makes the same test, but leaving early saves two translation lookups for small
  // numbers.
  if (number <= 9999) return std::to_string(number);
  const auto& table = StaticDataInterface::TranslationText;
  return Science(number, table.GetText("万").c_str(), table.GetText("亿").c_str());
}

// Takes seconds and drops what is left below a minute: 3725 gives 1 hour and 2 minutes.
std::string GameFunction::GetTimeHM(int64_t t) {
  const auto& table = StaticDataInterface::TranslationText;
  return std::to_string(t / 3600) + table.GetText("小时") + std::to_string(t % 3600 / 60) + table.GetText("分钟");
}

std::string GameFunction::GetTranslationText(const std::string& tip, const std::string& replace,
                                             const std::string& value) {
  std::string text = StaticDataInterface::TranslationText.GetText(tip);
  // An empty marker matches at every position, so the loop below would insert value without end.
  if (replace.empty()) return text;
  // The search goes on behind the inserted value, so a value that contains the marker is not
  // replaced again.
  for (size_t at = text.find(replace); at != std::string::npos; at = text.find(replace, at + value.size()))
    text.replace(at, replace.size(), value);
  NoteShownText(text);  // shown as it is: a later lookup of the filled text is no missing row
  return text;
}

std::string GameFunction::GetAttributePaintString(int32_t type, float num, bool add) {
  const auto* row = StaticDataInterface::Attribute.GetAttribute(type);
  std::string unit;
  // Percentage attributes are held as fractions, so 0.15 shows as 15%. Without a row the number
  // stays as given and the name is empty.
  if (row && row->IsPercentage == 1) {
    num = num * 100.f;
    unit = "%";
  }
  // Zero gets a plus sign too when add is set; a negative number brings its own minus.
  return (row ? row->Des : std::string()) + " " + (add && num >= 0.f ? "+" : "") + text::FloatText(num) + unit;
}

// Appended rather than "literal" + string&&: GCC 12's -Wrestrict misreads that insert at -O3.
std::string GameFunction::GetAttributePctString(float num) {
  std::string out = "+";
  // Rounds up to a whole percent: 0.121 becomes 12.1 and shows as +13%.
  out += text::FloatText(std::ceil(num * 100.f));
  out += '%';
  return out;
}

std::array<std::string, 2> GameFunction::GetAttributePaintStrings(int32_t type, float num, bool add) {
  const auto* row = StaticDataInterface::Attribute.GetAttribute(type);
  const bool pct = row && row->IsPercentage == 1;
  if (pct) num = num * 100.f;
  std::string value = add && num >= 0.f ? "+" : "";
  // Unlike GetAttributePaintString, this drops the fraction and shortens large values: 0.155 of a
  // percentage attribute shows as 15%.
  value += GetScienceNumberNormalFont(static_cast<int64_t>(num));
  if (pct) value += "%";
  return {row ? row->Des : std::string(), value};
}

// stage picks the first colour when true and the second when false. The # is added here, so a
// caller's own pair must come without it.
std::string GameFunction::TxtCommonColor(bool stage, const std::string& text, const std::array<std::string, 2>* colors) {
  static const std::array<std::string, 2> kColors = {"7FF927", "FF4A46"};
  const auto& c = colors ? *colors : kColors;
  return "<color=#" + c[stage ? 0 : 1] + ">" + text + "</color>";
}

std::string GameFunction::BtnCommonImage(bool stage, const std::array<std::string, 2>* paths) {
  static const std::array<std::string, 2> kPaths = {"Common/ImageBest/btn_tongyong_anniu",
                                                    "Common/ImageBest/btn_tongyong_anniu5"};
  const auto& p = paths ? *paths : kPaths;
  // The extension is added here, so a caller's own paths must leave it out.
  return p[stage ? 0 : 1] + ".png";
}

std::string GameFunction::TxtCommonTxt(bool stage, const std::string& txt1, const std::string& txt2) {
  return StaticDataInterface::TranslationText.GetText(stage ? txt1 : txt2);
}

int32_t GameFunction::GetBundleVersionCode(const std::string& version) {
  const auto parts = Utils::ParseStrings(version, '.');
  const auto at = [&](size_t i) { return i < parts.size() ? Utils::IntParseByString(parts[i]) : 0; };
  // "1.2.3" gives 10203 and "2.1" gives 20100, since missing parts count as 0 and parts after the
  // third are ignored. The order holds only while the second and third parts stay below 100:
  // "1.0.100" and "1.1.0" both give 10100.
  return at(0) * 10000 + at(1) * 100 + at(2);
}

void GameFunction::OpenUrl(const std::string& url) {
  if (!url.empty()) engine::Application::OpenURL(url);
}

}  // namespace game
