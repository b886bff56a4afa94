/*
 * Wraps one connected UDP descriptor, where an fd_ of -1 means closed. Connect must succeed before
 * Send or Receive, which each handle one datagram and repeat a call that a signal interrupted. The
 * receive time-out may be set before or after Connect, because it is remembered and applied to the
 * new socket.
 */
#include "engine/net/UdpSocket.hpp"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    timeoutMs_ = other.timeoutMs_;
    // Ownership moves with the descriptor; leaving it in other would close it twice.
    other.fd_ = -1;
  }
  return *this;
}

void UdpSocket::Connect(const std::string& host, uint16_t port) {
  Close();
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_protocol = IPPROTO_UDP;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (const int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0 || !found)
    throw NetError("cannot resolve \"" + host + "\": " + ::gai_strerror(rc));
  // Only the first address, as the time query expects.
  const addrinfo& first = *found;
  fd_ = ::socket(first.ai_family, first.ai_socktype | SOCK_CLOEXEC, first.ai_protocol);
  if (fd_ < 0) {
    // The text is built before any clean-up call, which could overwrite errno.
    const std::string msg = std::string("cannot open a socket: ") + std::strerror(errno);
    ::freeaddrinfo(found);
    throw NetError(msg);
  }
  // For a datagram socket this sends nothing; it fixes the peer, so success does not show that
  // anyone is listening there.
  if (::connect(fd_, first.ai_addr, first.ai_addrlen) != 0) {
    const std::string msg = "cannot connect to " + host + ":" + service + ": " + std::strerror(errno);
    ::freeaddrinfo(found);
    Close();
    throw NetError(msg);
  }
  ::freeaddrinfo(found);
  if (timeoutMs_ > 0) SetReceiveTimeout(timeoutMs_);
}

void UdpSocket::SetReceiveTimeout(int milliseconds) {
  timeoutMs_ = milliseconds;
  if (fd_ < 0) return;
  timeval tv{};
  // 1500 ms becomes 1 s and 500000 µs. Zero turns the time-out off, so Receive blocks without
  // limit.
  tv.tv_sec = milliseconds / 1000;
  tv.tv_usec = (milliseconds % 1000) * 1000;
  if (::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0)
    throw NetError(std::string("cannot set the receive time-out: ") + std::strerror(errno));
}

void UdpSocket::Send(const void* data, size_t size) {
  if (fd_ < 0) throw NetError("send on a closed socket");
  for (;;) {
    const ssize_t n = ::send(fd_, data, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw NetError(std::string("send failed: ") + std::strerror(errno));
    if (static_cast<size_t>(n) != size) throw NetError("send was cut short");
    return;
  }
}

size_t UdpSocket::Receive(void* buffer, size_t capacity) {
  if (fd_ < 0) throw NetError("receive on a closed socket");
  for (;;) {
    const ssize_t n = ::recv(fd_, buffer, capacity, 0);
    // Zero is a valid result, an empty datagram, not an end of stream.
    if (n >= 0) return static_cast<size_t>(n);
    if (errno == EINTR) continue;
    // A blocking socket reports an expired SO_RCVTIMEO this way. After a signal the wait starts
    // again with the full time-out.
    if (errno == EAGAIN || errno == EWOULDBLOCK)
      throw NetError("receive timed out after " + std::to_string(timeoutMs_) + " ms", true);
    throw NetError(std::string("receive failed: ") + std::strerror(errno));
  }
}

void UdpSocket::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace engine
