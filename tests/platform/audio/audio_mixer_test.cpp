/*
 * Checks decibel conversion and the mixer built on it. A mixer owns a tree of groups under Master;
 * callers change levels on a group directly or through an exposed parameter that names one. Group
 * levels are held in decibels, and a group's gain is worked out by multiplying along the path to
 * the root.
 */
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/decibels.h"
#include "platform/log/log.h"

using namespace platform;

// The gain is 10^(dB/20), so 20 dB gives 10 and -20 dB gives 0.1. At -80 dB and below the curve is
// cut to silence.
TEST(Decibels, ConvertBothWaysWithMinus80AsSilence) {
  struct Case {
    float decibels;
    float gain;
  };
  const Case cases[] = {{0, 1},       {20, 10},         {-20, 0.1f},
                        {-40, 0.01f}, {-6.0206f, 0.5f}, {-79, 0.0001122f}};
  for (const Case& c : cases) {
    // The tolerance scales with the gain, as the table runs from about 0.0001 to 10 and one fixed
    // error would not suit both ends.
    EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, c.gain * 1e-3f) << c.decibels;
    EXPECT_NEAR(GainToDecibels(c.gain), c.decibels, 1e-2f) << c.gain;
  }
  // Silence is exactly zero, not the 0.0001 the formula would give, and NaN ends up there too.
  EXPECT_EQ(DecibelsToGain(-80), 0.0f);
  EXPECT_EQ(DecibelsToGain(-200), 0.0f);
  EXPECT_EQ(DecibelsToGain(NAN), 0.0f);
  EXPECT_EQ(GainToDecibels(0), -80.0f);
  EXPECT_EQ(GainToDecibels(0.0001f), -80.0f);  // the sound manager's lowest volume
  EXPECT_EQ(GainToDecibels(-1), -80.0f);
}

TEST(AudioMixer, ExposedParametersSetAndReadGroupVolumes) {
  AudioMixer mixer("Effects");
  ASSERT_NE(mixer.AddGroup("Main"), nullptr);
  ASSERT_NE(mixer.AddGroup("Additional"), nullptr);
  ASSERT_TRUE(mixer.ExposeParameter("Master", "Master"));
  ASSERT_TRUE(mixer.ExposeParameter("AdditionalVolume", "Additional"));

  // Starts away from zero so that reading 0 proves GetFloat wrote it.
  float db = 1.0f;
  EXPECT_TRUE(mixer.GetFloat("Master", db));
  EXPECT_EQ(db, 0.0f);
  EXPECT_TRUE(mixer.SetFloat("AdditionalVolume", -12.5f));
  EXPECT_TRUE(mixer.GetFloat("AdditionalVolume", db));
  EXPECT_EQ(db, -12.5f);
  EXPECT_EQ(mixer.FindGroup("Additional")->VolumeDb(), -12.5f);
  EXPECT_EQ(mixer.FindGroup("Main")->VolumeDb(), 0.0f);

  // Out-of-range levels are clamped to what a group can hold.
  mixer.SetFloat("Master", -300);
  mixer.GetFloat("Master", db);
  EXPECT_EQ(db, -80.0f);
  mixer.SetFloat("Master", 45);
  mixer.GetFloat("Master", db);
  EXPECT_EQ(db, 20.0f);
}

TEST(AudioMixer, GroupGainIsTheProductAlongTheTree) {
  AudioMixer mixer("Music");
  AudioMixerGroup* main = mixer.AddGroup("Main");
  AudioMixerGroup* layer = mixer.AddGroup("Layer", "Main");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->Parent(), main);
  EXPECT_EQ(&layer->Mixer(), &mixer);
  mixer.Master().SetVolumeDb(-6.0206f);
  main->SetVolumeDb(-6.0206f);
  layer->SetVolumeDb(20);
  // Three levels multiply: 0.5 * 0.5 * 10 = 2.5. Main has only itself and Master above, hence
  // 0.25.
  EXPECT_NEAR(layer->Gain(), 2.5f, 1e-3f);
  EXPECT_NEAR(main->Gain(), 0.25f, 1e-4f);
  mixer.Master().SetVolumeDb(-80);
  // Exact equality holds because Master's gain is a true zero, which the layer's +20 dB can't
  // lift.
  EXPECT_EQ(layer->Gain(), 0.0f);
}

TEST(AudioMixer, BadNamesAreReportedAndChangeNothing) {
  AudioMixer mixer("Effects");
  AudioMixerGroup* first = mixer.AddGroup("Additional");
  AudioMixerGroup* second = mixer.AddGroup("Additional");
  EXPECT_NE(first, second);
  EXPECT_EQ(mixer.FindGroup("Additional"), first);  // the first one made wins
  LogCapture log;
  Log::SetStderrEnabled(false);
  EXPECT_EQ(mixer.AddGroup("Orphan", "Nowhere"), nullptr);
  EXPECT_TRUE(log.ContainsError("no parent group 'Nowhere'"));
  EXPECT_FALSE(mixer.ExposeParameter("Volume", "Nowhere"));
  // The refused attempt above must not have taken the name, or this call would fail.
  ASSERT_TRUE(mixer.ExposeParameter("Volume", "Master"));
  EXPECT_FALSE(mixer.ExposeParameter("Volume", "Additional"));
  EXPECT_TRUE(log.ContainsError("'Volume' is already exposed"));

  // A marker value: a failed GetFloat has to leave the caller's variable as it was.
  float db = 7.0f;
  EXPECT_FALSE(mixer.SetFloat("Missing", -10));
  EXPECT_FALSE(mixer.GetFloat("Missing", db));
  Log::SetStderrEnabled(true);
  EXPECT_EQ(db, 7.0f);
  EXPECT_TRUE(log.ContainsWarning("no exposed parameter 'Missing'"));
  EXPECT_EQ(mixer.Master().VolumeDb(), 0.0f);
  EXPECT_EQ(mixer.FindGroup("Orphan"), nullptr);
}
