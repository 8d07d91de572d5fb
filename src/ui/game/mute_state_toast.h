#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

// Shows the master mute's new state for a moment whenever it changes (the M key), over every
// screen: _panel is shown with _text reading _mutedText or _unmutedText, and hidden again
// after _showDuration real seconds. The state at the start is not announced.
class MuteStateToast final : public platform::Component {
 public:
  void Start() override;
  void Update() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("_panel", &MuteStateToast::_panel)
        .Field("_text", &MuteStateToast::_text)
        .Field("_mutedText", &MuteStateToast::_mutedText)
        .Field("_unmutedText", &MuteStateToast::_unmutedText)
        .Field("_showDuration", &MuteStateToast::_showDuration);
  }

 private:
  static bool Muted();

  platform::Ref<platform::GameObject> _panel;
  platform::Ref<platform::Text> _text;
  std::string _mutedText = "SOUND MUTED";
  std::string _unmutedText = "SOUND ON";
  float _showDuration = 1.5f;
  bool _muted = false;
  double _hideAt = 0.0;
};
