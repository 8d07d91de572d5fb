/*
 * Registers the notification category asset and its manager component under the string names used
 * to refer to them.
 */
#include "features/notifications/register_notifications_types.h"

#include "features/notifications/notification_manager.h"
#include "platform/assets/type_registry.h"

void RegisterNotificationsTypes(platform::TypeRegistry& registry) {
  registry.RegisterAsset<NotificationData>("NotificationData");
  registry.RegisterComponent<NotificationManager>("NotificationManager");
}
