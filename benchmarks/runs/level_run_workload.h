#pragma once

// The standard level-run workload, built as a scene of the engine: a straight course of 120
// ground boxes with rails, barriers and trigger volumes, a rider driven at 8 m/s that hops every
// 1.5 s and casts a look-ahead ray each step, and three limp humanoid ragdolls in its lane.
// A Layout scales the counts (the standard one is its default): more ground boxes make the
// course longer, more triggers and ragdolls stand closer together over the same stretch.
// Units are metres, +z runs along the course, +y is up, the ground's top is y = 0; 60 physics
// steps a second on the caller's clock.

#include <array>
#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/puppet.h"
#include "platform/physics/register_physics_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics_world/layer_mask.h"

namespace level_run {

enum class Ragdolls {
  Sleeping,  // the dead ragdolls may fall asleep, as the game sets them
  Awake,     // the dead ragdolls are kept awake
  None,      // no ragdolls
};

inline constexpr double kStepSeconds = 1.0 / 60.0;
inline constexpr int kSteps = 1800;

struct Layout {
  Ragdolls ragdolls = Ragdolls::Sleeping;
  int ragdollCount = 3;
  int groundBoxes = 120;     // 10 m each, in course order
  int triggers = 40;         // over the first 1,200 m
  int solverIterations = 0;  // 0: the physics world's own
};

// Counts the rider's entries into the trigger volumes (the matrix lets only the rider reach them).
class TriggerCounter : public platform::Component {
 public:
  int* enters = nullptr;
  void OnTriggerEnter(platform::Collider&) override { ++*enters; }
};

// Drives the rider at the start of every fixed step: forward speed 8 m/s with no sideways drift,
// a hop of 5 N·s every 90th step, and the look-ahead ray.
class RiderDriver : public platform::Component {
 public:
  platform::LayerMask rayLayers;
  int steps = 0;
  int rayHits = 0;

  void Start() override { body_ = gameObject()->GetComponent<platform::Rigidbody>(); }

  void FixedUpdate() override {
    using platform::Vector3;
    ++steps;
    body_->SetVelocity({0, body_->Velocity().y, 8});
    if (steps % 90 == 0) body_->AddForce({0, 5, 0}, platform::ForceMode::Impulse);
    const Vector3 centre = transform()->Position();
    const Vector3 ahead{0, -1, 10};
    if (platform::Physics::Raycast(centre, ahead, ahead.Magnitude(), rayLayers)) ++rayHits;
  }

 private:
  platform::Rigidbody* body_ = nullptr;
};

// The game's layer table as it ships (Settings/PhysicsSettings.json), so the pieces sit on the
// layers the game gives them; read once.
inline const std::vector<std::string>& ShippedLayers() {
  static const std::vector<std::string> layers = [] {
    platform::RegisterPhysicsTypes(platform::TypeRegistry::Global());
    const auto* shipped =
        platform::Resources::LoadAsset<platform::PhysicsSettings>(platform::PhysicsSettings::kPath);
    return shipped ? shipped->layers : std::vector<std::string>();
  }();
  return layers;
}

// The workload in the current engine (built by the constructor; the engine must be new).
class LevelRun {
 public:
  explicit LevelRun(Ragdolls ragdolls) : LevelRun(Layout{.ragdolls = ragdolls}) {}

  explicit LevelRun(const Layout& layout) {
    using namespace platform;
    Time::SetFixedDeltaTime(float(kStepSeconds));
    PhysicsSettings settings;
    settings.gravity = {0, -9.8f, 0};
    settings.layers = ShippedLayers();
    // World statics collide with nothing of their own; triggers see the rider only.
    settings.ignoredLayerPairs =
        std::vector<std::array<std::string, 2>>{{"Ground", "Ground"},
                                                {"Ground", "Trigger"},
                                                {"Trigger", "Trigger"},
                                                {"Trigger", "Ragdoll"},
                                                {"Character", "Character"}};
    PhysicsSettings::SetActive(settings);
    if (layout.solverIterations > 0) {
      PhysicsSystem::Get().World().SetSolverIterations(layout.solverIterations);
    }
    const int world = LayerMask::NameToLayer("Ground");

    for (int i = 0; i < layout.groundBoxes; ++i)
      Box(world, {4, 0.5f, 10}, {0, -0.25f, 5.0f + 10.0f * float(i)});
    for (int k = 0; k < 10; ++k) {
      const float side = k % 2 == 0 ? 1.0f : -1.0f;
      Box(world, {0.2f, 0.2f, 12}, {1.5f * side, 0.4f, 60.0f + 120.0f * float(k)});
      Box(world, {2, 1, 0.5f}, {-1.4f * side, 0.5f, 30.0f + 120.0f * float(k)});
    }
    const float triggerSpacing = 1200.0f / float(layout.triggers);
    for (int k = 0; k < layout.triggers; ++k) {
      GameObject* trigger = Box(LayerMask::NameToLayer("Trigger"), {3, 3, 3},
                                {0, 1.6f, 15.0f + triggerSpacing * float(k)});
      trigger->GetComponent<BoxCollider>()->SetIsTrigger(true);
      trigger->AddComponent<TriggerCounter>()->enters = &triggerEnters_;
    }

    rider_ = CreateObject("Rider");
    rider_->SetLayer(LayerMask::NameToLayer("Character"));
    rider_->transform()->SetPosition({0, 0.8f, 5});
    rider_->SetActive(false);
    auto* body = rider_->AddComponent<Rigidbody>();
    body->SetMass(1);
    body->SetFreezeRotation(true);
    body->SetSleepAllowed(false);
    body->SetLinearDamping(0.1f);
    body->SetAngularDamping(0.1f);
    auto* box = rider_->AddComponent<BoxCollider>();
    box->SetSize({0.6f, 1.6f, 0.6f});
    box->SetFriction(1);
    rider_->AddComponent<RiderDriver>()->rayLayers = LayerMask::GetMask({"Ground", "Ragdoll"});
    rider_->SetActive(true);

    if (layout.ragdolls == Ragdolls::None) return;
    // Over the first 300 m past z = 100, where the rider meets them.
    const float ragdollSpacing = 300.0f / float(layout.ragdollCount);
    for (int k = 0; k < layout.ragdollCount; ++k) {
      GameObject* object = CreateObject("Ragdoll");
      object->transform()->SetPosition({0, 0, 100.0f + ragdollSpacing * float(k)});
      object->SetActive(false);
      auto* puppet = object->AddComponent<Puppet>();
      puppet->SetMuscleData({.humanoid = true, .list = {}});
      puppet->SetDamping(0.1f, 0.1f);
      puppet->SetFriction(1);
      puppet->SetSleepAllowed(layout.ragdolls == Ragdolls::Sleeping);
      puppet->Kill();  // limp from the first step
      object->SetActive(true);
      puppets_.push_back(puppet);
    }
  }

  // One frame of the engine, holding one physics step.
  void Step() { platform::Engine::Current().StepFrames(1, kStepSeconds); }

  int TriggerEnters() const { return triggerEnters_; }
  float RiderZ() const { return rider_->transform()->Position().z; }
  int RagdollBodies() const { return int(puppets_.size()) * 11; }
  int SleepingRagdollBodies() const {
    int sleeping = 0;
    for (const platform::Puppet* puppet : puppets_) {
      for (const platform::PuppetMuscle& muscle : puppet->Muscles()) {
        sleeping += muscle.rigidbody->IsSleeping() ? 1 : 0;
      }
    }
    return sleeping;
  }

 private:
  static platform::GameObject* Box(int layer, platform::Vector3 size, platform::Vector3 at) {
    platform::GameObject* object = platform::CreateObject("Box");
    object->SetLayer(layer);
    object->transform()->SetPosition(at);
    object->SetActive(false);  // so the collider is made once, with its size
    auto* box = object->AddComponent<platform::BoxCollider>();
    box->SetSize(size);
    box->SetFriction(1);
    object->SetActive(true);
    return object;
  }

  int triggerEnters_ = 0;
  platform::GameObject* rider_ = nullptr;
  std::vector<platform::Puppet*> puppets_;
};

}  // namespace level_run
