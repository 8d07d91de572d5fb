/*
 * Checks button events and toggles by clicking at the screen centre, where the controls lie, and
 * counting what the listeners hear. It also separates toggle changes that notify from those that
 * do not.
 */
#include <vector>

#include "platform/ui/toggle.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

struct ClickCounter {
  int clicks = 0;
  void OnClick() { ++clicks; }
};

TEST_F(UITest, ButtonListenersAreAddedAndRemovedByBindingOrToken) {
  Button* button = MakeButton("Button", MakeCanvas("Canvas"), {0, 0}, {100, 100});
  ClickCounter member;
  int lambdaClicks = 0;
  button->onClick.Add(&member, &ClickCounter::OnClick);
  button->onClick.Add(&member, &ClickCounter::OnClick);  // twice: heard twice
  // Two lambdas cannot be compared, so removing one takes the token returned here.
  EventToken token = button->onClick.Add([&] { ++lambdaClicks; });

  Click(kCenter);
  EXPECT_EQ(member.clicks, 2);
  EXPECT_EQ(lambdaClicks, 1);

  button->onClick.Remove(&member, &ClickCounter::OnClick);  // one occurrence
  button->onClick.Remove(token);
  Click(kCenter);
  // One of the two bindings is left, so this click adds one to the earlier 2.
  EXPECT_EQ(member.clicks, 3);
  EXPECT_EQ(lambdaClicks, 1);
}

TEST_F(UITest, ATogglesClickFlipsItAndShowsTheCheckWhileOn) {
  GameObject* canvas = MakeCanvas("Canvas");
  Image* box = MakeImage("Sound", canvas, {0, 0}, {100, 100});
  auto* toggle = box->gameObject()->AddComponent<Toggle>();
  Image* check = MakeImage("Check", box->gameObject(), {0, 0}, {60, 60});
  // The check lies on top of the box and would otherwise be in the pointer's way.
  check->SetRaycastTarget(false);
  toggle->SetCheckGraphic(check);
  std::vector<bool> heard;
  toggle->onValueChanged.Add([&](bool on) { heard.push_back(on); });
  // Setting the graphic applies the current state at once, so it hides while the toggle is off.
  EXPECT_FALSE(check->Enabled());

  Click(kCenter);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(check->Enabled());
  Click(kCenter);
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));

  // Changes the state and the check mark silently; heard therefore still holds two entries at the
  // end.
  toggle->SetIsOnWithoutNotify(true);
  toggle->SetIsOn(true);  // no change, no notification
  EXPECT_TRUE(check->Enabled());
  toggle->SetInteractable(false);
  Click(kCenter);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
