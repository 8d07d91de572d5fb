#pragma once

namespace platform {
class TypeRegistry;
}

// The privacy consent's types: its manager, settings, popup and example screen.
void RegisterPrivacyTypes(platform::TypeRegistry& registry);
