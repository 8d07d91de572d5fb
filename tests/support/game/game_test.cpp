/*
 * Runs a level template through the game's own LevelsManager: the template becomes the only entry
 * of a settings asset, the spawned manager names that asset by path, and `level` and `player` are
 * then read back from the manager. CreateLevel has to come before StartRun.
 */
#include "support/game/game_test.h"

#include <memory>

#include "game/levels_manager.h"
#include "game/levels_settings.h"
#include "platform/assets/resources.h"
#include "support/game/level_pieces.h"

const platform::GameObject* GameTest::AddLevelTemplate(const nlohmann::json& fields,
                                                       const nlohmann::json& pieces) {
  return AddTemplate("Test/Level", {{"name", "TestLevel"},
                                    {"components", {{{"type", "LevelBase"}, {"fields", fields}}}},
                                    {"children", pieces}});
}

Player* GameTest::CreateLevel(const platform::GameObject* levelTemplate) {
  auto settings = std::make_unique<LevelsSettings>();
  settings->SetLevels({}, {LevelInfo{levelTemplate}});
  platform::Resources::AddAsset("Test/LevelsSettings", std::move(settings));
  Spawn(LevelsManagerData("Test/LevelsSettings"));
  LevelsManager::Instance().CreateLevel();
  level = LevelsManager::Instance().CurrentLevel();
  EXPECT_NE(level, nullptr);
  // EXPECT_NE records a failure but does not return, so a missing level still has to give a null
  // player here.
  player = level ? level->Player() : nullptr;
  return player;
}

void GameTest::StartRun() {
  LevelsManager::Instance().StartLevel();
  // The ramp takes 0.5 * 60 = 30 frames; two more put the run past its end.
  Frames(static_cast<int>(kStartRamp * 60) + 2);
}
