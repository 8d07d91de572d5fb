#pragma once

#include <string>

#include "features/notifications/notification_info.h"
#include "platform/events/event.h"

// The bridge to the operating system's notification service. Its events carry the category id
// and payload of a notification that opened the app or arrived while it ran.
class INotificationRegistrar {
 public:
  virtual ~INotificationRegistrar() = default;

  platform::Event<std::string, std::string> AppLaunchFromPushDetected;
  platform::Event<std::string, std::string> RuntimePushDetected;

  virtual void Initialize() = 0;
  virtual void Dispose() = 0;
  virtual void RegisterNotification(const NotificationInfo& info,
                                    const NotificationTimeInfo& timeInfo) = 0;
  virtual void ResetCategory(const std::string& categoryId) = 0;
  virtual void OnApplicationFocused(bool focus) = 0;
  virtual void CheckAppLaunchFromPush() = 0;
};

// The registrar of a platform without a notification service: it schedules nothing. At start
// it reports an app launch from a notification with an empty category and payload.
class MockNotificationRegistrar final : public INotificationRegistrar {
 public:
  void Initialize() override;
  void Dispose() override {}
  void RegisterNotification(const NotificationInfo& info,
                            const NotificationTimeInfo& timeInfo) override;
  void ResetCategory(const std::string&) override {}
  void OnApplicationFocused(bool) override {}
  void CheckAppLaunchFromPush() override {}
};
