#pragma once

#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/events/event.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/scene/object.h"
#include "platform/screen/screen_system.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_draw_command.h"

namespace platform {

class Canvas;
class Engine;
class GameObject;
class Graphic;

// The UI of the running engine: layout of the canvases, pointer
// routing and the list of things to draw. Reach it with Engine::Current().GetSystem<UISystem>()
// (a canvas creates it when it wakes).
//
// Screen coordinates are those of ScreenSystem (pixels, origin bottom-left, y up); the window's
// drawable size is the screen.
//
// Pointer input: the game feeds presses and releases (InjectPointerDown/Up/Move); they are
// queued and handled in order at the start of the next frame (Engine: OnFrameStart). A press
// goes to the topmost graphic under the pointer that can take it: canvases by sorting order,
// highest first, then graphics in reverse drawing order; a graphic counts when raycastTarget is
// set, its canvas is enabled and has an enabled GraphicRaycaster, and no enclosing canvas group
// has blocksRaycasts off. From that graphic's object the press climbs to the first object with
// an active and enabled IPointerHandler component (a button, a toggle, a pointer listener);
// every active and enabled component of that object hears OnPointerDown. The release goes to
// the same object (OnPointerUp), followed by OnPointerClick when the release happens over that
// same object again. A press while another is held (its release was lost) first ends the held
// one with OnPointerUp and no click. A press that hits no graphic at all is announced by
// onPointerDownOutsideUI.
class UISystem final : public EngineSystem {
 public:
  static constexpr int kDefaultScreenWidth = ScreenSystem::kDefaultWidth;
  static constexpr int kDefaultScreenHeight = ScreenSystem::kDefaultHeight;

  explicit UISystem(Engine& engine);
  ~UISystem() override;
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  // Input runs before the other systems' frame-start work.
  int Priority() const override { return -100; }

  // The screen (ScreenSystem), as the UI sees it: setting its size lays the canvases out again.
  // Sizes that are not positive are refused with a warning.
  Vector2 ScreenSize() const { return screen_.Size(); }
  void SetScreenSize(int width, int height);
  Rect SafeArea() const { return screen_.SafeArea(); }
  void SetSafeArea(Rect area) { screen_.SetSafeArea(area); }
  void ResetSafeArea() { screen_.ResetSafeArea(); }

  void InjectPointerDown(Vector2 screenPosition);
  void InjectPointerUp(Vector2 screenPosition);
  void InjectPointerMove(Vector2 screenPosition);
  // Where the pointer was last seen (after the queued events were handled).
  Vector2 PointerPosition() const { return pointerPosition_; }
  bool IsPointerDown() const { return pointerDown_; }
  // Handles the queued pointer events now (the frame start does this by itself).
  void ProcessPointerEvents();

  // The topmost graphic under a screen point that takes the pointer, or nullptr.
  Graphic* Raycast(Vector2 screenPoint);

  // Lays out every canvas: root canvases cover the screen, every rectangle is placed (again
  // only where something changed since the last layout).
  void UpdateLayout();
  // Lays out, then lists what to draw in drawing order: root canvases by sorting order,
  // each one's subtree depth first. Graphics of inactive objects, disabled components,
  // disabled canvases and those faded to zero alpha are left out. The list lives until the
  // next call.
  const std::vector<UIDrawCommand>& BuildDrawList();

  // The live root canvases by sorting order, lower first (ties in the order they woke).
  std::vector<Canvas*> RootCanvasesInDrawOrder();

  // Heard for a press that hit no graphic.
  Event<const PointerEventData&> onPointerDownOutsideUI;

  void OnFrameStart() override;

  // Canvases announce themselves when they wake and leave when destroyed.
  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);

 private:
  enum class PointerAction { Down, Up, Move };
  struct PointerInput {
    PointerAction action;
    Vector2 position;
  };
  // A graphic reached by the hierarchy walk, with what its ancestors make of it.
  struct VisitedGraphic {
    Graphic* graphic;
    CanvasGroupState group;
    bool reachable;     // its canvas has an enabled ray caster
    ScreenFrame frame;  // where its local space lies on screen
    Rect rect;          // its rectangle in its local space
    Vector2 pivot;
  };
  // What the walk carries down to a node from its ancestors.
  struct Inherited {
    CanvasGroupState group;
    bool reachable = false;
    Matrix4x4 parentToWorld;
    Rect parentRect;
  };

  void LayOutRootCanvas(Canvas& canvas);
  // Every enabled graphic of the visible canvases, in drawing order.
  const std::vector<VisitedGraphic>& VisitGraphics();
  void VisitNode(GameObject& object, Inherited inherited);
  void AppendDrawCommand(const VisitedGraphic& visited);

  void PressAt(Vector2 position);
  void ReleaseAt(Vector2 position, bool mayClick);
  static GameObject* PointerHandlerFor(Graphic* hit);
  static void SendToComponents(GameObject& object, void (Component::*hook)(const PointerEventData&),
                               const PointerEventData& data);

  ScreenSystem& screen_;

  std::vector<Ref<Canvas>> canvases_;
  std::vector<VisitedGraphic> visited_;
  std::vector<UIDrawCommand> drawList_;

  std::vector<PointerInput> pendingInput_;
  Vector2 pointerPosition_;
  bool pointerDown_ = false;
  PointerEventData press_;
};

}  // namespace platform
