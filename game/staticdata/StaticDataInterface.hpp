// The holder of every static table: created empty, filled once at start-up, read-only afterwards.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/staticdata/CSVReader.hpp"
#include "game/staticdata/StaticDataError.hpp"
#include "game/staticdata/StaticDataPlayerView.hpp"
#include "game/staticdata/StaticUnusedRows.hpp"

namespace game {

// The tables, each defined in its own header: include the ones a file reads
// (game/staticdata/StaticTables.hpp includes them all).
class StaticAdsCountReward;
class StaticAttribute;
class StaticBattlePass;
class StaticBreedList;
class StaticBuild;
class StaticCareerAttrTemplate;
class StaticCatch;
class StaticChapter;
class StaticChapterParagraph;
class StaticConfig;
class StaticDrawCard;
class StaticDrawCardList;
class StaticDungeon;
class StaticDungeonType;
class StaticEnemy;
class StaticFormation;
class StaticGuide;
class StaticHeroManitisFightPower;
class StaticHeroMantisTemple;
class StaticHeroMantisTotem;
class StaticIntruder;
class StaticIntruderLevel;
class StaticMantisBodyParts;
class StaticMantisBreed;
class StaticMantisEgg;
class StaticMantisEvent;
class StaticMantisGrows;
class StaticMantisHero;
class StaticMantisHeroLevel;
class StaticMantisHeroStar;
class StaticMantisSorce;
class StaticMantisType;
class StaticMiniGameSanXian;
class StaticPayShop;
class StaticPopulationLevel;
class StaticProp;
class StaticPublicAttribute;
class StaticQuality;
class StaticRestrictions;
class StaticSevenDayTaskReward;
class StaticSignIn;
class StaticSkill;
class StaticStrengthenLevel;
class StaticSupportLevel;
class StaticTalent;
class StaticTalentGroup;
class StaticTalentLevel;
class StaticTask;
class StaticThreeDayGift;
class StaticTowerDayReward;
class StaticTranslationText;
class StaticUnlock;

// Where table texts come from: the text asset at a path such as "CSV/Chapter", or none when the
// asset does not exist. Start-up binds it to the resource manager; tests bind fixture texts.
using TableTextSource = std::function<std::optional<std::string>(const std::string& path)>;

// The holder fields in loading order (Unlock reads TranslationText, Chapter and PopulationLevel).
#define MANTIS_STATIC_TABLES(X) \
  X(Configs) \
  X(Guide) \
  X(Props) \
  X(StrengthenLevel) \
  X(Task) \
  X(Chapter) \
  X(MantisBodyParts) \
  X(ManTisEgg) \
  X(MantisType) \
  X(Quality) \
  X(CareerAttrTemplate) \
  X(SignIn) \
  X(SevenDayTaskReward) \
  X(Talent) \
  X(Formation) \
  X(Intruder) \
  X(IntruderLevel) \
  X(AdsCountReward) \
  X(Enemy) \
  X(MantisBreed) \
  X(MantisEvent) \
  X(ChapterParagraph) \
  X(TalentGroup) \
  X(PublicAttribute) \
  X(MantisHero) \
  X(MantisHeroLevel) \
  X(MantisHeroStar) \
  X(DrawCard) \
  X(MiniGameSanXian) \
  X(MantisGrows) \
  X(DrawCardList) \
  X(Restrictions) \
  X(CatchMantis) \
  X(TalentLevel) \
  X(SupportLevel) \
  X(Skill) \
  X(TranslationText) \
  X(PayShop) \
  X(ThreeDayGift) \
  X(PopulationLevel) \
  X(Build) \
  X(DungeonType) \
  X(Dungeon) \
  X(TowerDayReward) \
  X(HeroMantisTotem) \
  X(HeroMantisTemple) \
  X(BattlePass) \
  X(Unlock) \
  X(Attribute) \
  X(MantisScore) \
  X(HeroMantisFightPower) \
  X(BreedList)

class StaticDataInterface {
 public:
  static StaticConfig Configs;
  static StaticGuide Guide;
  static StaticProp Props;
  static StaticStrengthenLevel StrengthenLevel;
  static StaticTask Task;
  static StaticChapter Chapter;
  static StaticMantisBodyParts MantisBodyParts;
  static StaticMantisEgg ManTisEgg;
  static StaticMantisType MantisType;
  static StaticQuality Quality;
  static StaticCareerAttrTemplate CareerAttrTemplate;
  static StaticSignIn SignIn;
  static StaticSevenDayTaskReward SevenDayTaskReward;
  static StaticTalent Talent;
  static StaticFormation Formation;
  static StaticIntruder Intruder;
  static StaticIntruderLevel IntruderLevel;
  static StaticAdsCountReward AdsCountReward;
  static StaticEnemy Enemy;
  static StaticMantisBreed MantisBreed;
  static StaticMantisEvent MantisEvent;
  static StaticChapterParagraph ChapterParagraph;
  static StaticTalentGroup TalentGroup;
  static StaticPublicAttribute PublicAttribute;
  static StaticMantisHero MantisHero;
  static StaticMantisHeroLevel MantisHeroLevel;
  static StaticMantisHeroStar MantisHeroStar;
  static StaticDrawCard DrawCard;
  static StaticMiniGameSanXian MiniGameSanXian;
  static StaticMantisGrows MantisGrows;
  static StaticDrawCardList DrawCardList;
  static StaticRestrictions Restrictions;
  static StaticCatch CatchMantis;
  static StaticTalentLevel TalentLevel;
  static StaticSupportLevel SupportLevel;
  static StaticSkill Skill;
  static StaticTranslationText TranslationText;
  static StaticPayShop PayShop;
  static StaticThreeDayGift ThreeDayGift;
  static StaticPopulationLevel PopulationLevel;
  static StaticBuild Build;
  static StaticDungeonType DungeonType;
  static StaticDungeon Dungeon;
  static StaticTowerDayReward TowerDayReward;
  static StaticHeroMantisTotem HeroMantisTotem;
  static StaticHeroMantisTemple HeroMantisTemple;
  static StaticBattlePass BattlePass;
  static StaticUnlock Unlock;
  static StaticAttribute Attribute;
  static StaticMantisSorce MantisScore;
  static StaticHeroManitisFightPower HeroMantisFightPower;
  static StaticBreedList BreedList;

  // Loads every table in order from staticDataPath ("CSV", or "CSV_" + the A/B group), a table
  // that folder lacks from "CSV". Throws StaticDataError, with every table emptied again, for a
  // missing or empty table text or any malformed text; start-up must stop then.
  static void Init(TableTextSource source, std::string staticDataPath = "CSV");
  // Loads only the translation table, from the same folders: the login runs before Init, and
  // its tips are shown through this table. A table that does not load stays empty (Init names
  // the fault when start-up reaches it).
  static void InitTranslation(TableTextSource source, std::string staticDataPath = "CSV");
  // Reads one table text through the bound source (falling back to "CSV/"), into a reader.
  static CSVReader LoadCSV(const std::string& csvName);
  // The same text unparsed; none when no source is bound or the asset does not exist.
  static std::optional<std::string> LoadCSVText(const std::string& csvName);
  static void PreInit() {}
  static void Deinit() {}
  // Empties every table.
  static void Clear();

  // The read-only player state that three queries read; bound by the player model.
  static void SetPlayerView(const StaticDataPlayerView* view);
  static const StaticDataPlayerView& Player();

 private:
  static TableTextSource sSource;
  static std::string sStaticDataPath;
  static inline const StaticDataPlayerView* sPlayerView = nullptr;
};

}  // namespace game
