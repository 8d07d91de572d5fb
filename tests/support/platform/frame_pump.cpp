/*
 * Alternates one engine frame with a real millisecond of sleep, testing the condition before the
 * deadline so that work already done counts even when time is up.
 */
#include "support/platform/frame_pump.h"

#include <chrono>
#include <thread>

bool StepFramesUntil(platform::Engine& engine, const std::function<bool()>& done,
                     double wallSeconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    engine.StepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
