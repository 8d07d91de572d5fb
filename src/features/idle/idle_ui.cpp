#include "features/idle/idle_ui.h"

#include "features/idle/idle_controller.h"

IdleCardUi::~IdleCardUi() {
  if (platform::Button* b = button.Get()) b->onClick.Remove(this, &IdleCardUi::OnClicked);
}

void IdleCardUi::SetCard(IdleCard& card) {
  cardData = &card;
  if (platform::Image* image = backgroundImage.Get()) {
    image->SetSprite(card.staticData.background);
  }
  if (platform::Image* image = iconImage.Get()) image->SetSprite(card.staticData.icon);
  if (platform::Text* text = headerText.Get()) text->SetText(card.staticData.headerText);
  if (platform::Button* b = button.Get()) {
    b->onClick.Remove(this, &IdleCardUi::OnClicked);
    b->onClick.Add(this, &IdleCardUi::OnClicked);
  }
}

void IdleCardUi::UpdateCard() {
  if (!cardData) return;
  const IdleSettings* settings = IdleController::Instance().Settings();
  const IdleCardUpdateData data =
      cardData->dynamicData.GetUpdateData(settings ? settings->LevelFormatText : "Level {0}");
  if (platform::Text* text = levelInfoText.Get()) text->SetText(data.levelText);
  if (platform::Text* text = priceText.Get()) text->SetText(data.priceText);
  if (platform::Image* image = priceImage.Get()) {
    image->gameObject()->SetActive(data.state != IdleCardStates::LockedMax);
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
    image->SetSprite(disabled && art.disabledIcon ? art.disabledIcon : art.icon);
  }
  if (platform::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(disabled ? 0.6f : 1.0f);
}

void IdleCardUi::OnClicked() {
  if (!cardData) return;
  const IdleCardStates state = cardData->dynamicData.state;
  if (state == IdleCardStates::Unlocked || state == IdleCardStates::ADS) cardData->TryBuyCard();
}

IdleUi::~IdleUi() {
  Unsubscribe();
}

void IdleUi::Create() {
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
      if (card.staticData.type == widget->Card()->staticData.type) {
        widget->UpdateCard();
        break;
      }
    }
  }
}
