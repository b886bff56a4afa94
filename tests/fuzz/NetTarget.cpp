// The game server's replies: byte 0 picks the endpoint (and whether the reply came with an HTTP
// error status), the rest is the reply body, handed back by a transport that answers every
// request with it. The request goes through NetManager and the endpoint's own decoding.
#include "engine/backend/headless/Headless.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/net/HttpClient.hpp"
#include "game/core/GameSettings.hpp"
#include "game/platform/NetAPI.hpp"
#include "game/platform/NetManager.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

using game::NetAPI;

namespace {

// Each input passes through one shared reply: the entry point fills gReply from the bytes, calls
// one entry of kEndpoints, then steps the backend. The transport installed at start-up copies
// gReply whenever a request reaches it, so the reply must be complete before the endpoint runs.
// Decoded values end in Text or Done, which feed gSink. Seeds use the same first-byte layout as
// the inputs.
engine::HeadlessBackend* gBackend = nullptr;
engine::HttpResponse gReply;
size_t gSink = 0;  // keeps what the callbacks read alive

void Text(const std::string& s) { gSink += s.size(); }
void Done() { ++gSink; }

using Endpoint = void (*)();
const Endpoint kEndpoints[] = {
    [] { NetAPI::Login(game::LoginType::did, "device-1", [](const std::string& uid, const std::string& b) { Text(uid + b); }, Text); },
    [] { NetAPI::BindAccount(game::LoginType::google, "uid", "g-1", Text, Text); },
    [] { NetAPI::RequestGameData("uid", Text, Text); },
    [] { NetAPI::UpdateGameData("uid", "blob", Done, Text); },
    [] { NetAPI::DeleteGameData("uid", Done, Text); },
    [] {
      NetAPI::UseGiftCode(
          "CODE",
          [](const std::vector<game::GiftItemData>& items, const std::string& batch) {
            for (const auto& i : items) Text(i.type + i.count + i.des + i.itemId);
            Text(batch);
          },
          Text);
    },
    [] {
      NetAPI::LoadRemoteConfig(
          "app", "1.0",
          [](const std::map<std::string, game::JsonObject>& m) {
            for (const auto& [k, v] : m) Text(k + v.dump());
          },
          Done);
    },
    [] { NetAPI::commitIssue("text", Done, Done); },
    [] { NetAPI::LoadConfig([](const std::optional<game::JsonObject>& j) { if (j) Text(j->dump()); }, Done); },
    [] { NetAPI::Lottery(3, [](int32_t r) { gSink += size_t(r); }, Done); },
    [] { NetAPI::CommitAddress("n", "p", "q", "a", Done, Done); },
    [] {
      game::NetManager::Instance->Get(
          game::GameSettings::Instance()->HttpUrl() + "/any",
          [](const std::optional<game::JsonObject>& j) { if (j) Text(j->dump()); }, Text);
    },
};
// With twelve entries, byte 17 picks index 5 (17 % 12), the gift code call, and 17 / 12 = 1 is
// odd, so it gets the error status. Adding or reordering entries changes what stored inputs mean.
constexpr size_t kEndpointCount = sizeof kEndpoints / sizeof kEndpoints[0];

}  // namespace

// Replies nested too deep for a reader that recurses without a limit, at every endpoint.
std::vector<std::string> fuzz::GeneratedSeeds() {
  std::vector<std::string> seeds;
  for (size_t e = 0; e < kEndpointCount; ++e) {
    // Built by count so that index 0 is kept as a real NUL byte. Indexes below the table size
    // divide to 0, so these seeds get status 200.
    const std::string endpoint(1, char(e));
    seeds.push_back(endpoint + Nested(kDeepNesting));
    // This and the next seed put the nesting inside an object with code 0, so it sits under a
    // named field and not at the root.
    seeds.push_back(endpoint + "{\"code\":0,\"msg\":{\"giftInfo\":" + Nested(kDeepNesting) + "}}");
    seeds.push_back(endpoint + "{\"code\":0,\"config\":{\"k\":" + Nested(kDeepNesting) + "}}");
  }
  return seeds;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  gBackend = new engine::HeadlessBackend();
  auto settings = std::make_unique<game::GameSettings>();
  settings->HttpTestUrl = "http://game.invalid";
  settings->HttpFormalUrl = "http://game.invalid";
  game::GameSettings::Replace(std::move(settings));
  engine::GameObject::Create("Net")->AddComponent<game::NetManager>();
  // Copying leaves gReply intact, so several requests within one input get the same reply. The
  // size limit is applied here because this function takes the real transport's place; an
  // oversized reply loses its body and gains an error but keeps its status.
  gBackend->engine().Service<engine::HttpClient>().ReplaceTransport([](const engine::HttpRequest& request) {
    engine::HttpResponse r = gReply;
    if (r.body.size() > request.maxResponseBytes) {
      r.error = "reply larger than " + std::to_string(request.maxResponseBytes) + " bytes";
      r.body.clear();
    }
    return r;
  });
  fuzz::ExportGeneratedSeeds();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool httpError = (data[0] / kEndpointCount) & 1;
  // Clears the error text of the previous input, which a status 200 reply would otherwise inherit.
  gReply = {};
  gReply.status = httpError ? 500 : 200;
  if (httpError) gReply.error = "HTTP/1.1 500 Internal Server Error";
  gReply.body.assign(fuzz::Text(data + 1, size - 1));
  kEndpoints[data[0] % kEndpointCount]();
  gBackend->Step();
  return 0;
}
