#include "game/staticdata/StaticConfig.hpp"

namespace game {
namespace {

enum class ReadAs { Int, Long, Float, IntList, LongList, FloatList };

struct KnownKey {
  const char* key;
  ReadAs as;
};

// Every numeric key the game reads; a key read as two types is listed as the stricter one.
constexpr KnownKey kKnownKeys[] = {
    {"StartGold", ReadAs::Long}, {"StartExp", ReadAs::Long}, {"StartLeaf", ReadAs::Long},
    {"StartGameLevelID", ReadAs::Int}, {"CardDrawCDTime", ReadAs::Long}, {"FirstEggTime", ReadAs::Int},
    {"FreeSkipTime", ReadAs::Long}, {"ADAptitudeEggPR", ReadAs::Float}, {"ADAptitudeEggPR_IAP_user", ReadAs::Float},
    {"ADAptitudeEggPRLayering", ReadAs::Float}, {"ADAptitudeEggCD", ReadAs::Long}, {"ADEvolveEggPR", ReadAs::Float},
    {"ADEvolveEggPR_IAP_User", ReadAs::Float}, {"ADEvolveEggPRLayering", ReadAs::Float},
    {"ADEvolveEggCD", ReadAs::Long}, {"BuWenDingBreedMantis1AddedAptitude", ReadAs::Float},
    {"HelperMaxTime", ReadAs::Long}, {"HelperSingleTime", ReadAs::LongList}, {"ATKAptitudeRatio", ReadAs::Float},
    {"QualityAddition", ReadAs::Float}, {"MantisUnitsAddition", ReadAs::FloatList},
    {"GrowsPowerBonus", ReadAs::FloatList}, {"TalentPowerBonus", ReadAs::FloatList},
    {"ADHeroLookPower", ReadAs::Float}, {"MaxHunger", ReadAs::Float}, {"TalentMaxLevel", ReadAs::Int},
    {"TalentInheritProbability", ReadAs::Float}, {"HungerTimeDecrease", ReadAs::Float},
    {"HungerBreedDecrease", ReadAs::Float}, {"HungerFoodRecover", ReadAs::Float},
    {"BreedSceneGoldCount", ReadAs::Int}, {"BreedSceneGoldRatio", ReadAs::Float},
    {"SceneGoldImpairment", ReadAs::Float}, {"BasePickTime", ReadAs::Float}, {"IntruderTime", ReadAs::FloatList},
    {"ADGoldInadequate", ReadAs::Float}, {"ADDiamondInadequate", ReadAs::Float}, {"ADExpInadequate", ReadAs::Float},
    {"ADGodExpInadequate", ReadAs::Float}, {"ADLeafInadequate", ReadAs::Float},
    {"ADSkipTimeInadequate", ReadAs::Long}, {"ADGoldInadequateCount", ReadAs::Int},
    {"ADSkipTimeInadequateCount", ReadAs::Int}, {"Diamond_God_AD_Count", ReadAs::Long},
    {"ADRewardGold", ReadAs::Int}, {"ADRewardDiamond", ReadAs::Int}, {"ADRewardTime", ReadAs::Long},
    {"ADRedeemMantisCount", ReadAs::Int}, {"ADSpecimenCount", ReadAs::Int}, {"CatchFreeTimes", ReadAs::Int},
    {"CatchAdsTimes", ReadAs::Int}, {"CatchAllDownTime", ReadAs::Int}, {"CatchEndOffTime", ReadAs::Int},
    {"CatchVoiceCount", ReadAs::Int}, {"CatchVoiceNumber", ReadAs::Int}, {"SanXianCount", ReadAs::Int},
    {"SanXianMaxADCount", ReadAs::Int}, {"DungeonExtraTimes_Ads", ReadAs::Int},
    {"DungeonExtraTimes_Diamond", ReadAs::Int}, {"DungeonExtraTimes_Diamond_Cost", ReadAs::Long},
    {"MinTimeReceiveOnhookReward", ReadAs::Int}, {"ButterflyOutputTime", ReadAs::Long},
    {"CardDrawMaxCount", ReadAs::Int}, {"EventPointMax", ReadAs::Int}, {"EventPointCD", ReadAs::Int},
    {"EventTriggerCD", ReadAs::Int}, {"EventTriggerCD_IAP_User", ReadAs::Int}, {"EventMaxCount", ReadAs::Int},
    {"HeroMantisAppoint", ReadAs::Int}, {"MantisHeroAppointNeed", ReadAs::IntList},
    {"GodTalentRefreshCost", ReadAs::LongList}, {"HeroMantisTempleExpProductionPct", ReadAs::Float},
    {"HeroMantisTempleExpLimitPct", ReadAs::Float}, {"ScarecrowHP", ReadAs::Float},
    {"ScarecrowBattleRatio", ReadAs::Float},
};

template <class T, class F>
std::vector<T> StrictList(std::string_view text, F&& parse) {
  std::vector<T> out;
  cell::ForEachPiece(text, ';', [&](std::string_view p) { out.push_back(parse(p)); });
  return out;
}

}  // namespace

bool StaticConfig::Init() {
  KeyedTable::Init();
  try {
    for (const KnownKey& k : kKnownKeys) {
      switch (k.as) {
        case ReadAs::Int: GetIntDataById(k.key); break;
        case ReadAs::Long: GetLongDataById(k.key); break;
        case ReadAs::Float: GetFloatDataById(k.key); break;
        case ReadAs::IntList: GetIntArrayDataById(k.key); break;
        case ReadAs::LongList: GetLongArrayDataById(k.key); break;
        case ReadAs::FloatList: GetFloatArrayDataById(k.key); break;
      }
    }
  } catch (...) {
    DeInit();
    throw;
  }
  return true;
}

template <class F>
auto StaticConfig::Strict(std::string_view id, F&& parse) const {
  const Static_Config_t* row = Find(id);
  std::string_view value = row ? std::string_view(row->Value) : std::string_view();
  try {
    return parse(value);
  } catch (const CellError& e) {
    throw StaticDataError(Name(), 0, "Value of key " + std::string(id), e.what());
  }
}

std::string StaticConfig::GetDataById(std::string_view id) const {
  const Static_Config_t* row = Find(id);
  return row ? row->Value : std::string();
}

int StaticConfig::GetIntDataById(std::string_view id) const {
  return Strict(id, [](std::string_view v) { return v.empty() ? 0 : cell::StrictInt(v); });
}

float StaticConfig::GetFloatDataById(std::string_view id) const {
  return Strict(id, [](std::string_view v) { return v.empty() ? 0.f : cell::StrictFloat(v); });
}

int64_t StaticConfig::GetLongDataById(std::string_view id) const {
  return Strict(id, [](std::string_view v) { return v.empty() ? int64_t{0} : cell::StrictLong(v); });
}

IntList StaticConfig::GetIntArrayDataById(std::string_view id) const {
  return Strict(id, [](std::string_view v) { return StrictList<int>(v, cell::StrictInt); });
}

LongList StaticConfig::GetLongArrayDataById(std::string_view id) const {
  return Strict(id, [](std::string_view v) { return StrictList<int64_t>(v, cell::StrictLong); });
}

FloatList StaticConfig::GetFloatArrayDataById(std::string_view id) const {
  return Strict(id, [](std::string_view v) { return StrictList<float>(v, cell::StrictFloat); });
}

StringList StaticConfig::GetStringArrayDataById(std::string_view id) const {
  const Static_Config_t* row = Find(id);
  return row ? cell::ToStrings(row->Value) : StringList{};
}

}  // namespace game
