// The game in its 1280 x 720 window on the first level, as a player starts it, while the ride
// of tests/replays/first-level-ride.txt plays on the wall clock at 60 frames a second: the
// median time a frame takes (events, update, drawing, the swap), the time from process start
// to the first drawn frame and the peak memory, each beside its target.
//
//   window_frame_run            measures in a fresh child process; without DISPLAY it first
//                               runs itself again under xvfb-run (scripts/deps.sh installs xvfb)
//   window_frame_run --measure  measures here (the display must exist)

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game_session.h"
#include "platform/assets/type_registry.h"
#include "platform/audio/audio_engine_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/start_options.h"
#include "platform/input/pointer_replay.h"
#include "platform/math/random.h"
#include "platform/render/render_system.h"
#include "platform/scene/game_object.h"
#include "platform/storage/storage_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/ui_system.h"
#include "platform/window/window.h"
#include "register_types.h"
#include "replay_input.h"
#include "run_stats.h"
#include "ui/framework/screens_manager.h"
#include "ui/game/game_screen.h"
#include "ui/game/result_lose_screen.h"
#include "ui/game/result_win_screen.h"
#include "window_events.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using run_stats::MonotonicNanos;
using run_stats::Percentile;
using run_stats::Verdict;

constexpr double kFrameTargetMillis = 16.7;
constexpr double kFirstFrameTargetMillis = 500;
constexpr double kFramePeriodSeconds = 1.0 / 60.0;
constexpr double kLongestRunSeconds = 30;  // the ride ends in about 13 s

// The replay's touches, recorded on the 1080 x 1920 screen, moved to where the same place of
// the layout lies in this window. The canvas scaler shrinks the layout about the anchors of its
// elements: the buttons of the lower half hang from the bottom edge, the HUD of the upper half
// from the top, all centred. So a touch keeps its scaled distance from the centre line and from
// the nearer of those two edges. ReplayInput then scales each axis by the screen's size; it is
// handed the point that this scaling takes to the layout's place.
std::vector<platform::ReplayedPointerEvent> FitToWindow(
    std::vector<platform::ReplayedPointerEvent> events, platform::Vector2 screen) {
  const platform::Canvas* canvas = ScreensManager::Instance().MainCanvas();
  const platform::CanvasScaler* scaler =
      canvas ? canvas->gameObject()->GetComponent<platform::CanvasScaler>() : nullptr;
  const float scale = scaler ? scaler->ScaleFactorFor(screen) : 1.0f;
  const float w = float(platform::UISystem::kDefaultScreenWidth);
  const float h = float(platform::UISystem::kDefaultScreenHeight);
  for (platform::ReplayedPointerEvent& event : events) {
    const float x = screen.x / 2 + (event.position.x - w / 2) * scale;
    const float y = event.position.y < h / 2 ? event.position.y * scale
                                             : screen.y - (h - event.position.y) * scale;
    event.position = {x * w / screen.x, y * h / screen.y};
  }
  return events;
}

int Measure(long long startNanos) {
  const fs::path ride = fs::path(SKATE_SOURCE_DIR) / "tests" / "replays" / "first-level-ride.txt";
  std::vector<std::string> problems;
  platform::PointerReplay replay = platform::PointerReplay::Load(ride.string(), problems);
  if (!problems.empty()) {
    std::fprintf(stderr, "window_frame: the ride %s: %s\n", ride.c_str(), problems[0].c_str());
    return 1;
  }
  // A fresh save folder: the game starts on the first level, as for a new player.
  std::string saveTemplate = (fs::temp_directory_path() / "window_frame_XXXXXX").string();
  if (!mkdtemp(saveTemplate.data())) {
    std::perror("window_frame: cannot make a save folder");
    return 1;
  }
  const fs::path saveDir = saveTemplate;
  platform::StorageSystem::SetFolder(saveDir);
  platform::Random::InitState(1);
  platform::StartOptions::Current().levelOverride = replay.level;
  RegisterAllTypes(platform::TypeRegistry::Global());
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // sound is mixed, as on a device, but not heard

  platform::WindowOptions windowOptions;  // 1280 x 720
  windowOptions.vsync = false;            // the frame's own cost, not the wait for the display
  std::unique_ptr<platform::Window> window = platform::Window::Create(windowOptions);
  if (!window) return 1;
  platform::AudioEngineSystem::SetOutput(platform::AudioOutput::Speakers);
  int exitCode = 0;
  {
    platform::Engine engine(std::make_unique<platform::RealClock>());
    auto& render = engine.GetSystem<platform::RenderSystem>();
    if (!render.Attach(*window)) return 1;
    const platform::Vector2 screen{float(window->DrawableWidth()), float(window->DrawableHeight())};
    engine.GetSystem<platform::UISystem>().SetScreenSize(int(screen.x), int(screen.y));
    long long firstFrameNanos = 0;
    render.onFrameDrawn.Add([&](platform::Renderer&) {
      if (!firstFrameNanos) firstFrameNanos = MonotonicNanos();
    });
    StartGame(engine, {});
    engine.GetSystem<ReplayInput>().SetEvents(FitToWindow(std::move(replay.events), screen));

    WindowEvents events(engine);
    std::vector<platform::InputEvent> polled;
    std::vector<double> rideMillis;
    const char* outcome = "no end";
    int frames = 0;
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(kFramePeriodSeconds));
    auto next = Clock::now();
    for (; frames < int(kLongestRunSeconds / kFramePeriodSeconds); ++frames) {
      std::this_thread::sleep_until(next);
      next += period;
      const auto before = Clock::now();
      window->PollEvents(polled);
      for (const platform::InputEvent& event : polled) events.Handle(event);
      if (events.CloseRequested() || engine.QuitRequested()) break;
      engine.RunFrame();
      const double millis =
          std::chrono::duration<double, std::milli>(Clock::now() - before).count();
      ScreensManager& screens = ScreensManager::Instance();
      if (screens.GetCurrentScreen<GameScreen>()) rideMillis.push_back(millis);
      if (screens.GetCurrentScreen<ResultWinScreen>()) outcome = "won";
      if (screens.GetCurrentScreen<ResultLoseScreen>()) outcome = "lost";
      if (std::string(outcome) != "no end") break;
    }
    EndGame(engine);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakMB = double(usage.ru_maxrss) / 1024.0;
    const double firstFrameMillis = double(firstFrameNanos - startNanos) / 1e6;
    const double median = Percentile(rideMillis, 0.5);
    std::printf(
        "window %d x %d (%s), first level, ride %s: %zu riding frames of %d, %s\n",
        window->DrawableWidth(), window->DrawableHeight(),
        window->Api() == platform::GraphicsApi::OpenGL33Core ? "OpenGL 3.3 core" : "OpenGL ES 3.0",
        ride.filename().c_str(), rideMillis.size(), frames, outcome);
    std::printf(
        "  frame while riding: median %6.2f ms   target <= %.1f ms: %s   (p95 %.2f ms, "
        "worst %.2f ms)\n",
        median, kFrameTargetMillis, Verdict(median, kFrameTargetMillis),
        Percentile(rideMillis, 0.95), Percentile(rideMillis, 1.0));
    std::printf("  process start to first drawn frame: %6.1f ms   target <= %.0f ms: %s\n",
                firstFrameMillis, kFirstFrameTargetMillis,
                Verdict(firstFrameMillis, kFirstFrameTargetMillis));
    std::printf("  peak memory (ru_maxrss): %6.1f MB   no target set\n", peakMB);
    std::fflush(stdout);
    if (rideMillis.empty() || std::string(outcome) != "won") {
      std::fprintf(stderr, "window_frame: the ride did not play to the win screen (%s)\n", outcome);
      exitCode = 1;
    }
  }
  std::error_code ignored;
  fs::remove_all(saveDir, ignored);
  return exitCode;
}

// Runs `words` (the first found on PATH) and returns its exit code.
int RunAndWait(std::vector<std::string> words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    std::perror(("window_frame: cannot start " + words[0]).c_str());
    return 1;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return 1;
  return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char** argv) {
  const long long mainNanos = MonotonicNanos();
  bool measure = false;
  long long spawnedAt = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--measure") {
      measure = true;
    } else if (arg.rfind("--spawned-at=", 0) == 0) {
      spawnedAt = std::atoll(arg.c_str() + 13);
    } else {
      std::fprintf(stderr, "usage: %s [--measure]\n", argv[0]);
      return 2;
    }
  }
  if (measure) return Measure(spawnedAt ? spawnedAt : mainNanos);

  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const char* display = std::getenv("DISPLAY");
  if (display && *display) {
    // A fresh process, so that its start-up and peak memory are its own.
    return RunAndWait({self, "--measure", "--spawned-at=" + std::to_string(MonotonicNanos())});
  }
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) {
    std::fprintf(stderr,
                 "window_frame: no DISPLAY and no xvfb-run; install xvfb (scripts/deps.sh)\n");
    return 1;
  }
  // Again on a virtual X server; from there the measured process is started as above, so the
  // server's own start-up is not counted.
  setenv("SDL_VIDEODRIVER", "x11", 1);
  return RunAndWait({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", self});
}
