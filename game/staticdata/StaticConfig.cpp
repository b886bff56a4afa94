/*
 * Parses the listed numeric settings once at load and answers typed reads from those results. Init
 * walks a fixed key list and calls the public getters while the cache is empty, so each value
 * takes the same strict path as a later uncached read. Afterwards a getter asks ParsedOf first and
 * falls back to Strict when the key is unlisted or was parsed in another type. Cached slots are
 * matched to rows by position, so rows and slots must be filled and emptied together.
 */
#include "game/staticdata/StaticConfig.hpp"

namespace game {
namespace {

// Each value needs its own case in Init, with a matching getter, Form bit and Parsed member.
enum class ReadAs { Int, Long, Float, IntList, LongList, FloatList };

// A key listed here is parsed during Init; an unlisted one is parsed on every read, and a
// malformed value then throws only at that read.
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

// Splits at ';' and parses piece by piece, so "10;20" gives {10, 20}. One bad piece throws out of
// the whole call and no partial list is returned.
template <class T, class F>
std::vector<T> StrictList(std::string_view text, F&& parse) {
  std::vector<T> out;
  cell::ForEachPiece(text, ';', [&](std::string_view p) { out.push_back(parse(p)); });
  return out;
}

}  // namespace

bool StaticConfig::Init() {
  // Must come before the getter calls below: with no slots ParsedOf finds nothing, so they parse
  // the new text instead of returning values from an earlier load.
  mParsed.clear();
  KeyedTable::Init();
  // One slot per row, kept local until every key has parsed, so the getters never see a
  // half-filled cache.
  std::vector<Parsed> parsed(mDatas.size());
  try {
    for (const KnownKey& k : kKnownKeys) {
      const Static_Config_t* row = Find(std::string_view(k.key));
      // The distance from the first row is the slot index, which relies on the rows being
      // contiguous. A missing key has no slot, yet its getter still runs; a scalar one yields 0
      // without throwing.
      Parsed* slot = row ? &parsed[static_cast<size_t>(row - mDatas.Rows().data())] : nullptr;
      switch (k.as) {
        case ReadAs::Int: {
          int v = GetIntDataById(k.key);
          // The comma keeps both assignments under the if. The form bit records which member holds
          // a real value, since an untouched member is also 0 or empty.
          if (slot) slot->i = v, slot->forms |= Parsed::kInt;
          break;
        }
        case ReadAs::Long: {
          int64_t v = GetLongDataById(k.key);
          if (slot) slot->l = v, slot->forms |= Parsed::kLong;
          break;
        }
        case ReadAs::Float: {
          float v = GetFloatDataById(k.key);
          if (slot) slot->f = v, slot->forms |= Parsed::kFloat;
          break;
        }
        case ReadAs::IntList: {
          IntList v = GetIntArrayDataById(k.key);
          if (slot) slot->ints = std::move(v), slot->forms |= Parsed::kIntList;
          break;
        }
        case ReadAs::LongList: {
          LongList v = GetLongArrayDataById(k.key);
          if (slot) slot->longs = std::move(v), slot->forms |= Parsed::kLongList;
          break;
        }
        case ReadAs::FloatList: {
          FloatList v = GetFloatArrayDataById(k.key);
          if (slot) slot->floats = std::move(v), slot->forms |= Parsed::kFloatList;
          break;
        }
      }
    }
  } catch (...) {
    // Drops the rows too, so a failed load leaves neither rows nor slots, then passes the error on
    // to the caller.
    DeInit();
    throw;
  }
  // From here the slot count equals the row count, which is what switches the getters over to the
  // cached values.
  mParsed = std::move(parsed);
  return true;
}

void StaticConfig::DeInit() {
  KeyedTable::DeInit();
  mParsed.clear();
}

// Gives null for a missing row, for a cache that does not fit the rows, or for a value not parsed
// in the requested form. A key parsed as Long has forms 2; asking for kInt tests 2 & 1 = 0, so the
// caller parses the text instead. The row must point into mDatas, because its position is the
// index.
const StaticConfig::Parsed* StaticConfig::ParsedOf(const Static_Config_t* row, uint8_t form) const {
  if (!row || mParsed.size() != mDatas.size()) return nullptr;
  const Parsed& p = mParsed[static_cast<size_t>(row - mDatas.Rows().data())];
  return p.forms & form ? &p : nullptr;
}

// Hands the value text to parse, or an empty view for a missing key. The return type is deduced,
// so this body must stay above the getters that use it.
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

// An empty value gives 0 before the strict parser is reached, so callers cannot tell a missing
// key, an empty value and a written 0 apart.
int StaticConfig::GetIntDataById(std::string_view id) const {
  if (const Parsed* p = ParsedOf(Find(id), Parsed::kInt)) return p->i;
  return Strict(id, [](std::string_view v) { return v.empty() ? 0 : cell::StrictInt(v); });
}

float StaticConfig::GetFloatDataById(std::string_view id) const {
  if (const Parsed* p = ParsedOf(Find(id), Parsed::kFloat)) return p->f;
  return Strict(id, [](std::string_view v) { return v.empty() ? 0.f : cell::StrictFloat(v); });
}

int64_t StaticConfig::GetLongDataById(std::string_view id) const {
  if (const Parsed* p = ParsedOf(Find(id), Parsed::kLong)) return p->l;
  return Strict(id, [](std::string_view v) { return v.empty() ? int64_t{0} : cell::StrictLong(v); });
}

// Returns a copy of the cached list on each call, so a loop should keep the result instead of
// calling again.
IntList StaticConfig::GetIntArrayDataById(std::string_view id) const {
  if (const Parsed* p = ParsedOf(Find(id), Parsed::kIntList)) return p->ints;
  return Strict(id, [](std::string_view v) { return StrictList<int>(v, cell::StrictInt); });
}

LongList StaticConfig::GetLongArrayDataById(std::string_view id) const {
  if (const Parsed* p = ParsedOf(Find(id), Parsed::kLongList)) return p->longs;
  return Strict(id, [](std::string_view v) { return StrictList<int64_t>(v, cell::StrictLong); });
}

FloatList StaticConfig::GetFloatArrayDataById(std::string_view id) const {
  if (const Parsed* p = ParsedOf(Find(id), Parsed::kFloatList)) return p->floats;
  return Strict(id, [](std::string_view v) { return StrictList<float>(v, cell::StrictFloat); });
}

// Text lists have no cached form: the value is split again on each call, and a missing key gives
// an empty list.
StringList StaticConfig::GetStringArrayDataById(std::string_view id) const {
  const Static_Config_t* row = Find(id);
  return row ? cell::ToStrings(row->Value) : StringList{};
}

}  // namespace game
