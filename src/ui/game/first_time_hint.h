#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "ui/framework/i_screen_component.h"

// A short explanation shown once ever: the first time its screen shows, _hint is shown for
// _showDuration real seconds; the preferences key _shownKey remembers it across runs. At
// every other show the hint stays hidden.
class FirstTimeHint final : public platform::Component, public IScreenComponent {
 public:
  void Create() override;
  void Initialize(std::shared_ptr<ScreenBaseShowInfo>) override {}
  void Show() override;
  void Hide() override;
  void Update() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("_hint", &FirstTimeHint::_hint)
        .Field("_shownKey", &FirstTimeHint::_shownKey)
        .Field("_showDuration", &FirstTimeHint::_showDuration);
  }

 private:
  platform::Ref<platform::GameObject> _hint;
  std::string _shownKey;
  float _showDuration = 3.0f;
  double _hideAt = 0.0;
};
