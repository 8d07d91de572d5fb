#include "platform/analytics/analytics_service.h"

#include <cmath>

#include "platform/log/log.h"

namespace platform {

namespace {

bool IsValidName(std::string_view name) {
  if (name.empty() || name.size() > AnalyticsService::kMaxNameLength) return false;
  for (char c : name) {
    bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '_') return false;
  }
  return true;
}

bool IsFinite(const AnalyticsValue& value) {
  switch (value.Type()) {
    case AnalyticsValueType::Float:
      return std::isfinite(value.Float());
    case AnalyticsValueType::Double:
      return std::isfinite(value.Double());
    default:
      return true;
  }
}

const char* kNameRule = "1 to 40 letters, digits or underscores";

}  // namespace

AnalyticsService::AnalyticsService(std::shared_ptr<IAnalyticsBackend> backend, Clock clock,
                                   size_t capacity)
    : backend_(std::move(backend)),
      clock_(std::move(clock)),
      capacity_(capacity > 0 ? capacity : 1) {
  if (!backend_) Log::Error("analytics has no back-end: events stay buffered");
}

void AnalyticsService::ReportEvent(std::string_view name, AnalyticsParameters parameters) {
  std::string event(name);
  if (!IsValidName(name)) {
    Log::Warning("analytics event '" + event + "' dropped: its name must be " + kNameRule);
    return;
  }
  AnalyticsParameters checked;
  for (const AnalyticsParameter& p : parameters) {
    if (!IsValidName(p.name)) {
      Log::Warning("analytics event '" + event + "': parameter '" + p.name +
                   "' dropped: its name must be " + kNameRule);
      continue;
    }
    if (checked.Size() == kMaxParameters) {
      Log::Warning("analytics event '" + event + "': parameter '" + p.name +
                   "' dropped: more than " + std::to_string(kMaxParameters) + " parameters");
      continue;
    }
    if (!IsFinite(p.value)) {
      Log::Warning("analytics event '" + event + "': parameter '" + p.name +
                   "' is not a finite number; sent as null");
    }
    checked.Set(p.name, p.value);
  }
  if (buffer_.size() >= capacity_) {
    if (droppedSinceFlush_ == 0) {
      Log::Warning("analytics buffer full (" + std::to_string(capacity_) +
                   " events): dropping the oldest, '" + buffer_.front().name + "'");
    }
    buffer_.erase(buffer_.begin());
    ++droppedSinceFlush_;
  }
  buffer_.push_back({std::move(event), std::move(checked), clock_()});
  if (observer_) observer_(buffer_.back());
}

bool AnalyticsService::Flush() {
  if (droppedSinceFlush_ > 0) {
    Log::Warning("analytics: " + std::to_string(droppedSinceFlush_) +
                 " events were dropped because the buffer was full");
    droppedSinceFlush_ = 0;
  }
  if (buffer_.empty()) return true;
  if (!backend_ || !backend_->Send(buffer_)) return false;
  buffer_.clear();
  return true;
}

}  // namespace platform
