#include "platform/analytics/register_analytics_types.h"

#include "platform/analytics/analytics_upload_settings.h"
#include "platform/assets/type_registry.h"

namespace platform {

void RegisterAnalyticsTypes(TypeRegistry& registry) {
  registry.RegisterAsset<AnalyticsUploadSettings>("AnalyticsUploadSettings");
}

}  // namespace platform
