/*
 * Sends one plain-text UTF-8 mail with a single blocking libcurl call. Send checks the scheme and
 * both mail addresses, has Compose build the full message, and lets libcurl pull it piece by piece
 * through Read. The easy handle, recipient list and upload position belong to one call, so nothing
 * carries over to the next.
 */
#include "engine/net/SmtpClient.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

#include "engine/net/LineBreak.hpp"

namespace engine {

namespace {

std::string Base64(const std::string& in) {
  static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  // Adding to i instead of subtracting from size() avoids unsigned wrap-around on inputs shorter
  // than three bytes.
  for (; i + 2 < in.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                       static_cast<unsigned char>(in[i + 2]);
    out += {k[v >> 18], k[(v >> 12) & 63], k[(v >> 6) & 63], k[v & 63]};
  }
  if (i + 1 == in.size()) {
    const unsigned v = static_cast<unsigned char>(in[i]) << 16;
    out += {k[v >> 18], k[(v >> 12) & 63], '=', '='};
  } else if (i + 2 == in.size()) {
    // Two leftover bytes fill three characters plus one pad: "Hi" becomes "SGk=". Empty input
    // matches neither tail case and gives an empty string.
    const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8);
    out += {k[v >> 18], k[(v >> 12) & 63], k[(v >> 6) & 63], '='};
  }
  return out;
}

using net::HasLineBreak;

struct Upload {
  std::string data;
  size_t sent = 0;
};

size_t Read(char* buffer, size_t size, size_t count, void* user) {
  auto* u = static_cast<Upload*>(user);
  // Once everything is sent n is 0, which libcurl takes as the end of the message.
  const size_t n = std::min(size * count, u->data.size() - u->sent);
  std::memcpy(buffer, u->data.data() + u->sent, n);
  u->sent += n;
  return n;
}

}  // namespace

std::string SmtpClient::Compose(const MailRequest& r) {
  std::string body;
  for (size_t i = 0; i < r.body.size(); ++i) {
    // Just a bare line feed gains a carriage return, so "a\nb\r\n" becomes "a\r\nb\r\n" and
    // existing pairs are not doubled.
    if (r.body[i] == '\n' && (i == 0 || r.body[i - 1] != '\r')) body += '\r';
    body += r.body[i];
  }
  return "From: <" + r.from + ">\r\nTo: <" + r.to + ">\r\nSubject: =?UTF-8?B?" + Base64(r.subject) +
         "?=\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n\r\n" + body + "\r\n";
}

std::string SmtpClient::Send(const MailRequest& r) {
  if (r.url.rfind("smtp://", 0) != 0 && r.url.rfind("smtps://", 0) != 0) return "not an SMTP address";
  if (HasLineBreak(r.from) || HasLineBreak(r.to) || r.from.empty() || r.to.empty()) return "invalid mail address";
  CURL* e = curl_easy_init();
  if (!e) return "cannot create an SMTP request";
  Upload upload{Compose(r)};
  char error[CURL_ERROR_SIZE] = {0};
  // libcurl does not copy the recipient list, so it is freed after the transfer; upload and the
  // error buffer must likewise outlive curl_easy_perform.
  curl_slist* rcpt = curl_slist_append(nullptr, ("<" + r.to + ">").c_str());
  const std::string from = "<" + r.from + ">";
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!r.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, r.caFile.c_str());
  curl_easy_setopt(e, CURLOPT_USERNAME, r.username.c_str());
  curl_easy_setopt(e, CURLOPT_PASSWORD, r.password.c_str());
  curl_easy_setopt(e, CURLOPT_MAIL_FROM, from.c_str());
  curl_easy_setopt(e, CURLOPT_MAIL_RCPT, rcpt);
  curl_easy_setopt(e, CURLOPT_READFUNCTION, Read);
  curl_easy_setopt(e, CURLOPT_READDATA, &upload);
  curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, 15L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT, r.timeoutSeconds);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, error);
  const CURLcode result = curl_easy_perform(e);
  curl_slist_free_all(rcpt);
  curl_easy_cleanup(e);
  if (result == CURLE_OK) return {};
  return error[0] ? error : curl_easy_strerror(result);
}

}  // namespace engine
