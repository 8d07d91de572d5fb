/*
 * Loads every .wav file in the game's sound folder and holds it to one format: 22050 Hz, mono, at
 * most eight seconds.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/audio_clip.h"
#include "platform/log/log.h"

using namespace platform;

TEST(GameSounds, EveryShippedSoundLoadsAsAShortMonoClip) {
  const std::filesystem::path folder = std::filesystem::path(SKATE_SOURCE_DIR) / "assets/Sounds";
  LogCapture log;
  int loaded = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".wav") continue;
    std::shared_ptr<const AudioClip> clip = AudioClip::LoadWav(entry.path());
    ASSERT_NE(clip, nullptr) << entry.path();
    EXPECT_EQ(clip->Frequency(), 22050) << clip->Name();
    EXPECT_EQ(clip->Channels(), 1) << clip->Name();
    EXPECT_LE(clip->Length(), 8.0f) << clip->Name();
    ++loaded;
  }
  // Loading must log nothing at all, so even a warning fails the test.
  EXPECT_EQ(log.Entries().size(), 0u);
  // Without this an empty folder would pass, as the loop would check nothing.
  EXPECT_GT(loaded, 0);
  for (const char* name : {"music_loop", "roll_loop", "grind_loop", "coin_pickup", "gunshot"}) {
    EXPECT_TRUE(std::filesystem::exists(folder / (std::string(name) + ".wav"))) << name;
  }
}
