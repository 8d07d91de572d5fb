#pragma once

namespace platform {

class TypeRegistry;

// Registers the AnalyticsUploadSettings asset.
void RegisterAnalyticsTypes(TypeRegistry& registry);

}  // namespace platform
