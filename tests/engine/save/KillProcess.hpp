// What the kill tests share: a writer process started with its stdout on a pipe, and the whole
// lines it reported before it was killed.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace killtest {

struct Child {
  pid_t pid = -1;
  int out = -1;
};

// Starts `writer arg` with its standard output on a pipe; pid -1 when it could not start.
inline Child StartWriter(const std::string& writer, const std::string& arg) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {};  // other lanes' writers must not inherit it
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  std::string path = writer, a = arg;
  char* argv[] = {path.data(), a.data(), nullptr};
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (rc != 0) {
    ::close(fds[0]);
    return {};
  }
  return {pid, fds[0]};
}

// Reads until stop(text) holds or the pipe ends; returns everything read.
inline std::string ReadUntil(int fd, const std::function<bool(const std::string&)>& stop) {
  std::string all;
  char buf[4096];
  for (;;) {
    if (stop(all)) return all;
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return all;
    all.append(buf, static_cast<size_t>(n));
  }
}

// The writer's side: one whole line to standard output, or the process ends (the reader must
// never see half a report as a whole one).
inline void Say(const std::string& line) {
  const std::string s = line + "\n";
  size_t done = 0;
  while (done < s.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, s.data() + done, s.size() - done);
    if (n <= 0) _exit(3);
    done += static_cast<size_t>(n);
  }
}

// Whole lines only: a last line without its newline was cut by the kill.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (!in.eof()) lines.push_back(line);
  return lines;
}

}  // namespace killtest
