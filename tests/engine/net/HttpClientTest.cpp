// The HTTP client against a local server: every outcome comes back once, on the main thread.
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/MainThread.hpp"
#include "engine/net/HttpClient.hpp"
#include "tests/engine/net/FreePort.hpp"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Sends real requests to an HTTP server that runs on its own thread, and checks what the client's
// callbacks receive. Replies reach the callbacks while frames are stepped, so the tests wait with
// StepUntil and not by sleeping alone. Handlers and tests share the recorded request and the
// release flag under mutex_. SetUp must see the server running before a test starts, and TearDown
// must free the slow handler before it stops the server.
int ClosedPort() { return engine::testing::FreeLoopbackPort(); }

const HttpHeaders kJson = {{"Content-Type", "application/json;charset=utf-8"}};

class HttpClientTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server_.set_keep_alive_max_count(1);  // no idle connection holds up the stop
    server_.Post("/user/login", [this](const httplib::Request& req, httplib::Response& res) {
      // Handlers run on the server's threads, while the tests read these fields from the main
      // thread.
      std::lock_guard lock(mutex_);
      seenContentType_ = req.get_header_value("Content-Type");
      seenBody_ = req.body;
      res.set_content(R"({"code":0,"msg":{"uid":"100001"}})", "application/json");
    });
    server_.Post("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("boom", "text/plain");
    });
    server_.Post("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    server_.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      // Waiting gives up the mutex, so /user/login can still record its request meanwhile. The
      // predicate covers a release that comes before the wait, and the limit ends the handler even
      // without one.
      released_.wait_for(lock, 5s, [this] { return release_; });
      res.set_content("late", "text/plain");
    });
    // Binding before the thread starts means port_ is known and fixed by the time a test builds a
    // URL.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the loop runs would be missed, and the join in TearDown would wait forever.
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  void TearDown() override {
    {
      std::lock_guard lock(mutex_);
      // Set under the mutex and announced before stop(), or a waiting /slow handler would hold up
      // the join until its own limit ends.
      release_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
    EngineTest::TearDown();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Runs frames, with a little real time between them, until pred() holds (at most 5 s).
  bool StepUntil(const std::function<bool()>& pred) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < deadline) {
      // Callbacks are delivered by the frame, so pred() is checked after it. Sleeping without a
      // Step would never make it true.
      Step();
      if (pred()) return true;
      std::this_thread::sleep_for(2ms);
    }
    return false;
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  std::string seenContentType_, seenBody_;
};

}  // namespace

TEST_F(HttpClientTest, PostDeliversTheReplyOnceOnTheMainThreadInALaterFrame) {
  HttpClient& client = engine().Service<HttpClient>();
  int calls = 0;
  HttpResponse got;
  std::thread::id where;
  const std::string body = R"({"loginType":"did","loginId":"dev-1"})";
  client.Post(Url("/user/login"), body, kJson, 10, [&](const HttpResponse& r) {
    ++calls;
    got = r;
    where = std::this_thread::get_id();
  });
  EXPECT_EQ(calls, 0);  // never from inside Post
  EXPECT_EQ(client.InFlight(), 1);
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  // Gives a second, wrong delivery some frames to show up before the count is checked.
  Step(5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(where, std::this_thread::get_id());
  EXPECT_TRUE(got.succeeded()) << got.error;
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.body, R"({"code":0,"msg":{"uid":"100001"}})");
  EXPECT_EQ(client.InFlight(), 0);
  // The server thread wrote these fields, so they are read under the same lock.
  std::lock_guard lock(mutex_);
  EXPECT_EQ(seenContentType_, "application/json;charset=utf-8");
  EXPECT_EQ(seenBody_, body);
}

TEST_F(HttpClientTest, FailuresAndEmptyRepliesEachArriveExactlyOnce) {
  HttpClient& client = engine().Service<HttpClient>();
  struct Case {
    std::string name, url;
    int timeout;
    int status;
    std::string errorHas, body;
  };
  // Status 0 stands for no HTTP reply at all, while the 500 row keeps its status and body next to
  // the error. Fragments such as "imed out" leave out the first letter so that either case
  // matches. An empty fragment means success is expected.
  const std::vector<Case> cases = {
      {"500", Url("/fail"), 10, 500, "500 Internal Server Error", "boom"},
      {"slow", Url("/slow"), 1, 0, "imed out", ""},
      {"refused", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/user/login", 10, 0, "onnect", ""},
      {"empty", Url("/empty"), 10, 200, "", ""},
      {"scheme", "file:///etc/passwd", 10, 0, "rotocol", ""},
  };
  std::map<std::string, std::vector<HttpResponse>> got;
  for (const auto& c : cases)  // all in flight together
    client.Post(c.url, "{}", kJson, c.timeout, [&got, name = c.name](const HttpResponse& r) { got[name].push_back(r); });
  // The map counts distinct names, so a duplicate reply cannot end the wait early. The size check
  // in the loop below then catches it.
  ASSERT_TRUE(StepUntil([&] { return got.size() == cases.size(); }));
  Step(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(got[c.name].size(), 1u);
    const HttpResponse& r = got[c.name][0];
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    if (c.errorHas.empty()) EXPECT_TRUE(r.succeeded()) << r.error;
    else EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
  }
}

TEST_F(HttpClientTest, RequestsThatCannotBeSentFailThroughTheCallback) {
  HttpClient client;
  std::vector<std::string> errors;
  auto keep = [&](const HttpResponse& r) { errors.push_back(r.error); };
  // The line break in the value would start a second header, so the request has to be refused. The
  // error still arrives through the callback, in the order of sending.
  client.Post(Url("/user/login"), "{}", {{"X-Evil", "a\r\nInjected: 1"}}, 10, keep);
  HttpRequest put;
  put.method = "PUT";
  put.url = Url("/user/login");
  client.Send(put, keep);
  ASSERT_TRUE(StepUntil([&] { return errors.size() == 2; }));
  EXPECT_NE(errors[0].find("invalid HTTP header"), std::string::npos);
  EXPECT_NE(errors[1].find("unsupported HTTP method"), std::string::npos);
  std::lock_guard lock(mutex_);
  EXPECT_TRUE(seenBody_.empty());  // nothing reached the server
}

TEST_F(HttpClientTest, ShutdownCancelsRequestsInFlightWithoutCallingBack) {
  // Declared outside the block because the callbacks refer to it and frames are still stepped
  // after the client is gone.
  int calls = 0;
  {
    // The end of this block destroys the client, which is the shutdown under test.
    HttpClient client;
    client.Post(Url("/slow"), "{}", kJson, 10, [&](const HttpResponse&) { ++calls; });
    client.Post(Url("/user/login"), "{}", kJson, 10, [&](const HttpResponse&) { ++calls; });
    // Let the quick one finish on the worker so its result is queued but not yet run.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Polls without Step on purpose: a frame would run the queued result and leave nothing to
    // cancel.
    while (MainThread::PendingCount() == 0 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(2ms);
    // Exactly one result is queued, the login reply; /slow is held until TearDown or its own
    // limit.
    ASSERT_EQ(MainThread::PendingCount(), 1);
  }  // the slow one is still waiting on the server
  // These frames would run anything left in the queue, so 0 calls shows that the finished result
  // was dropped along with the pending one.
  Step(3);
  EXPECT_EQ(calls, 0);
}
