// Music on one dedicated player and sound effects on child players ("Sound_" + CRC-32 of the
// path), one per copy playing at once and reused when idle; the two switches kept in the save
// store as "True"/"False".
#pragma once
#include <string>

#include "engine/core/Object.hpp"
#include "engine/world/AudioSource.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace game {

class AudioManager : public CustomBehaviour {
 public:
  static inline AudioManager* Instance = nullptr;
  static constexpr const char* SAVE_KEY_GAME_BGM = "SAVE_KEY_GAME_BGM";
  static constexpr const char* SAVE_KEY_GAME_SOUND = "SAVE_KEY_GAME_SOUND";
  static constexpr const char* kDefaultClickSound = "Sound/defaultButton.mp3";

  engine::Ref<engine::AudioSource> mBgmAudioSource;
  std::string mCurBgmPath;
  bool mSoundEnable = true;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool Init();
  void Deinit() {}

  bool mBgmEnable() const { return _BGMEnable; }
  void SetBgmEnable(bool enable);
  void SetMusicVoice();

  void PlayBgMusic(const std::string& audioPath, bool loop = true, float volume = 0.5f);
  // isDuplicate false: no new copy while one of that sound is still playing.
  void PlaySound(const std::string& audioPath, bool isDuplicate = true, float volume = 1.f);
  void PlayDefaultClickSound() { PlaySound(kDefaultClickSound, true, 1.f); }

  void StopBgMusic();
  void PauseMusic();
  void ResumePause();
  void StopSound(const std::string& audioPath);
  void StopAllSound();
  bool HasDuplicateSound(const std::string& soundName) const;
  // The first idle child player of that name, or null.
  engine::AudioSource* GetAudioSource(const std::string& soundName) const;

  static std::string SoundName(const std::string& audioPath);

 private:
  bool _BGMEnable = true;
};

}  // namespace game
