// An in-process game server on loopback that speaks every request of the game and the GM
// permission request, keeps users and cloud blobs in memory, and injects faults per path.
#pragma once
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/save/SaveJson.hpp"

namespace game::testing {

// Routes the registered paths to Handle, which runs on the HTTP library's threads, records the
// request and then picks the answer in a fixed order: a fault, a canned reply, and last the
// built-in Answer. The test thread changes and reads the same maps through the public methods, so
// mutex_ guards them on both sides. The constructor returns once the server is listening, and the
// destructor frees held requests before it stops and joins.
class LocalGameServer {
 public:
  // Delay answers code 0 after its wait, Malformed sends text that does not parse as JSON, and
  // Empty is a status 200 without a body.
  enum class Fault { None, Http500, Delay, Malformed, Empty };

  // Stored before any fault or reply is chosen, so failed requests are counted too.
  struct Seen {
    std::string path;
    std::string body;
    std::string contentType;
  };

  LocalGameServer() {
    static const char* kPaths[] = {"/user/login",         "/user/bindAccount",      "/user/requestGameData",
                                   "/user/updateGameData", "/user/deleteGameData",   "/gift/giftCode",
                                   "/services/remoteConfig", "/player/commitIssue",  "/services/loadConfig",
                                   "/services/lottery",   "/services/commitAddress", "/tools/testPermission"};
    // One request per connection, so no server thread sits on an idle connection and holds up
    // stop().
    server_.set_keep_alive_max_count(1);
    for (const char* path : kPaths) {
      server_.Post(path, [this, path](const httplib::Request& req, httplib::Response& res) { Handle(path, req, res); });
    }
    // Binding before the thread starts makes port_ known without a race, and a port chosen by the
    // system keeps parallel runs apart.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalGameServer() {
    {
      std::lock_guard lock(mutex_);
      // Set under the mutex, so a handler between testing the flag and going to sleep cannot miss
      // the wake-up.
      released_ = true;
    }
    // Must come before stop(): a held handler would otherwise delay the shutdown by up to 5 s.
    release_.notify_all();
    server_.stop();
    thread_.join();
  }

  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Faults and canned replies act on one path until cleared.
  void SetFault(const std::string& path, Fault fault) {
    std::lock_guard lock(mutex_);
    faults_[path] = fault;
  }
  void SetReply(const std::string& path, const std::string& body) {
    std::lock_guard lock(mutex_);
    replies_[path] = body;
  }
  // Drops canned replies as well as faults. Recorded requests, users and blobs stay.
  void ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
    replies_.clear();
  }
  void SetBlob(const std::string& uid, const std::string& blob) {
    std::lock_guard lock(mutex_);
    blobs_[uid] = blob;
  }
  // Tells a user without a blob (nullopt) from one whose stored blob is an empty string.
  std::optional<std::string> Blob(const std::string& uid) const {
    std::lock_guard lock(mutex_);
    auto it = blobs_.find(uid);
    if (it == blobs_.end()) return std::nullopt;
    return it->second;
  }
  // Returns a copy, so the caller can walk it while handlers go on appending.
  std::vector<Seen> Requests() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  size_t RequestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& s : seen_) n += s.path == path;
    return n;
  }
  // Searches from the newest request backwards and gives nullopt if the path was never requested.
  std::optional<Seen> Last(const std::string& path) const {
    std::lock_guard lock(mutex_);
    for (auto it = seen_.rbegin(); it != seen_.rend(); ++it)
      if (it->path == path) return *it;
    return std::nullopt;
  }

 private:
  using Json = engine::SaveJson;

  // Holds the mutex from the record to the answer, which lets Answer use the maps without locking.
  // It is a unique_lock because the delay's wait has to release it, so other requests and the test
  // thread go on meanwhile.
  void Handle(const std::string& path, const httplib::Request& req, httplib::Response& res) {
    std::unique_lock lock(mutex_);
    seen_.push_back({path, req.body, req.get_header_value("Content-Type")});
    // Looks before indexing, since operator[] would insert an entry for each path asked.
    const Fault fault = faults_.count(path) ? faults_[path] : Fault::None;
    switch (fault) {
      case Fault::Http500:
        res.status = 500;
        res.set_content("internal error", "text/plain");
        return;
      case Fault::Delay:
        // Held until the client has given up (or the server stops).
        release_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
        res.set_content(R"({"code":0})", "application/json");
        return;
      case Fault::Malformed:
        res.set_content("{not json", "application/json");
        return;
      case Fault::Empty:
        res.status = 200;
        return;
      case Fault::None:
        break;
    }
    if (auto it = replies_.find(path); it != replies_.end()) {
      res.set_content(it->second, "application/json");
      return;
    }
    // Parsing without exceptions turns a bad body into a discarded value, which is not an object,
    // so Answer replies with code 1.
    const Json body = Json::parse(req.body, nullptr, false);
    res.set_content(Answer(path, body).dump(), "application/json");
  }

  // A missing field or one that is not a string reads as empty, so a malformed request cannot
  // throw here.
  static std::string Text(const Json& body, const char* name) {
    if (!body.is_object()) return {};
    auto it = body.find(name);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
  }

  Json Answer(const std::string& path, const Json& body) {
    if (!body.is_object()) return Json{{"code", 1}};
    if (path == "/user/login") {
      const std::string key = Text(body, "loginType") + ":" + Text(body, "loginId");
      // emplace keeps the uid of a known key. For a new one the size is read before the insertion,
      // so the first user gets 100000 + 0 + 1 = 100001.
      auto [it, added] = users_.emplace(key, std::to_string(100000 + users_.size() + 1));
      auto& types = bindTypes_[it->second];
      // Added on the first login alone, so logging in again does not repeat the type.
      if (added) types.push_back(Text(body, "loginType"));
      // bindTypes travels as a string that itself holds JSON, such as ["did"].
      return Json{{"code", 0}, {"msg", {{"uid", it->second}, {"bindTypes", Json(types).dump()}}}};
    }
    if (path == "/user/bindAccount") {
      const std::string key = Text(body, "bindType") + ":" + Text(body, "bindId");
      // Code 13 means that the account belongs to another uid. Binding it again to the same uid
      // passes.
      if (users_.count(key) && users_[key] != Text(body, "uid")) return Json{{"code", 13}};
      users_[key] = Text(body, "uid");
      auto& types = bindTypes_[Text(body, "uid")];
      types.push_back(Text(body, "bindType"));
      return Json{{"code", 0}, {"msg", {{"bindTypes", Json(types).dump()}}}};
    }
    if (path == "/user/requestGameData") {
      auto it = blobs_.find(Text(body, "uid"));
      // A user without a blob gets empty data with code 0, not an error.
      return Json{{"code", 0}, {"msg", {{"data", it == blobs_.end() ? std::string() : it->second}}}};
    }
    if (path == "/user/updateGameData") {
      blobs_[Text(body, "uid")] = Text(body, "data");
      return Json{{"code", 0}};
    }
    if (path == "/user/deleteGameData") {
      blobs_.erase(Text(body, "uid"));
      return Json{{"code", 0}};
    }
    if (path == "/gift/giftCode") {
      return Json{{"code", 0},
                  {"msg",
                   {{"batchId", "B1"},
                    {"giftInfo", Json::array({{{"type", "1"}, {"count", "100"}, {"des", "gold"}, {"itemId", "Gold"}}})}}}};
    }
    if (path == "/services/remoteConfig") return Json{{"code", 0}, {"config", Json::object()}};
    if (path == "/services/loadConfig") return Json{{"code", 0}, {"config", {{"k", "v"}}}};
    if (path == "/services/lottery") return Json{{"code", 0}, {"rewardType", 2}};
    if (path == "/tools/testPermission") return Json{{"code", 0}, {"permissions", 1}};
    // commitIssue and commitAddress end here with a plain success.
    return Json{{"code", 0}};
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable release_;
  // Turns true in the destructor and never goes back.
  bool released_ = false;
  std::map<std::string, Fault> faults_;
  std::map<std::string, std::string> replies_;
  std::vector<Seen> seen_;
  std::map<std::string, std::string> users_;                   // "type:loginId" -> uid
  std::map<std::string, std::vector<std::string>> bindTypes_;  // uid -> bound kinds
  std::map<std::string, std::string> blobs_;                   // uid -> cloud blob
};

}  // namespace game::testing
