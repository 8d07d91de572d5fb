#pragma once

#include <string>

#include "core/singletons/singleton_component.h"
#include "ui/framework/screen_base.h"

// The framework's hub: opens its screen and, from there, the framework's example screens and
// feature popups by their class names. Popups open above the hub, so closing one returns to it.
class MonetizationController : public SingletonComponent<MonetizationController> {
 public:
  static constexpr const char* kHubScreenName = "MonetizationUiScreen";

  // Shows the hub screen as the current screen.
  ScreenBase* OpenHub();
  // Opens the screen or popup of that class name; a popup opens above the hub. None (with the
  // screens manager's "Can't find screen" error) when no template has the name.
  ScreenBase* OpenScreen(const std::string& screenName);
};
