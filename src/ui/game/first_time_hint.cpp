#include "ui/game/first_time_hint.h"

#include "platform/engine/time.h"
#include "platform/scene/game_object.h"
#include "platform/storage/storage_system.h"

void FirstTimeHint::Create() {
  if (_hint) _hint->SetActive(false);
}

void FirstTimeHint::Show() {
  if (!_hint || _shownKey.empty()) return;
  platform::PreferencesStore& preferences = platform::StorageSystem::Get().Preferences();
  if (preferences.GetInt(_shownKey, 0) != 0) return;
  preferences.SetInt(_shownKey, 1);
  _hint->SetActive(true);
  _hideAt = platform::Time::UnscaledTime() + _showDuration;
}

void FirstTimeHint::Hide() {
  if (_hint) _hint->SetActive(false);
}

void FirstTimeHint::Update() {
  if (_hint && _hint->ActiveSelf() && platform::Time::UnscaledTime() >= _hideAt) {
    _hint->SetActive(false);
  }
}
