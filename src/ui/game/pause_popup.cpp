#include "ui/game/pause_popup.h"

#include "game/levels_manager.h"
#include "game/time_manager.h"
#include "ui/framework/button_clicks.h"
#include "ui/framework/screens_manager.h"

void PausePopup::Show() {
  const bool wasShown = IsActive();
  PopupBase::Show();
  ButtonClicks::Listen(_menuButton.Get(), this, &PausePopup::OnMenuClicked);
  if (wasShown || _holdsTime) return;
  TimeManager& time = TimeManager::Instance();
  time.StopAll();
  _resumeTimeScale = time.CurrentValue();
  time.Set(0.0f);
  _holdsTime = true;
}

void PausePopup::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  PopupBase::Hide(std::move(data));
  ButtonClicks::StopListening(_menuButton.Get(), this, &PausePopup::OnMenuClicked);
  if (!_holdsTime) return;
  _holdsTime = false;
  TimeManager::Instance().Set(_resumeTimeScale);
}

void PausePopup::OnMenuClicked() {
  ClosePopup();
  // A hint or slow motion may have held time below 1; the menu runs at normal speed.
  TimeManager::Instance().SetDefaultImmediate();
  LevelsManager::Instance().CreateLevel();
}
