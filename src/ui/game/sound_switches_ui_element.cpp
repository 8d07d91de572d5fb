#include "ui/game/sound_switches_ui_element.h"

#include "audio/sound_manager.h"
#include "localization/localized_text.h"
#include "ui/framework/button_clicks.h"

using MonetizationFramework::SoundManager::SoundManager;

void SoundSwitchesUiElement::Show() {
  ButtonClicks::Listen(_soundButton.Get(), this, &SoundSwitchesUiElement::OnSoundClicked);
  ButtonClicks::Listen(_musicButton.Get(), this, &SoundSwitchesUiElement::OnMusicClicked);
  Refresh();
}

void SoundSwitchesUiElement::Hide() {
  ButtonClicks::StopListening(_soundButton.Get(), this, &SoundSwitchesUiElement::OnSoundClicked);
  ButtonClicks::StopListening(_musicButton.Get(), this, &SoundSwitchesUiElement::OnMusicClicked);
}

void SoundSwitchesUiElement::Refresh() {
  SoundManager& sound = SoundManager::Instance();
  // The composed label ("SOUND OFF") is the localization key.
  using MonetizationFramework::Localization::LocalizedText;
  LocalizedText::Show(_soundText.Get(), Label(_soundTextFormat, sound.IsSfxEnabled()));
  LocalizedText::Show(_musicText.Get(), Label(_musicTextFormat, sound.IsAudioEnabled()));
}

void SoundSwitchesUiElement::OnSoundClicked() {
  SoundManager::Instance().SwitchSfxAvailability();
  Refresh();
}

void SoundSwitchesUiElement::OnMusicClicked() {
  SoundManager::Instance().SwitchAudioAvailability();
  Refresh();
}

std::string SoundSwitchesUiElement::Label(const std::string& format, bool on) const {
  std::string label = format;
  const size_t at = label.find("{0}");
  if (at != std::string::npos) label.replace(at, 3, on ? _onText : _offText);
  return label;
}
