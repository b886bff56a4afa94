// Sound through the mixer on SDL's dummy audio driver: voices map to channels, stale voices
// are ignored, unreadable clips are reported once and stay silent.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/backend/sdl/Audio.hpp"
#include "engine/core/Log.hpp"
#include "tests/engine/save/TempDir.hpp"

namespace sdltest {
using namespace engine;

// A short silent 16-bit stereo WAV file.
std::string WriteWav(const std::string& path) {
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  uint32_t samples = 44100 / 2, bytes = samples * 4;
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(2);
  u32(44100);
  u32(44100 * 4);
  u16(4);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  std::string zeros(bytes, '\0');
  f.write(zeros.data(), bytes);
  return path;
}

TEST(AudioTest, VoicesPlayOnChannelsAndStop) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudioDevice dev;
  if (!dev.open()) GTEST_SKIP() << "no audio driver at all";
  AudioClip clip;
  clip.path = "Sound/test.wav";
  clip.file = WriteWav(std::string(MANTIS_SDL_OUTPUT) + "/test.wav");
  dev.Play(1, clip, 0.5f, 1, true, 0);
  dev.Play(2, clip, 1, 1, false, 0);
  int a = dev.ChannelOf(1), b = dev.ChannelOf(2);
  EXPECT_GE(a, 0);
  EXPECT_GE(b, 0);
  EXPECT_NE(a, b);
  dev.Pause(1);
  dev.Resume(1);
  dev.SetVolume(1, 2.f);  // clamped, no fault
  dev.Stop(1);
  EXPECT_EQ(dev.ChannelOf(1), -1);
  dev.Stop(1);  // twice is harmless
  dev.Play(3, clip, 1, 1, false, 0);
  // Voice 1's old channel may now carry voice 3; voice 1 must not reach it.
  dev.SetVolume(1, 0);
  dev.Stop(1);
  EXPECT_GE(dev.ChannelOf(3), 0);
}

// The music-off state is a stopped pitch: the mixer cannot slow a channel, so it mutes it.
TEST(AudioTest, PitchZeroIsSilentAndAnyOtherPitchKeepsTheVolume) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudioDevice dev;
  if (!dev.open()) GTEST_SKIP() << "no audio driver at all";
  AudioClip clip;
  clip.path = "Sound/test.wav";
  clip.file = WriteWav(std::string(MANTIS_SDL_OUTPUT) + "/pitch.wav");
  dev.Play(1, clip, 0.5f, 0, true, 0);
  EXPECT_EQ(dev.ChannelVolume(1), 0);
  dev.SetVolume(1, 1);  // a new volume while stopped stays silent
  EXPECT_EQ(dev.ChannelVolume(1), 0);
  dev.SetPitch(1, 1);
  EXPECT_EQ(dev.ChannelVolume(1), 128);
  dev.SetPitch(1, 1.5f);  // speed changes are not heard, the volume stays
  EXPECT_EQ(dev.ChannelVolume(1), 128);
  dev.SetPitch(1, 0);
  EXPECT_EQ(dev.ChannelVolume(1), 0);
  dev.Play(2, clip, 0.5f, 1, false, 0);
  EXPECT_EQ(dev.ChannelVolume(2), 64);
  dev.Stop(1);
  dev.SetPitch(1, 1);  // a stopped voice is no longer heard at all
  EXPECT_EQ(dev.ChannelVolume(1), -1);
}

TEST(AudioTest, MissingClipIsReportedOnceAndSilent) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudioDevice dev;
  if (!dev.open()) GTEST_SKIP() << "no audio driver at all";
  LogCapture log;
  AudioClip clip;
  clip.path = "Sound/none.mp3";
  clip.file = "/nonexistent/none.mp3";
  dev.Play(1, clip, 1, 1, false, 0);
  dev.Play(2, clip, 1, 1, false, 0);
  EXPECT_EQ(dev.ChannelOf(1), -1);
  int notes = 0;
  for (auto& e : log.entries()) notes += e.text.find("Clip not found: Sound/none.mp3") != std::string::npos;
  EXPECT_EQ(notes, 1);
}

// A machine without a sound card skips the device rather than letting the sound library complain.
TEST(AudioTest, SoundOutputNeedsADriverAServerOrAPlaybackDevice) {
  engine::testing::TempDir dev, runtime;
  const std::string none = (dev.path() / "absent").string();
  EXPECT_FALSE(SoundOutputLikely(nullptr, none, "", nullptr));
  EXPECT_FALSE(SoundOutputLikely("", dev.path().string(), runtime.path().string(), ""));
  EXPECT_TRUE(SoundOutputLikely("dummy", none, "", nullptr));
  EXPECT_TRUE(SoundOutputLikely(nullptr, none, "", "tcp:host"));
  std::ofstream(dev.path() / "pcmC0D0c");  // capture only
  std::ofstream(dev.path() / "controlC0");
  EXPECT_FALSE(SoundOutputLikely(nullptr, dev.path().string(), "", nullptr));
  std::ofstream(dev.path() / "pcmC0D0p");
  EXPECT_TRUE(SoundOutputLikely(nullptr, dev.path().string(), "", nullptr));
  std::filesystem::create_directories(runtime.path() / "pulse");
  std::ofstream(runtime.path() / "pulse" / "native");
  EXPECT_TRUE(SoundOutputLikely(nullptr, none, runtime.path().string(), nullptr));
}

}  // namespace sdltest
