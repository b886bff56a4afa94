// An in-process SNTP server on a loopback address, answering from the engine clock plus an
// offset, with switches for the kinds of bad reply a client must refuse.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Clock.hpp"

namespace testing_sntp {

// ZeroTransmit blanks the receive time as well as the transmit time. WrongOriginate changes one
// bit of the echoed stamp. Silent counts the request but sends nothing, and HoldFirst answers only
// the first request, after released is set, and drops later ones.
enum class Reply { Good, ZeroTransmit, WrongMode, WrongOriginate, Silent, HoldFirst };

// The 64-bit NTP timestamp of a Unix time in ms, exact to the millisecond when read back.
inline uint64_t NtpStamp(int64_t unixMs) {
  // NTP counts from 1900 and Unix from 1970, which are 2,208,988,800 seconds apart.
  const int64_t ntpMs = unixMs + 2'208'988'800'000LL;
  const uint64_t seconds = static_cast<uint64_t>(ntpMs / 1000) & 0xFFFFFFFFu;
  const uint64_t rem = static_cast<uint64_t>(ntpMs % 1000);
  // Rounds up so that a reader who truncates gets the same millisecond back. For 1 ms this gives
  // 4294968, and 4294968 * 1000 / 2^32 is just over 1; rounding down would give 4294967, which
  // reads back as 0.
  const uint64_t fraction = ((rem << 32) + 999) / 1000;
  return (seconds << 32) | fraction;
}

class SntpResponder {
 public:
  // Port 0 lets the system choose a free port, which getsockname then reports. The thread starts
  // last because Serve uses the bound socket.
  SntpResponder(const std::string& ip, uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    ::inet_pton(AF_INET, ip.c_str(), &a.sin_addr);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
      throw std::runtime_error("cannot bind " + ip + ":" + std::to_string(port));
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  // The thread must be joined before the socket is closed, since Serve may still be using it. The
  // 20 ms poll timeout lets an idle thread notice stop_ soon.
  ~SntpResponder() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  uint16_t port() const { return port_; }

  // These are atomic because a test changes and reads them while the server thread runs.
  std::atomic<int64_t> offsetMs{0};
  std::atomic<Reply> reply{Reply::Good};
  std::atomic<int> delayMs{0};
  std::atomic<int> requests{0};
  std::atomic<int> replies{0};
  std::atomic<bool> released{false};

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      std::array<uint8_t, 512> in{};
      sockaddr_in from{};
      socklen_t len = sizeof from;
      const ssize_t n = ::recvfrom(fd_, in.data(), in.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
      // Drops failed reads, which give -1, and anything shorter than the 48-byte header, whose
      // last eight bytes are read below.
      if (n < 48) continue;
      const int index = requests++;
      // Read once, so a switch changed during a request can't mix two kinds of reply.
      const Reply kind = reply.load();
      if (kind == Reply::Silent || (kind == Reply::HoldFirst && index > 0)) continue;
      if (kind == Reply::HoldFirst)
        while (!released && !stop_) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      // Sleeping in 2 ms pieces lets a stop cut the delay short. The clock is read afterwards, so
      // the stamps include the delay.
      for (int waited = 0; waited < delayMs && !stop_; waited += 2) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      std::array<uint8_t, 48> out{};
      out[0] = kind == Reply::WrongMode ? 0x23 : 0x24;  // version 4, mode 3 (a client) or 4 (server)
      out[1] = 1;                                       // stratum
      // The client's transmit stamp, bytes 40 to 47, goes back as the originate stamp at byte 24,
      // which is how a client matches a reply to its request.
      uint64_t originate = 0;
      for (int i = 0; i < 8; ++i) originate = (originate << 8) | in[40 + i];
      if (kind == Reply::WrongOriginate) originate ^= 1;
      const uint64_t now = kind == Reply::ZeroTransmit ? 0 : NtpStamp(engine::Clock::UtcNowUnixMs() + offsetMs);
      Put(out, 24, originate);
      Put(out, 32, now);
      Put(out, 40, now);
      ::sendto(fd_, out.data(), out.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
      ++replies;
    }
  }
  static void Put(std::array<uint8_t, 48>& b, int at, uint64_t v) {
    // Network byte order: the first byte takes the top eight bits with a shift of 56, the last a
    // shift of 0.
    for (int i = 0; i < 8; ++i) b[at + i] = static_cast<uint8_t>(v >> (56 - 8 * i));
  }

  int fd_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace testing_sntp
