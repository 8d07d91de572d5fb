/*
 * Runs the income offer: Show and Hide attach and detach the two button handlers, and the handlers
 * pass clicks on as events. SetPopUp writes the amount and starts a routine that brings in the
 * plain collect after a delay.
 */
#include "features/idle/idle_pop_up.h"

#include <algorithm>

#include "platform/engine/time.h"
#include "ui/framework/button_clicks.h"

void IdlePopUp::Show() {
  PopupBase::Show();
  ButtonClicks::Listen(collectButton.Get(), this, &IdlePopUp::OnCollectClicked);
  ButtonClicks::Listen(collectIncreaseButton.Get(), this, &IdlePopUp::OnCollectIncreaseClicked);
}

void IdlePopUp::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  PopupBase::Hide(std::move(data));
  ButtonClicks::StopListening(collectButton.Get(), this, &IdlePopUp::OnCollectClicked);
  ButtonClicks::StopListening(collectIncreaseButton.Get(), this,
                              &IdlePopUp::OnCollectIncreaseClicked);
}

void IdlePopUp::SetPopUp(int income) {
  if (platform::Text* text = incomeText.Get()) text->SetText("+ " + std::to_string(income));
  // Ends a reveal left from an earlier call, as two routines would both write the group's alpha.
  StopRoutine(reveal_);
  if (platform::CanvasGroup* group = noThanksButtonCanvasGroup.Get()) {
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
  }
  reveal_ = StartRoutine(RevealCollect());
}

platform::Routine IdlePopUp::RevealCollect() {
  co_await platform::WaitSeconds{beforeShowTime};
  platform::CanvasGroup* group = noThanksButtonCanvasGroup.Get();
  if (!group) co_return;
  group->SetInteractable(true);
  group->SetBlocksRaycasts(true);
  float remaining = showTime;
  while (remaining > 0.0f) {
    remaining -= platform::Time::DeltaTime();
    // With showTime 1 and a 0.25 s frame, remaining is 0.75 and alpha 0.25; the last step can pass
    // zero, hence the clamp.
    const float alpha = showTime > 0.0f ? 1.0f - remaining / showTime : 1.0f;
    group->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
    co_await platform::NextFrame{};
  }
  group->SetAlpha(1.0f);
}
