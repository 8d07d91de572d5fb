#include "support/game/course_fixture.h"

#include <memory>

#include "audio/register_audio_types.h"
#include "characters/register_characters_types.h"
#include "game/register_course_types.h"
#include "game/register_game_types.h"
#include "platform/animation/animator_controller.h"
#include "platform/assets/resources.h"
#include "platform/register_engine_types.h"
#include "resources/register_resources_types.h"

namespace {

// What the test rider gets here: the board and avatar animators with their controller and the
// sound controller.
nlohmann::json Rider() {
  nlohmann::json rider = TestRider(100, 1.2);
  rider["id"] = 100;
  ComponentData(rider, "Player")["fields"].update(nlohmann::json::parse(R"({
    "_playerAnimatorController": {"ref": 107}, "_playerSoundsController": {"ref": 108}
  })"));
  for (nlohmann::json& component : nlohmann::json::parse(R"([
    {"type": "PlayerAnimatorController", "id": 107, "fields": {
      "_animators": [{"ref": 111}, {"ref": 112}],
      "_jumpAnimations": [{"Avatar": {"asset": "Test/Clips/OllieAvatar"},
                           "Board": {"asset": "Test/Clips/OllieBoard"}}]}},
    {"type": "PlayerSoundsController", "id": 108, "fields": {
      "_player": {"ref": 106},
      "_soundInfos": [
        {"StateMoving": "Move", "StateEntrySound": "land", "LoopSound": "roll_loop"},
        {"StateMoving": "Slip", "StateEntrySound": "jump", "LoopSound": "grind_loop"},
        {"StateMoving": "AfterJumpSpringBoard", "LoopSound": "roll_loop"}]}}
  ])")) {
    rider["components"].push_back(component);
  }
  ChildData(rider, "Visual")["children"] = nlohmann::json::parse(R"([
    {"name": "Board", "components": [
      {"type": "Animator", "id": 111, "fields": {"controller": {"asset": "Test/Rider"}}}]},
    {"name": "Avatar", "components": [
      {"type": "Animator", "id": 112, "fields": {"controller": {"asset": "Test/Rider"}}}]}
  ])");
  return rider;
}

// The rider's animator controller: every move parameter, no transitions, one state per
// swappable clip.
std::unique_ptr<platform::AnimatorController> RiderController() {
  auto controller = std::make_unique<platform::AnimatorController>();
  for (const char* trigger :
       {"Move", "Jump", "Slip", "InJumpSpringBoard", "SpinSpringBoard", "OutJumpSpringBoard",
        "Stand", "Stunt", "StartMoving", "StopMoving"}) {
    controller->parameters.push_back({trigger, platform::AnimatorParameterType::Trigger, 0.0f});
  }
  controller->parameters.push_back(
      {"IsFirstPartJump", platform::AnimatorParameterType::Bool, 0.0f});
  platform::AnimatorStateDef roll;
  roll.name = "Roll";
  controller->states = {roll};
  for (const char* clip : {"360_Exit_C_Board", "360_Exit_C_Avatar", "360_Up_Board", "360_Up_Avatar",
                           "Push_Slow_C_Board", "Push_Slow_C_Avatar"}) {
    platform::AnimatorStateDef state;
    state.name = clip;
    state.clip = CourseLevelTest::Clip(clip);
    controller->states.push_back(state);
  }
  controller->defaultState = "Roll";
  return controller;
}

}  // namespace

CourseTest::CourseTest() {
  RegisterTypes({platform::RegisterEngineTypes, RegisterAudioTypes, RegisterResourcesTypes,
                 RegisterCharactersTypes, RegisterGameTypes, RegisterCourseTypes});
  // The shipped sounds, sound manager and settings (the collision matrix among them); nothing
  // else of the game's data.
  UseShipped({"Sounds", "Settings", "Prefabs/SoundManager.json"});
}

CourseLevelTest::CourseLevelTest() {
  // A level without the game's screens asks for them in vain; that is not what these tests
  // are about.
  platform::Log::SetStderrEnabled(false);
  platform::Resources::AddAsset("Test/Rider", RiderController());
  for (const char* clip : {"OllieAvatar", "OllieBoard", "KickflipAvatar", "KickflipBoard"}) {
    Clip(clip);
  }
}

const platform::AnimationClip* CourseLevelTest::Clip(const std::string& name) {
  std::string path = "Test/Clips/" + name;
  if (auto* clip = platform::Resources::LoadAsset<platform::AnimationClip>(path)) return clip;
  auto clip = std::make_unique<platform::AnimationClip>();
  clip->SetName(name);
  clip->SetLength(0.5f);
  const platform::AnimationClip* result = clip.get();
  platform::Resources::AddAsset(path, std::move(clip));
  return result;
}

nlohmann::json CourseLevelTest::Volume(const std::string& name, platform::Vector3 center,
                                       nlohmann::json triggers) {
  nlohmann::json volume = Box(name, "Default", center, {4, 2, 0.5f});
  volume["components"][0]["fields"]["isTrigger"] = true;
  for (auto& trigger : triggers) volume["components"].push_back(trigger);
  return volume;
}

Player* CourseLevelTest::CreateLevel(nlohmann::json pieces, bool withPreFinish) {
  pieces.push_back(Rider());
  pieces.push_back(InputPiece(201));
  nlohmann::json fields = {{"_player", {{"ref", 100}}}, {"_inputController", {{"ref", 201}}}};
  if (withPreFinish) {
    nlohmann::json preFinish = Volume("PreFinish", {0, 1, 60}, {{{"type", "PreFinishTrigger"}}});
    preFinish["id"] = 202;
    pieces.push_back(preFinish);
    fields["_preFinishTrigger"] = {{"ref", 202}};
  }
  return GameTest::CreateLevel(AddLevelTemplate(fields, pieces));
}

platform::Animator* CourseLevelTest::BoardAnimator() const {
  return player->transform()
      ->Find("Visual/Board")
      ->gameObject()
      ->GetComponent<platform::Animator>();
}

platform::Animator* CourseLevelTest::AvatarAnimator() const {
  return player->transform()
      ->Find("Visual/Avatar")
      ->gameObject()
      ->GetComponent<platform::Animator>();
}
