/*
 * Appends analytics calls as JSON lines to one log file and gives the answers an SDK would give.
 * The event methods build a small JSON object and pass it to AnalyticsLog::Write, which checks the
 * settings, rotates a full file and appends under one process-wide mutex. Only the Firebase
 * dependency check uses another thread: a single worker slot holds it, and a new check joins the
 * previous one first. The initialized flags, test counters and logged-in user are plain statics
 * without a lock, and ResetLocalAnalyticsSDKs joins the worker before it clears them.
 */
#include "game/platform/LocalAnalyticsSDK.hpp"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/Application.hpp"
#include "engine/save/SaveJson.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"

namespace game {

namespace {

using Json = engine::SaveJson;

// A function-local static is built on first use, so a Write made while other statics are still
// being constructed finds a working mutex.
std::mutex& FileMutex() {
  static std::mutex m;
  return m;
}

// Joined before the process ends, so a late check never outlives the statics it touches.
struct CheckThread {
  std::mutex m;
  std::thread worker;
  ~CheckThread() { Join(); }
  void Join() {
    // The worker is moved out under the lock but joined after its release, so nobody waits on the
    // mutex for the length of a check. An empty slot gives a thread that is not joinable, which
    // makes repeated joins harmless.
    std::thread t;
    {
      std::lock_guard lock(m);
      t = std::move(worker);
    }
    if (t.joinable()) t.join();
  }
};
CheckThread& Checker() {
  static CheckThread c;
  return c;
}

// No value becomes a JSON null, so the key still appears in the line; NewProgressionEvent instead
// leaves an absent score out.
Json Optional(std::optional<double> v) { return v ? Json(*v) : Json(nullptr); }

}  // namespace

std::string AnalyticsLog::Path() { return engine::Application::persistentDataPath() + "/" + FileName; }
std::string AnalyticsLog::PreviousPath() { return Path() + ".1"; }

void AnalyticsLog::Write(const std::string& sdk, const std::string& event, const Json& fields) {
  const GameSettings* settings = GameSettings::Instance();
  // Without a settings object logging stays on, and the size limit below falls back to 8 MiB.
  if (settings && !settings->ANALYTICS_LOG_ENABLE) return;
  Json line = Json::object();
  line["sdk"] = sdk;
  line["event"] = event;
  // Fields that are not an object are ignored and the line keeps only sdk and event. A field
  // called "sdk" or "event" would replace the value set above.
  if (fields.is_object())
    for (const auto& [k, v] : fields.items()) line[k] = v;
  std::lock_guard lock(FileMutex());
  // A first start reports before the first save has made the data folder.
  std::error_code ec;
  std::filesystem::create_directories(engine::Application::persistentDataPath(), ec);
  // One previous file is kept; older events are dropped so the log cannot fill the disk.
  const int64_t cap = settings ? settings->ANALYTICS_LOG_MAX_BYTES : int64_t{8} << 20;
  // A missing file sets ec, which skips rotation on the first write. The size is tested before
  // appending, so the file can pass the cap by its last line: at a cap of 1000, a 990-byte file
  // still takes one more event. A cap of 0 or less turns rotation off.
  const auto size = std::filesystem::file_size(Path(), ec);
  if (!ec && cap > 0 && static_cast<int64_t>(size) >= cap) {
    // The rename replaces an older previous file. If it fails, events go on being appended to the
    // current one.
    std::filesystem::rename(Path(), PreviousPath(), ec);
    if (ec) Log::Warning("analytics log: cannot rotate " + Path());
  }
  // Opened and closed for each event, so a line has left the stream's buffer before the lock is
  // released.
  std::ofstream out(Path(), std::ios::app);
  if (!out) {
    Log::Warning("analytics log: cannot write " + Path());
    return;
  }
  // dump() without an indent escapes line breaks inside strings, which keeps one event on one line
  // as ReadAll expects.
  out << line.dump() << '\n';
}

// Reads the current file only, not the rotated one. Parsing without exceptions marks a damaged
// line as discarded, so it is skipped and the rest still load; a missing file gives an empty
// vector.
std::vector<Json> AnalyticsLog::ReadAll() {
  std::lock_guard lock(FileMutex());
  std::vector<Json> lines;
  std::ifstream in(Path());
  std::string text;
  while (std::getline(in, text)) {
    Json j = Json::parse(text, nullptr, false);
    if (!j.is_discarded()) lines.push_back(std::move(j));
  }
  return lines;
}

void LocalGameAnalytics::Initialize() {
  sInitialized = true;
  AnalyticsLog::Write("GameAnalytics", "initialize", Json::object());
}

void LocalGameAnalytics::EnableImpressionRevenue() {
  AnalyticsLog::Write("GameAnalytics", "impression_revenue_on", Json::object());
}

// Empty parts and an absent score are left out: ("Start", "w1") writes just status and
// progression01 beside the sdk and event names.
void LocalGameAnalytics::NewProgressionEvent(const std::string& status, const std::string& progression01,
                                             const std::string& progression02, const std::string& progression03,
                                             std::optional<int32_t> score) {
  Json f = {{"status", status}, {"progression01", progression01}};
  if (!progression02.empty()) f["progression02"] = progression02;
  if (!progression03.empty()) f["progression03"] = progression03;
  if (score) f["score"] = *score;
  AnalyticsLog::Write("GameAnalytics", "progression", f);
}

void LocalGameAnalytics::NewAdEvent(const std::string& action, const std::string& type, const std::string& sdkName,
                                    const std::string& placement) {
  AnalyticsLog::Write("GameAnalytics", "ad",
                      Json{{"action", action}, {"type", type}, {"sdkName", sdkName}, {"placement", placement}});
}

void LocalGameAnalytics::NewDesignEvent(const std::string& eventName, const Json& customFields) {
  AnalyticsLog::Write("GameAnalytics", "design", Json{{"eventId", eventName}, {"customFields", customFields}});
}

void LocalFacebook::Init(std::function<void()> onInitComplete) {
  // Set before the callback, so code run from it already sees IsInitialized() as true.
  sInitialized = true;
  if (onInitComplete) onInitComplete();
}

void LocalFacebook::ActivateApp() { AnalyticsLog::Write("Facebook", "activate_app", Json::object()); }

void LocalFacebook::LogAppEvent(const std::string& name, std::optional<double> valueToSum, const Json& parameters) {
  AnalyticsLog::Write("Facebook", "app_event",
                      Json{{"name", name}, {"valueToSum", Optional(valueToSum)}, {"parameters", parameters}});
}

void LocalFacebook::LogInWithReadPermissions(LoginResult result) {
  if (result) result(IsLoggedIn());
}

void LocalFirebase::CheckDependenciesAsync(std::function<void(DependencyStatus)> completion) {
  CheckThread& checker = Checker();
  // Assigning to a std::thread that is still joinable terminates the process, so the previous
  // check must be joined first. The completion runs on the worker and must not start or join a
  // check itself, as that would join its own thread.
  checker.Join();
  ++Checks;
  // The outcome is fixed on the calling thread, so the worker reads no counters. With
  // DependencyFailures at 2, two checks answer UnavailableOther and the third Available.
  const DependencyStatus status = DependencyFailures > 0 ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
  if (DependencyFailures > 0) --DependencyFailures;
  std::lock_guard lock(checker.m);
  checker.worker = std::thread([status, completion = std::move(completion)] {
    if (completion) completion(status);
  });
}

void LocalFirebase::JoinCheck() { Checker().Join(); }

void LocalFirebase::LogEvent(const std::string& name, const Json& parameters) {
  AnalyticsLog::Write("Firebase", "log_event", Json{{"name", name}, {"parameters", parameters}});
}

void LocalSingular::AdRevenue(const std::string& adPlatform, const std::string& currency, double revenue) {
  AnalyticsLog::Write("Singular", "ad_revenue",
                      Json{{"adPlatform", adPlatform}, {"currency", currency}, {"revenue", revenue}});
}

bool LocalTapTap::Init(const Options& options) {
  // Failed attempts count too: with InitFailures at 1, the first call returns false and logs
  // nothing, the second logs and returns true, and InitAttempts ends at 2.
  ++InitAttempts;
  if (InitFailures > 0) {
    --InitFailures;
    return false;
  }
  AnalyticsLog::Write("TapTap", "init",
                      Json{{"clientId", options.clientId}, {"region", options.region},
                           {"preferredLanguage", options.preferredLanguage}, {"enableLog", options.enableLog}});
  return true;
}

void LocalTapTap::TrackEvent(const std::string& name, const std::string& properties) {
  AnalyticsLog::Write("TapTap", "track_event", Json{{"name", name}, {"properties", properties}});
}

void ResetLocalAnalyticsSDKs() {
  // Joined first, so a completion still running cannot change state after it has been cleared. The
  // log files stay as they are.
  LocalFirebase::JoinCheck();
  LocalGameAnalytics::sInitialized = false;
  LocalFacebook::sInitialized = false;
  LocalFacebook::LoggedInUser.clear();
  LocalFirebase::DependencyFailures = 0;
  LocalFirebase::Checks = 0;
  LocalTapTap::InitFailures = 0;
  LocalTapTap::InitAttempts = 0;
}

}  // namespace game
