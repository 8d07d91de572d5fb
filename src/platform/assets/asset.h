#pragma once

#include <string>

#include "platform/scene/object.h"

namespace platform {

class LoadContext;

// A settings asset: designer data loaded from assets/ and shared by everything that refers to
// it (levels settings, game settings, sound database, ...). Derived types list their fields
// in a static Reflect function, as components do.
class Asset : public Object {
 public:
  ~Asset() override = default;
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The path it was loaded from ("Settings/GameSettings"), empty for in-memory assets.
  const std::string& Path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }

  // Called once its fields are read: reports problems between fields (a name one field uses that
  // another does not define) to `ctx`.
  virtual void CheckLoaded(LoadContext& /*ctx*/) const {}

 private:
  std::string name_;
  std::string path_;
};

}  // namespace platform
