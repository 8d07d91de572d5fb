#include "features/chest_room/chest_room_rewarded_panel.h"

#include <algorithm>

#include "platform/engine/time.h"
#include "platform/scene/game_object.h"

void ChestRoomRewardedPanel::Start() {
  if (rewardedKeysButton) rewardedKeysButton->onClick.Add(this, &ChestRoomRewardedPanel::OnRewardedKeys);
  if (noThanksButton) noThanksButton->onClick.Add(this, &ChestRoomRewardedPanel::OnNoThanks);
}

void ChestRoomRewardedPanel::OnDestroy() {
  if (rewardedKeysButton) rewardedKeysButton->onClick.Remove(this, &ChestRoomRewardedPanel::OnRewardedKeys);
  if (noThanksButton) noThanksButton->onClick.Remove(this, &ChestRoomRewardedPanel::OnNoThanks);
}

void ChestRoomRewardedPanel::EnablePanel() {
  gameObject()->SetActive(true);
  if (noThanksButton) noThanksButton->gameObject()->SetActive(true);
  if (noThanksButtonCanvasGroup) {
    noThanksButtonCanvasGroup->SetAlpha(0.0f);
    noThanksButtonCanvasGroup->SetInteractable(false);
  }
  _waitLeft = beforeShowTime;
  _fadeLeft = showTime;
  _revealing = true;
}

void ChestRoomRewardedPanel::DisablePanel() {
  _revealing = false;
  if (noThanksButton) noThanksButton->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
}

void ChestRoomRewardedPanel::Update() {
  if (!_revealing) return;
  const float dt = platform::Time::DeltaTime();
  if (_waitLeft > 0.0f) {
    _waitLeft -= dt;
    if (_waitLeft > 0.0f) return;
    if (noThanksButtonCanvasGroup) noThanksButtonCanvasGroup->SetInteractable(true);
  }
  _fadeLeft -= dt;
  const float alpha = showTime > 0.0f ? std::clamp(1.0f - _fadeLeft / showTime, 0.0f, 1.0f) : 1.0f;
  if (noThanksButtonCanvasGroup) noThanksButtonCanvasGroup->SetAlpha(alpha);
  if (_fadeLeft <= 0.0f) _revealing = false;
}
