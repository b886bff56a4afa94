// The facade's start-up (remote switches, SDK start-up), the base slots and the desktop stand-ins.
#include <fstream>

#include "game/core/PlayerPrefsEx.hpp"
#include "game/platform/LocalPlatformSDK.hpp"
#include "tests/game/platform/PlatformFixture.hpp"

namespace game::testing {
namespace {

class SDKManagerTest : public PlatformTest {
 protected:
  // Init is a coroutine, so frames must be stepped until it ends. A failed assertion in here
  // leaves just this helper; the calling test carries on.
  void RunInit() {
    auto handle = engine::StartCoroutine(sdk, sdk->Init());
    ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
  }
};

// Switches may be numbers or numeric strings; for the gift switch 0 means On and 1 means Off.
// Unreadable or missing values, a missing config and a non-zero code all give None and On.
TEST_F(SDKManagerTest, RemoteSwitchesFollowTheConfiguration) {
  struct Case {
    const char* reply;
    GameVersionType version;
    GiftExchangeStatus gift;
  };
  const std::vector<Case> cases = {
      {R"({"code":0,"config":{"gameVersionType":1,"giftExchangeStatus":0}})", GameVersionType::Review,
       GiftExchangeStatus::On},
      {R"({"code":0,"config":{"gameVersionType":"0","giftExchangeStatus":"1"}})", GameVersionType::None,
       GiftExchangeStatus::Off},
      {R"({"code":0,"config":{"gameVersionType":"abc"}})", GameVersionType::None, GiftExchangeStatus::On},
      {R"({"code":0})", GameVersionType::None, GiftExchangeStatus::On},
      {R"({"code":2,"config":{"gameVersionType":1}})", GameVersionType::None, GiftExchangeStatus::On},
  };
  // All rows run on the same component. The second turns the gift switch Off and the third, which
  // doesn't mention it, expects On, so each Init must start again from the defaults and not keep
  // earlier values.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    server.SetReply("/services/remoteConfig", c.reply);
    RunInit();
    EXPECT_EQ(sdk->GetGameVersionType(), c.version);
    EXPECT_EQ(sdk->GetGiftExchangeStatus(), c.gift);
  }
  EXPECT_EQ(server.Last("/services/remoteConfig")->body, R"({"appId":"Prowlex","appVersion":"1.0.0"})");

  // An unreachable server leaves the defaults and start-up goes on.
  RefuseConnections();
  RunInit();
  EXPECT_EQ(sdk->GetGameVersionType(), GameVersionType::None);
}

TEST_F(SDKManagerTest, ReportEventEndsInTheFacadeWithoutALog) {
  engine::LogCapture log;
  sdk->ReportEvent("velvo_game_end_battle", ParamMap{{"levelid", 3}});
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(SDKManagerTest, BaseSlotsAnswerAtOnce) {
  SDKInterface base;
  // Each callback adds 1 when its arguments are as expected, so 5 means that all five slots
  // answered correctly. No frame is stepped, so they must answer before the call returns.
  int answers = 0;
  base.RequestGameData([&](bool ok, const std::string& data) { answers += ok && data.empty(); });
  base.UploadGameData("x", [&](bool ok) { answers += ok; });
  base.DeleteGameData([&](bool ok) { answers += ok; });
  base.Login(LoginType::did, [&](bool ok, const std::string& uid, const std::string&) {
    answers += ok && uid == "local_userId";
  });
  base.UseRedeemCode("c", nullptr, [&](const std::string& e) { answers += e == "不支持兑换码"; });
  EXPECT_EQ(answers, 5);
  // The id is made up once and stored in the preferences; asking again has to give the same one.
  const std::string id = base.GetUserID();
  EXPECT_EQ(id.size(), 16u);
  EXPECT_EQ(base.GetUserID(), id);
  EXPECT_EQ(PlayerPrefsEx::GetString("KEY_FAKE_USER_ID"), id);
}

TEST_F(SDKManagerTest, DeviceIdIsAKeyedHashOfTheMachineId) {
  const std::string path = dir.path().string() + "/machine-id";
  // The temporary stream closes at the end of the statement, so the file is complete before
  // DeviceId reads it.
  std::ofstream(path) << "0123456789abcdef0123456789abcdef\n";
  LocalPlatformSDK::MachineIdPath = path;
  const std::string id = LocalPlatformSDK::DeviceId();
  EXPECT_EQ(id.size(), 32u);
  // The raw machine id must not show through in the result, not even its first 16 characters.
  EXPECT_EQ(id.find("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(LocalPlatformSDK::DeviceId(), id);
  // Overwrites the file. A different id afterwards shows that DeviceId follows its content and
  // doesn't hold on to an earlier result.
  std::ofstream(path) << "fedcba9876543210fedcba9876543210\n";
  EXPECT_NE(LocalPlatformSDK::DeviceId(), id);
  // The path is static and points into this test's folder, so it must not stay set for later
  // tests.
  LocalPlatformSDK::MachineIdPath.clear();
}

TEST_F(SDKManagerTest, ProvidersOtherThanTheDeviceAnswerUnavailableAtOnce) {
  for (LoginType type : {LoginType::facebook, LoginType::apple, LoginType::google}) {
    int answers = 0;
    // Counts refusals; as no frame is stepped, each must arrive during the call.
    device().GetLoginID(type, [&](bool ok, const std::string&) { answers += !ok; });
    EXPECT_EQ(answers, 1) << LoginTypeName(type);
  }
}

}  // namespace
}  // namespace game::testing

#include "engine/core/Application.hpp"
#include "engine/core/Clipboard.hpp"
#include "game/platform/PlatformHelper.hpp"
#include "game/staticdata/StaticTranslationText.hpp"

namespace game::testing {
namespace {

// Runs without a fixture, so the screen values and the URL opener, which are global, are put back
// by hand.
TEST(PlatformHelperTest, NotchJoinLinkAndClipboard) {
  engine::Screen::SetResolution(1080, 1920);
  // The safe area is 80 narrower than the 1080 screen but keeps all 1920 of its height, which is
  // no notch. Below, a height of 1840 out of 1920 is one.
  engine::Screen::SetSafeArea({40, 0, 1000, 1920});
  EXPECT_FALSE(PlatformHelper::IsNotch());  // narrower but full height
  engine::Screen::SetSafeArea({0, 0, 1080, 1840});
  EXPECT_TRUE(PlatformHelper::IsNotch());
  engine::Screen::Reset();

  std::string opened;
  engine::Application::SetUrlOpener([&](const std::string& url) {
    opened = url;
    return true;
  });
  PlatformHelper::AddQQClub("123456", "");
  EXPECT_EQ(opened,
            "mqqopensdkapi://bizAgent/qm/qr?url=http%3A%2F%2Fqm.qq.com%2Fcgi-bin%2Fqm%2Fqr%3Ffrom%3Dapp%26p%3Dandroid%26"
            "jump_from%3Dwebapi%26k%3D");
  // Letters, digits, "-" and "_" need no percent-encoding, so this key must end the link
  // unchanged, while the "=" in front of it becomes %3D.
  PlatformHelper::AddQQClub("123456", "Ab-_9");
  EXPECT_TRUE(opened.ends_with("k%3DAb-_9"));
  // The opener refers to the local string above, so it is removed before that goes out of scope.
  engine::Application::SetUrlOpener(nullptr);

  PlatformHelper::CopyText("QQ 123456");
  EXPECT_EQ(engine::Clipboard::GetText(), "QQ 123456");
}

}  // namespace
}  // namespace game::testing
