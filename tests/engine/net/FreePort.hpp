// A loopback port that nothing listens on: bound by the system, then released.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace engine::testing {

inline uint16_t FreeLoopbackPort(int socketType = SOCK_STREAM) {
  const int fd = ::socket(AF_INET, socketType, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

// An HTTP address whose connections are refused.
inline std::string RefusedHttpUrl() { return "http://127.0.0.1:" + std::to_string(FreeLoopbackPort()); }

}  // namespace engine::testing
