#pragma once

// The figures the run programs print: summaries of timed samples and the verdict beside a
// target.

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace run_stats {

struct Stats {
  double median = 0;
  double mean = 0;
};

// Median (the mean of the middle two for an even count) and mean; zeros for no samples.
inline Stats Summarise(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  const size_t n = samples.size();
  const double median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
  return {median, std::accumulate(samples.begin(), samples.end(), 0.0) / double(n)};
}

// The sample at `fraction` of the sorted samples (nearest rank); 0 for no samples.
inline double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  return samples[size_t(fraction * double(samples.size() - 1) + 0.5)];
}

// Lower is better for every figure with a target.
inline const char* Verdict(double value, double target) {
  return value <= target ? "met" : "MISSED";
}

// CLOCK_MONOTONIC in nanoseconds, comparable across processes (steady_clock is the same clock),
// so a child can measure from the moment its parent spawned it.
inline long long MonotonicNanos() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

}  // namespace run_stats
