#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer_asset.h"
#include "platform/engine/engine.h"
#include "platform/storage/storage_system.h"
#include "support/platform/temp_folder.h"
#include "support/platform/test_clips.h"

namespace sound_test {

using namespace MonetizationFramework::SoundManager;

inline ClipPtr Clip(const std::string& name, float seconds = 10.0f) {
  return SteadyClip(name, 1000, seconds);
}

// A mixer with the groups the pool expects and its "Master" volume exposed.
inline std::unique_ptr<platform::AudioMixerAsset> PoolMixer(const std::string& name) {
  auto mixer = std::make_unique<platform::AudioMixerAsset>();
  mixer->SetName(name);
  mixer->groups = {{"Main", "Master"}, {"Additional", "Master"}};
  mixer->exposedParameters = {{"Master", "Master"}};
  return mixer;
}

// A sound manager built in code as the scene's "SoundManager" object: a pool with one main
// unit of each kind under "Tracks" and "Sfx", the two mixers, and tracks "MainTheme" and
// "Ride" and effects "Click", "Whoosh", "Rattle", "Hum" and "Roll" in its database.
class SoundFixture : public ::testing::Test {
 protected:
  void SetUp() override { platform::StorageSystem::SetFolder(saveFolder_); }
  void TearDown() override { engine_.reset(); }

  // Makes the engine and the scene object; Manager() then resolves and initializes it.
  void StartEngine(int trackLimit = 1, int sfxLimit = 2) {
    engine_ = std::make_unique<platform::Engine>();
    platform::GameObject* root = platform::CreateObject("SoundManager");
    platform::GameObject* tracks = platform::CreateObject("Tracks", root->transform());
    platform::GameObject* effects = platform::CreateObject("Sfx", root->transform());
    pool_ = root->AddComponent<AudioSourcePool>();
    pool_->trackSourcesLimit = trackLimit;
    pool_->sfxSourcesLimit = sfxLimit;
    pool_->trackUnit = MakeUnit("TrackUnit", tracks);
    pool_->sfxUnit = MakeUnit("SfxUnit", effects);
    pool_->trackParent = tracks->transform();
    pool_->sfxParent = effects->transform();
    pool_->audioTrackMixer = trackMixer_.get();
    pool_->sfxMixer = sfxMixer_.get();
    SoundManager* manager = root->AddComponent<SoundManager>();
    manager->audioSourcePool = pool_;
    manager->soundDatabase.audioTracks = {Clip("MainTheme"), Clip("Ride")};
    manager->soundDatabase.soundEffects = {Clip("Click", 0.2f), Clip("Whoosh"), Clip("Rattle"),
                                           Clip("Hum"), Clip("Roll")};
  }

  SoundManager& Manager() { return SoundManager::Instance(); }
  AudioSourcePool& Pool() { return *pool_; }
  platform::Engine& Engine() { return *engine_; }

  // The "Master" parameter of a mixer, in decibels.
  static float MasterDb(const platform::AudioMixerAsset& mixer) {
    float db = 123.0f;
    EXPECT_TRUE(mixer.Runtime().GetFloat("Master", db));
    return db;
  }

  // The effect unit playing that clip, or none.
  AudioSourceUnit* SfxUnitPlaying(const std::string& name) {
    for (const auto& unit : pool_->SfxUnits()) {
      if (unit && unit->IsPlaying() && unit->Name() == name) return unit.Get();
    }
    return nullptr;
  }

  TempFolder temp_;
  std::filesystem::path saveFolder_ = temp_.Path();
  std::unique_ptr<platform::AudioMixerAsset> trackMixer_ = PoolMixer("Music");
  std::unique_ptr<platform::AudioMixerAsset> sfxMixer_ = PoolMixer("Effects");
  std::unique_ptr<platform::Engine> engine_;
  AudioSourcePool* pool_ = nullptr;

 private:
  static AudioSourceUnit* MakeUnit(const std::string& name, platform::GameObject* parent) {
    platform::GameObject* object = platform::CreateObject(name, parent->transform());
    object->AddComponent<platform::AudioSource>();
    return object->AddComponent<AudioSourceUnit>();
  }
};

}  // namespace sound_test
