#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/notifications/notification_data.h"
#include "features/notifications/notification_registrar.h"
#include "platform/scene/component.h"

// The designer's notification categories and their infos, looked up by category id.
struct NotificationDataProvider {
  std::vector<platform::Ref<NotificationData>> localCategories;
  std::vector<NotificationInfo> LocalCategoriesInfo;

  void Initialize();
  // The info of the first category with that id; an empty info (with a warning) when none has it.
  NotificationInfo GetNotificationInfo(const std::string& categoryId) const;

  template <class F>
  static void Reflect(F& f) {
    f.Field("localCategories", &NotificationDataProvider::localCategories);
  }
};

// The local-notification service: schedules a category's notification through its registrar and
// reports the notifications that opened the app or arrived while it ran. On this platform the
// registrar is the mock one, and the game schedules nothing: the service is present but idle.
class NotificationManager : public platform::Component {
 public:
  platform::Event<std::string, std::string> AppLaunchFromPushDetected;
  platform::Event<std::string, std::string> RuntimePushDetected;

  // The first manager started.
  static NotificationManager* I() { return instance_.Get(); }

  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void RegisterNotification(const std::string& categoryId, const NotificationTimeInfo& timeInfo);
  void ClearPushCategoryData(const std::string& categoryId);
  void CheckAppLaunchFromPush();

  const NotificationDataProvider& DataProvider() const { return dataProvider; }

  template <class F>
  static void Reflect(F& f) {
    f.Field("dataProvider", &NotificationManager::dataProvider);
  }

 protected:
  // The registrar this manager uses (tests put one that records in its place).
  virtual std::unique_ptr<INotificationRegistrar> CreateRegistrar();

 private:
  void OnAppLaunchFromPush(std::string categoryId, std::string data) {
    AppLaunchFromPushDetected.Invoke(categoryId, data);
  }
  void OnRuntimePush(std::string categoryId, std::string data) {
    RuntimePushDetected.Invoke(categoryId, data);
  }

  NotificationDataProvider dataProvider;
  std::unique_ptr<INotificationRegistrar> _notificationRegistrar;
  static inline platform::Ref<NotificationManager> instance_;
};
