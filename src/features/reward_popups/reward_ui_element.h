#pragma once

#include "features/reward_popups/reward_ui_settings.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "resources/reward_so.h"

// A reward's picture (by its type, from the settings) and its amount or name.
class RewardUIElement : public platform::Component {
 public:
  // A type without a picture in the settings shows the reward's own icon.
  void Initialize(const Quorvane::ResourcesFramework::RewardSO& info);
  platform::Transform* ImageTransform() const;

  template <class F>
  static void Reflect(F& f) {
    f.Field("rewardText", &RewardUIElement::rewardText)
        .Field("rewardImage", &RewardUIElement::rewardImage)
        .Field("uiSettings", &RewardUIElement::uiSettings);
  }

 private:
  platform::Ref<platform::Text> rewardText;
  platform::Ref<platform::Image> rewardImage;
  const RewardUiSettings* uiSettings = nullptr;
};
