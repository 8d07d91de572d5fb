#pragma once

#include <string>

#include "platform/storage/date_time.h"

// What one notification category shows, as handed to a registrar.
struct NotificationInfo {
  std::string NotificationId;
  std::string Title;
  std::string Subtitle;
  std::string Body;
  std::string CategoryIdentifier;
  std::string Data;
  bool ShowBadge = false;
  std::string ChannelName;
  std::string ChannelDescription;
  std::string LargeIconId;
  std::string SmallIconId;

  bool operator==(const NotificationInfo&) const = default;
};

// When a notification shows: first at FireDate, then TimesToShowCount times in all, every
// RepeatInterval.
class NotificationTimeInfo {
 public:
  NotificationTimeInfo(platform::DateTime fireDate, int timesToShow,
                       platform::DateTime::Ticks repeatInterval)
      : fireDate_(fireDate), repeatInterval_(repeatInterval), timesToShowCount_(timesToShow) {}

  platform::DateTime FireDate() const { return fireDate_; }
  platform::DateTime::Ticks RepeatInterval() const { return repeatInterval_; }
  int TimesToShowCount() const { return timesToShowCount_; }

 private:
  platform::DateTime fireDate_;
  platform::DateTime::Ticks repeatInterval_;
  int timesToShowCount_;
};
