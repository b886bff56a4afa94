// Mails a short report to the developers' mailbox, at most three a day, each on its own thread.
// It ships disabled: the mailbox password is read from the environment at run time
// (PasswordVariable), never from code or settings, and without it nothing is sent.
#pragma once
#include <atomic>
#include <string>

namespace game {

class EmailManager {
 public:
  static constexpr const char* SAVE_KEY_SEND_EMAIL_KEY = "SAVE_KEY_SEND_EMAIL_KEY";
  static constexpr const char* PasswordVariable = "MANTIS_REPORT_MAIL_PASSWORD";
  // A CA bundle to trust instead of the system's (tests).
  static inline std::string CaFile;

  static void SendEmail(const std::string& title, const std::string& content);
  // Returns at once; the mail goes out on a new thread, which logs and drops any error.
  static void _sendEmail(const std::string& smtpAddress, int port, const std::string& subject,
                         const std::string& toEmail, const std::string& fromEmail, const std::string& password,
                         const std::string& content);
  // Mails still being sent (tests wait for 0).
  static int InFlight() { return sInFlight.load(); }

 private:
  static inline std::atomic<int> sInFlight{0};
};

}  // namespace game
