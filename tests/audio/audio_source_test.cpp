#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/assets/resources.h"
#include "platform/audio/audio_clip_library.h"
#include "platform/audio/audio_engine_system.h"
#include "platform/log/log.h"
#include "sound_fixture.h"

namespace sound_test {
namespace {

using platform::AudioSource;

TEST(AudioEngineSystem, IsSilentByDefaultAndMovesPlaybackOnWithTheRealFrameTime) {
  platform::Engine engine;
  EXPECT_EQ(platform::AudioEngineSystem::Get().System().Device().Name(), "null");
  AudioSource* source = platform::CreateObject("Source")->AddComponent<AudioSource>();
  source->SetClip(Clip("Short", 0.1f));
  source->Play();
  platform::Time::SetTimeScale(0.0f);  // playback follows real time, not game time
  engine.StepFrames(5);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 5.0f / 60.0f, 1e-3f);
  engine.StepFrames(2);
  EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, ACopyHasItsOwnVoiceWithTheSameSettings) {
  platform::Engine engine;
  auto mixer = PoolMixer("Effects");
  AudioSource* original = platform::CreateObject("Original")->AddComponent<AudioSource>();
  original->SetClip(Clip("Hum"));
  original->SetVolume(0.25f);
  original->SetLoop(true);
  original->SetPitch(1.5f);
  original->SetOutputAudioMixerGroup(mixer->FindGroup("Additional"));
  original->Play();

  AudioSource* copy = platform::Instantiate(*original);
  EXPECT_FALSE(copy->IsPlaying());
  EXPECT_EQ(copy->Clip(), original->Clip());
  EXPECT_FLOAT_EQ(copy->Volume(), 0.25f);
  EXPECT_TRUE(copy->Loop());
  EXPECT_FLOAT_EQ(copy->Pitch(), 1.5f);
  EXPECT_EQ(copy->OutputAudioMixerGroup(), original->OutputAudioMixerGroup());

  copy->Play();
  original->Stop();
  EXPECT_TRUE(copy->IsPlaying());
  EXPECT_FALSE(original->IsPlaying());
}

TEST(AudioSource, ATemplateCopyPlaysOnAwakeAndStopsWhenSwitchedOff) {
  platform::Engine engine;
  platform::GameObject* prototype = platform::Resources::CreateTemplate("Prefabs/Radio", "Radio");
  AudioSource* data = prototype->AddComponent<AudioSource>();
  data->SetClip(Clip("Song"));
  data->SetPlayOnAwake(true);
  platform::LogCapture log;
  AudioSource* live = platform::Instantiate(*data);
  EXPECT_TRUE(live->IsPlaying());
  EXPECT_FALSE(data->IsPlaying());
  live->gameObject()->SetActive(false);
  EXPECT_FALSE(live->IsPlaying());
  EXPECT_TRUE(log.Entries().empty());
}

TEST(AudioMixerAsset, BuildsOneLiveMixerPerAssetAndReportsAMissingGroupByMixerName) {
  platform::Engine engine;
  auto asset = PoolMixer("Music");
  asset->groups.push_back({"Voices", "Main"});
  asset->groups.push_back({"Orphan", "Nowhere"});
  platform::LogCapture log;
  platform::AudioMixer& mixer = asset->Runtime();
  EXPECT_EQ(&asset->Runtime(), &mixer);
  ASSERT_NE(mixer.FindGroup("Voices"), nullptr);
  EXPECT_EQ(mixer.FindGroup("Voices")->Parent(), mixer.FindGroup("Main"));
  EXPECT_EQ(mixer.FindGroup("Orphan"), nullptr);
  EXPECT_TRUE(log.ContainsError("Nowhere"));
  EXPECT_TRUE(mixer.SetFloat("Master", -10.0f));
  EXPECT_FLOAT_EQ(mixer.Master().VolumeDb(), -10.0f);

  log.Clear();
  EXPECT_EQ(asset->FindGroup("Drums"), nullptr);
  EXPECT_TRUE(log.ContainsError("Mixer 'Music' has no group 'Drums'"));
}

TEST(AudioClipLibrary, LoadsAShippedClipOnceAndReportsAMissingOneOnce) {
  platform::Engine engine;
  platform::Resources::SetRoot(std::filesystem::path(SKATE_SOURCE_DIR) / "assets");
  auto clip = platform::AudioClipLibrary::Load("Sounds/coin_pickup");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "coin_pickup");
  EXPECT_EQ(platform::AudioClipLibrary::Load("Sounds/coin_pickup"), clip);

  platform::LogCapture log;
  EXPECT_EQ(platform::AudioClipLibrary::Load("Sounds/no_such_sound"), nullptr);
  EXPECT_EQ(platform::AudioClipLibrary::Load("Sounds/no_such_sound"), nullptr);
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
  EXPECT_TRUE(log.ContainsError("no_such_sound"));
}

}  // namespace
}  // namespace sound_test
