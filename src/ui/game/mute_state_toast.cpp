#include "ui/game/mute_state_toast.h"

#include "localization/localized_text.h"
#include "platform/audio/audio_engine_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/scene/game_object.h"

bool MuteStateToast::Muted() {
  return platform::Engine::Current().GetSystem<platform::AudioEngineSystem>().System().IsMuted();
}

void MuteStateToast::Start() {
  _muted = Muted();
  if (_panel) _panel->SetActive(false);
}

void MuteStateToast::Update() {
  const double now = platform::Time::UnscaledTime();
  if (const bool muted = Muted(); muted != _muted) {
    _muted = muted;
    MonetizationFramework::Localization::LocalizedText::Show(_text.Get(),
                                                             muted ? _mutedText : _unmutedText);
    if (_panel) _panel->SetActive(true);
    _hideAt = now + _showDuration;
  } else if (_panel && _panel->ActiveSelf() && now >= _hideAt) {
    _panel->SetActive(false);
  }
}
