/*
 * Builds scene objects as JSON in the template format, so a test can put a level together from
 * small pieces and still edit them before use. TestRider parses a fixed rider, moves its local ids
 * into the caller's range and then sets the height of its centre point. ComponentData and
 * ChildData return references into the object they are given, so writing through them changes that
 * object.
 */
#include "support/game/level_pieces.h"

#include <gtest/gtest.h>

namespace {

nlohmann::json& Entry(nlohmann::json& list, const char* key, const std::string& value) {
  for (nlohmann::json& entry : list) {
    // An entry without the key compares as an empty string, and the first match wins when several
    // entries share a value.
    if (entry.value(key, "") == value) return entry;
  }
  ADD_FAILURE() << "no entry with " << key << " " << value;
  // The caller needs a reference even on failure. The static is shared by all failed lookups, so
  // it is set back to null each time to drop whatever an earlier caller wrote into it.
  static nlohmann::json missing;
  missing = nullptr;
  return missing;
}

// Adds `offset` to every local id and reference below `node`.
void ShiftIds(nlohmann::json& node, int offset) {
  if (node.is_object()) {
    for (auto& [key, value] : node.items()) {
      // Ids and the refs to them move by the same offset, which keeps links inside the object
      // intact: with offset 100, id 6 becomes 106 and {"ref": 6} becomes {"ref": 106}. Only
      // integers under these two keys change; other numbers, such as sizes, stay as they are.
      if ((key == "id" || key == "ref") && value.is_number_integer()) {
        value = value.get<int>() + offset;
      } else {
        ShiftIds(value, offset);
      }
    }
  } else if (node.is_array()) {
    for (nlohmann::json& entry : node) ShiftIds(entry, offset);
  }
}

}  // namespace

nlohmann::json Box(const std::string& name, const char* layer, platform::Vector3 center,
                   platform::Vector3 size, std::optional<float> friction) {
  nlohmann::json fields = {{"size", {size.x, size.y, size.z}}};
  // Without a friction value the field is left out altogether, which leaves the choice to the
  // collider.
  if (friction) fields["friction"] = *friction;
  return {{"name", name},
          {"layer", layer},
          {"position", {center.x, center.y, center.z}},
          {"components", nlohmann::json::array({{{"type", "BoxCollider"}, {"fields", fields}}})}};
}

nlohmann::json Ground(float z0, float z1, const char* layer) {
  // The box is 1 high and centred at y = -0.5, which puts its top at 0. For z0 = -5 and z1 = 15
  // the centre is z = 5 and the length 20, so z1 must be greater than z0.
  return Box("Ground", layer, {0, -0.5f, (z0 + z1) / 2}, {4, 1, z1 - z0});
}

nlohmann::json InputPiece(int id) {
  return {{"name", "Input"}, {"id", id}, {"components", {{{"type", "InputController"}}}}};
}

nlohmann::json LevelsManagerData(const std::string& settingsPath) {
  return {{"name", "LevelsManager"},
          {"components",
           {{{"type", "LevelsManager"},
             {"fields", {{"_currentLevelsSettings", {{"asset", settingsPath}}}}}}}}};
}

nlohmann::json TestRider(int idBase, double centerHeight) {
  nlohmann::json rider = nlohmann::json::parse(R"({
    "name": "Player", "layer": "Character",
    "components": [
      {"type": "Rigidbody", "id": 1,
       "fields": {"mass": 1, "freezeRotation": true, "sleepAllowed": false}},
      {"type": "BoxCollider", "id": 2,
       "fields": {"size": [0.5, 1.2, 0.8], "center": [0, 0.6, 0], "friction": 0}},
      {"type": "HealthComponent", "id": 3, "fields": {"_startHealth": 1}},
      {"type": "CharacterCollisionController", "id": 4},
      {"type": "PlayerMovementController", "id": 5, "fields": {
        "_startForceMove": 0, "_startForceJump": 6, "_startSpeedRotation": [180, 720, 0],
        "_startSideSpeed": 4, "_startSideLimit": 3, "_player": {"ref": 6},
        "_yRotationNode": {"ref": 10}}},
      {"type": "Player", "id": 6, "fields": {
        "_characterType": "Player", "_body": {"ref": 1}, "_playerCollider": {"ref": 2},
        "_healthComponent": {"ref": 3}, "_collisionController": {"ref": 4},
        "_playerMovementController": {"ref": 5}, "_centerPoint": {"ref": 13},
        "_handsObject": {"ref": 14},
        "_startMovingInfo": {"PlayerTriggerParameter": "Move", "Value": 8, "Duration": 0.5},
        "_startOffsetCollider": [0, 0.6, 0]}}
    ],
    "children": [
      {"name": "Visual", "id": 10},
      {"name": "CenterPoint", "id": 13},
      {"name": "Hands", "id": 14, "active": false}
    ]
  })");
  // The ids in the text above run from 1 to 14, so objects sharing a level with the rider must
  // keep clear of idBase + 1 to idBase + 14.
  ShiftIds(rider, idBase);
  ChildData(rider, "CenterPoint")["position"] = {0, centerHeight, 0};
  return rider;
}

nlohmann::json& ComponentData(nlohmann::json& object, const std::string& type) {
  // On an object without "components", operator[] inserts a null there; looping over null finds
  // nothing, so Entry reports the test failure.
  return Entry(object["components"], "type", type);
}

nlohmann::json& ChildData(nlohmann::json& object, const std::string& name) {
  return Entry(object["children"], "name", name);
}
