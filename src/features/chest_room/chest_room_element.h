#pragma once

#include "platform/events/event.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "resources/reward_so.h"

// One chest: closed, it is a button with the closed face; opened, it pops open on its
// background showing the reward (coins with their amount), which it pays once.
class ChestRoomElement : public platform::Component {
 public:
  using RewardSO = Quorvane::ResourcesFramework::RewardSO;

  platform::Event<ChestRoomElement*> ButtonDownEvent;

  void Start() override;
  void OnDestroy() override;
  void SetClosed(const platform::Sprite* closedSprite);
  void SetRewarded(RewardSO* reward);
  bool IsOpen() const { return _isOpen; }

  template <class F>
  static void Reflect(F& f) {
    f.Field("text", &ChestRoomElement::text)
        .Field("image", &ChestRoomElement::image)
        .Field("background", &ChestRoomElement::background)
        .Field("button", &ChestRoomElement::button)
        .Field("closedColor", &ChestRoomElement::closedColor)
        .Field("openDuration", &ChestRoomElement::openDuration);
  }

 protected:
  virtual void CollectCoinsReward(RewardSO* reward) { CollectReward(reward); }
  // Pays the chest's reward: collected and saved at once, coins flown to the header.
  virtual void CollectReward(RewardSO* reward);

 private:
  void OnClicked() { ButtonDownEvent.Invoke(this); }

  platform::Ref<platform::Text> text;
  platform::Ref<platform::Image> image;
  platform::Ref<platform::Image> background;
  platform::Ref<platform::Button> button;
  platform::Color closedColor{0.75f, 0.45f, 0.2f, 1.0f};
  float openDuration = 0.35f;
  bool _isOpen = false;
};
