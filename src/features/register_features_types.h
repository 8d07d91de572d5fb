#pragma once

namespace platform {
class TypeRegistry;
}

// The retention features: daily rewards, chest room, wheel of fortune.
void RegisterFeaturesTypes(platform::TypeRegistry& registry);
