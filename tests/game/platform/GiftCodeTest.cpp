// The gift-code dialog against the local game server: what a reply grants, shows and records,
// the refusals, and the 60 s cool-down between requests.
#include <limits>

#include "engine/core/Time.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/platform/GiftBagExchangeDialog.hpp"
#include "game/platform/NetConfigManager.hpp"
#include "tests/game/platform/ServicesFixture.hpp"

namespace game::testing {
namespace {

using Fault = LocalGameServer::Fault;
using List = std::vector<std::string>;

// Drives the dialog frame by frame and compares three results of one request: the player's props,
// the captured log lines and the lists kept in PlayerPrefsEx. A test first sets the server's
// canned reply, opens the dialog and starts a LogCapture, and then sends the code, because the
// reply and the capture must both be in place before the click. The cool-down test drives the
// clock with one-second frames instead of waiting in real time. The last test leaves the dialog
// aside and reads NetConfigManager directly.
class GiftCodeTest : public ServicesTest {
 protected:
  GiftBagExchangeDialog* OpenDialog() { return Open<GiftBagExchangeDialog>(Constant::ExchangeRewardDialog); }
  // Types the code, taps "exchange" and waits for the request's answer (the overlay gone).
  void Exchange(GiftBagExchangeDialog* d, const std::string& code) {
    d->mInputTxt->SetText(code);
    d->ButtonClick("exchange");
    // ASSERT_TRUE returns from this helper alone, so after a timeout the calling test still runs
    // its own checks.
    ASSERT_TRUE(StepUntil([&] { return !overlay->IsUp(); }));
    Step(2);
  }
  // Splices items in as raw JSON and batch between quotes, without escaping either. Reply("[]")
  // gives {"code":0,"msg":{"batchId":"B1","giftInfo":[]}}.
  static std::string Reply(const std::string& items, const std::string& batch = "B1") {
    return R"({"code":0,"msg":{"batchId":")" + batch + R"(","giftInfo":)" + items + "}}";
  }
  // A key without a stored list reads as an empty list.
  static List Stored(std::string_view key) { return PlayerPrefsEx::GetObject<List>(key).value_or(List{}); }
};

// The rows share one player, so gold is put back to 1000 before each request. In the first row
// 1000 + 100 gives 1100, and the refused rows must leave 1000 untouched.
TEST_F(GiftCodeTest, RepliesGrantShowAndRecordOnlyWhatTheGameKnows) {
  struct Case {
    const char* name;
    std::string items;
    int64_t gold;       // the player's gold afterwards (starts at 1000)
    bool rewardShown;
    const char* logged;  // a line the request leaves
  } cases[] = {
      {"good", R"([{"type":"prop","count":"100","des":"","itemId":"Gold"},{"type":"shop","count":"1","itemId":"Pack"}])",
       1100, true, "Type: prop, Count: 100, ItemId: Gold"},
      {"negative count", R"([{"type":"prop","count":"-500","itemId":"Gold"}])", 1000, false, "数量无效"},
      {"unknown prop", R"([{"type":"prop","count":"5","itemId":"Ruby"}])", 1000, false, "道具不存在 Ruby"},
      {"unknown offer", R"([{"type":"shop","count":"1","itemId":"Nope"}])", 1000, false, "商品不存在 Nope"},
      {"unknown type", R"([{"type":"mail","count":"5","itemId":"Gold"}])", 1000, false,
       GiftBagExchangeDialog::EmptyRewardTip},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    user->mProps["Gold"] = 1000;
    user->mProps["Leaf"] = 0;
    // The first row opens the reward dialog. Left open, it would make the next row's check that no
    // reward is shown fail.
    DialogManager::DestroyAllDialog();
    Step(2);
    server.SetReply("/gift/giftCode", Reply(c.items));
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // Started after the dialog has opened and renewed for each row, so lines from opening or from
    // an earlier row cannot satisfy the checks below.
    engine::LogCapture log;
    const std::string code = "CODE" + std::to_string(++n);
    Exchange(dialog, code);
    EXPECT_EQ(server.Last("/gift/giftCode")->body, R"({"giftCode":")" + code + R"("})");
    EXPECT_EQ(user->GetPropCount("Gold"), c.gold);
    EXPECT_TRUE(log.Contains(c.logged));
    // An unknown prop is named in the log but must not reach the player as a tip. The player sees
    // the general empty-reward tip instead.
    EXPECT_FALSE(log.Contains("[tip] 道具不存在"));
    EXPECT_EQ(IsOpen(Constant::ShowRewardPropsDialog), c.rewardShown);
    // A granting nothing is still answered on screen.
    EXPECT_EQ(log.Contains(std::string("[tip] ") + GiftBagExchangeDialog::EmptyRewardTip), !c.rewardShown);
    EXPECT_TRUE(IsOpen(Constant::ExchangeRewardDialog));
    // The code is recorded in the rows that grant nothing too: a reply with code 0 uses it up.
    EXPECT_EQ(Stored(Constant::KEY_USED_GIFT_CODE_LIST).back(), code);
  }
  EXPECT_EQ(user->GetPropCount("Leaf"), 0);  // the last case
  EXPECT_EQ(Stored(Constant::KEY_USED_GIFT_BATCH_LIST), List{"B1"});  // one batch, recorded once
}

// The limit applies to the count in the reply, not to the sum held: 1000 + 1,000,000,000 gives
// 1,000,001,000. In the last row kMax - 10 + 100 would overflow int64, so the result must be kMax.
TEST_F(GiftCodeTest, CountsPastTheBoundAreRefusedAndHeldCountsSaturate) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  struct Case {
    // Kept as text because one row sends a number that int64 cannot hold.
    const char* count;
    int64_t goldBefore, goldAfter;
    const char* logged;
  } cases[] = {
      {"1000000000", 1000, 1'000'001'000, "Count: 1000000000"},  // the bound itself is granted
      {"1000000001", 1000, 1000, "数量超出上限"},
      {"9223372036854775807", 1000, 1000, "数量超出上限"},
      {"9223372036854775808", 1000, 1000, "数量无效"},  // not an int64 at all
      {"100", kMax - 10, kMax, "Count: 100"},          // the held count stops at the top
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    user->mProps["Gold"] = c.goldBefore;
    DialogManager::DestroyAllDialog();
    Step(2);
    server.SetReply("/gift/giftCode",
                    Reply(std::string(R"([{"type":"prop","count":")") + c.count + R"(","itemId":"Gold"}])"));
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    engine::LogCapture log;
    Exchange(dialog, "LIMIT" + std::to_string(++n));
    EXPECT_EQ(user->GetPropCount("Gold"), c.goldAfter);
    EXPECT_TRUE(log.Contains(c.logged));
    // A granted row always changes the gold, by 10 in the saturating one, so the change itself
    // tells whether the reward dialog is due.
    EXPECT_EQ(IsOpen(Constant::ShowRewardPropsDialog), c.goldAfter != c.goldBefore);
  }
}

TEST_F(GiftCodeTest, RefusalsAndFailuresShowTheirTipAndRecordNothing) {
  auto* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  {
    engine::LogCapture log;
    // Nothing has been typed yet, so the dialog refuses by itself and no request goes out.
    dialog->ButtonClick("exchange");
    EXPECT_TRUE(log.Contains("[tip] 请输入兑换码"));
    EXPECT_EQ(server.RequestCount("/gift/giftCode"), 0u);
  }
  server.SetReply("/gift/giftCode", R"({"code":7})");
  {
    engine::LogCapture log;
    // This request leaves right after the refused empty click, which shows that such a click
    // starts no cool-down.
    Exchange(dialog, "BAD");
    EXPECT_TRUE(log.Contains("[tip] code错误:7"));
  }
  // Neither the empty click nor the reply with code 7 may create the list of used codes.
  EXPECT_FALSE(PlayerPrefsEx::HasKey(Constant::KEY_USED_GIFT_CODE_LIST));
  EXPECT_FALSE(IsOpen(Constant::ShowRewardPropsDialog));
  dialog->ButtonClick("close");
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::ExchangeRewardDialog));
}

TEST_F(GiftCodeTest, ASecondRequestIsAllowedSixtySecondsAfterThePrevious) {
  server.SetReply("/gift/giftCode", Reply(R"([{"type":"prop","count":"1","itemId":"Gold"}])"));
  auto* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  // Whole-second frames, so that the cool-down's edge falls on a frame.
  engine::Time::SetMaximumDeltaTime(1.f);
  // A one-second frame counts in full because the maximum delta was raised first. Under the 1/3 s
  // limit restored below it would be cut short.
  backend().SetFrameSeconds(1.f);
  dialog->mInputTxt->SetText("A");
  dialog->ButtonClick("exchange");
  for (int second = 1; second <= 59; ++second) {
    Step();
    // Game time runs far ahead of real time here. The first 29 frames sleep 5 ms each, about 145
    // ms in all, so that the server's threads can take and answer the first request.
    std::this_thread::sleep_for(std::chrono::milliseconds(second < 30 ? 5 : 0));
  }
  ASSERT_EQ(server.RequestCount("/gift/giftCode"), 1u);
  {
    engine::LogCapture log;
    // This refused click must not restart the cool-down, or the click one second later would be
    // refused as well.
    dialog->ButtonClick("exchange");  // 59 s after the first
    EXPECT_TRUE(log.Contains("[tip] 请勿频繁点击"));
  }
  Step();
  dialog->ButtonClick("exchange");  // 60 s
  backend().SetFrameSeconds(1.f / 60.f);
  engine::Time::SetMaximumDeltaTime(1.f / 3.f);
  EXPECT_TRUE(StepUntil([&] { return server.RequestCount("/gift/giftCode") == 2; }));
}

// GetQQNum and GetQQKey are static and work before a NetConfigManager exists. A server entry wins
// over the setting once it is there.
TEST_F(GiftCodeTest, GroupAndLotteryFallBackToTheSettingsWithoutServerConfiguration) {
  GameSettings* s = GameSettings::Instance();
  s->QQNum = "123456";
  s->QQKey_Android = "k";
  EXPECT_EQ(NetConfigManager::GetQQNum(), "123456");
  auto* config = root->AddComponent<NetConfigManager>();
  EXPECT_EQ(NetConfigManager::GetQQKey(), "k");
  config->mNetConfig["androidQQNum"] = "777";
  EXPECT_EQ(NetConfigManager::GetQQNum(), "777");

  // "2023-06-16" to "2023-06-22" in UTC+8, open strictly inside.
  config->mNetConfig["lotteryEnable"] = "true";
  const int64_t start = 1686844800000;  // 2023-06-16 00:00:00 +08:00
  // The last day counts up to its final second: start + 7 × 86,400,000 - 1,000 = 1687449599000.
  const int64_t end = 1687449599000;    // 2023-06-22 23:59:59 +08:00
  for (auto [now, open] : {std::pair{start, false}, {start + 1, true}, {end - 1, true}, {end, false}}) {
    clock->SetUnixMs(now);
    config->UpdateLotteryActiveOpenStatus();
    EXPECT_EQ(config->mIsLotteryActiveOpen, open) << now;
  }
  EXPECT_EQ(config->GetLotteryActiveTime(), "2023年06月16日-2023年06月22日");
  // A window whose dates are not days of the calendar is refused with a warning; the flag stays.
  clock->SetUnixMs(start + 1);
  config->UpdateLotteryActiveOpenStatus();
  ASSERT_TRUE(config->mIsLotteryActiveOpen);
  // Rows cover years out of range, month 13, 29 February in a common year, 31 April and day 0. The
  // clock stays inside the earlier window, and the flag was asserted true just before, so a value
  // that cleared it would be noticed.
  for (const char* bad : {"2147483647-1-1", "99999-1-1", "0-1-1", "2023-13-1", "2023-2-29", "2023-4-31", "2023-1-0"}) {
    config->mNetConfig["lotteryStartTime"] = bad;
    engine::LogCapture log;
    config->UpdateLotteryActiveOpenStatus();
    EXPECT_TRUE(config->mIsLotteryActiveOpen) << bad;
    EXPECT_TRUE(log.Contains("抽奖活动时间不是日历中的日期")) << bad;
  }
  config->mNetConfig["lotteryStartTime"] = "2024-2-29";  // a leap day is a day
  config->mNetConfig["lotteryEndTime"] = "2024-3-1";
  clock->SetUnixMs(1709136000000 + 1);  // 2024-02-29 00:00:00 +08:00
  config->UpdateLotteryActiveOpenStatus();
  EXPECT_TRUE(config->mIsLotteryActiveOpen);
  // The clock is still inside the window, so it is the missing switch that closes the lottery.
  config->mNetConfig.erase("lotteryEnable");
  config->UpdateLotteryActiveOpenStatus();
  EXPECT_FALSE(config->mIsLotteryActiveOpen);
}

}  // namespace
}  // namespace game::testing
