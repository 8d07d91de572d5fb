#pragma once

#include <string>

#include "platform/assets/field_codec.h"
#include "platform/scene/game_object.h"

namespace platform {

// A template named by path and read on its first use, so that data listing many templates (the
// game's levels) reads only those a run uses. Code-made data may hold a template it has already.
class TemplateRef {
 public:
  TemplateRef() = default;
  TemplateRef(const GameObject* loaded) : loaded_(loaded) {}  // NOLINT: a template in hand
  explicit TemplateRef(std::string path) : path_(std::move(path)) {}

  // The path named in the data; empty for a template given in code.
  const std::string& Path() const { return path_; }
  // The template's root (instantiate it to use it), read now if it was not yet; nullptr when
  // there is none or its file cannot be used (the file's loading reports why).
  const GameObject* Get() const;
  // Whether a template is named at all (it is not read).
  bool IsSet() const { return !path_.empty() || loaded_; }

 private:
  std::string path_;
  const GameObject* loaded_ = nullptr;
};

// {"template": "Prefabs/Levels/Level1"}, null for none. The path must name a template that
// exists (registered, or its file is there); the file is read on first use.
template <>
struct FieldCodec<TemplateRef> : PlainFieldCodec {
  static bool Load(TemplateRef& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace platform
