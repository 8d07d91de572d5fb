#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/vector3.h"
#include "platform/physics_world/collision_matrix.h"
#include "platform/physics_world/layer_table.h"

namespace platform {

// The physics configuration in force: what the world is made with and what layer names mean.
struct PhysicsConfig {
  Vector3 gravity{0, -9.81f, 0};
  LayerTable layers;
  CollisionMatrix matrix;
};

// The project's physics settings asset, read from "Settings/PhysicsSettings" when that file
// exists:
//   {"type": "PhysicsSettings", "fields": {
//     "gravity": [0, -9.81, 0],
//     "layers": ["Default", "Trigger", "UI", "", "", "", "", "", "Character", ...],
//     "ignoredLayerPairs": [["NoCollision", "Default"], ["Ragdoll", "Character"]]}}
// `layers` names the layers by index (an empty list keeps the default table, which names only
// "Default"); the collision matrix is everything colliding except the listed pairs.
class PhysicsSettings : public Asset {
 public:
  static constexpr const char* kPath = "Settings/PhysicsSettings";

  Vector3 gravity{0, -9.81f, 0};
  std::vector<std::string> layers;
  std::vector<std::array<std::string, 2>> ignoredLayerPairs;

  template <class F>
  static void Reflect(F& f) {
    f.Field("gravity", &PhysicsSettings::gravity);
    f.Field("layers", &PhysicsSettings::layers);
    f.Field("ignoredLayerPairs", &PhysicsSettings::ignoredLayerPairs);
  }

  // Reports a layer list longer than 32, a renamed layer 0, a name given twice and a pair naming
  // no layer.
  void CheckLoaded(LoadContext& ctx) const override;

  // The configuration these settings describe (bad layer names and pairs are reported).
  PhysicsConfig MakeConfig() const;

  // The configuration in force: made from the asset at kPath on first use (the defaults when
  // there is none), kept until SetActive or until the engine shuts down.
  static const PhysicsConfig& Active();
  // Puts `settings` in force (data made by code); a running physics world takes the new gravity
  // and collision matrix at once.
  static void SetActive(const PhysicsSettings& settings);
};

}  // namespace platform
