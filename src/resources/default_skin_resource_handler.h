#pragma once

#include <string>

#include "resources/skins_resources_handler.h"

namespace Quorvane::ResourcesFramework {

// The game's one skin family: the rider's looks.
class DefaultSkinResourceHandler : public SkinsResourcesHandler<DefaultSkinResourceHandler> {
 public:
  std::string Prefix() const override { return "default"; }
  // Loads, then grants the default skins on the first start (so a fresh rider wears one).
  void Initialize() override;
};

}  // namespace Quorvane::ResourcesFramework
