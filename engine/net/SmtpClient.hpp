// One mail over SMTP (libcurl), always encrypted: STARTTLS is required on smtp:// and the
// server's certificate and host name are verified. Blocking: run it on a worker thread.
#pragma once
#include <string>

namespace engine {

struct MailRequest {
  // "smtp://host:port" (STARTTLS) or "smtps://host:port" (TLS from the start).
  std::string url;
  std::string username;
  std::string password;
  std::string from;
  std::string to;
  std::string subject;
  std::string body;
  // A CA bundle to trust instead of the system's (empty: the system's).
  std::string caFile;
  long timeoutSeconds = 60;
};

class SmtpClient {
 public:
  // Empty on success, else the error.
  static std::string Send(const MailRequest& request);
  // The message as sent: headers (the subject encoded, so no line break can reach them) and
  // the body with CRLF line ends.
  static std::string Compose(const MailRequest& request);
};

}  // namespace engine
