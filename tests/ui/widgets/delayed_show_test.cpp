/*
 * Checks a widget that fades a canvas group in after a delay, driving it frame by frame and
 * reading the group's alpha and interactable flag. The tests go through MakeElement, which builds
 * the object and keeps its CanvasGroup in `group`. Time is slowed, so the waits only come out
 * right if the element counts real seconds.
 */
#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "platform/ui/canvas_group.h"
#include "ui/widgets/delayed_show_ui_element.h"
#include "widgets_fixture.h"

using namespace platform;

namespace {

// An element waiting 1 s, then fading over 0.5 s, in slow motion (game time at a tenth).
class DelayedShowTest : public WidgetsTest {
 protected:
  DelayedShowTest() { Time::SetTimeScale(0.1f); }

  DelayedShowUiElement* MakeElement(bool automatic) {
    GameObject* object = CreateObject("Continue");
    // The group is added before the element wakes, and it is the only thing the tests observe.
    group = object->AddComponent<CanvasGroup>();
    return AddConfigured<DelayedShowUiElement>(object, {{"_isAutomaticControl", automatic},
                                                        {"_delayToShowButton", 1.0},
                                                        {"_durationToShowButton", 0.5}});
  }

  CanvasGroup* group = nullptr;
};

}  // namespace

TEST_F(DelayedShowTest, AutomaticElementFadesInOnRealTimeAfterItsDelay) {
  DelayedShowUiElement* element = MakeElement(true);
  element->Show();
  EXPECT_EQ(group->Alpha(), 0.0f);
  EXPECT_FALSE(group->Interactable());
  Run(0.9f);
  EXPECT_FALSE(group->Interactable());
  // The total is now 1.1 s, a fifth of the way into the 0.5 s fade: input is on already while
  // alpha is still below 1.
  Run(0.2f);
  EXPECT_TRUE(group->Interactable()) << "the delay ran on real time";
  EXPECT_LT(group->Alpha(), 1.0f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(DelayedShowTest, HideStopsTheFadeWhereItIsAndCancelsAPendingOne) {
  DelayedShowUiElement* element = MakeElement(true);
  element->Show();
  // 1.25 s is the 1 s delay plus half of the fade, so alpha is caught strictly between 0 and 1.
  Run(1.25f);
  element->Hide();
  const float stopped = group->Alpha();
  EXPECT_GT(stopped, 0.0f);
  EXPECT_LT(stopped, 1.0f);
  Run(1.0f);
  EXPECT_EQ(group->Alpha(), stopped);

  element->Show();
  Run(0.5f);
  element->Hide();  // during the delay: the fade never starts
  Run(2.0f);
  // The second Show has put alpha back to 0, so the value left by the first fade is gone.
  EXPECT_EQ(group->Alpha(), 0.0f);
  EXPECT_FALSE(group->Interactable());
}

TEST_F(DelayedShowTest, ManualElementIgnoresItsScreenAndFollowsCalls) {
  DelayedShowUiElement* element = MakeElement(false);
  element->Show();
  Run(2.0f);
  EXPECT_EQ(group->Alpha(), 1.0f);
  EXPECT_TRUE(group->Interactable());

  element->HideElement(0.0f);
  // The call alone leaves alpha as it was; the change needs frames to run.
  EXPECT_EQ(group->Alpha(), 1.0f);
  Run(1.0f);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
  EXPECT_FALSE(group->Interactable());
}

TEST_F(DelayedShowTest, InactiveElementDoesNotChange) {
  DelayedShowUiElement* element = MakeElement(false);
  element->SetEnabled(false);
  element->ShowElement(0.0f);
  Run(1.0f);
  EXPECT_EQ(group->Alpha(), 1.0f);
}
