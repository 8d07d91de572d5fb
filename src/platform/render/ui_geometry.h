#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/render/texture.h"

namespace platform {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal fills from Left or Right, Vertical from Bottom or Top; Radial360 starts its sweep
// at the middle of that edge.
enum class FillOrigin { Left, Right, Bottom, Top };

// Nine-slice border in pixels of the texture: those margins keep their size (times
// UIImage::borderScale) while the middle stretches.
struct SliceBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// A UI rectangle to draw: plain colour, or a texture tinted by the colour.
struct UIImage {
  Rect rect;  // screen pixels, origin bottom-left
  Color color = Color::white();
  TextureId texture = kNoTexture;
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};  // part of the texture to show (sprite sheets)
  SliceBorder border;
  float borderScale = 1.0f;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1.0f;  // 0..1
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;  // Radial360 only
  float rotation = 0.0f;      // degrees counter-clockwise about the pivot
  Vector2 pivot{0.5f, 0.5f};  // in the rect, 0..1 on each axis
  float alpha = 1.0f;         // multiplies the colour's alpha (group fades)
};

struct UIVertex {
  float x, y;  // screen pixels
  float u, v;  // texture coordinates (atlas texels or 0..1, by the batch)
  Color32 color;
};

// Triangles of the UI pass, built on the CPU. Nine-slicing combines with horizontal and
// vertical fill; a radial fill shows the image unsliced.
class UIGeometry {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  // Appends an image. `uv` is the final texture rectangle in the batch's coordinates and
  // `texturePixels` the size in texture pixels that `uv` spans (for the slice border).
  void AddImage(const UIImage& image, Rect uv, Vector2 texturePixels);
  // Appends one axis-aligned quad.
  void AddQuad(Rect screen, Rect uv, Color32 color);

  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  uint32_t IndexCount() const { return uint32_t(indices_.size()); }

 private:
  void AddClippedQuad(Rect screen, Rect uv, Rect clip, Color32 color);
  void AddRadial(const UIImage& image, Rect uv, Color32 color);
  void Rotate(size_t firstVertex, const UIImage& image);

  std::vector<UIVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace platform
