// How the level-run workload (level_run_workload.h) grows: one dimension scaled at a time from
// the standard layout (3 ragdolls, 120 ground boxes, 40 triggers). Each row is built in a fresh
// engine three times; it prints the median build time (scene and physics objects), the median
// frame of 1,800 steps run after the first build, and the median teardown (the engine and all
// its objects freed). Rows of ground boxes and triggers have no ragdolls, so their cost shows.
//
//   level_scaling_run

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "level_run_workload.h"
#include "run_stats.h"

namespace {

using Clock = std::chrono::steady_clock;
using level_run::Layout;
using level_run::Ragdolls;
using run_stats::Summarise;
using run_stats::Verdict;

constexpr int kBuilds = 3;
// A course a hundred times longer, with nothing moving near most of it: its frame may cost at
// most this much more than the standard course's, and it must build and go quickly.
constexpr double kLongCourseFrameRatio = 1.5;
constexpr double kLongCourseBuildMillis = 60;
constexpr double kLongCourseTeardownMillis = 30;

double MillisSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Row {
  const char* dimension;
  int count;
  Layout layout;
};

struct Figures {
  double frameMicros = 0;
  double buildMillis = 0;
  double teardownMillis = 0;
};

Figures Measure(const Layout& layout) {
  std::vector<double> builds, teardowns, frames;
  frames.reserve(level_run::kSteps);
  for (int trial = 0; trial < kBuilds; ++trial) {
    auto engine = std::make_unique<platform::Engine>();
    Clock::time_point start = Clock::now();
    level_run::LevelRun run(layout);
    builds.push_back(MillisSince(start));
    if (trial == 0) {
      for (int i = 0; i < level_run::kSteps; ++i) {
        const Clock::time_point before = Clock::now();
        run.Step();
        frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
      }
    }
    start = Clock::now();
    engine.reset();
    teardowns.push_back(MillisSince(start));
  }
  return {Summarise(frames).median, Summarise(builds).median, Summarise(teardowns).median};
}

}  // namespace

int main() {
  const Layout none{.ragdolls = Ragdolls::None};
  std::vector<Row> rows;
  for (int n : {1, 3, 10, 30}) {
    rows.push_back({"ragdolls", n, {.ragdolls = Ragdolls::Sleeping, .ragdollCount = n}});
  }
  for (int n : {120, 1200, 12000}) {
    Layout layout = none;
    layout.groundBoxes = n;
    rows.push_back({"ground boxes", n, layout});
  }
  for (int n : {40, 400, 4000}) {
    Layout layout = none;
    layout.triggers = n;
    rows.push_back({"triggers", n, layout});
  }

  std::printf("level scaling: %d steps at 60 Hz a row, medians of %d builds and teardowns\n",
              level_run::kSteps, kBuilds);
  std::printf("  %-13s %6s %12s %11s %14s\n", "scaled", "count", "frame (us)", "build (ms)",
              "teardown (ms)");
  double standardCourseFrame = 0;
  Figures longCourse;
  for (const Row& row : rows) {
    const Figures f = Measure(row.layout);
    std::printf("  %-13s %6d %12.2f %11.2f %14.2f\n", row.dimension, row.count, f.frameMicros,
                f.buildMillis, f.teardownMillis);
    std::fflush(stdout);
    if (row.layout.ragdolls == Ragdolls::None && row.layout.groundBoxes == 120 &&
        row.layout.triggers == 40) {
      standardCourseFrame = f.frameMicros;
    }
    if (row.layout.groundBoxes == 12000) longCourse = f;
  }
  const double ratio = standardCourseFrame > 0 ? longCourse.frameMicros / standardCourseFrame : 0;
  std::printf("  12,000 ground boxes: frame %.2f x the 120-box frame   target <= %.1f x: %s\n",
              ratio, kLongCourseFrameRatio, Verdict(ratio, kLongCourseFrameRatio));
  std::printf("  12,000 ground boxes: build %.2f ms   target <= %.0f ms: %s\n",
              longCourse.buildMillis, kLongCourseBuildMillis,
              Verdict(longCourse.buildMillis, kLongCourseBuildMillis));
  std::printf("  12,000 ground boxes: teardown %.2f ms   target <= %.0f ms: %s\n",
              longCourse.teardownMillis, kLongCourseTeardownMillis,
              Verdict(longCourse.teardownMillis, kLongCourseTeardownMillis));
  return 0;
}
