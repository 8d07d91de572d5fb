#include "platform/analytics/analytics_system.h"

#include <iostream>

#include "platform/analytics/json_lines_analytics_sink.h"
#include "platform/storage/save_folder.h"
#include "platform/storage/storage_system.h"

namespace platform {

namespace {
struct Config {
  std::shared_ptr<IAnalyticsBackend> backend;
  bool print = false;
};
Config& GetConfig() {
  static Config config;
  return config;
}
}  // namespace

void AnalyticsSystem::SetBackend(std::shared_ptr<IAnalyticsBackend> backend) {
  GetConfig().backend = std::move(backend);
}

void AnalyticsSystem::SetPrintEvents(bool print) {
  GetConfig().print = print;
}

AnalyticsSystem::AnalyticsSystem(Engine& engine) {
  std::shared_ptr<IAnalyticsBackend> backend = GetConfig().backend;
  if (!backend) {
    const StorageSystem& storage = engine.GetSystem<StorageSystem>();
    backend = std::make_shared<JsonLinesAnalyticsSink>(
        storage.Writable() ? AnalyticsEventsFile(storage.Folder()) : std::filesystem::path());
  }
  Clock& clock = engine.GetClock();
  service_ =
      std::make_unique<AnalyticsService>(std::move(backend), [&clock] { return clock.Now(); });
  if (GetConfig().print) {
    service_->SetReportObserver([](const AnalyticsEvent& event) {
      std::cout << JsonLinesAnalyticsSink::FormatLine(event) << std::endl;
    });
  }
}

AnalyticsSystem::~AnalyticsSystem() {
  service_->Flush();
}

void AnalyticsSystem::OnApplicationPause(bool paused) {
  if (paused) service_->Flush();
}

}  // namespace platform
