#include <gtest/gtest.h>

#include <cmath>

#include "platform/log/log.h"
#include "platform/storage/save_folder.h"
#include "platform/storage/save_library.h"
#include "sound_fixture.h"

namespace sound_test {
namespace {

constexpr const char* kGrowthWarning =
    "Sfx pool limit is reached. Instantiating new units in runtime";

using SoundManagerTest = SoundFixture;

TEST_F(SoundManagerTest, EffectPoolStartsWithLimitPlusOneAndGrowsByOneWithAWarning) {
  StartEngine(/*trackLimit=*/1, /*sfxLimit=*/2);
  Manager().DummyCall();
  ASSERT_EQ(Pool().SfxUnits().size(), 3u);
  EXPECT_EQ(Pool().TrackUnits().size(), 2u);

  platform::LogCapture log;
  for (const char* name : {"Whoosh", "Rattle", "Hum"}) Manager().PlayControllableSfx(name);
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
  Manager().PlayControllableSfx("Roll");
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
  EXPECT_TRUE(log.ContainsWarning(kGrowthWarning));
  ASSERT_EQ(Pool().SfxUnits().size(), 4u);
  // The new unit is a copy of the main unit under the effect parent, routed like the others.
  AudioSourceUnit* grown = Pool().SfxUnits().back().Get();
  EXPECT_EQ(grown->transform()->Parent(), Pool().sfxParent.Get());
  EXPECT_EQ(grown->AudioSource().OutputAudioMixerGroup(), Pool().SfxUnitsCancelableMixerGroup());
  for (const char* name : {"Whoosh", "Rattle", "Hum", "Roll"}) {
    EXPECT_NE(SfxUnitPlaying(name), nullptr) << name;
  }
}

TEST_F(SoundManagerTest, TrackPoolWarnsWithTheSameWordsAndUnitsRouteToTheAdditionalGroup) {
  StartEngine(/*trackLimit=*/0, /*sfxLimit=*/0);
  Manager().DummyCall();
  platform::AudioMixerGroup* additional = trackMixer_->Runtime().FindGroup("Additional");
  EXPECT_EQ(Pool().TrackUnitsParallelMixerGroup(), additional);
  EXPECT_EQ(Pool().MainTrackUnit().AudioSource().OutputAudioMixerGroup(), additional);

  platform::LogCapture log;
  Manager().PlayAudioInParallel("MainTheme");
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);  // the free main unit takes it
  Manager().PlayAudioInParallel("Ride");
  EXPECT_TRUE(log.ContainsWarning(kGrowthWarning));
  EXPECT_EQ(Pool().TrackUnits().size(), 2u);
}

// Volumes of the source after the stop call and after each following frame.
struct StopCase {
  bool isSafe;
  std::vector<float> volumesWhileStopping;
};
void PrintTo(const StopCase& c, std::ostream* os) {
  *os << (c.isSafe ? "faded" : "at once");
}

class StopControllableSfxTest : public SoundFixture,
                                public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopControllableSfxTest, StopsAtOnceOrFadesOverFiveFramesThenRestoresTheVolume) {
  StartEngine();
  Manager().DummyCall();
  Manager().PlayControllableSfx("Hum", PlaybackSettings(true, 0.5f));
  AudioSourceUnit* unit = SfxUnitPlaying("Hum");
  ASSERT_NE(unit, nullptr);
  bool stopped = false;
  unit->SetOnStopped([&] { stopped = true; });

  Manager().StopControllableSfx("Hum", GetParam().isSafe);
  for (float expected : GetParam().volumesWhileStopping) {
    EXPECT_TRUE(unit->IsPlaying());
    EXPECT_TRUE(unit->IsStopping());
    EXPECT_FALSE(unit->IsFree());
    EXPECT_NEAR(unit->AudioSource().Volume(), expected, 1e-6f);
    Engine().StepFrames(1);
  }
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(unit->IsPlaying());
  EXPECT_TRUE(unit->IsFree());
  EXPECT_FLOAT_EQ(unit->AudioSource().Volume(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, StopControllableSfxTest,
                         ::testing::Values(StopCase{false, {}},
                                           StopCase{true, {0.4f, 0.3f, 0.2f, 0.1f, 0.0f}}));

TEST_F(SoundManagerTest, StopDuringAFadeIsIgnoredAndAStoppingUnitIsNotReleasedAgain) {
  StartEngine();
  Manager().DummyCall();
  Manager().PlayControllableSfx("Hum", PlaybackSettings::DefaultLoop());
  AudioSourceUnit* unit = SfxUnitPlaying("Hum");
  ASSERT_NE(unit, nullptr);
  Manager().StopControllableSfx("Hum", true);
  Manager().StopControllableSfx("Hum", false);  // the stopping unit is skipped
  EXPECT_TRUE(unit->IsPlaying());
  unit->Stop(false);  // a second stop on the unit itself does nothing either
  EXPECT_TRUE(unit->IsPlaying());
  Engine().StepFrames(5);
  EXPECT_FALSE(unit->IsPlaying());
  EXPECT_FLOAT_EQ(unit->AudioSource().Volume(), 1.0f);
}

TEST_F(SoundManagerTest, PlayMainAudioWithThePlayingTrackFadesItAndRestartsItFromTheStart) {
  StartEngine();
  Manager().DummyCall();
  AudioSourceUnit& main = Pool().MainTrackUnit();
  Manager().PlayMainAudio("MainTheme", PlaybackSettings(true, 0.8f));
  ASSERT_TRUE(main.IsPlaying());
  Engine().StepFrames(60);
  EXPECT_NEAR(main.AudioSource().Time(), 1.0f, 0.05f);

  Manager().PlayMainAudio("MainTheme", PlaybackSettings(true, 0.8f));
  EXPECT_TRUE(main.IsStopping());
  Engine().StepFrames(4);
  EXPECT_NEAR(main.AudioSource().Volume(), 0.0f, 1e-6f);
  Engine().StepFrames(1);
  EXPECT_TRUE(main.IsPlaying());
  EXPECT_FALSE(main.IsStopping());
  EXPECT_EQ(main.Name(), "MainTheme");
  EXPECT_FLOAT_EQ(main.AudioSource().Volume(), 0.8f);
  EXPECT_TRUE(main.AudioSource().Loop());
  EXPECT_LT(main.AudioSource().Time(), 0.05f);  // restarted in this frame
}

TEST_F(SoundManagerTest, TheLastRequestDuringAFadeWinsAndAbsentSettingsPlayOnceAtFullVolume) {
  StartEngine();
  Manager().DummyCall();
  AudioSourceUnit& main = Pool().MainTrackUnit();
  Manager().PlayMainAudio("MainTheme", PlaybackSettings(true, 0.5f));
  Manager().PlayMainAudio("Ride", PlaybackSettings::DefaultLoop());
  Manager().PlayMainAudio("MainTheme");
  Engine().StepFrames(5);
  EXPECT_EQ(main.Name(), "MainTheme");
  EXPECT_TRUE(main.IsPlaying());
  EXPECT_FLOAT_EQ(main.AudioSource().Volume(), 1.0f);
  EXPECT_FALSE(main.AudioSource().Loop());
}

TEST_F(SoundManagerTest, ASilentMainTrackIsReplacedAtOnce) {
  StartEngine();
  Manager().DummyCall();
  AudioSourceUnit& main = Pool().MainTrackUnit();
  Manager().PlayMainAudio("MainTheme", PlaybackSettings(true, 0.0f));
  Manager().PlayMainAudio("Ride", PlaybackSettings::DefaultLoop());
  EXPECT_EQ(main.Name(), "Ride");
  EXPECT_TRUE(main.IsPlaying());
  // No request is left waiting for a later stop.
  Manager().StopMainAudio();
  Engine().StepFrames(5);
  EXPECT_FALSE(main.IsPlaying());
}

TEST_F(SoundManagerTest, ParallelTracksStopByNameAndStopEveryParallelAudioFadesTheMainTrackToo) {
  StartEngine(/*trackLimit=*/2);
  Manager().DummyCall();
  Manager().PlayMainAudio("MainTheme", PlaybackSettings::DefaultLoop());
  Manager().PlayAudioInParallel("Ride", PlaybackSettings::DefaultLoop());
  Manager().PlayAudioInParallel("Ride", PlaybackSettings::DefaultLoop());  // replaces, no growth
  int playingRide = 0;
  for (const auto& unit : Pool().TrackUnits())
    playingRide += unit->IsPlaying() && unit->Name() == "Ride";
  EXPECT_EQ(playingRide, 1);
  EXPECT_EQ(Pool().TrackUnits().size(), 3u);

  Manager().StopEveryParallelAudio();
  Engine().StepFrames(5);
  for (const auto& unit : Pool().TrackUnits()) EXPECT_FALSE(unit->IsPlaying()) << unit->Name();
}

TEST_F(SoundManagerTest, PlaySxfPlaysAOneShotOnTheMainEffectUnitAndReportsAMissingName) {
  StartEngine();
  Manager().DummyCall();
  AudioSourceUnit& main = Pool().MainSxfUnit();
  main.AudioSource().SetVolume(0.7f);
  platform::LogCapture log;
  Manager().PlaySxf("Click");
  Manager().PlaySxf("Click");
  EXPECT_TRUE(main.IsPlaying());
  EXPECT_EQ(main.AudioSource().Clip(), nullptr);  // one-shots leave the source's clip alone
  EXPECT_FLOAT_EQ(main.AudioSource().Volume(), 0.7f);

  Manager().PlaySxf("");
  Manager().PlayControllableSfx("Nothing");  // a missing controllable effect plays silently
  EXPECT_TRUE(log.Entries().empty());
  Manager().PlaySxf("Nothing");
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, platform::LogLevel::Error);
  EXPECT_EQ(log.Entries()[0].message, "Missing sound Nothing");
  EXPECT_EQ(SfxUnitPlaying("Nothing"), nullptr);
}

// Which switch and which mixer it drives.
struct SwitchCase {
  const char* key;
  bool (SoundManager::*isEnabled)() const;
  void (SoundManager::*flip)();
  bool sfxMixer;
};
void PrintTo(const SwitchCase& c, std::ostream* os) {
  *os << c.key;
}

class SoundSwitchTest : public SoundFixture, public ::testing::WithParamInterface<SwitchCase> {
 protected:
  const platform::AudioMixerAsset& Mixer() const {
    return GetParam().sfxMixer ? *sfxMixer_ : *trackMixer_;
  }
  bool Stored() {
    platform::SaveLibrary library(platform::SaveLibraryFolder(saveFolder_));
    return library.Load(GetParam().key, true);
  }
};

TEST_P(SoundSwitchTest, FlippingSavesTheSwitchAndSilencesOrRestoresItsMixer) {
  const SwitchCase& c = GetParam();
  StartEngine();
  EXPECT_TRUE((Manager().*c.isEnabled)());
  EXPECT_FLOAT_EQ(MasterDb(Mixer()), 0.0f);

  (Manager().*c.flip)();
  EXPECT_FALSE((Manager().*c.isEnabled)());
  EXPECT_FALSE(Stored());
  EXPECT_FLOAT_EQ(MasterDb(Mixer()), -80.0f);

  // A new run starts with the saved switch.
  engine_.reset();
  StartEngine();
  EXPECT_FALSE((Manager().*c.isEnabled)());
  EXPECT_FLOAT_EQ(MasterDb(Mixer()), -80.0f);

  (Manager().*c.flip)();
  EXPECT_TRUE(Stored());
  EXPECT_FLOAT_EQ(MasterDb(Mixer()), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SoundSwitchTest,
    ::testing::Values(SwitchCase{"is_audio_enabled", &SoundManager::IsAudioEnabled,
                                 &SoundManager::SwitchAudioAvailability, false},
                      SwitchCase{"is_sfx_enabled", &SoundManager::IsSfxEnabled,
                                 &SoundManager::SwitchSfxAvailability, true}));

TEST_F(SoundManagerTest, VolumesAreTwentyLog10DecibelsClampedBetweenMinus80And0) {
  StartEngine();
  Manager().DummyCall();
  struct Case {
    float volume;
    float decibels;
  };
  for (Case c : {Case{1.0f, 0.0f}, Case{0.5f, -6.0206f}, Case{0.1f, -20.0f}, Case{0.01f, -40.0f},
                 Case{0.0f, -80.0f}, Case{-1.0f, -80.0f}, Case{2.0f, 0.0f}}) {
    Manager().SetSfxVolume(c.volume);
    EXPECT_NEAR(MasterDb(*sfxMixer_), c.decibels, 1e-3f) << c.volume;
    Manager().SetAudioVolume(c.volume);
    EXPECT_NEAR(MasterDb(*trackMixer_), c.decibels, 1e-3f) << c.volume;
  }
  // Volumes set directly are not saved.
  EXPECT_TRUE(Manager().IsSfxEnabled());
  EXPECT_TRUE(Manager().IsAudioEnabled());
}

TEST_F(SoundManagerTest, DatabaseFindsClipsByNameInTheirOwnListAndTheLaterOfTwoNamesWins) {
  SoundDatabase database;
  ClipPtr first = Clip("Twice");
  ClipPtr second = Clip("Twice");
  database.audioTracks = {Clip("Theme"), first, second};
  database.soundEffects = {Clip("Click"), nullptr};
  database.Initialize();
  EXPECT_EQ(database.GetAudio(ClipType::AudioTrack, "Twice"), second);
  EXPECT_NE(database.GetAudio(ClipType::AudioTrack, "Theme"), nullptr);
  EXPECT_EQ(database.GetAudio(ClipType::Sfx, "Theme"), nullptr);
  EXPECT_NE(database.GetAudio(ClipType::Sfx, "Click"), nullptr);
  EXPECT_EQ(database.AvailableTrackNames(),
            (std::vector<std::string>{"", "Theme", "Twice", "Twice"}));
  EXPECT_EQ(database.AvailableEffectsNames(), (std::vector<std::string>{"", "Click"}));
}

}  // namespace
}  // namespace sound_test
