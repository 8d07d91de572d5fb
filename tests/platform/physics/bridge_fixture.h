#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace bridge_test {

using namespace platform;

constexpr float kDt = 1.0f / 60.0f;

// What a component heard from the physics.
struct Heard {
  std::string what;  // "enter", "exit", "triggerEnter", "triggerExit"
  Ref<Collider> other;
  Vector3 relativeVelocity;
  std::vector<ContactPoint> contacts;
  Ref<Rigidbody> otherBody;
};

// Records every physics notification of its object; `react` runs after each one is recorded.
class Recorder : public Component {
 public:
  std::vector<Heard> heard;
  std::function<void(const Heard&)> react;

  int Count(const std::string& what) const {
    int n = 0;
    for (const Heard& h : heard) n += h.what == what ? 1 : 0;
    return n;
  }
  const Heard* First(const std::string& what) const {
    for (const Heard& h : heard) {
      if (h.what == what) return &h;
    }
    return nullptr;
  }

  void OnCollisionEnter(const Collision& c) override { Note("enter", c); }
  void OnCollisionExit(const Collision& c) override { Note("exit", c); }
  void OnTriggerEnter(Collider& other) override { Note("triggerEnter", other); }
  void OnTriggerExit(Collider& other) override { Note("triggerExit", other); }

 private:
  void Note(const char* what, const Collision& c) {
    heard.push_back({what, c.collider, c.relativeVelocity, c.contacts, c.rigidbody});
    if (react) react(heard.back());
  }
  void Note(const char* what, Collider& other) {
    heard.push_back({what, &other, {}, {}, other.AttachedRigidbody()});
    if (react) react(heard.back());
  }
};

// A live engine stepping physics 60 times a second, one step a frame.
class BridgeTest : public ::testing::Test {
 protected:
  BridgeTest() {
    Time::SetFixedDeltaTime(kDt);
    Resources::AddAsset(PhysicsSettings::kPath, ProjectSettings());
  }

  // A project's physics settings: its layer names, "NoCollision" and "UI" touching nothing.
  static std::unique_ptr<PhysicsSettings> ProjectSettings() {
    auto settings = std::make_unique<PhysicsSettings>();
    settings->layers = {"Default",
                        "Trigger",
                        "UI",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "Character",
                        "Ragdoll",
                        "Ground",
                        "Barrier",
                        "NoCollision",
                        "Railing",
                        "SpringBoard"};
    for (const std::string& layer : settings->layers) {
      if (layer.empty()) continue;
      settings->ignoredLayerPairs.push_back({"NoCollision", layer});
      settings->ignoredLayerPairs.push_back({"UI", layer});
    }
    return settings;
  }

  void Frames(int count) { engine.StepFrames(count, kDt); }

  // A static box whose top face is the plane y = 0.
  GameObject* Ground(int layer = 0) {
    GameObject* ground = CreateObject("Ground");
    ground->SetLayer(layer);
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
    return ground;
  }

  // A dynamic ball: a Rigidbody and a SphereCollider on one object.
  GameObject* Ball(Vector3 position, float radius = 0.5f, const char* name = "Ball") {
    GameObject* ball = CreateObject(name);
    ball->transform()->SetPosition(position);
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>()->SetRadius(radius);
    return ball;
  }

  Engine engine;
};

}  // namespace bridge_test
