#pragma once

#include <vector>

#include "characters/rider_skin_part.h"
#include "platform/scene/component.h"
#include "resources/default_skin_resource_handler.h"
#include "resources/i_skin_reward.h"

// Dresses the rider in the default skin in use: each element of the skin's look recolours (and
// may re-shape) the parts of its body slot. Follows every change of the skin in use.
class RiderSkinLook : public platform::Component {
 public:
  void Start() override;
  void OnDestroy() override;

  // Applies a look; none keeps the rider as it is.
  void Apply(const Quorvane::ResourcesFramework::ISkinReward* skin);

  template <class F>
  static void Reflect(F& f) {
    f.Field("_slots", &RiderSkinLook::_slots);
  }

 private:
  void OnUsedSkinChanged(Quorvane::ResourcesFramework::ISkinReward* skin) { Apply(skin); }

  std::vector<RiderSkinPart> _slots;
  platform::Ref<Quorvane::ResourcesFramework::DefaultSkinResourceHandler> _handler;
};
