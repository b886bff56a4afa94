// What one run needs and never saves: the current scene, fight and GM switches, the save
// deletion switch, the delayed-dialog queue, the language, and the global attribute totals.
// A persistent component of the boot scene; it derives BaseDialog only for the scheduler and
// the listener plumbing and is never opened through DialogManager.
#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/MessageManager.hpp"
#include "game/core/ParamMap.hpp"
#include "game/model/AttributeType.hpp"
#include "game/model/ModelEnums.hpp"
#include "game/model/Records.hpp"
#include "game/ui/BaseDialog.hpp"

namespace game {

namespace RZ::Settings {
enum class LANGUAGE : int32_t { Default = 0, CN = 1, TW = 2, EN = 3 };
const char* LanguageName(LANGUAGE language);
}  // namespace RZ::Settings

class RunningManager : public BaseDialog, public IMessageHandler {
 public:
  using LANGUAGE = RZ::Settings::LANGUAGE;

  struct DelayDialogInfo {
    std::string dialogRes;
    std::shared_ptr<ParamMap> parameters;
    int32_t priorityLevel = 0;
    int32_t openType = 0;
  };

  static inline RunningManager* Instance = nullptr;

  bool mIsInited = false;
  bool FitstEntryGame = true;
  std::string CurScene;
  bool IsOpenBianYiAds = false;
  bool IsOpenAdsBox = false;
  bool IsPkFight = false;
  bool IsDeulFight = false;
  bool IsDeleteSaveData = false;
  engine::OrderedMap<int32_t, std::string> mMantisStaues;
  QualityType mNewUnlockQualityType = QualityType::None;
  std::string mTiktokVideoPath;
  int64_t GameStartTimestampNow = 0;
  engine::OrderedMap<int32_t, std::vector<std::shared_ptr<DelayDialogInfo>>> mDelayDialog;
  engine::OrderedMap<AttributeType, float> mAttributeValues;
  engine::OrderedMap<AttributeType, float> mFinialAttributes;
  bool GMPauseSave = false;
  std::optional<std::string> GMNextBreedMantisID;
  std::optional<std::string> GMNextDrawCardHeroMantisID;
  bool GMNextMantisIsMolt = false;
  bool GMCatchSelectMantis = false;
  int32_t GMCatchSelectLight = 1;
  bool GMCatchSelectShowLight = true;
  bool GMCatchSelectOpenSound = false;
  static inline LANGUAGE mVersionLanguage = LANGUAGE::TW;
  static inline std::vector<std::string> mTranslationResourcesList;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  void InitStaticData() {}
  void Init();
  void UpdateAttributeValues();
  void AddAttribute(AttributeType code, float value);
  float GetAttributeValue(AttributeType code) const;
  float GetFinialAttribute(AttributeType baseCode) const;
  void ClearAllMyCacheMantisData();
  void InitBaseAttribute() {}

  void AddDelayDialog(const std::string& dialogRes, std::shared_ptr<ParamMap> parameters, int32_t priorityLevel);
  void OpenDelayDialog();
  void GenerateEggNotOnBreedScene(int32_t slotIndex);
  void CheckIsUserAdvisedToRestByWX(const std::function<void(bool)>& callBack);
  // The per-second and save timers of the player state.
  void StartTimeScheduler();

  void SetGameLanguage(LANGUAGE language, bool isSave);
  static LANGUAGE VersionLanguage() { return mVersionLanguage; }
  static void VersionLanguage(LANGUAGE language);
  static std::string GetLanguageResPath(const std::string& path);
};

}  // namespace game
