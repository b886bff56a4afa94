// A connected datagram socket for worker threads (the network-time query): resolve a host
// name taking its first address, connect, send, receive with a time-out. Failures throw
// NetError; a receive that times out says so.
#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

class NetError : public std::runtime_error {
 public:
  explicit NetError(const std::string& what, bool timedOut = false)
      : std::runtime_error(what), timedOut_(timedOut) {}
  bool timedOut() const { return timedOut_; }

 private:
  bool timedOut_;
};

class UdpSocket {
 public:
  UdpSocket() = default;
  ~UdpSocket() { Close(); }
  UdpSocket(UdpSocket&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  UdpSocket& operator=(UdpSocket&& other) noexcept;
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  // Resolves `host`, opens a socket of the first address's family (IPv4 or IPv6) and connects
  // it to that address at `port`.
  void Connect(const std::string& host, uint16_t port);
  void SetReceiveTimeout(int milliseconds);
  void Send(const void* data, size_t size);
  // One datagram into `buffer`; returns its size (cut to `capacity`).
  size_t Receive(void* buffer, size_t capacity);
  void Close();
  bool isOpen() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  int timeoutMs_ = 0;
};

}  // namespace engine
