// The datagram socket against a local one: a round trip, a time-out, bad names.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "engine/net/UdpSocket.hpp"

using namespace engine;

namespace {

// A socket on 127.0.0.1 with a free port; answers each datagram once when `echo` is set.
class LocalPeer {
 public:
  LocalPeer() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    timeval tv{2, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  }
  ~LocalPeer() { ::close(fd_); }
  uint16_t port() const { return port_; }

  // Receives one datagram and answers it with the same bytes, byte 0 set to 0x24 (an SNTP reply).
  void AnswerOne() {
    std::array<uint8_t, 512> buf{};
    sockaddr_storage from{};
    socklen_t len = sizeof from;
    const ssize_t n = ::recvfrom(fd_, buf.data(), buf.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
    if (n <= 0) return;
    buf[0] = 0x24;
    ::sendto(fd_, buf.data(), static_cast<size_t>(n), 0, reinterpret_cast<sockaddr*>(&from), len);
  }

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

}  // namespace

TEST(UdpSocket, RoundTripFromAWorkerThread) {
  LocalPeer peer;
  std::thread server([&] { peer.AnswerOne(); });
  std::array<uint8_t, 48> reply{};
  size_t got = 0;
  std::string error;
  std::thread worker([&] {
    try {
      UdpSocket s;
      s.Connect("127.0.0.1", peer.port());
      s.SetReceiveTimeout(2000);
      std::array<uint8_t, 48> request{};
      request[0] = 0x1B;
      request[47] = 0x5A;
      s.Send(request.data(), request.size());
      got = s.Receive(reply.data(), reply.size());
    } catch (const NetError& e) {
      error = e.what();
    }
  });
  worker.join();
  server.join();
  EXPECT_EQ(error, "");
  EXPECT_EQ(got, 48u);
  EXPECT_EQ(reply[0], 0x24);
  EXPECT_EQ(reply[47], 0x5A);
}

TEST(UdpSocket, ReceiveTimesOutWhenNobodyAnswers) {
  LocalPeer silent;  // receives but never answers
  UdpSocket s;
  s.SetReceiveTimeout(100);  // set before connecting: kept for the new socket
  s.Connect("127.0.0.1", silent.port());
  const uint8_t ping = 1;
  s.Send(&ping, 1);
  uint8_t buf[48];
  try {
    s.Receive(buf, sizeof buf);
    FAIL() << "received from a silent peer";
  } catch (const NetError& e) {
    EXPECT_TRUE(e.timedOut()) << e.what();
  }
}

TEST(UdpSocket, UnresolvableNameAndClosedSocketFail) {
  UdpSocket s;
  try {
    s.Connect("", 123);
    FAIL();
  } catch (const NetError& e) {
    EXPECT_FALSE(e.timedOut());
    EXPECT_NE(std::string(e.what()).find("cannot resolve"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(s.isOpen());
  uint8_t b = 0;
  EXPECT_THROW(s.Send(&b, 1), NetError);
  EXPECT_THROW(s.Receive(&b, 1), NetError);
}
