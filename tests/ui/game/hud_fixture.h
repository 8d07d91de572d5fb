#pragma once

#include <string>

#include "characters/player.h"
#include "characters/player_movement_controller.h"
#include "game/input_controller.h"
#include "game_flow_fixture.h"

namespace hud_test {

using results_test::FullRect;
using results_test::RectAt;

// The game started on its first level (whose rider the HUD follows), with HUD pieces made from
// JSON under a root canvas.
class HudTest : public results_test::GameFlowTest {
 protected:
  void SetUp() override { StartGame(); }

  // A root canvas holding `children`, live.
  platform::GameObject* SpawnUnderCanvas(const nlohmann::json& children) {
    return Spawn({{"name", "Hud"}, {"components", {{{"type", "Canvas"}}}}, {"children", children}});
  }
  template <class T>
  static T* Find(platform::GameObject* root, const std::string& path) {
    return root->transform()->Find(path)->gameObject()->GetComponent<T>();
  }

  static Player& Rider() { return *Level()->Player(); }
  static PlayerMovementController& Movement() { return *Rider().PlayerMovementController(); }
  static InputController& Input() { return *Level()->InputController(); }

  // Plays of a sound effect missing from the test's database (each logs "Missing sound <name>").
  static int Plays(const platform::LogCapture& log, const std::string& name) {
    int count = 0;
    for (const auto& entry : log.Entries()) count += entry.message == "Missing sound " + name;
    return count;
  }
};

}  // namespace hud_test
