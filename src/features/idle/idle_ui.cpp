/*
 * Draws the idle cards and turns taps into purchases. IdleUi pairs its widgets with the
 * controller's cards once, then listens to UpdateCardsEvent while shown. Each event makes the
 * paired widgets redraw from the card they point to. A tap goes the other way, from the button
 * through IdleCardUi to the card's TryBuyCard.
 */
#include "features/idle/idle_ui.h"

#include "features/idle/idle_controller.h"
#include "localization/localization_manager.h"
#include "localization/localized_text.h"

using MonetizationFramework::Localization::LocalizationManager;
using MonetizationFramework::Localization::LocalizedText;

IdleCardUi::~IdleCardUi() {
  // The button must not keep a handler that points at a destroyed widget.
  if (platform::Button* b = button.Get()) b->onClick.Remove(this, &IdleCardUi::OnClicked);
}

void IdleCardUi::SetCard(IdleCard& card) {
  // Only the address is kept, so the card has to stay in place for as long as this widget uses it.
  cardData = &card;
  if (platform::Image* image = backgroundImage.Get()) {
    image->SetSprite(card.staticData.background);
  }
  if (platform::Image* image = iconImage.Get()) image->SetSprite(card.staticData.icon);
  LocalizedText::Show(headerText.Get(), card.staticData.headerText);
  if (platform::Button* b = button.Get()) {
    // Removing first keeps a single subscription when a card is set again; otherwise one tap would
    // call OnClicked twice.
    b->onClick.Remove(this, &IdleCardUi::OnClicked);
    b->onClick.Add(this, &IdleCardUi::OnClicked);
  }
}

void IdleCardUi::UpdateCard() {
  if (!cardData) return;
  const IdleSettings* settings = IdleController::Instance().Settings();
  const IdleCardUpdateData data = cardData->dynamicData.GetUpdateData(
      LocalizationManager::I().GetString(settings ? settings->LevelFormatText : "Level {0}"));
  if (platform::Text* text = levelInfoText.Get()) text->SetText(data.levelText);
  // A price in coins is a number; "Max" and "Free" are words of the tables.
  const bool worded = data.state == IdleCardStates::LockedMax || data.state == IdleCardStates::ADS;
  if (worded) {
    LocalizedText::Show(priceText.Get(), data.priceText);
  } else if (platform::Text* text = priceText.Get()) {
    text->SetText(data.priceText);
  }
  if (platform::Image* image = priceImage.Get()) {
    image->gameObject()->SetActive(data.state != IdleCardStates::LockedMax);
    // Without settings the price picture keeps the sprite it had.
    if (settings) {
      image->SetSprite(data.state == IdleCardStates::ADS ? settings->adsImage
                                                         : settings->coinImage);
    }
  }
  const bool disabled =
      data.state == IdleCardStates::Locked || data.state == IdleCardStates::LockedMax;
  const IdleCardStaticData& art = cardData->staticData;
  if (platform::Image* image = backgroundImage.Get()) {
    image->SetSprite(disabled ? art.disabledBackground : art.background);
  }
  if (platform::Image* image = iconImage.Get()) {
    // The disabled icon is optional, so a card without one keeps its normal icon and is dimmed by
    // the alpha below.
    image->SetSprite(disabled && art.disabledIcon ? art.disabledIcon : art.icon);
  }
  if (platform::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(disabled ? 0.6f : 1.0f);
}

void IdleCardUi::OnClicked() {
  if (!cardData) return;
  // Uses the state from the card's last recalculation; taps on Locked and LockedMax cards do
  // nothing.
  const IdleCardStates state = cardData->dynamicData.state;
  if (state == IdleCardStates::Unlocked || state == IdleCardStates::ADS) cardData->TryBuyCard();
}

IdleUi::~IdleUi() {
  Unsubscribe();
}

void IdleUi::Create() {
  // Show calls this every time, but pairing happens once, so the controller's cards must exist by
  // the first call. With three widgets and two cards, the third gets no card and OnCardsUpdated
  // skips it.
  if (isInited) return;
  isInited = true;
  std::vector<IdleCard>& cards = IdleController::Instance().Cards();
  for (size_t i = 0; i < idleCards.size() && i < cards.size(); ++i) {
    if (IdleCardUi* widget = idleCards[i].Get()) widget->SetCard(cards[i]);
  }
}

void IdleUi::Show() {
  Create();
  IdleController& controller = IdleController::Instance();
  if (!listening_) {
    controller.UpdateCardsEvent.Add(this, &IdleUi::OnCardsUpdated);
    listening_ = true;
  }
  // Comes after subscribing because UpdateCards raises the event that makes the widgets draw their
  // state.
  controller.UpdateCards();
}

void IdleUi::Hide() {
  Unsubscribe();
}

void IdleUi::Unsubscribe() {
  if (!listening_) return;
  listening_ = false;
  // The controller may already be gone when the scene ends.
  IdleController* controller = IdleController::Existing();
  if (controller) controller->UpdateCardsEvent.Remove(this, &IdleUi::OnCardsUpdated);
}

void IdleUi::OnCardsUpdated(std::vector<IdleCard>& cards) {
  for (const platform::Ref<IdleCardUi>& ref : idleCards) {
    IdleCardUi* widget = ref.Get();
    if (!widget || !widget->Card()) continue;
    for (IdleCard& card : cards) {
      // A widget is redrawn at most once per event, and only if its card's type is among the cards
      // sent.
      if (card.staticData.type == widget->Card()->staticData.type) {
        widget->UpdateCard();
        break;
      }
    }
  }
}
