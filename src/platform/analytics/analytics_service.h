#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/analytics/analytics_backend.h"

namespace platform {

// The analytics SDK: reported events are checked, stamped with the injected real-time clock and
// buffered; Flush() hands the buffer to the back-end (the game flushes on a timer and when the
// app is paused).
//
// Rules checked on report, each breach logged as a warning:
// - an event name must be 1 to 40 letters, digits or underscores: otherwise the event is dropped;
// - a parameter name follows the same rule: otherwise that parameter is dropped;
// - at most 25 parameters: the ones after the 25th are dropped;
// - a float or double that is not finite is kept and written as null.
// The buffer holds at most `capacity` events: a report into a full buffer drops the oldest one
// (warned once until the next flush, which reports how many were dropped). Events the back-end
// fails to take stay buffered for the next flush.
class AnalyticsService {
 public:
  // Seconds of real time; the engine's clock in the game, a fake one in tests.
  using Clock = std::function<double()>;
  static constexpr size_t kDefaultCapacity = 1000;
  static constexpr size_t kMaxNameLength = 40;
  static constexpr size_t kMaxParameters = 25;

  AnalyticsService(std::shared_ptr<IAnalyticsBackend> backend, Clock clock,
                   size_t capacity = kDefaultCapacity);

  void ReportEvent(std::string_view name, AnalyticsParameters parameters = {});
  // Hears every event as it is buffered, checked and stamped (the game's --print-events).
  void SetReportObserver(std::function<void(const AnalyticsEvent&)> observer) {
    observer_ = std::move(observer);
  }
  // Sends every buffered event; true when the buffer is empty afterwards.
  bool Flush();
  size_t BufferedCount() const { return buffer_.size(); }

 private:
  std::shared_ptr<IAnalyticsBackend> backend_;
  Clock clock_;
  size_t capacity_;
  std::vector<AnalyticsEvent> buffer_;
  size_t droppedSinceFlush_ = 0;
  std::function<void(const AnalyticsEvent&)> observer_;
};

}  // namespace platform
