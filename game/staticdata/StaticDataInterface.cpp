#include "game/staticdata/StaticDataInterface.hpp"

#include "engine/core/Log.hpp"
#include "game/staticdata/StaticTableLoads.hpp"
#include "game/staticdata/StaticTables.hpp"

namespace game {
namespace {

constexpr const char* kDefaultFolder = "CSV";

// Answers for a player model that is not bound yet: a new player's values, loudly.
class UnboundPlayerView : public StaticDataPlayerView {
 public:
  int GetTowerID() const override {
    Complain();
    return 0;
  }
  int GetHeroMantisTempleLevel() const override {
    Complain();
    return 1;
  }
  bool IsUnlockFunction(const std::string&) const override {
    Complain();
    return false;
  }

 private:
  static void Complain() { engine::Log::Error("static data: player view not bound"); }
};

}  // namespace

// Defined here once: inline in the header, every file that reads a table would build the
// constructors and destructors of them all.
#define MANTIS_DEFINE_TABLE(name) decltype(StaticDataInterface::name) StaticDataInterface::name;
MANTIS_STATIC_TABLES(MANTIS_DEFINE_TABLE)
#undef MANTIS_DEFINE_TABLE
TableTextSource StaticDataInterface::sSource;
std::string StaticDataInterface::sStaticDataPath = kDefaultFolder;

std::string LoadTableText(const std::string& csvName) {
  std::optional<std::string> text = StaticDataInterface::LoadCSVText(csvName);
  // A lost table would empty the player's collection on the next save: stop instead.
  if (!text || text->empty()) throw StaticDataError(csvName, 0, "", "the table text is missing or empty");
  return std::move(*text);
}

std::optional<std::string> StaticDataInterface::LoadCSVText(const std::string& csvName) {
  if (engine::Log::IsAllowed(engine::LogType::Log)) engine::Log::Info("csvName === " + csvName);
  std::optional<std::string> text;
  if (!sSource) return text;
  // One path buffer for every table of a load.
  static thread_local std::string path;
  path.assign(sStaticDataPath).append("/").append(csvName);
  text = sSource(path);
  // A table that a test group's folder lacks is read from the default folder.
  if ((!text || text->empty()) && sStaticDataPath != kDefaultFolder) text = sSource(std::string(kDefaultFolder) + "/" + csvName);
  return text;
}

CSVReader StaticDataInterface::LoadCSV(const std::string& csvName) {
  CSVReader reader;
  try {
    reader.LoadCSVFile(LoadCSVText(csvName));
  } catch (const StaticDataError& e) {
    throw e.InTable(csvName);
  }
  return reader;
}

void StaticDataInterface::Init(TableTextSource source, std::string staticDataPath) {
  sSource = std::move(source);
  sStaticDataPath = std::move(staticDataPath);
  try {
    for (int i = 0; i < int(table_loads::Index::kCount); ++i) table_loads::Load(i);
  } catch (...) {
    // Nothing half-loaded stays behind.
    Clear();
    throw;
  }
  engine::Log::Info("Common Static Data Init");
}

void StaticDataInterface::InitTranslation(TableTextSource source, std::string staticDataPath) {
  sSource = std::move(source);
  sStaticDataPath = std::move(staticDataPath);
  try {
    table_loads::Load(int(table_loads::Index::TranslationText));
  } catch (const StaticDataError&) {
    TranslationText.DeInit();
  }
}

void StaticDataInterface::Clear() {
#define MANTIS_CLEAR_TABLE(field) field.DeInit();
  MANTIS_STATIC_TABLES(MANTIS_CLEAR_TABLE)
#undef MANTIS_CLEAR_TABLE
  Task.mDataDes.clear();
  Unlock.ClearDescriptions();
  TalentLevel.mTalentNumWeightTemp.clear();
  TalentLevel.mTalentLevelWeightTemp.clear();
}

void StaticDataInterface::SetPlayerView(const StaticDataPlayerView* view) { sPlayerView = view; }

const StaticDataPlayerView& StaticDataInterface::Player() {
  static const UnboundPlayerView unbound;
  return sPlayerView ? *sPlayerView : unbound;
}

}  // namespace game
