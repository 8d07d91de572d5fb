#include "ui/game/quit_popup.h"

#include "platform/engine/engine.h"
#include "ui/framework/button_clicks.h"

void QuitPopup::Show() {
  PopupBase::Show();
  ButtonClicks::Listen(_quitButton.Get(), this, &QuitPopup::OnQuitClicked);
}

void QuitPopup::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  PopupBase::Hide(std::move(data));
  ButtonClicks::StopListening(_quitButton.Get(), this, &QuitPopup::OnQuitClicked);
}

void QuitPopup::OnQuitClicked() {
  platform::Engine::Current().RequestQuit();
}
