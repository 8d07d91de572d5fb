/*
 * Arms a button for claiming and fades it in after a delay. Show adds the click handler, sets the
 * alpha to zero and schedules a delayed call that starts the fade; Hide cancels both and removes
 * the handlers again. The tokens kept in clickCallbacks tie the two together, so Hide removes only
 * what Show added.
 */
#include "features/reward_popups/claim_reward_button.h"

#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_system.h"

void ClaimRewardButton::Awake() {
  if (!claimButton) claimButton = gameObject()->GetComponent<platform::Button>();
  if (!canvasGroup) canvasGroup = gameObject()->GetComponent<platform::CanvasGroup>();
  // References left unset fall back to this object's own components, and the spawn point to its
  // own transform.
  if (!currencySpawnPoint) currencySpawnPoint = transform();
}

void ClaimRewardButton::Show(std::function<void()> handler, const std::string& buttonText) {
  // Stops a delay or fade left from an earlier Show, which would otherwise keep changing the alpha
  // reset below.
  StopAll();
  platform::CanvasGroup* group = canvasGroup.Get();
  if (group) group->SetAlpha(0.0f);
  if (claimButton) claimButton->SetInteractable(true);
  if (claimButton && handler) clickCallbacks.push_back(claimButton->onClick.Add(std::move(handler)));
  if (!buttonText.empty() && text) text->SetText(buttonText);
  // Without a canvas group there is nothing to fade, and the button is already armed by now.
  if (!group) return;
  // With the default values the fade starts 1.0 s after Show and ends 0.4 s later, so full alpha
  // comes at about 1.4 s.
  delayCall = platform::Engine::Current()
                  .GetSystem<platform::TweenSystem>()
                  .DelayedCall(delayToShowButton,
                               [this, group] {
                                 // The delay has fired, so its handle is dropped and from here
                                 // StopAll has only the fade to kill.
                                 delayCall = {};
                                 activeBlend = platform::Engine::Current()
                                                   .GetSystem<platform::TweenSystem>()
                                                   .To([group] { return group->Alpha(); },
                                                       [group](float a) { group->SetAlpha(a); },
                                                       1.0f, buttonShowDuration)
                                                   .SetUnscaledTime()
                                                   .SetTarget(group);
                               })
                  .SetUnscaledTime()
                  .SetTarget(this);
}

void ClaimRewardButton::Hide() {
  StopAll();
  if (claimButton) {
    for (platform::EventToken token : clickCallbacks) claimButton->onClick.Remove(token);
    // Greyed out, so a claimed button does not look as if it could still be pressed.
    claimButton->SetInteractable(false);
  }
  clickCallbacks.clear();
}

void ClaimRewardButton::SimulateClick() {
  // Raises the click event directly, without checking here whether the button is interactable or
  // visible.
  if (claimButton) claimButton->onClick.Invoke();
}

void ClaimRewardButton::StopAll() {
  // The first Show gets here with both handles still empty.
  activeBlend.Kill();
  activeBlend = {};
  delayCall.Kill();
  delayCall = {};
}

platform::Transform* ClaimRewardButton::CurrencyPoint() const {
  return currencySpawnPoint ? currencySpawnPoint.Get() : nullptr;
}
