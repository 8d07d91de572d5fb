#include "resources/default_skin_resource_handler.h"

namespace Quorvane::ResourcesFramework {

void DefaultSkinResourceHandler::Initialize() {
  SkinsResourcesHandler<DefaultSkinResourceHandler>::Initialize();
  CheckDefaultPurchased();
  // A save that owns skins but wears none (or wore one the game no longer has) wears the
  // first skin of the catalogue it owns.
  if (!UsedSkinReward() && !AvailableSkins().empty()) {
    for (RewardSO* reward : AvailableSkins()) {
      auto* skin = dynamic_cast<ISkinReward*>(reward);
      if (skin && !reward->CanCollect()) {
        skin->Use();
        break;
      }
    }
  }
}

}  // namespace Quorvane::ResourcesFramework
