#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "audio/register_audio_types.h"
#include "audio/sound_manager.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "platform/audio/register_audio_engine_types.h"
#include "platform/log/log.h"
#include "platform/storage/storage_system.h"
#include "support/platform/temp_folder.h"

namespace {

using namespace MonetizationFramework::SoundManager;

const std::filesystem::path kAssets = std::filesystem::path(SKATE_SOURCE_DIR) / "assets";

class ShippedSoundData : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::RegisterAudioEngineTypes(platform::TypeRegistry::Global());
    RegisterAudioTypes(platform::TypeRegistry::Global());
    platform::Resources::SetRoot(kAssets);
    platform::StorageSystem::SetFolder(saves_.Path());
  }

  TempFolder saves_;
};

TEST_F(ShippedSoundData, TheSoundManagerTemplateLoadsEveryShippedSoundAndPlays) {
  platform::LogCapture log;
  platform::Engine engine;
  SoundManager& manager = SoundManager::Instance();
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;

  std::set<std::string> named;
  for (const std::string& name : SoundManager::AvailableTracksNames()) named.insert(name);
  for (const std::string& name : SoundManager::AvailableEffectsNames()) named.insert(name);
  for (const auto& entry : std::filesystem::directory_iterator(kAssets / "Sounds")) {
    EXPECT_TRUE(named.count(entry.path().stem().string())) << entry.path();
  }
  ASSERT_NE(manager.SoundDatabase().GetAudio(ClipType::AudioTrack, "music_loop"), nullptr);

  AudioSourcePool& pool = *manager.audioSourcePool;
  EXPECT_EQ(pool.TrackUnits().size(), 2u);
  EXPECT_EQ(pool.SfxUnits().size(), 5u);
  ASSERT_NE(pool.TrackUnitsParallelMixerGroup(), nullptr);
  ASSERT_NE(pool.SfxUnitsCancelableMixerGroup(), nullptr);
  EXPECT_NE(&pool.TrackUnitsParallelMixerGroup()->Mixer(),
            &pool.SfxUnitsCancelableMixerGroup()->Mixer());

  manager.PlayMainAudio("music_loop", PlaybackSettings::DefaultLoop());
  manager.PlayControllableSfx("roll_loop", PlaybackSettings::DefaultLoop());
  manager.PlaySxf("coin_pickup");
  engine.StepFrames(3);
  EXPECT_TRUE(pool.MainTrackUnit().IsPlaying());
  EXPECT_TRUE(pool.MainSxfUnit().IsPlaying());
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ShippedSoundData, ASourceInDataPlaysItsClipThroughTheNamedGroupAndBadClipsAreNamed) {
  platform::Engine engine;
  const nlohmann::json data = R"({
    "name": "Radio",
    "components": [
      {"type": "AudioSource", "fields": {
        "clip": {"clip": "Sounds/coin_pickup"}, "volume": 0.5, "loop": true, "pitch": 1.25,
        "playOnAwake": true,
        "outputMixer": {"asset": "Settings/SfxAudioMixer"}, "outputGroup": "Main"}},
      {"type": "AudioSource", "fields": {"clip": {"clip": "Sounds/no_such_sound"}}},
      {"type": "AudioSource", "fields": {"clip": {"clip": "../secrets"}}}
    ]
  })"_json;
  platform::LogCapture log;
  platform::LoadContext ctx("Prefabs/Radio.json");
  platform::GameObject* prototype = platform::AssetLoader::ReadTemplate(
      "Prefabs/Radio", data, platform::Resources::TemplateScene(), ctx);
  ASSERT_NE(prototype, nullptr);
  ASSERT_EQ(ctx.Problems().size(), 2u);
  EXPECT_NE(ctx.Problems()[0].find("Prefabs/Radio.json"), std::string::npos);
  EXPECT_NE(ctx.Problems()[0].find("no_such_sound"), std::string::npos);
  EXPECT_NE(ctx.Problems()[1].find("../secrets"), std::string::npos);

  platform::GameObject* radio = platform::Instantiate(*prototype);
  platform::AudioSource* source = radio->GetComponent<platform::AudioSource>();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Clip()->Name(), "coin_pickup");
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  EXPECT_TRUE(source->Loop());
  EXPECT_FLOAT_EQ(source->Pitch(), 1.25f);
  auto* mixer = platform::Resources::LoadAsset<platform::AudioMixerAsset>("Settings/SfxAudioMixer");
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(source->OutputAudioMixerGroup(), mixer->Runtime().FindGroup("Main"));
}

}  // namespace
