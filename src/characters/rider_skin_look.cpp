#include "characters/rider_skin_look.h"

#include "platform/log/log.h"
#include "platform/render/mesh_renderer.h"
#include "resources/default_skin_resource_handler.h"
#include "resources/skin_info.h"

using Quorvane::ResourcesFramework::DefaultSkinResourceHandler;
using Quorvane::ResourcesFramework::ISkinReward;
using Quorvane::ResourcesFramework::RendererSkinInfo;

void RiderSkinLook::Start() {
  DefaultSkinResourceHandler& skins = DefaultSkinResourceHandler::Instance();
  skins.OnChangeUsedSkin.Add(this, &RiderSkinLook::OnUsedSkinChanged);
  _handler = &skins;
  Apply(skins.UsedSkinReward());
}

void RiderSkinLook::OnDestroy() {
  // The handler lives across levels; a rider that goes with its level stops listening.
  if (DefaultSkinResourceHandler* skins = _handler.Get()) {
    skins->OnChangeUsedSkin.Remove(this, &RiderSkinLook::OnUsedSkinChanged);
  }
}

void RiderSkinLook::Apply(const ISkinReward* skin) {
  const auto* look = skin ? dynamic_cast<const RendererSkinInfo*>(&skin->GetSkinInfo()) : nullptr;
  if (!look) return;
  for (const auto& element : look->SkinElements) {
    for (const RiderSkinPart& slot : _slots) {
      if (slot.Type != element.Type) continue;
      for (const std::string& path : slot.Parts) {
        platform::Transform* part = transform()->Find(path);
        auto* renderer = part ? part->gameObject()->GetComponent<platform::MeshRenderer>() : nullptr;
        if (!renderer) {
          platform::Log::Warning("RiderSkinLook: no mesh renderer at " + path);
          continue;
        }
        if (!element.Materials.empty()) renderer->SetColor(element.Materials.front());
        if (element.Mesh) renderer->SetMesh(*element.Mesh);
      }
    }
  }
}
