#pragma once

#include <string>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"

// Draw order of flat pieces that lie on each other (decals, markings). Our renderer sorts by
// depth and has no sorting layers, so the order shows the way depth does: at creation the
// object is raised by order x 0.001 along the world up axis. The order and the layer name are
// kept for the renderer they name (left empty, the one on this object).
class SortingOrder : public platform::Component {
 public:
  static constexpr float kLiftPerOrder = 0.001f;

  int Order() const { return sortingRender; }
  platform::MeshRenderer* Mesh() const { return mesh.Get(); }

  void Awake() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("sortingRender", &SortingOrder::sortingRender)
        .Field("sortingRenderName", &SortingOrder::sortingRenderName)
        .Field("mesh", &SortingOrder::mesh)
        .Field("shouldChangeTransform", &SortingOrder::shouldChangeTransform);
  }

 private:
  int sortingRender = 0;
  std::string sortingRenderName;
  platform::Ref<platform::MeshRenderer> mesh;
  bool shouldChangeTransform = true;
};
