#include <gtest/gtest.h>

#include <cstring>

#include "../../../benchmarks/runs/level_run_workload.h"

namespace {

struct Outcome {
  int triggerEnters;
  float riderZ;
};

// The level-run workload, shortened to the rider's first run-in with a ragdoll, in a fresh engine.
Outcome RunShortLevel() {
  platform::Engine engine;
  level_run::LevelRun run(level_run::Ragdolls::Sleeping);
  for (int i = 0; i < 800; ++i) run.Step();
  return {run.TriggerEnters(), run.RiderZ()};
}

TEST(LevelRunRepeatTest, TwoRunsGiveTheSameTriggerCountAndFinalPositionBitForBit) {
  const Outcome first = RunShortLevel();
  const Outcome second = RunShortLevel();
  EXPECT_GT(first.riderZ, 100.0f) << "the run reaches the first ragdoll";
  EXPECT_GE(first.triggerEnters, 3);
  EXPECT_EQ(first.triggerEnters, second.triggerEnters);
  EXPECT_EQ(std::memcmp(&first.riderZ, &second.riderZ, sizeof(float)), 0)
      << first.riderZ << " then " << second.riderZ;
}

}  // namespace
