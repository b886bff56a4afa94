// Audio sources and the device behind them. The device is a small interface so the SDL mixer
// can play for real; the default device only records the calls, which is what tests read.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.hpp"
#include "engine/core/Component.hpp"

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // voice: an id the source keeps for its sound while it plays.
  virtual void Play(int voice, const AudioClip& clip, float volume, float pitch, bool loop, float fromTime) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void SetPitch(int voice, float pitch) = 0;
};

class NullAudioDevice : public AudioDevice {
 public:
  struct Call {
    std::string op;  // "play", "stop", "pause", "resume", "volume", "pitch"
    int voice = 0;
    std::string clip;  // the clip's path (its name when it has no path)
    float value = 0;   // volume for play/volume, pitch for pitch
    bool loop = false;
  };
  std::vector<Call> calls;

  void Play(int voice, const AudioClip& clip, float volume, float pitch, bool loop, float fromTime) override;
  void Stop(int voice) override { calls.push_back({"stop", voice, {}, 0, false}); }
  void Pause(int voice) override { calls.push_back({"pause", voice, {}, 0, false}); }
  void Resume(int voice) override { calls.push_back({"resume", voice, {}, 0, false}); }
  void SetVolume(int voice, float v) override { calls.push_back({"volume", voice, {}, v, false}); }
  void SetPitch(int voice, float p) override { calls.push_back({"pitch", voice, {}, p, false}); }
  int CountOf(const std::string& op) const;
};

class AudioSource : public Component {
 public:
  AudioSource() { receivesFrameCalls_ = false; }
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  float volume() const { return volume_; }
  void SetVolume(float v);  // clamped to [0, 1]
  float pitch() const { return pitch_; }
  void SetPitch(float p);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // A one-off sound on its own voice; it does not change the source's state.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  bool isPlaying() const { return playing_ && !paused_; }
  // Seconds into the clip; setting it while playing restarts the voice there.
  float time() const { return time_; }
  void SetTime(float t);

  // The runner's per-frame step (unscaled time, times the pitch).
  void Advance(float unscaledDt);

  // The current engine's device (a recording one until the platform installs its own).
  static AudioDevice& device();
  static void SetDevice(std::shared_ptr<AudioDevice> d);
  static NullAudioDevice* recorder();  // the device when it is the recording one

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartVoice();
  float volume_ = 1, pitch_ = 1, time_ = 0;
  bool playing_ = false, paused_ = false;
  int voice_ = 0;
};

}  // namespace engine
