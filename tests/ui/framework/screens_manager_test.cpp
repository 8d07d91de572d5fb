/*
 * Drives a ScreensManager built from template data through showing, hiding and stacking screens
 * and popups, and checks which objects are active, their sibling order and what gets logged. A
 * test first registers templates with MakeTemplate, then calls MakeManager with fields that refer
 * to them by name. The screens it gets back are instances under the manager's "Screens" child, not
 * the templates, so designer settings have to be made on the template beforehand. Call order is
 * read from the shared trace, which the fixture empties for each test and which some tests clear
 * again just before the calls they examine.
 */
#include <gtest/gtest.h>

#include "screens_fixture.h"

using namespace platform;
using namespace screens_test;

namespace {

class ScreensManagerTest : public ScreensTest {};

// The fixture's constructor does not register this class, so the test that uses it does so itself.
// The setter fills the one closeButton of the base, unlike SetCloseButtons, which takes a list and
// exists for popups.
class ExampleScreen : public TestScreen<MonetizationBaseScreen> {
 public:
  void SetCloseButton(Button* button) { closeButton = button; }
};

}  // namespace

TEST_F(ScreensManagerTest, ScreensAreMadeOnceHiddenUnderTheScreensParentAndNamedByClass) {
  MakeTemplate<AlphaScreen>();
  ScreensManager& manager = MakeManager({{"screens", TemplateRefs({"AlphaScreen"})}});

  AlphaScreen* first = manager.GetScreen<AlphaScreen>();
  ASSERT_NE(first, nullptr);
  // A second request returns the same instance; the child count of 1 below confirms that no copy
  // was left behind.
  EXPECT_EQ(manager.GetScreen<AlphaScreen>(), first);
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(first->gameObject()->Name(), "AlphaScreen");
  EXPECT_EQ(first->transform()->Parent(), manager.ScreensTransform());
  EXPECT_EQ(manager.ScreensTransform()->ChildCount(), 1);
  // GetScreen makes the screen and hides it at once: there is no initialize or show entry, as
  // those belong to showing.
  EXPECT_EQ(trace, (std::vector<std::string>{"AlphaScreen:create", "AlphaScreen:part.hide"}));
}

TEST_F(ScreensManagerTest, UnknownScreenIsLoggedHidesTheCurrentOneAndLeavesItCurrent) {
  MakeTemplate<AlphaScreen>();
  ScreensManager& manager = MakeManager({{"screens", TemplateRefs({"AlphaScreen"})}});
  AlphaScreen* alpha = manager.ShowScreen<AlphaScreen>();
  ASSERT_TRUE(alpha && alpha->IsActive());

  LogCapture log;
  // MissingScreen has no template in the list. The current screen is hidden even though the new
  // one can't be found, so a caller that gets null is left with an inactive screen that
  // GetCurrentScreen still returns.
  EXPECT_EQ(manager.ShowScreen<MissingScreen>(), nullptr);
  EXPECT_TRUE(log.ContainsError("Can't find screen MissingScreen"));
  EXPECT_FALSE(alpha->IsActive());
  EXPECT_EQ(manager.GetCurrentScreen<AlphaScreen>(), alpha);
  EXPECT_EQ(manager.ScreensTransform()->ChildCount(), 1);
}

TEST_F(ScreensManagerTest, ScreenOfAnotherClassUnderTheNameYieldsNone) {
  // A template named BetaScreen whose screen is an AlphaScreen.
  MakeTemplate<AlphaScreen>(Animation::None, "BetaScreen");
  ScreensManager& manager = MakeManager({{"screens", TemplateRefs({"BetaScreen"})}});
  LogCapture log;
  // The lookup goes by class name and finds the template, but the component on it is of another
  // class, so the result is null with a warning rather than a wrongly typed pointer.
  EXPECT_EQ(manager.GetScreen<BetaScreen>(), nullptr);
  EXPECT_TRUE(log.ContainsWarning("BetaScreen"));
  // Any current screen would match ScreenBase, so null here means that none has been set.
  EXPECT_EQ(manager.GetCurrentScreen<ScreenBase>(), nullptr);
}

TEST_F(ScreensManagerTest, ShowingAScreenHidesThePreviousOneAndPassesTheData) {
  MakeTemplate<AlphaScreen>();
  MakeTemplate<BetaScreen>();
  ScreensManager& manager = MakeManager({{"screens", TemplateRefs({"AlphaScreen", "BetaScreen"})}});
  AlphaScreen* alpha = manager.ShowScreen<AlphaScreen>();
  // The default data asks for animation, so switching the flag off makes this object differ from
  // what the manager would supply itself.
  auto data = std::make_shared<ScreenBaseShowInfo>();
  data->ShouldShowWithAnimation = false;
  BetaScreen* beta = manager.ShowScreen<BetaScreen>(data);

  ASSERT_TRUE(alpha && beta);
  EXPECT_FALSE(alpha->IsActive());
  EXPECT_TRUE(beta->IsActive());
  // Compares the pointers: the screen holds the caller's own data object.
  EXPECT_EQ(beta->ShowData(), data);
  EXPECT_TRUE(alpha->ShowData()->ShouldShowWithAnimation) << "none means the default data";
  EXPECT_TRUE(alpha->HideData()->ShouldHideWithAnimation);
  EXPECT_EQ(manager.GetCurrentScreen<BetaScreen>(), beta);
  // The typed getter yields null when the current screen is of a different class, which is how a
  // caller can ask whether a given screen is current.
  EXPECT_EQ(manager.GetCurrentScreen<AlphaScreen>(), nullptr);

  manager.HideScreen<BetaScreen>();
  EXPECT_FALSE(beta->IsActive());
  EXPECT_EQ(manager.GetCurrentScreen<BetaScreen>(), beta) << "HideScreen keeps the current screen";
}

TEST_F(ScreensManagerTest, ShowingTheCurrentScreenAgainWithoutAnimationHidesAndShowsIt) {
  MakeTemplate<AlphaScreen>();
  ScreensManager& manager = MakeManager({{"screens", TemplateRefs({"AlphaScreen"})}});
  AlphaScreen* alpha = manager.ShowScreen<AlphaScreen>();
  // Drops the entries of the first show, so that what follows is the second call alone.
  trace.clear();
  alpha->OnHide.Add([] { trace.push_back("OnHide"); });
  alpha->OnShown.Add([] { trace.push_back("OnShown"); });

  // With no animator the hide completes inside the call. The show that follows therefore finds an
  // inactive screen and runs in full: OnHide fires before the parts are hidden, initialize comes
  // before show, and OnShown is last. There is no second create, since the instance is reused.
  manager.ShowScreen<AlphaScreen>();
  EXPECT_TRUE(alpha->IsActive());
  EXPECT_EQ(trace,
            (std::vector<std::string>{"OnHide", "AlphaScreen:part.hide", "AlphaScreen:initialize",
                                      "AlphaScreen:part.show", "OnShown"}));
}

TEST_F(ScreensManagerTest, ShowingTheCurrentScreenAgainWithAnimationEndsHidden) {
  MakeTemplate<AlphaScreen>(Animation::WithNotifiers);
  ScreensManager& manager = MakeManager({{"screens", TemplateRefs({"AlphaScreen"})}});
  AlphaScreen* alpha = manager.ShowScreen<AlphaScreen>();
  // Lets the show clip end first, so that the next call meets a screen at rest. With a clip of
  // 0.25 s this steps 0.25 * 60 + 3 = 18 frames.
  FinishAnimations();
  ASSERT_TRUE(alpha->IsActive());

  // The hide only starts here and the screen stays active until its clip ends. The show in the
  // same call sees an active screen and does nothing, so once the hide finishes nothing brings the
  // screen back.
  manager.ShowScreen<AlphaScreen>();
  EXPECT_TRUE(alpha->IsActive()) << "the hide animation is still running, so Show did nothing";
  // Input is cut off as soon as the hide starts, while the screen can still be seen.
  EXPECT_FALSE(alpha->Raycaster()->Enabled());
  FinishAnimations();
  EXPECT_FALSE(alpha->IsActive());
  EXPECT_EQ(manager.GetCurrentScreen<AlphaScreen>(), alpha);
}

TEST_F(ScreensManagerTest, PopupAlreadyShownIsNotInitializedOrShownAgain) {
  MakeTemplate<FirstPopup>();
  ScreensManager& manager = MakeManager({{"screens", TemplateRefs({"FirstPopup"})}});
  auto first = std::make_shared<ScreenBaseShowInfo>();
  FirstPopup* popup = manager.ShowPopup<FirstPopup>(first);
  ASSERT_NE(popup, nullptr);
  trace.clear();

  // The new data object is dropped: the popup keeps the data of its first show, and the empty
  // trace proves that its parts were neither initialized nor shown again.
  EXPECT_EQ(manager.ShowPopup<FirstPopup>(std::make_shared<ScreenBaseShowInfo>()), popup);
  EXPECT_EQ(popup->ShowData(), first);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(manager.ShowedPopups().size(), 1u);
}

TEST_F(ScreensManagerTest, PopupsStackOnTopAndHideByTypeOrInstance) {
  MakeTemplate<AlphaScreen>();
  MakeTemplate<FirstPopup>();
  MakeTemplate<SecondPopup>();
  ScreensManager& manager =
      MakeManager({{"screens", TemplateRefs({"AlphaScreen", "FirstPopup", "SecondPopup"})}});
  // The popup is made before the screen, so plain creation order would put AlphaScreen above it.
  FirstPopup* first = manager.ShowPopup<FirstPopup>();
  AlphaScreen* alpha = manager.ShowScreen<AlphaScreen>();
  SecondPopup* second = manager.ShowPopup<SecondPopup>();
  EXPECT_GT(SiblingIndex(first), SiblingIndex(alpha)) << "a screen made later stays below";
  EXPECT_GT(SiblingIndex(second), SiblingIndex(first));
  EXPECT_EQ(manager.ShowedPopups(), (std::vector<PopupBase*>{first, second}));
  // AlphaScreen is listed and already shown, so the null comes from its class and not from a
  // failed lookup.
  EXPECT_EQ(manager.ShowPopup<AlphaScreen>(), nullptr) << "a screen is no popup";

  // Hides the lower popup first: removal does not depend on being on top of the stack.
  manager.HidePopup<FirstPopup>();
  manager.HidePopup(second, nullptr);
  manager.HidePopup(second, nullptr);  // not shown any more: ignored
  EXPECT_FALSE(first->IsActive());
  EXPECT_FALSE(second->IsActive());
  EXPECT_TRUE(manager.ShowedPopups().empty());
  EXPECT_TRUE(alpha->IsActive());
}

TEST_F(ScreensManagerTest, AnyHideTakesTheUiBlockerAway) {
  MakeTemplate<AlphaScreen>();
  MakeTemplate<FirstPopup>();
  MakeTemplate<UiBlocker>();
  ScreensManager& manager = MakeManager({{"screens", TemplateRefs({"AlphaScreen", "FirstPopup"})},
                                         {"uiBlockerTemplate", TemplateRef("UiBlocker")}});
  // The blocker is not in the "screens" list, yet GetScreen finds it, because the manager made it
  // from uiBlockerTemplate.
  auto* blocker = manager.GetScreen<UiBlocker>();
  ASSERT_NE(blocker, nullptr) << "the blocker is made with the manager";

  // Every way of hiding that must also remove the blocker. A new one belongs in this table; the
  // name is printed when its round fails.
  const std::vector<std::pair<const char*, std::function<void()>>> hides = {
      {"current screen", [&] { manager.HideCurrentScreen(); }},
      {"screen by type", [&] { manager.HideScreen<AlphaScreen>(); }},
      {"popup", [&] { manager.HidePopup<FirstPopup>(); }},
      {"unblock", [&] { manager.UnBlockUi(); }},
  };
  for (const auto& [name, hide] : hides) {
    // Shows everything again in each round, since the round before has hidden some of it.
    manager.ShowScreen<AlphaScreen>();
    manager.ShowPopup<FirstPopup>();
    manager.BlockUi();
    ASSERT_TRUE(blocker->IsActive()) << name;
    // The blocker is kept in the popup list like any popup, and the last place means it covers
    // FirstPopup.
    EXPECT_EQ(manager.ShowedPopups().back(), blocker) << name;
    hide();
    EXPECT_FALSE(blocker->IsActive()) << name;
    // Takes the popup away for the next round. In the "popup" round it is already hidden, and the
    // call finds nothing to do.
    manager.HidePopup<FirstPopup>();
  }
}

TEST_F(ScreensManagerTest, WithoutBlockerTemplateBlockingDoesNothing) {
  MakeTemplate<AlphaScreen>();
  ScreensManager& manager = MakeManager({{"screens", TemplateRefs({"AlphaScreen"})}});
  // No uiBlockerTemplate is given, so there is no blocker to show. Callers may block and unblock
  // without asking first.
  manager.BlockUi();
  manager.UnBlockUi();
  EXPECT_TRUE(manager.ShowedPopups().empty());
}

TEST_F(ScreensManagerTest, UniversalScreenComesWithListedScreensWithoutAnimation) {
  MakeTemplate<AlphaScreen>();
  MakeTemplate<BetaScreen>();
  // The header gets an animator on purpose: without one, the trigger checks below would have
  // nothing to look at.
  HeaderScreen* headerTemplate = MakeTemplate<HeaderScreen>(Animation::WithNotifiers);
  (void)headerTemplate;
  ScreensManager& manager =
      MakeManager({{"screens", TemplateRefs({"AlphaScreen", "BetaScreen"})},
                   {"universalScreenTemplate", TemplateRef("HeaderScreen")},
                   {"screensWithUniversalScreen", TemplateRefs({"AlphaScreen"})}});
  auto* header = manager.GetUniversalScreen<HeaderScreen>();
  ASSERT_NE(header, nullptr);
  EXPECT_FALSE(header->IsActive());
  EXPECT_EQ(manager.GetUniversalScreen<AlphaScreen>(), nullptr);

  // BetaScreen is not in screensWithUniversalScreen, so the header stays hidden.
  manager.ShowScreen<BetaScreen>();
  EXPECT_FALSE(header->IsActive());

  AlphaScreen* alpha = manager.ShowScreen<AlphaScreen>();
  EXPECT_TRUE(header->IsActive());
  // No frame is stepped between the show and this check, so a trigger set by the show would not
  // have been used up by the animator.
  EXPECT_FALSE(header->FirstAnimator()->IsTriggerSet("Show"));
  EXPECT_GT(SiblingIndex(header), SiblingIndex(alpha));

  manager.HideCurrentScreen();
  EXPECT_FALSE(header->IsActive()) << "hidden at once, without its hide animation";
  EXPECT_FALSE(header->FirstAnimator()->IsTriggerSet("Hide"));
}

TEST_F(ScreensManagerTest, OnlyTheTopPopupIsMovedAboveTheUniversalScreen) {
  MakeTemplate<AlphaScreen>();
  MakeTemplate<HeaderScreen>();
  MakeTemplate<FirstPopup>();
  MakeTemplate<SecondPopup>();
  MakeTemplate<ThirdPopup>();
  MakeTemplate<ListedPopup>();
  ScreensManager& manager = MakeManager(
      {{"screens",
        TemplateRefs({"AlphaScreen", "FirstPopup", "SecondPopup", "ThirdPopup", "ListedPopup"})},
       {"universalScreenTemplate", TemplateRef("HeaderScreen")},
       {"screensWithUniversalScreen", TemplateRefs({"AlphaScreen", "ListedPopup"})}});
  auto* header = manager.GetUniversalScreen<HeaderScreen>();
  manager.ShowScreen<AlphaScreen>();
  FirstPopup* first = manager.ShowPopup<FirstPopup>();
  SecondPopup* second = manager.ShowPopup<SecondPopup>();
  // Showing and hiding a third popup makes SecondPopup the top one through a removal. The expected
  // order is then FirstPopup, header, SecondPopup: the header covers the lower popup but not the
  // top one.
  manager.ShowPopup<ThirdPopup>();
  manager.HidePopup<ThirdPopup>();
  EXPECT_LT(SiblingIndex(first), SiblingIndex(header));
  EXPECT_GT(SiblingIndex(second), SiblingIndex(header));

  // Being listed outweighs being on top: the header belongs with this popup and so is placed above
  // it.
  ListedPopup* listed = manager.ShowPopup<ListedPopup>();
  EXPECT_LT(SiblingIndex(listed), SiblingIndex(header)) << "a listed popup stays below";
  EXPECT_TRUE(header->IsActive());
}

TEST_F(ScreensManagerTest, CloseButtonHidesItsPopupThroughTheManager) {
  FirstPopup* popupTemplate = MakeTemplate<FirstPopup>();
  GameObject* close =
      Resources::TemplateScene().CreateGameObject("Close", popupTemplate->transform());
  auto* button = close->AddComponent<Button>();
  // The button reference is set on the template, so the instance must end up with its own copy of
  // the button; that copy is looked up and clicked below.
  popupTemplate->SetCloseButtons({button});
  ScreensManager& manager = MakeManager({{"screens", TemplateRefs({"FirstPopup"})}});
  FirstPopup* popup = manager.ShowPopup<FirstPopup>();
  Button* copy = popup->transform()->Find("Close")->gameObject()->GetComponent<Button>();

  copy->onClick.Invoke();
  EXPECT_FALSE(popup->IsActive());
  EXPECT_TRUE(manager.ShowedPopups().empty());
  // Hiding removes the popup's listener. If it stayed, every new show would add one more to the
  // same button.
  EXPECT_EQ(copy->onClick.Count(), 0u);

  manager.ShowPopup<FirstPopup>();
  // Calls Show on the popup itself, past the manager's own check for popups already shown, so the
  // popup has to guard against the repeat.
  manager.GetScreen<FirstPopup>()->Show();  // a second Show adds no second listener
  EXPECT_EQ(copy->onClick.Count(), 1u);
}

TEST_F(ScreensManagerTest, ExampleScreenCloseButtonAsksForTheHubScreen) {
  TypeRegistry::Global().RegisterComponent<ExampleScreen>("ExampleScreen");
  ExampleScreen* exampleTemplate = MakeTemplate<ExampleScreen>();
  auto* button = Resources::TemplateScene()
                     .CreateGameObject("Close", exampleTemplate->transform())
                     ->AddComponent<Button>();
  exampleTemplate->SetCloseButton(button);
  ScreensManager& manager = MakeManager({{"screens", TemplateRefs({"ExampleScreen"})}});
  ExampleScreen* example = manager.ShowScreen<ExampleScreen>();

  LogCapture log;
  example->transform()->Find("Close")->gameObject()->GetComponent<Button>()->onClick.Invoke();
  // No template exists for the hub screen, so the error is the proof that the click asked for it.
  // As with any unknown screen, the current one is hidden all the same.
  EXPECT_TRUE(log.ContainsError("Can't find screen MonetizationUiScreen"));
  EXPECT_FALSE(example->IsActive());
}
