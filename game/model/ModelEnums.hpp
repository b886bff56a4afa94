// Enumerations stored in the player record; their numbers are the saved values.
#pragma once
#include <array>
#include <cstdint>

namespace game {

enum class MantisPlace : int32_t { None = 0, TreeHole = 1, Breed = 2 };
// The numbers rise with a task's progress, and Received stands apart from Completed, so a finished
// task and a collected one are different saved states.
enum class TaskStatus : int32_t { None = 0, Pending = 1, Completed = 2, Received = 3 };
// There is no None here: 0 is Appear, so a zero-initialised field already means that state.
enum class AdsBoxStatus : int32_t { Appear = 0, Hide = 1 };
enum class ShowRewardEffectType : int32_t { None = 0, Fly = 1, Slip = 2 };
// The Prop table's Type column; 101 to 105 and 400 are bundles that expand into other goods.
enum class PropType : int32_t {
  // The numbers have gaps, jumping from 8 to 101 and from 105 to 300, so a value cannot serve as
  // an array index.
  None = 0, Gold = 1, Leaf = 2, Exp = 3, MantisSoul = 4, DiamondGod = 5, SkipBreedEgg = 6, Diamond = 7, GodExp = 8,
  TimeGold = 101, TimeDiamond = 102, TimeLeaf = 103, TimeExp = 104, TimeGodExp = 105, StatuePart = 300,
  HeroMantisSui = 301, RandomMantis = 400
};
enum class UnlockFunticonType : int32_t { None = 0, Level = 1, PopulationLevel = 2, Vip = 3 };
// The values of PushType and of the push triggers.
enum class GiftPushType : int32_t {
  // The values fall into ranges by hundreds, 101 to 104, 201 to 205 and 301 to 302, so a new entry
  // should take a free number inside its range.
  None = 0,
  Gold_Not_Enough = 101,
  Wood_Not_Enough = 102,
  Food_Not_Enough = 103,
  Technology_Not_Enough = 104,
  Gift_Unlock = 201,
  First_Day_Login = 202,
  PassChapter = 203,
  BattleLose = 204,
  Gift_Buy = 205,
  Click_Battle_Scale = 301,
  Click_Auto_Battle = 302,
};
// How a PayShop offer is paid (CurrencyType), its group (GiftType) and the perk kinds.
enum class ShopCurrencyType : int32_t { None = 0, Dollar = 1, Diamond = 2, Gold = 3 };
enum class PayShopGiftType : int32_t {
  None = 0, VIP = 1, ThreeDay = 2, Goods = 3, Chapter = 4, Diamond = 5,
  Free = 1001, DivineGiftPack = 1002, UpStarGiftPack = 1003, TempleEnergy = 1004
};
enum class VipType : int32_t {
  // These are plain numbers, not bit flags. RemoveAD with Breed happens to give 1 + 2 = 3, but 1 +
  // 4 = 5 is the entry for all three perks, so test by comparing and not with a bit mask.
  None = 0, RemoveAD = 1, Breed = 2, RemoveAD_Breed = 3, ResourceCard = 4, RemoveAD_Breed_ResourceCard = 5,
  RemoveADHalfPrice = 6
};
// Free is 0, so a zero-initialised slot is usable, not locked.
enum class SpecimenSlotStatue : int32_t { Free = 0, Use = 1, Lock = 2 };
enum class MantisPartType : int32_t { None = 0, Head = 1, Claw = 2, Body = 3, Wing = 4 };
enum class StrengthPageGroupType : int32_t { None = 0, Breed = 1, Battle = 2, Pet = 3, Other = 4 };
enum class StrengthType : int32_t {
  // The body part entries do not follow MantisPartType: Body is 1001 here but 3 there, and
  // subtracting 1000 would give 1, which is Head. Converting between the two needs an explicit
  // mapping.
  None = 0, Hp = 1, Attack = 2, OnWarCount = 3, Sell = 4, OfflineTime = 5, BreedSlot = 6, TreeHoleSlot = 7,
  DriveAwayEnemyPower = 8, UnicornBeetle = 9, Snail = 10, FoodLimit = 11, FoodRecovery = 12, GoldDrops = 13,
  MoltCount = 14, Butterfly = 15, Ladybug = 16, Cicada = 17, Body = 1001, Claw = 1002, Head = 1003, Wings = 1004
};
enum class QualityType : int32_t {
  // Declared from high to low, although the numbers themselves rise with the name, so comparing
  // values ranks Q107 above Q100.
  None = 0, Q107 = 107, Q106 = 106, Q105 = 105, Q104 = 104, Q103 = 103, Q102 = 102, Q101 = 101, Q100 = 100
};
enum class MantisCareerType : int32_t { None = 0, Warrior = 1, Guard = 2, Shooter = 3 };
// The TaskType column of the task tables; 24 is not used.
enum class TaskType : int32_t {
  // The numbers must match the table column, so new types need unused values. Heroes.cpp raises
  // HasHeroManitsLvCount both when a hero is added and when one gains a level.
  None = 0, GameLevelID = 1, BreedOnce = 2, SellOnce = 3, GamelevelOnce = 4, FeedOnce = 5, PickUpOnce = 6,
  DefeatOnce = 7, SampleCount = 8, StrengthUpLevelID = 9, StrengthUpLevelOnce = 10, AdsOnce = 11, OnHookOnce = 12,
  HasQualityMantisCount = 13, HasHeroManitsLvCount = 14, StrengthMantisTalentCount = 15, OpenDardCardCount = 16,
  FinishSpecimentCount = 17, DoingSpecimentCount = 18, FinishedSanYuanCount = 19, GetButterflyExpCount = 20,
  TalentInheritCount = 21, OneByOnePassChapter = 22, OccupyChapter = 23, MantisBreedScore = 25,
  StrengthTotalLevel = 26, BuildTotalLevel = 27, BuildLevel = 28, PopulationLevel = 29, BossDungeonOnce = 30,
  MantisMoltOnce = 31, TotemLevel = 32, TowerDungeonOnce = 33
};
enum class CalculationType : int32_t { None = 0, Add = 1, Decrease = 2, Equal = 3 };

// Every value in declaration order (the repairs add missing ones in this order).
inline constexpr std::array<StrengthType, 22> kAllStrengthTypes = {
    StrengthType::None, StrengthType::Hp, StrengthType::Attack, StrengthType::OnWarCount, StrengthType::Sell,
    StrengthType::OfflineTime, StrengthType::BreedSlot, StrengthType::TreeHoleSlot,
    StrengthType::DriveAwayEnemyPower, StrengthType::UnicornBeetle, StrengthType::Snail,
    StrengthType::FoodLimit, StrengthType::FoodRecovery, StrengthType::GoldDrops, StrengthType::MoltCount,
    StrengthType::Butterfly, StrengthType::Ladybug, StrengthType::Cicada, StrengthType::Body,
    StrengthType::Claw, StrengthType::Head, StrengthType::Wings};
// The size is written by hand and must grow with the enum. Too many entries fail to compile, but
// too few compile and fill the rest with 0, which is None.
inline constexpr std::array<StrengthPageGroupType, 5> kAllStrengthPageGroupTypes = {
    StrengthPageGroupType::None, StrengthPageGroupType::Breed, StrengthPageGroupType::Battle,
    StrengthPageGroupType::Pet, StrengthPageGroupType::Other};

}  // namespace game
