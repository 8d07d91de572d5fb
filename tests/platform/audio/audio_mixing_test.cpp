#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/audio/audio_voice.h"
#include "support/platform/test_clips.h"

using namespace platform;

namespace {

constexpr int kRate = 8000;

// A silent-device system at 8 kHz with a mixer Master -> {Music, Effects}.
struct MixFixture {
  AudioSystem audio{{AudioOutput::Silent, kRate, 2, 256}};
  AudioMixer& mixer = audio.CreateMixer("Game");
  AudioMixerGroup* music = mixer.AddGroup("Music");
  AudioMixerGroup* effects = mixer.AddGroup("Effects");

  std::vector<float> Render(int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * audio.Device().Channels(), -9.0f);
    audio.Render(out);
    return out;
  }
};

}  // namespace

TEST(AudioMixing, VoicesAreSummedWithTheirVolumesAndGroupGains) {
  MixFixture f;
  AudioVoice music(f.audio);
  music.SetClip(SteadyClip("music", 16384, 1.0f));  // 0.5
  music.SetOutputGroup(f.music);
  music.SetLoop(true);
  AudioVoice effect(f.audio);
  effect.SetClip(SteadyClip("effect", 8192, 1.0f));  // 0.25
  effect.SetOutputGroup(f.effects);
  effect.SetVolume(0.5f);

  f.music->SetVolumeDb(-6.0206f);  // x0.5
  music.Play();
  effect.Play();
  for (float s : f.Render(64)) EXPECT_NEAR(s, 0.5f * 0.5f + 0.25f * 0.5f, 1e-4f);

  // The master group scales both; a silenced group drops its voices only.
  f.mixer.Master().SetVolumeDb(-6.0206f);
  f.effects->SetVolumeDb(-80);
  for (float s : f.Render(64)) EXPECT_NEAR(s, 0.5f * 0.5f * 0.5f, 1e-4f);
}

TEST(AudioMixing, OverlappingOneShotsAddUpAndTheSumIsClamped) {
  MixFixture f;
  AudioVoice voice(f.audio);
  voice.SetVolume(0.5f);
  auto loud = SteadyClip("loud", 30000, 0.5f);
  voice.PlayOneShot(loud, 1.0f);
  voice.PlayOneShot(loud, 0.5f);
  EXPECT_NEAR(f.Render(1)[0], (30000.0f / 32768) * (0.5f + 0.25f), 1e-4f);

  AudioVoice other(f.audio);
  other.PlayOneShot(loud);
  other.PlayOneShot(loud);
  EXPECT_EQ(f.Render(1)[0], 1.0f);
  AudioVoice negative(f.audio);
  for (int i = 0; i < 4; ++i) negative.PlayOneShot(SteadyClip("low", -32768, 0.5f));
  EXPECT_EQ(f.Render(1)[0], -1.0f);
}

TEST(AudioMixing, ClipsAreConvertedToTheOutputRateAndChannels) {
  // A 4 kHz ramp played at 8 kHz: every other output frame falls halfway between two samples.
  MixFixture f;
  AudioVoice ramp(f.audio);
  ramp.SetClip(MakeClip("ramp", kRate / 2, 1, {0, 1000, 2000, 3000, 4000}));
  ramp.Play();
  std::vector<float> out = f.Render(8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(out[2 * i], 500.0f * i / 32768, 1e-6f) << "frame " << i;
    EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "mono goes to both sides";
  }
  // Five samples last ten output frames; the last one is held rather than blended with silence.
  EXPECT_TRUE(ramp.IsPlaying());
  out = f.Render(2);
  EXPECT_NEAR(out[0], 4000.0f / 32768, 1e-6f);
  EXPECT_NEAR(out[2], 4000.0f / 32768, 1e-6f);
  EXPECT_FALSE(ramp.IsPlaying());

  // Pitch 2 reads the same ramp at its own rate.
  ramp.SetPitch(2.0f);
  ramp.Play();
  out = f.Render(4);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(out[2 * i], 1000.0f * i / 32768, 1e-6f) << i;

  // A stereo clip keeps its sides on a stereo output and is averaged on a mono one.
  AudioVoice stereo(f.audio);
  stereo.SetClip(MakeClip("stereo", kRate, 2, {16384, -8192, 16384, -8192}));
  ramp.Stop();
  stereo.Play();
  out = f.Render(1);
  EXPECT_NEAR(out[0], 0.5f, 1e-6f);
  EXPECT_NEAR(out[1], -0.25f, 1e-6f);
  AudioSystem mono({AudioOutput::Silent, kRate, 1, 256});
  AudioVoice downmixed(mono);
  downmixed.SetClip(stereo.Clip());
  downmixed.Play();
  float sample = 0;
  mono.Render({&sample, 1});
  EXPECT_NEAR(sample, 0.125f, 1e-6f);
}

TEST(AudioMixing, MuteSilencesEverythingWhilePlaybackGoesOn) {
  MixFixture f;
  AudioVoice voice(f.audio);
  voice.SetClip(SteadyClip("tone", 16384, 1.0f));
  voice.Play();
  f.audio.SetMuted(true);
  for (float s : f.Render(kRate / 2)) EXPECT_EQ(s, 0.0f);
  EXPECT_NEAR(voice.Time(), 0.5f, 1e-4f);
  f.audio.SetMuted(false);
  EXPECT_NEAR(f.Render(1)[0], 0.5f, 1e-6f);
}
