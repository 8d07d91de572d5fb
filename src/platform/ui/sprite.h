#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/rect.h"

namespace platform {

// An image that UI graphics show. Its pixels come from one of three places, in this order:
// an existing texture (`texture` non-zero, `uv` the part of it to show, for sheets), its own
// `pixels`, or a shape drawn in code named by `shape` ("Circle", "RoundedRect", ...). The
// renderer uploads pixels or shapes once and keeps the texture; the UI never does.
class Sprite : public Asset {
 public:
  int width = 0;  // size in pixels; the aspect ratio used by preserve-aspect and scalers
  int height = 0;
  std::vector<uint8_t> pixels;  // RGBA, rows bottom to top; empty when not given
  std::string shape;            // name of a shape drawn in code; empty when not given
  uint32_t texture = 0;         // a texture made by the renderer; 0 for none
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
  // Nine-slice margins in sprite pixels (left, bottom, right, top) for sliced images.
  float borderLeft = 0.0f;
  float borderBottom = 0.0f;
  float borderRight = 0.0f;
  float borderTop = 0.0f;

  template <class F>
  static void Reflect(F& f) {
    f.Field("width", &Sprite::width)
        .Field("height", &Sprite::height)
        .Field("shape", &Sprite::shape)
        .Field("borderLeft", &Sprite::borderLeft)
        .Field("borderBottom", &Sprite::borderBottom)
        .Field("borderRight", &Sprite::borderRight)
        .Field("borderTop", &Sprite::borderTop);
  }
};

}  // namespace platform
