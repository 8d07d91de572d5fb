#pragma once

#include "platform/scene/component.h"

// What the phone's back button (Escape on a desktop) does to the game's screens: it closes
// the top popup; with none, it asks whether to quit on the menu and pauses a run on the game
// screen (until the run has ended). While the UI is blocked (coins flying into the header) it does
// nothing, as a touch would do nothing.
class BackButtonHandler final : public platform::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  template <class F>
  static void Reflect(F&) {}

 private:
  void OnBackButton();
};
