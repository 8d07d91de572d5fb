/*
 * Tests the wheel's geometry, its lose streak rule, its handling of bad data, and the payout of
 * the real wheel screen. Most tests build a wheel from settings and a template made in code,
 * initialize it at a slice, then spin it or ask for a stop index. Spins advance only with engine
 * frames, so a test has to step the engine until the wheel stops. The lose streak counter is kept
 * in the stored preferences rather than read from the wheel.
 */
#include "features/wheel_of_fortune/example_wheel_screen.h"
#include "platform/storage/storage_system.h"
#include "rewards_fixture.h"

namespace rewards_test {
namespace {

using MonetizationFramework::WheelOfFortune::GameWheel;

class WheelTest : public RewardsTest {
 protected:
  // A wheel of `count` slices paying 10, 20, ... coins, the listed ones exceptional.
  GameWheel* MakeWheel(int count, std::vector<int> exceptional = {}, int minLoseStreak = 0,
                       int configured = -1) {
    nlohmann::json slices = nlohmann::json::array();
    // A negative `configured` gives one configuration per slice; any other value makes the list
    // differ from slicesCount, which the bad data test uses.
    for (int i = 0; i < (configured < 0 ? count : configured); ++i) {
      const bool big = std::find(exceptional.begin(), exceptional.end(), i) != exceptional.end();
      slices.push_back({{"exceptionalReward", big}, {"reward", {{"asset", "Settings/Rewards/Coins100"}}}});
    }
    // The settings go in before the template that refers to them by path. The lose streak rule is
    // switched on only if at least one slice is exceptional, so minLoseStreak has no say on a
    // plain wheel.
    AddSettings("Settings/TestWheel",
                {{"type", "GameWheelConfiguration"},
                 {"fields",
                  {{"slicesCount", count},
                   {"sliceConfigurations", slices},
                   {"rotationStartSpeed", 20},
                   {"timesToRotate", 3},
                   {"curve", {{{"time", 0}, {"value", 0}}, {{"time", 1}, {"value", 1}}}},
                   {"useMinLoseStreakForExceptional", !exceptional.empty()},
                   {"minLoseStreak", minLoseStreak}}}});
    AddTemplate("Test/Wheel",
                {{"name", "TestWheel"},
                 {"components",
                  {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {800, 800}}}}},
                   {{"type", "GameWheel"},
                    {"fields",
                     {{"wheelSliceTemplate", {{"template", "Prefabs/Ui/WheelSlice"}}},
                      {"wheelConfiguration", {{"asset", "Settings/TestWheel"}}}}}}}}});
    return platform::Instantiate(*platform::Resources::LoadTemplate("Test/Wheel"))
        ->GetComponent<GameWheel>();
  }
  // Frames until the wheel stops (at most a minute).
  bool RunUntilStopped(GameWheel& wheel) {
    for (int i = 0; i < 3600 && wheel.IsSpinning(); ++i) engine().StepFrames(1);
    return !wheel.IsSpinning();
  }
  // Brings an angle above 180 into the negative half, so 337.5 reads as -22.5 and can be compared
  // with the expected values directly.
  static float ZOf(const platform::Transform& t) {
    float z = t.LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }
};

TEST_F(WheelTest, SlicesSitAroundTheWheelAndASpinEndsExactlyOnItsTarget) {
  StartGame();
  GameWheel* wheel = MakeWheel(8);
  wheel->Initialize(6);
  // Eight slices give 360 / 8 = 45 degrees each. Slice 0 starts at 90 - 45 / 2 = 67.5, which puts
  // its middle straight up at 90.
  EXPECT_FLOAT_EQ(wheel->SliceAngle, 45.0f);
  EXPECT_FLOAT_EQ(wheel->StartAngle, 67.5f);
  ASSERT_EQ(wheel->WheelSlices.size(), 8u);
  // Each slice sits 45 degrees below the one before: 67.5 - 5 * 45 = -157.5. The list ends there
  // because the next value would pass -180 and wrap.
  const float expected[] = {67.5f, 22.5f, -22.5f, -67.5f, -112.5f, -157.5f};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(ZOf(*wheel->WheelSlices[i]->transform()), expected[i], 1e-3f);

  struct Case {
    int from, to;
    float additional;
  };
  // The extra turn is the number of slices forward from one to the other, wrapped at 8, times 45.
  // From 6 to 2 that is 4 slices or 180 degrees, from 7 to 0 one slice or 45.
  for (Case c : {Case{6, 2, 180.0f}, Case{2, 2, 0.0f}, Case{0, 7, 315.0f}, Case{7, 0, 45.0f}}) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    wheel->CurrentSliceIndex = c.from;
    EXPECT_FLOAT_EQ(wheel->GetAdditionalRotation(c.to), c.additional);
  }

  // The cases above overwrote CurrentSliceIndex, so the wheel is set back to a known slice before
  // the real spin.
  wheel->Initialize(6);
  ASSERT_TRUE(wheel->StartSpin(2));
  EXPECT_FALSE(wheel->StartSpin(5)) << "one spin at a time";
  engine().StepFrames(30);
  EXPECT_TRUE(wheel->IsSpinning());
  ASSERT_TRUE(RunUntilStopped(*wheel));
  EXPECT_EQ(wheel->CurrentSliceIndex, 2);
  // Slice 2 is under the pointer when the wheel is turned by 2 * 45 = 90 degrees, whatever slice
  // it started from.
  EXPECT_NEAR(ZOf(*wheel->transform()), 90.0f, 1e-3f);
}

TEST_F(WheelTest, AfterAnExceptionalWinTheNextSpinsStopOnPlainSlices) {
  StartGame();
  // Slice 0 is exceptional and slice 1 plain, with a minimum streak of 3.
  GameWheel* wheel = MakeWheel(2, {0}, 3);
  wheel->Initialize(1);
  auto& prefs = platform::StorageSystem::Get().Preferences();
  EXPECT_FALSE(prefs.HasKey("LoseStreakCounter"));
  // Until an exceptional slice comes up the counter stays unsaved and every slice may win.
  int draws = 0;
  while (wheel->GetRandomStopIndex() != 0) ASSERT_LT(++draws, 200);
  // The exceptional draw resets the counter to 0 and saves it; the default of -1 would show a
  // missing key.
  EXPECT_EQ(prefs.GetInt("LoseStreakCounter", -1), 0);
  // Each plain result raises the saved counter by one. The loop ends at 3, the set minimum, up to
  // which slice 0 must not come up.
  for (int spin = 1; spin <= 3; ++spin) {
    EXPECT_EQ(wheel->GetRandomStopIndex(), 1) << "spin " << spin << " after the win";
    EXPECT_EQ(prefs.GetInt("LoseStreakCounter", -1), spin);
  }
}

TEST_F(WheelTest, BadWheelDataIsReportedAndTheWheelStaysClosed) {
  StartGame();
  struct Case {
    int slices, configured;
    const char* message;
  };
  for (Case c : {Case{0, 0, "Settings/TestWheel: slicesCount: a wheel needs at least one slice"},
                 Case{8, 5, "Settings/TestWheel: sliceConfigurations: 5 configurations for 8 slices"}}) {
    // A new capture for each case, so entry 0 is the first message of that case alone.
    platform::LogCapture capture;
    GameWheel* wheel = MakeWheel(c.slices, {}, 0, c.configured);
    wheel->Initialize(0);
    // Bad data leaves the wheel with no slices, and a spin is then refused.
    EXPECT_TRUE(wheel->WheelSlices.empty());
    EXPECT_FALSE(wheel->StartSpin(-1));
    ASSERT_FALSE(capture.Entries().empty());
    EXPECT_EQ(capture.Entries()[0].message, std::string(c.message) + " (the wheel stays closed)");
  }
  platform::LogCapture capture;
  GameWheel* wheel = MakeWheel(8);
  wheel->Initialize(0);
  // The data is good here but the target is one past the last index, 7; the spin is refused with a
  // single message.
  EXPECT_FALSE(wheel->StartSpin(8));
  ASSERT_EQ(capture.Entries().size(), 1u);
  EXPECT_EQ(capture.Entries()[0].message, "TestWheel: spin target 8 is not a slice (0 to 7)");
}

TEST_F(WheelTest, TheShippedWheelPaysTheSliceUnderThePointer) {
  StartGame();
  auto* screen =
      dynamic_cast<ExampleWheelScreen*>(MonetizationController::Instance().OpenScreen("ExampleWheelScreen"));
  ASSERT_NE(screen, nullptr);
  Run(0.5f);
  Tap(ButtonOf(*screen, "SafeArea/SpinButton"));
  GameWheel* wheel = screen->Wheel();
  ASSERT_TRUE(wheel->IsSpinning());
  ASSERT_TRUE(RunUntilStopped(*wheel));
  // Read only after the wheel has stopped, since the checks below compare it with the final
  // rotation.
  const int index = wheel->CurrentSliceIndex;
  // The slice whose widget now points straight up (its middle at 90 degrees) is the one paid.
  const float middle = ZOf(*wheel->WheelSlices[index]->transform()) + ZOf(*wheel->transform()) +
                       wheel->SliceAngle / 2;
  // The sum can be negative, and fmod keeps the sign, so 720 is added first. On an eight-slice
  // wheel slice 5 gives -157.5 - 135 + 22.5 = -270, then 450, then 90.
  EXPECT_NEAR(std::fmod(middle + 720.0f, 360.0f), 90.0f, 1e-2f);
  const std::string shown = wheel->WheelSlices[index]
                                ->transform()
                                ->Find("Content/Amount")
                                ->gameObject()
                                ->GetComponent<platform::Text>()
                                ->GetText();
  // The whole balance must equal the amount on the slice, so this also relies on the game starting
  // with no coins.
  EXPECT_EQ(std::to_string(Balance()), shown);
  EXPECT_EQ(TextOf(*screen, "SafeArea/Result"), "YOU WON " + shown + " COINS");
}

}  // namespace
}  // namespace rewards_test
