/*
 * Holds which layers collide as one bit mask per layer, and converts that table to and from lists
 * of layer-name pairs that ignore each other. A table starts full, and later edits go through
 * SetCollides, which writes both layers' rows and so keeps the table symmetric. Reads with a bad
 * index give false or an empty mask, while writes with one log a warning and change nothing.
 */
#include "platform/physics_world/collision_matrix.h"

#include "platform/log/log.h"

namespace platform {

namespace {

bool InRange(int layer) {
  return layer >= 0 && layer < kLayerCount;
}

}  // namespace

CollisionMatrix::CollisionMatrix() {
  rows_.fill(kAllLayers);
}

CollisionMatrix CollisionMatrix::FromIgnoredPairs(const LayerTable& layers,
                                                  const std::vector<NamePair>& ignored) {
  CollisionMatrix matrix;
  for (const auto& [first, second] : ignored) {
    int a = layers.IndexOf(first);
    int b = layers.IndexOf(second);
    if (a < 0 || b < 0) {
      // When both names are unknown, the message blames only the first.
      Log::Warning("collision matrix: pair [\"" + first + "\", \"" + second + "\"] names " +
                   (a < 0 ? "\"" + first + "\"" : "\"" + second + "\"") +
                   ", which is no layer; pair skipped");
      continue;
    }
    matrix.SetCollides(a, b, false);
  }
  return matrix;
}

std::vector<CollisionMatrix::NamePair> CollisionMatrix::IgnoredPairs(
    const LayerTable& layers) const {
  std::vector<NamePair> pairs;
  for (int a = 0; a < kLayerCount; ++a) {
    // Unnamed layers cannot be written as names, so their ignored pairs are left out of the list.
    if (layers.Name(a).empty()) continue;
    // Starting at a visits (2, 5) but not (5, 2), and still covers a layer paired with itself.
    for (int b = a; b < kLayerCount; ++b) {
      if (!layers.Name(b).empty() && !Collides(a, b))
        pairs.emplace_back(layers.Name(a), layers.Name(b));
    }
  }
  return pairs;
}

bool CollisionMatrix::Collides(int a, int b) const {
  // The range checks come first because they guard the array index.
  return InRange(a) && InRange(b) && (rows_[a] & LayerBit(b)) != 0;
}

void CollisionMatrix::SetCollides(int a, int b, bool collides) {
  if (!InRange(a) || !InRange(b)) {
    Log::Warning("collision matrix: layer pair (" + std::to_string(a) + ", " + std::to_string(b) +
                 ") is outside 0.." + std::to_string(kLayerCount - 1));
    return;
  }
  if (collides) {
    rows_[a] |= LayerBit(b);
    rows_[b] |= LayerBit(a);
  } else {
    rows_[a] &= ~LayerBit(b);
    rows_[b] &= ~LayerBit(a);
  }
}

LayerMask CollisionMatrix::Row(int layer) const {
  return InRange(layer) ? rows_[layer] : LayerMask();
}

void CollisionMatrix::SetRow(int layer, bool collides) {
  if (!InRange(layer)) {
    Log::Warning("collision matrix: layer " + std::to_string(layer) + " is outside 0.." +
                 std::to_string(kLayerCount - 1));
    return;
  }
  // Going through SetCollides also updates this layer's bit in the other rows.
  for (int other = 0; other < kLayerCount; ++other) SetCollides(layer, other, collides);
}

}  // namespace platform
