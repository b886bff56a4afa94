#include "game/platform/NetAPI.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/Application.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/model/RunningManager.hpp"
#include "game/platform/PlatformLog.hpp"
#include "game/platform/SDKManager.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

namespace {

using Reply = std::optional<JsonObject>;

// Sends body to the base address plus path; a transport failure is logged as a warning first.
void Send(const std::string& path, const JsonObject& body, std::function<void(const Reply&)> onReply,
          std::function<void(const std::string&)> onFail) {
  const GameSettings* settings = GameSettings::Instance();
  if (!NetManager::Instance || !settings) {
    Log::Warning(path + ": 网络未初始化");
    if (onFail) onFail("网络未初始化");
    return;
  }
  if (settings->HttpUrl().empty()) {
    // No server configured: offline play, which is no error.
    Log::Debug(path + ": 未配置服务器");
    if (onFail) onFail("未配置服务器");
    return;
  }
  NetManager::Instance->Post(settings->HttpUrl() + path, body, std::move(onReply),
                             [onFail = std::move(onFail)](const std::string& error) {
                               Log::Warning(error);
                               if (onFail) onFail(error);
                             });
}

std::string CodeError(const JsonObject& reply) {
  const auto code = NetAPI::ReadCode(reply);
  return TranslateText("code错误:") + (code ? std::to_string(*code) : NetAPI::ReadText(reply, "code"));
}

// The common check of the text-failing endpoints: the error text, or none when the reply is usable.
std::optional<std::string> Check(const Reply& reply, bool needMsg, bool bind = false) {
  if (!reply || !reply->contains("code")) return std::string("返回数据为空");
  const auto code = NetAPI::ReadCode(*reply);
  if (bind && code == 13) return std::string("社交帐号已绑定其他游戏账户");
  if (code != 0) return CodeError(*reply);
  if (needMsg && !reply->contains("msg")) return std::string("返回数据没有【msg】数据");
  return std::nullopt;
}

bool CodeIsZero(const Reply& reply) { return reply && reply->contains("code") && NetAPI::ReadCode(*reply) == 0; }

const JsonObject& Msg(const JsonObject& reply) { return (*reply.find("msg")); }

std::string UserIdOfSDK() { return SDKManager::Instance ? SDKManager::Instance->GetUserID() : std::string(); }

}  // namespace

std::optional<int64_t> NetAPI::ReadCode(const JsonObject& reply) {
  auto it = reply.find("code");
  if (it == reply.end()) return std::nullopt;
  if (it->is_number_integer()) return it->get<int64_t>();
  if (it->is_number_float()) {
    const double d = it->get<double>();
    // Out of range (or NaN) has no integer value: converting it would be undefined.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return std::nullopt;
    if (d == static_cast<double>(static_cast<int64_t>(d))) return static_cast<int64_t>(d);
    return std::nullopt;
  }
  if (it->is_string()) {
    const std::string& s = it->get_ref<const std::string&>();
    int64_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return value;
  }
  return std::nullopt;
}

std::string NetAPI::ReadText(const JsonObject& object, const char* name) {
  if (!object.is_object()) return {};
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  return it->dump();
}

void NetAPI::Login(LoginType loginType, const std::string& loginID,
                   std::function<void(const std::string&, const std::string&)> success, TextFail fail) {
  JsonObject body = JsonObject::object();
  body["loginType"] = LoginTypeName(loginType);
  body["loginId"] = loginID;
  Send(
      "/user/login", body,
      [success, fail](const Reply& reply) {
        if (auto error = Check(reply, true)) {
          if (fail) fail(*error);
          return;
        }
        const JsonObject& msg = Msg(*reply);
        if (success) success(ReadText(msg, "uid"), ReadText(msg, "bindTypes"));
      },
      // The login's callers only need to know it failed.
      [fail](const std::string&) {
        if (fail) fail("");
      });
}

void NetAPI::BindAccount(LoginType loginType, const std::string& uid, const std::string& loginID,
                         std::function<void(const std::string&)> success, TextFail fail) {
  JsonObject body = JsonObject::object();
  body["uid"] = uid;
  body["bindType"] = LoginTypeName(loginType);
  body["bindId"] = loginID;
  Send(
      "/user/bindAccount", body,
      [success, fail](const Reply& reply) {
        if (auto error = Check(reply, true, true)) {
          if (fail) fail(*error);
          return;
        }
        if (success) success(ReadText(Msg(*reply), "bindTypes"));
      },
      fail);
}

void NetAPI::RequestGameData(const std::string& userId, std::function<void(const std::string&)> success,
                             TextFail fail) {
  JsonObject body = JsonObject::object();
  body["uid"] = userId;
  Send(
      "/user/requestGameData", body,
      [success, fail](const Reply& reply) {
        if (auto error = Check(reply, true)) {
          if (fail) fail(*error);
          return;
        }
        if (success) success(ReadText(Msg(*reply), "data"));
      },
      fail);
}

namespace {

void CodeOnly(const std::string& path, const JsonObject& body, std::function<void()> success,
              NetAPI::TextFail fail) {
  Send(
      path, body,
      [success, fail](const Reply& reply) {
        if (auto error = Check(reply, false)) {
          if (fail) fail(*error);
          return;
        }
        if (success) success();
      },
      fail);
}

}  // namespace

void NetAPI::UpdateGameData(const std::string& userId, const std::string& saveData, std::function<void()> success,
                            TextFail fail) {
  JsonObject body = JsonObject::object();
  body["uid"] = userId;
  body["data"] = saveData;
  CodeOnly("/user/updateGameData", body, std::move(success), std::move(fail));
}

void NetAPI::DeleteGameData(const std::string& userId, std::function<void()> success, TextFail fail) {
  JsonObject body = JsonObject::object();
  body["uid"] = userId;
  CodeOnly("/user/deleteGameData", body, std::move(success), std::move(fail));
}

void NetAPI::AddUsedGiftCode(const std::string& code, const std::string& batchId) {
  using List = std::vector<std::string>;
  auto has = [](const List& list, const std::string& v) { return std::find(list.begin(), list.end(), v) != list.end(); };
  try {
    List codes = PlayerPrefsEx::GetObject<List>(Constant::KEY_USED_GIFT_CODE_LIST).value_or(List{});
    if (has(codes, code)) return;
    codes.push_back(code);
    PlayerPrefsEx::SetObject(Constant::KEY_USED_GIFT_CODE_LIST, codes);
    List batches = PlayerPrefsEx::GetObject<List>(Constant::KEY_USED_GIFT_BATCH_LIST).value_or(List{});
    if (has(batches, batchId)) return;
    batches.push_back(batchId);
    PlayerPrefsEx::SetObject(Constant::KEY_USED_GIFT_BATCH_LIST, batches);
  } catch (const std::exception& e) {
    PlayerPrefsEx::ReportSaveFailure(e);
  }
}

void NetAPI::UseGiftCode(const std::string& giftCode,
                         std::function<void(const std::vector<GiftItemData>&, const std::string&)> success,
                         TextFail fail) {
  JsonObject body = JsonObject::object();
  body["giftCode"] = giftCode;
  Send(
      "/gift/giftCode", body,
      [success, fail, giftCode](const Reply& reply) {
        if (auto error = Check(reply, true)) {
          if (fail) fail(*error);
          return;
        }
        const JsonObject& msg = Msg(*reply);
        JsonObject info;
        if (msg.is_object() && msg.contains("giftInfo")) {
          info = msg["giftInfo"];
          if (info.is_string()) info = NetManager::ParseJson(info.get_ref<const std::string&>()).value_or(JsonObject());
        }
        std::vector<GiftItemData> items;
        if (info.is_array()) {
          for (const auto& entry : info) {
            if (!entry.is_object()) continue;
            GiftItemData item{ReadText(entry, "type"), ReadText(entry, "count"), ReadText(entry, "des"),
                              ReadText(entry, "itemId")};
            Log::Debug("Type: " + item.type + ", Count: " + item.count + ", ItemId: " + item.itemId);
            items.push_back(std::move(item));
          }
        }
        const std::string batchId = ReadText(msg, "batchId");
        if (success) success(items, batchId);
        AddUsedGiftCode(giftCode, batchId);
      },
      fail);
}

void NetAPI::LoadRemoteConfig(const std::string& appid, const std::string& appVersion,
                              std::function<void(const std::map<std::string, JsonObject>&)> success, Fail fail) {
  JsonObject body = JsonObject::object();
  body["appId"] = appid;
  body["appVersion"] = appVersion;
  Send(
      "/services/remoteConfig", body,
      [success, fail](const Reply& reply) {
        if (!reply || !reply->contains("code")) {
          Log::Warning("返回数据为空");
        } else if (ReadCode(*reply) != 0) {
          Log::Warning(CodeError(*reply));
        } else if (!reply->contains("config") || !(*reply)["config"].is_object()) {
          Log::Warning("返回数据没有【config】数据");
        } else {
          std::map<std::string, JsonObject> config;
          for (const auto& [key, value] : (*reply)["config"].items()) config[key] = value;
          if (success) success(config);
          return;
        }
        if (fail) fail();
      },
      [fail](const std::string&) {
        if (fail) fail();
      });
}

namespace {

void ZeroOrFail(const std::string& path, const JsonObject& body, std::function<void(const Reply&)> success,
                NetAPI::Fail fail) {
  Send(
      path, body,
      [success, fail](const Reply& reply) {
        if (!CodeIsZero(reply)) {
          if (fail) fail();
          return;
        }
        if (success) success(reply);
      },
      [fail](const std::string&) {
        if (fail) fail();
      });
}

}  // namespace

void NetAPI::commitIssue(const std::string& content, std::function<void()> success, Fail fail) {
  const GameSettings* settings = GameSettings::Instance();
  if (!settings || !settings->NetEnable) {
    Log::Warning("提交失败：服务器未启用");
    return;
  }
  JsonObject body = JsonObject::object();
  body["did"] = UserIdOfSDK();
  body["content"] = content;
  body["version"] = engine::Application::version();
  body["platform"] = "Android";
  body["deviceKind"] = DeviceModel;
  if (RunningManager::Instance && RunningManager::Instance->mIsInited) {
    body["level"] = 1;
    body["chapterId"] = 1;
  }
  ZeroOrFail("/player/commitIssue", body, [success](const Reply&) { if (success) success(); }, std::move(fail));
}

void NetAPI::LoadConfig(std::function<void(const std::optional<JsonObject>&)> success, Fail fail) {
  ZeroOrFail("/services/loadConfig", JsonObject::object(),
             [success](const Reply& reply) {
               std::optional<JsonObject> config;
               if (reply->contains("config")) config = (*reply)["config"];
               if (success) success(config);
             },
             std::move(fail));
}

void NetAPI::Lottery(int32_t lotteryCount, std::function<void(int32_t)> success, Fail fail) {
  JsonObject body = JsonObject::object();
  body["did"] = UserIdOfSDK();
  body["lotteryCount"] = lotteryCount;
  ZeroOrFail("/services/lottery", body,
             [success](const Reply& reply) {
               int32_t rewardType = 0;
               auto it = reply->find("rewardType");
               if (it != reply->end() && it->is_number_integer()) rewardType = it->get<int32_t>();
               if (success) success(rewardType);
             },
             std::move(fail));
}

void NetAPI::CommitAddress(const std::string& name, const std::string& phone, const std::string& qqNum,
                           const std::string& address, std::function<void()> success, Fail fail) {
  JsonObject body = JsonObject::object();
  body["did"] = UserIdOfSDK();
  body["name"] = name;
  body["phone"] = phone;
  body["qq"] = qqNum;
  body["address"] = address;
  ZeroOrFail("/services/commitAddress", body, [success](const Reply&) { if (success) success(); }, std::move(fail));
}

void NetAPI::commitBug(const std::string&, const std::string&, std::function<void()>, Fail) {}

}  // namespace game
