#include "level_fixture.h"

#include "camera/register_camera_types.h"
#include "combat/register_combat_types.h"
#include "game/register_course_types.h"
#include "game/register_game_types.h"

namespace {

// What the test rider gets here: a ragdoll, a board and the gun in its hands (the muzzle 0.5
// in front of them).
nlohmann::json Rider() {
  nlohmann::json rider = TestRider(0, 1.2);
  ComponentData(rider, "Player")["fields"].update(nlohmann::json::parse(R"({
    "_puppetController": {"ref": 7}, "_gun": {"ref": 15},
    "_shotRaycastLayers": ["Ground", "Ragdoll"], "_tutorialShotRaycastLayers": ["Ragdoll"]
  })"));
  ChildData(rider, "Visual")["children"] = nlohmann::json::parse(R"([
    {"name": "Ragdoll", "components": [
      {"type": "Puppet", "id": 11, "fields": {"muscles": "humanoid"}},
      {"type": "PuppetController", "id": 7, "fields": {"_puppet": {"ref": 11}}}]},
    {"name": "Board", "components": [
      {"type": "Rigidbody", "id": 12, "fields": {"isKinematic": true, "useGravity": false}},
      {"type": "BoxCollider", "fields": {"size": [0.3, 0.1, 0.9], "center": [0, 0.05, 0]}},
      {"type": "SkateBoardController", "fields": {"_player": {"ref": 6}, "_body": {"ref": 12}}}]}
  ])");
  ChildData(rider, "Hands").update(nlohmann::json::parse(R"({
    "position": [0, 1.3, 0],
    "components": [{"type": "GunBase", "id": 15, "fields": {
      "_bulletTemplate": {"template": "Test/Bullet"}, "_startBulletsCount": 3,
      "_gunShotInfos": [{"BulletSpawnPoint": {"ref": 16}}]}}],
    "children": [{"name": "Muzzle", "id": 16, "position": [0, 0, 0.5]}]
  })"));
  return rider;
}

const char* kBullet = R"({
  "name": "Bullet",
  "components": [{"type": "DirectionalBullet", "fields": {
    "_speed": 40, "_raycastDistance": 0.5, "_damageInfo": {"Damage": 1, "Force": 10}}}]
})";

// A camera 4 units behind and 2 above the start, looking along +z.
const char* kCameraRig = R"({
  "name": "CameraRig", "id": 200, "position": [0, 2, -4],
  "components": [
    {"type": "Camera", "id": 201, "fields": {"fieldOfView": 60}},
    {"type": "CameraController", "fields": {"currentCamera": {"ref": 201}, "cameraInfos": [
      {"Type": "FollowPersonCamera", "PositionOffset": [0, 2, -4]},
      {"Type": "FinishCamera", "PositionOffset": [0, 2, -4]}]}}
  ]
})";

}  // namespace

LevelTest::LevelTest() {
  RegisterTypes({RegisterGameTypes, RegisterCameraTypes, RegisterCombatTypes, RegisterCourseTypes});
  platform::Log::SetStderrEnabled(false);
  acceptedLogPrefixes.push_back("Missing sound ");
  AddTemplate("Test/Bullet", nlohmann::json::parse(kBullet));
}

Player* LevelTest::CreateLevel(nlohmann::json pieces) {
  nlohmann::json rider = Rider();
  rider["id"] = 100;
  pieces.push_back(rider);
  pieces.push_back(nlohmann::json::parse(kCameraRig));
  pieces.push_back(InputPiece(101));
  pieces.push_back(
      {{"name", "PreFinish"},
       {"id", 102},
       {"position", {0, 1, 20}},
       {"components",
        {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}, {"size", {4, 2, 0.5}}}}},
         {{"type", "PreFinishTrigger"}}}}});
  return CreateLevel(AddLevelTemplate({{"_player", {{"ref", 100}}},
                                       {"_cameraController", {{"ref", 200}}},
                                       {"_inputController", {{"ref", 101}}},
                                       {"_preFinishTrigger", {{"ref", 102}}}},
                                      pieces));
}
