#pragma once

#include <memory>
#include <vector>

#include "features/idle/idle_card.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/i_screen_component.h"

// One idle card on screen: its texts, pictures and price tag follow the card; a tap buys it
// when it can be bought now or is offered for a rewarded ad.
class IdleCardUi : public platform::Component {
 public:
  ~IdleCardUi() override;
  void SetCard(IdleCard& card);
  // Shows the card's present state.
  void UpdateCard();
  IdleCard* Card() const { return cardData; }

  template <class F>
  static void Reflect(F& f) {
    f.Field("button", &IdleCardUi::button)
        .Field("canvasGroup", &IdleCardUi::canvasGroup)
        .Field("headerText", &IdleCardUi::headerText)
        .Field("levelInfoText", &IdleCardUi::levelInfoText)
        .Field("priceText", &IdleCardUi::priceText)
        .Field("backgroundImage", &IdleCardUi::backgroundImage)
        .Field("iconImage", &IdleCardUi::iconImage)
        .Field("priceImage", &IdleCardUi::priceImage);
  }

 private:
  void OnClicked();

  IdleCard* cardData = nullptr;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::CanvasGroup> canvasGroup;
  platform::Ref<platform::Text> headerText;
  platform::Ref<platform::Text> levelInfoText;
  platform::Ref<platform::Text> priceText;
  platform::Ref<platform::Image> backgroundImage;
  platform::Ref<platform::Image> iconImage;
  platform::Ref<platform::Image> priceImage;
};

// The idle cards of a screen: the i-th widget shows the controller's i-th card, and every
// widget follows the cards while the screen is shown.
class IdleUi : public platform::Component, public IScreenComponent {
 public:
  ~IdleUi() override;
  void Create() override;
  void Initialize(std::shared_ptr<ScreenBaseShowInfo>) override {}
  // Refreshes the cards (the free offer's timer may have run out) and follows them.
  void Show() override;
  void Hide() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("idleCards", &IdleUi::idleCards);
  }

 private:
  void OnCardsUpdated(std::vector<IdleCard>& cards);
  void Unsubscribe();

  std::vector<platform::Ref<IdleCardUi>> idleCards;
  bool isInited = false;
  bool listening_ = false;
};
