/*
 * Keeps a correction to the device clock by asking several time servers at once and taking the
 * first answer that can be believed. Control starts on the main thread: a repeating check calls
 * GetWorldTime, which numbers the attempt, sets the count of open queries and starts one worker
 * per host. Each worker runs Query and passes its outcome to HandOver, where mLock guards the
 * count, the attempt number and the far answers. RunAttempt watches the atomics from the main
 * thread and ends the attempt once a time is believed, the count is used up or a newer attempt has
 * begun. Workers use this object through a raw pointer, so they must be joined before it goes
 * away.
 */
#include "game/core/WorldTimeManager.hpp"

#include <chrono>
#include <cstdlib>
#include <random>
#include <system_error>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/MainThread.hpp"
#include "engine/core/Scene.hpp"
#include "engine/net/UdpSocket.hpp"
#include "game/core/Constant.hpp"
#include "game/core/CoreDialogs.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/Utils.hpp"

namespace game {
namespace {
// Receives wait in short slices so that a shutdown never waits for a silent server.
constexpr int kReceiveSliceMs = 50;

// Network byte order, most significant byte first. Building the value by shifts makes it
// independent of the host's byte order and of the alignment of p: bytes 00 00 01 02 read as 258.
uint32_t ReadBE32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
uint64_t ReadBE64(const uint8_t* p) { return (uint64_t{ReadBE32(p)} << 32) | ReadBE32(p + 4); }

uint64_t RandomNonce() {
  std::random_device rd;
  // Zero is drawn again because a reply with a blank originate field would otherwise match the
  // request.
  uint64_t v = 0;
  while (v == 0) v = (uint64_t{rd()} << 32) ^ rd();
  return v;
}
}  // namespace

std::array<uint8_t, WorldTimeManager::PacketSize> WorldTimeManager::BuildRequest(uint64_t originate) {
  std::array<uint8_t, PacketSize> packet{};
  packet[0] = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
  // Big-endian, to mirror ReadBE64: i = 0 shifts by 56 and puts the top byte at 40, i = 7 shifts
  // by 0 and puts the lowest at 47.
  for (int i = 0; i < 8; ++i) packet[40 + i] = static_cast<uint8_t>(originate >> (56 - 8 * i));
  return packet;
}

std::optional<int64_t> WorldTimeManager::ParseReply(const uint8_t* data, size_t size, uint64_t originate) {
  if (size != PacketSize) return std::nullopt;
  // The first byte packs 2 bits of leap, 3 of version and 3 of mode: 0x24 is 00 100 100, so leap
  // 0, version 4, mode 4, which passes.
  const int leap = data[0] >> 6, version = (data[0] >> 3) & 7, mode = data[0] & 7;
  if (mode != 4 || (version != 3 && version != 4) || leap == 3) return std::nullopt;
  if (data[1] < 1 || data[1] > 15) return std::nullopt;
  if (ReadBE64(data + 24) != originate) return std::nullopt;
  const uint32_t seconds = ReadBE32(data + 40), fraction = ReadBE32(data + 44);
  if (seconds == 0 && fraction == 0) return std::nullopt;
  // Seconds with the top bit clear belong to the era that starts in 2036.
  int64_t fullSeconds = seconds;
  // A 32-bit count of seconds since 1900 wraps after 4294967296 s, so a small value such as 10 is
  // read as 4294967306.
  if ((seconds & 0x80000000u) == 0) fullSeconds += int64_t{1} << 32;
  // The fraction counts units of 1/2^32 s, so 0x80000000 gives 500 ms. The product needs 64 bits,
  // hence the widening before the multiplication.
  const int64_t ms1900 = fullSeconds * 1000 + static_cast<int64_t>((uint64_t{fraction} * 1000) >> 32);
  return ms1900 - NtpToUnixMs;
}

WorldTimeManager::~WorldTimeManager() { StopAllQueries(); }

void WorldTimeManager::Awake() {
  Instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void WorldTimeManager::Start() {
  MessageManager::Instance().AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW, this);
  const GameSettings* settings = GameSettings::Instance();
  // The stored shift is read back only with the GM tool on; otherwise it stays 0.
  if (settings && settings->GM_TOOL_ENBALE) _addGMOffLineTime = PlayerPrefsEx::GetInt(Constant::KEY_GM_OFFLINE_TIME, 0);
  mIsNTPEnable = settings ? settings->NTP_CHECK_ENABLE : true;
  if (settings) {
    NTP_SERVER_URL_LIST = settings->NTP_SERVER_URL_LIST;
    // The range is tested before the cast, which would silently wrap: 70000 would become port
    // 4464.
    if (settings->NTP_SERVER_PORT > 0 && settings->NTP_SERVER_PORT <= 65535)
      NTP_SERVER_PORT = static_cast<uint16_t>(settings->NTP_SERVER_PORT);
    else
      Log::Error("NTP_SERVER_PORT " + std::to_string(settings->NTP_SERVER_PORT) + " is no port; using 123");
  }
  // With the check off no query is ever started from here, and IsWorldTimeSafe answers true
  // through mIsNTPEnable instead of mWorldTimeValid.
  if (!mIsNTPEnable) return;
  GetWorldTime();
  StartScheduler(
      [this] {
        // Testing the count first keeps the tick from calling GetWorldTime during a running
        // attempt, which would only log a warning.
        if (mGetingNetTimeCount <= 0 && !mWorldTimeValid) GetWorldTime();
      },
      RetryIntervalSeconds, -1);
}

void WorldTimeManager::OnDestroy() {
  // Another instance may have taken over the pointer in its own Awake; that one must stay
  // registered.
  if (Instance == this) Instance = nullptr;
  MessageManager::Instance().RemoveListenerAll(this);
  StopAllQueries();
}

int64_t WorldTimeManager::NowOrDeviceTime() { return Instance ? Instance->TimestampNow() : Utils::TimestampNow(); }

int64_t WorldTimeManager::TimestampNow() const {
  int64_t now = engine::Clock::UtcNowUnixMs() + mOffsetTime.load();
  const GameSettings* settings = GameSettings::Instance();
  // The shift is in seconds and is widened before scaling: 30 days are 2592000 s, and 2592000000
  // ms would not fit in 32 bits.
  if (settings && settings->GM_TOOL_ENBALE) now += int64_t{_addGMOffLineTime} * 1000;
  return now;
}

void WorldTimeManager::AddGMOffLineTime(int offLine) {
  _addGMOffLineTime += offLine;
  PlayerPrefsEx::SetInt(Constant::KEY_GM_OFFLINE_TIME, _addGMOffLineTime);
}

void WorldTimeManager::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
  if (route == CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW) {
    // Only the trust is withdrawn. The old offset stays in use, and the repeating check started in
    // Start asks the servers again.
    mWorldTimeValid = false;
    Log::Debug("非安全时间");
  }
}

void WorldTimeManager::GetWorldTime(std::function<void(int64_t)> callback) {
  if (mGetingNetTimeCount > 0) {
    Log::Warning("当前正在更新世界时间，无法重复获取");
    return;
  }
  ReapFinished();
  // Threads of an attempt whose end has not been seen yet (its time-out fired this frame).
  for (QueryThread& q : mGetTimeThreads) mWindingDown.push_back(std::move(q));
  // The loop above leaves moved-from entries behind. Clearing the live threads directly would join
  // them and hold up the main thread.
  mGetTimeThreads.clear();
  mIsGetNetworkSuccess = false;
  int64_t attempt = 0;
  {
    // Number and count must be set before the first worker starts, since HandOver drops an outcome
    // that finds another attempt number or a count of 0. The lock ends here because HandOver,
    // which may be called below on this same thread, takes it again.
    std::lock_guard lock(mLock);
    attempt = ++mAttempt;
    mGetingNetTimeCount = static_cast<int32_t>(NTP_SERVER_URL_LIST.size());
    mFarOffsets.clear();
  }
  for (const std::string& host : NTP_SERVER_URL_LIST) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    try {
      std::jthread thread([this, done, host, port = NTP_SERVER_PORT, attempt](std::stop_token stop) {
        Query(stop, host, port, attempt);
        *done = true;
      });
      mGetTimeThreads.push_back({std::move(thread), done});
    } catch (const std::system_error&) {
      Log::Warning("线程错误");
      HandOver(attempt, std::nullopt, 0);  // that server's query counts as failed
    }
  }
  // A timer left from the previous attempt would set the new attempt's count to 0 and end it
  // early.
  if (mTimeoutAction >= 0) RemoveScheduler(mTimeoutAction);
  mTimeoutAction = StartSchedulerOnce(
      [this] {
        {
          // A count of 0 both wakes RunAttempt and makes HandOver ignore late answers. Queries
          // give up after 9 s, before this 10 s limit, so a silent server normally reports its own
          // failure first.
          std::lock_guard lock(mLock);
          mGetingNetTimeCount = 0;
        }
        mTimeoutAction = -1;
      },
      AttemptTimeoutSeconds);
  StartCoroutine(RunAttempt(std::move(callback), attempt));
}

engine::Routine WorldTimeManager::RunAttempt(std::function<void(int64_t)> callback, int64_t attempt) {
  // The 1 s check may start the next attempt in the very frame this one timed out, before
  // this routine looks again; the newer attempt is then left alone.
  // Named: a lambda temporary kept across co_await trips gcc's -Wsubobject-linkage in a batched build.
  engine::WaitUntil settled{[this, attempt] {
    return mWorldTimeValid.load() || mGetingNetTimeCount.load() <= 0 || mAttempt != attempt;
  }};
  co_await std::move(settled);
  // A superseded attempt touches neither the timer nor the threads, which belong to its successor
  // by now; its callback still runs, with 0.
  const bool superseded = mAttempt != attempt;
  if (!superseded) {
    if (mTimeoutAction >= 0) RemoveScheduler(mTimeoutAction);
    {
      // HandOver sets mWorldTimeValid before mIsGetNetworkSuccess, so the wait can end between the
      // two writes. Taking the lock here waits for HandOver to finish, and the success flag read
      // below is then settled.
      std::lock_guard lock(mLock);
      mGetingNetTimeCount = 0;
    }
    // Queries still running end by themselves; their answers no longer count.
    for (QueryThread& q : mGetTimeThreads) mWindingDown.push_back(std::move(q));
    mGetTimeThreads.clear();
  }
  int64_t result = 0;
  if (!superseded && mIsGetNetworkSuccess) {
    result = TimestampNow();
    const GameSettings* settings = GameSettings::Instance();
    const int zone = settings ? settings->TIMEZONE_OFFSET_HOUR : 8;
    Log::Debug("获取时间成功：" + Utils::TimestampToDateTime(result, zone).ToString("yyyy-MM-dd HH:mm:ss") +
               "误差值：" + std::to_string(mOffsetTime.load()));
  } else {
    Log::Debug("获取时间失败");
  }
  if (callback) callback(result);
}

engine::Routine WorldTimeManager::UpdateWorldTime() {
  while (!mWorldTimeValid) {
    Log::Debug("UpdateWorldTime");
    // Named: a lambda temporary kept across co_await trips gcc's -Wsubobject-linkage in a batched build.
    engine::WaitUntil idle{[this] { return mGetingNetTimeCount.load() <= 0; }};
    co_await std::move(idle);
    auto ended = std::make_shared<std::optional<int64_t>>();
    GetWorldTime([ended](int64_t r) { *ended = r; });
    engine::WaitUntil answered{[ended] { return ended->has_value(); }};
    co_await std::move(answered);
    if (**ended == 0 && !mWorldTimeValid) {
      auto confirmed = std::make_shared<bool>(false);
      CoreDialogs::AddPopDialog("连接超时，请检查网络后重试", [confirmed] { *confirmed = true; });
      engine::WaitUntil closed{[confirmed] { return *confirmed; }};
      co_await std::move(closed);
    }
  }
}

void WorldTimeManager::Query(std::stop_token stop, std::string host, uint16_t port, int64_t attempt) {
  try {
    engine::UdpSocket socket;
    socket.SetReceiveTimeout(kReceiveSliceMs);
    socket.Connect(host, port);
    const uint64_t nonce = RandomNonce();
    const auto request = BuildRequest(nonce);
    socket.Send(request.data(), request.size());
    // Room past 48 bytes, so that a longer datagram shows as such instead of being cut to size.
    std::array<uint8_t, 512> buffer{};
    // The steady clock keeps a change of the device time from stretching or cutting the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ReceiveTimeoutMs);
    size_t size = 0;
    for (;;) {
      // Checked between receive slices. This exit skips HandOver, so the count is not lowered;
      // StopAllQueries is what requests the stop.
      if (stop.stop_requested()) return;
      try {
        size = socket.Receive(buffer.data(), buffer.size());
        break;
      } catch (const engine::NetError& e) {
        // A timed-out slice just loops until the deadline; other network errors go to the outer
        // handler and end the query.
        if (!e.timedOut()) throw;
        if (std::chrono::steady_clock::now() >= deadline)
          throw engine::NetError("receive timed out after " + std::to_string(ReceiveTimeoutMs) + " ms", true);
      }
    }
    socket.Close();
    const std::optional<int64_t> networkMs = ParseReply(buffer.data(), size, nonce);
    // Read right after the reply, so that time spent waiting for the lock in HandOver does not
    // enter the offset.
    const int64_t deviceMs = engine::Clock::UtcNowUnixMs();
    if (!networkMs) throw engine::NetError("not a valid SNTP reply (" + std::to_string(size) + " bytes)");
    HandOver(attempt, networkMs, deviceMs);
  } catch (const std::exception& e) {
    // Log sinks belong to the main thread.
    engine::MainThread::Post([text = "SNTP " + host + ": " + e.what()] { Log::Warning(text); });
    // Failures are reported too, so that the attempt can end as soon as the last server has
    // failed.
    HandOver(attempt, std::nullopt, 0);
  }
}

void WorldTimeManager::HandOver(int64_t attempt, std::optional<int64_t> networkMs, int64_t deviceMs) {
  std::lock_guard lock(mLock);
  // Drops outcomes of an older attempt, of one that has ended, and those arriving after a time was
  // already believed.
  if (attempt != mAttempt || mGetingNetTimeCount <= 0 || mWorldTimeValid) return;
  if (networkMs) {
    // Positive when the device clock is behind. With d = 90000000 (25 h) the answer is over the 24
    // h limit and is stored; a second one of 90003000 differs by 3000 ms, within 5000, and is
    // believed.
    const int64_t d = *networkMs - deviceMs;
    bool believed = std::llabs(d) <= FarOffsetMs;
    if (!believed) {
      // One server far from the device clock could be wrong or hostile (a trusted clock ten
      // years ahead would pay ten years of absence): it takes a second server to agree.
      for (int64_t other : mFarOffsets)
        if (std::llabs(other - d) <= AgreementMs) believed = true;
      if (!believed) mFarOffsets.push_back(d);
    }
    if (believed) {
      // A small difference still makes the clock valid: with offset 0, d = 20000 leaves it at 0,
      // while d = 30001 replaces it. The offset is written before the flag, so whoever sees the
      // flag sees the offset too.
      if (std::llabs(d - mOffsetTime.load()) >= OffsetHysteresisMs) mOffsetTime = d;
      mWorldTimeValid = true;
      mIsGetNetworkSuccess = true;
    }
  }
  --mGetingNetTimeCount;
}

void WorldTimeManager::ReapFinished() {
  std::erase_if(mWindingDown, [](const QueryThread& q) { return q.done->load(); });  // joins at once
}

size_t WorldTimeManager::QueryThreadCount() {
  // After reaping, what is left in mWindingDown counts as running; the current attempt's list may
  // still hold finished threads and is checked one by one.
  ReapFinished();
  size_t running = mWindingDown.size();
  for (const QueryThread& q : mGetTimeThreads)
    if (!q.done->load()) ++running;
  return running;
}

void WorldTimeManager::StopAllQueries() {
  // All threads are asked to stop before any is joined, so they wind down side by side rather than
  // one after another. mLock must not be held here, as a worker may need it in HandOver before it
  // can end.
  for (QueryThread& q : mGetTimeThreads) q.thread.request_stop();
  for (QueryThread& q : mWindingDown) q.thread.request_stop();
  mGetTimeThreads.clear();  // each joins
  mWindingDown.clear();
}

}  // namespace game
