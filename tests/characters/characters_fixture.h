#pragma once

#include "characters/register_characters_types.h"
#include "platform/register_engine_types.h"
#include "platform/physics/register_physics_types.h"
#include "support/game/game_test.h"

// An engine with the character types registered, the game's collision matrix and no data
// files.
class CharactersTest : public GameTest {
 protected:
  CharactersTest() {
    RegisterTypes(
        {platform::RegisterEngineTypes, platform::RegisterPhysicsTypes, RegisterCharactersTypes});
    UseGameCollisionMatrix();
  }
};
