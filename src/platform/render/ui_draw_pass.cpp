#include "platform/render/ui_draw_pass.h"

#include <array>
#include <cmath>
#include <string_view>

#include "platform/log/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace platform {

namespace {

constexpr std::array<std::pair<std::string_view, SpriteShape>, kSpriteShapeCount> kShapeNames{{
    {"Circle", SpriteShape::Circle},
    {"SoftCircle", SpriteShape::SoftCircle},
    {"RoundedRect", SpriteShape::RoundedRect},
    {"Ring", SpriteShape::Ring},
    {"Coin", SpriteShape::Coin},
    {"Play", SpriteShape::Play},
    {"Close", SpriteShape::Close},
    {"Check", SpriteShape::Check},
    {"Star", SpriteShape::Star},
    {"Shirt", SpriteShape::Shirt},
    {"Chest", SpriteShape::Chest},
    {"Key", SpriteShape::Key},
    {"Pointer", SpriteShape::Pointer},
}};

const SpriteShape* ShapeNamed(std::string_view name) {
  for (const auto& [shapeName, shape] : kShapeNames) {
    if (shapeName == name) return &shape;
  }
  return nullptr;
}

std::string SpriteLabel(const Sprite& sprite) {
  if (!sprite.Path().empty()) return sprite.Path();
  return sprite.Name().empty() ? std::string("(unnamed)") : sprite.Name();
}

FillOrigin OriginOf(ImageFillMethod method, int origin) {
  switch (method) {
    case ImageFillMethod::Horizontal:
      return origin == 1 ? FillOrigin::Right : FillOrigin::Left;
    case ImageFillMethod::Vertical:
      return origin == 1 ? FillOrigin::Top : FillOrigin::Bottom;
    case ImageFillMethod::Radial360:
      switch (origin) {
        case 1:
          return FillOrigin::Right;
        case 2:
          return FillOrigin::Top;
        case 3:
          return FillOrigin::Left;
        default:
          return FillOrigin::Bottom;
      }
  }
  return FillOrigin::Left;
}

FillMethod FillOf(ImageFillMethod method) {
  switch (method) {
    case ImageFillMethod::Horizontal:
      return FillMethod::Horizontal;
    case ImageFillMethod::Vertical:
      return FillMethod::Vertical;
    case ImageFillMethod::Radial360:
      return FillMethod::Radial360;
  }
  return FillMethod::None;
}

// Screen pixels per canvas unit of the canvas a graphic lies in.
float CanvasScale(const Graphic* graphic) {
  if (!graphic) return 1.0f;
  Canvas* canvas = graphic->GetCanvas();
  if (!canvas) return 1.0f;
  Canvas* root = canvas->RootCanvas();
  return root ? root->ScaleFactor() : canvas->ScaleFactor();
}

// Text anchors and renderer alignments list the same nine places in the same order.
static_assert(int(TextAnchor::UpperLeft) == int(TextAlign::UpperLeft) &&
              int(TextAnchor::MiddleCenter) == int(TextAlign::MiddleCenter) &&
              int(TextAnchor::LowerRight) == int(TextAlign::LowerRight));

}  // namespace

UIDrawPass::~UIDrawPass() {
  for (const auto& [sprite, cached] : textures_) {
    if (cached.owned) renderer_.DestroyTexture(cached.texture);
  }
}

void UIDrawPass::Draw(const std::vector<UIDrawCommand>& commands) {
  renderer_.SetUIClip(std::nullopt);
  for (const UIDrawCommand& command : commands) {
    if (command.kind == UIDrawKind::Text) {
      DrawText(command);
    } else {
      DrawImage(command);
    }
  }
}

TextureId UIDrawPass::TextureFor(const Sprite& sprite) {
  if (sprite.texture != kNoTexture) return sprite.texture;
  auto it = textures_.find(&sprite);
  // The same address may hold a newer sprite once the old one was destroyed.
  if (it != textures_.end() && it->second.sprite == sprite.GetObjectId()) {
    return it->second.texture;
  }
  DropDeadSprites();
  CachedSprite cached = MakeTexture(sprite);
  textures_[&sprite] = cached;
  return cached.texture;
}

UIDrawPass::CachedSprite UIDrawPass::MakeTexture(const Sprite& sprite) {
  CachedSprite cached{sprite.GetObjectId(), kNoTexture, false};
  if (!sprite.pixels.empty()) {
    if (sprite.width > 0 && sprite.height > 0 &&
        sprite.pixels.size() == size_t(sprite.width) * size_t(sprite.height) * 4) {
      cached.texture = renderer_.CreateTexture(sprite.width, sprite.height, sprite.pixels.data());
      cached.owned = cached.texture != kNoTexture;
    } else {
      Log::Warning("Sprite " + SpriteLabel(sprite) + " has " +
                   std::to_string(sprite.pixels.size()) + " bytes of pixels, not 4 x " +
                   std::to_string(sprite.width) + " x " + std::to_string(sprite.height) +
                   "; drawing a plain rectangle");
    }
    return cached;
  }
  if (!sprite.shape.empty()) {
    if (const SpriteShape* shape = ShapeNamed(sprite.shape)) {
      cached.texture = renderer_.Sprite(*shape);
    } else {
      Log::Warning("Sprite " + SpriteLabel(sprite) + " names the unknown shape '" + sprite.shape +
                   "'; drawing a plain rectangle");
    }
  }
  return cached;
}

void UIDrawPass::DropDeadSprites() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (ObjectRegistry::Resolve(it->second.sprite)) {
      ++it;
      continue;
    }
    if (it->second.owned) renderer_.DestroyTexture(it->second.texture);
    it = textures_.erase(it);
  }
}

void UIDrawPass::DrawImage(const UIDrawCommand& command) {
  UIImage image;
  image.rect = command.rect;
  image.color = command.color;
  image.rotation = command.rotation;
  image.pivot = command.pivot;
  const Sprite* sprite = command.sprite;
  if (sprite) {
    image.texture = TextureFor(*sprite);
    image.uv = command.uv;
  }
  if (command.imageType == ImageType::Filled) {
    image.fill = FillOf(command.fillMethod);
    image.fillAmount = command.fillAmount;
    image.fillOrigin = OriginOf(command.fillMethod, command.fillOrigin);
    image.fillClockwise = command.fillClockwise;
  } else if (command.imageType == ImageType::Sliced && sprite && image.texture != kNoTexture) {
    // Borders are given in sprite pixels and keep their size in canvas units; the renderer
    // takes them in texture pixels and scales them to the screen.
    Vector2 texturePixels = renderer_.TextureSize(image.texture);
    float textureWidth = texturePixels.x * std::abs(image.uv.width);
    float perSpritePixel =
        sprite->width > 0 && textureWidth > 0.0f ? textureWidth / sprite->width : 1.0f;
    image.border = {sprite->borderLeft * perSpritePixel, sprite->borderBottom * perSpritePixel,
                    sprite->borderRight * perSpritePixel, sprite->borderTop * perSpritePixel};
    image.borderScale = CanvasScale(command.source) / perSpritePixel;
  }
  renderer_.DrawUIRect(image);
}

void UIDrawPass::DrawText(const UIDrawCommand& command) {
  if (command.text.empty() || !(command.fontSize > 0.0f)) return;
  TextStyle style;
  style.size = command.fontSize;
  style.color = command.color;
  style.align = TextAlign(int(command.alignment));
  style.wrap = command.wrap;
  renderer_.DrawText(command.text, command.rect, style);
}

}  // namespace platform
