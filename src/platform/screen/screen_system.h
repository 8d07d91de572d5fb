#pragma once

#include <limits>

#include "platform/engine/engine_system.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"

namespace platform {

class Engine;

// The screen of the running engine: its size in pixels and the safe area. The camera, the UI
// and the window read and set it here, so none of them needs another. Reach it with
// Engine::Current().GetSystem<ScreenSystem>().
//
// Screen coordinates are pixels with the origin at the bottom-left corner and y up. Headless runs
// and tests start with a 1080 x 1920 portrait screen (kDefaultWidth/Height) until someone sets
// another size.
class ScreenSystem final : public EngineSystem {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  explicit ScreenSystem(Engine& /*engine*/) {}

  // It takes no part in the frame; last in the order, so creating it never moves another system.
  int Priority() const override { return std::numeric_limits<int>::max(); }

  Vector2 Size() const { return size_; }
  // Sizes that are not positive are refused with a warning; returns whether the size was taken.
  bool SetSize(int width, int height);
  // The part of the screen free of cut-outs and system bars, in screen pixels. The whole screen
  // until set; a set area is kept inside the screen (clipped, with a warning when it reaches
  // outside it).
  Rect SafeArea() const;
  void SetSafeArea(Rect area);
  // Back to the whole screen.
  void ResetSafeArea() { safeAreaSet_ = false; }

 private:
  Vector2 size_{float(kDefaultWidth), float(kDefaultHeight)};
  Rect safeArea_;
  bool safeAreaSet_ = false;
};

}  // namespace platform
