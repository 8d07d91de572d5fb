/*
 * Connects the designer's categories to a registrar and passes the registrar's events on to the
 * manager's own listeners. Start builds the category infos and the registrar, and OnDestroy takes
 * the registrar down. Outside that span, RegisterNotification logs an error and the other calls do
 * nothing.
 */
#include "features/notifications/notification_manager.h"

#include "platform/log/log.h"

void NotificationDataProvider::Initialize() {
  // Clearing first keeps a repeated call from doubling the infos.
  LocalCategoriesInfo.clear();
  for (const auto& category : localCategories) {
    // Unset references are skipped, so indexes here may differ from those in localCategories.
    if (category) LocalCategoriesInfo.push_back(category->GetInfo());
  }
}

NotificationInfo NotificationDataProvider::GetNotificationInfo(
    const std::string& categoryId) const {
  for (const NotificationInfo& info : LocalCategoriesInfo) {
    if (info.CategoryIdentifier == categoryId) return info;
  }
  platform::Log::Warning("Trying to find category: " + categoryId +
                         " that doesn't exist in config");
  return {};
}

std::unique_ptr<INotificationRegistrar> NotificationManager::CreateRegistrar() {
  return std::make_unique<MockNotificationRegistrar>();
}

void NotificationManager::Start() {
  // A later manager does not replace the first, yet it still runs with a registrar of its own.
  if (!instance_) instance_ = this;
  dataProvider.Initialize();
  _notificationRegistrar = CreateRegistrar();
  // Both handlers go on before Initialize, because the mock registrar raises its events inside
  // that call.
  _notificationRegistrar->AppLaunchFromPushDetected.Add(this,
                                                        &NotificationManager::OnAppLaunchFromPush);
  _notificationRegistrar->RuntimePushDetected.Add(this, &NotificationManager::OnRuntimePush);
  _notificationRegistrar->Initialize();
}

void NotificationManager::OnDestroy() {
  if (!_notificationRegistrar) return;
  _notificationRegistrar->AppLaunchFromPushDetected.Remove(
      this, &NotificationManager::OnAppLaunchFromPush);
  _notificationRegistrar->RuntimePushDetected.Remove(this, &NotificationManager::OnRuntimePush);
  _notificationRegistrar->Dispose();
  _notificationRegistrar.reset();
}

void NotificationManager::OnApplicationPause(bool paused) {
  // The registrar expects focus, the opposite of paused.
  if (_notificationRegistrar) _notificationRegistrar->OnApplicationFocused(!paused);
}

void NotificationManager::RegisterNotification(const std::string& categoryId,
                                               const NotificationTimeInfo& timeInfo) {
  if (!_notificationRegistrar) {
    platform::Log::Error("NotificationManager: " + categoryId +
                         " registered before the manager started");
    return;
  }
  // An unknown category is still passed on, as an empty info.
  _notificationRegistrar->RegisterNotification(dataProvider.GetNotificationInfo(categoryId),
                                               timeInfo);
}

void NotificationManager::ClearPushCategoryData(const std::string& categoryId) {
  if (_notificationRegistrar) _notificationRegistrar->ResetCategory(categoryId);
}

void NotificationManager::CheckAppLaunchFromPush() {
  if (_notificationRegistrar) _notificationRegistrar->CheckAppLaunchFromPush();
}
