#pragma once

#include <string>

#include "resources/default_skin_resource_handler.h"
#include "resources/skin_info.h"
#include "resources/skin_reward_so_base.h"

namespace Quorvane::ResourcesFramework {

// A skin of the default family, with a look of dressed body slots.
class DefaultSkinReward : public SkinRewardSOBase<DefaultSkinResourceHandler, RendererSkinInfo> {
 public:
  DefaultSkinResourceHandler& Handler() const override {
    return DefaultSkinResourceHandler::Instance();
  }
  std::string SkinType() const override { return SkinTypes::Default; }
};

}  // namespace Quorvane::ResourcesFramework
