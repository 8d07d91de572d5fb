/*
 * Checks how voices move through their clips over time. On the silent device AudioSystem::Update
 * is what advances playback, so the tests choose the deltas and need no real waiting. A voice has
 * one main clip with a position, loop and pitch, plus a bounded set of one-shots that run beside
 * it; IsPlaying covers both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/audio/audio_system.h"
#include "platform/audio/audio_voice.h"
#include "support/platform/test_clips.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

AudioSettings Silent() {
  return {AudioOutput::Silent, 22050, 2, 512};
}

// Advances the clock by whole frames until `voice` falls silent; returns the time that took.
float SecondsUntilSilent(AudioSystem& audio, const AudioVoice& voice, float limit = 10.0f) {
  // The limit ends the loop for a voice that never stops, and the large result then fails the
  // caller's upper bound.
  float elapsed = 0.0f;
  while (voice.IsPlaying() && elapsed < limit) {
    audio.Update(kFrame);
    elapsed += kFrame;
  }
  return elapsed;
}

}  // namespace

TEST(AudioPlayback, OneShotsEndAfterTheirLengthOnTheClock) {
  AudioSystem audio(Silent());
  EXPECT_EQ(audio.Device().Name(), "null");
  AudioVoice voice(audio);
  auto half = SteadyClip("half", 1000, 0.5f);
  voice.PlayOneShot(half);
  EXPECT_TRUE(voice.IsPlaying());
  const float took = SecondsUntilSilent(audio, voice);
  EXPECT_GE(took, 0.5f);
  // The end is noticed only at a frame boundary, so up to one frame more than the clip's 0.5 s is
  // accepted.
  EXPECT_LT(took, 0.5f + kFrame);

  // Overlapping one-shots each end on their own; the pitch shortens them all.
  voice.PlayOneShot(half);
  audio.Update(0.3f);
  voice.PlayOneShot(half);
  EXPECT_EQ(voice.OneShotCount(), 2);
  // The first one-shot is now at 0.55 s and gone, the second at 0.25 s. The next update brings the
  // second to exactly 0.5 s, which already counts as finished.
  audio.Update(0.25f);
  EXPECT_EQ(voice.OneShotCount(), 1);
  audio.Update(0.25f);
  EXPECT_FALSE(voice.IsPlaying());
  voice.SetPitch(2.0f);
  voice.PlayOneShot(half);
  // At pitch 2 the half-second clip lasts 0.25 s, just under this step.
  audio.Update(0.26f);
  EXPECT_FALSE(voice.IsPlaying());
}

TEST(AudioPlayback, OneShotsBeyondTheLimitReplaceTheOldest) {
  AudioSystem audio(Silent());
  AudioVoice voice(audio);
  auto longer = SteadyClip("long", 1000, 1.0f);
  auto shorter = SteadyClip("short", 1000, 0.5f);
  voice.PlayOneShot(longer);  // the oldest: replaced by the last of the short ones
  for (size_t i = 0; i < AudioVoice::kMaxOneShots; ++i) voice.PlayOneShot(shorter);
  EXPECT_EQ(voice.OneShotCount(), static_cast<int>(AudioVoice::kMaxOneShots));
  // Long enough for the short clips but not for the one-second clip, which would still be heard
  // had it not been replaced.
  audio.Update(0.6f);
  EXPECT_FALSE(voice.IsPlaying());
}

TEST(AudioPlayback, MainClipPlaysStopsAndLoops) {
  AudioSystem audio(Silent());
  AudioVoice voice(audio);
  voice.Play();
  EXPECT_FALSE(voice.IsPlaying()) << "no clip, nothing to play";
  voice.SetClip(SteadyClip("clip", 1000, 0.5f));
  voice.Play();
  audio.Update(0.2f);
  EXPECT_NEAR(voice.Time(), 0.2f, 1e-4f);
  voice.Play();  // restarts from the beginning
  EXPECT_EQ(voice.Time(), 0.0f);
  // 0.49 s is just short of the end and the next 0.02 s passes it. A clip that ends by itself
  // rewinds to 0.
  audio.Update(0.49f);
  EXPECT_TRUE(voice.IsPlaying());
  audio.Update(0.02f);
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_EQ(voice.Time(), 0.0f);

  voice.SetLoop(true);
  voice.Play();
  for (int i = 0; i < 126; ++i) audio.Update(kFrame);  // 2.1 s
  EXPECT_TRUE(voice.IsPlaying());
  // 2.1 s is four passes of 0.5 s with 0.1 s left over, so the overshoot carries into the next
  // pass.
  EXPECT_NEAR(voice.Time(), 0.1f, 1e-3f);

  voice.PlayOneShot(voice.Clip());
  // Stop ends the one-shots along with the main clip.
  voice.Stop();
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_EQ(voice.OneShotCount(), 0);
  audio.Update(1.0f);
  EXPECT_FALSE(voice.IsPlaying());

  // A different clip stops the old one; a stopped voice can seek before playing.
  voice.Play();
  voice.SetClip(SteadyClip("other", 1000, 0.5f));
  EXPECT_FALSE(voice.IsPlaying());
  voice.SetTime(0.4f);
  EXPECT_NEAR(voice.Time(), 0.4f, 1e-4f);
  // Seeking past the end is pulled back inside the clip's half second.
  voice.SetTime(9.0f);
  EXPECT_LT(voice.Time(), 0.5f);
}

TEST(AudioPlayback, BadValuesAndInvalidDeltasAreClamped) {
  AudioSystem audio(Silent());
  AudioVoice voice(audio);
  voice.SetVolume(3.0f);
  EXPECT_EQ(voice.Volume(), 1.0f);
  voice.SetVolume(NAN);
  EXPECT_EQ(voice.Volume(), 0.0f);
  voice.SetPitch(-1.0f);
  EXPECT_EQ(voice.Pitch(), 0.0f);
  voice.SetPitch(1.0f);
  voice.SetClip(SteadyClip("clip", 1000, 0.5f));
  voice.Play();
  // Negative, NaN and infinite deltas are ignored; otherwise the position could run backwards,
  // turn into NaN or jump past the end.
  audio.Update(-1.0f);
  audio.Update(NAN);
  audio.Update(INFINITY);
  EXPECT_EQ(voice.Time(), 0.0f);
  EXPECT_TRUE(voice.IsPlaying());
}

TEST(AudioPlayback, VoicesAndTheSystemCanEndInEitherOrder) {
  auto audio = std::make_unique<AudioSystem>(Silent());
  AudioMixerGroup* group = audio->CreateMixer("Game").AddGroup("Effects");
  EXPECT_EQ(audio->FindMixer("Game"), &group->Mixer());
  EXPECT_EQ(audio->FindMixer("Missing"), nullptr);
  auto early = std::make_unique<AudioVoice>(*audio);
  AudioVoice late(*audio);
  late.SetOutputGroup(group);
  late.SetClip(SteadyClip("clip", 1000, 0.5f));
  late.Play();
  early.reset();
  audio.reset();
  // The voice still works on its own state; nothing moves it on any more.
  EXPECT_TRUE(late.IsPlaying());
  // The group was made by the destroyed system's mixer, yet it must remain readable through a
  // voice that still refers to it.
  EXPECT_EQ(late.OutputGroup()->Name(), "Effects");
  late.Stop();
  EXPECT_FALSE(late.IsPlaying());
}
