/*
 * Stands in for a notification service by raising both push events with empty strings at start and
 * logging an error on each registration.
 */
#include "features/notifications/notification_registrar.h"

#include "platform/log/log.h"

void MockNotificationRegistrar::Initialize() {
  AppLaunchFromPushDetected.Invoke("", "");
  RuntimePushDetected.Invoke("", "");
}

void MockNotificationRegistrar::RegisterNotification(const NotificationInfo&,
                                                     const NotificationTimeInfo&) {
  platform::Log::Error("NOTIFICATIONS WORK ONLY ON IOS AND ANDROID");
}
