#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "features/notifications/notification_manager.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "support/platform/engine_test.h"

namespace {

using Push = std::pair<std::string, std::string>;

// A registrar that keeps what it is handed, around the mock's start.
class RecordingRegistrar final : public INotificationRegistrar {
 public:
  struct Registered {
    NotificationInfo info;
    NotificationTimeInfo time;
  };
  std::vector<Registered>* registered = nullptr;
  std::vector<std::string>* calls = nullptr;

  void Initialize() override { calls->push_back("Initialize"); }
  void Dispose() override { calls->push_back("Dispose"); }
  void RegisterNotification(const NotificationInfo& info,
                            const NotificationTimeInfo& time) override {
    registered->push_back({info, time});
  }
  void ResetCategory(const std::string& id) override { calls->push_back("Reset " + id); }
  void OnApplicationFocused(bool focus) override {
    calls->push_back(focus ? "Focused" : "Unfocused");
  }
  void CheckAppLaunchFromPush() override { calls->push_back("Check"); }
};

// Its registrar records into the test's lists, which outlive the manager.
class RecordingManager final : public NotificationManager {
 public:
  static inline std::vector<RecordingRegistrar::Registered>* registered = nullptr;
  static inline std::vector<std::string>* calls = nullptr;
  RecordingRegistrar* registrar = nullptr;

 protected:
  std::unique_ptr<INotificationRegistrar> CreateRegistrar() override {
    auto made = std::make_unique<RecordingRegistrar>();
    made->registered = registered;
    made->calls = calls;
    registrar = made.get();
    return made;
  }
};

class NotificationsTest : public EngineTest {
 protected:
  NotificationsTest() {
    auto data = std::make_unique<NotificationData>();
    data->notificationId = "id";
    data->title = "Title";
    data->body = "Body";
    data->categoryIdentifier = "come_back";
    data->showBadge = true;
    data->channelName = "Reminders";
    category = data.get();
    platform::Resources::AddAsset("Settings/TestNotification", std::move(data));
  }

  // A started manager of type T with the test's category, its launch reports kept in `launches`.
  template <class T>
  T& Start() {
    T* manager = platform::CreateObject("Notifications")->AddComponent<T>();
    const_cast<NotificationDataProvider&>(manager->DataProvider()).localCategories = {category};
    manager->AppLaunchFromPushDetected.Add([this](std::string c, std::string d) {
      launches.push_back({c, d});
    });
    Frames(1);
    return *manager;
  }

  NotificationData* category = nullptr;
  std::vector<Push> launches;
  const NotificationTimeInfo time{*platform::DateTime::ParseIso("2027-01-05T10:00:00"), 3,
                                  std::chrono::hours(24)};
};

TEST_F(NotificationsTest, TheMockReportsALaunchWithEmptyDataAtStartAndSchedulesNothing) {
  NotificationManager& manager = Start<NotificationManager>();
  EXPECT_EQ(launches, (std::vector<Push>{{"", ""}}));
  EXPECT_EQ(NotificationManager::I(), &manager);
  for (const char* category : {"come_back", "no_such_category"}) {
    SCOPED_TRACE(category);
    platform::LogCapture capture;
    manager.RegisterNotification(category, time);
    std::vector<std::string> errors;
    for (const auto& entry : capture.Entries()) {
      if (entry.level == platform::LogLevel::Error) errors.push_back(entry.message);
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"NOTIFICATIONS WORK ONLY ON IOS AND ANDROID"}));
  }
  manager.ClearPushCategoryData("come_back");
  manager.CheckAppLaunchFromPush();
  EXPECT_EQ(ExpectLog("NOTIFICATIONS WORK ONLY ON IOS AND ANDROID"), 2);
  EXPECT_EQ(ExpectLog("Trying to find category: no_such_category that doesn't exist in config"), 1);
  ExpectNoOtherLog();
}

TEST_F(NotificationsTest, TheRegistrarGetsTheCategorysInfoAndTheTimeUnchangedAndAnUnknownOneEmpty) {
  std::vector<RecordingRegistrar::Registered> registered;
  std::vector<std::string> calls;
  RecordingManager::registered = &registered;
  RecordingManager::calls = &calls;
  RecordingManager& manager = Start<RecordingManager>();
  EXPECT_TRUE(launches.empty()) << "this registrar reports no launch";
  manager.RegisterNotification("come_back", time);
  manager.RegisterNotification("missing", time);
  ASSERT_EQ(registered.size(), 2u);
  EXPECT_EQ(registered[0].info, category->GetInfo());
  EXPECT_EQ(registered[0].info.Title, "Title");
  EXPECT_TRUE(registered[0].info.ShowBadge);
  EXPECT_EQ(registered[0].time.FireDate(), time.FireDate());
  EXPECT_EQ(registered[0].time.TimesToShowCount(), 3);
  EXPECT_EQ(registered[0].time.RepeatInterval(), time.RepeatInterval());
  EXPECT_EQ(registered[1].info, NotificationInfo{}) << "an empty info still goes ahead";
  EXPECT_EQ(ExpectLog("Trying to find category: missing that doesn't exist in config"), 1);

  // A push the registrar reports reaches the manager's listeners with its arguments.
  std::vector<Push> runtime;
  manager.RuntimePushDetected.Add([&](std::string c, std::string d) { runtime.push_back({c, d}); });
  manager.registrar->RuntimePushDetected.Invoke("come_back", "payload");
  EXPECT_EQ(runtime, (std::vector<Push>{{"come_back", "payload"}}));

  manager.ClearPushCategoryData("come_back");
  manager.CheckAppLaunchFromPush();
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  engine.GetScene().DestroyImmediate(manager.gameObject());
  EXPECT_EQ(calls, (std::vector<std::string>{"Initialize", "Reset come_back", "Check", "Unfocused",
                                             "Focused", "Dispose"}));
  ExpectNoOtherLog();
}

}  // namespace
