// The report mailer: off without a run-time secret, three a day, and never talking to a server
// that will not encrypt (a local SMTP stand-in that offers no STARTTLS, or fails its handshake).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "game/core/ReflashDataManager.hpp"
#include "game/platform/EmailManager.hpp"
#include "game/platform/LocalNotificationManager.hpp"
#include "tests/game/platform/PlatformFixture.hpp"

namespace game::testing {
namespace {

// Answers one SMTP session at a time on loopback and records the client's commands.
class SmtpStandIn {
 public:
  // Leaving the port in the address at zero lets the kernel pick a free one, so parallel test runs
  // don't collide. getsockname then reads the chosen port back, and it is stored before the thread
  // starts.
  explicit SmtpStandIn(bool offerStartTls) : startTls_(offerStartTls) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    ::listen(fd_, 4);
    // Started last, from the constructor body: by then the socket is listening and all members
    // exist, including the mutex and the list declared after thread_.
    thread_ = std::thread([this] { Serve(); });
  }
  // The thread normally sits blocked in accept. Shutting the listening socket down makes that call
  // fail, Serve returns, and the join can finish before the members it uses are destroyed.
  ~SmtpStandIn() {
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  int port() const { return port_; }
  std::vector<std::string> Commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
  }
  int Sessions() const { return sessions_; }

 private:
  // Sessions run one after another on this thread. Clients that connect meanwhile wait in the
  // listen backlog, and each is counted when accepted, before it has sent anything.
  void Serve() {
    while (!stop_) {
      const int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      ++sessions_;
      Session(c);
      ::close(c);
    }
  }
  // MSG_NOSIGNAL keeps a client that has already hung up from killing the test process with
  // SIGPIPE.
  void Send(int c, const std::string& s) { (void)::send(c, s.data(), s.size(), MSG_NOSIGNAL); }
  void Session(int c) {
    Send(c, "220 standin ESMTP\r\n");
    std::string buffer;
    char chunk[512];
    while (true) {
      const ssize_t n = ::recv(c, chunk, sizeof chunk, 0);
      if (n <= 0) return;
      buffer.append(chunk, static_cast<size_t>(n));
      size_t end;
      // TCP keeps no message boundaries: one recv may bring half a command or several. Complete
      // lines are cut off here, and a partial one stays in the buffer for the next recv.
      while ((end = buffer.find("\r\n")) != std::string::npos) {
        const std::string line = buffer.substr(0, end);
        buffer.erase(0, end + 2);
        {
          std::lock_guard lock(mutex_);
          commands_.push_back(line);
        }
        if (line.rfind("EHLO", 0) == 0) {
          // "250-" marks a line with more to follow and "250 " the last one. AUTH is offered in
          // both variants, so a client willing to log in unencrypted would be tempted to, and the
          // command would be recorded.
          Send(c, startTls_ ? "250-standin\r\n250-STARTTLS\r\n250 AUTH PLAIN LOGIN\r\n" : "250-standin\r\n250 AUTH PLAIN LOGIN\r\n");
        } else if (line == "STARTTLS") {
          Send(c, "220 go ahead\r\n");
          Send(c, "this is not a TLS server hello\r\n");  // the handshake must fail
          return;
        } else if (line == "QUIT") {
          Send(c, "221 bye\r\n");
          return;
        } else {
          // Accepting everything else lets a client that goes too far carry on, so its AUTH or
          // MAIL FROM lands in commands_.
          Send(c, "250 ok\r\n");
        }
      }
    }
  }
  bool startTls_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> sessions_{0};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> commands_;
};

class MailerTest : public PlatformTest {
 protected:
  // The base set-up comes first because it creates root. The secret is cleared as well, so one set
  // in the developer's own environment can't enable mailing.
  void SetUp() override {
    PlatformTest::SetUp();
    daily = root->AddComponent<ReflashDataManager>();
    Step();  // the daily store publishes itself when it starts
    ::unsetenv(EmailManager::PasswordVariable);
  }
  void TearDown() override {
    ::unsetenv(EmailManager::PasswordVariable);
    PlatformTest::TearDown();
  }
  // Needs no undoing: the platform fixture installs a new GameSettings for each test.
  void Configure(int port) {
    GameSettings* s = GameSettings::Instance();
    s->SMTP_SERVER = "127.0.0.1";
    s->DEV_EMAIL = "dev@example.org";
    s->DEV_EMAIL_PORT = port;
  }
  // Waits for the mail threads (at most 10 s).
  static bool WaitForMails() {
    for (int i = 0; i < 1000 && EmailManager::InFlight() > 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return EmailManager::InFlight() == 0;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  }
  ReflashDataManager* daily = nullptr;
};

TEST_F(MailerTest, WithoutTheRunTimeSecretNothingIsSent) {
  SmtpStandIn server(true);
  Configure(server.port());
  engine::LogCapture log;
  EmailManager::SendEmail("report", "content");
  EXPECT_TRUE(WaitForMails());
  EXPECT_TRUE(log.Contains("邮件上报未启用"));
  EXPECT_EQ(server.Sessions(), 0);
  EXPECT_EQ(daily->GetInt(EmailManager::SAVE_KEY_SEND_EMAIL_KEY), 0);
}

TEST_F(MailerTest, AServerThatWillNotEncryptNeverSeesTheLoginOrTheMail) {
  ::setenv(EmailManager::PasswordVariable, "abcdefghijklmnop", 1);
  for (bool offersTls : {false, true}) {
    SCOPED_TRACE(offersTls ? "failed handshake" : "no STARTTLS");
    SmtpStandIn server(offersTls);
    Configure(server.port());
    engine::LogCapture log;
    EmailManager::SendEmail("report", "content");
    // The commands are read once the mail threads are done; checking earlier could miss a late
    // AUTH.
    ASSERT_TRUE(WaitForMails());
    const auto seen = server.Commands();
    EXPECT_TRUE(Has(seen, "EHLO"));
    // Without the offer the client must give up after EHLO. With it, the client asks for STARTTLS
    // and gets plain text where the handshake should start.
    EXPECT_EQ(Has(seen, "STARTTLS"), offersTls);
    EXPECT_FALSE(Has(seen, "AUTH"));
    EXPECT_FALSE(Has(seen, "MAIL FROM"));
    EXPECT_TRUE(log.Contains("邮件发送失败"));
    EXPECT_FALSE(log.Contains("abcdefghijklmnop"));
  }
}

TEST_F(MailerTest, AtMostThreeReportsADay) {
  ::setenv(EmailManager::PasswordVariable, "abcdefghijklmnop", 1);
  SmtpStandIn server(false);
  Configure(server.port());
  engine::LogCapture log;
  for (int i = 0; i < 4; ++i) EmailManager::SendEmail("report", "content");
  ASSERT_TRUE(WaitForMails());
  EXPECT_EQ(daily->GetInt(EmailManager::SAVE_KEY_SEND_EMAIL_KEY), 3);
  EXPECT_TRUE(log.Contains("今日已上报3次，不再上报"));
  EXPECT_EQ(server.Sessions(), 3);
}

TEST_F(MailerTest, LocalNotificationsScheduleNothing) {
  auto* n = root->AddComponent<LocalNotificationManager>();
  // No frame has been stepped yet, so Instance must be set while the component is being added.
  EXPECT_EQ(LocalNotificationManager::Instance, n);
  EXPECT_FALSE(n->IsHasPermission());
  EXPECT_TRUE(n->IsRequestedPermission());
  EXPECT_FALSE(n->IsHasScheduled());
  engine::LogCapture log;
  n->RequestNotificationPermission();
  Step();
  EXPECT_TRUE(log.Contains("请求权限"));
}

}  // namespace
}  // namespace game::testing
