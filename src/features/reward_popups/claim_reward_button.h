#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

// A claim button that fades in a while after it is shown. It takes clicks from the moment it
// is shown, faded out or not: Hidden (no handlers), Waiting (handlers, alpha 0, fade pending),
// Visible (fading in or faded in).
class ClaimRewardButton : public platform::Component {
 public:
  // Adds `handler` to the button's click (a second Show adds a second one), shows `buttonText`
  // when not empty, and fades the button in after delayToShowButton over buttonShowDuration.
  void Show(std::function<void()> handler, const std::string& buttonText);
  // Removes every handler Show added and greys the button out; the alpha stays where it is.
  void Hide();
  void SimulateClick();
  // Kills the fade without completing it and cancels a pending delay.
  void StopAll();
  // Where coins paid by this button start their flight.
  platform::Transform* CurrencyPoint() const;
  size_t HandlersCount() const { return clickCallbacks.size(); }
  platform::CanvasGroup* Group() const { return canvasGroup.Get(); }

  void Awake() override;
  void OnDestroy() override { StopAll(); }

  template <class F>
  static void Reflect(F& f) {
    f.Field("claimButton", &ClaimRewardButton::claimButton)
        .Field("currencySpawnPoint", &ClaimRewardButton::currencySpawnPoint)
        .Field("delayToShowButton", &ClaimRewardButton::delayToShowButton)
        .Field("buttonShowDuration", &ClaimRewardButton::buttonShowDuration)
        .Field("canvasGroup", &ClaimRewardButton::canvasGroup)
        .Field("text", &ClaimRewardButton::text);
  }

 private:
  platform::Ref<platform::Button> claimButton;
  platform::Ref<platform::Transform> currencySpawnPoint;
  float delayToShowButton = 1.0f;
  float buttonShowDuration = 0.4f;
  platform::Ref<platform::CanvasGroup> canvasGroup;
  platform::Ref<platform::Text> text;
  std::vector<platform::EventToken> clickCallbacks;
  platform::Tween activeBlend;
  platform::Tween delayCall;
};
