#pragma once

#include <nlohmann/json.hpp>

#include "characters/player.h"
#include "characters/player_movement_controller.h"
#include "game/input_controller.h"
#include "game/level_base.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "support/platform/engine_test.h"

// An engine test (support/platform/engine_test.h) whose levels are run by the game's level
// manager with the level a test built as its only level.
class GameTest : public EngineTest {
 protected:
  // The movement of TestRider (support/game/level_pieces.h).
  static constexpr float kRunSpeed = 8.0f;
  static constexpr float kJumpImpulse = 6.0f;
  static constexpr float kStartRamp = 0.5f;

  // The level template "Test/Level": a root "TestLevel" with a LevelBase of `fields` and
  // `pieces` as its children.
  const platform::GameObject* AddLevelTemplate(const nlohmann::json& fields,
                                               const nlohmann::json& pieces);
  // Makes `levelTemplate` the only level of a new level manager and creates it; sets `level`
  // and `player` and returns the player.
  Player* CreateLevel(const platform::GameObject* levelTemplate);
  // Starts the run and waits for the start ramp to end (input becomes available then).
  void StartRun();
  PlayerMovementController* Movement() const { return player->PlayerMovementController(); }
  platform::Rigidbody* Body() const { return player->Body(); }
  InputController* Input() const { return level->InputController(); }

  LevelBase* level = nullptr;
  Player* player = nullptr;
};
