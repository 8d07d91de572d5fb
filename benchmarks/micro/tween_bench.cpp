// One frame of the tween system with many tweens running.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_system.h"

using namespace platform;

namespace {

constexpr int kTweens = 10000;

// Endless yoyo tweens, so every frame of the measurement advances all of them.
void BM_TweenFrameFloats(benchmark::State& state) {
  Engine engine;
  auto& tweens = engine.GetSystem<TweenSystem>();
  std::vector<float> values(kTweens, 0.0f);
  for (float& v : values) tweens.To(&v, 1.0f, 2.0f).SetLoops(-1, LoopType::Yoyo);
  engine.StepFrames(1);
  for (auto _ : state) {
    tweens.OnAfterUpdate(engine.GetTime());
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["tweens"] = kTweens;
}
BENCHMARK(BM_TweenFrameFloats)->Unit(benchmark::kMicrosecond);

void BM_TweenFramePositions(benchmark::State& state) {
  Engine engine;
  auto& tweens = engine.GetSystem<TweenSystem>();
  std::vector<Transform*> nodes;
  for (int i = 0; i < kTweens; ++i) {
    Transform* t = CreateObject("node")->transform();
    tweens.Move(t, {1.0f, 2.0f, 3.0f}, 2.0f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    nodes.push_back(t);
  }
  engine.StepFrames(1);
  for (auto _ : state) {
    tweens.OnAfterUpdate(engine.GetTime());
    benchmark::DoNotOptimize(nodes.back()->LocalPosition());
  }
  state.counters["tweens"] = kTweens;
}
BENCHMARK(BM_TweenFramePositions)->Unit(benchmark::kMicrosecond);

// Half floats through functions with an update callback, half positions on a designer curve.
void BM_TweenFrameMixed(benchmark::State& state) {
  Engine engine;
  auto& tweens = engine.GetSystem<TweenSystem>();
  std::vector<float> values(kTweens / 2, 0.0f);
  int updates = 0;
  AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  for (float& v : values) {
    tweens.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f)
        .SetLoops(-1, LoopType::Yoyo)
        .OnUpdate([&updates] { ++updates; });
  }
  for (int i = 0; i < kTweens / 2; ++i) {
    tweens.Move(CreateObject("node")->transform(), {1, 2, 3}, 2.0f)
        .SetEase(curve)
        .SetLoops(-1, LoopType::Yoyo);
  }
  engine.StepFrames(1);
  for (auto _ : state) {
    tweens.OnAfterUpdate(engine.GetTime());
    benchmark::DoNotOptimize(updates);
  }
  state.counters["tweens"] = kTweens;
}
BENCHMARK(BM_TweenFrameMixed)->Unit(benchmark::kMicrosecond);

}  // namespace
