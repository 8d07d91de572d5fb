#include "features/chest_room/chest_room_element.h"

#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_system.h"
#include "resources/reward_types.h"
#include "ui/widgets/reward_look.h"
#include "ui/widgets/reward_payout.h"

void ChestRoomElement::Start() {
  if (button) button->onClick.Add(this, &ChestRoomElement::OnClicked);
}

void ChestRoomElement::OnDestroy() {
  if (button) button->onClick.Remove(this, &ChestRoomElement::OnClicked);
}

void ChestRoomElement::SetClosed(const platform::Sprite* closedSprite) {
  _isOpen = false;
  if (background) background->gameObject()->SetActive(false);
  if (text) text->gameObject()->SetActive(false);
  if (button) button->SetInteractable(true);
  if (image) {
    image->SetSprite(closedSprite);
    image->SetColor(closedColor);
    image->transform()->SetLocalScale(platform::Vector3::one());
  }
}

void ChestRoomElement::SetRewarded(RewardSO* reward) {
  _isOpen = true;
  if (background) background->gameObject()->SetActive(true);
  if (button) button->SetInteractable(false);
  if (text) text->gameObject()->SetActive(false);
  if (!reward) return;
  if (reward->RewardType() == Quorvane::ResourcesFramework::RewardTypes::CurrencyMain) {
    if (text) {
      text->gameObject()->SetActive(true);
      text->SetText(reward->ToString());
    }
    CollectCoinsReward(reward);
  } else {
    CollectReward(reward);
  }
  if (image) {
    RewardLook::ShowIcon(*image, *reward);
    // The chest pops open: its face springs from small to full size.
    platform::Transform* face = image->transform();
    face->SetLocalScale(platform::Vector3::one() * 0.3f);
    platform::Engine::Current()
        .GetSystem<platform::TweenSystem>()
        .Scale(face, platform::Vector3::one(), openDuration)
        .SetEase(platform::Ease::OutBack)
        .SetUnscaledTime();
  }
}

void ChestRoomElement::CollectReward(RewardSO* reward) {
  RewardPayout::Pay(*reward, transform()->Position());
}
