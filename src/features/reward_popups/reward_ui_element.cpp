/*
 * Fills one reward widget: the text comes from the reward, and the picture is looked up by reward
 * type, with the reward's own icon as the fallback.
 */
#include "features/reward_popups/reward_ui_element.h"

#include "platform/scene/game_object.h"
#include "ui/widgets/reward_look.h"

void RewardUIElement::Initialize(const Quorvane::ResourcesFramework::RewardSO& info) {
  if (rewardText) rewardText->SetText(RewardLook::AmountOrText(info));
  platform::Image* image = rewardImage.Get();
  if (!image) return;
  const platform::Sprite* sprite = uiSettings ? uiSettings->GetSprite(info.RewardType()) : nullptr;
  if (sprite) {
    image->SetSprite(sprite);
    // White drops any tint the image carried, so the sprite shows in its own colours.
    image->SetColor(platform::Color::white());
  } else {
    RewardLook::ShowIcon(*image, info);
  }
}

platform::Transform* RewardUIElement::ImageTransform() const {
  return rewardImage ? rewardImage->transform() : nullptr;
}
