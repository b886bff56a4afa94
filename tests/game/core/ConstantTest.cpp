/*
 * Pins the table of named constants, so that an entry added, lost or misspelt by accident fails a
 * test. The checks walk Constant::All, which gives a group, a field name and a value for each
 * entry, and compare counts, uniqueness and the form of the values. Single constants are then
 * compared directly where they depart from the general pattern.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/core/Constant.hpp"

namespace {
using game::Constant;
using Group = Constant::Group;

TEST(Constant, EveryGroupHoldsTheListedNamesOnce) {
  std::map<Group, int> counts;
  std::set<std::string_view> fields;
  std::map<Group, std::set<std::string_view>> values;
  for (const auto& e : Constant::All()) {
    ++counts[e.group];
    // insert reports false for a name seen before, so a field listed twice fails with its name.
    EXPECT_TRUE(fields.insert(e.field).second) << e.field;
    values[e.group].insert(e.value);
  }
  EXPECT_EQ(counts[Group::Route], 59);
  EXPECT_EQ(counts[Group::DayKey], 24);
  EXPECT_EQ(counts[Group::SaveKey], 10);
  EXPECT_EQ(counts[Group::Scene], 8);
  EXPECT_EQ(counts[Group::Dialog], 102);  // 101 templates and the empty push-gift name
  // 59 route fields give only 58 values because MSG_UPDATE_HANDBOOK has the same value as
  // MSG_NOTIFY_REFRESH_MAIN_TASK.
  EXPECT_EQ(values[Group::Route].size(), 58u);  // one alias
  EXPECT_EQ(values[Group::Dialog].size(), 102u);
}

TEST(Constant, ValuesAreTheirNamesExceptTheDocumentedOnes) {
  const std::set<std::string_view> renamed = {"KEY_USER_SAVE_DATA", "MSG_UPDATE_HANDBOOK"};
  for (const auto& e : Constant::All()) {
    if (e.group != Group::Route && e.group != Group::DayKey && e.group != Group::SaveKey && e.group != Group::Scene)
      continue;
    // These two fields are left out here and have their exact values checked after the loop.
    if (renamed.count(e.field)) continue;
    EXPECT_EQ(e.value, e.field);
  }
  EXPECT_EQ(Constant::KEY_USER_SAVE_DATA, "KEY_USER_SAVE_DATA_MANTIS");
  EXPECT_EQ(Constant::MSG_UPDATE_HANDBOOK, Constant::MSG_NOTIFY_REFRESH_MAIN_TASK);
}

TEST(Constant, DialogPathsFollowTheTemplateLayout) {
  const std::string ext(Constant::TemplateExtension);
  // The folder is spelt "ExChange" and the file "Exchange"; the difference matters on
  // case-sensitive file systems.
  EXPECT_EQ(Constant::ExchangeRewardDialog, "Dialog/GiftBagExChangeDialog/GiftBagExchangeDialog" + ext);
  EXPECT_EQ(Constant::CocoonBreakDialog, "Dialog/CocoonBreakDialog/CocoonBreakDialog" + ext);
  EXPECT_EQ(Constant::QuickSellDialog, "Dialog/Common/QuickSellDialog" + ext);
  EXPECT_EQ(Constant::DungeonsOverDialog, "Dialog/BossDungeonDialog/DungeonsOverDialog" + ext);
  EXPECT_EQ(Constant::CommonPushGiftDialog, "");
  for (const auto& e : Constant::All()) {
    // The empty push-gift name has no path to check and would fail the prefix test.
    if (e.group != Group::Dialog || e.value.empty()) continue;
    EXPECT_TRUE(e.value.starts_with("Dialog/") && e.value.ends_with(ext)) << e.value;
  }
}

TEST(Constant, GoodsIdsAndNumbers) {
  EXPECT_EQ(Constant::SkipEggDownTime_ID, "SkipTime");
  EXPECT_EQ(Constant::BattlePassVIP, "BattlePass");
  EXPECT_EQ(Constant::ChallengeTaskRewardPoint, "7DayPoint");
  EXPECT_EQ(Constant::VIPResourceCardPropPct[5], "SkipTime");
  EXPECT_EQ(Constant::HeroMantisMaxTalentCount, 6);
  EXPECT_EQ(Constant::SupportID, 6);
  EXPECT_FLOAT_EQ(Constant::MaskTime, 0.8f);
}

}  // namespace
