// Attribute codes shared by the whole game: base codes T below 10000 and their five part codes
// T * 100 + n (1 base, 2 flat add, 3 percent, 4 final flat add, 5 final percent).
#pragma once
#include <cstdint>

namespace game {

// One X(name, code) entry for each base attribute. The list stays defined after this header, so
// other code can expand it with its own X. A code has to lie from 101 to 9999 and be new to the
// list: its parts then start at 10101, above Max, and cannot meet a base code, whereas code 99
// would give a part 9901 in the base range.
#define MANTIS_BASE_ATTRIBUTES(X)                                                                 \
  X(Attack, 101) X(MaxHp, 201) X(Hp, 202) X(AttackSpeed, 203) X(MagicPower, 204) X(Armor, 205)    \
  X(MagicResistance, 206) X(CurHunger, 207) X(MaxHunger, 208) X(MaxOffLineTime, 209)             \
  X(ActiveBattleTalentNum, 303) X(MaxRage, 311) X(CurRage, 312) X(RageRecoveryTime, 313)         \
  X(RageRecoveryKill, 314) X(RageRecoveryOnhurt, 316) X(CanCarryEquipNum, 330)                   \
  X(CabinLeafProduction, 401) X(MantisCreateGold, 402) X(MantisEggMatureAccelerate, 403)         \
  X(SnailPickUpSpeed, 404) X(SupportSkillEffect, 405) X(ButterflyCreateExp, 406)                 \
  X(MantisAttackAdd, 407) X(MantisHpAdd, 408) X(TempleExpProduction, 409) X(TempleExpLimit, 410) \
  X(ExpProduction, 411) X(CritProbability, 501) X(CritDamageAddition, 502) X(Mp, 600)            \
  X(MaxMp, 601) X(MpRecovery, 604) X(MpOnhurtAddFixed, 611) X(MpOnhurtAddPercent, 612)           \
  X(CommonDamageAddition, 701) X(AceDamageAddition, 705) X(CommonEnemyAddition, 801)             \
  X(BossEnemyAddition, 802) X(EliteEnemyAddition, 803) X(LowerEnemyAddition, 804)                \
  X(CommonDamageReduce, 901) X(BossEnemyDamageReduce, 902) X(LowerEnemyDamageReduce, 903)        \
  X(EliteEnemyDamageReduce, 904) X(AceEffectBaseDamage, 1001) X(AceEffectNum, 1002)              \
  X(AceEffectSize, 1003) X(AceEffectDuration, 1004) X(AceEffectSpeed, 1005)                      \
  X(AceEffectDamageAddition, 1006) X(AceEffectRepelDis, 1007) X(AceEffectReleaseInterval, 1008)  \
  X(AceEffectHurtInterval, 1009) X(AttackCoolDownValue, 1013) X(AttackCoolDownTimer, 1014)       \
  X(DiscountProbability, 4001) X(DiscountValue, 4002) X(TreasureSellDiscount, 4003)              \
  X(TreasureCanHaveNum, 4004) X(TreasureCanBuyNum, 4005) X(TreasureQuality1WeightAdd, 4006)      \
  X(TreasureQuality2WeightAdd, 4007) X(TreasureQuality3WeightAdd, 4008)                          \
  X(TreasureQuality4WeightAdd, 4009) X(TreasureQuality5WeightAdd, 4010)                          \
  X(TreasureShopRefreshMoney, 4011) X(TreasureStar2AppearProbability, 4012)                      \
  X(TreasureStar3AppearProbability, 4013) X(TreasureStar4AppearProbability, 4014)                \
  X(TreasureStar5AppearProbability, 4015) X(TreasureDropValue, 4016)                             \
  X(TreasureDropProbability, 4017) X(TreasureInitialMoney, 4018)                                 \
  X(TreasureWaveStartAddMoney, 4019) X(MoveSpeed, 9001) X(Shape, 9002) X(CurLevel, 9003)         \
  X(MaxLevel, 9004) X(CurExp, 9005) X(MaxExp, 9006) X(CurStar, 9007) X(MaxStar, 9008)

// X(Attack, 101) becomes Attack = 101, AttackBase = 10101, AttackAdd = 10102, AttackPct = 10103,
// AttackFinalAdd = 10104 and AttackFinalPct = 10105. Going back, part / 100 gives the base and
// part % 100 the kind. The code is multiplied without parentheses, so pass a plain number and no
// expression. The closing comma lets the next entry follow directly.
#define MANTIS_ATTRIBUTE_WITH_PARTS(name, code) \
  name = code, name##Base = code * 100 + 1, name##Add = code * 100 + 2, name##Pct = code * 100 + 3, \
  name##FinalAdd = code * 100 + 4, name##FinalPct = code * 100 + 5,

// The fixed underlying type makes every int32_t a valid value, even one without an enumerator,
// such as 21001. Several names here share a value, and two such names cannot both be case labels
// of one switch.
enum class AttributeType : int32_t {
  MANTIS_BASE_ATTRIBUTES(MANTIS_ATTRIBUTE_WITH_PARTS)
  // Two bases whose part names were given the values of MaxOffLineTime's parts; the rules that
  // total them go by code arithmetic (21001.. and 21101.. collect under 210 and 211).
  MantisSellExpPercent = 210,
  MantisSellExpPercentBase = 20901, MantisSellExpPercentAdd = 20902, MantisSellExpPercentPct = 20903,
  MantisSellExpPercentFinalAdd = 20904, MantisSellExpPercentFinalPct = 20905,
  MantisFallGoldPercent = 211,
  MantisFallGoldPercentBase = 20901, MantisFallGoldPercentAdd = 20902, MantisFallGoldPercentPct = 20903,
  MantisFallGoldPercentFinalAdd = 20904, MantisFallGoldPercentFinalPct = 20905,
  // Shares its code and parts with CurHunger.
  AttackRange = 207,
  // Equal to the CurHunger parts, 207 * 100 + n, so a map keyed by AttributeType has a single
  // entry for both names.
  AttackRangeBase = 20701, AttackRangeAdd = 20702, AttackRangePct = 20703, AttackRangeFinalAdd = 20704,
  AttackRangeFinalPct = 20705,
  // Divides the two ranges: the highest base listed is 9008 and the lowest part is 10101.
  Max = 10000,
};

#undef MANTIS_ATTRIBUTE_WITH_PARTS

// Does no range check, so a computed code such as 210 * 100 + 1 passes through unchanged and
// ToCode gives the same number back.
constexpr AttributeType ToAttribute(int32_t code) { return static_cast<AttributeType>(code); }
constexpr int32_t ToCode(AttributeType t) { return static_cast<int32_t>(t); }

}  // namespace game
