#include "game/platform/NetConfigManager.hpp"

#include <cstdio>
#include <optional>
#include <vector>

#include "engine/core/Scene.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/core/Utils.hpp"
#include "game/core/WorldTimeManager.hpp"
#include "game/platform/NetAPI.hpp"

namespace game {

namespace {

std::string AsText(const JsonObject& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// "yyyy-MM-dd" as year, month, day; false unless exactly three whole numbers.
bool ParseDay(const std::string& text, int (&out)[3]) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t dash = text.find('-', start);
    parts.push_back(text.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
    if (dash == std::string::npos) break;
    start = dash + 1;
  }
  if (parts.size() != 3) return false;
  for (int i = 0; i < 3; ++i) {
    if (parts[i].empty() || !Utils::IsNumeric(parts[i])) return false;
    out[i] = Utils::IntParseByString(parts[i]);
  }
  return true;
}

// A day of the calendar the date type holds (years 1 to 9999); the server's text could name any.
bool IsCalendarDay(const int (&d)[3]) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int year = d[0], month = d[1], day = d[2];
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::string FormatDay(const DateTime& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d年%02d月%02d日", t.Year(), t.Month(), t.Day());
  return buf;
}

}  // namespace

void NetConfigManager::Awake() {
  Instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void NetConfigManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

const JsonObject* NetConfigManager::Value(const char* key) const {
  auto it = mNetConfig.find(key);
  return it == mNetConfig.end() ? nullptr : &it->second;
}

std::string NetConfigManager::Text(const char* key, const std::string& fallback) const {
  const JsonObject* v = Value(key);
  return v ? AsText(*v) : fallback;
}

std::string NetConfigManager::GetQQNum() {
  const GameSettings* s = GameSettings::Instance();
  const std::string setting = s ? s->QQNum : std::string();
  return Instance ? Instance->Text("androidQQNum", setting) : setting;
}

std::string NetConfigManager::GetQQKey() {
  const GameSettings* s = GameSettings::Instance();
  const std::string setting = s ? s->QQKey_Android : std::string();
  return Instance ? Instance->Text("androidQQKey", setting) : setting;
}

// Declared in the class: a routine's local type in its frame trips gcc's -Wsubobject-linkage in a
// batched build.
struct NetConfigManager::ConfigAnswer {
  bool done = false;
  bool ok = false;
  std::optional<JsonObject> config;
};

engine::Routine NetConfigManager::LoadNetConfig() {
  for (int attempt = 1; attempt <= 3; ++attempt) {
    Log::Debug("加载服务器配置:" + std::to_string(attempt));
    auto answer = std::make_shared<ConfigAnswer>();
    NetAPI::LoadConfig(
        [answer](const std::optional<JsonObject>& config) {
          answer->config = config;
          answer->ok = answer->done = true;
        },
        [answer] { answer->done = true; });
    // A plain pointer into the frame's own copy: a temporary holding a shared_ptr inside
    // co_await is destroyed twice by this compiler.
    const ConfigAnswer* waited = answer.get();
    // Named: a lambda temporary kept across co_await trips gcc's -Wsubobject-linkage in a batched build.
    engine::WaitUntil answered{[waited] { return waited->done; }};
    co_await std::move(answered);
    if (answer->ok) {
      Log::Debug("加载服务器配置：成功");
      mNetConfig.clear();
      if (answer->config && answer->config->is_object())
        for (const auto& [k, v] : answer->config->items()) mNetConfig[k] = v;
      break;
    }
    Log::Warning("加载服务器配置：失败");
    if (attempt < 3) co_await engine::WaitForSeconds{1.f};
  }
  UpdateLotteryActiveOpenStatus();
}

void NetConfigManager::UpdateLotteryActiveOpenStatus() {
  const GameSettings* s = GameSettings::Instance();
  if (!s || !s->LotteryEnable) return;
  const JsonObject* enabled = Value("lotteryEnable");
  if (!enabled || AsText(*enabled) != "true") {
    mIsLotteryActiveOpen = false;
    Log::Debug("抽奖活动未开启");
    return;
  }
  Log::Debug("抽奖活动开启");
  const std::string start = Text("lotteryStartTime", s->LotteryStartTime);
  const std::string end = Text("lotteryEndTime", s->LotteryEndTime);
  Log::Debug("抽奖活动时间：" + start + "——" + end);
  int a[3], b[3];
  if (!ParseDay(start, a) || !ParseDay(end, b)) return;
  if (!IsCalendarDay(a) || !IsCalendarDay(b)) {
    Log::Warning("抽奖活动时间不是日历中的日期：" + start + "——" + end);
    return;
  }
  mStartTime = DateTime::FromCivil(a[0], a[1], a[2], 0, 0, 0);
  mEndTime = DateTime::FromCivil(b[0], b[1], b[2], 23, 59, 59);
  const int64_t now = WorldTimeManager::NowOrDeviceTime();
  mIsLotteryActiveOpen =
      Utils::DateTimeToTimestamp(mStartTime, 8) < now && now < Utils::DateTimeToTimestamp(mEndTime, 8);
}

std::string NetConfigManager::GetLotteryActiveTime() const { return FormatDay(mStartTime) + "-" + FormatDay(mEndTime); }

engine::Routine NetConfigManager::Init() { co_return; }

}  // namespace game
