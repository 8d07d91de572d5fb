#include "platform/engine/engine.h"

#include <algorithm>
#include <cassert>

#include "platform/log/log.h"

namespace platform {

namespace {

Engine* currentEngine = nullptr;

std::vector<std::function<void()>>& ShutdownResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

std::vector<std::function<void()>>& GameResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

// A reset may reach code that registers another one: run in batches until none is left.
void RunResets(std::vector<std::function<void()>>& resets) {
  while (!resets.empty()) {
    std::vector<std::function<void()>> batch;
    batch.swap(resets);
    for (auto it = batch.rbegin(); it != batch.rend(); ++it) (*it)();
  }
}

}  // namespace

double Time::RealtimeSinceStartup() {
  return Engine::Exists() ? Engine::Current().GetClock().Now() : unscaledTime_;
}

void Time::SetFixedDeltaTime(float step) {
  if (!(step > 0.0f)) {
    Log::Warning("Physics step must be positive; keeping " + std::to_string(fixedDeltaTime_));
    return;
  }
  fixedDeltaTime_ = step;
}

void Time::SetMaximumDeltaTime(float value) {
  if (!(value > 0.0f)) {
    Log::Warning("Largest frame time must be positive; keeping " +
                 std::to_string(maximumDeltaTime_));
    return;
  }
  maximumDeltaTime_ = value;
}

void Time::Reset() {
  deltaTime_ = 0.0f;
  unscaledDeltaTime_ = 0.0f;
  gameTime_ = 0.0;
  unscaledTime_ = 0.0;
  timeScale_ = 1.0f;
  fixedDeltaTime_ = kDefaultFixedDeltaTime;
  maximumDeltaTime_ = kDefaultMaximumDeltaTime;
  frameCount_ = 0;
}

Engine::Engine(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
  assert(!currentEngine && "only one engine at a time");
  currentEngine = this;
  Time::Reset();
  startRealTime_ = lastFrameRealTime_ = clock_->Now();
  Time::unscaledTime_ = 0.0;
}

Engine::~Engine() {
  scene_.DestroyAll();
  systemsByType_.clear();
  while (!systems_.empty()) systems_.pop_back();
  RunResets(GameResets());
  RunResets(ShutdownResets());
  currentEngine = nullptr;
}

Engine& Engine::Current() {
  assert(currentEngine && "no engine exists");
  return *currentEngine;
}

bool Engine::Exists() {
  return currentEngine != nullptr;
}

void Engine::AtShutdown(std::function<void()> reset) {
  ShutdownResets().push_back(std::move(reset));
}

void Engine::AtGameReset(std::function<void()> reset) {
  GameResets().push_back(std::move(reset));
}

void Engine::RequestFreshStart(std::function<void()> beforeStart) {
  if (!freshStart_) {
    Log::Warning("A fresh start was asked for, but this engine has no way to start the game again");
    return;
  }
  freshStartRequest_ = std::move(beforeStart);
}

void Engine::RunFreshStart() {
  std::function<void()> beforeStart = std::move(*freshStartRequest_);
  freshStartRequest_.reset();
  scene_.DestroyAll();
  routines_.StopAll();
  RunResets(GameResets());
  if (beforeStart) beforeStart();
  freshStart_();
}

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
  systemsByType_[type] = system.get();
  auto pos = std::upper_bound(systems_.begin(), systems_.end(), system->Priority(),
                              [](int p, const auto& s) { return p < s->Priority(); });
  systems_.insert(pos, std::move(system));
}

void Engine::StepFrames(int count, double realSeconds) {
  ManualClock* manual = GetManualClock();
  assert(manual && "StepFrames needs the manual clock");
  for (int i = 0; i < count; ++i) {
    manual->Advance(realSeconds);
    RunFrame();
  }
}

void Engine::RunFrame() {
  double now = clock_->Now();
  float unscaled = static_cast<float>(std::max(0.0, now - lastFrameRealTime_));
  lastFrameRealTime_ = now;
  Time::unscaledDeltaTime_ = unscaled;
  Time::unscaledTime_ = now - startRealTime_;
  Time::deltaTime_ = std::min(unscaled * Time::timeScale_, Time::maximumDeltaTime_);
  Time::gameTime_ += Time::deltaTime_;
  ++Time::frameCount_;

  ForEachSystem([](EngineSystem& s) { s.OnFrameStart(); });
  scene_.RunStarts();

  fixedAccumulator_ += Time::deltaTime_;
  const double step = Time::fixedDeltaTime_;
  while (fixedAccumulator_ + 1e-9 >= step) {
    fixedAccumulator_ -= step;
    scene_.RunFixedUpdate();
    ForEachSystem([&](EngineSystem& s) { s.OnFixedStep(static_cast<float>(step)); });
  }

  scene_.RunStarts();
  scene_.RunUpdate();
  routines_.ResumeFrame(Time::gameTime_, Time::unscaledTime_);
  ForEachSystem([](EngineSystem& s) { s.OnAfterUpdate(); });
  scene_.RunLateUpdate();
  ForEachSystem([](EngineSystem& s) { s.OnAfterLateUpdate(); });
  routines_.ResumeEndOfFrame();
  ForEachSystem([](EngineSystem& s) { s.OnFrameEnd(); });
  scene_.RunDueDestroys(Time::gameTime_);
  scene_.FlushDestroyed();
  if (freshStartRequest_) RunFreshStart();
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  scene_.BroadcastApplicationPause(paused);
  ForEachSystem([&](EngineSystem& s) { s.OnApplicationPause(paused); });
}

}  // namespace platform
