#pragma once

#include <optional>
#include <string>

#include "localization/localized_text.h"
#include "platform/events/event.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "resources/i_skin_reward.h"
#include "resources/reward_so.h"

// One skin in the shop: its icon in the skin's colour, its name, and below either its price
// (a skin sold for coins), how it is won, or whether it is worn. Tapping it reports the skin.
class SkinShopCell : public platform::Component {
 public:
  platform::Event<SkinShopCell*> OnTapped;

  void Initialize(Quorvane::ResourcesFramework::RewardSO& reward);
  // Shows the skin's present state.
  void Refresh();
  Quorvane::ResourcesFramework::RewardSO* Reward() const { return _reward; }
  Quorvane::ResourcesFramework::ISkinReward* Skin() const { return _skin; }
  // The coins a locked skin costs; none when it is not sold for coins.
  std::optional<int> Price() const;

  void Start() override;
  void OnDestroy() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("button", &SkinShopCell::button)
        .Field("background", &SkinShopCell::background)
        .Field("icon", &SkinShopCell::icon)
        .Field("nameLabel", &SkinShopCell::nameLabel)
        .Field("stateLabel", &SkinShopCell::stateLabel)
        .Field("priceText", &SkinShopCell::priceText)
        .Field("priceRow", &SkinShopCell::priceRow)
        .Field("lockedColor", &SkinShopCell::lockedColor)
        .Field("ownedColor", &SkinShopCell::ownedColor)
        .Field("usedColor", &SkinShopCell::usedColor);
  }

 private:
  void OnClicked() { OnTapped.Invoke(this); }

  platform::Ref<platform::Button> button;
  platform::Ref<platform::Image> background;
  platform::Ref<platform::Image> icon;
  platform::Ref<MonetizationFramework::Localization::LocalizedText> nameLabel;
  platform::Ref<MonetizationFramework::Localization::LocalizedText> stateLabel;
  platform::Ref<platform::Text> priceText;
  platform::Ref<platform::GameObject> priceRow;
  platform::Color lockedColor{0.2f, 0.24f, 0.4f, 1.0f};
  platform::Color ownedColor{0.25f, 0.45f, 0.85f, 1.0f};
  platform::Color usedColor{0.98f, 0.7f, 0.18f, 1.0f};
  Quorvane::ResourcesFramework::RewardSO* _reward = nullptr;
  Quorvane::ResourcesFramework::ISkinReward* _skin = nullptr;
};
