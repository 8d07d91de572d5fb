#pragma once

#include <optional>
#include <vector>

#include "platform/render/color.h"
#include "platform/render/mesh_renderer.h"
#include "resources/skin_types.h"

namespace Quorvane::ResourcesFramework {

// The base of a skin's look.
struct SkinInfo {
  virtual ~SkinInfo() = default;
};

// One dressed body slot: the mesh its parts take (none: they keep theirs) and its materials,
// here the flat colours the parts are drawn in (the first colours every part of the slot).
struct RendererSkinElement {
  SkinType Type = SkinType::None;
  std::optional<platform::PrimitiveMesh> Mesh;
  std::vector<platform::Color> Materials;

  template <class F>
  static void Reflect(F& f) {
    f.Field("Type", &RendererSkinElement::Type)
        .Field("Mesh", &RendererSkinElement::Mesh)
        .Field("Materials", &RendererSkinElement::Materials);
  }
};

// A look made of dressed body slots.
struct RendererSkinInfo : SkinInfo {
  std::vector<RendererSkinElement> SkinElements;

  template <class F>
  static void Reflect(F& f) {
    f.Field("SkinElements", &RendererSkinInfo::SkinElements);
  }
};

}  // namespace Quorvane::ResourcesFramework
