/*
 * Wraps a text with player, version and device details into JSON and mails it over SMTP. SendEmail
 * checks the daily count and the mailbox settings before building the body; _sendEmail fills the
 * request and hands it to a detached thread. The outcome is only logged and does not come back to
 * the caller.
 */
#include "game/platform/EmailManager.hpp"

#include <cstdlib>
#include <thread>

#include "engine/core/Application.hpp"
#include "engine/net/SmtpClient.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/core/ReflashDataManager.hpp"
#include "game/platform/NetAPI.hpp"
#include "game/platform/SDKManager.hpp"

namespace game {

void EmailManager::SendEmail(const std::string& title, const std::string& content) {
  ReflashDataManager* daily = ReflashDataManager::Instance;
  if (!daily) {
    Log::Warning("邮件上报：每日计数不可用，不上报");
    return;
  }
  int count = 0;
  try {
    count = daily->GetInt(SAVE_KEY_SEND_EMAIL_KEY);
  } catch (const std::exception&) {
    // A stored count that cannot be read is taken as 0 and does not block the report.
    count = 0;
  }
  // The count is of reports already handed over: 0, 1 and 2 pass, 3 is refused.
  if (count > 2) {
    Log::Warning("今日已上报3次，不再上报");
    return;
  }
  const GameSettings* settings = GameSettings::Instance();
  const char* password = std::getenv(PasswordVariable);
  if (!settings || settings->SMTP_SERVER.empty() || settings->DEV_EMAIL.empty() || !password || !*password) {
    Log::Warning("邮件上报未启用：没有配置邮箱");
    return;
  }
  JsonObject body = JsonObject::object();
  body["did"] = SDKManager::Instance ? SDKManager::Instance->GetUserID() : std::string();
  body["version"] = engine::Application::version();
  body["platform"] = "Android";
  body["deviceKind"] = NetAPI::DeviceModel;
  body["content"] = content;
  // The mailbox writes to itself: one address serves as recipient, sender and login name.
  _sendEmail(settings->SMTP_SERVER, settings->DEV_EMAIL_PORT, title, settings->DEV_EMAIL, settings->DEV_EMAIL,
             password, body.dump());
  // Counted at hand-over, not on delivery, so a mail that fails later still uses one of the three.
  // The refusals above use none.
  daily->SetInt(SAVE_KEY_SEND_EMAIL_KEY, count + 1);
}

void EmailManager::_sendEmail(const std::string& smtpAddress, int port, const std::string& subject,
                              const std::string& toEmail, const std::string& fromEmail, const std::string& password,
                              const std::string& content) {
  engine::MailRequest r;
  const bool hasScheme = smtpAddress.find("://") != std::string::npos;
  r.url = (hasScheme ? "" : "smtp://") + smtpAddress + ":" + std::to_string(port);
  r.username = fromEmail;
  r.password = password;
  r.from = fromEmail;
  r.to = toEmail;
  r.subject = subject;
  r.body = content;
  r.caFile = CaFile;
  // Raised before the thread exists, so InFlight cannot read 0 between the call and the thread's
  // start.
  ++sInFlight;
  // The thread owns the request, because it runs on after this function has returned.
  std::thread([r = std::move(r)] {
    const std::string error = engine::SmtpClient::Send(r);
    if (!error.empty()) Log::Error("邮件发送失败：" + error);
    else Log::Debug("邮件发送成功");
    --sInFlight;
  }).detach();
}

}  // namespace game
