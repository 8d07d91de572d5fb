#pragma once

namespace platform {
class TypeRegistry;
}

// The rate prompt's types: its manager, settings and example screen.
void RegisterRateTypes(platform::TypeRegistry& registry);
