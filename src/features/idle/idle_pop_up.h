#pragma once

#include <memory>

#include "platform/events/event.h"
#include "platform/routine/routine.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "ui/framework/popup_base.h"

// The idle income offer: "+ <income>", a rewarded collect usable at once and a plain collect
// that appears after beforeShowTime and fades in over showTime (game seconds).
class IdlePopUp : public PopupBase {
 public:
  platform::Event<> CollectEvent;
  platform::Event<> CollectIncreaseEvent;

  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;
  // Writes the income and starts the plain collect's timed reveal.
  void SetPopUp(int income);

  platform::Transform* CurrencySpawnPoint() const { return currencySpawnPoint.Get(); }

  template <class F>
  static void Reflect(F& f) {
    PopupBase::Reflect(f);
    f.Field("collectButton", &IdlePopUp::collectButton)
        .Field("noThanksButtonCanvasGroup", &IdlePopUp::noThanksButtonCanvasGroup)
        .Field("collectIncreaseButton", &IdlePopUp::collectIncreaseButton)
        .Field("incomeText", &IdlePopUp::incomeText)
        .Field("beforeShowTime", &IdlePopUp::beforeShowTime)
        .Field("showTime", &IdlePopUp::showTime)
        .Field("currencySpawnPoint", &IdlePopUp::currencySpawnPoint);
  }

 private:
  void OnCollectClicked() { CollectEvent.Invoke(); }
  void OnCollectIncreaseClicked() { CollectIncreaseEvent.Invoke(); }
  platform::Routine RevealCollect();

  platform::Ref<platform::Button> collectButton;
  platform::Ref<platform::CanvasGroup> noThanksButtonCanvasGroup;
  platform::Ref<platform::Button> collectIncreaseButton;
  platform::Ref<platform::Text> incomeText;
  float beforeShowTime = 2.0f;
  float showTime = 1.0f;
  platform::Ref<platform::Transform> currencySpawnPoint;
  platform::RoutineHandle reveal_;
};
