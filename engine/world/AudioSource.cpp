/*
 * Plays clips through an exchangeable audio device held by the world runner, and keeps its own
 * record of the playback position. Starting or seeking takes a voice number from the runner, and
 * later calls address the sound by it. Advance moves the position and notices when a clip has
 * ended.
 */
#include "engine/world/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/world/World.hpp"

namespace engine {

void NullAudioDevice::Play(int voice, const AudioClip& clip, float volume, float /*pitch*/, bool loop,
                           float /*fromTime*/) {
  calls.push_back({"play", voice, clip.path.empty() ? clip.name : clip.path, volume, loop});
}

int NullAudioDevice::CountOf(const std::string& op) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.op == op; }));
}

AudioDevice& AudioSource::device() { return *WorldRunner::Get().audioDevice; }
void AudioSource::SetDevice(std::shared_ptr<AudioDevice> d) {
  // A null device installs the recorder instead, so device() has an object to dereference.
  WorldRunner::Get().audioDevice = d ? std::move(d) : std::make_shared<NullAudioDevice>();
}
NullAudioDevice* AudioSource::recorder() { return dynamic_cast<NullAudioDevice*>(&device()); }

AudioSource::~AudioSource() {
  // The device is reached through the world runner, so the stop is skipped when no engine is
  // current.
  if (playing_ && Engine::HasCurrent()) device().Stop(voice_);
}

void AudioSource::OnEnable() {
  WorldRunner::Get().audioSources.Add(this);
  // Runs on every enable, not just the first.
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  WorldRunner::Get().audioSources.Remove(this);
  // A disabled source goes silent; playing again starts from the top.
  if (playing_) Stop();
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.f, 1.f);
  // Muting sends 0 but leaves volume_ untouched.
  if (playing_) device().SetVolume(voice_, mute ? 0 : volume_);
}

void AudioSource::SetPitch(float p) {
  pitch_ = p;
  if (playing_) device().SetPitch(voice_, pitch_);
}

// Starts at time_, so callers set that first. The clip must not be null.
void AudioSource::StartVoice() {
  voice_ = WorldRunner::Get().NextVoice();
  device().Play(voice_, *clip, mute ? 0 : volume_, pitch_, loop, time_);
}

void AudioSource::Play() {
  if (!clip) return;
  // StartVoice overwrites voice_, so the old sound has to be stopped while its number is still
  // known.
  if (playing_) device().Stop(voice_);
  time_ = 0;
  playing_ = true;
  paused_ = false;
  StartVoice();
}

void AudioSource::Stop() {
  if (!playing_) return;
  device().Stop(voice_);
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  device().Pause(voice_);
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  device().Resume(voice_);
}

// The voice number is not kept, so one-shots overlap freely and Stop, Pause and SetVolume do not
// reach them.
void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) return;
  device().Play(WorldRunner::Get().NextVoice(), *oneShot, mute ? 0 : volume_ * volumeScale, pitch_, false, 0);
}

void AudioSource::SetTime(float t) {
  time_ = std::max(0.f, clip ? std::min(t, clip->length) : t);
  if (playing_) {
    // The start position is only passed when a voice starts, so seeking replaces the voice and
    // pauses the new one again if needed.
    device().Stop(voice_);
    StartVoice();
    if (paused_) device().Pause(voice_);
  }
}

void AudioSource::Advance(float unscaledDt) {
  if (!playing_ || paused_ || !clip) return;
  // Pitch scales the progress: 0.1 seconds at pitch 2 adds 0.2, and a negative pitch also counts
  // forward.
  time_ += unscaledDt * std::fabs(pitch_);
  if (clip->length <= 0) return;
  if (time_ < clip->length) return;
  if (loop) {
    // Keeps the overshoot: 2.1 seconds in a clip of 2 wraps to 0.1.
    time_ = std::fmod(time_, clip->length);
  } else {
    // The device ends the sound on its own.
    playing_ = false;
    time_ = 0;
  }
}

}  // namespace engine
