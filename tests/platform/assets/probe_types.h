/*
 * Declares the components, settings assets and embedded record that the loader tests fill from
 * JSON. Each reflected type lists its fields in a static Reflect, and the member defaults show
 * whether a load changed a value. Watcher also records what its reference held when Awake ran,
 * which lets tests check the order of loading and waking.
 */
#pragma once

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/enum_names.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/scene/game_object.h"
#include "platform/tween/animation_curve.h"
#include "platform/tween/easing.h"

namespace platform {
// Declarations are enough here, since Reflect and RegisterProbeTypes only take these types by
// reference.
template <class T>
class FieldBuilder;
class TypeRegistry;
}  // namespace platform

// Small types with one field of every kind the loader reads.

enum class Mood { Calm = 0, Angry = 5 };
// The values 0 and 5 leave a gap, so a number read from a file cannot be mistaken for a position
// in this list.
template <>
struct platform::EnumNames<Mood> {
  static constexpr platform::EnumName<Mood> kNames[] = {{"Calm", Mood::Calm},
                                                        {"Angry", Mood::Angry}};
};
// Has no name list beside it here, unlike Mood.
enum class Unnamed { First = 0, Second = 1 };

class Marker : public platform::Component {
 public:
  int value = 0;
  static void Reflect(platform::FieldBuilder<Marker>& f);
};

// A record embedded in a component, holding a reference of its own.
struct Spawn {
  std::string effect;
  platform::Vector3 offset;
  platform::Ref<platform::GameObject> anchor;
  // Defined in the header as a template, so any builder type with a matching Field can be passed.
  template <class F>
  static void Reflect(F& f) {
    f.Field("effect", &Spawn::effect)
        .Field("offset", &Spawn::offset)
        .Field("anchor", &Spawn::anchor);
  }
};

class Tuning : public platform::Asset {
 public:
  // Not zero, so a test can tell that a rejected value left the default in place.
  int speed = 1;
  // Both pointers refer to objects held elsewhere; Tuning does not delete them.
  const platform::GameObject* prefab = nullptr;
  const Tuning* next = nullptr;
  static void Reflect(platform::FieldBuilder<Tuning>& f);
};

class OtherTuning : public platform::Asset {};

class Probe : public platform::Component {
 public:
  bool Flag() const { return _flag; }

  int count = 0;
  uint8_t small = 0;
  float speed = 0;
  double precise = 0;
  std::string label;
  Mood mood = Mood::Calm;
  Mood moodByNumber = Mood::Calm;
  Unnamed unnamed = Unnamed::First;
  platform::Vector2 size;
  platform::Vector3 offset;
  // Three different non-zero defaults reveal which components a load left alone.
  platform::Vector3 partial{1, 2, 3};
  platform::Quaternion turn;
  platform::Quaternion rawTurn;
  platform::Color tint;
  platform::Color hexTint;
  std::vector<int> counts;
  // std::vector<bool> hands out proxies instead of bool references, so its elements cannot be
  // filled like those of other vectors.
  std::vector<bool> switches;
  std::array<float, 3> weights{};
  std::map<std::string, int> prices;
  std::unordered_map<std::string, float> factors;
  std::optional<int> limit;
  // Starts filled, so a load that empties it is visible.
  std::optional<int> noLimit = 3;
  Spawn spawn;
  std::vector<Spawn> spawns;
  platform::Ref<platform::GameObject> child;
  platform::Ref<Marker> marker;
  std::vector<platform::Ref<Marker>> markers;
  Tuning* tuning = nullptr;
  platform::Ref<Tuning> tuningRef;
  // A plain pointer to a template: Instantiate leaves it alone, whereas a Ref into the copied tree
  // is moved to the copy.
  const platform::GameObject* bullet = nullptr;
  const Marker* bulletMarker = nullptr;
  platform::AnimationCurve curve;
  platform::Ease ease = platform::Ease::Linear;
  nlohmann::json extra;

  static void Reflect(platform::FieldBuilder<Probe>& f);

 private:
  bool _flag = false;
};

// Notes in Awake what it sees through its references, to show fields load before Awake.
class Watcher : public platform::Component {
 public:
  platform::Ref<Marker> other;
  platform::Ref<platform::GameObject> target;
  // Stays -1 if Awake has not run or found no Marker through the reference.
  int seenInAwake = -1;
  int awakeCount = 0;
  void Awake() override {
    ++awakeCount;
    if (Marker* m = other.Get()) seenInAwake = m->value;
  }
  static void Reflect(platform::FieldBuilder<Watcher>& f);
};

// A base with fields and a derived type that inherits them.
class BaseMover : public platform::Component {
 public:
  float speed = 0;
  static void Reflect(platform::FieldBuilder<BaseMover>& f);
};
class Rider : public BaseMover {
 public:
  int tricks = 0;
  static void Reflect(platform::FieldBuilder<Rider>& f);
};

// Has to run before files naming these types are loaded, since an unregistered name is reported as
// unknown.
void RegisterProbeTypes(platform::TypeRegistry& registry);
