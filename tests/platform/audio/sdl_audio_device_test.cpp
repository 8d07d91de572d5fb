/*
 * Runs the speaker output through SDL drivers that need no sound hardware. An environment variable
 * picks the driver before each AudioSystem is built; SDL's own thread then pulls the mix, so the
 * tests poll for results instead of calling Update. The last test names an unknown driver and
 * checks that the system drops to the silent device, where Update drives playback again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio/audio_system.h"
#include "platform/audio/audio_voice.h"
#include "platform/log/log.h"
#include "support/platform/test_clips.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copied before setenv runs, since the pointer from getenv may not survive a change to the
    // environment.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Just the pointer is kept, so the name must outlive this object; the tests pass string
  // literals.
  const char* name_;
  // Empty means the variable was not set at all, which is restored by unsetting it, unlike a
  // variable set to an empty string.
  std::optional<std::string> old_;
};

// Waits on the output thread (not a timing check: the limit only keeps a broken run from
// hanging). Returns whether `done` became true.
template <typename Done>
bool WaitFor(Done done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace

TEST(SdlAudioDevice, OpensWithTheDummyDriverAndPullsTheMixItself) {
  // Must come before the AudioSystem, because SDL reads the variable when audio starts. Being
  // declared first, it is also restored last, after the system has closed.
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  LogCapture log;
  AudioSystem audio({AudioOutput::Speakers, 22050, 2, 512});
  EXPECT_EQ(audio.Device().Name(), "sdl:dummy");
  EXPECT_GT(audio.Device().Frequency(), 0);
  EXPECT_EQ(audio.Device().Channels(), 2);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);

  AudioVoice voice(audio);
  voice.PlayOneShot(SteadyClip("blip", 1000, 0.05f));
  // No Update is called here, so the voice can finish only if the device thread consumes it.
  EXPECT_TRUE(WaitFor([&] { return !voice.IsPlaying(); }))
      << "the output callback never consumed the one-shot";
}

TEST(SdlAudioDevice, WritesTheMixedSamplesTheDeviceWasGiven) {
  const fs::path file =
      fs::path(testing::TempDir()) / ("sdl_disk_output_" + std::to_string(getpid()) + ".raw");
  // A file left from an earlier run could satisfy the size check below before anything was
  // written.
  fs::remove(file);
  std::vector<float> written;
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
    AudioSystem audio({AudioOutput::Speakers, 8000, 1, 256});
    ASSERT_EQ(audio.Device().Name(), "sdl:disk");
    ASSERT_EQ(audio.Device().Frequency(), 8000);
    AudioMixerGroup* group = audio.CreateMixer("Game").AddGroup("Music");
    group->SetVolumeDb(-6.0206f);
    AudioVoice voice(audio);
    voice.SetOutputGroup(group);
    voice.SetClip(SteadyClip("steady", 16384, 0.1f));
    voice.SetLoop(true);
    voice.Play();
    // Eight buffers of 256 mono float frames, 8192 bytes in all.
    const size_t wanted = 8 * 256 * sizeof(float);
    ASSERT_TRUE(WaitFor([&] {
      std::error_code ec;
      // On failure file_size returns the largest possible value, which would pass the comparison,
      // so the error code must be checked as well.
      return fs::file_size(file, ec) >= wanted && !ec;
    }));
  }
  // Read only after the block above has ended: closing the system stops the writer and completes
  // the file.
  std::ifstream in(file, std::ios::binary);
  float sample;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) written.push_back(sample);
  fs::remove(file);

  // Buffers mixed before Play() are silent; every later one holds 0.5 at half gain.
  int heard = 0;
  for (float s : written) {
    if (s != 0.0f) {
      EXPECT_NEAR(s, 0.25f, 1e-4f);
      ++heard;
    }
  }
  // Half of the eight buffers waited for must be audible, which leaves room for silent ones mixed
  // before Play.
  EXPECT_GE(heard, 4 * 256);
}

TEST(SdlAudioDevice, AnOutputThatCannotOpenFallsBackToTheSilentDevice) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  LogCapture log;
  Log::SetStderrEnabled(false);
  AudioSystem audio({AudioOutput::Speakers, 44100, 2, 1024});
  Log::SetStderrEnabled(true);
  EXPECT_EQ(audio.Device().Name(), "null");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.ContainsWarning("Audio output unavailable"));

  // The game goes on: playback follows the clock as it would with sound.
  AudioVoice voice(audio);
  voice.PlayOneShot(SteadyClip("blip", 1000, 0.25f));
  audio.Update(0.2f);
  EXPECT_TRUE(voice.IsPlaying());
  audio.Update(0.1f);
  EXPECT_FALSE(voice.IsPlaying());
  // Still one warning: the fallback is reported when the system opens, not again during playback.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}
