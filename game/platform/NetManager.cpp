#include "game/platform/NetManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/net/HttpClient.hpp"
#include "game/platform/PlatformLog.hpp"

namespace game {

void NetManager::Awake() { Instance = this; }

void NetManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

std::string NetManager::PathOf(const std::string& url) {
  const size_t scheme = url.find("://");
  const size_t start = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  return start == std::string::npos ? "/" : url.substr(start);
}

std::optional<JsonObject> NetManager::ParseObject(const std::string& text) {
  std::optional<JsonObject> parsed = ParseJson(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return parsed;
}

std::optional<JsonObject> NetManager::ParseJson(std::string_view text) {
  // Parsing, dumping and destroying are all recursive: a reply nested without bound would
  // overflow the stack, so anything deeper than a save may be counts as no JSON.
  try {
    return engine::ParseSaveJson(text, MaxReplyDepth);
  } catch (const engine::SaveError&) {
    return std::nullopt;
  }
}

namespace {

// The reply's "code" for the normal log line; "-" when there is none.
std::string CodeForLog(const std::optional<JsonObject>& reply) {
  if (!reply || !reply->contains("code")) return "-";
  const JsonObject& code = (*reply)["code"];
  if (code.is_number() || code.is_boolean()) return code.dump();
  if (code.is_string()) return code.get_ref<const std::string&>().substr(0, 32);
  return code.type_name();
}

// At most this much of a body reaches the debug log.
constexpr size_t kLoggedBodyBytes = 4096;

// A body as the debug log shows it: the login identifiers masked, at most the first few KB.
std::string BodyForLog(const std::string& body) {
  std::string text = body;
  if (body.size() <= NetManager::MaxReplyBytes) {
    if (std::optional<JsonObject> doc = NetManager::ParseObject(body)) {
      bool masked = false;
      for (const char* key : {"loginId", "did"}) {
        auto it = doc->find(key);
        if (it == doc->end()) continue;
        *it = "***";
        masked = true;
      }
      if (masked) text = doc->dump(-1, ' ', false, JsonObject::error_handler_t::replace);
    }
  }
  if (text.size() <= kLoggedBodyBytes) return text;
  size_t cut = kLoggedBodyBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
  return text.substr(0, cut) + "... (" + std::to_string(body.size()) + " bytes)";
}

void SensitiveBody(const std::string& label, const std::string& body) {
  if (PlatformLog::DebugOn()) PlatformLog::Sensitive(label + BodyForLog(body));
}

}  // namespace

void NetManager::Post(const std::string& url, const JsonObject& body, Success success, Fail fail, bool logged) {
  // Invalid UTF-8 in a text is replaced rather than failing the request half-way.
  std::string text = body.dump(-1, ' ', false, JsonObject::error_handler_t::replace);
  Send("POST", url, std::move(text), logged, std::move(success), std::move(fail));
}

void NetManager::Get(const std::string& url, Success success, Fail fail) {
  Send("GET", url, {}, false, std::move(success), std::move(fail));
}

void NetManager::Send(const std::string& method, const std::string& url, std::string body, bool logged,
                      Success success, Fail fail) {
  const std::string path = PathOf(url);
  if (logged) {
    Log::Debug("请求地址:" + path + " 请求的数据：" + std::to_string(body.size()) + " bytes");
    SensitiveBody("请求的数据：", body);
  }
  if (!engine::Engine::HasCurrent()) {
    // No frame loop to answer on: fail at once rather than never.
    Log::Error(path + ": no engine");
    if (fail) fail("no engine");
    return;
  }
  engine::HttpRequest request;
  request.method = method;
  request.url = url;
  request.body = std::move(body);
  request.headers = {{"Content-Type", method == "POST" ? "application/json;charset=utf-8" : "application/json"}};
  request.timeoutSeconds = Timeout;
  request.maxResponseBytes = MaxReplyBytes;
  engine::Engine::Current().Service<engine::HttpClient>().Send(
      std::move(request), [path, logged, success = std::move(success),
                           fail = std::move(fail)](const engine::HttpResponse& response) {
        if (response.succeeded()) {
          std::optional<JsonObject> reply = ParseObject(response.body);
          if (logged) {
            Log::Debug("返回数据：" + path + " " + std::to_string(response.body.size()) + " bytes, code " +
                       CodeForLog(reply));
            SensitiveBody("返回数据：", response.body);
          }
          if (!reply) Log::Warning("数据为空");
          if (success) success(reply);
          return;
        }
        // The body's size stands for the body, which may carry personal data; none, no line.
        Log::Error(path + ": " + response.error +
                   (response.body.empty() ? std::string() : "\n" + std::to_string(response.body.size()) + " bytes"));
        if (logged) SensitiveBody("", response.body);
        if (fail) fail(response.error);
      });
}

}  // namespace game
