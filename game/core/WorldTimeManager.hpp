// The game clock: device UTC time corrected by an offset learned from public time servers over
// SNTP. Trusted after a good reply, untrusted again whenever the app returns to the foreground;
// while untrusted, an attempt (one query per server, in parallel, on worker threads) starts
// every second. Workers only hand their result over under a lock; the main thread polls.
//
// A reply is outside input: only a 48-byte server reply (mode 4, version 3 or 4, leap
// indicator not 3, stratum 1 to 15) with a non-zero transmit time, whose originate time echoes
// the random value our request carried, is believed; anything else is a failed query.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/MessageManager.hpp"

namespace game {

class WorldTimeManager : public CustomBehaviour, public IMessageHandler {
 public:
  static constexpr size_t PacketSize = 48;
  static constexpr int ReceiveTimeoutMs = 9000;
  static constexpr float AttemptTimeoutSeconds = 10.f;
  static constexpr float RetryIntervalSeconds = 1.f;
  // The offset only moves when a new measure differs by this much, so jitter never moves it.
  static constexpr int64_t OffsetHysteresisMs = 30001;
  // An answer further than this from the device clock counts only when a second server of
  // the same attempt agrees with it within AgreementMs.
  static constexpr int64_t FarOffsetMs = 24LL * 3600 * 1000;
  static constexpr int64_t AgreementMs = 5000;
  // NTP counts seconds from 1900, Unix time from 1970.
  static constexpr int64_t NtpToUnixMs = 2'208'988'800'000LL;

  static inline WorldTimeManager* Instance = nullptr;
  // Taken from the settings when the component starts.
  static inline std::vector<std::string> NTP_SERVER_URL_LIST;
  static inline uint16_t NTP_SERVER_PORT = 123;

  std::atomic<bool> mWorldTimeValid{false};
  std::atomic<int64_t> mOffsetTime{0};
  std::atomic<int32_t> mGetingNetTimeCount{0};
  std::atomic<bool> mIsGetNetworkSuccess{false};
  int64_t mTimeoutAction = -1;
  bool mIsNTPEnable = true;
  int32_t _addGMOffLineTime = 0;

  WorldTimeManager() = default;
  ~WorldTimeManager() override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  int64_t TimestampNow() const;
  bool IsWorldTimeSafe() const { return mWorldTimeValid || !mIsNTPEnable; }
  // Whether timed rewards may trust the clock: without a manager the device clock counts as safe.
  static bool IsClockTrusted() { return !Instance || Instance->IsWorldTimeSafe(); }
  // The manager's time, or the device clock's when there is no manager.
  static int64_t NowOrDeviceTime();
  void AddGMOffLineTime(int offLine);
  int GetGMOffLineTime() const { return _addGMOffLineTime; }
  // Starts an attempt; `callback` gets the corrected time, or 0 on failure, when it ends.
  void GetWorldTime(std::function<void(int64_t)> callback = {});
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  // Nothing calls these two.
  void Init() {}
  engine::Routine UpdateWorldTime();

  // Query threads alive now (the current attempt's and finished ones still winding down).
  size_t QueryThreadCount();

  // The 48-byte client request carrying `originate` in its transmit-timestamp bytes.
  static std::array<uint8_t, PacketSize> BuildRequest(uint64_t originate);
  // The server's transmit time in ms since 1970 UTC when the reply passes every check above.
  static std::optional<int64_t> ParseReply(const uint8_t* data, size_t size, uint64_t originate);

 private:
  struct QueryThread {
    std::jthread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };

  engine::Routine RunAttempt(std::function<void(int64_t)> callback, int64_t attempt);
  void Query(std::stop_token stop, std::string host, uint16_t port, int64_t attempt);
  // Applies one query's outcome (a network time, or none for a failure) to the clock.
  void HandOver(int64_t attempt, std::optional<int64_t> networkMs, int64_t deviceMs);
  void ReapFinished();
  void StopAllQueries();

  std::mutex mLock;
  // Written under mLock by the main thread only; a worker's outcome counts only for its own attempt.
  int64_t mAttempt = 0;
  std::vector<QueryThread> mGetTimeThreads;
  // Far answers of the current attempt still waiting for a second server (under mLock).
  std::vector<int64_t> mFarOffsets;
  std::vector<QueryThread> mWindingDown;
};

}  // namespace game
