// One builder per game-server endpoint: assembles the request, picks the path and decodes the
// reply ("code" 0 is success) into plain values. Every call returns at once and ends in exactly
// one callback, except commitBug (never) and commitIssue with the network switched off.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/platform/LoginType.hpp"
#include "game/platform/NetManager.hpp"

namespace game {

struct GiftItemData {
  std::string type;
  std::string count;
  std::string des;
  std::string itemId;
};

class NetAPI {
 public:
  static inline std::string SAVE_KEY_SEND_EMAIL_KEY = "SAVE_KEY_SEND_EMAIL_KEY";

  using TextFail = std::function<void(const std::string&)>;
  using Fail = std::function<void()>;

  static void Login(LoginType loginType, const std::string& loginID,
                    std::function<void(const std::string& uid, const std::string& bindTypes)> success,
                    TextFail fail);
  static void BindAccount(LoginType loginType, const std::string& uid, const std::string& loginID,
                          std::function<void(const std::string& bindTypes)> success, TextFail fail);
  static void RequestGameData(const std::string& userId, std::function<void(const std::string& data)> success,
                              TextFail fail);
  static void UpdateGameData(const std::string& userId, const std::string& saveData, std::function<void()> success,
                             TextFail fail);
  static void DeleteGameData(const std::string& userId, std::function<void()> success, TextFail fail);
  static void UseGiftCode(const std::string& giftCode,
                          std::function<void(const std::vector<GiftItemData>&, const std::string& batchId)> success,
                          TextFail fail);
  // Records a redeemed code and its batch id in the save store, each once.
  static void AddUsedGiftCode(const std::string& code, const std::string& batchId);
  static void LoadRemoteConfig(const std::string& appid, const std::string& appVersion,
                               std::function<void(const std::map<std::string, JsonObject>&)> success, Fail fail);
  static void commitIssue(const std::string& content, std::function<void()> success, Fail fail);
  static void LoadConfig(std::function<void(const std::optional<JsonObject>&)> success, Fail fail);
  static void Lottery(int32_t lotteryCount, std::function<void(int32_t rewardType)> success, Fail fail);
  static void CommitAddress(const std::string& name, const std::string& phone, const std::string& qqNum,
                            const std::string& address, std::function<void()> success, Fail fail);
  static void commitBug(const std::string& title, const std::string& content, std::function<void()> success,
                        Fail fail);

  // The reply's "code" as a number: an integer or a text holding one; none otherwise.
  static std::optional<int64_t> ReadCode(const JsonObject& reply);
  // A member as text: texts as they are, other values as JSON, missing as empty.
  static std::string ReadText(const JsonObject& object, const char* name);
  // The device model sent with feedback.
  static inline std::string DeviceModel = "Desktop";
};

}  // namespace game
