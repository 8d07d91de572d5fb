/*
 * Exercises the tutorial overlay's hints: which one is visible, how time is scaled while it is up,
 * and who gets the rider's input back. Requests go through the level, which the overlay listens to
 * between being shown and hidden. Automatic hints close on a touch, manual ones when the level
 * deactivates the tutorial. The time scale is global, so each test has to leave it as the next
 * expects.
 */
#include <string>

#include "game/time_manager.h"
#include "game/tutorial_activate_info.h"
#include "hud_fixture.h"
#include "platform/engine/time.h"
#include "ui/game/tutorial_ui_element.h"

namespace hud_test {
namespace {

// The overlay with a hint for every type but SpringBoard, shown with the game screen.
class TutorialOverlayTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    nlohmann::json hints = nlohmann::json::array();
    nlohmann::json entries = nlohmann::json::array();
    int id = 1;
    for (const char* type : {"Railing", "Attack", "Barrier"}) {
      // Each hint object gets an id from 1 to 3, and the matching entry refers to its Animator by
      // that id. A type and its object are tied only by this number, so both lists must be filled
      // in the same pass.
      hints.push_back(
          {{"name", type}, {"id", id}, {"components", {RectAt(0, 0), {{"type", "Animator"}}}}});
      entries.push_back({{"Animator", {{"ref", id}}}, {"Type", type}});
      ++id;
    }
    platform::GameObject* hud = SpawnUnderCanvas(
        {{{"name", "Tutorial"},
          {"components",
           {FullRect(), {{"type", "TutorialUiElement"}, {"fields", {{"_tutorials", entries}}}}}},
          {"children", hints}}});
    overlay = Find<TutorialUiElement>(hud, "Tutorial");
    for (const char* type : {"Railing", "Attack", "Barrier"}) {
      hint[type] = hud->transform()->Find(std::string("Tutorial/") + type)->gameObject();
    }
    overlay->Initialize(nullptr);
    overlay->Show();
    // Turns the rider's input on, so that a blocking hint has something to take away.
    Movement().SwitchInputAvailability(true);
  }
  // The scale outlives a test that ends in slow motion or with a hint still up, so it is put back
  // to 1 here.
  void TearDown() override { TimeManager::Instance().Set(1.0f); }

  static TutorialActivateInfo Info(TutorialType type, float timeScale, bool blockTouches,
                                   TutorialControlType control) {
    return {type, timeScale, blockTouches, control};
  }
  void Touch() {
    Input().OnDown();
    Input().OnUp();
  }
  // Counts the listeners on the touch-up event: the rider's input is on while at least one is
  // subscribed.
  static bool RiderInputOn() { return Input().OnUpEvent.Count() > 0; }

  TutorialUiElement* overlay = nullptr;
  std::map<std::string, platform::GameObject*> hint;
};

TEST_F(TutorialOverlayTest, AnAutomaticHintSlowsTimeAtOnceAndTheFirstTouchClosesIt) {
  Level()->ActivateTutorial(
      Info(TutorialType::Railing, 0.1f, false, TutorialControlType::Automatic));
  EXPECT_TRUE(hint["Railing"]->ActiveSelf());
  EXPECT_FALSE(hint["Attack"]->ActiveSelf());
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.1f);
  // This hint does not block touches, so the rider keeps its input while the hint is up.
  EXPECT_TRUE(RiderInputOn());
  Touch();
  EXPECT_FALSE(hint["Railing"]->ActiveSelf());
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(overlay->IsTutorialShown());
}

// With time already at 0.3 the hint neither applies its own 0.1 nor resets to 1 on closing, so
// slow motion goes on undisturbed.
TEST_F(TutorialOverlayTest, AHintDuringSlowMotionLeavesTheTimeScaleAlone) {
  TimeManager::Instance().Set(0.3f);
  Level()->ActivateTutorial(
      Info(TutorialType::Barrier, 0.1f, false, TutorialControlType::Automatic));
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.3f);
  Touch();
  EXPECT_FALSE(hint["Barrier"]->ActiveSelf());
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.3f);
}

TEST_F(TutorialOverlayTest, AManualAttackHintClosesOnlyOnTheLevelsEventAndLeavesInputToTheAttack) {
  // The moving state decides what closing does: during an attack the hint must not hand the input
  // back.
  Movement().SetStateMoving(StateMoving::Attack);
  Level()->ActivateTutorial(Info(TutorialType::Attack, 0.0f, true, TutorialControlType::Manual));
  EXPECT_FALSE(RiderInputOn());
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.0f);
  // The hint is manual, so this touch changes nothing, even with time stopped at scale 0.
  Touch();
  EXPECT_TRUE(hint["Attack"]->ActiveSelf());
  Level()->DeactivateCurrentTutorial();
  EXPECT_FALSE(hint["Attack"]->ActiveSelf());
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(RiderInputOn());  // the attack gives the input back itself
}

TEST_F(TutorialOverlayTest, ABlockingHintOutsideAnAttackGivesTheInputBackWhenClosed) {
  // The counterpart of the attack case: in the Move state a closing hint that blocked touches
  // restores the input itself.
  Movement().SetStateMoving(StateMoving::Move);
  Level()->ActivateTutorial(
      Info(TutorialType::Railing, 0.5f, true, TutorialControlType::Automatic));
  EXPECT_FALSE(RiderInputOn());
  Touch();
  EXPECT_TRUE(RiderInputOn());
}

TEST_F(TutorialOverlayTest, AStaleCloseAndASecondHintNeverStrandTheTimeScale) {
  Level()->ActivateTutorial(
      Info(TutorialType::Railing, 0.1f, false, TutorialControlType::Automatic));
  // A second request while the first is up: the first closes (time back to 1), the second
  // applies its own scale and is the one that restores it.
  Level()->ActivateTutorial(Info(TutorialType::Barrier, 0.2f, false, TutorialControlType::Manual));
  EXPECT_FALSE(hint["Railing"]->ActiveSelf());
  EXPECT_TRUE(hint["Barrier"]->ActiveSelf());
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.2f);
  Touch();  // the first hint's touch subscription is gone; a manual hint stays
  EXPECT_TRUE(hint["Barrier"]->ActiveSelf());
  Level()->DeactivateCurrentTutorial();
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);

  TimeManager::Instance().Set(0.3f);  // slow motion starts after the hint closed
  // No hint is up, so this close must do nothing. If it restored the scale again, the 0.3 of the
  // slow motion would be lost.
  Level()->DeactivateCurrentTutorial();
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.3f);
}

TEST_F(TutorialOverlayTest, AHintTypeWithoutAnEntryIsLoggedAndStillControlsTime) {
  platform::LogCapture log;
  Level()->ActivateTutorial(
      Info(TutorialType::SpringBoard, 0.1f, false, TutorialControlType::Automatic));
  // The message names the type by its enum number; SpringBoard is 3.
  EXPECT_TRUE(log.ContainsError("has no hint of type 3"));
  // The request still counts as an open automatic hint without an object to show, so the touch
  // ends it and time returns to 1.
  Touch();
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
}

TEST_F(TutorialOverlayTest, ShowingTheGameScreenHidesHintsLeftUpAndHidingStopsListening) {
  // Left up on purpose, and at scale 1 so that the time check at the end does not depend on it.
  Level()->ActivateTutorial(Info(TutorialType::Attack, 1.0f, false, TutorialControlType::Manual));
  overlay->Hide();
  // Initialize alone, without Show, must already hide each hint.
  overlay->Initialize(nullptr);
  for (const auto& [type, object] : hint) EXPECT_FALSE(object->ActiveSelf()) << type;
  // The overlay was hidden and not shown again, so the request is ignored: no hint appears and
  // time keeps its scale.
  Level()->ActivateTutorial(Info(TutorialType::Railing, 0.1f, false, TutorialControlType::Manual));
  EXPECT_FALSE(hint["Railing"]->ActiveSelf());
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace hud_test
