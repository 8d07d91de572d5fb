#pragma once

#include <string>

#include "platform/assets/enum_names.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"

namespace platform {

class Graphic;
class Sprite;

// How an image covers its rectangle: stretched whole, nine-sliced by the sprite's border, or
// partly shown by a fill.
enum class ImageType { Simple, Sliced, Filled };

// Which part a filled image shows. The origin of a fill (Image::FillOrigin) means, for
// Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial360: the sweep starts at the
// middle of the 0 bottom, 1 right, 2 top or 3 left edge.
enum class ImageFillMethod { Horizontal, Vertical, Radial360 };

// Where a text sits in its rectangle, vertical part first.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

template <>
struct EnumNames<ImageType> {
  static constexpr EnumName<ImageType> kNames[] = {
      {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
};

template <>
struct EnumNames<ImageFillMethod> {
  static constexpr EnumName<ImageFillMethod> kNames[] = {
      {"Horizontal", ImageFillMethod::Horizontal},
      {"Vertical", ImageFillMethod::Vertical},
      {"Radial360", ImageFillMethod::Radial360}};
};

template <>
struct EnumNames<TextAnchor> {
  static constexpr EnumName<TextAnchor> kNames[] = {
      {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
      {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
      {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
      {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
      {"LowerRight", TextAnchor::LowerRight}};
};

enum class UIDrawKind { Image, Text };

// One thing for the renderer to draw in the UI pass; commands come in drawing order (later
// ones on top). Geometry is in screen pixels with the origin at the bottom-left corner.
struct UIDrawCommand {
  UIDrawKind kind = UIDrawKind::Image;
  const Graphic* source = nullptr;  // the component it came from
  Rect rect;                        // before rotation; scale of the object tree applied
  Vector2 pivot{0.5f, 0.5f};        // centre of rotation, as a fraction of the rect
  float rotation = 0.0f;            // degrees counter-clockwise about the pivot
  Color color = Color::white();     // alpha already multiplied by the canvas groups

  // Images. A null sprite is a plain rectangle of the colour.
  const Sprite* sprite = nullptr;
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};  // part of the sprite's texture; mirrored when flipped
  ImageType imageType = ImageType::Simple;
  ImageFillMethod fillMethod = ImageFillMethod::Horizontal;
  float fillAmount = 1.0f;
  int fillOrigin = 0;
  bool fillClockwise = true;

  // Texts.
  std::string text;
  float fontSize = 0.0f;  // pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  // break lines at the rect's width
};

}  // namespace platform
