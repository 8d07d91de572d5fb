#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics_world/layer_table.h"

namespace platform {

// Which pairs of layers collide. Always symmetric: setting (a, b) sets (b, a).
// Data form: the list of layer-name pairs that do NOT collide, everything else colliding, e.g.
//   [["NoCollision", "Default"], ["Ragdoll", "Character"]]
// A pair may name the same layer twice (a layer that does not collide with itself).
class CollisionMatrix {
 public:
  using NamePair = std::pair<std::string, std::string>;

  // Every layer collides with every layer.
  CollisionMatrix();

  // Everything collides except the listed pairs. A name that no layer has is reported (naming the
  // pair) and that pair is skipped.
  static CollisionMatrix FromIgnoredPairs(const LayerTable& layers,
                                          const std::vector<NamePair>& ignored);
  // The inverse of FromIgnoredPairs for named layers (each pair once, lower index first).
  std::vector<NamePair> IgnoredPairs(const LayerTable& layers) const;

  // False for indexes outside 0..31.
  bool Collides(int a, int b) const;
  void SetCollides(int a, int b, bool collides);
  // The layers that `layer` collides with; 0 for an index outside 0..31.
  LayerMask Row(int layer) const;
  // Makes `layer` collide with nothing (or with everything).
  void SetRow(int layer, bool collides);

  bool operator==(const CollisionMatrix&) const = default;

 private:
  std::array<LayerMask, kLayerCount> rows_;
};

}  // namespace platform
