#include "ui/framework/monetization_ui_screen.h"

#include <algorithm>

#include "features/privacy/privacy_policy_manager.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "ui/framework/button_clicks.h"
#include "ui/framework/screens_manager.h"

void MonetizationUiScreen::Create() {
  if (!_buttonTemplate || !_buttonsRoot) {
    platform::Log::Error("MonetizationUiScreen: _buttonTemplate and _buttonsRoot must be set");
  } else {
    const int columns = std::max(1, _columns);
    const float rowWidth = float(columns) * _buttonSize.x + float(columns - 1) * _spacing.x;
    for (size_t i = 0; i < _entries.size(); ++i) {
      auto* button = platform::Engine::Current().GetScene().Instantiate(
          *_buttonTemplate, _buttonsRoot->transform());
      const int column = int(i) % columns, row = int(i) / columns;
      auto* rect = button->gameObject()->GetComponent<platform::RectTransform>();
      if (rect) {
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta(_buttonSize);
        rect->SetAnchoredPosition(
            {-rowWidth / 2 + _buttonSize.x / 2 + float(column) * (_buttonSize.x + _spacing.x),
             -float(row) * (_buttonSize.y + _spacing.y)});
      }
      button->gameObject()->SetName(_entries[i].ScreenName);
      button->Setup(_entries[i]);
    }
  }
  ScreenBase::Create();
  // The privacy service is there from the start; only its example screen runs the check.
  PrivacyPolicyManager::Instance().DummyCall();
}

void MonetizationUiScreen::Show() {
  ScreenBase::Show();
  ButtonClicks::Listen(_backButton.Get(), this, &MonetizationUiScreen::OnBackClicked);
}

void MonetizationUiScreen::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  ScreenBase::Hide(std::move(data));
  ButtonClicks::StopListening(_backButton.Get(), this, &MonetizationUiScreen::OnBackClicked);
}

void MonetizationUiScreen::OnBackClicked() {
  ScreensManager::Instance().ShowScreen(_exitScreenName, nullptr);
}
