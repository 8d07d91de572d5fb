#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/assets/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "support/platform/test_save_folder.h"
#include "support/platform/test_templates.h"

// An engine on the manual clock (60 frames a second) whose saved data ("saves") and assets
// ("assets") live in a temporary folder of the test: no data files but the game's physics layers
// and what a test builds or links in with UseShipped. A suite registers the types it needs and sets
// what else it wants.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  EngineTest();
  // Also turns the log's stderr output back on, which a suite may turn off.
  ~EngineTest() override;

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

  // Lines of the log that contain `text`; they are expected, so ExpectNoOtherLog accepts them.
  int ExpectLog(const std::string& text);
  // Fails the test for each line of the log that neither starts with one of
  // `acceptedLogPrefixes` nor contains a text given to ExpectLog.
  void ExpectNoOtherLog() const;

  TestSaveFolder folder;
  platform::LogCapture log;
  platform::Engine engine;
  // What a scene without the game's screens and sound manager asks for in vain.
  std::vector<std::string> acceptedLogPrefixes = {"Can't find screen",
                                                  "Sound manager SoundManager has no",
                                                  "Audio source pool SoundManager has no"};

 private:
  std::vector<std::string> expectedLog_;
};
