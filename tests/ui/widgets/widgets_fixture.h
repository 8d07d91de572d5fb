#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets/asset_loader.h"
#include "platform/assets/load_context.h"
#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/register_ui_types.h"
#include "platform/ui/ui_system.h"
#include "support/platform/test_templates.h"
#include "ui/widgets/register_ui_widgets_types.h"

// An engine on the manual clock with its UI (a 1000 x 2000 screen) and tweens.
class WidgetsTest : public ::testing::Test {
 protected:
  WidgetsTest() {
    platform::RegisterUITypes(platform::TypeRegistry::Global());
    RegisterUiWidgetsTypes(platform::TypeRegistry::Global());
    ui.SetScreenSize(1000, 2000);
  }

  // Sets designer fields of a registered component from JSON, as a template would.
  static void LoadFields(platform::Component& component, const nlohmann::json& fields) {
    platform::LoadContext ctx("test");
    for (const auto& [name, value] : fields.items()) {
      const platform::FieldInfo* field = component.Type().FindField(name);
      ASSERT_NE(field, nullptr) << name;
      field->load(component, value, ctx);
    }
    ASSERT_TRUE(ctx.Problems().empty()) << ctx.Problems().front();
  }

  // Adds a T with designer fields to `object` the way a template does: the fields are set
  // before the component wakes.
  template <class T>
  static T* AddConfigured(platform::GameObject* object, const nlohmann::json& fields) {
    const bool active = object->ActiveSelf();
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    LoadFields(*component, fields);
    object->SetActive(active);
    return component;
  }

  // A root canvas with a ray caster, holding `children`.
  static nlohmann::json CanvasWith(nlohmann::json children) {
    return {{"name", "Canvas"},
            {"components", {{{"type", "Canvas"}}, {{"type", "GraphicRaycaster"}}}},
            {"children", std::move(children)}};
  }
  // Components that make an object a full-screen graphic taking the pointer, then `more`.
  static nlohmann::json FullScreenGraphic(nlohmann::json more) {
    nlohmann::json list = {
        {{"type", "RectTransform"},
         {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}},
        {{"type", "Image"}}};
    for (auto& component : more) list.push_back(component);
    return list;
  }
  void Tap() {
    ui.InjectPointerDown(kCenter);
    ui.InjectPointerUp(kCenter);
    engine.StepFrames(1);
  }

  // A root canvas covering the screen, taking the pointer.
  platform::GameObject* MakeCanvas() {
    platform::GameObject* object = platform::CreateObject("Canvas");
    object->AddComponent<platform::Canvas>();
    object->AddComponent<platform::GraphicRaycaster>();
    return object;
  }
  // A full-size image under `parent` that takes the pointer.
  platform::GameObject* MakeArea(const std::string& name, platform::GameObject* parent) {
    platform::GameObject* object = platform::CreateObject(name, parent->transform());
    auto* rect = object->AddComponent<platform::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    object->AddComponent<platform::Image>();
    return object;
  }
  void Run(float seconds) { engine.StepFrames(static_cast<int>(std::lround(seconds * 60.0f))); }

  static constexpr platform::Vector2 kCenter{500.0f, 1000.0f};

  platform::Engine engine;
  platform::UISystem& ui = engine.GetSystem<platform::UISystem>();
  platform::TweenSystem& tweens = engine.GetSystem<platform::TweenSystem>();
};
