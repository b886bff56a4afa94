/*
 * Runs HTTP transfers on one worker thread that drives a libcurl multi handle. Send queues a
 * request under the mutex and wakes the worker, which wraps it in a Transfer, configures it with
 * Setup, and on completion has Finish build the response and posts that to the main thread.
 * Client, worker and posted results share ownership of Shared, so a result that runs after the
 * client's destruction can still read the closed flag. With a replacement transport, Send calls it
 * on the spot and posts just the answer.
 */
#include "engine/net/HttpClient.hpp"

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/MainThread.hpp"
#include "engine/net/LineBreak.hpp"

namespace engine {

// The mutex guards pending and stopping. The worker drives multi; other threads limit themselves
// to curl_multi_wakeup on it, which libcurl allows from any thread.
struct HttpClient::Shared {
  std::mutex mutex;
  std::deque<std::pair<HttpRequest, Callback>> pending;
  bool stopping = false;
  std::atomic<bool> closed{false};  // the client is gone: results still queued are dropped
  std::atomic<int> inFlight{0};
  CURLM* multi = nullptr;
  std::thread worker;
  HttpClient::Transport transport;  // main thread only
};

namespace {

// The easy handle keeps raw pointers to this object, its error buffer and its request body, so a
// Transfer must not move while in use; the worker therefore holds it by unique_ptr. Its handle has
// to leave the multi handle before the destructor cleans it up.
struct Transfer {
  HttpRequest request;
  HttpClient::Callback done;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::string statusLine;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // body never grows past the limit, so the subtraction cannot wrap, while adding n to the size
  // could. With a limit of 10 and 8 bytes held, a chunk of 2 fits and one of 3 fails.
  if (n > t->request.maxResponseBytes - t->body.size()) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, n);
  return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  std::string_view line(data, n);
  if (line.substr(0, 5) == "HTTP/") {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.remove_suffix(1);
    t->statusLine = std::string(line);  // the last one wins (after "100 Continue")
  }
  return n;
}

using net::HasLineBreak;

// Fills in the easy handle; returns an error text when the request cannot be sent.
std::string Setup(Transfer& t) {
  const HttpRequest& r = t.request;
  if (r.method != "POST" && r.method != "GET") return "unsupported HTTP method " + r.method;
  t.easy = curl_easy_init();
  if (!t.easy) return "cannot create an HTTP request";
  for (const auto& [name, value] : r.headers) {
    if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos)
      return "invalid HTTP header \"" + name + "\"";
    t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
  }
  // An entry with nothing after the colon makes libcurl leave out a header it would add by itself.
  t.headers = curl_slist_append(t.headers, "Expect:");  // no 100-continue round trip for large bodies

  CURL* e = t.easy;
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // With zero or a negative value libcurl's default stays, which sets no limit on the whole
  // transfer.
  if (r.timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds) * 1000L);
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
  if (r.method == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // libcurl does not copy this buffer, so the body must stay in t.request until the transfer
    // ends. The explicit size lets it contain zero bytes.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
  } else {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  }
  return {};
}

HttpResponse Finish(Transfer& t, CURLcode result) {
  HttpResponse r;
  long code = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
  r.status = static_cast<int>(code);
  r.body = std::move(t.body);
  if (result != CURLE_OK) {
    // Checked first because libcurl would report the abort from OnBody merely as a general write
    // error.
    if (t.tooLarge) r.error = "reply larger than " + std::to_string(t.request.maxResponseBytes) + " bytes";
    else r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
  } else if (code >= 400) {
    // libcurl counts a 404 as a successful transfer here, so the status is turned into an error
    // separately; the body stays available to the caller.
    r.error = t.statusLine.empty() ? "HTTP error " + std::to_string(code) : t.statusLine;
  }
  return r;
}

}  // namespace

HttpClient::HttpClient() : shared_(std::make_shared<Shared>()) {
  static std::once_flag once;
  // Global initialisation belongs to the process, not to a client, so further clients skip it.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  shared_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Setting closed first makes results already posted return without calling back. The wakeup cuts
  // the worker's poll short, and the join must come before the multi handle is freed, since the
  // worker uses it until it exits.
  shared_->closed = true;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  if (shared_->worker.joinable()) {
    curl_multi_wakeup(shared_->multi);
    shared_->worker.join();
  }
  curl_multi_cleanup(shared_->multi);
}

void HttpClient::Send(HttpRequest request, Callback done) {
  // Counted here for both paths and lowered in the posted function just before the callback, so a
  // callback no longer sees its own request in the count.
  ++shared_->inFlight;
  if (shared_->transport) {
    HttpResponse r = shared_->transport(request);
    MainThread::Post([s = shared_, done = std::move(done), r = std::move(r)] {
      if (s->closed) return;
      --s->inFlight;
      if (done) done(r);
    });
    return;
  }
  {
    std::lock_guard lock(shared_->mutex);
    shared_->pending.emplace_back(std::move(request), std::move(done));
    if (!shared_->worker.joinable()) shared_->worker = std::thread([this] { Worker(); });
  }
  // A wakeup sent while the worker is not polling is remembered and ends its next poll at once, so
  // a request queued just before the poll does not wait out the full second.
  curl_multi_wakeup(shared_->multi);
}

void HttpClient::Post(std::string url, std::string body, HttpHeaders headers, int timeoutSeconds, Callback done) {
  HttpRequest r;
  r.url = std::move(url);
  r.body = std::move(body);
  r.headers = std::move(headers);
  r.timeoutSeconds = timeoutSeconds;
  Send(std::move(r), std::move(done));
}

int HttpClient::InFlight() const { return shared_->inFlight; }

void HttpClient::ReplaceTransport(Transport transport) { shared_->transport = std::move(transport); }

void HttpClient::Worker() {
  std::shared_ptr<Shared> s = shared_;
  std::map<CURL*, std::unique_ptr<Transfer>> active;

  auto deliver = [s](Callback done, HttpResponse r) {
    MainThread::Post([s, done = std::move(done), r = std::move(r)] {
      if (s->closed) return;
      --s->inFlight;
      if (done) done(r);
    });
  };

  for (;;) {
    std::deque<std::pair<HttpRequest, Callback>> fresh;
    {
      std::lock_guard lock(s->mutex);
      if (s->stopping) break;
      // Taking the whole queue in one swap keeps the lock short: Setup and network work run
      // without it, and Send does not wait for them.
      fresh.swap(s->pending);
    }
    for (auto& [request, done] : fresh) {
      auto t = std::make_unique<Transfer>();
      t->request = std::move(request);
      t->done = std::move(done);
      if (std::string error = Setup(*t); !error.empty()) {
        // A request refused by Setup still gets its callback, with status 0; it never joins the
        // multi handle.
        deliver(std::move(t->done), HttpResponse{0, {}, error});
        continue;
      }
      curl_multi_add_handle(s->multi, t->easy);
      active.emplace(t->easy, std::move(t));
    }

    int running = 0;
    curl_multi_perform(s->multi, &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(s->multi, &left)) {
      if (m->msg != CURLMSG_DONE) continue;
      CURL* easy = m->easy_handle;
      // The result is copied out first because removing the handle invalidates the message m
      // points to.
      const CURLcode result = m->data.result;
      curl_multi_remove_handle(s->multi, easy);
      auto it = active.find(easy);
      if (it == active.end()) continue;
      HttpResponse r = Finish(*it->second, result);
      deliver(std::move(it->second->done), std::move(r));
      active.erase(it);
    }
    curl_multi_poll(s->multi, nullptr, 0, 1000, nullptr);
  }
  // Shutting down: whatever is still running is dropped without a callback.
  for (auto& [easy, t] : active) curl_multi_remove_handle(s->multi, easy);
}

}  // namespace engine
