/*
 * Checks which object a press and release at a screen point reach, and which notifications follow.
 * A test builds canvases with overlapping elements, injects pointer input and steps a frame so
 * that it is handled, then compares click counters or a journal of hook calls. Counters and
 * journals are locals of the test, filled through pointers or references, and they add up as the
 * test goes on, so a later expectation includes earlier clicks. Several tests change one property
 * between two clicks at the same point, so a different receiver can only come from that change.
 */
#include <string>
#include <vector>

#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

// Writes every pointer notification its object receives as "<object>.<hook>".
class PointerJournal : public Component, public IPointerHandler {
 public:
  // Must be set before the first pointer event arrives, because Note() dereferences it unchecked.
  // Several objects can share one journal, which then also records the order between them.
  std::vector<std::string>* journal = nullptr;
  void OnPointerDown(const PointerEventData&) override { Note("down"); }
  void OnPointerUp(const PointerEventData&) override { Note("up"); }
  void OnPointerClick(const PointerEventData&) override { Note("click"); }

 private:
  void Note(const char* hook) { journal->push_back(gameObject()->Name() + "." + hook); }
};

// Hears the notifications without claiming them.
class Bystander : public Component {
 public:
  int clicks = 0;
  // The class does not derive from IPointerHandler, so its presence alone does not make an object
  // the receiver of a press. It counts only when something else on the object does.
  void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

TEST_F(UITest, AClickReachesOnlyTheTopmostButtonBySiblingOrder) {
  GameObject* canvas = MakeCanvas("Canvas");
  int below = 0, above = 0;
  // On the x axis First spans 400 to 600 and Second 450 to 650, so the screen centre at 500 lies
  // inside both and sibling order alone decides.
  Button* first = MakeButton("First", canvas, {0, 0}, {200, 200}, &below);
  MakeButton("Second", canvas, {50, 0}, {200, 200}, &above);  // overlaps, drawn later

  Click(kCenter);
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);

  first->transform()->SetAsLastSibling();
  Click(kCenter);
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 1);

  // x = 410 is inside First (400 to 600) but left of Second (450 to 650).
  Click({kCenter.x - 90, kCenter.y});  // only the first one is there
  EXPECT_EQ(below, 2);
}

TEST_F(UITest, HigherSortingOrderCanvasesTakeThePointerFirst) {
  GameObject* popup = MakeCanvas("Popup", 10);
  GameObject* screen = MakeCanvas("Screen", 0);  // created later, still below
  int popupClicks = 0, screenClicks = 0;
  MakeButton("Close", popup, {0, 0}, {100, 100}, &popupClicks);
  MakeButton("Play", screen, {0, 0}, {400, 400}, &screenClicks);

  Click(kCenter);
  EXPECT_EQ(popupClicks, 1);
  EXPECT_EQ(screenClicks, 0);

  // Now below Screen's 0, so the same click goes to the larger Play button although nothing has
  // moved.
  popup->GetComponent<Canvas>()->SetSortingOrder(-1);
  Click(kCenter);
  EXPECT_EQ(screenClicks, 1);
  EXPECT_EQ(popupClicks, 1);
}

// A button on an upper canvas over a button on a lower one: what lets the press through.
TEST_F(UITest, HiddenOrNonBlockingLayersLetThePointerThrough) {
  struct Case {
    const char* name;
    void (*block)(GameObject& topCanvas, Button& topButton);
    // The two flags are separate because a layer may swallow the press: with a non-interactable
    // group neither button fires.
    bool reachesLower;
    bool upperFires = false;
  };
  const std::vector<Case> cases = {
      {"nothing changed", [](GameObject&, Button&) {}, false, true},
      {"canvas disabled",
       [](GameObject& c, Button&) { c.GetComponent<Canvas>()->SetEnabled(false); }, true},
      {"ray caster disabled",
       [](GameObject& c, Button&) { c.GetComponent<GraphicRaycaster>()->SetEnabled(false); }, true},
      {"group does not block raycasts",
       [](GameObject& c, Button&) { c.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
       true},
      {"image is no raycast target",
       [](GameObject&, Button& b) { b.Image()->SetRaycastTarget(false); }, true},
      {"object inactive", [](GameObject&, Button& b) { b.gameObject()->SetActive(false); }, true},
      {"group not interactable: still blocks",
       [](GameObject& c, Button&) { c.AddComponent<CanvasGroup>()->SetInteractable(false); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* lowerCanvas = MakeCanvas("Lower", 0);
    GameObject* upperCanvas = MakeCanvas("Upper", 1);
    int lower = 0, upper = 0;
    MakeButton("LowerButton", lowerCanvas, {0, 0}, {300, 300}, &lower);
    Button* top = MakeButton("UpperButton", upperCanvas, {0, 0}, {300, 300}, &upper);
    // Applied after both buttons exist, so a case can alter the finished upper layer, either the
    // whole canvas or just its button.
    c.block(*upperCanvas, *top);

    Click(kCenter);
    EXPECT_EQ(lower, c.reachesLower ? 1 : 0);
    EXPECT_EQ(upper, c.upperFires ? 1 : 0);
    // All cases share one engine and use the same screen area. Without this clean-up, the next
    // case's click could meet canvases left over from this one.
    Destroy(lowerCanvas);
    Destroy(upperCanvas);
    engine.StepFrames(1);
  }
}

TEST_F(UITest, ANestedCanvasNeedsItsOwnRayCaster) {
  GameObject* root = MakeCanvas("Root");
  int rootClicks = 0, screenClicks = 0;
  MakeButton("Back", root, {0, 0}, {400, 400}, &rootClicks);
  // The third argument leaves out the ray caster and the last one makes this canvas a child of
  // Root. The first click therefore shows that Root's own ray caster does not cover the graphics
  // of a nested canvas.
  GameObject* screen = MakeCanvas("Screen", 0, false, root->transform());
  MakeButton("Start", screen, {0, 0}, {100, 100}, &screenClicks);

  Click(kCenter);  // the screen's graphics are not reachable: the press lands on Back
  EXPECT_EQ(rootClicks, 1);
  EXPECT_EQ(screenClicks, 0);

  screen->AddComponent<GraphicRaycaster>();
  Click(kCenter);
  EXPECT_EQ(screenClicks, 1);
  EXPECT_EQ(rootClicks, 1);
}

TEST_F(UITest, AClickNeedsTheReleaseOverThePressedObject) {
  GameObject* canvas = MakeCanvas("Canvas");
  std::vector<std::string> journal;
  // On the x axis A covers 200 to 400 and B covers 600 to 800, leaving a gap between them, so each
  // point used below lies over one image or none.
  for (auto [name, x] : {std::pair{"A", -200.0f}, std::pair{"B", 200.0f}}) {
    MakeImage(name, canvas, {x, 0}, {200, 200})
        ->gameObject()
        ->AddComponent<PointerJournal>()
        ->journal = &journal;
  }
  Vector2 overA{kCenter.x - 200, kCenter.y}, overB{kCenter.x + 200, kCenter.y};

  // The release is reported to the object that took the press, not to the one under the pointer: A
  // hears "up" and B's journal stays empty. The click is added only when both points are over the
  // same object, and it comes after "up".
  Press(overA, overB);     // dragged off onto another element
  Press(overA, {10, 10});  // released over nothing
  Press(overB, overB);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.down", "A.up", "A.down", "A.up", "B.down", "B.up",
                                               "B.click"}));
}

TEST_F(UITest, APressClimbsFromTheHitGraphicToTheNearestHandler) {
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button* button = MakeButton("Button", canvas, {0, 0}, {300, 100}, &clicks);
  auto* bystander = button->gameObject()->AddComponent<Bystander>();
  // The label is a child drawn over the middle of the button, so it is the graphic under the click
  // although it has no handler of its own.
  Text* label = MakeRect("Label", button->gameObject(), {0, 0}, {200, 50})
                    ->gameObject()
                    ->AddComponent<Text>();
  label->SetText("Play");

  Click(kCenter);  // the label is hit; the button's object takes the press
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(bystander->clicks, 1);  // every component of that object hears it

  // Bystander stays enabled on the same object, yet its count stays at 1. A component that is no
  // handler cannot make the object take the press, and a disabled handler does not count.
  button->SetEnabled(false);  // no handler left on the way up: nobody is notified
  Click(kCenter);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(bystander->clicks, 1);
}

TEST_F(UITest, APressOnNoGraphicIsReportedAndPositionsAreTracked) {
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  MakeButton("Button", canvas, {0, 0}, {100, 100}, &clicks);
  std::vector<Vector2> missed;
  ui.onPointerDownOutsideUI.Add([&](const PointerEventData& d) { missed.push_back(d.position); });

  // (10, 20) is far outside the button, which spans (450, 950) to (550, 1050). The move is
  // injected before the frame runs, so the callback must report the position of the press itself,
  // not the latest one.
  ui.InjectPointerDown({10, 20});
  ui.InjectPointerMove({30, 40});
  engine.StepFrames(1);
  EXPECT_TRUE(ui.IsPointerDown());
  EXPECT_EQ(ui.PointerPosition(), Vector2(30, 40));
  ui.InjectPointerUp({30, 40});
  Click(kCenter);
  // Holds a single entry: the later click at the centre hit the button and must not be reported as
  // outside the UI.
  EXPECT_EQ(missed, std::vector<Vector2>{Vector2(10, 20)});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ui.IsPointerDown());
}

TEST_F(UITest, ASecondPressWithoutReleaseEndsTheFirstWithoutAClick) {
  GameObject* canvas = MakeCanvas("Canvas");
  std::vector<std::string> journal;
  MakeImage("A", canvas, {0, 0}, {200, 200})
      ->gameObject()
      ->AddComponent<PointerJournal>()
      ->journal = &journal;
  ui.InjectPointerDown(kCenter);
  // No release came for the first press, so this one ends it: A gets "up" without "click", then a
  // new "down". Only the second press, properly released, earns the click.
  ui.InjectPointerDown(kCenter);
  ui.InjectPointerUp(kCenter);
  engine.StepFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.down", "A.up", "A.down", "A.up", "A.click"}));
}

TEST_F(UITest, AButtonDisabledByItsGroupTakesThePressButDoesNotFire) {
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button* button = MakeButton("Button", canvas, {0, 0}, {100, 100}, &clicks);
  // The group sits on the button's own object, so a group affects its own object and not just the
  // children below it.
  auto* group = button->gameObject()->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  EXPECT_FALSE(button->IsInteractable());
  Click(kCenter);
  EXPECT_EQ(clicks, 0);

  group->SetEnabled(false);  // a disabled group has no say
  EXPECT_TRUE(button->IsInteractable());
  // The button's own flag is enough to stop it even while the group is disabled. Both must allow
  // interaction before a click fires.
  button->SetInteractable(false);
  Click(kCenter);
  EXPECT_EQ(clicks, 0);
  button->SetInteractable(true);
  Click(kCenter);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, ScaledAndRotatedElementsAreHitWhereTheyAreDrawn) {
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button* button = MakeButton("Bar", canvas, {0, 0}, {300, 40}, &clicks);
  // The 300 x 40 bar now covers x 480 to 520 and y 850 to 1150. The click 140 above the centre
  // lands on it, while the one 140 to the right misses.
  button->transform()->SetLocalEulerAngles({0, 0, 90});
  Click({kCenter.x, kCenter.y + 140});
  Click({kCenter.x + 140, kCenter.y});
  EXPECT_EQ(clicks, 1);

  // With zero width and height nothing is drawn, so even a click exactly on the pivot must miss.
  button->transform()->SetLocalScale({0, 0, 1});
  Click(kCenter);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
