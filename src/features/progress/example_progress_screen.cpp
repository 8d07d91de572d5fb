/*
 * Builds one step per reward, hands the steps to the progress controller and lets two buttons
 * change the stored progress. Create has to run before Show, because it sets _closed, and a closed
 * screen may have no controller to call. A click changes the stored value through the controller;
 * the counter reads that value directly, so it can run ahead of a bar that is still filling.
 */
#include "features/progress/example_progress_screen.h"

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "ui/framework/button_clicks.h"
#include "ui/widgets/cell_grid.h"

void ExampleProgressScreen::Create() {
  MonetizationBaseScreen::Create();
  _closed = !MakeSteps();
  if (increaseCounter) increaseCounter->gameObject()->SetActive(!_closed);
  if (resetCounter) resetCounter->gameObject()->SetActive(!_closed);
  if (_statusText) _statusText->SetActive(_closed);
  // MakeSteps may have failed because progressController is unset, so nothing below may run on a
  // closed screen.
  if (_closed) return;
  ProgressController& controller = *progressController;
  const int saved = controller.CurrentProgress();
  // A value equal to the step count is valid, as it means a full bar: with 5 steps, 0 to 5 are
  // kept, while -1 and 6 start over.
  if (saved < 0 || saved > controller.StepsCount()) {
    // Not a progress this list can show (a damaged save, or a list made shorter since): the
    // steps already paid stay paid, and the progress starts over.
    platform::Log::Error(std::string("ExampleProgressScreen: the saved progress \"") +
                         ExampleProgressCounterKey + "\" is " + std::to_string(saved) +
                         ", outside the " + std::to_string(controller.StepsCount()) + " steps of " +
                         _rewards->Path() + "; it starts over");
    // Corrected before controller.Create(), which copies the stored progress into
    // lastProgressValue and draws the steps from it.
    controller.SetCurrentProgress(0);
    controller.SaveProgress();
  }
  controller.Create();
}

bool ExampleProgressScreen::MakeSteps() {
  if (!progressController || !_elementTemplate || !_elementsRoot) {
    platform::Log::Error(
        "ExampleProgressScreen: progressController, _elementTemplate and _elementsRoot must be set");
    return false;
  }
  if (!_rewards) {
    platform::Log::Error("ExampleProgressScreen: _rewards: no reward list");
    return false;
  }
  const std::vector<std::string> problems = _rewards->Problems();
  // Every problem is logged before giving up, so one run shows all the entries that need
  // attention.
  for (const std::string& problem : problems) platform::Log::Error(_rewards->Path() + ": " + problem);
  if (!problems.empty()) return false;
  const auto& rewards = _rewards->Rewards();
  std::vector<platform::Ref<ProgressRewardElementBase>> steps;
  for (size_t i = 0; i < rewards.size(); ++i) {
    auto* step = platform::Engine::Current().GetScene().Instantiate(*_elementTemplate,
                                                                    _elementsRoot->transform());
    step->gameObject()->SetName("Step" + std::to_string(i + 1));
    if (auto* rect = step->gameObject()->GetComponent<platform::RectTransform>()) {
      CellGrid::Place(*rect, int(i), int(rewards.size()), int(rewards.size()), _cellSize, _cellSpacing);
    }
    step->SetReward(rewards[i]);
    steps.emplace_back(step);
  }
  // The controller's step count is the size of this vector, so the range check and the drawing in
  // Create depend on this call.
  progressController->SetElements(std::move(steps));
  return true;
}

void ExampleProgressScreen::Show() {
  MonetizationBaseScreen::Show();
  if (_closed) return;
  ButtonClicks::Listen(increaseCounter.Get(), this, &ExampleProgressScreen::OnIncreaseClicked);
  ButtonClicks::Listen(resetCounter.Get(), this, &ExampleProgressScreen::OnResetClicked);
  // Right after Create the stored progress equals lastProgressValue, so this refresh brings the
  // bar to the same share and pays no step.
  progressController->RefreshProgress();
  ShowCounter();
}

void ExampleProgressScreen::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  MonetizationBaseScreen::Hide(std::move(data));
  ButtonClicks::StopListening(increaseCounter.Get(), this, &ExampleProgressScreen::OnIncreaseClicked);
  ButtonClicks::StopListening(resetCounter.Get(), this, &ExampleProgressScreen::OnResetClicked);
}

void ExampleProgressScreen::OnIncreaseClicked() {
  ProgressController& controller = *progressController;
  const int progress = controller.CurrentProgress();
  // A full bar waits for a reset rather than counting steps it cannot show.
  if (progress >= controller.StepsCount()) return;
  // Only the stored value moves here; lastProgressValue follows when the refresh calls back. Two
  // clicks from 2 before that happens store 4, and the later refresh pays the steps at indexes 2
  // and 3.
  controller.SetCurrentProgress(progress + 1);
  controller.RefreshProgress();
  ShowCounter();
}

void ExampleProgressScreen::OnResetClicked() {
  progressController->ForceResetProgress();
  ShowCounter();
}

void ExampleProgressScreen::ShowCounter() {
  if (!_counterText) return;
  _counterText->SetText(std::to_string(progressController->CurrentProgress()) + " / " +
                        std::to_string(progressController->StepsCount()));
}
