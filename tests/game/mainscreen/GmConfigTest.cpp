// The GM configuration panel: the tap window, the permission request against the local server
// with every reply kind, the service address rule, and the panel's stored and applied choices.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "tests/engine/net/FreePort.hpp"
#include "tests/game/mainscreen/GmFixture.hpp"

namespace game::testing {
namespace {

// Taps on the switch, or a direct call to its ShowGameConfig, send a request to the fixture's
// local server, and the reply decides whether the panel's root node becomes active. The overlay is
// up while the request runs, so the tests take its going down as the end of the request. Results
// are then read from the server's request count, the captured log, GameSettings and PlayerPrefsEx.
// The rows of a case table share one fixture, so a row has to count from a baseline or undo what
// the row before it left behind.
const std::string kPath(GameConfigSwitchComponent::PermissionPath);

class GmConfigTest : public GmTest {
 protected:
  // The base SetUp must run first: it supplies the canvas and points GM_PERMISSION_URL at the
  // local server. The panel is created before its component is read, because the tests reach that
  // component through the static Instance.
  void SetUp() override {
    GmTest::SetUp();
    panel = CreateGameConfigPanel();
    ASSERT_NE(panel, nullptr);
    config = GameConfigComponent::Instance;
    ASSERT_NE(config, nullptr);
    auto* image = engine::GameObject::CreateWith<engine::RectTransform>("Golden", canvas->transform());
    image->AddComponent<engine::Image>()->raycastTarget = false;  // as the HUD's pictures are
    tapper = image->AddComponent<GameConfigSwitchComponent>();
    Step();
  }
  bool PanelShown() const { return config->mRootNode->activeSelf(); }
  // The request's end: the overlay gone again.
  void AwaitAnswer() {
    // ShowGameConfig raises the overlay before it returns, so this wait cannot end before a
    // request has begun. A timeout records a failure and leaves this helper without settling,
    // while the calling test carries on.
    ASSERT_TRUE(StepUntil([&] { return !overlay->IsUp(); }));
    Settle();
  }

  engine::GameObject* panel = nullptr;
  GameConfigComponent* config = nullptr;
  GameConfigSwitchComponent* tapper = nullptr;
};

TEST_F(GmConfigTest, EightTapsWithinTwoSecondsSendOneRequest) {
  auto* button = tapper->gameObject()->GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr) << "the switch adds its own button";
  EXPECT_TRUE(tapper->gameObject()->GetComponent<engine::Image>()->raycastTarget);
  struct Case {
    const char* name;
    int taps;
    // The gap decides whether the eighth tap is in time. With 10 frames it comes 7 * 10 = 70
    // frames after the first, about 1.2 s; with 26 frames it comes after 182 frames, just over 3
    // s.
    int framesBetween;  // at 60 frames a second
    size_t requests;
  } cases[] = {
      {"7 taps within 2 s", 7, 10, 0},
      {"8 taps within 2 s", 8, 10, 1},
      {"8 taps spread over 3 s", 8, 26, 0},
  };
  // The server's count runs on through all rows, so a row is judged by the difference from this
  // baseline.
  size_t before = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < c.taps; ++i) {
      button->Press();
      Step(c.framesBetween);
    }
    // Past every window the taps opened.
    Step(130);
    // The request reaches the server some time after the last tap, so a row that expects one waits
    // for it to arrive. The exact comparison below then also catches a second request.
    if (c.requests) {
      ASSERT_TRUE(StepUntil([&] { return server.RequestCount(kPath) > before; }));
    }
    Settle();
    EXPECT_EQ(server.RequestCount(kPath) - before, c.requests);
    // Leftover taps must not carry over: if the 7 taps of the first row still counted, the first
    // tap of the next row would already make eight.
    EXPECT_EQ(tapper->ClickCount, 0);
    before = server.RequestCount(kPath);
    AwaitAnswer();
  }
  // The request's fields, as JSON.
  const auto sent = server.Last(kPath);
  ASSERT_TRUE(sent);
  const auto body = engine::ParseSaveJson(sent->body);
  EXPECT_TRUE(body["uid"].is_string());
  EXPECT_EQ(body["appId"], sdk->GetAppId());
  EXPECT_EQ(body["appVersion"], sdk->AppVersion());
  // A substring search, so a charset parameter after the media type does not fail the check.
  EXPECT_NE(sent->contentType.find("application/json"), std::string::npos);
}

TEST_F(GmConfigTest, OnlyAReplyGrantingPermissionsShowsThePanelAndTheOverlayAlwaysGoes) {
  struct Case {
    const char* name;
    const char* reply;  // null: nothing listens at the address
    bool shown;
    bool warned;  // a transport failure, or a reply that is no JSON object
  } cases[] = {
      {"no code", R"({"permissions":1})", false, false},
      {"code not 0", R"({"code":3,"permissions":1})", false, false},
      {"code not a number", R"({"code":"0","permissions":1})", false, false},
      {"no permissions", R"({"code":0})", false, false},
      {"permissions 0", R"({"code":0,"permissions":0})", false, false},
      {"permissions 1", R"({"code":0,"permissions":1})", true, false},
      {"not JSON", "{nope", false, true},
      {"transport failure", nullptr, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The panel stays active once a reply has granted it, so it is hidden again here. Without this
    // the "not JSON" row would still see the panel shown by the "permissions 1" row before it.
    config->mRootNode->SetActive(false);
    // A null reply replaces the service address itself, and the loop does not set it back. That
    // row therefore has to stay last, or a row after it must restore the address.
    if (c.reply) server.SetReply(kPath, c.reply);
    else GameSettings::Instance()->GM_PERMISSION_URL = engine::testing::RefusedHttpUrl();
    engine::LogCapture log;
    // Setting the count and calling the method directly leaves out the taps and their time window,
    // so the row depends on the reply alone.
    tapper->ClickCount = 8;
    tapper->ShowGameConfig();
    // Checked before any frame is stepped: the overlay has to be up as soon as the call returns.
    EXPECT_TRUE(overlay->IsUp());
    AwaitAnswer();
    EXPECT_EQ(PanelShown(), c.shown);
    // The reply never reaches a log; a transport failure is a warning.
    EXPECT_FALSE(log.Contains("permissions"));
    EXPECT_FALSE(log.Contains("nope"));
    // Compared both ways: a well-formed refusal such as code 3 must log no warning at all, while a
    // broken reply or a failed connection must log at least one.
    EXPECT_EQ(log.Count(engine::LogType::Warning) > 0, c.warned);
    server.ClearFaults();
  }
}

TEST_F(GmConfigTest, TheServiceIsAskedOverHttpsOrOnThisMachineOnly) {
  struct Case {
    const char* base;
    std::optional<std::string> url;
  } cases[] = {
      {"https://gm.example.com", "https://gm.example.com/tools/testPermission"},
      {"https://gm.example.com/", "https://gm.example.com/tools/testPermission"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/tools/testPermission"},
      {"http://localhost", "http://localhost/tools/testPermission"},
      {"http://gm.example.com", std::nullopt},
      {"http://127.0.0.1.example.com", std::nullopt},
      {"http://localhost@example.com", std::nullopt},
      {"ftp://gm.example.com", std::nullopt},
      {"https://", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(GameConfigSwitchComponent::PermissionUrl(c.base), c.url) << c.base;

  // Refused addresses send nothing and show nothing.
  GameSettings::Instance()->GM_PERMISSION_URL = "http://gm.example.com";
  tapper->ClickCount = 8;
  tapper->ShowGameConfig();
  AwaitAnswer();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(server.RequestCount(kPath), 0u);
}

TEST_F(GmConfigTest, ThePanelShowsTheBuildStoresTheChoicesAndAppliesThemForTheRun) {
  GameSettings* s = GameSettings::Instance();
  s->AdShowType = AD_SHOW_TYPE::Real;
  // Overrides the fixture, which turns the GM tools on, so that the panel has an "off" state to
  // show and the pick below has something to change.
  s->GM_TOOL_ENBALE = false;
  s->LOG_TYPE = engine::LogType::Warning;
  s->GAME_GUIDE_OFF = true;
  PlayerPrefsEx::SetInt(GameConfigComponent::GAME_CONFIG_FPS, 1);  // a stored choice pre-selects
  config->ShowGameConfig();
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(config->mGMSwicth->text, "关");
  EXPECT_EQ(config->mGuideSwitch->text, "关");
  EXPECT_EQ(config->mLogType->text, "Warning");
  EXPECT_EQ(config->mAdsType->text, "Real");
  EXPECT_EQ(config->mAdTestValue->text, "Default");
  // No ad choice is stored yet, so the list starts from the setting: Real is entry 2. The
  // frame-rate list below starts at 1 because of the stored value instead.
  EXPECT_EQ(config->mAdDropDown->value(), 2);
  EXPECT_EQ(config->mLogTypeDropDown->value(), 2);
  EXPECT_EQ(config->mGMDropDown->value(), 0);
  EXPECT_EQ(config->mFPSDropDown->value(), 1);
  EXPECT_EQ(config->mAdDropDown->captionText->text, "Real");

  // Picked from the open lists, as a tester does.
  auto pick = [&](engine::Dropdown* d, int index) {
    d->Show();
    ASSERT_TRUE(d->isExpanded());
    d->Select(index);
  };
  pick(config->mAdDropDown.get(), 0);
  pick(config->mGMDropDown.get(), 1);
  pick(config->mLogTypeDropDown.get(), 0);
  pick(config->mLogDropDown.get(), 1);
  EXPECT_EQ(s->AdShowType, AD_SHOW_TYPE::Real) << "applied only on close";
  config->ButtonClick("close");
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(s->AdShowType, AD_SHOW_TYPE::Pass);
  EXPECT_TRUE(s->GM_TOOL_ENBALE);
  EXPECT_EQ(s->LOG_TYPE, engine::LogType::Error);
  // The default of -1 tells a stored 0 from a missing key. Pass is stored as 0, so a default of 0
  // would pass even if nothing had been written.
  EXPECT_EQ(PlayerPrefsEx::GetInt(GameConfigComponent::GAME_CONFIG_ADTYPE, -1), 0);
  EXPECT_EQ(PlayerPrefsEx::GetInt(GameConfigComponent::GAME_CONFIG_GMENABLE, -1), 1);
  EXPECT_TRUE(PlayerPrefsEx::HasKey("GAME_GM_CONFIG_LOGTYPE"));

  // Reopened: the stored choices, not the settings, pre-select.
  s->AdShowType = AD_SHOW_TYPE::Close;
  config->ShowGameConfig();
  EXPECT_EQ(config->mAdDropDown->value(), 0);
  // The panel has applied log choices for the whole process, so the log is put back to its
  // defaults before another test runs.
  engine::Log::ResetDefaults();
}

}  // namespace
}  // namespace game::testing
