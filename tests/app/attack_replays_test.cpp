// Plays the shipped attack replays through the real scene, in process, so the end of each run
// can be checked on the level's own objects: enemies, the rider's health, the time scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/enemy.h"
#include "characters/health_component.h"
#include "characters/player.h"
#include "combat/breakable_object.h"
#include "game/level_base.h"
#include "game/levels_manager.h"
#include "game_session.h"
#include "platform/analytics/analytics_system.h"
#include "platform/analytics/memory_analytics_backend.h"
#include "platform/assets/type_registry.h"
#include "platform/audio/audio_engine_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/start_options.h"
#include "platform/engine/time.h"
#include "platform/input/pointer_replay.h"
#include "platform/math/random.h"
#include "platform/storage/storage_system.h"
#include "register_types.h"
#include "support/platform/test_save_folder.h"

using namespace platform;

namespace {

constexpr int kMaxFrames = 40 * 60;

// What a run looked like, gathered frame by frame.
struct AttackRun {
  std::string level;
  std::optional<bool> won;  // none: the level never reported its end
  int enemies = 0;
  int enemiesAlive = 0;
  int riderHealth = 0;
  int riderFullHealth = 0;
  bool targeted = false;             // the level was in its Targeting state at some frame
  bool frozeWhileTargeting = false;  // ... with time stopped (the shooting hint)
  float lowestTimeScale = 1.0f;
  bool riderHitWhileEnemiesLived = false;
  int breakablesBroken = 0;
};

class AttackReplays : public ::testing::Test {
 protected:
  AttackReplays() {
    StorageSystem::SetFolder(folder_.path);
    AnalyticsSystem::SetBackend(events_);
    AudioEngineSystem::SetOutput(AudioOutput::Silent);
    RegisterAllTypes(TypeRegistry::Global());
  }
  ~AttackReplays() override {
    StartOptions::Current().levelOverride.reset();
    AnalyticsSystem::SetBackend(nullptr);
  }

  // Boots the game with the replay and runs until the level reports its end and two more
  // seconds have passed (a hit already on its way lands), or kMaxFrames.
  AttackRun Play(const std::string& name) {
    std::vector<std::string> problems;
    PointerReplay replay = PointerReplay::Load(
        (std::filesystem::path(SKATE_SOURCE_DIR) / "tests/replays" / name).string(), problems);
    EXPECT_TRUE(problems.empty()) << name << ": " << problems.front();
    EXPECT_TRUE(replay.level) << name << " names no level";
    StartOptions::Current().levelOverride = replay.level;
    Random::InitState(1);  // the binary's default seed, so the run is the one the replay records

    AttackRun run;
    Engine engine(std::make_unique<ManualClock>());
    StartGame(engine, replay.events);
    std::vector<Ref<BreakableObjects::BreakableObject>> breakables;
    std::vector<bool> broken;
    int ended = -1;
    size_t seenEvents = 0;
    for (int frame = 0; frame < kMaxFrames && (ended < 0 || frame < ended + 120); ++frame) {
      engine.StepFrames(1, 1.0 / 60.0);
      LevelBase* level = LevelsManager::Instance().CurrentLevel();
      if (!level || !level->Player()) continue;
      if (breakables.empty()) {
        for (auto* b :
             level->gameObject()->GetComponentsInChildren<BreakableObjects::BreakableObject>()) {
          breakables.emplace_back(b);
        }
        broken.assign(breakables.size(), false);
      }
      for (size_t i = 0; i < breakables.size(); ++i) {
        if (breakables[i] && breakables[i]->IsBroken()) broken[i] = true;
      }
      const std::vector<Enemy*> enemies = level->gameObject()->GetComponentsInChildren<Enemy>();
      run.enemies = int(enemies.size());
      run.enemiesAlive =
          int(std::count_if(enemies.begin(), enemies.end(), [](Enemy* e) { return e->IsAlive(); }));
      HealthComponent* health = level->Player()->Health();
      if (health->CurrentHealth() < run.riderHealth && run.enemiesAlive > 0) {
        run.riderHitWhileEnemiesLived = true;
      }
      run.riderHealth = health->CurrentHealth();
      run.riderFullHealth = std::max(run.riderFullHealth, run.riderHealth);
      const bool targeting = level->CurrentLevelState() == LevelState::Targeting;
      run.targeted |= targeting;
      run.frozeWhileTargeting |= targeting && Time::TimeScale() == 0.0f;
      run.lowestTimeScale = std::min(run.lowestTimeScale, Time::TimeScale());
      for (; seenEvents < events_->Events().size(); ++seenEvents) {
        const AnalyticsEvent& event = events_->Events()[seenEvents];
        const AnalyticsValue* value = event.parameters.Find("level");
        if (event.name == "level_start" && value) run.level = value->Text();
        const AnalyticsValue* won = event.parameters.Find("result");
        if (event.name == "level_finish" && won && !run.won) {
          run.won = won->Boolean();
          ended = frame;
        }
      }
    }
    run.breakablesBroken = int(std::count(broken.begin(), broken.end(), true));
    EndGame(engine);
    return run;
  }

 private:
  TestSaveFolder folder_;
  std::shared_ptr<MemoryAnalyticsBackend> events_ = std::make_shared<MemoryAnalyticsBackend>();
};

}  // namespace

TEST_F(AttackReplays, ReleasesAimedAtTheEnemiesKillThemAllAndTheRunIsWon) {
  const AttackRun run = Play("attack-win.txt");
  EXPECT_EQ(run.level, "Level4");
  ASSERT_TRUE(run.won.has_value()) << "the level never ended";
  EXPECT_TRUE(*run.won);
  EXPECT_TRUE(run.targeted);
  EXPECT_FLOAT_EQ(run.lowestTimeScale, 0.2f);  // the attack's slow motion
  EXPECT_EQ(run.enemies, 3);
  EXPECT_EQ(run.enemiesAlive, 0);
  EXPECT_EQ(run.riderHealth, run.riderFullHealth);  // nobody got to fire
  EXPECT_GE(run.breakablesBroken, 1);               // the crate on the track
}

TEST_F(AttackReplays, WithoutAShotAnEnemyFiresAndItsHomingBulletHitsTheRider) {
  const AttackRun run = Play("attack-no-shot.txt");
  EXPECT_EQ(run.level, "Level4");
  EXPECT_TRUE(run.targeted);
  EXPECT_TRUE(run.riderHitWhileEnemiesLived);
  // Later the barrel set off as the rider rides past downs the enemy beside it; the others live.
  EXPECT_EQ(run.enemiesAlive, 2);
  EXPECT_LT(run.riderHealth, run.riderFullHealth);
  // One enemy's shot ends the attack, so the rider survives it and rides on to the finish.
  ASSERT_TRUE(run.won.has_value()) << "the level never ended";
  EXPECT_TRUE(*run.won);
}

TEST_F(AttackReplays, TheShootingHintHoldsTimeUntilAShotHitsThenTheAttackRunsAndIsWon) {
  const AttackRun run = Play("shooting-tutorial.txt");
  EXPECT_EQ(run.level, "Level3");
  EXPECT_TRUE(run.frozeWhileTargeting);
  EXPECT_EQ(run.enemies, 2);
  EXPECT_EQ(run.enemiesAlive, 0);
  EXPECT_EQ(run.riderHealth, run.riderFullHealth);
  EXPECT_GE(run.breakablesBroken, 1);  // the glass pane
  ASSERT_TRUE(run.won.has_value()) << "the level never ended";
  EXPECT_TRUE(*run.won);
}
