/*
 * Plays voices on SDL_mixer channels. Play picks a free channel and records the pairing in both
 * directions; the other calls go through ChannelOf, which trusts a pairing only while both
 * directions agree. Loaded chunks are cached by file until the device is destroyed. Volume and
 * pitch are remembered per voice, because the level sent to the mixer depends on both.
 */
#include "engine/backend/sdl/Audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr int kChannels = 32;
// Clamps first, then scales to the mixer's range: 0.5 becomes 64, and 1.7 becomes 128 like 1.
int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

bool SoundOutputLikely(const char* chosenDriver, const std::string& devSnd, const std::string& runtimeDir,
                       const char* pulseServer) {
  if ((chosenDriver && *chosenDriver) || (pulseServer && *pulseServer)) return true;
  // With an error code a missing directory or socket counts as not found instead of throwing; the
  // loop below then has nothing to visit.
  std::error_code ec;
  if (!runtimeDir.empty() && (fs::exists(fs::path(runtimeDir) / "pulse" / "native", ec) ||
                              fs::exists(fs::path(runtimeDir) / "pipewire-0", ec)))
    return true;
  for (const auto& entry : fs::directory_iterator(devSnd, ec)) {
    const std::string name = entry.path().filename().string();
    // ALSA names playback devices like pcmC0D0p and capture devices with a final c, so a
    // microphone alone does not count.
    if (name.rfind("pcm", 0) == 0 && name.back() == 'p') return true;
  }
  return false;
}

MixerAudioDevice::MixerAudioDevice() {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!SoundOutputLikely(std::getenv("SDL_AUDIODRIVER"), "/dev/snd", runtime ? runtime : "",
                           std::getenv("PULSE_SERVER"))) {
      Log::Warning("Audio: no sound card found; sound is off");
      return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning("Audio: no sound device (" + std::string(SDL_GetError()) + "); playing silently");
      return;
    }
    // Set only when the subsystem was started here, so the destructor leaves alone audio that
    // someone else started.
    sdlStarted_ = true;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning("Audio: cannot open the mixer (" + std::string(Mix_GetError()) + "); playing silently");
    return;
  }
  Mix_AllocateChannels(kChannels);
  // 0 marks a channel that no voice holds.
  channelVoice_.assign(kChannels, 0);
  open_ = true;
}

MixerAudioDevice::~MixerAudioDevice() {
  if (open_) {
    // Playback stops before the chunks are freed, and they are freed before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [f, c] : chunks_)
      if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
  }
  Mix_Quit();
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::Chunk(const AudioClip& clip) {
  std::string file = clip.file.empty() ? clip.path : clip.file;
  auto it = chunks_.find(file);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
  if (!c) Log::Warning("Clip not found: " + (clip.path.empty() ? file : clip.path));
  // A failed load is cached as null too, so a missing file is tried and warned about once.
  chunks_[file] = c;
  return c;
}

// Say voice 5 finished on channel 2 and voice 9 was then given that channel: channelVoice_[2] is
// 9, so voice 5's old entry yields -1 and cannot stop or change voice 9.
int MixerAudioDevice::ChannelOf(int voice) const {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return -1;
  int ch = it->second;
  // A channel that finished may have been taken by another voice since.
  if (ch < 0 || ch >= int(channelVoice_.size()) || channelVoice_[size_t(ch)] != voice) return -1;
  return ch;
}

void MixerAudioDevice::Play(int voice, const AudioClip& clip, float volume, float pitch, bool loop, float /*fromTime*/) {
  if (!open_) return;
  // Frees the voice's earlier channel first, so one voice never holds two.
  Stop(voice);
  Mix_Chunk* c = Chunk(clip);
  if (!c) return;
  int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0) return;  // every channel busy: the sound is dropped
  // Must be stored before HeardVolume, which reads it and would otherwise return 0.
  voiceLevel_[voice] = {volume, pitch};
  Mix_Volume(ch, HeardVolume(voice));
  if (ch >= int(channelVoice_.size())) channelVoice_.resize(size_t(ch) + 1, 0);
  channelVoice_[size_t(ch)] = voice;
  voiceChannel_[voice] = ch;
}

void MixerAudioDevice::Stop(int voice) {
  // Looked up before the erase, as ChannelOf needs the voiceChannel_ entry.
  int ch = ChannelOf(voice);
  voiceChannel_.erase(voice);
  voiceLevel_.erase(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channelVoice_[size_t(ch)] = 0;
}

void MixerAudioDevice::Pause(int voice) {
  if (int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}
void MixerAudioDevice::Resume(int voice) {
  if (int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
}
void MixerAudioDevice::SetVolume(int voice, float volume) {
  int ch = ChannelOf(voice);
  if (ch < 0) return;
  voiceLevel_[voice].volume = volume;
  Mix_Volume(ch, HeardVolume(voice));
}
// The mixer cannot change a channel's speed; only a stopped pitch (0 or less) is heard, as silence.
void MixerAudioDevice::SetPitch(int voice, float pitch) {
  int ch = ChannelOf(voice);
  if (ch < 0) return;
  // The volume is kept beside the pitch, so a pitch above 0 brings the former loudness back.
  voiceLevel_[voice].pitch = pitch;
  Mix_Volume(ch, HeardVolume(voice));
}

int MixerAudioDevice::HeardVolume(int voice) const {
  auto it = voiceLevel_.find(voice);
  if (it == voiceLevel_.end()) return 0;
  return it->second.pitch > 0 ? MixVolume(it->second.volume) : 0;
}

int MixerAudioDevice::ChannelVolume(int voice) const {
  int ch = ChannelOf(voice);
  // Passing -1 makes Mix_Volume report the level without changing it.
  return ch < 0 ? -1 : Mix_Volume(ch, -1);
}

}  // namespace engine
