#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/particles/particle_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/enabled_list.h"

namespace platform {

// One live particle; position and velocity are in the system's simulation space.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float size = 1.0f;      // at birth, world units
  float rotation = 0.0f;  // degrees
  Color color;            // at birth
  float age = 0.0f;
  float lifetime = 1.0f;
};

// What one particle looks like this frame, in world space.
struct ParticleSprite {
  Vector3 position;
  float size;
  Color color;
  float rotation;
};

// Emits and moves camera-facing particles: emission cycles of `duration` seconds (repeating
// when looping) that emit at a rate and in timed bursts, particles with a random start
// lifetime, speed, size, rotation and colour, thrown from a simple shape, pulled by gravity.
// The engine's ParticleSimulation moves every enabled system once a frame on game time, or
// on real time with useUnscaledTime; random values come from platform::Random in a fixed order,
// so a run with the same seed repeats exactly.
//
// Playing: Play starts an emission cycle (nothing when already playing); Stop ends emission at
// once and lets the particles live out their lives unless asked to clear them. A system that
// does not loop stops by itself once its cycle is over and its last particle has died.
// `withChildren` applies a call to the particle systems of the object's active descendants too.
// Disabling the system (or its object) stops and clears it; enabling it plays it again when
// playOnAwake is set.
class ParticleSystem final : public Component {
 public:
  ParticleSystem() = default;
  // A copy has the settings and none of the run-time state: it starts stopped and empty.
  ParticleSystem(const ParticleSystem& other);
  ~ParticleSystem() override;

  // Every enabled particle system on an active object of the live scene.
  static const std::vector<ParticleSystem*>& AllSystems();

  ParticleMainSettings& Main() { return main_; }
  const ParticleMainSettings& Main() const { return main_; }
  ParticleEmissionSettings& Emission() { return emission_; }
  const ParticleEmissionSettings& Emission() const { return emission_; }
  ParticleShapeSettings& Shape() { return shape_; }
  const ParticleShapeSettings& Shape() const { return shape_; }
  ParticleLifetimeSettings& OverLifetime() { return overLifetime_; }
  const ParticleLifetimeSettings& OverLifetime() const { return overLifetime_; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, bool clear = false);
  // Removes every live particle; emission goes on if playing.
  void Clear(bool withChildren = true);
  // Emits `count` particles now, playing or not (up to maxParticles).
  void Emit(int count);

  // Playing: started and not yet stopped (its particles may outlive the playing).
  bool IsPlaying() const { return playing_; }
  // Emitting or with live particles, this system or (withChildren) any of its descendants'.
  bool IsAlive(bool withChildren = true) const;
  int ParticleCount() const { return int(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Seconds into the present emission cycle.
  float Time() const { return time_; }

  // Moves the system on by `deltaTime` seconds: ages, moves and removes particles, then emits.
  // The engine calls it once a frame with the system's clock.
  void Simulate(float deltaTime);

  // Calls f(const ParticleSprite&) for every live particle, in world space.
  template <class F>
  void ForEachSprite(F&& f) const {
    const bool local = main_.simulationSpace == ParticleSpace::Local;
    const float sizeScale = local ? LocalSizeScale() : 1.0f;
    for (const Particle& p : particles_) {
      float t = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
      ParticleSprite s;
      s.position = local ? ToWorld(p.position) : p.position;
      s.size = p.size * sizeScale * (1.0f + (overLifetime_.endSize - 1.0f) * t);
      s.color = p.color * Color::Lerp(Color::white(), overLifetime_.endColor, t);
      s.rotation = p.rotation;
      f(s);
    }
  }

  void OnEnable() override;
  void OnDisable() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("main", &ParticleSystem::main_)
        .Field("emission", &ParticleSystem::emission_)
        .Field("shape", &ParticleSystem::shape_)
        .Field("overLifetime", &ParticleSystem::overLifetime_);
  }

 private:
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);
  void PlaySelf();
  void StopSelf(bool clear);
  void EmitOne();
  // Emission over `length` seconds of the cycle, [from, to): rate and bursts.
  void EmitOver(float from, float to, float length);
  Vector3 ToWorld(Vector3 local) const;
  float LocalSizeScale() const;
  float CycleLength() const;

  ParticleMainSettings main_;
  ParticleEmissionSettings emission_;
  ParticleShapeSettings shape_;
  ParticleLifetimeSettings overLifetime_;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  double emitCredit_ = 0.0;  // fractional particles owed by the rate
  EnabledSlot slot_;
};

}  // namespace platform
