#include "combat/breakable_object.h"

#include "features/daily_missions/daily_mission_manager.h"

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_system.h"

namespace BreakableObjects {

namespace {

platform::Vector3 RandomVector(float bound) {
  float x = platform::Random::Range(-bound, bound);
  float y = platform::Random::Range(-bound, bound);
  float z = platform::Random::Range(-bound, bound);
  return {x, y, z};
}

}  // namespace

void BreakableObject::Awake() {
  breakableCollider = gameObject()->GetComponent<platform::Collider>();
}

void BreakableObject::OnCollisionEnter(const platform::Collision& collision) {
  if (collision.relativeVelocity.Magnitude() > durability) triggerBreak();
}

void BreakableObject::OnTriggerEnter(platform::Collider&) {
  platform::Collider* own = breakableCollider.Get();
  if (own && own->IsTrigger()) triggerBreak();
}

void BreakableObject::Update() {
  if (mouseClickDestroy && IsTappedThisFrame()) triggerBreak();
}

bool BreakableObject::IsTappedThisFrame() {
  platform::UISystem* ui = platform::Engine::Current().FindSystem<platform::UISystem>();
  bool down = ui && ui->IsPointerDown();
  bool pressed = down && !wasPointerDown;
  wasPointerDown = down;
  platform::Collider* own = breakableCollider.Get();
  platform::Camera* camera = platform::Camera::Main();
  if (!pressed || !own || !camera) return false;
  std::optional<platform::RaycastHit> hit =
      platform::Physics::Raycast(camera->ScreenPointToRay(ui->PointerPosition()),
                                 platform::Physics::kMaxDistance, platform::kAllLayers, true);
  return hit && hit->collider == own;
}

void BreakableObject::triggerBreak() {
  if (platform::Transform* model = transform()->Find("object")) {
    platform::Destroy(model->gameObject());
  } else if (!broken) {
    platform::Log::Warning("BreakableObject " + gameObject()->Name() +
                           " has no child named \"object\"");
  }
  if (platform::Collider* own = breakableCollider.Get()) platform::Destroy(own);
  if (auto* body = gameObject()->GetComponent<platform::Rigidbody>()) platform::Destroy(body);
  StartRoutine(BreakRoutine());
}

platform::Routine BreakableObject::BreakRoutine() {
  if (broken) co_return;
  broken = true;
  DailyMissionManager::Report(DailyMissionType::PropsBroken, 1);
  if (breakParticles) {
    platform::ParticleSystem* particles = platform::Instantiate(*breakParticles);
    particles->transform()->SetPositionAndRotation(transform()->Position(),
                                                   transform()->Rotation());
    platform::Destroy(particles->gameObject(), particles->Main().duration);
  }
  if (fragments) {
    fragmentd = platform::Instantiate(*fragments, transform())->transform();
    frags = fragmentd->Find("fragments");
    if (!frags) {
      platform::Log::Error("BreakableObject " + gameObject()->Name() +
                           ": the fragment set has no child named \"fragments\"");
    }
  } else {
    platform::Log::Error("BreakableObject " + gameObject()->Name() + " has no fragments template");
  }
  if (platform::Transform* pieces = frags.Get()) {
    for (platform::Transform* piece : pieces->Children()) {
      platform::Rigidbody* body = piece->gameObject()->GetComponent<platform::Rigidbody>();
      if (!body) continue;
      body->AddForce(RandomVector(explosiveForce));
      body->AddTorque(RandomVector(explosiveForce));
    }
  }
  StartRoutine(RemoveCollidersRoutine());
  StartRoutine(FreezeRoutine());
  if (waitForDestroy > 0.0f) {
    co_await platform::WaitSeconds{{waitForDestroy}};
    if (platform::Transform* set = fragmentd.Get()) platform::Destroy(set->gameObject());
    platform::Destroy(gameObject());
  } else {
    co_await platform::WaitSeconds{{1.0}};
  }
}

platform::Routine BreakableObject::RemoveCollidersRoutine() {
  if (waitForRemoveCollider <= 0.0f) co_return;
  co_await platform::WaitSeconds{{waitForRemoveCollider}};
  platform::Transform* pieces = frags.Get();
  if (!pieces) co_return;
  for (platform::Transform* piece : pieces->Children()) {
    if (auto* collider = piece->gameObject()->GetComponent<platform::Collider>()) {
      collider->SetEnabled(false);
    }
  }
}

platform::Routine BreakableObject::FreezeRoutine() {
  if (waitForRemoveRigid <= 0.0f || waitForRemoveRigid == waitForDestroy) co_return;
  co_await platform::WaitSeconds{{waitForRemoveRigid}};
  platform::Transform* pieces = frags.Get();
  if (!pieces) co_return;
  for (platform::Transform* piece : pieces->Children()) {
    if (auto* body = piece->gameObject()->GetComponent<platform::Rigidbody>()) {
      body->SetKinematic(true);
    }
  }
}

}  // namespace BreakableObjects
