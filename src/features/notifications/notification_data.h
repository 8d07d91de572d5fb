/*
 * Describes one notification category as an editable asset. GetInfo copies its fields into a plain
 * NotificationInfo, which the data provider stores and hands to a registrar, so later edits to the
 * asset do not reach infos already made.
 */
#pragma once

#include <string>

#include "features/notifications/notification_info.h"
#include "platform/assets/asset.h"

// A designer's notification category: its texts, icons and channel.
class NotificationData : public platform::Asset {
 public:
  std::string notificationId;
  std::string title;
  std::string subtitle;
  std::string body;
  // The id that NotificationDataProvider searches by; notificationId plays no part in that lookup.
  std::string categoryIdentifier;
  std::string data;
  bool showBadge = false;
  std::string channelName;
  std::string channelDescription;
  std::string largeIconId;
  std::string smallIconId;

  NotificationInfo GetInfo() const {
    // Filled by position, so the order must match the members of NotificationInfo; two swapped
    // strings would still compile.
    return {notificationId, title,       subtitle,           body,        categoryIdentifier, data,
            showBadge,      channelName, channelDescription, largeIconId, smallIconId};
  }

  template <class F>
  static void Reflect(F& f) {
    f.Field("notificationId", &NotificationData::notificationId)
        .Field("title", &NotificationData::title)
        .Field("subtitle", &NotificationData::subtitle)
        .Field("body", &NotificationData::body)
        .Field("categoryIdentifier", &NotificationData::categoryIdentifier)
        .Field("data", &NotificationData::data)
        .Field("showBadge", &NotificationData::showBadge)
        .Field("channelName", &NotificationData::channelName)
        .Field("channelDescription", &NotificationData::channelDescription)
        .Field("largeIconId", &NotificationData::largeIconId)
        .Field("smallIconId", &NotificationData::smallIconId);
  }
};
