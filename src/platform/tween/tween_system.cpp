#include "platform/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace platform {

using tween_detail::Accessors;
using tween_detail::kNoExtras;
using tween_detail::TweenKind;
using tween_detail::TweenValue;

namespace {

// Exact at the end, so a finished tween leaves precisely its end value.
float LerpValue(float a, float b, float t) {
  return t == 1.0f ? b : a + (b - a) * t;
}
Vector3 LerpValue(Vector3 a, Vector3 b, float t) {
  return t == 1.0f ? b : a + (b - a) * t;
}

float SanitizedSeconds(float seconds, const char* what) {
  if (seconds >= 0.0f) return seconds;
  Log::Warning(std::string("Tween ") + what +
               " must be a number of seconds, not negative; using 0");
  return 0.0f;
}

bool IsPathKind(TweenKind kind) {
  return kind == TweenKind::Path || kind == TweenKind::LocalPath;
}

// The target of a transform kind is its transform; other kinds may name any object.
Transform* TransformOf(const tween_detail::TweenRecord& r, Object* target) {
  return tween_detail::IsTransformKind(r.kind) ? static_cast<Transform*>(target) : nullptr;
}

// Progress within the current round, 0..1, running backwards on the return rounds of a yoyo.
float RoundProgress(const tween_detail::TweenRecord& r) {
  float t = r.duration > 0.0f ? static_cast<float>(r.elapsed / r.duration) : 1.0f;
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return r.yoyo && (r.loopsDone & 1) ? 1.0f - t : t;
}

// Progress where the tween ends: the end of its last round (a yoyo with an even count is back
// at the start); an endless tween ends at its end value.
float FinalProgress(const tween_detail::TweenRecord& r) {
  return r.loops > 0 && r.yoyo && r.loops % 2 == 0 ? 0.0f : 1.0f;
}

}  // namespace

TweenSystem::TweenSystem(Engine&) {}

TweenSystem::~TweenSystem() = default;

TweenSystem* TweenSystem::Current() {
  return Engine::Exists() ? Engine::Current().FindSystem<TweenSystem>() : nullptr;
}

// --- Storage ---

Tween TweenSystem::Create(TweenKind kind, float duration, TweenValue end, const Object* target) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Record record;
  record.serial = nextSerial_++;
  record.slot = slot;
  record.kind = kind;
  record.duration = SanitizedSeconds(duration, "duration");
  record.end = end;
  record.ease = kDefaultEase;
  record.createdFrame = Time::FrameCount();
  if (target) record.target = target->GetObjectId();
  pending_.push_back(record);
  slots_[slot] = {record.serial, static_cast<uint32_t>(pending_.size() - 1), true};
  return Tween(slot, record.serial);
}

Tween TweenSystem::CreateForTransform(TweenKind kind, Transform* transform, float duration,
                                      TweenValue end, const char* builder) {
  if (!transform) {
    Log::Error(std::string("Tween ") + builder + " was given no transform; nothing runs");
    return {};
  }
  return Create(kind, duration, end, transform);
}

TweenSystem::Record* TweenSystem::Find(const Tween& handle) {
  if (handle.serial_ == 0 || handle.slot_ >= slots_.size()) return nullptr;
  const tween_detail::TweenSlot& s = slots_[handle.slot_];
  if (s.serial != handle.serial_) return nullptr;
  return s.pending ? &pending_[s.index] : &records_[s.index];
}

TweenSystem::Record* TweenSystem::LiveRecord(const Tween& handle) {
  TweenSystem* current = Current();
  Record* r = current ? current->Find(handle) : nullptr;
  return r && r->alive ? r : nullptr;
}

TweenSystem::Extras& TweenSystem::ExtrasOf(Record& record) {
  if (record.extras == kNoExtras) {
    if (!freeExtras_.empty()) {
      record.extras = freeExtras_.back();
      freeExtras_.pop_back();
    } else {
      record.extras = static_cast<uint32_t>(extras_.size());
      extras_.emplace_back();
    }
  }
  return extras_[record.extras];
}

void TweenSystem::Maintain() {
  if (!anyEnded_ && pending_.empty()) return;
  anyEnded_ = false;
  auto release = [this](Record& r) {
    slots_[r.slot] = {};
    freeSlots_.push_back(r.slot);
    if (r.extras != kNoExtras) {
      retired_.push_back(std::exchange(extras_[r.extras], Extras{}));
      freeExtras_.push_back(r.extras);
    }
  };
  size_t kept = 0;
  for (size_t i = 0; i < records_.size(); ++i) {
    if (!records_[i].alive) {
      release(records_[i]);
      continue;
    }
    if (kept != i) records_[kept] = records_[i];
    slots_[records_[kept].slot].index = static_cast<uint32_t>(kept);
    ++kept;
  }
  records_.resize(kept);
  for (Record& r : pending_) {
    if (!r.alive) {
      release(r);
      continue;
    }
    slots_[r.slot] = {r.serial, static_cast<uint32_t>(records_.size()), false};
    records_.push_back(r);
  }
  pending_.clear();
  // Captured state is destroyed only now, so destructors that reach the tweens find them whole.
  retired_.clear();
}

// --- Frame update ---

void TweenSystem::OnAfterUpdate(const FrameTime& time) {
  Maintain();
  const float dt = time.deltaTime;
  const float unscaledDt = time.unscaledDeltaTime;
  const uint64_t frame = time.frameCount;
  // Tweens made from here on go to pending_, so records_ keeps its size and place.
  for (Record& r : records_) {
    if (!r.alive || r.paused || r.createdFrame == frame) continue;
    Advance(r, r.unscaled ? unscaledDt : dt);
  }
}

bool TweenSystem::ResolveTarget(Record& record, Object*& target) {
  target = nullptr;
  if (record.target.IsNone()) return true;
  target = ObjectRegistry::Resolve(record.target);
  if (!target) End(record);
  return target != nullptr;
}

void TweenSystem::Advance(Record& r, float dt) {
  Object* target;
  if (!ResolveTarget(r, target)) return;
  if (r.delayLeft > 0.0f) {
    r.delayLeft -= dt;
    if (r.delayLeft > 0.0f) return;
    dt = -r.delayLeft;
    r.delayLeft = 0.0f;
  }
  if (!r.started && !Begin(r, target)) return;

  r.elapsed += dt;
  bool done = false;
  if (r.duration <= 0.0f) {
    done = r.loops >= 0;
  } else if (r.elapsed >= r.duration) {
    double rounds = std::floor(r.elapsed / r.duration);
    if (r.loops >= 0 && static_cast<double>(r.loopsDone) + rounds >= r.loops) {
      done = true;
    } else {
      r.loopsDone += static_cast<int64_t>(rounds);
      r.elapsed = std::max(r.elapsed - rounds * r.duration, 0.0);
    }
  }
  if (done) {
    r.loopsDone = r.loops;
    r.elapsed = r.duration;
  }
  Show(r, target, done ? FinalProgress(r) : RoundProgress(r));
  if (done && r.alive) Finish(r);
}

bool TweenSystem::Begin(Record& r, Object* target) {
  Transform* transform = TransformOf(r, target);
  TweenValue current;
  switch (r.kind) {
    case TweenKind::Wait:
      break;
    case TweenKind::FloatPointer:
      current = TweenValue::Of(*static_cast<float*>(r.pointer));
      break;
    case TweenKind::FloatAccessors:
      current = TweenValue::Of(std::get<Accessors<float>>(extras_[r.extras].accessors).get());
      break;
    case TweenKind::IntAccessors:
      current = TweenValue::Of(std::get<Accessors<int>>(extras_[r.extras].accessors).get());
      break;
    case TweenKind::VectorPointer:
      current = TweenValue::Of(*static_cast<Vector3*>(r.pointer));
      break;
    case TweenKind::VectorAccessors:
      current = TweenValue::Of(std::get<Accessors<Vector3>>(extras_[r.extras].accessors).get());
      break;
    case TweenKind::Position:
    case TweenKind::Path:
      current = TweenValue::Of(transform->Position());
      break;
    case TweenKind::LocalPosition:
    case TweenKind::LocalPath:
      current = TweenValue::Of(transform->LocalPosition());
      break;
    case TweenKind::PositionAxis:
      current = TweenValue::Of(transform->Position()[r.axis]);
      break;
    case TweenKind::LocalPositionAxis:
      current = TweenValue::Of(transform->LocalPosition()[r.axis]);
      break;
    case TweenKind::Rotation:
      current = TweenValue::Of(transform->Rotation());
      break;
    case TweenKind::LocalRotation:
      current = TweenValue::Of(transform->LocalRotation());
      break;
    case TweenKind::EulerRotation:
      current = TweenValue::Of(transform->EulerAngles());
      break;
    case TweenKind::LocalEulerRotation:
      current = TweenValue::Of(transform->LocalEulerAngles());
      break;
    case TweenKind::LocalScale:
      current = TweenValue::Of(transform->LocalScale());
      break;
  }
  if (!r.alive) return false;  // a getter ended it

  r.started = true;
  if (IsPathKind(r.kind)) {
    tween_detail::PathSetup& setup = extras_[r.extras].pathSetup;
    Vector3 origin = current.AsVector();
    std::vector<Vector3> points;
    points.reserve(setup.points.size() + 1);
    points.push_back(origin);
    for (Vector3 p : setup.points) points.push_back(r.relative ? origin + p : p);
    extras_[r.extras].path = TweenPath(points, setup.type, setup.resolution);
    r.start = current;
    return true;
  }

  TweenValue end = r.end;
  if (r.relative) {
    if (r.kind == TweenKind::IntAccessors) {
      end.i += current.i;
    } else if (r.kind == TweenKind::Rotation || r.kind == TweenKind::LocalRotation) {
      end = TweenValue::Of(current.AsQuaternion() * end.AsQuaternion());
    } else {
      end = TweenValue::Of(current.AsVector() + end.AsVector());
    }
  }
  if (r.from) {
    r.start = end;
    r.end = current;
  } else {
    r.start = current;
    r.end = end;
  }
  return true;
}

float TweenSystem::Eased(const Record& r, float progress) {
  if (r.useCurve) return extras_[r.extras].curve->Evaluate(progress);
  return Evaluate(r.ease, progress);
}

void TweenSystem::Apply(Record& r, Object* target, float e) {
  Transform* transform = TransformOf(r, target);
  const TweenValue& a = r.start;
  const TweenValue& b = r.end;
  switch (r.kind) {
    case TweenKind::Wait:
      break;
    case TweenKind::FloatPointer:
      *static_cast<float*>(r.pointer) = LerpValue(a.x, b.x, e);
      break;
    case TweenKind::FloatAccessors:
      std::get<Accessors<float>>(extras_[r.extras].accessors).set(LerpValue(a.x, b.x, e));
      break;
    case TweenKind::IntAccessors: {
      double step = (static_cast<double>(b.i) - a.i) * e;
      std::get<Accessors<int>>(extras_[r.extras].accessors)
          .set(e == 1.0f ? b.i : a.i + static_cast<int>(std::lround(step)));
      break;
    }
    case TweenKind::VectorPointer:
      *static_cast<Vector3*>(r.pointer) = LerpValue(a.AsVector(), b.AsVector(), e);
      break;
    case TweenKind::VectorAccessors:
      std::get<Accessors<Vector3>>(extras_[r.extras].accessors)
          .set(LerpValue(a.AsVector(), b.AsVector(), e));
      break;
    case TweenKind::Position:
      transform->SetPosition(LerpValue(a.AsVector(), b.AsVector(), e));
      break;
    case TweenKind::LocalPosition:
      transform->SetLocalPosition(LerpValue(a.AsVector(), b.AsVector(), e));
      break;
    case TweenKind::PositionAxis: {
      Vector3 p = transform->Position();
      p[r.axis] = LerpValue(a.x, b.x, e);
      transform->SetPosition(p);
      break;
    }
    case TweenKind::LocalPositionAxis: {
      Vector3 p = transform->LocalPosition();
      p[r.axis] = LerpValue(a.x, b.x, e);
      transform->SetLocalPosition(p);
      break;
    }
    case TweenKind::Rotation:
    case TweenKind::LocalRotation: {
      Quaternion q = e == 1.0f ? b.AsQuaternion()
                               : Quaternion::SlerpUnclamped(a.AsQuaternion(), b.AsQuaternion(), e);
      if (r.kind == TweenKind::Rotation) {
        transform->SetRotation(q);
      } else {
        transform->SetLocalRotation(q);
      }
      break;
    }
    case TweenKind::EulerRotation:
      transform->SetEulerAngles(LerpValue(a.AsVector(), b.AsVector(), e));
      break;
    case TweenKind::LocalEulerRotation:
      transform->SetLocalEulerAngles(LerpValue(a.AsVector(), b.AsVector(), e));
      break;
    case TweenKind::LocalScale:
      transform->SetLocalScale(LerpValue(a.AsVector(), b.AsVector(), e));
      break;
    case TweenKind::Path:
    case TweenKind::LocalPath: {
      const Extras& x = extras_[r.extras];
      float distance = std::clamp(e, 0.0f, 1.0f) * x.path.Length();
      bool local = r.kind == TweenKind::LocalPath;
      Vector3 p = x.path.PointAt(distance);
      if (local) {
        transform->SetLocalPosition(p);
      } else {
        transform->SetPosition(p);
      }
      Vector3 direction = x.pathSetup.orient ? x.path.DirectionAt(distance) : Vector3{};
      if (direction.SqrMagnitude() > 0.0f) {
        Quaternion facing = Quaternion::LookRotation(direction);
        if (local) {
          transform->SetLocalRotation(facing);
        } else {
          transform->SetRotation(facing);
        }
      }
      break;
    }
  }
}

void TweenSystem::Show(Record& r, Object* target, float progress) {
  Apply(r, target, Eased(r, progress));
  if (!r.alive || r.extras == kNoExtras) return;
  Extras& x = extras_[r.extras];
  if (!x.onUpdate) return;
  // Held outside the record while it runs, so the callback may replace itself.
  std::function<void()> callback;
  callback.swap(x.onUpdate);
  callback();
  if (r.alive && !x.onUpdate) x.onUpdate.swap(callback);
}

void TweenSystem::End(Record& r) {
  r.alive = false;
  anyEnded_ = true;
}

void TweenSystem::Finish(Record& r) {
  End(r);
  if (r.extras == kNoExtras) return;
  std::function<void()> callback;
  callback.swap(extras_[r.extras].onComplete);
  if (callback) callback();
}

void TweenSystem::CompleteRecord(Record& r) {
  if (!r.alive) return;
  Object* target;
  if (!ResolveTarget(r, target)) return;
  r.delayLeft = 0.0f;
  if (!r.started && !Begin(r, target)) return;
  if (r.loops >= 0) r.loopsDone = r.loops;
  r.elapsed = r.duration;
  Show(r, target, FinalProgress(r));
  if (r.alive) Finish(r);
}

// --- Builders ---

Tween TweenSystem::To(std::function<float()> get, std::function<void(float)> set, float to,
                      float duration) {
  if (!get || !set) {
    Log::Error("Tween of a float needs both a getter and a setter; nothing runs");
    return {};
  }
  Tween t = Create(TweenKind::FloatAccessors, duration, TweenValue::Of(to), nullptr);
  ExtrasOf(*Find(t)).accessors = Accessors<float>{std::move(get), std::move(set)};
  return t;
}

Tween TweenSystem::ToInt(std::function<int()> get, std::function<void(int)> set, int to,
                         float duration) {
  if (!get || !set) {
    Log::Error("Tween of an integer needs both a getter and a setter; nothing runs");
    return {};
  }
  Tween t = Create(TweenKind::IntAccessors, duration, TweenValue::Of(to), nullptr);
  ExtrasOf(*Find(t)).accessors = Accessors<int>{std::move(get), std::move(set)};
  return t;
}

Tween TweenSystem::ToVector(std::function<Vector3()> get, std::function<void(Vector3)> set,
                            Vector3 to, float duration) {
  if (!get || !set) {
    Log::Error("Tween of a vector needs both a getter and a setter; nothing runs");
    return {};
  }
  Tween t = Create(TweenKind::VectorAccessors, duration, TweenValue::Of(to), nullptr);
  ExtrasOf(*Find(t)).accessors = Accessors<Vector3>{std::move(get), std::move(set)};
  return t;
}

Tween TweenSystem::To(float* value, float to, float duration, const Object* owner) {
  if (!value) {
    Log::Error("Tween of a float was given no value to drive; nothing runs");
    return {};
  }
  Tween t = Create(TweenKind::FloatPointer, duration, TweenValue::Of(to), owner);
  Find(t)->pointer = value;
  return t;
}

Tween TweenSystem::To(Vector3* value, Vector3 to, float duration, const Object* owner) {
  if (!value) {
    Log::Error("Tween of a vector was given no value to drive; nothing runs");
    return {};
  }
  Tween t = Create(TweenKind::VectorPointer, duration, TweenValue::Of(to), owner);
  Find(t)->pointer = value;
  return t;
}

Tween TweenSystem::Move(Transform* transform, Vector3 to, float duration) {
  return CreateForTransform(TweenKind::Position, transform, duration, TweenValue::Of(to), "Move");
}

Tween TweenSystem::MoveLocal(Transform* transform, Vector3 to, float duration) {
  return CreateForTransform(TweenKind::LocalPosition, transform, duration, TweenValue::Of(to),
                            "MoveLocal");
}

Tween TweenSystem::MoveAxis(Transform* transform, int axis, float to, float duration, bool local) {
  if (axis < 0 || axis > 2) {
    Log::Error("Tween MoveAxis was given axis " + std::to_string(axis) +
               " (0, 1 or 2 expected); nothing runs");
    return {};
  }
  Tween t = CreateForTransform(local ? TweenKind::LocalPositionAxis : TweenKind::PositionAxis,
                               transform, duration, TweenValue::Of(to), "MoveAxis");
  if (Record* r = Find(t)) r->axis = static_cast<uint8_t>(axis);
  return t;
}

Tween TweenSystem::Rotate(Transform* transform, Quaternion to, float duration) {
  return CreateForTransform(TweenKind::Rotation, transform, duration,
                            TweenValue::Of(to.Normalized()), "Rotate");
}

Tween TweenSystem::RotateLocal(Transform* transform, Quaternion to, float duration) {
  return CreateForTransform(TweenKind::LocalRotation, transform, duration,
                            TweenValue::Of(to.Normalized()), "RotateLocal");
}

Tween TweenSystem::RotateEuler(Transform* transform, Vector3 to, float duration, bool local) {
  return CreateForTransform(local ? TweenKind::LocalEulerRotation : TweenKind::EulerRotation,
                            transform, duration, TweenValue::Of(to), "RotateEuler");
}

Tween TweenSystem::Scale(Transform* transform, Vector3 to, float duration) {
  return CreateForTransform(TweenKind::LocalScale, transform, duration, TweenValue::Of(to),
                            "Scale");
}

Tween TweenSystem::Path(Transform* transform, std::vector<Vector3> points, float duration,
                        PathOptions options) {
  Tween t = CreateForTransform(options.local ? TweenKind::LocalPath : TweenKind::Path, transform,
                               duration, {}, "Path");
  Record* r = Find(t);
  if (!r) return t;
  if (points.empty()) Log::Warning("Path tween has no points; the transform stays where it is");
  if (options.resolution < 1) {
    Log::Warning("Path tween resolution " + std::to_string(options.resolution) +
                 " is below 1; using 1");
    options.resolution = 1;
  }
  ExtrasOf(*r).pathSetup = {std::move(points), options.type, options.resolution, options.orient};
  return t;
}

Tween TweenSystem::DelayedCall(float seconds, std::function<void()> callback) {
  Tween t = Create(TweenKind::Wait, seconds, {}, nullptr);
  if (callback) ExtrasOf(*Find(t)).onComplete = std::move(callback);
  return t;
}

// --- Queries and bulk kills ---

int TweenSystem::KillAll(const Object* target) {
  if (!target) return 0;
  ObjectId ids[2] = {target->GetObjectId(), {}};
  if (auto* object = dynamic_cast<const GameObject*>(target)) {
    ids[1] = object->transform()->GetObjectId();
  } else if (auto* transform = dynamic_cast<const Transform*>(target)) {
    ids[1] = transform->gameObject()->GetObjectId();
  }
  int killed = 0;
  auto visit = [&](Record& r) {
    if (r.alive && !r.target.IsNone() && (r.target == ids[0] || r.target == ids[1])) {
      End(r);
      ++killed;
    }
  };
  for (Record& r : records_) visit(r);
  for (Record& r : pending_) visit(r);
  return killed;
}

int TweenSystem::KillAll() {
  int killed = 0;
  auto visit = [&](Record& r) {
    if (!r.alive) return;
    End(r);
    ++killed;
  };
  for (Record& r : records_) visit(r);
  for (Record& r : pending_) visit(r);
  return killed;
}

int TweenSystem::ActiveCount() const {
  int count = 0;
  for (const Record& r : records_) count += r.alive ? 1 : 0;
  for (const Record& r : pending_) count += r.alive ? 1 : 0;
  return count;
}

}  // namespace platform
