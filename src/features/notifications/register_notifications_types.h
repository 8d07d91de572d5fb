#pragma once

namespace platform {
class TypeRegistry;
}

// The local notifications' types: "NotificationManager" and "NotificationData".
void RegisterNotificationsTypes(platform::TypeRegistry& registry);
