/*
 * Keeps one audio manager alive across scene loads, plays one music track and any number of effect
 * copies, and ties both to two saved switches. Clips load asynchronously, so a request that needs
 * one ends in a callback that checks the manager still exists before touching a player. Effect
 * players are child objects found again by name alone, which is why creating, reusing and stopping
 * a sound by path all go through SoundName.
 */
#include "game/core/AudioManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/Crc32.hpp"
#include "game/core/Log.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/ResourceManager.hpp"

namespace game {
namespace {
const char* BoolText(bool v) { return v ? "True" : "False"; }
}  // namespace

void AudioManager::Awake() {
  Instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  // A player assigned beforehand is kept; otherwise one already on the object is taken over before
  // a new one is added.
  if (!mBgmAudioSource) {
    if (auto* existing = gameObject()->GetComponent<engine::AudioSource>()) mBgmAudioSource = existing;
    else mBgmAudioSource = gameObject()->AddComponent<engine::AudioSource>();
  }
}

void AudioManager::Start() { Init(); }

void AudioManager::OnDestroy() {
  // Only the registered instance clears the pointer, so destroying an older manager leaves a newer
  // one in place.
  if (Instance == this) Instance = nullptr;
}

bool AudioManager::Init() {
  // A missing key counts as on, and any stored text other than exactly "True" counts as off.
  SetBgmEnable(PlayerPrefsEx::GetString(SAVE_KEY_GAME_BGM, "True") == "True");
  mSoundEnable = PlayerPrefsEx::GetString(SAVE_KEY_GAME_SOUND, "True") == "True";
  return true;
}

void AudioManager::SetBgmEnable(bool enable) {
  _BGMEnable = enable;
  if (!enable) {
    if (auto* src = mBgmAudioSource.get()) src->Stop();
  } else if (!mCurBgmPath.empty()) {
    // Switching on requests the last track again, looped at volume 0.5 whatever the first request
    // asked for.
    PlayBgMusic(mCurBgmPath, true, 0.5f);
  }
}

void AudioManager::SetMusicVoice() {
  PlayerPrefsEx::SetString(SAVE_KEY_GAME_BGM, BoolText(_BGMEnable));
  PlayerPrefsEx::SetString(SAVE_KEY_GAME_SOUND, BoolText(mSoundEnable));
}

std::string AudioManager::SoundName(const std::string& audioPath) {
  return "Sound_" + std::to_string(Crc32::GetCrc32(audioPath));
}

void AudioManager::PlayBgMusic(const std::string& audioPath, bool loop, float volume) {
  if (audioPath.empty()) return;
  // The callback below leaves a playing source alone, so the old track must stop here or the new
  // one would not start.
  if (auto* src = mBgmAudioSource.get()) src->Stop();
  // Set before the load so a late clip can be told apart: after requests for A and then B, A's
  // clip finds B here and is dropped.
  mCurBgmPath = audioPath;
  engine::Ref<AudioManager> self(this);
  ResourceManager::LoadResourceAsync<engine::AudioClip>(
      audioPath, [self, audioPath, loop, volume](std::shared_ptr<engine::AudioClip> clip) {
        AudioManager* me = self.get();
        if (!me) return;
        if (!clip) {
          Log::Warning("Clip not found:" + audioPath);
          return;
        }
        engine::AudioSource* src = me->mBgmAudioSource.get();
        // A newer request, or a track already started, wins.
        if (!src || src->isPlaying() || me->mCurBgmPath != audioPath) return;
        src->clip = clip;
        src->SetVolume(volume);
        src->loop = loop;
        // Switched off: the track is in place but makes no progress and no sound.
        src->SetPitch(me->_BGMEnable ? 1.f : 0.f);
        src->Play();
      });
}

void AudioManager::PlaySound(const std::string& audioPath, bool isDuplicate, float volume) {
  if (!mSoundEnable || audioPath.empty()) return;
  const std::string name = SoundName(audioPath);
  if (!isDuplicate) {
    for (auto& child : gameObject()->children())
      if (child->name == name)
        if (auto* s = child->GetComponent<engine::AudioSource>(); s && s->isPlaying()) return;
  }
  // An idle player of this name already holds the right clip, so no load is needed.
  if (auto* idle = GetAudioSource(name)) {
    idle->SetVolume(volume);
    idle->Play();  // from the start
    return;
  }
  engine::Ref<AudioManager> self(this);
  ResourceManager::LoadResourceAsync<engine::AudioClip>(
      audioPath, [self, audioPath, name, volume](std::shared_ptr<engine::AudioClip> clip) {
        AudioManager* me = self.get();
        if (!me) return;
        if (!clip) {
          Log::Warning("Clip not found:" + audioPath);
          return;
        }
        auto* go = engine::GameObject::Create(name, me->transform());
        go->transform()->SetPosition(me->transform()->position());
        auto* src = go->AddComponent<engine::AudioSource>();
        src->clip = clip;
        src->SetVolume(volume);
        src->loop = false;
        src->Play();
      });
}

void AudioManager::StopBgMusic() {
  if (auto* src = mBgmAudioSource.get()) src->Stop();
}
void AudioManager::PauseMusic() {
  if (auto* src = mBgmAudioSource.get()) src->Pause();
}
void AudioManager::ResumePause() {
  if (auto* src = mBgmAudioSource.get()) src->UnPause();
}

void AudioManager::StopSound(const std::string& audioPath) {
  const std::string name = SoundName(audioPath);
  // Takes down only the first live copy; further copies of the same sound play on.
  for (auto& child : gameObject()->children())
    if (child->name == name && !child->destroyPending()) {
      if (auto* s = child->GetComponent<engine::AudioSource>()) s->Stop();
      engine::Destroy(child.get());
      return;
    }
}

void AudioManager::StopAllSound() {
  for (auto& child : gameObject()->children())
    if (child->name.rfind("Sound_", 0) == 0) engine::Destroy(child.get());
}

bool AudioManager::HasDuplicateSound(const std::string& soundName) const {
  for (auto& child : gameObject()->children())
    if (child->name == soundName && !child->destroyPending()) return true;
  return false;
}

engine::AudioSource* AudioManager::GetAudioSource(const std::string& soundName) const {
  for (auto& child : gameObject()->children()) {
    // A player awaiting destruction is passed over, since a sound restarted on it would be cut off
    // with it.
    if (child->name != soundName || child->destroyPending()) continue;
    auto* s = child->GetComponent<engine::AudioSource>();
    if (s && !s->isPlaying()) return s;
  }
  return nullptr;
}

}  // namespace game
