#pragma once

#include <string>

#include "platform/assets/asset.h"
#include "platform/assets/field_builder.h"

namespace platform {

// Where and how the queued analytics events are sent ("Settings/AnalyticsUploadSettings").
// Times are seconds of the engine's real-time clock.
class AnalyticsUploadSettings : public Asset {
 public:
  static constexpr const char* kPath = "Settings/AnalyticsUploadSettings";

  // The collector's http or https address; empty: nothing is sent (the queue is still capped).
  std::string collectorUrl;
  // How often events written since the last batch are sealed into a batch of their own.
  float sendIntervalSeconds = 60.0f;
  // The wait after the first failed attempt; it doubles with each failure in a row up to
  // maxRetrySeconds.
  float firstRetrySeconds = 5.0f;
  float maxRetrySeconds = 600.0f;
  // An attempt that has not been answered by then fails.
  float timeoutSeconds = 30.0f;
  // The queue on disk (sealed batches and the file being written): past it the oldest batches
  // are dropped.
  int maxQueueKilobytes = 1024;

  template <class F>
  static void Reflect(F& f) {
    f.Field("collectorUrl", &AnalyticsUploadSettings::collectorUrl)
        .Field("sendIntervalSeconds", &AnalyticsUploadSettings::sendIntervalSeconds,
               FieldRange::Between(1, 86400))
        .Field("firstRetrySeconds", &AnalyticsUploadSettings::firstRetrySeconds,
               FieldRange::Between(0.1, 3600))
        .Field("maxRetrySeconds", &AnalyticsUploadSettings::maxRetrySeconds,
               FieldRange::Between(0.1, 86400))
        .Field("timeoutSeconds", &AnalyticsUploadSettings::timeoutSeconds,
               FieldRange::Between(0.1, 600))
        .Field("maxQueueKilobytes", &AnalyticsUploadSettings::maxQueueKilobytes,
               FieldRange::Between(512, 1 << 20));
  }
};

}  // namespace platform
