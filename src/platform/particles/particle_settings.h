#pragma once

#include <vector>

#include "platform/assets/enum_names.h"
#include "platform/assets/field_codec.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace platform {

// A value picked uniformly in [min, max] for each new particle; min == max is a constant.
struct FloatRange {
  float min = 1.0f;
  float max = 1.0f;

  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}
  FloatRange(float lo, float hi) : min(lo), max(hi) {}

  template <class F>
  static void Reflect(F& f) {
    f.Field("min", &FloatRange::min).Field("max", &FloatRange::max);
  }
};

// A colour picked between two colours (blended by one random amount) for each new particle.
struct ColorRange {
  Color min = Color::white();
  Color max = Color::white();

  ColorRange() = default;
  ColorRange(Color value) : min(value), max(value) {}
  ColorRange(Color lo, Color hi) : min(lo), max(hi) {}

  template <class F>
  static void Reflect(F& f) {
    f.Field("min", &ColorRange::min).Field("max", &ColorRange::max);
  }
};

// Designer data gives a range as {"min": a, "max": b} or one number for a constant.
template <>
struct FieldCodec<FloatRange> : PlainFieldCodec {
  static bool Load(FloatRange& out, const nlohmann::json& j, LoadContext& ctx);
};
// {"min": colour, "max": colour}, or one colour for a constant.
template <>
struct FieldCodec<ColorRange> : PlainFieldCodec {
  static bool Load(ColorRange& out, const nlohmann::json& j, LoadContext& ctx);
};

// `count` particles at once when the cycle's time reaches `time` (seconds, in [0, duration)).
struct ParticleBurst {
  float time = 0.0f;
  int count = 10;

  template <class F>
  static void Reflect(F& f) {
    f.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
  }
};

// Where new particles start and which way they fly, in the system's object space:
// - Sphere: inside a ball of `radius`, flying outward from its centre.
// - Cone: from a disc of `radius` facing +z, flying within `angle` degrees of +z (spreading
//   outward with their distance from the disc's centre).
// - Box: inside a box of `boxSize` centred on the origin, flying along +z.
enum class ParticleShape { Sphere, Cone, Box };

// World: particles stay where they were emitted when the system moves (trails, bursts left
// behind). Local: they move with the system's object.
enum class ParticleSpace { World, Local };

template <>
struct EnumNames<ParticleShape> {
  static constexpr EnumName<ParticleShape> kNames[] = {{"Sphere", ParticleShape::Sphere},
                                                       {"Cone", ParticleShape::Cone},
                                                       {"Box", ParticleShape::Box}};
};

template <>
struct EnumNames<ParticleSpace> {
  static constexpr EnumName<ParticleSpace> kNames[] = {{"World", ParticleSpace::World},
                                                       {"Local", ParticleSpace::Local}};
};

struct ParticleMainSettings {
  float duration = 5.0f;  // seconds of one emission cycle
  bool looping = true;
  FloatRange startLifetime{5.0f};
  FloatRange startSpeed{5.0f};
  FloatRange startSize{1.0f};
  FloatRange startRotation{0.0f};  // degrees about the view axis
  ColorRange startColor;
  float gravityModifier = 0.0f;  // multiple of the world's gravity (9.81 m/s² down)
  ParticleSpace simulationSpace = ParticleSpace::World;
  bool useUnscaledTime = false;  // simulate on real time (runs while the game is slowed or paused)
  bool playOnAwake = true;       // start playing whenever the system is enabled
  int maxParticles = 1000;

  template <class F>
  static void Reflect(F& f) {
    f.Field("duration", &ParticleMainSettings::duration)
        .Field("looping", &ParticleMainSettings::looping)
        .Field("startLifetime", &ParticleMainSettings::startLifetime)
        .Field("startSpeed", &ParticleMainSettings::startSpeed)
        .Field("startSize", &ParticleMainSettings::startSize)
        .Field("startRotation", &ParticleMainSettings::startRotation)
        .Field("startColor", &ParticleMainSettings::startColor)
        .Field("gravityModifier", &ParticleMainSettings::gravityModifier)
        .Field("simulationSpace", &ParticleMainSettings::simulationSpace)
        .Field("useUnscaledTime", &ParticleMainSettings::useUnscaledTime)
        .Field("playOnAwake", &ParticleMainSettings::playOnAwake)
        .Field("maxParticles", &ParticleMainSettings::maxParticles);
  }
};

struct ParticleEmissionSettings {
  bool enabled = true;
  float rateOverTime = 10.0f;  // particles a second while emitting
  std::vector<ParticleBurst> bursts;

  template <class F>
  static void Reflect(F& f) {
    f.Field("enabled", &ParticleEmissionSettings::enabled)
        .Field("rateOverTime", &ParticleEmissionSettings::rateOverTime)
        .Field("bursts", &ParticleEmissionSettings::bursts);
  }
};

struct ParticleShapeSettings {
  bool enabled = true;  // off: every particle starts at the origin flying along +z
  ParticleShape shape = ParticleShape::Cone;
  float angle = 25.0f;  // Cone, degrees
  float radius = 1.0f;  // Sphere and Cone
  Vector3 boxSize = Vector3::one();

  template <class F>
  static void Reflect(F& f) {
    f.Field("enabled", &ParticleShapeSettings::enabled)
        .Field("shape", &ParticleShapeSettings::shape)
        .Field("angle", &ParticleShapeSettings::angle)
        .Field("radius", &ParticleShapeSettings::radius)
        .Field("boxSize", &ParticleShapeSettings::boxSize);
  }
};

// How a particle changes from birth to death: its colour is tinted from white towards
// `endColor`, its size scaled from 1 towards `endSize`, and it turns at `rotationSpeed`.
struct ParticleLifetimeSettings {
  Color endColor = Color::white();
  float endSize = 1.0f;
  float rotationSpeed = 0.0f;  // degrees a second

  template <class F>
  static void Reflect(F& f) {
    f.Field("endColor", &ParticleLifetimeSettings::endColor)
        .Field("endSize", &ParticleLifetimeSettings::endSize)
        .Field("rotationSpeed", &ParticleLifetimeSettings::rotationSpeed);
  }
};

}  // namespace platform
