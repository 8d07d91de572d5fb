#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_path.h"
#include "platform/tween/tween_record.h"

namespace platform {

class Engine;
class Object;
class Transform;

struct PathOptions {
  PathType type = PathType::Linear;
  int resolution = 10;  // samples per segment of a curved path
  bool local = false;   // points in the parent's space instead of the world
  bool orient = false;  // turns the transform's forward along the direction of travel
};

// Runs every tween, once a frame after the routines (Engine: OnAfterUpdate). Reach it with
// Engine::Current().GetSystem<TweenSystem>().
//
// A tween changes a value from where it finds it when it starts (after its delay) to an end
// value over a duration of game time (or real time), eased. Its callbacks may start, complete
// or kill tweens, itself included; a tween started during the update pass runs from the next
// frame. A tween of a transform, or one given a target, ends silently once the target is
// destroyed. Every builder logs an error and returns an inactive handle when given nothing to
// drive.
//
//   auto& tweens = Engine::Current().GetSystem<TweenSystem>();
//   tweens.To(&alpha, 1.0f, 0.3f, this).SetUnscaledTime();
//   tweens.Scale(icon, 1.2f, 0.2f).SetLoops(2, LoopType::Yoyo);
//   tweens.DelayedCall(1.0f, [this] { ShowWin(); });
class TweenSystem final : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The system of the running engine, or nullptr when none exists yet.
  static TweenSystem* Current();

  // Values read and written through functions. The integer and vector forms have names of their
  // own, because a lambda converts to any of the three function types.
  Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
  // Rounds to the nearest integer at every step.
  Tween ToInt(std::function<int()> get, std::function<void(int)> set, int to, float duration);
  Tween ToVector(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                 float duration);
  // A value owned by `owner` (a component, say): the tween ends with the owner. Without an
  // owner the value must outlive the tween.
  Tween To(float* value, float to, float duration, const Object* owner = nullptr);
  Tween To(Vector3* value, Vector3 to, float duration, const Object* owner = nullptr);

  Tween Move(Transform* transform, Vector3 to, float duration);
  Tween MoveLocal(Transform* transform, Vector3 to, float duration);
  // One axis (0 x, 1 y, 2 z) of the position; the other two are left to others.
  Tween MoveAxis(Transform* transform, int axis, float to, float duration, bool local = false);
  // Along the shorter arc to `to`.
  Tween Rotate(Transform* transform, Quaternion to, float duration);
  Tween RotateLocal(Transform* transform, Quaternion to, float duration);
  // Interpolates the Euler angles (degrees) themselves, so turns beyond 180 degrees and whole
  // spins are possible.
  Tween RotateEuler(Transform* transform, Vector3 to, float duration, bool local = false);
  Tween Scale(Transform* transform, Vector3 to, float duration);  // local scale
  Tween Scale(Transform* transform, float uniform, float duration) {
    return Scale(transform, Vector3::one() * uniform, duration);
  }
  // From the transform's position at the start through `points` in order, at an even speed
  // along the path; the eased progress is the travelled fraction of its length. Relative
  // makes the points offsets from that start; From does not apply to paths.
  Tween Path(Transform* transform, std::vector<Vector3> points, float duration,
             PathOptions options = {});
  // A tween that only waits, then runs `callback`.
  Tween DelayedCall(float seconds, std::function<void()> callback);

  // Kills every tween bound to `target` (a game object and its transform count as one).
  // Returns how many were killed.
  int KillAll(const Object* target);
  int KillAll();
  // Tweens that have not ended.
  int ActiveCount() const;

  void OnAfterUpdate(const FrameTime& time) override;

 private:
  friend class Tween;
  using Record = tween_detail::TweenRecord;
  using Extras = tween_detail::TweenExtras;

  Tween Create(tween_detail::TweenKind kind, float duration, tween_detail::TweenValue end,
               const Object* target);
  Tween CreateForTransform(tween_detail::TweenKind kind, Transform* transform, float duration,
                           tween_detail::TweenValue end, const char* builder);
  Record* Find(const Tween& handle);
  // The record of a tween that has not ended, in the running system; nullptr otherwise.
  static Record* LiveRecord(const Tween& handle);
  Extras& ExtrasOf(Record& record);

  // Moves the tweens made since the last pass into the dense array and drops ended ones.
  void Maintain();
  // Advances one record by dt seconds, applies its value and runs its callbacks.
  void Advance(Record& record, float dt);
  // Reads the start value and settles the ends; false when the tween ended meanwhile.
  bool Begin(Record& record, Object* target);
  // Writes the value at eased progress `eased`.
  void Apply(Record& record, Object* target, float eased);
  float Eased(const Record& record, float progress);
  // Applies the eased value at `progress`, then runs the update callback.
  void Show(Record& record, Object* target, float progress);
  // Marks the record ended; Maintain drops it at the next pass.
  void End(Record& record);
  // Ends the record and runs its completion callback.
  void Finish(Record& record);
  void CompleteRecord(Record& record);
  // The live target, or nullptr; a record whose target is gone is ended here.
  bool ResolveTarget(Record& record, Object*& target);

  // Serials run on across engines, so a handle kept from an engine that ended never matches a
  // tween of a later one.
  static inline uint64_t nextSerial_ = 1;

  std::vector<Record> records_;
  std::deque<Record> pending_;  // made since the pass began; a deque keeps references valid
  std::vector<tween_detail::TweenSlot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::deque<Extras> extras_;  // references stay valid while callbacks add tweens
  std::vector<uint32_t> freeExtras_;
  std::vector<Extras> retired_;  // side records of ended tweens, destroyed after Maintain
  bool anyEnded_ = false;        // some record ended since the last Maintain
};

}  // namespace platform
