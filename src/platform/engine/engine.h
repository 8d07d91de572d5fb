#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/engine_system.h"
#include "platform/engine/start_options.h"
#include "platform/engine/time.h"
#include "platform/math/random.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/scene/scene.h"

namespace platform {

// The frame loop and owner of the live scene, the routines, the frame clock, the start options
// and the engine systems. Several engines may exist (tests); each keeps its own state.
// Engine::Current() reaches the one in charge: the newest, or the one running a frame, or one
// made current by a CurrentScope.
//
// Order of one frame:
//   1. input events (systems' OnFrameStart)
//   2. Start of components enabled since the last pass
//   3. fixed steps due: components' FixedUpdate, then systems' OnFixedStep (physics, contacts)
//   4. Start again for components made during the fixed steps, then Update
//   5. routines: next-frame, predicate and due timed waits
//   6. systems' OnAfterUpdate (tweens, animation)
//   7. LateUpdate
//   8. systems' OnAfterLateUpdate (audio, drawing)
//   9. end-of-frame routines, systems' OnFrameEnd
//  10. timed and deferred destruction
//  11. a fresh start, when one was asked for
class Engine {
 public:
  explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<ManualClock>());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  // Makes `engine` the current one until the scope ends.
  class CurrentScope {
   public:
    explicit CurrentScope(Engine& engine);
    ~CurrentScope();
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

   private:
    Engine* previous_;
  };

  Scene& GetScene() { return scene_; }
  RoutineScheduler& Routines() { return routines_; }
  Clock& GetClock() { return *clock_; }
  const FrameTime& GetTime() const { return time_; }
  FrameTime& GetTime() { return time_; }
  // How this engine was asked to start: a copy of StartOptions::ForNextEngine() when it was made.
  StartOptions& GetStartOptions() { return startOptions_; }
  // This engine's random source (Random draws from it while the engine is current): a copy of
  // the source used without an engine when it was made.
  RandomState& GetRandomState() { return random_; }
  // The manual clock, or nullptr when the engine runs on real time.
  ManualClock* GetManualClock() { return dynamic_cast<ManualClock*>(clock_.get()); }

  // Runs one frame with the real time read from the clock.
  void RunFrame();
  // With a manual clock: advance it by `realSeconds` and run one frame, `count` times.
  void StepFrames(int count = 1, double realSeconds = 1.0 / 60.0);

  // The app goes to the background (true) or comes back (false): every listening component
  // and system hears it.
  void SetApplicationPaused(bool paused);
  bool IsApplicationPaused() const { return paused_; }
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // The system of type S, created on first use (S is constructed from Engine&).
  template <class S>
  S& GetSystem() {
    if (S* found = FindSystem<S>()) return *found;
    auto system = std::make_unique<S>(*this);
    S& ref = *system;
    AddSystem(SystemSlot<S>(), std::move(system));
    return ref;
  }
  template <class S>
  S* FindSystem() {
    const size_t slot = SystemSlot<S>();
    return slot < systemsBySlot_.size() ? static_cast<S*>(systemsBySlot_[slot]) : nullptr;
  }

  // Called when the current engine shuts down, after its scene is torn down (resets of statics
  // such as lazily created singletons, so the next engine starts clean). Registered while no
  // engine exists, it runs when the next engine made shuts down.
  static void AtShutdown(std::function<void()> reset);
  // Called at shutdown and at a fresh start: resets of the game's state kept outside the scene
  // (plain singletons such as the currencies), so the game that follows starts clean.
  static void AtGameReset(std::function<void()> reset);

  // How the game is built again after a fresh start (the app loads its first scene).
  void SetFreshStart(std::function<void()> start) { freshStart_ = std::move(start); }
  // At the end of this frame: every object (kept ones too) is destroyed, the routines stop, the
  // game resets run, then `beforeStart` and the fresh start build the game anew. The clock and
  // the systems stay. Without a fresh start set, nothing happens but a warning.
  void RequestFreshStart(std::function<void()> beforeStart = {});

 private:
  // A number per system type, given when the type is first asked for: where engines keep its
  // system in systemsBySlot_ (systems are looked up many times a frame).
  static size_t NewSystemSlot();
  template <class S>
  static size_t SystemSlot() {
    static const size_t slot = NewSystemSlot();
    return slot;
  }
  void AddSystem(size_t slot, std::unique_ptr<EngineSystem> system);
  void RunFreshStart();
  template <class F>
  void ForEachSystem(F&& f) {
    for (size_t i = 0; i < systems_.size(); ++i) f(*systems_[i]);
  }

  std::unique_ptr<Clock> clock_;
  FrameTime time_;
  StartOptions startOptions_;
  RandomState random_;
  std::vector<std::function<void()>> shutdownResets_;
  std::vector<std::function<void()>> gameResets_;
  RoutineScheduler routines_;
  Scene scene_{true};
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<EngineSystem*> systemsBySlot_;  // by SystemSlot, null where none was made
  double lastFrameRealTime_ = 0.0;
  double startRealTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  bool paused_ = false;
  bool quitRequested_ = false;
  std::function<void()> freshStart_;
  std::optional<std::function<void()>> freshStartRequest_;
};

}  // namespace platform

namespace platform {

// Shorthands for the live scene of the current engine.
inline GameObject* CreateObject(std::string name, Transform* parent = nullptr) {
  return Engine::Current().GetScene().CreateGameObject(std::move(name), parent);
}
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
  return Engine::Current().GetScene().Instantiate(original, parent);
}
template <class T>
T* Instantiate(const T& originalComponent, Transform* parent = nullptr) {
  return Engine::Current().GetScene().Instantiate(originalComponent, parent);
}
inline void Destroy(GameObject* object, float delay = 0.0f) {
  Engine::Current().GetScene().Destroy(object, delay);
}
inline void Destroy(Component* component, float delay = 0.0f) {
  Engine::Current().GetScene().Destroy(component, delay);
}
inline GameObject* FindObject(std::string_view name) {
  return Engine::Current().GetScene().Find(name);
}
// The enabled components of type T in the live scene (none without an engine).
template <class T>
const std::vector<T*>& EnabledInScene() {
  static const std::vector<T*> none;
  return Engine::Exists() ? Engine::Current().GetScene().Enabled<T>().Items() : none;
}

}  // namespace platform
