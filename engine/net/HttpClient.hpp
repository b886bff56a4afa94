// HTTP requests on a worker thread (libcurl). Each request's result comes back exactly once,
// on the main thread at the start of a later frame (through MainThread). TLS certificates and
// host names are always verified. Destroying the client cancels what is still in flight;
// cancelled requests never call back.
//
// Usable on its own or as the engine's service: Engine::Current().Service<HttpClient>(), which
// the engine destroys (and so cancels) at shutdown.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.hpp"

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "POST";  // "POST" or "GET"
  std::string url;
  std::string body;  // sent as is (POST)
  HttpHeaders headers;
  int timeoutSeconds = 10;                // the whole request, connection included
  size_t maxResponseBytes = 64u << 20;    // a larger reply fails rather than filling memory
};

struct HttpResponse {
  int status = 0;      // 0 when no reply arrived
  std::string body;    // the reply body as received (also on failure, when any)
  std::string error;   // empty when the transfer worked and the status is below 400
  bool succeeded() const { return error.empty(); }
};

class HttpClient : public EngineService {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts the request and returns at once; `done` runs later on the main thread.
  void Send(HttpRequest request, Callback done);
  void Post(std::string url, std::string body, HttpHeaders headers, int timeoutSeconds, Callback done);

  // Requests started and not yet handed to the main thread.
  int InFlight() const;

  // Answers every later request with `transport` instead of the network (tests and fuzzers that
  // feed replies in); the answer still comes back on the main thread at a later frame. An empty
  // transport restores the network.
  using Transport = std::function<HttpResponse(const HttpRequest&)>;
  void ReplaceTransport(Transport transport);

 private:
  struct Shared;
  void Worker();
  std::shared_ptr<Shared> shared_;
};

}  // namespace engine
