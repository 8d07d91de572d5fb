#include "combat_fixture.h"

#include "camera/register_camera_types.h"
#include "characters/register_characters_types.h"
#include "combat/register_combat_types.h"
#include "core/effects/register_effects_types.h"
#include "game/levels_manager.h"
#include "game/register_course_types.h"
#include "game/register_game_types.h"
#include "platform/register_engine_types.h"
#include "platform/engine/time.h"

namespace {

// The test rider with a ragdoll whose parts keep their bind pose, targeting on its visual, its
// centre point 0.8 up and the gun in its hands; the muzzle is 0.8 in front of the hands,
// outside the box.
nlohmann::json Rider() {
  nlohmann::json rider = TestRider(0, 0.8);
  nlohmann::json& components = rider["components"];
  components.insert(components.end() - 1, nlohmann::json::parse(R"(
    {"type": "CharacterTargetingController", "id": 15, "fields": {"_bodyTransform": {"ref": 10}}}
  )"));
  ComponentData(rider, "Player")["fields"].update(nlohmann::json::parse(R"({
    "_puppetController": {"ref": 7}, "_gun": {"ref": 16},
    "_characterTargetingController": {"ref": 15},
    "_shotRaycastLayers": ["Default", "Character", "Ragdoll", "Ground"],
    "_tutorialShotRaycastLayers": ["Trigger"]
  })"));
  ChildData(rider, "Visual")["children"] = nlohmann::json::parse(R"([
    {"name": "Ragdoll", "components": [
      {"type": "Puppet", "id": 11, "fields": {"muscles": "humanoid"}},
      {"type": "PuppetController", "id": 7, "fields": {"_puppet": {"ref": 11}}}]}
  ])");
  ChildData(rider, "Hands").update(nlohmann::json::parse(R"({
    "position": [0, 1.3, 0],
    "children": [{"name": "PlayerGun", "components": [{"type": "GunBase", "id": 16, "fields": {
        "_bulletTemplate": {"template": "Test/Bullet"}, "_startBulletsCount": 3,
        "_gunShotInfos": [{"BulletSpawnPoint": {"ref": 17}}]}}],
      "children": [{"name": "Muzzle", "id": 17, "position": [0, 0, 0.8]}]}]
  })"));
  return rider;
}

nlohmann::json BulletData(const char* type) {
  return {{"name", type},
          {"components",
           {{{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}},
            {{"type", "SphereCollider"}, {"fields", {{"radius", 0.1}, {"isTrigger", true}}}},
            {{"type", type},
             {"fields",
              {{"_speed", 20},
               {"_damageInfo", {{"Damage", 1}, {"Force", 10}}},
               {"_raycastDistance", 0.5}}}}}}};
}

}  // namespace

CombatTest::CombatTest() {
  RegisterTypes({platform::RegisterEngineTypes, RegisterEffectsTypes, RegisterCharactersTypes,
                 RegisterGameTypes, RegisterCourseTypes, RegisterCameraTypes, RegisterCombatTypes});
  UseGameCollisionMatrix();
  platform::Log::SetStderrEnabled(false);
}

double CombatTest::Now() {
  return platform::Time::UnscaledTime();
}

void CombatTest::AddBulletTemplates() {
  AddTemplate("Test/Bullet", BulletData("DirectionalBullet"));
  AddTemplate("Test/HomingBullet", BulletData("AutoTargetingBullet"));
}

nlohmann::json CombatTest::EnemyData(const std::string& name, int id, platform::Vector3 position) {
  // Local ids of this enemy: id .. id + 9.
  auto ref = [id](int offset) { return nlohmann::json{{"ref", id + offset}}; };
  return {
      {"name", name},
      {"id", id},
      {"layer", "Character"},
      {"position", {position.x, position.y, position.z}},
      {"rotation", {0, 180, 0}},
      {"components",
       {{{"type", "Rigidbody"},
         {"id", id + 1},
         {"fields", {{"isKinematic", true}, {"useGravity", false}}}},
        {{"type", "BoxCollider"}, {"fields", {{"size", {0.6, 1.8, 0.5}}, {"center", {0, 0.9, 0}}}}},
        {{"type", "HealthComponent"}, {"id", id + 2}, {"fields", {{"_startHealth", 1}}}},
        {{"type", "CharacterCollisionController"}, {"id", id + 3}},
        {{"type", "CharacterTargetingController"},
         {"id", id + 4},
         {"fields", {{"_bodyTransform", {{"ref", id}}}, {"_bodyRotationSpeed", 10}}}},
        {{"type", "Enemy"},
         {"fields",
          {{"_characterType", "Enemy"},
           {"_body", ref(1)},
           {"_healthComponent", ref(2)},
           {"_collisionController", ref(3)},
           {"_characterTargetingController", ref(4)},
           {"_puppetController", ref(5)},
           {"_centerPoint", ref(7)},
           {"_gun", ref(8)}}}}}},
      {"children",
       {{{"name", "Ragdoll"},
         {"components",
          {{{"type", "Puppet"}, {"id", id + 6}, {"fields", {{"muscles", "humanoid"}}}},
           {{"type", "PuppetController"}, {"id", id + 5}, {"fields", {{"_puppet", ref(6)}}}}}}},
        {{"name", "CenterPoint"}, {"id", id + 7}, {"position", {0, 1.25, 0}}},
        {{"name", name + "Gun"},
         {"position", {0, 1.3, 0.6}},
         {"components",
          {{{"type", "AutoTargetingGun"},
            {"id", id + 8},
            {"fields",
             {{"_bulletTemplate", {{"template", "Test/HomingBullet"}}},
              {"_startBulletsCount", 1},
              {"_gunShotInfos", {{{"BulletSpawnPoint", ref(9)}}}}}}}}},
         {"children", {{{"name", "Muzzle"}, {"id", id + 9}}}}}}}};
}

Player* CombatTest::CreateLevel(nlohmann::json pieces, nlohmann::json rider) {
  AddBulletTemplates();
  if (rider.is_null()) rider = Rider();
  rider["id"] = 100;
  pieces.push_back(Box("Ground", "Ground", {0, -0.5f, 10}, {20, 1, 60}));
  pieces.push_back(rider);
  pieces.push_back(InputPiece(101));
  pieces.push_back({{"name", "PreFinish"},
                    {"id", 102},
                    {"position", {0, 1, 40}},
                    {"components", {{{"type", "PreFinishTrigger"}}}}});
  auto setup = [](const char* type, float duration) {
    return nlohmann::json{{"Type", type},        {"PositionOffset", {0, 2, -5}},
                          {"Angle", {10, 0, 0}}, {"FollowSpeed", 5},
                          {"LookSpeed", 5},      {"switchDuration", duration}};
  };
  pieces.push_back({{"name", "Rig"},
                    {"position", {0, 2, -5}},
                    {"rotation", {10, 0, 0}},
                    {"components",
                     {{{"type", "Camera"}, {"id", 103}},
                      {{"type", "CameraController"},
                       {"id", 104},
                       {"fields",
                        {{"cameraInfos",
                          {setup("FollowPersonCamera", 0.3f), setup("AttackCamera", 0.3f),
                           setup("PersonFireCamera", 0.3f)}},
                         {"currentCamera", {{"ref", 103}}}}}}}}});
  pieces.push_back({{"name", "Spawned"}, {"id", 105}});
  GameTest::CreateLevel(AddLevelTemplate({{"_player", {{"ref", 100}}},
                                          {"_inputController", {{"ref", 101}}},
                                          {"_preFinishTrigger", {{"ref", 102}}},
                                          {"_cameraController", {{"ref", 104}}},
                                          {"_otherObjectsSpawnRoot", {{"ref", 105}}}},
                                         pieces));
  Frames(1);  // every component has started
  return player;
}

LevelBase* CombatTest::Level() const {
  return LevelsManager::Instance().CurrentLevel();
}
