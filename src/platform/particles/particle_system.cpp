#include "platform/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/math/mathf.h"
#include "platform/math/random.h"
#include "platform/particles/particle_simulation.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace platform {

namespace {

constexpr float kGravity = 9.81f;
// A shorter cycle would make a long frame loop many times; data may hold any number.
constexpr float kShortestCycle = 0.01f;

float Pick(const FloatRange& range) {
  return range.min == range.max ? range.min : Random::Range(range.min, range.max);
}

Color Pick(const ColorRange& range) {
  return range.min == range.max ? range.min : Color::Lerp(range.min, range.max, Random::Value());
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      main_(other.main_),
      emission_(other.emission_),
      shape_(other.shape_),
      overLifetime_(other.overLifetime_) {}

ParticleSystem::~ParticleSystem() {
  slot_.Leave();
}

const std::vector<ParticleSystem*>& ParticleSystem::AllSystems() {
  return EnabledInScene<ParticleSystem>();
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  f(*this);
  if (!withChildren) return;
  for (Transform* child : transform()->Children()) {
    for (ParticleSystem* system : child->gameObject()->GetComponentsInChildren<ParticleSystem>()) {
      f(*system);
    }
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForSelfAndChildren(withChildren, [clear](ParticleSystem& s) { s.StopSelf(clear); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (emitting_ || !particles_.empty()) return true;
  if (!withChildren) return false;
  for (Transform* child : transform()->Children()) {
    for (ParticleSystem* system : child->gameObject()->GetComponentsInChildren<ParticleSystem>()) {
      if (system->emitting_ || !system->particles_.empty()) return true;
    }
  }
  return false;
}

void ParticleSystem::PlaySelf() {
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0.0f;
  emitCredit_ = 0.0;
}

void ParticleSystem::StopSelf(bool clear) {
  playing_ = false;
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

float ParticleSystem::CycleLength() const {
  return std::isfinite(main_.duration) ? std::max(main_.duration, kShortestCycle) : 5.0f;
}

void ParticleSystem::EmitOne() {
  if (int(particles_.size()) >= std::max(main_.maxParticles, 0)) return;
  Particle p;
  p.lifetime = Pick(main_.startLifetime);
  float speed = Pick(main_.startSpeed);
  p.size = Pick(main_.startSize);
  p.rotation = Pick(main_.startRotation);
  p.color = Pick(main_.startColor);

  Vector3 position;
  Vector3 direction = Vector3::forward();
  if (shape_.enabled) {
    switch (shape_.shape) {
      case ParticleShape::Sphere: {
        position = Random::InsideUnitSphere() * shape_.radius;
        direction =
            position.SqrMagnitude() > 1e-12f ? position.Normalized() : Random::OnUnitSphere();
        break;
      }
      case ParticleShape::Cone: {
        Vector2 c = Random::InsideUnitCircle();
        float spread = std::tan(Mathf::Clamp(shape_.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
        position = Vector3{c.x * shape_.radius, c.y * shape_.radius, 0.0f};
        direction = Vector3{c.x * spread, c.y * spread, 1.0f}.Normalized();
        break;
      }
      case ParticleShape::Box: {
        position = Vector3{Random::Range(-0.5f, 0.5f) * shape_.boxSize.x,
                           Random::Range(-0.5f, 0.5f) * shape_.boxSize.y,
                           Random::Range(-0.5f, 0.5f) * shape_.boxSize.z};
        break;
      }
    }
  }
  if (main_.simulationSpace == ParticleSpace::World) {
    const Transform* t = transform();
    p.position = t->TransformPoint(position);
    p.velocity = t->TransformDirection(direction) * speed;
    p.size *= LocalSizeScale();
  } else {
    p.position = position;
    p.velocity = direction * speed;
  }
  particles_.push_back(p);
}

void ParticleSystem::EmitOver(float from, float to, float length) {
  if (!emission_.enabled || !(length > 0.0f)) return;
  if (emission_.rateOverTime > 0.0f && std::isfinite(emission_.rateOverTime)) {
    emitCredit_ += double(emission_.rateOverTime) * double(length);
    // Whatever exceeds the cap would only be dropped.
    emitCredit_ = std::min(emitCredit_, double(std::max(main_.maxParticles, 0)) + 1.0);
    int whole = int(emitCredit_);
    emitCredit_ -= whole;
    Emit(whole);
  }
  for (const ParticleBurst& burst : emission_.bursts) {
    if (burst.time >= from && burst.time < to) Emit(burst.count);
  }
}

void ParticleSystem::Simulate(float deltaTime) {
  if (!(deltaTime > 0.0f)) return;
  Vector3 gravity = Vector3::down() * (kGravity * main_.gravityModifier);
  if (main_.simulationSpace == ParticleSpace::Local) {
    gravity = transform()->InverseTransformDirection(gravity);
  }
  const float spin = overLifetime_.rotationSpeed * deltaTime;
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += deltaTime;
    if (!(p.age < p.lifetime)) {
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * deltaTime;
    p.position += p.velocity * deltaTime;
    p.rotation += spin;
    ++i;
  }

  const float cycle = CycleLength();
  float remaining = deltaTime;
  while (emitting_ && remaining > 0.0f) {
    float left = std::max(cycle - time_, 0.0f);
    if (remaining < left) {
      EmitOver(time_, time_ + remaining, remaining);
      time_ += remaining;
      break;
    }
    EmitOver(time_, cycle, left);
    remaining -= left;
    if (main_.looping) {
      time_ = 0.0f;
    } else {
      time_ = cycle;
      emitting_ = false;
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Vector3 ParticleSystem::ToWorld(Vector3 local) const {
  return transform()->TransformPoint(local);
}

float ParticleSystem::LocalSizeScale() const {
  Vector3 s = transform()->LossyScale();
  return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

void ParticleSystem::OnEnable() {
  Engine::Current().GetSystem<ParticleSimulation>();
  gameObject()->GetScene().Enabled<ParticleSystem>().Add(this, slot_);
  if (main_.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  slot_.Leave();
  StopSelf(true);
}

}  // namespace platform
