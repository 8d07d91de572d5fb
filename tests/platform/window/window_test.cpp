#include "platform/window/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace platform;

namespace {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowOptions options;
    options.width = 320;
    options.height = 240;
    options.hidden = true;
    options.vsync = false;
    window_ = Window::Create(options);
    ASSERT_NE(window_, nullptr) << "no OpenGL window; the tests need SDL_VIDEODRIVER=offscreen "
                                   "(ctest sets it) or a display";
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  std::vector<InputEvent> Feed(std::initializer_list<SDL_Event> events) {
    std::vector<InputEvent> out;
    for (const SDL_Event& e : events) window_->Translate(e, out);
    return out;
  }

  SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.which = which;
      e.button.button = button;
    }
    return e;
  }

  SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }

  SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window_->Handle());
    e.window.event = what;
    return e;
  }

  SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }

  static SDL_Event Of(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  }

  std::unique_ptr<Window> window_;
};

std::vector<InputEventType> Types(const std::vector<InputEvent>& events) {
  std::vector<InputEventType> types;
  for (const InputEvent& e : events) types.push_back(e.type);
  return types;
}

using T = InputEventType;

}  // namespace

TEST_F(WindowTest, OpensWithTheAskedSizeAndAContext) {
  EXPECT_EQ(window_->Width(), 320);
  EXPECT_EQ(window_->Height(), 240);
  EXPECT_EQ(window_->DrawableWidth(), 320);
  EXPECT_EQ(window_->DrawableHeight(), 240);
  EXPECT_EQ(window_->SafeArea(), Rect(0, 0, 320, 240));
  EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr);
}

// The game's window is a phone screen: portrait 9:16, as tall as the display's usable area
// allows with room for the frame.
TEST(WindowFit, APortraitWindowFitsTheDisplaysUsableHeight) {
  WindowOptions options;
  options.fitAspectToDisplay = 9.0f / 16.0f;
  options.hidden = true;
  options.vsync = false;
  std::unique_ptr<Window> window = Window::Create(options);
  ASSERT_NE(window, nullptr);
  SDL_Rect usable;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
  EXPECT_LE(window->Height(), usable.h);
  EXPECT_GE(window->Height(), usable.h * 8 / 10) << "usable height " << usable.h;
  EXPECT_NEAR(float(window->Width()) / float(window->Height()), 9.0f / 16.0f, 0.01f);
}

TEST_F(WindowTest, MouseIsOnePointerInBottomLeftPixels) {
  auto events = Feed({Mouse(SDL_MOUSEMOTION, 5, 5),  // hovering: not a drag
                      Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Mouse(SDL_MOUSEMOTION, 30, 40),
                      Mouse(SDL_MOUSEBUTTONDOWN, 30, 40, 0, SDL_BUTTON_RIGHT),
                      Mouse(SDL_MOUSEBUTTONUP, 50, 240), Mouse(SDL_MOUSEMOTION, 60, 60)});
  ASSERT_EQ(Types(events), (std::vector<T>{T::PointerDown, T::PointerMove, T::PointerUp}));
  EXPECT_EQ(events[0].position, Vector2(10, 220));
  EXPECT_EQ(events[1].position, Vector2(30, 200));
  EXPECT_EQ(events[2].position, Vector2(50, 0));
}

TEST_F(WindowTest, FirstFingerIsThePointerAndSyntheticMouseIsIgnored) {
  auto events =
      Feed({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
            Mouse(SDL_MOUSEBUTTONDOWN, 160, 60, SDL_TOUCH_MOUSEID),
            Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),  // a second finger
            Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), Finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f),
            Finger(SDL_FINGERUP, 8, 0.2f, 0.2f), Finger(SDL_FINGERUP, 7, 1.0f, 1.0f),
            Mouse(SDL_MOUSEBUTTONUP, 160, 60, SDL_TOUCH_MOUSEID)});
  ASSERT_EQ(Types(events), (std::vector<T>{T::PointerDown, T::PointerMove, T::PointerUp}));
  EXPECT_EQ(events[0].position, Vector2(160, 180));
  EXPECT_EQ(events[1].position, Vector2(240, 120));
  EXPECT_EQ(events[2].position, Vector2(320, 0));
}

TEST_F(WindowTest, LosingFocusEndsADragAndStateChangesReportOnce) {
  auto events =
      Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
            WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Mouse(SDL_MOUSEBUTTONUP, 10, 10),
            WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
            Of(SDL_APP_DIDENTERBACKGROUND), WindowEvent(SDL_WINDOWEVENT_RESTORED),
            Of(SDL_APP_DIDENTERFOREGROUND), WindowEvent(SDL_WINDOWEVENT_RESTORED)});
  ASSERT_EQ(Types(events), (std::vector<T>{T::PointerDown, T::PointerUp, T::FocusLost,
                                           T::FocusGained, T::Minimized, T::Restored}));
  EXPECT_EQ(events[1].position, Vector2(10, 230));
  // Minimising in the middle of a drag ends it too.
  events = Feed({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Of(SDL_APP_DIDENTERBACKGROUND)});
  EXPECT_EQ(Types(events), (std::vector<T>{T::PointerDown, T::PointerUp, T::Minimized}));
}

TEST_F(WindowTest, KeysCloseAndResize) {
  auto events = Feed({KeyDown(SDLK_ESCAPE), KeyDown(SDLK_AC_BACK), KeyDown(SDLK_m),
                      KeyDown(SDLK_m, true), KeyDown(SDLK_SPACE), KeyDown(SDLK_BACKSPACE),
                      KeyDown(SDLK_q), WindowEvent(SDL_WINDOWEVENT_CLOSE), Of(SDL_QUIT),
                      WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)});
  ASSERT_EQ(Types(events), (std::vector<T>{T::KeyDown, T::KeyDown, T::KeyDown, T::KeyDown,
                                           T::KeyDown, T::CloseRequested, T::Resized}));
  std::vector<Key> keys;
  for (int i = 0; i < 5; ++i) keys.push_back(events[size_t(i)].key);
  EXPECT_EQ(keys, (std::vector<Key>{Key::Escape, Key::Escape, Key::M, Key::Space, Key::Backspace}));
  EXPECT_EQ(events[6].width, 320);
  EXPECT_EQ(events[6].height, 240);
}

TEST_F(WindowTest, PollDeliversQueuedEventsOnce) {
  SDL_Event quit = Of(SDL_QUIT);
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  std::vector<InputEvent> events{InputEvent{}};  // stale content is replaced
  window_->PollEvents(events);
  EXPECT_EQ(Types(events), (std::vector<T>{T::CloseRequested}));
  window_->PollEvents(events);
  EXPECT_TRUE(events.empty());
}
