#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "characters/enemy.h"
#include "characters/player.h"
#include "combat/attack_trigger.h"
#include "combat/gun_base.h"
#include "game/level_base.h"
#include "platform/math/vector3.h"
#include "platform/scene/game_object.h"
#include "support/game/game_test.h"
#include "support/game/level_pieces.h"

// An engine on the manual clock with every game type registered and the game's collision
// matrix (see GameTest).
class CombatTest : public GameTest {
 protected:
  CombatTest();
  // The run logs nothing but the absence of the game's screens and sounds, and what a test
  // expects (ExpectLog).
  void TearDown() override { ExpectNoOtherLog(); }

  // Real seconds since the engine started, as of this frame.
  static double Now();

  // A box on `layer` centred at `center`, of the collider's default friction.
  static nlohmann::json Box(const std::string& name, const char* layer, platform::Vector3 center,
                            platform::Vector3 size) {
    return ::Box(name, layer, center, size, std::nullopt);
  }
  // A straight bullet ("Test/Bullet") and a homing one ("Test/HomingBullet"): 20 units a
  // second, damage 1 with force 10, a look-ahead of 0.5.
  void AddBulletTemplates();
  // An enemy at `position` facing -z (toward the rider), 1 health, a ragdoll whose parts keep
  // their bind pose, a homing gun with one bullet and no reload at (0, 1.3, -0.6) from its root.
  static nlohmann::json EnemyData(const std::string& name, int id, platform::Vector3 position);

  // Builds a level with a ground, the rider at the origin (the test rider with a ragdoll whose
  // parts keep their bind pose, targeting on its visual, its centre point 0.8 up and the gun:
  // three bullets, no reload, one barrel 0.8 in front of the hands), a camera rig behind it
  // with the setups "FollowPersonCamera", "AttackCamera" and "PersonFireCamera" (blends of
  // 0.3 s), an input controller and the spawn root, plus `pieces`; makes it current through
  // the level manager and lets every component start. `rider`, when given, replaces the rider
  // (it gets the id 100).
  Player* CreateLevel(nlohmann::json pieces, nlohmann::json rider = nullptr);
  LevelBase* Level() const;
  // The component of type T on the level object named `name`.
  template <class T>
  T* Find(const std::string& name) const {
    platform::GameObject* object = platform::FindObject(name);
    return object ? object->GetComponent<T>() : nullptr;
  }
};
