#pragma once

#include <string>
#include <vector>

namespace Quorvane::ResourcesFramework {

// Designer data that can tell what is wrong with it beyond its fields' types (an empty list,
// an index out of range): one line each, "field: message". The validator reports them.
class ICheckedData {
 public:
  virtual ~ICheckedData() = default;
  virtual std::vector<std::string> Problems() const = 0;
};

}  // namespace Quorvane::ResourcesFramework
