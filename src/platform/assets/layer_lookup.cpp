#include "platform/assets/layer_lookup.h"

#include <utility>

namespace platform::LayerLookup {

namespace {

Resolver& CurrentResolver() {
  static Resolver resolver;
  return resolver;
}

}  // namespace

int IndexOf(std::string_view name) {
  const Resolver& resolver = CurrentResolver();
  if (resolver) return resolver(name);
  return name == "Default" ? 0 : -1;
}

void SetResolver(Resolver resolver) {
  CurrentResolver() = std::move(resolver);
}

}  // namespace platform::LayerLookup
