#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/window/window.h"

// An engine drawing into a hidden 320 x 240 window, keeping the pixels of each drawn frame's
// centre and of any point asked for before the frame is shown.
class RenderBridgeTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  void SetUp() override {
    platform::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    options.vsync = false;
    window = platform::Window::Create(options);
    ASSERT_NE(window, nullptr) << "no OpenGL window; the tests need SDL_VIDEODRIVER=offscreen "
                                  "(ctest sets it) or a display";
    engine = std::make_unique<platform::Engine>();
    render = &engine->GetSystem<platform::RenderSystem>();
    ASSERT_TRUE(render->Attach(*window));
    render->onFrameDrawn.Add([this](platform::Renderer& r) { frame = r.ReadPixels(); });
  }
  void TearDown() override {
    engine.reset();
    window.reset();
  }

  // A camera at (0, 0, -5) looking along +z at the origin.
  platform::Camera* MakeCamera() {
    auto* camera = platform::CreateObject("Camera")->AddComponent<platform::Camera>();
    camera->transform()->SetPosition({0, 0, -5});
    camera->SetBackgroundColor(kBackground);
    return camera;
  }

  void DrawFrame() { engine->StepFrames(1); }

  platform::Color32 Pixel(int x, int y) const {
    size_t i = (size_t(y) * size_t(frame.width) + size_t(x)) * 4;
    return {frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2], frame.rgba[i + 3]};
  }
  platform::Color32 Centre() const { return Pixel(kWidth / 2, kHeight / 2); }

  static bool Near(platform::Color32 a, platform::Color32 b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
  }
  // Mostly of one primary colour: that channel well above the other two.
  static bool Reddish(platform::Color32 c) { return c.r > 120 && c.g < 60 && c.b < 60; }
  static bool Greenish(platform::Color32 c) { return c.g > 120 && c.r < 60 && c.b < 60; }
  static bool Bluish(platform::Color32 c) { return c.b > 120 && c.r < 60 && c.g < 60; }

  static constexpr platform::Color kBackground{0.2f, 0.4f, 0.6f, 1.0f};

  std::unique_ptr<platform::Window> window;
  std::unique_ptr<platform::Engine> engine;
  platform::RenderSystem* render = nullptr;
  platform::PixelImage frame;
};
