// A small saved key/value store emptied once per UTC+8 calendar day. Nothing in the game calls
// Init, so in a normal run it stays empty and never checks; the player record keeps the daily
// values the game really resets.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/CustomBehaviour.hpp"

namespace game {

class ReflashDataManager : public CustomBehaviour {
 public:
  static constexpr std::string_view LASH_LOGIN_TIME_KYE = "LASH_LOGIN_TIME_KYE";
  static constexpr std::string_view REFLASH_DATA_KEY = "REFLASH_DATA_KEY";
  static constexpr float CheckIntervalSeconds = 60.f;

  static inline ReflashDataManager* Instance = nullptr;
  // Whether the save is being wiped; the run state installs it (nothing is written meanwhile).
  static inline std::function<bool()> IsDeleteSaveData;

  std::map<std::string, std::string> datas;

  void Start() override;
  void OnDestroy() override;

  void Init();
  void CkeckReflash();
  void ResetData();
  void SaveData();

  std::optional<std::string> GetString(const std::string& key) const;
  // Throws FormatError when the stored value is not a decimal integer.
  int GetInt(const std::string& key) const;
  bool GetBool(const std::string& key) const;
  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  void SetBool(const std::string& key, bool value);
};

}  // namespace game
