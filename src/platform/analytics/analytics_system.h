#pragma once

#include <memory>

#include "platform/analytics/analytics_service.h"
#include "platform/engine/engine.h"

namespace platform {

// The analytics SDK of the running game: events go to the configured back-end (by default the
// JSON-lines file in the save folder; with --print-events each event is also printed to
// standard output as it is reported, as the line the file gets),
// stamped with the engine's real-time clock, and are flushed when the app is paused and when
// the engine ends.
class AnalyticsSystem final : public EngineSystem {
 public:
  explicit AnalyticsSystem(Engine& engine);
  ~AnalyticsSystem() override;

  static AnalyticsSystem& Get() { return Engine::Current().GetSystem<AnalyticsSystem>(); }
  // The back-end used by analytics systems made from now on (nullptr: the default file sink).
  static void SetBackend(std::shared_ptr<IAnalyticsBackend> backend);
  // Whether each reported event is also printed to standard output, whatever the back-end.
  static void SetPrintEvents(bool print);

  AnalyticsService& Service() { return *service_; }
  void ReportEvent(std::string_view name, AnalyticsParameters parameters = {}) {
    service_->ReportEvent(name, std::move(parameters));
  }
  bool Flush() { return service_->Flush(); }
  int Priority() const override { return 1000; }
  void OnApplicationPause(bool paused) override;

 private:
  std::unique_ptr<AnalyticsService> service_;
};

}  // namespace platform
