#pragma once

#include <string>
#include <vector>

#include "features/daily_missions/daily_mission_screen_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/monetization_base_screen.h"

// The framework's missions screen: the day's missions, one element each in a column, with the
// claim of a complete mission (paid, then replaced by another kind) and the skip of one that
// still counts (after a rewarded ad it is complete). A day that changed while the game ran
// draws its new set when the screen is shown.
class ExampleDailyMissionsScreen : public MonetizationBaseScreen {
 public:
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;
  void OnDestroy() override;

  const std::vector<platform::Ref<DailyMissionScreenElement>>& Elements() const {
    return _elements;
  }

  template <class F>
  static void Reflect(F& f) {
    MonetizationBaseScreen::Reflect(f);
    f.Field("_elementTemplate", &ExampleDailyMissionsScreen::_elementTemplate)
        .Field("_elementsRoot", &ExampleDailyMissionsScreen::_elementsRoot)
        .Field("_rowStep", &ExampleDailyMissionsScreen::_rowStep)
        .Field("_statusText", &ExampleDailyMissionsScreen::_statusText)
        .Field("_noMissionsKey", &ExampleDailyMissionsScreen::_noMissionsKey)
        .Field("_adPlayingKey", &ExampleDailyMissionsScreen::_adPlayingKey);
  }

 private:
  void Listen(bool listen);
  // Shows the active missions, in the manager's order, reusing the elements made so far.
  void Refresh();
  void OnNewMission(DailyMissionBase*) { Refresh(); }
  void OnClaimClicked(DailyMissionScreenElement* element);
  void OnSkipClicked(DailyMissionScreenElement* element);
  void OnSkipAdEnded();

  const DailyMissionScreenElement* _elementTemplate = nullptr;
  platform::Ref<platform::RectTransform> _elementsRoot;
  // From one element's centre to the next one's, downwards.
  float _rowStep = 300.0f;
  platform::Ref<platform::Text> _statusText;
  std::string _noMissionsKey = "COME BACK TOMORROW";
  std::string _adPlayingKey = "WATCHING AD";
  std::vector<platform::Ref<DailyMissionScreenElement>> _elements;
  bool _listening = false;
  bool _adPlaying = false;
};
