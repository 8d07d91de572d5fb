#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Sprites drawn in code, white unless noted so a UI colour tints them:
// - Circle: a filled disc with a smooth edge (dots, coins, round buttons).
// - SoftCircle: a disc fading from opaque centre to clear rim (particles, shadow blobs).
// - RoundedRect: a rounded rectangle meant for nine-slicing with kRoundedRectBorder.
// - Ring: a circle outline.
// - Coin: a gold coin with a rim and an inner ring (coloured; draw it with white).
// - Play, Close, Check, Star: simple icons.
enum class SpriteShape {
  Circle,
  SoftCircle,
  RoundedRect,
  Ring,
  Coin,
  Play,
  Close,
  Check,
  Star,
  Shirt,
  Chest,
  Key,
  Pointer
};
inline constexpr int kSpriteShapeCount = 13;

// Nine-slice border of the RoundedRect sprite in its pixels, on every side.
inline constexpr int kRoundedRectBorder = 24;

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows bottom to top, 4 bytes a pixel
};

// Renders the shape into a square image of `size` pixels.
PixelImage MakeSpriteShape(SpriteShape shape, int size = 128);

}  // namespace platform
