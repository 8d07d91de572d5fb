/*
 * Checks services that live inside an Engine: storage, analytics, and the per-engine state behind
 * static calls such as Time and Resources. Folders, backends and start options are set before an
 * engine is made and picked up by it, so the order of setup matters. Pausing the application is
 * what pushes pending data out. Static calls act on the current engine, which the last test
 * switches back and forth.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/analytics/analytics_system.h"
#include "platform/analytics/memory_analytics_backend.h"
#include "platform/assets/resources.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics_world/layer_mask.h"
#include "platform/storage/save_folder.h"
#include "platform/storage/storage_system.h"

using namespace platform;

namespace {

// Clears leftovers but does not create the folder.
std::filesystem::path FreshFolder(const std::string& name) {
  auto dir =
      std::filesystem::temp_directory_path() / ("skate-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

}  // namespace

TEST(StorageSystem, PauseWritesWhatWasSetAndANewEngineReadsIt) {
  auto dir = FreshFolder("storage");
  StorageSystem::SetFolder(dir);
  {
    Engine engine;
    StorageSystem::Get().Library().Set("coins", 42);
    StorageSystem::Get().Preferences().SetInt("LoseStreakCounter", 3);
    engine.SetApplicationPaused(true);
    // Checked while the engine is still alive, so the pause must have written the file, not the
    // shutdown.
    EXPECT_TRUE(std::filesystem::exists(PreferencesFile(dir)));
  }
  {
    Engine engine;
    EXPECT_EQ(StorageSystem::Get().Library().Load("coins", 0), 42);
    EXPECT_EQ(StorageSystem::Get().Preferences().GetInt("LoseStreakCounter"), 3);
  }
  std::filesystem::remove_all(dir);
}

TEST(AnalyticsSystem, EventsCarryTheEngineClockAndFlushOnPause) {
  auto backend = std::make_shared<MemoryAnalyticsBackend>();
  AnalyticsSystem::SetBackend(backend);
  {
    Engine engine;
    engine.StepFrames(30);
    AnalyticsSystem::Get().ReportEvent("level_start", {{"level", "Level1"}});
    // Events are held back until a flush, which the pause below causes.
    EXPECT_TRUE(backend->Events().empty());
    engine.SetApplicationPaused(true);
    ASSERT_EQ(backend->Events().size(), 1u);
    // Thirty default frames of 1/60 s put the event at 0.5 s, the engine's time when it was
    // reported.
    EXPECT_NEAR(backend->Events()[0].time, 0.5, 1e-9);
  }
  // The backend setting outlives the engine, so it is cleared to keep later tests from reporting
  // here.
  AnalyticsSystem::SetBackend(nullptr);
}

TEST(AnalyticsSystem, DefaultSinkWritesJsonLinesInTheSaveFolder) {
  auto dir = FreshFolder("analytics");
  StorageSystem::SetFolder(dir);
  {
    Engine engine;
    AnalyticsSystem::Get().ReportEvent("level_finish", {{"result", false}});
    AnalyticsSystem::Get().Flush();
  }
  std::ifstream in(AnalyticsEventsFile(dir));
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_NE(line.find("\"level_finish\""), std::string::npos);
  std::filesystem::remove_all(dir);
}

// Two engines in one process: each has its own frame clock, start options, loaded data, physics
// settings and save folder, and the frame loop of one never changes the other's.
TEST(Engine, TwoEnginesKeepTheirOwnState) {
  const auto dirA = FreshFolder("engine-a");
  const auto dirB = FreshFolder("engine-b");
  StorageSystem::SetFolder(dirA);
  StartOptions::ForNextEngine().levelOverride = 3;
  auto a = std::make_unique<Engine>();
  // Asks for A's storage while dirA is still the chosen folder, before dirB replaces it below.
  a->GetSystem<StorageSystem>();
  // A is the only engine so far, so this and the static calls after it change A's state.
  Time::SetTimeScale(0.5f);
  Resources::AddAsset("Test/OnlyInA", std::make_unique<PhysicsSettings>());
  PhysicsSettings lava;
  lava.layers = {"Default", "Lava"};
  PhysicsSettings::SetActive(lava);

  StorageSystem::SetFolder(dirB);
  StartOptions::ForNextEngine().levelOverride = 7;
  auto b = std::make_unique<Engine>();
  EXPECT_EQ(&Engine::Current(), b.get()) << "the newest engine is current";
  a->StepFrames(3);
  EXPECT_EQ(&Engine::Current(), b.get()) << "a frame of A hands the engine back";
  b->StepFrames(1);

  EXPECT_EQ(a->GetTime().frameCount, 3u);
  EXPECT_EQ(b->GetTime().frameCount, 1u);
  // A's time scale of 0.5 halves its 1/60 s frame, while B, read through the static call, keeps
  // the full step.
  EXPECT_FLOAT_EQ(a->GetTime().deltaTime, 0.5f / 60.0f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 60.0f);
  EXPECT_EQ(StartOptions::Current().levelOverride, 7);
  EXPECT_EQ(Resources::LoadAsset<PhysicsSettings>("Test/OnlyInA"), nullptr);
  // B never received the lava settings, so the name is unknown there and gives -1. In A it is the
  // second layer, index 1.
  EXPECT_EQ(LayerMask::NameToLayer("Lava"), -1);
  EXPECT_EQ(b->GetSystem<StorageSystem>().Folder(), dirB);
  {
    // Makes A current for this block only; B is current again when the scope ends.
    Engine::CurrentScope scope(*a);
    EXPECT_EQ(Time::FrameCount(), 3u);
    EXPECT_EQ(StartOptions::Current().levelOverride, 3);
    EXPECT_NE(Resources::LoadAsset<PhysicsSettings>("Test/OnlyInA"), nullptr);
    EXPECT_EQ(LayerMask::NameToLayer("Lava"), 1);
    EXPECT_EQ(a->GetSystem<StorageSystem>().Folder(), dirA);
  }

  b.reset();
  EXPECT_EQ(&Engine::Current(), a.get()) << "ending B leaves A in charge, with its data";
  EXPECT_NE(Resources::LoadAsset<PhysicsSettings>("Test/OnlyInA"), nullptr);
  EXPECT_EQ(LayerMask::NameToLayer("Lava"), 1);
  a.reset();
  // Clears the pending override so that engines made by later tests don't start with level 7.
  StartOptions::ForNextEngine().levelOverride.reset();
  std::filesystem::remove_all(dirA);
  std::filesystem::remove_all(dirB);
}
