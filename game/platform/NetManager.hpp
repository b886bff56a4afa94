// The game server's JSON-over-HTTP client: one POST per call, exactly one callback, on the
// main thread. Requests are independent; nothing is queued, cached or retried.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/save/SaveJson.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace game {

using JsonObject = engine::SaveJson;  // keeps members in insertion order

class NetManager : public CustomBehaviour {
 public:
  using Success = std::function<void(const std::optional<JsonObject>&)>;
  using Fail = std::function<void(const std::string&)>;

  static inline NetManager* Instance = nullptr;
  static inline int Timeout = 10;
  // A reply larger than this fails instead of filling memory.
  static inline size_t MaxReplyBytes = 24u << 20;
  // Replies nest no deeper than this; the save loader allows the same.
  static constexpr int MaxReplyDepth = 200;

  void Awake() override;
  void OnDestroy() override;

  // Success receives no object for an empty or non-JSON reply body. Unlogged: neither the request
  // nor the reply reaches any log, not even the sensitive one.
  void Post(const std::string& url, const JsonObject& body, Success success, Fail fail, bool logged = true);
  void Get(const std::string& url, Success success, Fail fail);

  // The path part of an address, for the logs.
  static std::string PathOf(const std::string& url);
  // The reply body as a JSON object, or none.
  static std::optional<JsonObject> ParseObject(const std::string& text);
  // Any JSON text within the depth limit, or none.
  static std::optional<JsonObject> ParseJson(std::string_view text);

 private:
  void Send(const std::string& method, const std::string& url, std::string body, bool logged, Success success,
            Fail fail);
};

}  // namespace game
