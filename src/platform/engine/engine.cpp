#include "platform/engine/engine.h"

#include <algorithm>
#include <cassert>

#include "platform/log/log.h"

namespace platform {

namespace {

// Every engine alive, oldest first, and the one in charge.
std::vector<Engine*>& LiveEngines() {
  static std::vector<Engine*> engines;
  return engines;
}
Engine* currentEngine = nullptr;

// Puts `engine` in charge, with its random source.
void MakeCurrent(Engine* engine) {
  currentEngine = engine;
  Random::Use(engine ? &engine->GetRandomState() : nullptr);
}

// Resets registered while no engine exists: the next engine made runs them when it ends.
std::vector<std::function<void()>>& PendingResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

// Game resets registered while no engine exists, likewise.
std::vector<std::function<void()>>& PendingGameResets() {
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

const FrameTime kNoEngineTime;

}  // namespace

const FrameTime& Time::Frame() {
  return currentEngine ? currentEngine->GetTime() : kNoEngineTime;
}

double Time::RealtimeSinceStartup() {
  return currentEngine ? currentEngine->GetClock().Now() : 0.0;
}

void Time::SetTimeScale(float scale) {
  if (currentEngine) currentEngine->GetTime().timeScale = scale > 0.0f ? scale : 0.0f;
}

void Time::SetFixedDeltaTime(float step) {
  if (!(step > 0.0f)) {
    Log::Warning("Physics step must be positive; keeping " + std::to_string(FixedDeltaTime()));
    return;
  }
  if (currentEngine) currentEngine->GetTime().fixedDeltaTime = step;
}

void Time::SetMaximumDeltaTime(float value) {
  if (!(value > 0.0f)) {
    Log::Warning("Largest frame time must be positive; keeping " +
                 std::to_string(MaximumDeltaTime()));
    return;
  }
  if (currentEngine) currentEngine->GetTime().maximumDeltaTime = value;
}

StartOptions& StartOptions::ForNextEngine() {
  static StartOptions options;
  return options;
}

StartOptions& StartOptions::Current() {
  return currentEngine ? currentEngine->GetStartOptions() : ForNextEngine();
}

Engine::CurrentScope::CurrentScope(Engine& engine) : previous_(currentEngine) {
  MakeCurrent(&engine);
}

Engine::CurrentScope::~CurrentScope() {
  MakeCurrent(previous_);
}

Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)),
      startOptions_(StartOptions::ForNextEngine()),
      random_(Random::WithoutEngine()) {
  LiveEngines().push_back(this);
  MakeCurrent(this);
  shutdownResets_.swap(PendingResets());
  gameResets_.swap(PendingGameResets());
  startRealTime_ = lastFrameRealTime_ = clock_->Now();
}

Engine::~Engine() {
  {
    CurrentScope scope(*this);
    scene_.DestroyAll();
    systemsBySlot_.clear();
    while (!systems_.empty()) systems_.pop_back();
    RunResets(gameResets_);
    RunResets(shutdownResets_);
  }
  std::vector<Engine*>& live = LiveEngines();
  std::erase(live, this);
  if (currentEngine == this) MakeCurrent(live.empty() ? nullptr : live.back());
}

Engine& Engine::Current() {
  assert(currentEngine && "no engine exists");
  return *currentEngine;
}

bool Engine::Exists() {
  return currentEngine != nullptr;
}

void Engine::AtShutdown(std::function<void()> reset) {
  (currentEngine ? currentEngine->shutdownResets_ : PendingResets()).push_back(std::move(reset));
}

void Engine::AtGameReset(std::function<void()> reset) {
  (currentEngine ? currentEngine->gameResets_ : PendingGameResets()).push_back(std::move(reset));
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
  RunResets(gameResets_);
  if (beforeStart) beforeStart();
  freshStart_();
}

size_t Engine::NewSystemSlot() {
  static size_t count = 0;
  return count++;
}

void Engine::AddSystem(size_t slot, std::unique_ptr<EngineSystem> system) {
  if (systemsBySlot_.size() <= slot) systemsBySlot_.resize(slot + 1);
  systemsBySlot_[slot] = system.get();
  auto pos = std::upper_bound(systems_.begin(), systems_.end(), system->Priority(),
                              [](int p, const auto& s) { return p < s->Priority(); });
  systems_.insert(pos, std::move(system));
}

void Engine::StepFrames(int count, double realSeconds) {
  CurrentScope scope(*this);
  ManualClock* manual = GetManualClock();
  assert(manual && "StepFrames needs the manual clock");
  for (int i = 0; i < count; ++i) {
    manual->Advance(realSeconds);
    RunFrame();
  }
}

void Engine::RunFrame() {
  CurrentScope scope(*this);
  double now = clock_->Now();
  float unscaled = static_cast<float>(std::max(0.0, now - lastFrameRealTime_));
  lastFrameRealTime_ = now;
  time_.unscaledDeltaTime = unscaled;
  time_.unscaledTime = now - startRealTime_;
  time_.deltaTime = std::min(unscaled * time_.timeScale, time_.maximumDeltaTime);
  time_.gameTime += time_.deltaTime;
  ++time_.frameCount;

  ForEachSystem([](EngineSystem& s) { s.OnFrameStart(); });
  scene_.RunStarts();

  fixedAccumulator_ += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  while (fixedAccumulator_ + 1e-9 >= step) {
    fixedAccumulator_ -= step;
    scene_.RunFixedUpdate();
    ForEachSystem([&](EngineSystem& s) { s.OnFixedStep(static_cast<float>(step)); });
  }

  scene_.RunStarts();
  scene_.RunUpdate();
  routines_.ResumeFrame(time_.gameTime, time_.unscaledTime);
  ForEachSystem([this](EngineSystem& s) { s.OnAfterUpdate(time_); });
  scene_.RunLateUpdate();
  ForEachSystem([this](EngineSystem& s) { s.OnAfterLateUpdate(time_); });
  routines_.ResumeEndOfFrame();
  ForEachSystem([](EngineSystem& s) { s.OnFrameEnd(); });
  scene_.RunDueDestroys(time_.gameTime);
  scene_.FlushDestroyed();
  if (freshStartRequest_) RunFreshStart();
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused_ == paused) return;
  CurrentScope scope(*this);
  paused_ = paused;
  scene_.BroadcastApplicationPause(paused);
  ForEachSystem([&](EngineSystem& s) { s.OnApplicationPause(paused); });
}

}  // namespace platform
