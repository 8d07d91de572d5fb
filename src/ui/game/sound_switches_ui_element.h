#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/framework/i_screen_component.h"

// The sound service's two saved switches on a screen: each button flips its switch (effects
// or music) and its label reads the state, "{0}" of the format replaced by the on or off word.
// Labels are read again whenever the screen shows, so every screen with the switches agrees.
class SoundSwitchesUiElement : public platform::Component, public IScreenComponent {
 public:
  void Create() override {}
  void Initialize(std::shared_ptr<ScreenBaseShowInfo>) override {}
  void Show() override;
  void Hide() override;
  void Refresh();

  template <class F>
  static void Reflect(F& f) {
    f.Field("_soundButton", &SoundSwitchesUiElement::_soundButton)
        .Field("_soundText", &SoundSwitchesUiElement::_soundText)
        .Field("_musicButton", &SoundSwitchesUiElement::_musicButton)
        .Field("_musicText", &SoundSwitchesUiElement::_musicText)
        .Field("_soundTextFormat", &SoundSwitchesUiElement::_soundTextFormat)
        .Field("_musicTextFormat", &SoundSwitchesUiElement::_musicTextFormat)
        .Field("_onText", &SoundSwitchesUiElement::_onText)
        .Field("_offText", &SoundSwitchesUiElement::_offText);
  }

 private:
  void OnSoundClicked();
  void OnMusicClicked();
  std::string Label(const std::string& format, bool on) const;

  platform::Ref<platform::Button> _soundButton;
  platform::Ref<platform::Text> _soundText;
  platform::Ref<platform::Button> _musicButton;
  platform::Ref<platform::Text> _musicText;
  std::string _soundTextFormat = "SOUND {0}";
  std::string _musicTextFormat = "MUSIC {0}";
  std::string _onText = "ON";
  std::string _offText = "OFF";
};
