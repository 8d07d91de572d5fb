// Step cost of small physics scenes and the cost of a ray cast.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/physics_world/physics_world.h"
#include "platform/physics_world/ragdoll_humanoid.h"

namespace {

using namespace platform;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kStepsPerScene = 120;

void AddGround(PhysicsWorld& world) {
  world.CreateCollider({.shape = ColliderShape::Box({200, 1, 200}), .position = {0, -0.5f, 0}});
}

// A course-like scene: ground, a few static pieces, two triggers and 30 falling props.
void BuildProps(PhysicsWorld& world) {
  AddGround(world);
  for (int i = 0; i < 8; ++i) {
    world.CreateCollider({.shape = ColliderShape::Box({2, 1, 2}),
                          .position = {float(i % 4) * 3.0f, 0.5f, float(i / 4) * 3.0f}});
  }
  world.CreateCollider(
      {.shape = ColliderShape::Box({4, 4, 4}), .position = {0, 2, 10}, .isTrigger = true});
  world.CreateCollider(
      {.shape = ColliderShape::Box({4, 4, 4}), .position = {6, 2, 10}, .isTrigger = true});
  for (int i = 0; i < 30; ++i) {
    BodyHandle body = world.CreateBody(
        {.position = {float(i % 6) * 1.5f, 2.0f + float(i / 6), float(i % 5) * 2.0f}});
    ColliderShape shape = i % 3 == 0   ? ColliderShape::Box({0.8f, 0.8f, 0.8f})
                          : i % 3 == 1 ? ColliderShape::Sphere(0.4f)
                                       : ColliderShape::Capsule(0.3f, 1.2f, Axis::Z);
    world.CreateCollider({.shape = shape, .body = body});
  }
}

// Each iteration builds a fresh scene (not timed) and times its first two seconds.
void BM_StepPropsScene(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<PhysicsWorld>();
    BuildProps(*world);
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerScene; ++i) world->Step(kDt);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kStepsPerScene);
}
BENCHMARK(BM_StepPropsScene)->Unit(benchmark::kMillisecond);

// Dead humanoids collapsing on the ground, `range(0)` of them side by side.
void BM_StepFallingRagdolls(benchmark::State& state) {
  const int count = int(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<PhysicsWorld>();
    AddGround(*world);
    std::vector<std::unique_ptr<RagdollPuppet>> puppets;
    for (int i = 0; i < count; ++i) {
      puppets.push_back(std::make_unique<RagdollPuppet>(*world, HumanoidRagdollDesc(),
                                                        Vector3(float(i) * 1.5f, 0, 0)));
      puppets.back()->Kill();
    }
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerScene; ++i) world->Step(kDt);
    state.PauseTiming();
    puppets.clear();
    world.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kStepsPerScene);
}
BENCHMARK(BM_StepFallingRagdolls)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// Living humanoids following a moving root every step (kinematic muscles).
void BM_StepAnimatedRagdolls(benchmark::State& state) {
  const int count = int(state.range(0));
  PhysicsWorld world;
  AddGround(world);
  std::vector<std::unique_ptr<RagdollPuppet>> puppets;
  for (int i = 0; i < count; ++i) {
    puppets.push_back(std::make_unique<RagdollPuppet>(world, HumanoidRagdollDesc(),
                                                      Vector3(float(i) * 1.5f, 0, 0)));
  }
  float z = 0.0f;
  for (auto _ : state) {
    z += 0.1f;
    for (int i = 0; i < count; ++i) puppets[size_t(i)]->SetRootTarget({float(i) * 1.5f, 0, z}, {});
    world.Step(kDt);
  }
  puppets.clear();
}
BENCHMARK(BM_StepAnimatedRagdolls)->Arg(1)->Arg(8);

void BM_Raycast(benchmark::State& state) {
  PhysicsWorld world;
  BuildProps(world);
  for (int i = 0; i < 60; ++i) world.Step(kDt);
  int hits = 0;
  float x = 0.0f;
  for (auto _ : state) {
    x = x > 9.0f ? 0.0f : x + 0.37f;
    hits += world.Raycast({x, 10, 3}, {0, -1, 0}, 20).has_value() ? 1 : 0;
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Raycast);

}  // namespace
