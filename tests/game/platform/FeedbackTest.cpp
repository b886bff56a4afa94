// The rating prompt, the feedback form against the local game server, and the players' group.
#include "engine/core/Application.hpp"
#include "engine/core/Clipboard.hpp"
#include "engine/ui/Text.hpp"
#include "game/platform/AppraiseDialogs.hpp"
#include "game/platform/PlatformHelper.hpp"
#include "game/platform/QQGroupWidget.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "tests/game/platform/ServicesFixture.hpp"

namespace game::testing {
namespace {

using Fault = LocalGameServer::Fault;

// n UTF-16 units: CJK characters and one emoji (a surrogate pair).
std::string TextOfUnits(size_t n) {
  // The emoji takes two UTF-16 units, so the loop starts at 2 and adds one unit a turn. For n = 4
  // it gives the emoji, "a" and "意", which is 4 units but 8 bytes in UTF-8, so a limit counted in
  // bytes would show up. n must be at least 2.
  std::string s = "😀";
  for (size_t i = 2; i < n; ++i) s += i % 2 ? "意" : "a";
  return s;
}

class FeedbackTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The last commit time is static and outlives the dialog, so a report in one test would
    // otherwise throttle the next.
    AppraiseDialog::mLastCommitTime = 0;
  }
  AppraiseDialog* OpenForm() { return Open<AppraiseDialog>(Constant::AppraiseDialog); }
  // Types the text, taps "commit" and waits until any request has been answered.
  void Commit(AppraiseDialog* form, const std::string& text) {
    form->mInput->SetText(text);
    form->ButtonClick("commit");
    // A text refused on the spot sends no request, and the wait then ends at once. The two extra
    // frames let the dialog finish closing.
    ASSERT_TRUE(StepUntil([&] { return !overlay->IsUp(); }));
    Step(2);
  }
};

TEST_F(FeedbackTest, TheFormSendsUpTo200UnitsAndThanksOnlyForAReportTheServerTook) {
  // Checks the helper against the dialog's own count first, so the 200 and 201 cases below really
  // lie on either side of the limit.
  ASSERT_EQ(AppraiseDialog::Utf16Length(TextOfUnits(200)), 200u);
  auto* form = OpenForm();
  ASSERT_NE(form, nullptr);
  {
    engine::LogCapture log;
    Commit(form, "");
    EXPECT_TRUE(log.Contains("[tip] 请填写您的意见和建议"));
    Commit(form, TextOfUnits(201));
    EXPECT_TRUE(log.Contains("[tip] 字数过长，请适当精简"));
  }
  // Neither the empty nor the overlong text may reach the server, so both are checked before
  // sending.
  EXPECT_EQ(server.RequestCount("/player/commitIssue"), 0u);

  // A failed report keeps the form and its text, and starts no throttle.
  server.SetFault("/player/commitIssue", Fault::Http500);
  {
    engine::LogCapture log;
    Commit(form, TextOfUnits(200));
    EXPECT_TRUE(log.Contains(std::string("[tip] ") + AppraiseDialog::FailedTip));
    EXPECT_FALSE(log.Contains("提交成功"));
  }
  ASSERT_TRUE(IsOpen(Constant::AppraiseDialog));
  EXPECT_EQ(form->mInput->text(), TextOfUnits(200));
  // The time still being 0 is what allows the immediate second try below. A player whose report
  // failed does not have to wait.
  EXPECT_EQ(AppraiseDialog::mLastCommitTime, 0);

  server.ClearFaults();
  {
    engine::LogCapture log;
    Commit(form, TextOfUnits(200));
    EXPECT_TRUE(log.Contains("[tip] 提交成功，感谢您的宝贵意见~"));
  }
  const auto sent = engine::SaveJson::parse(server.Last("/player/commitIssue")->body);
  EXPECT_EQ(sent["content"], TextOfUnits(200));
  EXPECT_FALSE(IsOpen(Constant::AppraiseDialog));
}

TEST_F(FeedbackTest, ASecondReportWaitsSixtySecondsAndTheNetworkSwitchRefusesAtOnce) {
  auto* form = OpenForm();
  ASSERT_NE(form, nullptr);
  Commit(form, "first");
  ASSERT_EQ(server.RequestCount("/player/commitIssue"), 1u);
  // One millisecond short of a minute is refused, and exactly 60,000 ms is accepted.
  for (auto [after, accepted] : {std::pair{59'999, false}, {60'000, true}}) {
    form = OpenForm();
    ASSERT_NE(form, nullptr);
    // Set relative to the recorded commit time, so frames that have passed since then do not shift
    // the boundary.
    clock->SetUnixMs(AppraiseDialog::mLastCommitTime + after);
    engine::LogCapture log;
    Commit(form, "again");
    EXPECT_EQ(log.Contains("[tip] 请勿频繁提交"), !accepted) << after;
    EXPECT_EQ(server.RequestCount("/player/commitIssue"), accepted ? 2u : 1u) << after;
  }

  // Two minutes clear the throttle, so the refusal that follows is due to the network switch.
  clock->AdvanceMs(120'000);
  GameSettings::Instance()->NetEnable = false;
  form = OpenForm();
  ASSERT_NE(form, nullptr);
  engine::LogCapture log;
  Commit(form, "offline");
  EXPECT_TRUE(log.Contains(std::string("[tip] ") + AppraiseDialog::FailedTip));
  EXPECT_EQ(server.RequestCount("/player/commitIssue"), 2u);
  EXPECT_TRUE(IsOpen(Constant::AppraiseDialog));
}

TEST_F(FeedbackTest, ThePromptMarksItselfAndHandsOnToTheStoreOrTheForm) {
  auto* prompt = Open<FiveStarAppraiseDialog>(Constant::FiveStarAppraiseDialog);
  ASSERT_NE(prompt, nullptr);
  // Opening the prompt is enough to mark it as shown, whatever the player then chooses. Completion
  // is a separate flag, which the "roast" button leaves unset.
  EXPECT_TRUE(user->mIsShowFiveStar);
  // A button name the dialog does not know leaves it open.
  prompt->ButtonClick("elsewhere");
  Step(2);
  EXPECT_TRUE(IsOpen(Constant::FiveStarAppraiseDialog));
  prompt->ButtonClick("roast");
  ASSERT_TRUE(StepUntil([] { return IsOpen(Constant::AppraiseDialog); }));
  EXPECT_FALSE(IsOpen(Constant::FiveStarAppraiseDialog));
  EXPECT_FALSE(user->mIsCompleteFiveStar);

  // "five" while a review flow still runs: the second is refused, the rating still counts.
  LocalReviewManager::Hold = true;
  ASSERT_TRUE(sdk->InAppRating());
  prompt = Open<FiveStarAppraiseDialog>(Constant::FiveStarAppraiseDialog);
  ASSERT_NE(prompt, nullptr);
  engine::LogCapture log;
  prompt->ButtonClick("five");
  Step(2);
  EXPECT_TRUE(log.Contains("应用内评分：重复请求"));
  EXPECT_TRUE(user->mIsCompleteFiveStar);
  EXPECT_FALSE(IsOpen(Constant::FiveStarAppraiseDialog));
  // The hold is lifted before the waiting flow is released. The log is still capturing, so the
  // first flow's completion line can be checked at the end.
  LocalReviewManager::Hold = false;
  LocalReviewManager::ReleaseHeld();
  ASSERT_TRUE(StepUntil([&] { return !device().IsRating(); }));
  EXPECT_TRUE(log.Contains("开始应用内评分：完成"));
}

TEST_F(FeedbackTest, ReviewFlowErrorsAreLoggedAndEndTheFlow) {
  // The first case fails at the request and the second gets through it and fails at the launch, so
  // each stage is seen to log its own code. The flow must also end after either error, or later
  // ratings would be refused as repeats.
  for (auto [request, launch, line] : {std::tuple{7, 0, "应用内评分请求失败：7"}, {0, 9, "应用内评分启动失败：9"}}) {
    LocalReviewManager::RequestError = request;
    LocalReviewManager::LaunchError = launch;
    engine::LogCapture log;
    ASSERT_TRUE(sdk->InAppRating());
    ASSERT_TRUE(StepUntil([&] { return !device().IsRating(); }));
    EXPECT_TRUE(log.Contains(line));
    EXPECT_FALSE(log.Contains("开始应用内评分：完成"));
  }
}

TEST_F(FeedbackTest, TheGroupWidgetCopiesTheNumberAndOpensTheJoinLinkByteForByte) {
  // These two values are static, so they are put back further down for the tests that follow.
  PlatformHelper::QQUrlScheme = "mqqapitest";
  PlatformHelper::QQJoinHost = "qm.example.org";
  const std::string key = "Ab3-_9zYx8Wv7Ut6Sr5Qp4On3Ml2Kj1I";
  // The inner address is a query value and is percent-encoded as a whole: "://" becomes %3A%2F%2F,
  // and its own "?", "&" and "=" become %3F, %26 and %3D. Left bare, the "&" would end the outer
  // parameter early. The "-" and "_" in the key stay as they are.
  EXPECT_EQ(PlatformHelper::QQClubLink(key),
            "mqqapitest://bizAgent/qm/qr?url=http%3A%2F%2Fqm.example.org%2Fcgi-bin%2Fqm%2Fqr%3Ffrom%3Dapp%26p%3D"
            "android%26jump_from%3Dwebapi%26k%3DAb3-_9zYx8Wv7Ut6Sr5Qp4On3Ml2Kj1I");
  std::vector<std::string> opened;
  // Collects the links instead of opening them and reports success.
  engine::Application::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  GameSettings* s = GameSettings::Instance();
  s->QQEnable = true;
  s->QQNum = "987654321";
  s->QQKey_Android = key;
  auto* form = OpenForm();
  ASSERT_NE(form, nullptr);
  auto* group = form->gameObject()->GetComponentInChildren<QQGroupWidget>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->mQQNum->text, "987654321");
  engine::LogCapture log;
  group->AddGroup();
  EXPECT_TRUE(log.Contains("[tip] QQ群已复制"));
  EXPECT_EQ(engine::Clipboard::GetText(), "987654321");
  // Comparing with a one-element list also shows that a single tap opens the link once.
  EXPECT_EQ(opened, std::vector<std::string>{PlatformHelper::QQClubLink(key)});
  PlatformHelper::QQUrlScheme = "mqqopensdkapi";
  PlatformHelper::QQJoinHost = "qm.qq.com";

  // Switched off, the widget is hidden.
  DialogManager::DestroyAllDialog();
  Step(2);
  s->QQEnable = false;
  form = OpenForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->gameObject()->GetComponentInChildren<QQGroupWidget>(), nullptr);
}

}  // namespace
}  // namespace game::testing
