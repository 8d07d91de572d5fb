#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/ui_system.h"
#include "support/platform/test_templates.h"
#include "ui/framework/monetization_base_screen.h"
#include "ui/framework/popup_base.h"
#include "ui/framework/register_ui_framework_types.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/screens_manager.h"
#include "ui/framework/ui_blocker.h"

namespace screens_test {

// What happened, in order, across every screen of a test.
inline std::vector<std::string> trace;

// Gives tests a hand on a screen's designer settings.
template <class Base>
class TestScreen : public Base {
 public:
  void SetAnimators(std::vector<platform::Ref<platform::Animator>> list) {
    this->animators = std::move(list);
  }
  void SetCloseButtons(std::vector<platform::Ref<platform::Button>> buttons) requires
      std::is_base_of_v<PopupBase, Base> {
    this->closeButtons = std::move(buttons);
  }
  void SetSwitcher(SceneObjectsSwitcher switcher) {
    this->showObjectsSwitcher = std::move(switcher);
  }
  platform::GraphicRaycaster* Raycaster() const { return this->raycaster.Get(); }
  platform::Animator* FirstAnimator() const {
    return this->animators.empty() ? nullptr : this->animators.front().Get();
  }
};

class AlphaScreen : public TestScreen<ScreenBase> {};
class BetaScreen : public TestScreen<ScreenBase> {};
class HeaderScreen : public TestScreen<ScreenBase> {};
class FirstPopup : public TestScreen<PopupBase> {};
class SecondPopup : public TestScreen<PopupBase> {};
class ThirdPopup : public TestScreen<PopupBase> {};
class ListedPopup : public TestScreen<PopupBase> {};
class MissingScreen : public TestScreen<ScreenBase> {};

// A screen part that writes its calls, and whether the canvas was on, into the trace.
class TracingPart : public platform::Component, public IScreenComponent {
 public:
  int initializeCount = 0;
  void Create() override { Note("create"); }
  void Initialize(std::shared_ptr<ScreenBaseShowInfo>) override {
    ++initializeCount;
    Note("initialize");
  }
  void Show() override { Note("part.show"); }
  void Hide() override { Note("part.hide"); }

 private:
  void Note(const std::string& what) { trace.push_back(gameObject()->Name() + ":" + what); }
};

enum class Animation { None, WithNotifiers, WithoutNotifiers };

class ScreensTest : public ::testing::Test {
 protected:
  static constexpr float kClipSeconds = 0.25f;

  ScreensTest() {
    trace.clear();
    auto& registry = platform::TypeRegistry::Global();
    RegisterUiFrameworkTypes(registry);
    registry.RegisterComponent<AlphaScreen>("AlphaScreen");
    registry.RegisterComponent<BetaScreen>("BetaScreen");
    registry.RegisterComponent<HeaderScreen>("HeaderScreen");
    registry.RegisterComponent<FirstPopup>("FirstPopup");
    registry.RegisterComponent<SecondPopup>("SecondPopup");
    registry.RegisterComponent<ThirdPopup>("ThirdPopup");
    registry.RegisterComponent<ListedPopup>("ListedPopup");
    BuildControllers();
  }

  // The template Prefabs/Screens/<class name> of a screen T: a canvas, a ray caster, T and a
  // tracing part; with animation, an animator that plays show and hide states.
  template <class T>
  T* MakeTemplate(Animation animation = Animation::None, std::string objectName = {}) {
    const std::string& className = ScreensManager::ScreenNameOf<T>();
    if (objectName.empty()) objectName = className;
    platform::GameObject* root =
        platform::Resources::CreateTemplate("Prefabs/Screens/" + objectName, objectName);
    root->AddComponent<platform::Canvas>();
    root->AddComponent<platform::GraphicRaycaster>();
    root->AddComponent<TracingPart>();
    T* screen = root->AddComponent<T>();
    if constexpr (requires { screen->SetAnimators({}); }) {
      if (animation != Animation::None) {
        auto* animator = root->AddComponent<platform::Animator>();
        animator->SetController(animation == Animation::WithNotifiers ? &notifiedController
                                                                      : &plainController);
        screen->SetAnimators({animator});
      }
    }
    return screen;
  }

  // Resolves the manager from a template whose ScreensManager has `fields` (designer data, as
  // a scene would give it); screens are made under its child "Screens".
  ScreensManager& MakeManager(nlohmann::json fields) {
    fields["screensTransform"] = {{"ref", 1}};
    nlohmann::json data = {{"name", "ScreensManager"},
                           {"components", {{{"type", "ScreensManager"}, {"fields", fields}}}},
                           {"children", {{{"name", "Screens"}, {"id", 1}}}}};
    AddTemplate("Prefabs/ScreensManager", data);
    return ScreensManager::Instance();
  }

  static nlohmann::json TemplateRef(const std::string& name) {
    return {{"template", "Prefabs/Screens/" + name}};
  }
  static nlohmann::json TemplateRefs(std::initializer_list<const char*> names) {
    nlohmann::json list = nlohmann::json::array();
    for (const char* name : names) list.push_back(TemplateRef(name));
    return list;
  }

  // Enough frames for a hide clip to end and its state to be left.
  void FinishAnimations() { engine.StepFrames(static_cast<int>(kClipSeconds * 60) + 3); }

  static int SiblingIndex(const platform::Component* screen) {
    return screen->transform()->GetSiblingIndex();
  }

  platform::Engine engine;
  platform::UISystem& ui = engine.GetSystem<platform::UISystem>();
  platform::AnimationClip showClip;
  platform::AnimationClip hideClip;
  // Idle --Show--> Showing --end--> Idle;  Any --Hide--> Hiding --end--> Idle. The notified
  // controller carries a state-exit notifier on Hiding, the plain one none.
  platform::AnimatorController notifiedController;
  platform::AnimatorController plainController;

 private:
  void BuildControllers() {
    showClip.SetLength(kClipSeconds);
    hideClip.SetLength(kClipSeconds);
    for (auto* controller : {&notifiedController, &plainController}) {
      controller->parameters = {{"Show", platform::AnimatorParameterType::Trigger, 0},
                                {"Hide", platform::AnimatorParameterType::Trigger, 0}};
      controller->states = {{"Idle", nullptr, 1.0f, {}},
                            {"Showing", &showClip, 1.0f, {}},
                            {"Hiding", &hideClip, 1.0f, {}}};
      controller->transitions = {
          {"Any", "Showing", {{"Show", platform::AnimatorConditionMode::If, 0}}},
          {"Any", "Hiding", {{"Hide", platform::AnimatorConditionMode::If, 0}}},
          {"Showing", "Idle", {}, true, 1.0f},
          {"Hiding", "Idle", {}, true, 1.0f}};
      controller->defaultState = "Idle";
    }
    notifiedController.states[2].behaviours = {{StateMachineCustomBehaviour::kTypeName, {}}};
  }
};

}  // namespace screens_test
