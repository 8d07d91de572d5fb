#pragma once

#include "platform/assets/enum_names.h"
#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/render/primitive_meshes.h"
#include "platform/scene/component.h"
#include "platform/scene/enabled_list.h"

namespace platform {

template <>
struct EnumNames<PrimitiveMesh> {
  static constexpr EnumName<PrimitiveMesh> kNames[] = {
      {"Box", PrimitiveMesh::Box},         {"Sphere", PrimitiveMesh::Sphere},
      {"Capsule", PrimitiveMesh::Capsule}, {"Cylinder", PrimitiveMesh::Cylinder},
      {"Ramp", PrimitiveMesh::Ramp},       {"Plane", PrimitiveMesh::Plane},
      {"Quad", PrimitiveMesh::Quad}};
};

// Draws one of the built-in meshes in a flat colour at its object's pose. The mesh may sit off
// the object's origin, turned and sized within it (a rider's body above its feet, a rail
// stretched along its object), and may cast a soft round shadow on the ground below it.
// A colour with alpha below 1 draws translucent.
class MeshRenderer final : public Component {
 public:
  ~MeshRenderer() override;

  // Every enabled mesh renderer on an active object, in no particular order.
  static const std::vector<MeshRenderer*>& AllRenderers();

  PrimitiveMesh Mesh() const { return mesh_; }
  void SetMesh(PrimitiveMesh mesh) { mesh_ = mesh; }
  platform::Color Color() const { return color_; }
  void SetColor(platform::Color color) { color_ = color; }
  // The mesh's pose within its object.
  Vector3 MeshOffset() const { return meshOffset_; }
  Vector3 MeshScale() const { return meshScale_; }

  bool CastShadow() const { return castShadow_; }
  void SetCastShadow(bool cast) { castShadow_ = cast; }
  float ShadowRadius() const { return shadowRadius_; }
  void SetShadowRadius(float radius) { shadowRadius_ = radius; }
  float ShadowOpacity() const { return shadowOpacity_; }
  void SetShadowOpacity(float opacity) { shadowOpacity_ = opacity; }

  // Mesh space to world: the object's world pose, then the mesh's pose within it.
  Matrix4x4 ModelMatrix() const;
  // Where the mesh's centre is in the world (the point its shadow falls from).
  Vector3 MeshCentre() const;

  void OnEnable() override;
  void OnDisable() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("mesh", &MeshRenderer::mesh_)
        .Field("color", &MeshRenderer::color_)
        .Field("meshOffset", &MeshRenderer::meshOffset_)
        .Field("meshRotation", &MeshRenderer::meshRotation_)
        .Field("meshScale", &MeshRenderer::meshScale_)
        .Field("castShadow", &MeshRenderer::castShadow_)
        .Field("shadowRadius", &MeshRenderer::shadowRadius_)
        .Field("shadowOpacity", &MeshRenderer::shadowOpacity_);
  }

 private:
  PrimitiveMesh mesh_ = PrimitiveMesh::Box;
  platform::Color color_ = platform::Color::white();
  Vector3 meshOffset_;
  Vector3 meshRotation_;
  Vector3 meshScale_ = Vector3::one();
  bool castShadow_ = false;
  float shadowRadius_ = 0.5f;
  float shadowOpacity_ = 0.35f;
  EnabledSlot slot_;
};

}  // namespace platform
