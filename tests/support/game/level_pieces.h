// Objects in the template file format that the level tests build their levels from.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/math/vector3.h"

// A box collider named `name` on `layer` centred at `center`: frictionless, or of `friction`
// (nullopt: the collider's default).
nlohmann::json Box(const std::string& name, const char* layer, platform::Vector3 center,
                   platform::Vector3 size, std::optional<float> friction = 0.0f);
// A frictionless ground box on `layer` whose top is y = 0, from z0 to z1, 4 wide.
nlohmann::json Ground(float z0, float z1, const char* layer = "Ground");
// The object "Input" with the level's input controller.
nlohmann::json InputPiece(int id);
// The object "LevelsManager" playing the levels of the settings asset at `settingsPath`.
nlohmann::json LevelsManagerData(const std::string& settingsPath);

// The rider as the level tests build it, before a test suite adds its gun, visuals or
// controllers. Its box (0.5 x 1.2 x 0.8, 1 kg, frictionless, no rotation) rests on y = 0; it
// has 1 health. Its movement: start speed 0, the start ramp takes the speed to 8 over 0.5 s,
// jump impulse 6, spin 720 degrees a second, heading tracking 180 degrees a second, sideways
// speed 4 within x = +-3.
//
// Local ids are `idBase` plus: 1 body, 2 collider, 3 health, 4 collision controller,
// 5 movement, 6 the Player component (last of the components), 10 "Visual" (turned by the
// movement, no children yet), 13 "CenterPoint" at `centerHeight`, 14 "Hands" (inactive).
// The rider itself has no id.
nlohmann::json TestRider(int idBase, double centerHeight);

// The component of `type` on `object` / the child named `name` of `object`; a test failure
// and a null entry when there is none.
nlohmann::json& ComponentData(nlohmann::json& object, const std::string& type);
nlohmann::json& ChildData(nlohmann::json& object, const std::string& name);
