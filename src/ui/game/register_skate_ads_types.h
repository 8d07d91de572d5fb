#pragma once

namespace platform {
class TypeRegistry;
}

// Registers the game's advertisement and idle income rules, components
// "SkateAdvertisementManager" and "SkateIdleController", for designer data.
void RegisterSkateAdsTypes(platform::TypeRegistry& registry);
