/*
 * Drives a screen through show and hide and checks the order of its events, its canvas and
 * raycaster, and its animator triggers. Typically a test gets the screen from a manager, passes
 * show options to Initialize and hide options to Hide, then reads what happened from a shared
 * trace, to which the screen's parts and the test's listeners both write. Passing frames do not
 * end a hide animation; FinishAnimations does, so a test decides when a waiting hide completes.
 */
#include <gtest/gtest.h>

#include "screens_fixture.h"

using namespace platform;
using namespace screens_test;

namespace {

class ScreenBaseTest : public ScreensTest {
 protected:
  // The AlphaScreen, made by a manager that knows only it; its events write to the trace.
  AlphaScreen& MakeAlpha(Animation animation) {
    // The template has to exist before the manager that refers to it by name.
    MakeTemplate<AlphaScreen>(animation);
    ScreensManager& manager = MakeManager({{"screens", TemplateRefs({"AlphaScreen"})}});
    AlphaScreen* alpha = manager.GetScreen<AlphaScreen>();
    // Drops anything written while the screen was made, so a test sees its own steps.
    trace.clear();
    return *alpha;
  }
  void TraceEvents(ScreenBase& screen) {
    // trace needs no capture because it has static storage, unlike the screen, whose state the
    // last listener reads.
    screen.OnShown.Add([] { trace.push_back("OnShown"); });
    screen.OnStartHide.Add([] { trace.push_back("OnStartHide"); });
    // Records whether the canvas is on at the moment OnHide fires, which a check after the call
    // could not tell.
    screen.OnHide.Add([&screen] {
      trace.push_back(std::string("OnHide canvas ") + (screen.IsActive() ? "on" : "off"));
    });
  }
  static std::shared_ptr<ScreenBaseShowInfo> Animated(bool animated) {
    auto data = std::make_shared<ScreenBaseShowInfo>();
    data->ShouldShowWithAnimation = animated;
    return data;
  }
  static std::shared_ptr<ScreenBaseHideInfo> HideAnimated(bool animated) {
    auto data = std::make_shared<ScreenBaseHideInfo>();
    data->ShouldHideWithAnimation = animated;
    return data;
  }
};

}  // namespace

TEST_F(ScreenBaseTest, HideWithoutAnimationCompletesBeforeThePartsHide) {
  AlphaScreen& alpha = MakeAlpha(Animation::WithNotifiers);
  alpha.Initialize(Animated(false));
  alpha.Show();
  EXPECT_FALSE(alpha.FirstAnimator()->IsTriggerSet("Show"));
  // Subscribed after Show, so the listeners see the hide alone.
  TraceEvents(alpha);
  trace.clear();

  alpha.Hide(HideAnimated(false));
  EXPECT_FALSE(alpha.IsActive());
  EXPECT_FALSE(alpha.Raycaster()->Enabled());
  // With nothing to wait for, OnHide comes first, with the canvas already off, ahead of the parts
  // and OnStartHide. In an animated hide it comes last.
  EXPECT_EQ(trace, (std::vector<std::string>{"OnHide canvas off", "AlphaScreen:part.hide",
                                             "OnStartHide"}));
}

TEST_F(ScreenBaseTest, AnimatedHideEndsAtTheFirstStateExit) {
  AlphaScreen& alpha = MakeAlpha(Animation::WithNotifiers);
  alpha.Initialize(Animated(true));
  alpha.Show();
  EXPECT_TRUE(alpha.FirstAnimator()->IsTriggerSet("Show"));
  EXPECT_TRUE(alpha.Raycaster()->Enabled());
  // Ends the show animation, so that the next state exit belongs to the hide.
  FinishAnimations();
  TraceEvents(alpha);
  trace.clear();

  alpha.Hide(HideAnimated(true));
  EXPECT_EQ(trace, (std::vector<std::string>{"AlphaScreen:part.hide", "OnStartHide"}));
  EXPECT_TRUE(alpha.IsActive()) << "still drawn while the hide animation plays";
  // The raycaster goes off when the hide starts, the canvas when it ends.
  EXPECT_FALSE(alpha.Raycaster()->Enabled());
  EXPECT_TRUE(alpha.FirstAnimator()->IsTriggerSet("Hide"));

  // Frames alone must not complete the hide; it waits for the state exit.
  engine.StepFrames(5);
  EXPECT_TRUE(alpha.IsActive());
  FinishAnimations();
  EXPECT_FALSE(alpha.IsActive());
  EXPECT_EQ(trace.back(), "OnHide canvas off");
}

TEST_F(ScreenBaseTest, AnimatorsWithoutNotifiersShowAndHideWithoutAnimation) {
  AlphaScreen& alpha = MakeAlpha(Animation::WithoutNotifiers);
  alpha.Initialize(Animated(true));
  alpha.Show();
  // With no notifier to report the animation's end, the screen sets no trigger and completes the
  // hide within the call.
  EXPECT_FALSE(alpha.FirstAnimator()->IsTriggerSet("Show"));
  alpha.Hide(HideAnimated(true));
  EXPECT_FALSE(alpha.IsActive());
  EXPECT_FALSE(alpha.FirstAnimator()->IsTriggerSet("Hide"));
}

TEST_F(ScreenBaseTest, ShowOnAVisibleScreenAndHideOnAHiddenOneDoNothing) {
  AlphaScreen& alpha = MakeAlpha(Animation::None);
  TraceEvents(alpha);
  alpha.Hide(HideAnimated(false));  // hidden since creation
  EXPECT_TRUE(trace.empty());
  // The ignored Hide must not use up the listener, which is still waiting.
  EXPECT_EQ(alpha.OnHide.Count(), 1u);

  alpha.Show();
  trace.clear();
  alpha.OnShown.Add([] { trace.push_back("OnShown again"); });
  alpha.Show();
  EXPECT_TRUE(trace.empty());
  // The first Show used up the listener from TraceEvents, so the one counted is the later one,
  // left in place by the ignored second Show.
  EXPECT_EQ(alpha.OnShown.Count(), 1u);
}

TEST_F(ScreenBaseTest, EventsFireOnceAndAListenerMaySubscribeAgainFromItsHandler) {
  AlphaScreen& alpha = MakeAlpha(Animation::None);
  int shown = 0;
  std::function<void()> onShown = [&] {
    ++shown;
    if (shown == 1) alpha.OnShown.Add(onShown);
  };
  alpha.OnShown.Add(onShown);
  int hidden = 0;
  alpha.OnHide.Add([&] { ++hidden; });
  for (int cycle = 0; cycle < 3; ++cycle) {
    alpha.Show();
    alpha.Hide(nullptr);
  }
  // The first cycle fires and subscribes again, the second fires without doing so, and the third
  // finds no listener, which makes 2. The hide listener is added once and fires once.
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(hidden, 1);
}

TEST_F(ScreenBaseTest, AStateExitAfterAnImmediateHideCompletesNothing) {
  AlphaScreen& alpha = MakeAlpha(Animation::WithNotifiers);
  alpha.Initialize(Animated(true));
  alpha.Show();
  FinishAnimations();
  alpha.Hide(HideAnimated(true));
  alpha.Hide(HideAnimated(false));  // cut the animation short
  ASSERT_FALSE(alpha.IsActive());

  // The screen is shown again before the old animation's exit arrives; that late exit must neither
  // hide it nor raise OnHide.
  alpha.Initialize(Animated(false));
  alpha.Show();
  int hidden = 0;
  alpha.OnHide.Add([&] { ++hidden; });
  FinishAnimations();  // the first hide's animation ends now
  EXPECT_TRUE(alpha.IsActive());
  EXPECT_EQ(hidden, 0);
}

TEST_F(ScreenBaseTest, ShowObjectsOfTheTemplateFollowTheCopysVisibility) {
  AlphaScreen* alphaTemplate = MakeTemplate<AlphaScreen>();
  Scene& templates = Resources::TemplateScene();
  SceneObjectsSwitcher switcher;
  // Both objects sit under the template, and the switcher is set before the manager makes its
  // copy. The copy must then switch its own children, not the template's, hence the lookup by name
  // below.
  switcher.enabledSceneObjects = {templates.CreateGameObject("Shown", alphaTemplate->transform())};
  switcher.disabledSceneObjects = {
      templates.CreateGameObject("Hidden", alphaTemplate->transform())};
  alphaTemplate->SetSwitcher(switcher);
  ScreensManager& manager = MakeManager({{"screens", TemplateRefs({"AlphaScreen"})}});
  AlphaScreen* alpha = manager.GetScreen<AlphaScreen>();
  GameObject* shown = alpha->transform()->Find("Shown")->gameObject();
  GameObject* hidden = alpha->transform()->Find("Hidden")->gameObject();
  EXPECT_FALSE(shown->ActiveSelf());
  EXPECT_TRUE(hidden->ActiveSelf());

  manager.ShowScreen<AlphaScreen>();
  EXPECT_TRUE(shown->ActiveSelf());
  EXPECT_FALSE(hidden->ActiveSelf());
}

TEST_F(ScreenBaseTest, SwitcherSkipsTheStateItAppliedLastButAFullSwitchAlwaysActs) {
  SceneObjectsSwitcher switcher;
  GameObject* shownWith = CreateObject("ShownWith");
  GameObject* hiddenWith = CreateObject("HiddenWith");
  switcher.enabledSceneObjects = {shownWith};
  switcher.disabledSceneObjects = {hiddenWith};

  // A new switcher has no state to skip yet, so even a first false acts.
  switcher.SwitchActivity(false);
  EXPECT_FALSE(shownWith->ActiveSelf());
  EXPECT_TRUE(hiddenWith->ActiveSelf());
  shownWith->SetActive(true);
  // False was applied last, so this call does nothing and the change made from outside stays.
  switcher.SwitchActivity(false);
  EXPECT_TRUE(shownWith->ActiveSelf());
  // Here both lists take the given value, where SwitchActivity sets them to opposite ones.
  switcher.SwitchFullActivity(false);
  EXPECT_FALSE(shownWith->ActiveSelf());
  EXPECT_FALSE(hiddenWith->ActiveSelf());
  switcher.SwitchActivity(false);  // the full switch did not change the remembered state
  // Had the call acted, hiddenWith would be on again.
  EXPECT_FALSE(hiddenWith->ActiveSelf());
  switcher.SwitchActivity(true);
  EXPECT_TRUE(shownWith->ActiveSelf());
  EXPECT_FALSE(hiddenWith->ActiveSelf());
}

TEST_F(ScreenBaseTest, APartDestroyedAfterCreateIsSkippedOnShowAndHide) {
  AlphaScreen& alpha = MakeAlpha(Animation::None);
  platform::Destroy(alpha.gameObject()->GetComponent<TracingPart>());
  // A frame passes after Destroy, so the screen is shown with the part already gone.
  engine.StepFrames(1);
  alpha.Initialize(Animated(false));
  alpha.Show();
  alpha.Hide(HideAnimated(false));
  // No listeners are traced in this test, so an entry would mean that a part was still called.
  EXPECT_TRUE(trace.empty()) << trace.front();
  EXPECT_FALSE(alpha.IsActive());
}

TEST_F(ScreenBaseTest, AScreenWhoseAnimatorWasDestroyedShowsAndHidesWithoutAnimation) {
  AlphaScreen& alpha = MakeAlpha(Animation::WithNotifiers);
  platform::Destroy(alpha.FirstAnimator());
  engine.StepFrames(1);
  alpha.Initialize(Animated(true));
  alpha.Show();
  EXPECT_TRUE(alpha.IsActive());
  alpha.Hide(HideAnimated(true));
  EXPECT_FALSE(alpha.IsActive()) << "no animation left to wait for";
}
