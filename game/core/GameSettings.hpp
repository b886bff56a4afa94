// The build's one settings record (the "GameSettingsObject" asset) and the A/B test group that
// picks the static tables' folder. Loaded once, on first use, from the built-in resource
// folder; a field the asset lacks keeps the record's default below.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.hpp"

namespace game {

enum class LANGUAGE : int32_t { Default = 0, CN = 1, TW = 2, EN = 3 };
enum class TEST_SAVE_DATA_KEY : int32_t { Default = 0, Key_1, Key_2, Key_3, Key_4, Key_5, Key_6, Key_7, Key_8, Key_9 };
enum class AD_SHOW_TYPE : int32_t { Pass = 0, Simulation = 1, Real = 2, Close = 3 };
// How the local mediation's simulated video ends: as the player acts on it, or forced for tests.
enum class AD_SIMULATED_RESULT : int32_t { Player = 0, Finished = 1, ClosedEarly = 2, Unavailable = 3, ShowFailed = 4 };
enum class HTTP_TYPE : int32_t { TestURL = 0, FormalURL = 1 };
enum class ABTestGroup : int32_t { Default = 0, Test_1 = 1, Test_2 = 2, Test_3 = 3, Test_4 = 4, Test_5 = 5 };
enum RUNA_PLATFROM : int32_t { None = 0, EDITOR = 2, ANDROID = 4, IOS = 8, WEBGL = 16 };

// The group's name ("Default", "Test_1", ...); the number for a value outside the list.
std::string ABTestGroupName(ABTestGroup group);

struct FolderFormat {
  std::string folder;
  int32_t maxSize = 1024;  // 256, 512, 1024 or 2048
};

class GameSettings {
 public:
  static constexpr std::string_view GameSetingsObjectName = "GameSettingsObject";
  static constexpr std::string_view GameSetingsObjectNameAndroid = "GameSetingsObjectAndroid";
  static constexpr std::string_view GameSetingsObjectIOS = "GameSettingsObjectIOS";
  static constexpr std::string_view GameSetingsObjectWEBGL = "GameSetingsObjectWEBGL";

  bool LOG_ENALE = true;
  engine::LogType LOG_TYPE = engine::LogType::Log;
  bool DEBUGGER_ENALE = true;
  bool GAME_GUIDE_OFF = false;
  bool GAME_GUIDE_SHOW_TEMPAREA = false;
  bool SIMULATION_NOTCH = false;
  bool SHOW_FPS = false;
  bool SHOW_PERSONALPRIVACY = true;
  LANGUAGE Language = LANGUAGE::Default;
  bool FIVE_START_ENABLED = false;
  bool GM_TOOL_ENBALE = true;
  int32_t GM_TOOL_CLEAR_TIME = -1;
  TEST_SAVE_DATA_KEY TestSaveDataKey = TEST_SAVE_DATA_KEY::Default;
  int32_t TestTimeOff = 0;
  AD_SHOW_TYPE AdShowType = AD_SHOW_TYPE::Real;
  bool CustomAdId = true;
  std::string AdId_Android = "000000000";
  std::string AdId_IOS = "000000000";
  bool NetEnable = true;
  HTTP_TYPE HTTPType = HTTP_TYPE::TestURL;
  // No server ships: whatever listens on a guessed address of the player's machine would be
  // answering the game. Empty plays offline; a build with a server names it here.
  std::string HttpTestUrl;
  std::string HttpFormalUrl;
  // The developer permission service the GM panel asks (https; plain http only on loopback, for
  // a local test server). Empty: no request is sent and the panel stays shut.
  std::string GM_PERMISSION_URL;
  bool QQEnable = true;
  std::string QQNum;
  std::string QQKey_Android;
  std::string QQKey_iOS;
  ABTestGroup DefaultABTestGroup = ABTestGroup::Default;
  bool ABTestEnable = false;
  bool LotteryEnable = true;
  std::string LotteryStartTime = "2023-06-16";
  std::string LotteryEndTime = "2023-06-22";
  std::vector<std::string> mPreloadFileList = {"Common/Battle/Prefab/MantisMonkey"};
  std::vector<std::string> mPreloadFolderList = {"Common/Data/Skill"};
  std::vector<std::string> mAutoCreateSpriteAltasFolderList = {"Common/ImageRes", "Common/ImageBest", "Dialog"};
  std::string mTextureFormat = "ASTC_6x6";
  std::vector<FolderFormat> mFolderFormatList;
  int32_t ResLoadMode = 1;
  bool ASSET_DATA_BASE_DISABLE = false;
  float RES_LOAD_DELAY = 0;
  std::vector<std::string> mWholeAddFolderList = {"Dialog", "Common"};
  std::vector<std::string> mSubAddFolderList = {"Common/ImageRes", "Common/Data", "Common/Battle", "Sound"};
  std::vector<std::string> mMoveToResourcesFolderList = {"CSV", "CSV_Test_1", "CSV_Test_2", "CSV_Test_3", "Settings"};
  bool SYNC_LOAD_RES = false;
  int32_t TIMEZONE_OFFSET_HOUR = 8;
  bool NTP_CHECK_ENABLE = true;
  int32_t GAME_FRAME = 60;
  // The public time servers the network clock asks (three, queried together), and their port.
  std::vector<std::string> NTP_SERVER_URL_LIST = {"time.cloudflare.com", "time.google.com", "pool.ntp.org"};
  int32_t NTP_SERVER_PORT = 123;
  // Cap on the downloaded cloud-save blob and on everything decoded or decompressed from it.
  int32_t CLOUD_SAVE_MAX_BYTES = 8 << 20;
  // Server requests log ids, save blobs and free texts only with this on (and the debug log level).
  bool NET_DEBUG_LOG = false;
  // The analytics stand-ins write each event they receive as one JSON line to the data folder.
  bool ANALYTICS_LOG_ENABLE = true;
  // Past this size the analytics log is moved aside to one previous file and started afresh.
  int32_t ANALYTICS_LOG_MAX_BYTES = 8 << 20;
  // The local mediation's video: its length in seconds and its outcome.
  float AD_SIMULATED_VIDEO_TIME = 15;
  AD_SIMULATED_RESULT AdSimulatedResult = AD_SIMULATED_RESULT::Player;
  // Mediation app key (9 lowercase hexadecimal characters) and the publishing SDK's client.
  std::string AD_APP_KEY = "1a2b3c4d5";
  std::string TAP_CLIENT_ID = "mantis-local-client";
  std::string TAP_CLIENT_TOKEN = "0000000000000000000000000000000000000000";
  // The privacy-policy page the login screen opens; empty opens nothing.
  std::string PrivacyPolicyUrl;
  // The report mailer: the provider's SMTP server ("smtp://host" or "smtps://host"), the
  // developers' mailbox (sender, recipient and login) and the port. The mailbox password is never
  // a setting: it comes from the environment at run time, and without it the mailer stays off.
  std::string SMTP_SERVER;
  std::string DEV_EMAIL;
  int32_t DEV_EMAIL_PORT = 587;

  // The loaded asset; null (with the error logged) when the build carries neither asset, and
  // then every later use tries again.
  static GameSettings* Instance();
  // Puts `settings` in place of the loaded asset; null makes the next use load again.
  static void Replace(std::unique_ptr<GameSettings> settings);
  // Reads a settings record from the asset's JSON text. Unknown names are warned about and
  // fields of the wrong kind keep their defaults (with an error); text that is not a JSON
  // object yields none.
  static std::unique_ptr<GameSettings> FromJson(std::string_view text);

  const std::string& HttpUrl() const { return HTTPType == HTTP_TYPE::FormalURL ? HttpFormalUrl : HttpTestUrl; }
  static bool IsPlatfromEnable(int32_t flags) { return (flags & RUNA_PLATFROM::ANDROID) != 0; }

  void Init();
  void CheckGM();

  void SetGMEnable(bool isEnable) { GM_TOOL_ENBALE = isEnable; }
  void SetDebugEnable(bool isEnable);
  void SetLogEnable(bool isEnable, engine::LogType logType);
  void SetAdType(AD_SHOW_TYPE adType) { AdShowType = adType; }
  void SetFPSEnable(bool isEnable);

  static constexpr std::string_view GMLastLoginTimeKey = "GM_TOOL_Last_Login_Time";
};

class ABTestManager {
 public:
  static ABTestManager& Instance();
  ABTestGroup mABTestConfig = ABTestGroup::Default;

  void Init(ABTestGroup testGroup);
  void SetTestGroup(ABTestGroup testGroup);
  std::string GetStaticDataPath() const;

 private:
  static inline std::unique_ptr<ABTestManager> _instance;
};

}  // namespace game
