#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "characters/player.h"
#include "characters/player_movement_controller.h"
#include "game/input_controller.h"
#include "game/level_base.h"
#include "platform/assets/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "support/test_save_folder.h"
#include "support/test_templates.h"

// An engine on the manual clock (60 frames a second) whose saved data ("saves") and assets
// ("assets") live in a temporary folder of the test: no data files but the game's physics layers
// and what a test builds or links in with UseShipped. A suite registers the types it needs and sets
// what else it wants.
//
// Levels are run by the game's level manager with the level a test built as its only level.
class GameTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  // The movement of TestRider (support/level_pieces.h).
  static constexpr float kRunSpeed = 8.0f;
  static constexpr float kJumpImpulse = 6.0f;
  static constexpr float kStartRamp = 0.5f;

  GameTest();
  // Also turns the log's stderr output back on, which a suite may turn off.
  ~GameTest() override;

  // Registers the component types of these layers in the global type registry.
  static void RegisterTypes(std::initializer_list<void (*)(platform::TypeRegistry&)> layers);
  // The layers as the game's physics settings pair them: "NoCollision" touches nothing, and a
  // character's main body ("Character") never touches ragdoll parts ("Ragdoll").
  static void UseGameCollisionMatrix();
  // Links the shipped assets at these paths (folders or files below assets/, such as
  // "Prefabs/Characters") into the test's assets, so they load as in the game.
  void UseShipped(std::initializer_list<const char*> paths);

  void Frames(int count) { engine.StepFrames(count, kFrame); }
  // Steps frames until `done` holds, at most `maxFrames`; false when it never did.
  template <class Predicate>
  bool RunUntil(Predicate done, int maxFrames = 1200) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
    return done();
  }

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

  // Lines of the log that contain `text`; they are expected, so ExpectNoOtherLog accepts them.
  int ExpectLog(const std::string& text);
  // Fails the test for each line of the log that neither starts with one of
  // `acceptedLogPrefixes` nor contains a text given to ExpectLog.
  void ExpectNoOtherLog() const;

  TestSaveFolder folder;
  platform::LogCapture log;
  platform::Engine engine;
  // What a level without the game's screens and sound manager asks for in vain.
  std::vector<std::string> acceptedLogPrefixes = {"Can't find screen",
                                                  "Sound manager SoundManager has no",
                                                  "Audio source pool SoundManager has no"};
  LevelBase* level = nullptr;
  Player* player = nullptr;

 private:
  std::vector<std::string> expectedLog_;
};
