#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/exact_component.h"
#include "platform/ui/graphic.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_animation_properties.h"

namespace platform {

namespace {

bool IsLive(const Component& c) {
  return c.Enabled() && !c.IsDestroying();
}

// The component as a graphic, or nullptr. Whether a type is a graphic is remembered per type
// record: a dynamic_cast on every component of every node was the largest cost of the walk.
Graphic* AsGraphic(Component& component) {
  static std::unordered_map<const ComponentType*, bool> isGraphic;
  auto [it, added] = isGraphic.try_emplace(&component.Type(), false);
  if (added) it->second = dynamic_cast<Graphic*>(&component) != nullptr;
  return it->second ? static_cast<Graphic*>(&component) : nullptr;
}

}  // namespace

UISystem::UISystem(Engine& engine) : screen_(engine.GetSystem<ScreenSystem>()) {
  RegisterUIAnimationProperties();
}

UISystem::~UISystem() = default;

void UISystem::SetScreenSize(int width, int height) {
  if (screen_.SetSize(width, height)) UpdateLayout();
}

void UISystem::InjectPointerDown(Vector2 screenPosition) {
  pendingInput_.push_back({PointerAction::Down, screenPosition});
}

void UISystem::InjectPointerUp(Vector2 screenPosition) {
  pendingInput_.push_back({PointerAction::Up, screenPosition});
}

void UISystem::InjectPointerMove(Vector2 screenPosition) {
  pendingInput_.push_back({PointerAction::Move, screenPosition});
}

void UISystem::OnFrameStart() {
  UpdateLayout();
  ProcessPointerEvents();
}

void UISystem::ProcessPointerEvents() {
  if (pendingInput_.empty()) return;
  // Handlers may inject more input; that waits for the next round.
  std::vector<PointerInput> input;
  input.swap(pendingInput_);
  for (const PointerInput& event : input) {
    pointerPosition_ = event.position;
    switch (event.action) {
      case PointerAction::Down:
        PressAt(event.position);
        break;
      case PointerAction::Up:
        ReleaseAt(event.position, true);
        break;
      case PointerAction::Move:
        break;
    }
  }
}

void UISystem::Register(Canvas* canvas) {
  for (const Ref<Canvas>& c : canvases_) {
    if (c.Get() == canvas) return;
  }
  canvases_.emplace_back(canvas);
  if (canvas->IsRootCanvas()) LayOutRootCanvas(*canvas);
}

void UISystem::Unregister(Canvas* canvas) {
  std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

std::vector<Canvas*> UISystem::RootCanvasesInDrawOrder() {
  // One pass drops the destroyed canvases and sorts the roots in, each after those of its
  // order already in (as a stable sort would): a frame's few canvases need no sort buffer.
  std::vector<Canvas*> roots;
  roots.reserve(canvases_.size());
  size_t kept = 0;
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* canvas = ref.Get();
    if (!canvas) continue;
    canvases_[kept++] = ref;
    if (canvas->IsDestroying() || !canvas->IsRootCanvas()) continue;
    roots.insert(std::upper_bound(roots.begin(), roots.end(), canvas,
                                  [](const Canvas* a, const Canvas* b) {
                                    return a->SortingOrder() < b->SortingOrder();
                                  }),
                 canvas);
  }
  canvases_.resize(kept);
  return roots;
}

void UISystem::LayOutRootCanvas(Canvas& canvas) {
  GameObject& object = *canvas.gameObject();
  RectTransform& rect = *RectTransform::GetOrAdd(object);

  float scale = 1.0f;
  if (auto* scaler = FindExactComponent<CanvasScaler>(object); scaler && IsLive(*scaler)) {
    scale = scaler->ScaleFactorFor(screen_.Size());
    if (!(scale > 0.0f) || !std::isfinite(scale)) scale = 1.0f;
  }

  // Moves made to the Transforms below count in the layout they were made in. While the
  // canvas keeps its rectangle every layout below stays as it was, and the refresh takes those
  // moves over by itself; only a change of the rectangle needs them taken over beforehand.
  const Vector2 centre{0.5f, 0.5f};
  const Vector2 size{screen_.Size().x / scale, screen_.Size().y / scale};
  auto same = [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; };
  const bool covering = same(rect.anchorMin_, centre) && same(rect.anchorMax_, centre) &&
                        same(rect.pivot_, centre) && same(rect.sizeDelta_, size);
  Transform& t = *object.transform();
  const Vector3 centrePoint{screen_.Size().x * 0.5f, screen_.Size().y * 0.5f, 0.0f};
  // A layout leaves every rectangle where the next one would put it again. So while the canvas
  // stays where the last one put it, only what changed in its tree since needs one. (A canvas
  // under another object follows that object's moves, which its tree does not hear of.)
  const Vector3 placed = t.LocalPosition();
  if (covering && scale == canvas.scaleFactor_ && !t.Parent() && !t.Changed() &&
      placed.x == centrePoint.x && placed.y == centrePoint.y && placed.z == centrePoint.z) {
    RectTransform::RefreshChanged(t);
    return;
  }
  canvas.scaleFactor_ = scale;
  if (!covering) rect.AdoptSubtree(rect.ParentRect());
  // Cleared before the layout, so that changes made during it (size listeners, the layout's
  // own moves) bring the next one.
  t.ClearTreeChanged();

  Vector3 parentScale = t.Parent() ? t.Parent()->LossyScale() : Vector3::one();
  t.SetRotation(Quaternion::identity());
  t.SetLocalScale({parentScale.x != 0.0f ? scale / parentScale.x : scale,
                   parentScale.y != 0.0f ? scale / parentScale.y : scale, 1.0f});
  t.SetPosition(centrePoint);

  rect.anchorMin_ = rect.anchorMax_ = rect.pivot_ = centre;
  rect.sizeDelta_ = size;
  rect.Refresh();  // takes over the centre set above, then lays out the whole canvas
}

void UISystem::UpdateLayout() {
  for (Canvas* canvas : RootCanvasesInDrawOrder()) LayOutRootCanvas(*canvas);
}

const std::vector<UISystem::VisitedGraphic>& UISystem::VisitGraphics() {
  UpdateLayout();
  visited_.clear();
  for (Canvas* canvas : RootCanvasesInDrawOrder()) {
    Inherited inherited;
    for (Transform* t = canvas->transform()->Parent(); t; t = t->Parent()) {
      inherited.group.Apply(*t->gameObject());
      inherited.parentToWorld = ScreenFrame::LocalMatrix(*t) * inherited.parentToWorld;
    }
    VisitNode(*canvas->gameObject(), inherited);
  }
  return visited_;
}

void UISystem::VisitNode(GameObject& object, Inherited inherited) {
  if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
  if (auto* canvas = FindExactComponent<Canvas>(object)) {
    if (!IsLive(*canvas)) return;  // a disabled canvas hides its subtree
    auto* raycaster = FindExactComponent<GraphicRaycaster>(object);
    inherited.reachable = raycaster && IsLive(*raycaster);
  }
  inherited.group.Apply(object);
  const Transform& transform = *object.transform();
  inherited.parentToWorld = inherited.parentToWorld * ScreenFrame::LocalMatrix(transform);
  auto* rectTransform = FindExactComponent<RectTransform>(object);
  Rect rect = rectTransform ? rectTransform->RectIn(inherited.parentRect) : Rect{};
  Vector2 pivot = rectTransform ? rectTransform->Pivot() : Vector2{0.5f, 0.5f};
  ScreenFrame frame = ScreenFrame::FromMatrix(inherited.parentToWorld);
  for (const auto& component : object.Components()) {
    Graphic* graphic = AsGraphic(*component);
    if (graphic && IsLive(*graphic) && rectTransform) {
      visited_.push_back({graphic, inherited.group, inherited.reachable, frame, rect, pivot});
    }
  }
  inherited.parentRect = rect;
  const std::vector<Transform*>& children = transform.Children();
  for (size_t i = 0; i < children.size(); ++i) VisitNode(*children[i]->gameObject(), inherited);
}

Graphic* UISystem::Raycast(Vector2 screenPoint) {
  const std::vector<VisitedGraphic>& graphics = VisitGraphics();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    if (!it->reachable || !it->group.blocksRaycasts || !it->graphic->RaycastTarget()) continue;
    std::optional<Vector2> local = it->frame.ToLocal(screenPoint);
    if (local && it->rect.Contains(*local)) return it->graphic;  // collapsed ones cover nothing
  }
  return nullptr;
}

const std::vector<UIDrawCommand>& UISystem::BuildDrawList() {
  drawList_.clear();
  for (const VisitedGraphic& visited : VisitGraphics()) AppendDrawCommand(visited);
  return drawList_;
}

void UISystem::AppendDrawCommand(const VisitedGraphic& visited) {
  const Graphic& graphic = *visited.graphic;
  float alpha = graphic.Color().a * visited.group.alpha;
  if (alpha <= 0.0f) return;

  // The local rectangle mapped through the object's screen frame. A mirrored frame is drawn
  // unmirrored with the texture flipped, so the rotation stays a plain turn.
  ScreenFrame frame = visited.frame;
  Rect local = visited.rect;
  Vector2 pivot = visited.pivot;
  bool mirrored = frame.xAxis.x * frame.yAxis.y - frame.xAxis.y * frame.yAxis.x < 0.0f;
  if (mirrored) {
    frame.xAxis = -frame.xAxis;
    local = {-local.xMax(), local.y, local.width, local.height};
    pivot.x = 1.0f - pivot.x;
  }
  float sx = frame.xAxis.Magnitude();
  float sy = frame.yAxis.Magnitude();
  if (sx == 0.0f || sy == 0.0f) return;  // collapsed to nothing

  UIDrawCommand& command = drawList_.emplace_back();
  command.source = &graphic;
  command.rect = {frame.origin.x + local.x * sx, frame.origin.y + local.y * sy, local.width * sx,
                  local.height * sy};
  command.pivot = pivot;
  command.rotation = std::atan2(frame.xAxis.y, frame.xAxis.x) * Mathf::Rad2Deg;
  command.color = graphic.Color().WithAlpha(alpha);
  graphic.FillDrawCommand(command);
  if (mirrored)
    command.uv = {command.uv.xMax(), command.uv.y, -command.uv.width, command.uv.height};
}

GameObject* UISystem::PointerHandlerFor(Graphic* hit) {
  if (!hit) return nullptr;
  for (Transform* t = hit->transform(); t; t = t->Parent()) {
    GameObject* object = t->gameObject();
    for (const auto& component : object->Components()) {
      if (dynamic_cast<IPointerHandler*>(component.get()) && component->IsActiveAndEnabled() &&
          !component->IsDestroying()) {
        return object;
      }
    }
  }
  return nullptr;
}

void UISystem::SendToComponents(GameObject& object,
                                void (Component::*hook)(const PointerEventData&),
                                const PointerEventData& data) {
  // Index loop, each component checked again: a handler may add, disable or destroy others.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component* component = object.Components()[i].get();
    if (component->IsActiveAndEnabled() && !component->IsDestroying()) (component->*hook)(data);
  }
}

void UISystem::PressAt(Vector2 position) {
  // A press while one is held (a release got lost) ends the earlier one without a click.
  if (pointerDown_) ReleaseAt(position, false);
  pointerDown_ = true;
  Graphic* hit = Raycast(position);
  press_ = {};
  press_.position = position;
  press_.pressPosition = position;
  press_.pointerCurrentRaycast = hit ? hit->gameObject() : nullptr;
  press_.pointerPress = PointerHandlerFor(hit);
  if (!hit) {
    onPointerDownOutsideUI.Invoke(press_);
    return;
  }
  if (GameObject* receiver = press_.pointerPress.Get()) {
    SendToComponents(*receiver, &Component::OnPointerDown, press_);
  }
}

void UISystem::ReleaseAt(Vector2 position, bool mayClick) {
  if (!pointerDown_) return;
  pointerDown_ = false;
  PointerEventData data = press_;
  press_ = {};
  data.position = position;
  GameObject* receiver = data.pointerPress.Get();
  if (!receiver) return;
  // The click target is what lay under the pointer when it was released, before the up
  // handlers ran (they may move or hide things).
  Graphic* hit = Raycast(position);
  data.pointerCurrentRaycast = hit ? hit->gameObject() : nullptr;
  bool overPressed = mayClick && PointerHandlerFor(hit) == receiver;
  SendToComponents(*receiver, &Component::OnPointerUp, data);
  if (overPressed && data.pointerPress.Get()) {
    SendToComponents(*receiver, &Component::OnPointerClick, data);
  }
}

}  // namespace platform
