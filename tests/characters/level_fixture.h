#pragma once

#include <nlohmann/json.hpp>

#include "characters_fixture.h"
#include "game/levels_manager.h"
#include "support/game/level_pieces.h"

// A level run by the level manager: the test rider (support/game/level_pieces.h) on a straight
// track built from the pieces a test gives, with the pre-finish trigger at z = 20 and a camera
// 4 units behind and 2 above the start looking along +z. The rider stands at the origin. Its
// gun in the hands holds 3 bullets, no reload; shots hit "Ground" and "Ragdoll", tutorial
// shots only "Ragdoll".
class LevelTest : public CharactersTest {
 protected:
  // Registers the game's, course, camera and combat types and the rider's bullet template.
  LevelTest();

  // The run logs nothing but the absence of the game's screens and sounds.
  void TearDown() override { ExpectNoOtherLog(); }

  using GameTest::CreateLevel;
  // Builds the level from `pieces` (objects under the level root), makes it current through
  // the level manager and returns its player.
  Player* CreateLevel(nlohmann::json pieces);
};
