#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/animation/animator.h"
#include "platform/animation/register_animation_types.h"
#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

using namespace platform;

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

}  // namespace

TEST(AnimatorData, ControllerAndClipLoadFromDataAndPlay) {
  auto root = std::filesystem::temp_directory_path() / ("skate-anim-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  Write(root / "Animations/Pop.json", R"({"type": "AnimationClip", "fields": {
      "length": 0.5, "loop": false,
      "curves": [{"path": "", "property": "scale.y",
                  "curve": [{"time": 0, "value": 1, "in": 0, "out": 0},
                            {"time": 0.5, "value": 2, "in": 0, "out": 0}]}],
      "events": [{"time": 0.5, "key": "done"}]}})");
  Write(root / "Animations/Panel.json", R"({"type": "AnimatorController", "fields": {
      "parameters": [{"name": "Show", "type": "Trigger"}],
      "states": [{"name": "Idle"}, {"name": "Popping", "clip": {"asset": "Animations/Pop"}}],
      "transitions": [{"from": "Idle", "to": "Popping",
                       "conditions": [{"parameter": "Show", "mode": "If"}]}],
      "defaultState": "Idle"}})");
  Resources::SetRoot(root);
  RegisterAnimationTypes(TypeRegistry::Global());
  {
    Engine engine;
    LogCapture log;
    auto* controller = Resources::LoadAsset<AnimatorController>("Animations/Panel");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    auto* animator = CreateObject("Panel")->AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetTrigger("Show");
    engine.StepFrames(40);
    EXPECT_EQ(animator->CurrentStateName(), "Popping");
    EXPECT_FLOAT_EQ(animator->transform()->LocalScale().y, 2.0f);
  }
  Resources::SetRoot(SKATE_ASSETS_DIR);
  std::filesystem::remove_all(root);
}
