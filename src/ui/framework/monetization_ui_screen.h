#pragma once

#include <string>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/monetization_hub_button.h"
#include "ui/framework/monetization_hub_entry.h"
#include "ui/framework/screen_base.h"

// The hub screen: one button per entry, laid out in rows of `_columns` from the top of
// `_buttonsRoot`, each opening its screen or popup; the back button returns to `_exitScreenName`.
// Adding a feature to the hub is one entry in the screen's data (and its screen template in the
// screens manager's list).
class MonetizationUiScreen : public ScreenBase {
 public:
  void Create() override;
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;

  const std::vector<MonetizationHubEntry>& Entries() const { return _entries; }

  template <class F>
  static void Reflect(F& f) {
    ScreenBase::Reflect(f);
    f.Field("_entries", &MonetizationUiScreen::_entries)
        .Field("_buttonTemplate", &MonetizationUiScreen::_buttonTemplate)
        .Field("_buttonsRoot", &MonetizationUiScreen::_buttonsRoot)
        .Field("_columns", &MonetizationUiScreen::_columns)
        .Field("_buttonSize", &MonetizationUiScreen::_buttonSize)
        .Field("_spacing", &MonetizationUiScreen::_spacing)
        .Field("_backButton", &MonetizationUiScreen::_backButton)
        .Field("_exitScreenName", &MonetizationUiScreen::_exitScreenName);
  }

 private:
  void OnBackClicked();

  std::vector<MonetizationHubEntry> _entries;
  const MonetizationHubButton* _buttonTemplate = nullptr;
  platform::Ref<platform::RectTransform> _buttonsRoot;
  int _columns = 2;
  platform::Vector2 _buttonSize{440, 150};
  platform::Vector2 _spacing{40, 36};
  platform::Ref<platform::Button> _backButton;
  std::string _exitScreenName = "MenuScreen";
};
