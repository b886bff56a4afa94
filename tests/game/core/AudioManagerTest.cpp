// Sound: the stored switches, music at pitch 0 while switched off, click players reused once idle.
#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/save/SaveFile.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "tests/game/core/AssetFixture.hpp"

namespace {
using game::AudioManager;
using game::PlayerPrefsEx;

// Each test gets its own save folder and three empty clip files, so whether a clip exists depends
// on its name and both switches start out unset.
class AudioManagerTest : public game::testing::AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    // The path has to be in place before Make, because Start reads the stored switches from the
    // save under it.
    engine::Application::SetPersistentDataPath(saveDir.path().string());
    for (const char* s : {"Sound/defaultButton.mp3", "Sound/MainBgm.mp3", "Sound/BattleBgm.mp3"}) Write(s, "");
  }
  void TearDown() override {
    AssetFixture::TearDown();
    // saveDir is a member and is destroyed only after TearDown returns, so the store is closed
    // while its folder is still there.
    engine::SaveFile::CloseDefault();
    engine::Application::Reset();
  }
  AudioManager* Make() {
    auto* am = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    Step();  // Start reads the switches
    return am;
  }
  // Players are direct children named after their clip, so this count shows whether a click
  // created a new one or reused an old one.
  int SoundPlayers(AudioManager* am, const std::string& path) {
    int n = 0;
    for (auto& c : am->gameObject()->children()) n += c->name == AudioManager::SoundName(path);
    return n;
  }
  engine::testing::TempDir saveDir;
};

TEST_F(AudioManagerTest, SwitchesDefaultToOnAndAreStoredAsTrueOrFalse) {
  auto* am = Make();
  EXPECT_TRUE(am->mBgmEnable());
  EXPECT_TRUE(am->mSoundEnable);
  am->mSoundEnable = false;
  am->SetBgmEnable(false);
  EXPECT_FALSE(PlayerPrefsEx::HasKey(AudioManager::SAVE_KEY_GAME_BGM)) << "stored only by SetMusicVoice";
  am->SetMusicVoice();
  EXPECT_EQ(PlayerPrefsEx::GetString(AudioManager::SAVE_KEY_GAME_BGM), "False");
  EXPECT_EQ(PlayerPrefsEx::GetString(AudioManager::SAVE_KEY_GAME_SOUND), "False");
  // Only the stored sound value changes here. Init then takes both switches from the store: music
  // stays off from the "False" written above, and sound comes back on.
  PlayerPrefsEx::SetString(AudioManager::SAVE_KEY_GAME_SOUND, "True");
  am->Init();
  EXPECT_FALSE(am->mBgmEnable());
  EXPECT_TRUE(am->mSoundEnable);
}

TEST_F(AudioManagerTest, WithSoundsOffNothingIsLoadedOrCreated) {
  auto* am = Make();
  am->mSoundEnable = false;
  am->PlayDefaultClickSound();
  Step(2);
  EXPECT_EQ(SoundPlayers(am, AudioManager::kDefaultClickSound), 0);
  // The clip is not even cached, so the switch is checked before the load and not just before
  // playback.
  EXPECT_FALSE(cat().IsCached(AudioManager::kDefaultClickSound));
}

TEST_F(AudioManagerTest, OverlappingClicksGetTheirOwnPlayersAndIdleOnesAreReused) {
  auto* am = Make();
  am->PlayDefaultClickSound();
  Step();
  ASSERT_EQ(SoundPlayers(am, AudioManager::kDefaultClickSound), 1);
  auto* first = am->gameObject()->children().back()->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(first->isPlaying());
  // At 0.1 s the clip is still running one step later, when the second click comes, but has ended
  // after the twelve steps below.
  first->clip->length = 0.1f;  // the clip shared by every copy
  am->PlayDefaultClickSound();  // still playing: a second player
  Step();
  EXPECT_EQ(SoundPlayers(am, AudioManager::kDefaultClickSound), 2);
  Step(12);  // both have ended
  EXPECT_FALSE(am->GetAudioSource(AudioManager::SoundName(AudioManager::kDefaultClickSound)) == nullptr);
  am->PlayDefaultClickSound();
  EXPECT_EQ(SoundPlayers(am, AudioManager::kDefaultClickSound), 2) << "an idle player is reused";
  // Reuse may pick either idle player, the first or the one at the back of the children, so one of
  // them playing is enough.
  EXPECT_TRUE(first->isPlaying() || am->gameObject()->children().back()->GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(AudioManagerTest, MusicSwitchStopsAtOnceAndBringsTheLastTrackBack) {
  auto* am = Make();
  auto* music = am->mBgmAudioSource.get();
  am->PlayBgMusic("Sound/MainBgm.mp3", true, 0.5f);
  Step();
  ASSERT_TRUE(music->isPlaying());
  EXPECT_EQ(music->pitch(), 1.f);
  am->SetBgmEnable(false);
  EXPECT_FALSE(music->isPlaying());

  // Entering a scene while switched off: the new track is in place at pitch 0.
  am->PlayBgMusic("Sound/BattleBgm.mp3", true, 0.5f);
  Step();
  EXPECT_EQ(music->clip->path, "Sound/BattleBgm.mp3");
  EXPECT_EQ(music->pitch(), 0.f);

  // The track that returns is BattleBgm, requested while music was off, not the MainBgm that was
  // playing when it was stopped. Its loop flag and volume must survive the silent period too.
  am->SetBgmEnable(true);
  Step();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip->path, "Sound/BattleBgm.mp3");
  EXPECT_EQ(music->pitch(), 1.f);
  EXPECT_TRUE(music->loop);
  EXPECT_FLOAT_EQ(music->volume(), 0.5f);
  EXPECT_LT(music->time(), 0.1f) << "from the start";
}

// SetUp writes neither of these files. Both requests must end in a warning, with no child left
// behind for the sound and the music source idle.
TEST_F(AudioManagerTest, AMissingClipWarnsAndPlaysNothing) {
  auto* am = Make();
  engine::LogCapture log;
  am->PlaySound("Sound/Nope.mp3");
  am->PlayBgMusic("Sound/NopeBgm.mp3");
  Step();
  EXPECT_TRUE(log.Contains("Clip not found:Sound/Nope.mp3"));
  EXPECT_TRUE(log.Contains("Clip not found:Sound/NopeBgm.mp3"));
  EXPECT_EQ(SoundPlayers(am, "Sound/Nope.mp3"), 0);
  EXPECT_FALSE(am->mBgmAudioSource->isPlaying());
}

}  // namespace
