#include "platform/render/mesh_renderer.h"

#include "platform/engine/engine.h"
#include "platform/scene/transform.h"

namespace platform {

MeshRenderer::~MeshRenderer() {
  slot_.Leave();
}

const std::vector<MeshRenderer*>& MeshRenderer::AllRenderers() {
  return EnabledInScene<MeshRenderer>();
}

Matrix4x4 MeshRenderer::ModelMatrix() const {
  const Transform* t = transform();
  return Matrix4x4::TRS(t->Position(), t->Rotation(), t->LossyScale()) *
         Matrix4x4::TRS(meshOffset_, Quaternion::Euler(meshRotation_), meshScale_);
}

Vector3 MeshRenderer::MeshCentre() const {
  return transform()->TransformPoint(meshOffset_);
}

void MeshRenderer::OnEnable() {
  gameObject()->GetScene().Enabled<MeshRenderer>().Add(this, slot_);
}

void MeshRenderer::OnDisable() {
  slot_.Leave();
}

}  // namespace platform
