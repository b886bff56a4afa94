// Sound through SDL_mixer: every voice an AudioSource asks for plays on a mixer channel.
// Without an audio device the mixer stays closed and every call is a no-op.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/world/AudioSource.hpp"

struct Mix_Chunk;

namespace engine {

// Whether opening a sound device can succeed: a driver the caller chose, a sound server's socket,
// or a playback device under devSnd. Without one, opening would only fill the terminal with the
// sound library's complaints.
bool SoundOutputLikely(const char* chosenDriver, const std::string& devSnd, const std::string& runtimeDir,
                       const char* pulseServer);

class MixerAudioDevice : public AudioDevice {
 public:
  MixerAudioDevice();
  ~MixerAudioDevice() override;
  bool open() const { return open_; }

  void Play(int voice, const AudioClip& clip, float volume, float pitch, bool loop, float fromTime) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetPitch(int voice, float pitch) override;

  // The channel playing that voice, or -1.
  int ChannelOf(int voice) const;
  // The mixer volume of that voice's channel (0 to 128), or -1 when it plays on none.
  int ChannelVolume(int voice) const;

 private:
  Mix_Chunk* Chunk(const AudioClip& clip);
  int HeardVolume(int voice) const;
  struct Level {
    float volume = 1, pitch = 1;
  };
  bool open_ = false;
  bool sdlStarted_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: the file cannot be read
  std::map<int, int> voiceChannel_;
  std::vector<int> channelVoice_;
  std::map<int, Level> voiceLevel_;
};

}  // namespace engine
