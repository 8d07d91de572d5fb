#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/monetization_hub_entry.h"

// A button of the hub, made from a template for each entry: shows the entry's label and
// colour and opens its screen when clicked.
class MonetizationHubButton : public platform::Component {
 public:
  void Setup(const MonetizationHubEntry& entry);
  const std::string& ScreenName() const { return _screenName; }

  void OnEnable() override;
  void OnDisable() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("_button", &MonetizationHubButton::_button)
        .Field("_background", &MonetizationHubButton::_background)
        .Field("_label", &MonetizationHubButton::_label);
  }

 private:
  void OnClicked();

  platform::Ref<platform::Button> _button;
  platform::Ref<platform::Image> _background;
  platform::Ref<platform::Text> _label;
  std::string _screenName;
};
