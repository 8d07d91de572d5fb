#pragma once

#include <string>

#include "features/progress/example_progress_controller.h"
#include "features/progress/progress_rewards_so.h"
#include "platform/math/vector2.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/monetization_base_screen.h"

// The framework's progress example: one step per reward of its list, a bar that fills as the
// steps are reached, "+1" to add a step and "reset" to start over. A list that cannot work
// keeps the example closed (no buttons; the status says so).
class ExampleProgressScreen : public MonetizationBaseScreen {
 public:
  static constexpr const char* ExampleProgressCounterKey = ExampleProgressController::ProgressKey;

  void Create() override;
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;

  ProgressController* Controller() const { return progressController.Get(); }
  bool IsClosed() const { return _closed; }

  template <class F>
  static void Reflect(F& f) {
    MonetizationBaseScreen::Reflect(f);
    f.Field("progressController", &ExampleProgressScreen::progressController)
        .Field("increaseCounter", &ExampleProgressScreen::increaseCounter)
        .Field("resetCounter", &ExampleProgressScreen::resetCounter)
        .Field("_rewards", &ExampleProgressScreen::_rewards)
        .Field("_elementTemplate", &ExampleProgressScreen::_elementTemplate)
        .Field("_elementsRoot", &ExampleProgressScreen::_elementsRoot)
        .Field("_cellSize", &ExampleProgressScreen::_cellSize)
        .Field("_cellSpacing", &ExampleProgressScreen::_cellSpacing)
        .Field("_counterText", &ExampleProgressScreen::_counterText)
        .Field("_statusText", &ExampleProgressScreen::_statusText);
  }

 private:
  // The steps made from the reward list; false (logged, naming the asset and field) when the
  // list cannot make a progress.
  bool MakeSteps();
  void OnIncreaseClicked();
  void OnResetClicked();
  void ShowCounter();

  platform::Ref<ProgressController> progressController;
  platform::Ref<platform::Button> increaseCounter;
  platform::Ref<platform::Button> resetCounter;
  const ProgressRewardsSO* _rewards = nullptr;
  const ProgressRewardElement* _elementTemplate = nullptr;
  platform::Ref<platform::RectTransform> _elementsRoot;
  platform::Vector2 _cellSize{170, 200};
  platform::Vector2 _cellSpacing{20, 20};
  platform::Ref<platform::Text> _counterText;
  platform::Ref<platform::GameObject> _statusText;
  bool _closed = false;
};
