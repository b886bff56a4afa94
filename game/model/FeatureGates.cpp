// Feature gates over the unlock table; they read the player record and never change it.
#include <charconv>
#include <string>

#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

// Empty or not a number reads 0.
int32_t CellInt(const std::string& s) {
  int32_t v = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole cell has to be a number: "12" reads 12, but "12a" and " 12" read 0, because parsing
  // must stop exactly at the end. A value too large for int32_t sets ec and also reads 0.
  return ec == std::errc() && ptr == s.data() + s.size() ? v : 0;
}

// A record at level 0 counts the same as no record, and so does an entry that holds a null
// pointer.
bool BuildOwned(int32_t buildID) {
  const auto* b = UserModel::Instance()->mMantisBuildInfos.Find(buildID);
  return b && *b && (*b)->buildLevel != 0;
}

}  // namespace

// An empty key means there is no gate, so it is open. A key without a row is closed and returns
// before the tip, so isShow has no effect there.
bool GameFunction::IsUnlockFunction(const std::string& key, bool isShow) {
  if (key.empty()) return true;
  const auto* row = StaticDataInterface::Unlock.GetUnlockValue(key);
  if (!row) return false;
  const UserModel& user = *UserModel::Instance();
  bool open = false;
  const int32_t parameter = CellInt(row->Parameter);
  switch (static_cast<UnlockFunticonType>(row->Type)) {
    // The chapter test is strict and the population test is not: with parameter 5, Level opens
    // from chapter 6, while PopulationLevel opens at level 5.
    case UnlockFunticonType::Level: open = user.mChapterID > parameter; break;
    case UnlockFunticonType::PopulationLevel: open = user.mPopulationLevel >= parameter; break;
    // A type not handled above stays closed, and with isShow its description is still shown.
    default: open = false;
  }
  if (!open && isShow) DialogManager::AddTipDialog(StaticDataInterface::Unlock.GetUnlockDescription(key));
  return open;
}

// Each use defines one gate with a fixed key. Gates that share a key open together, as
// IsUnlcokHeroMantis and IsUnlockBattleAuto do, so changing that unlock row moves both.
#define MANTIS_GATE(name, key) \
  bool GameFunction::name(bool isShow) { return IsUnlockFunction(key, isShow); }
MANTIS_GATE(IsUnlcokDrawCardHeroMantis, "MysteryCocoonUnlock")
MANTIS_GATE(IsUnlcokHeroMantis, "HeroMantisUnlock")
MANTIS_GATE(IsUnlockBattleAuto, "HeroMantisUnlock")
MANTIS_GATE(IsUnlcokSpecimen, "HerbariumUnlock")
MANTIS_GATE(IsUnlockSanXianGuiDong, "SanXianUnlock")
MANTIS_GATE(IsUnlcokOneByOne, "DuelUnlock")
MANTIS_GATE(IsUnlockOccupyLand, "OccupyUnlock")
MANTIS_GATE(IsUnlockOnHook, "OfflineRewardsUnlock")
MANTIS_GATE(IsUnlockToad, "ToadUnlock")
MANTIS_GATE(IsUnlockSign, "SignInUnlock")
MANTIS_GATE(IsUnlockDailyTask, "DailyTaskUnlock")
MANTIS_GATE(IsUnlockTreeHoles, "TreeHolesUnlock")
MANTIS_GATE(IsUnlockFeed, "FeedUnlock")
MANTIS_GATE(IsUnlockIntrude, "IntruderUnlock")
MANTIS_GATE(IsUnlockUnicornFairy, "UnicornFairyUnlock")
MANTIS_GATE(IsUnlockTrainEvent, "TrainEventUnlock")
MANTIS_GATE(IsUnlockCave, "EatTalentUnlock")
MANTIS_GATE(IsUnlockBattleAccelerate, "CombatSpeed")
MANTIS_GATE(IsUnlockAutoBreed, "AutoBreed")
MANTIS_GATE(IsUnlcokMantis, "MantisListUnlock")
MANTIS_GATE(IsUnlcokCatch, "CatchMantis")
MANTIS_GATE(IsUnlcokStrengthUp, "LevelUpUnlock")
MANTIS_GATE(IsUnlockAchievement, "MilestoneUnlock")
MANTIS_GATE(IsUnlcokHandbookUnlock, "HandbookUnlock")
MANTIS_GATE(IsUnlcokTalentTree, "TalentTree")
MANTIS_GATE(IsUnlcokmStrengthen, "StrengthenUnlock")
MANTIS_GATE(IsUnlcokmBuild, "BuildUnlock")
MANTIS_GATE(IsUnlcokDayDungeon, "DayDungeon")
MANTIS_GATE(IsUnlcokBossDungeon, "BossDungeon")
MANTIS_GATE(IsUnlcokTowerDungeon, "TowerDungeon")
#undef MANTIS_GATE

bool GameFunction::IsUnlockQuickSell() { return IsUnlockFunction("QuickBatchSale", false); }
bool GameFunction::IsUnlockVip() { return IsUnlockFunction("VIP", false); }
bool GameFunction::IsUnlockShop() { return IsUnlockFunction("FunctionShop", false); }
bool GameFunction::IsUnlockThreeDay() { return IsUnlockFunction("ThreeDayGift", false); }
bool GameFunction::IsUnlockFuntionPushTip() { return IsUnlockFunction("PayScroll", false); }

// Page 2 asks for the key "StrengthenLevelTab_2".
bool GameFunction::IsUnlcokStrengthPage(int32_t pageIndex, bool isShow) {
  return IsUnlockFunction("StrengthenLevelTab_" + std::to_string(pageIndex), isShow);
}
// Either gate is enough. The specimen gate is asked silently, so a closed market gives one tip at
// most, the one for its own key.
bool GameFunction::IsUnlockMarket(bool isShow) {
  return IsUnlcokSpecimen(false) || IsUnlockFunction("JiShiUnlock", isShow);
}
// Inverted on purpose of the key: the guide shows while "BreedSoftBoot" is closed, which includes
// the case of no row, and stops once it opens.
bool GameFunction::IsShowBreedGuide() { return !IsUnlockFunction("BreedSoftBoot", false); }
// A player with the ad-free perk never gets the half price, whatever the unlock row says.
bool GameFunction::IsUnlockAdsHalfPrice() { return !IsBuyFreeAdsVip() && IsUnlockFunction("AdsVipHalfUnlock", false); }
// This gate and the butterfly one follow the building alone; the flag is ignored, so they never
// tip.
bool GameFunction::IsUnlockSnail(bool) { return BuildOwned(5); }
bool GameFunction::IsUnlockButterfly(bool) { return BuildOwned(7); }
// The building decides here, not an unlock row, so the tip is a fixed text and not a table
// description.
bool GameFunction::IsUnlcokSupportSkill(bool isShow) {
  if (BuildOwned(6)) return true;
  if (isShow) DialogManager::AddTipDialog("稻草人1級解鎖");
  return false;
}
// Leaf has no unlock key and is always open; a prop type without a case is closed and gives no
// tip.
bool GameFunction::IsUnlcokCurreyNotEnoughAd(int32_t propType, bool isShow) {
  switch (static_cast<PropType>(propType)) {
    case PropType::Gold: return IsUnlockFunction("ADGoldInsufficient", isShow);
    case PropType::Leaf: return true;
    case PropType::Exp: return IsUnlockFunction("ADExpInsufficient", isShow);
    case PropType::SkipBreedEgg: return IsUnlockFunction("SkipBreedEggAds", isShow);
    case PropType::Diamond: return IsUnlockFunction("ADDiamondInsufficient", isShow);
    case PropType::GodExp: return IsUnlockFunction("ADGodExpInsufficient", isShow);
    default: return false;
  }
}
// Only the length of the returned list matters here. The query takes the key prefix, the bounds 1
// and 8 and the player's chapter.
int32_t GameFunction::GetUnlockAutoBreedCount() {
  return static_cast<int32_t>(
      StaticDataInterface::Unlock.GetUnlockValues("AutoBreedSlot_", 1, 8, UserModel::Instance()->mChapterID).size());
}
bool GameFunction::GetIsUnlockWareIndex(int32_t index) {
  return IsUnlockFunction("AutoBreedSlot_" + std::to_string(index), false);
}

// The player view the table queries use asks silently.
bool UserModel::IsUnlockFunction(const std::string& unlockKey) const {
  return GameFunction::IsUnlockFunction(unlockKey, false);
}

}  // namespace game
