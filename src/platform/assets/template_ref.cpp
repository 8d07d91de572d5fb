#include "platform/assets/template_ref.h"

#include "platform/assets/resources.h"

namespace platform {

const GameObject* TemplateRef::Get() const {
  return path_.empty() ? loaded_ : Resources::LoadTemplate(path_);
}

bool FieldCodec<TemplateRef>::Load(TemplateRef& out, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_null()) {
    out = TemplateRef();
    return true;
  }
  std::string path;
  if (!detail::ReadPathRef(j, "template", ctx, path)) return false;
  if (!Resources::HasTemplate(path)) return detail::ReportNoTemplate(path, ctx);
  out = TemplateRef(std::move(path));
  return true;
}

}  // namespace platform
