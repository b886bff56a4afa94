// Every game-server request byte for byte, its reply decoding, and one callback per failure.
#include "engine/core/Application.hpp"
#include "game/platform/NetAPI.hpp"
#include "tests/game/platform/PlatformFixture.hpp"

namespace game::testing {
namespace {

using Fault = LocalGameServer::Fault;

// Collects the outcome of one request.
struct Outcome {
  int successes = 0;
  int failures = 0;
  std::string text;   // first text the callback received
  std::string text2;  // second text, where there is one
  int number = -1;
  // Tells whether the request has answered at all, either way; Run steps frames until this holds.
  bool any() const { return successes + failures > 0; }
};

class NetAPITest : public PlatformTest {
 protected:
  // Starts `call` and steps until it has answered; then a few frames for a second answer.
  Outcome Run(const std::function<void(Outcome&)>& call) {
    // The callbacks keep a plain reference to this object, so it has to stay alive while the
    // frames are stepped; the caller gets a copy at the end.
    auto out = std::make_shared<Outcome>();
    call(*out);
    EXPECT_TRUE(StepUntil([&] { return out->any(); }));
    Settle();
    // Checked after the extra frames: 0 means no answer came, and 2 means a second callback
    // followed the first, even if one was a success and the other a failure.
    EXPECT_EQ(out->successes + out->failures, 1);
    return *out;
  }

  // Builds the request without sending it, so that a table row can hold it until Run supplies the
  // Outcome. The id is captured by value because the argument is gone by the time the row runs. On
  // success text is the uid and text2 the bind types; on failure text is the error.
  static std::function<void(Outcome&)> LoginCall(LoginType type, std::string id) {
    return [type, id](Outcome& o) {
      NetAPI::Login(
          type, id,
          [&o](const std::string& uid, const std::string& bind) {
            ++o.successes;
            o.text = uid;
            o.text2 = bind;
          },
          [&o](const std::string& e) {
            ++o.failures;
            o.text = e;
          });
    };
  }
  // The text field holds the data on success and the error on failure, so a test must look at the
  // counters to know which it got.
  static std::function<void(Outcome&)> RequestDataCall(std::string uid) {
    return [uid](Outcome& o) {
      NetAPI::RequestGameData(
          uid,
          [&o](const std::string& data) {
            ++o.successes;
            o.text = data;
          },
          [&o](const std::string& e) {
            ++o.failures;
            o.text = e;
          });
    };
  }
  // The account and bind id are fixed here, and the expected body in the request table repeats
  // them; change both together.
  static std::function<void(Outcome&)> BindCall() {
    return [](Outcome& o) {
      NetAPI::BindAccount(
          LoginType::facebook, "100001", "fb-1",
          [&o](const std::string& bind) {
            ++o.successes;
            o.text = bind;
          },
          [&o](const std::string& e) {
            ++o.failures;
            o.text = e;
          });
    };
  }
};

TEST_F(NetAPITest, EveryRequestSendsItsMembersInOrder) {
  // The device accessor casts to this type without a check, so the interface must be in place
  // before the next line uses it.
  sdk->mSDKInterface = std::make_unique<SDKInterfaceVelmo>();
  // This id is not passed to commitIssue, Lottery or CommitAddress, yet their bodies must carry it
  // as "did". The "uid" members, by contrast, come from the arguments.
  device().mUserID = "U7";
  // Appears as "version" in the commitIssue body, which takes it from the application; the
  // remote-config call is given its version as an argument.
  engine::Application::SetVersion("1.2.3");
  struct Case {
    std::string path;
    std::function<void(Outcome&)> call;
    std::string body;
  };
  auto ok = [](Outcome& o) { return [&o] { ++o.successes; }; };
  // Counts a failure despite its name: it is the error callback for the calls that report a text,
  // while fail serves those that report none.
  auto okText = [](Outcome& o) { return [&o](const std::string&) { ++o.failures; }; };
  auto fail = [](Outcome& o) { return [&o] { ++o.failures; }; };
  // Bodies are compared as text, so the order of members, the spacing and the unescaped Chinese
  // characters all count. A new member in a request has to be added here at the same position.
  const std::vector<Case> cases = {
      {"/user/login", LoginCall(LoginType::did, "dev-1"), R"({"loginType":"did","loginId":"dev-1"})"},
      {"/user/bindAccount", BindCall(), R"({"uid":"100001","bindType":"facebook","bindId":"fb-1"})"},
      {"/user/requestGameData", RequestDataCall("U7"), R"({"uid":"U7"})"},
      {"/user/updateGameData",
       [&](Outcome& o) { NetAPI::UpdateGameData("U7", "QUJD", ok(o), okText(o)); },
       R"({"uid":"U7","data":"QUJD"})"},
      {"/user/deleteGameData", [&](Outcome& o) { NetAPI::DeleteGameData("U7", ok(o), okText(o)); },
       R"({"uid":"U7"})"},
      {"/gift/giftCode",
       [&](Outcome& o) {
         NetAPI::UseGiftCode("GIFT-9", [&o](const std::vector<GiftItemData>&, const std::string&) { ++o.successes; },
                             okText(o));
       },
       R"({"giftCode":"GIFT-9"})"},
      {"/services/remoteConfig",
       [&](Outcome& o) {
         NetAPI::LoadRemoteConfig("Prowlex", "1.2.3", [&o](const std::map<std::string, JsonObject>&) { ++o.successes; },
                                  fail(o));
       },
       R"({"appId":"Prowlex","appVersion":"1.2.3"})"},
      {"/player/commitIssue", [&](Outcome& o) { NetAPI::commitIssue("卡住了", ok(o), fail(o)); },
       R"({"did":"U7","content":"卡住了","version":"1.2.3","platform":"Android","deviceKind":"Desktop"})"},
      {"/services/loadConfig",
       [&](Outcome& o) { NetAPI::LoadConfig([&o](const std::optional<JsonObject>&) { ++o.successes; }, fail(o)); },
       "{}"},
      {"/services/lottery", [&](Outcome& o) { NetAPI::Lottery(3, [&o](int32_t) { ++o.successes; }, fail(o)); },
       R"({"did":"U7","lotteryCount":3})"},
      {"/services/commitAddress",
       [&](Outcome& o) { NetAPI::CommitAddress("张三", "138", "12345", "某路1号", ok(o), fail(o)); },
       R"({"did":"U7","name":"张三","phone":"138","qq":"12345","address":"某路1号"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const Outcome out = Run(c.call);
    EXPECT_EQ(out.successes, 1);
    const auto seen = server.Last(c.path);
    // An assertion rather than an expectation, because the next line dereferences the result.
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->body, c.body);
    EXPECT_EQ(seen->contentType, "application/json;charset=utf-8");
  }
}

TEST_F(NetAPITest, CommitIssueAddsTheLevelOnceTheRunStateIsInitialisedAndSendsNothingOffline) {
  sdk->mSDKInterface = std::make_unique<SDKInterfaceVelmo>();
  engine::Application::SetVersion("1.0.0");
  RunningManager* running = AddRunningManager();
  // With the run state initialised the body gains "level" and "chapterId" at its end; the
  // commitIssue row of the table above shows the same request without them.
  running->mIsInited = true;
  Run([](Outcome& o) { NetAPI::commitIssue("x", [&o] { ++o.successes; }, [&o] { ++o.failures; }); });
  EXPECT_EQ(server.Last("/player/commitIssue")->body,
            R"({"did":"","content":"x","version":"1.0.0","platform":"Android","deviceKind":"Desktop","level":1,"chapterId":1})");

  // Switched off, commitIssue calls neither callback and just logs. Run can't be used for this
  // part since it waits for an answer, so the call is made directly and a few frames are stepped.
  // The request count stays at the 1 from the first half.
  GameSettings::Instance()->NetEnable = false;
  engine::LogCapture log;
  Outcome out;
  NetAPI::commitIssue("y", [&] { ++out.successes; }, [&] { ++out.failures; });
  Settle();
  EXPECT_FALSE(out.any());
  EXPECT_EQ(server.RequestCount("/player/commitIssue"), 1u);
  EXPECT_TRUE(log.Contains("提交失败：服务器未启用"));
}

// The code may be a number or a numeric string, and anything but zero is a failure that quotes it:
// 7 gives "code错误:7". Bind code 13 has a message of its own. A missing code counts as an empty
// reply.
TEST_F(NetAPITest, RepliesDecodeAsTheEndpointsSay) {
  struct Case {
    std::string name;
    std::string path;
    std::string reply;
    std::function<void(Outcome&)> call;
    int successes;
    std::string text;
    std::string text2;
  };
  // Hostile replies: nesting that would overflow a recursive parser, a code no integer holds.
  const std::string deep = R"({"code":0,"msg":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // The text column is what the callback must receive: the decoded value where successes is 1, the
  // error where it is 0. A numeric uid of 123 has to arrive as the string "123".
  const std::vector<Case> cases = {
      {"nested 100000 deep", "/user/login", deep, LoginCall(LoginType::did, "d"), 0, "返回数据为空", ""},
      {"code 1e300", "/user/login", R"({"code":1e300,"msg":{}})", LoginCall(LoginType::did, "d"), 0,
       "code错误:1e+300", ""},
      {"login", "/user/login", R"({"code":0,"msg":{"uid":"123","bindTypes":"[\"did\"]"}})",
       LoginCall(LoginType::did, "d"), 1, "123", R"(["did"])"},
      {"login without bindTypes", "/user/login", R"({"code":0,"msg":{"uid":"123"}})", LoginCall(LoginType::did, "d"),
       1, "123", ""},
      {"numeric uid", "/user/login", R"({"code":"0","msg":{"uid":123}})", LoginCall(LoginType::did, "d"), 1, "123", ""},
      {"login code", "/user/login", R"({"code":7})", LoginCall(LoginType::did, "d"), 0, "code错误:7", ""},
      {"no code", "/user/login", R"({"msg":{}})", LoginCall(LoginType::did, "d"), 0, "返回数据为空", ""},
      {"code not a number", "/user/login", R"({"code":"abc","msg":{}})", LoginCall(LoginType::did, "d"), 0,
       "code错误:abc", ""},
      {"bind code 5", "/user/bindAccount", R"({"code":5})", BindCall(), 0, "code错误:5", ""},
      {"bind code 13", "/user/bindAccount", R"({"code":13})", BindCall(), 0, "社交帐号已绑定其他游戏账户", ""},
      {"bind ok", "/user/bindAccount", R"({"code":0,"msg":{"bindTypes":"[\"did\",\"facebook\"]"}})", BindCall(), 1,
       R"(["did","facebook"])", ""},
      {"data without msg", "/user/requestGameData", R"({"code":0})", RequestDataCall("u"), 0,
       "返回数据没有【msg】数据", ""},
      {"data", "/user/requestGameData", R"({"code":0,"msg":{"data":"QUJD"}})", RequestDataCall("u"), 1, "QUJD", ""},
      {"data missing", "/user/requestGameData", R"({"code":0,"msg":{}})", RequestDataCall("u"), 1, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the reply set by an earlier row for the same path, so the rows don't depend on each
    // other.
    server.SetReply(c.path, c.reply);
    const Outcome out = Run(c.call);
    EXPECT_EQ(out.successes, c.successes);
    EXPECT_EQ(out.text, c.text);
    // The failure callbacks pass a single text, so the second one has a meaning on success alone.
    if (c.successes) {
      EXPECT_EQ(out.text2, c.text2);
    }
  }
}

TEST_F(NetAPITest, GiftItemsConfigAndLotteryDecode) {
  // giftInfo is a string that itself contains a JSON array, hence the escaped quotes: it has to be
  // parsed a second time. The count stays the text "5".
  server.SetReply("/gift/giftCode",
                  R"({"code":0,"msg":{"batchId":"B9","giftInfo":"[{\"type\":\"1\",\"count\":\"5\",\"des\":\"d\",\"itemId\":\"Gold\"}]"}})");
  std::vector<GiftItemData> items;
  std::string batch;
  Run([&](Outcome& o) {
    NetAPI::UseGiftCode(
        "c",
        [&](const std::vector<GiftItemData>& got, const std::string& b) {
          ++o.successes;
          items = got;
          batch = b;
        },
        [&o](const std::string&) { ++o.failures; });
  });
  // Stops here when the list has another size, since items[0] is read next.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].itemId, "Gold");
  EXPECT_EQ(items[0].count, "5");
  EXPECT_EQ(batch, "B9");

  // A reply without giftInfo is still a success, with no items. The list holds the Gold entry from
  // the first part, so finding it empty proves that the callback ran and replaced it.
  server.SetReply("/gift/giftCode", R"({"code":0,"msg":{}})");
  Run([&](Outcome& o) {
    NetAPI::UseGiftCode(
        "c",
        [&](const std::vector<GiftItemData>& got, const std::string&) {
          ++o.successes;
          items = got;
        },
        [&o](const std::string&) { ++o.failures; });
  });
  EXPECT_TRUE(items.empty());

  // Values keep their JSON types: the number compares equal to 1, and the nested object comes
  // through whole.
  server.SetReply("/services/remoteConfig", R"({"code":0,"config":{"gameVersionType":1,"name":"x","deep":{"a":1}}})");
  std::map<std::string, JsonObject> config;
  Run([&](Outcome& o) {
    NetAPI::LoadRemoteConfig(
        "a", "v",
        [&](const std::map<std::string, JsonObject>& got) {
          ++o.successes;
          config = got;
        },
        [&o] { ++o.failures; });
  });
  EXPECT_EQ(config.at("gameVersionType"), 1);
  EXPECT_EQ(config.at("deep").dump(), R"({"a":1})");
  // Each of these must fail: a zero code without a config, a config with a non-zero code, and
  // neither of the two.
  for (const char* reply : {R"({"code":0})", R"({"code":3,"config":{}})", "{}"}) {
    server.SetReply("/services/remoteConfig", reply);
    EXPECT_EQ(Run([](Outcome& o) {
                NetAPI::LoadRemoteConfig("a", "v", [&o](const auto&) { ++o.successes; }, [&o] { ++o.failures; });
              }).failures,
              1)
        << reply;
  }

  server.SetReply("/services/lottery", R"({"code":0})");
  // Starts at -1 so that the 0 checked below can only have come from the callback, which reports 0
  // when the reply names no reward.
  int reward = -1;
  Run([&](Outcome& o) {
    NetAPI::Lottery(1, [&](int32_t r) {
      ++o.successes;
      reward = r;
    }, [&o] { ++o.failures; });
  });
  EXPECT_EQ(reward, 0);
}

TEST_F(NetAPITest, EachTransportFailureGivesOneFailureCallback) {
  struct Case {
    const char* name;
    Fault fault;
    bool refused;
    const char* expected;  // null: the client's error text, not empty
  };
  const std::vector<Case> cases = {
      {"http 500", Fault::Http500, false, nullptr},
      {"time-out", Fault::Delay, false, nullptr},
      {"refused", Fault::None, true, nullptr},
      {"malformed", Fault::Malformed, false, "返回数据为空"},
      {"empty", Fault::Empty, false, "返回数据为空"},
  };
  // Kept because the refused row overwrites the address in the settings. Each pass puts it back,
  // otherwise the malformed and empty rows would never reach the server.
  const std::string base = server.BaseUrl();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearFaults();
    GameSettings::Instance()->HttpTestUrl = base;
    // Both endpoints get the fault, since data and login report transport failures differently.
    // The delay row relies on the short client timeout set by the fixture.
    server.SetFault("/user/requestGameData", c.fault);
    server.SetFault("/user/login", c.fault);
    if (c.refused) RefuseConnections();
    const Outcome data = Run(RequestDataCall("u"));
    EXPECT_EQ(data.failures, 1);
    if (c.expected) {
      EXPECT_EQ(data.text, c.expected);
    } else {
      EXPECT_FALSE(data.text.empty());
    }
    const Outcome login = Run(LoginCall(LoginType::did, "d"));
    EXPECT_EQ(login.failures, 1);
    // The login's failure carries no text for a transport failure.
    EXPECT_EQ(login.text, c.expected ? c.expected : "");
  }
}

TEST_F(NetAPITest, WithoutAServerAddressRequestsFailAtOnceQuietly) {
  GameSettings::Instance()->HttpTestUrl.clear();
  engine::LogCapture log;
  Outcome out;
  // Called directly, not through Run, which steps frames and would hide a callback that came late.
  LoginCall(LoginType::did, "d")(out);
  EXPECT_EQ(out.failures, 1);  // already, with no frame stepped
  EXPECT_EQ(Run(RequestDataCall("u")).failures, 1);
  // The counts are unsigned, so a sum of zero means that neither endpoint was contacted.
  EXPECT_EQ(server.RequestCount("/user/login") + server.RequestCount("/user/requestGameData"), 0u);
  EXPECT_EQ(log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Error), 0);
}

TEST_F(NetAPITest, PlayerTextsReachTheLogOnlyWithTheDebugSwitch) {
  engine::LogCapture log;
  // The debug switch is still off here: the path may be logged, but neither the identifier sent
  // nor the uid received.
  Run(LoginCall(LoginType::did, "secret-login-id"));
  EXPECT_TRUE(log.Contains("/user/login"));
  EXPECT_FALSE(log.Contains("secret-login-id"));
  EXPECT_FALSE(log.Contains("100001"));  // the uid of the reply

  // With the switch on the bodies show, but never the login identifier.
  GameSettings::Instance()->NET_DEBUG_LOG = true;
  // Drops the entries of the first run, so the matches below come from the run with the switch on.
  log.Clear();
  Run(LoginCall(LoginType::did, "secret-login-id"));
  EXPECT_TRUE(log.Contains(R"("loginId":"***")"));
  EXPECT_TRUE(log.Contains("100001"));
  EXPECT_FALSE(log.Contains("secret-login-id"));
}

TEST_F(NetAPITest, TheDebugLogShowsOnlyTheStartOfALargeBody) {
  GameSettings::Instance()->NET_DEBUG_LOG = true;
  // The body is a little over 200,000 characters, far above the 5,000 allowed for a log entry and
  // above the lowered reply limit of 50,000.
  const std::string big = R"({"code":0,"msg":")" + std::string(200'000, 'x') + R"("})";
  server.SetReply("/user/requestGameData", big);
  // The limit is static and outlives the test, so it is saved here and put back at the end.
  const size_t limit = NetManager::MaxReplyBytes;
  for (size_t maxReply : {limit, size_t{50'000}}) {  // taken, then refused as too large
    SCOPED_TRACE(maxReply);
    NetManager::MaxReplyBytes = maxReply;
    engine::LogCapture log;
    Run(RequestDataCall("u"));
    // The start of the body has to be visible in both passes, even when the reply is refused,
    // while every single entry stays within the bound.
    EXPECT_TRUE(log.Contains("xxxxxxxx"));
    for (const auto& e : log.entries()) EXPECT_LE(e.text.size(), 5000u);
  }
  NetManager::MaxReplyBytes = limit;
}

TEST_F(NetAPITest, GmPermissionRequestGoesThroughPostDirectly) {
  JsonObject body = JsonObject::object();
  body["uid"] = "";
  body["appId"] = "com.mantis.breeding";
  body["appVersion"] = "1.0.0";
  std::optional<JsonObject> reply;
  int calls = 0;
  // Post hands over the parsed reply as it is, so "permissions" is read from the top level. Both
  // callbacks raise the same counter, and a failure leaves reply unset, which the assertion below
  // catches before it is dereferenced.
  net->Post(server.BaseUrl() + "/tools/testPermission", body,
            [&](const std::optional<JsonObject>& r) {
              ++calls;
              reply = r;
            },
            [&](const std::string&) { ++calls; });
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  Settle();
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(reply);
  EXPECT_EQ((*reply)["permissions"], 1);
  EXPECT_EQ(server.Last("/tools/testPermission")->body, R"({"uid":"","appId":"com.mantis.breeding","appVersion":"1.0.0"})");
}

}  // namespace
}  // namespace game::testing
