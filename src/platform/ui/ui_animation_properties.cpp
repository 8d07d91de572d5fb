#include "platform/ui/ui_animation_properties.h"

#include <string>

#include "platform/animation/animation_clip.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

// A property of the target's first component of type T, bound to that component: once it is
// destroyed, the curve binds again (to another T, if the target has one).
template <class T, class F>
void RegisterOn(const std::string& property, F set) {
  AnimationBindings::Register(property,
                              [set](GameObject& target) -> AnimationBindings::BoundSetter {
                                T* found = target.GetComponent<T>();
                                if (!found) return {};
                                return [component = Ref<T>(found), set](float value) {
                                  T* c = component.Get();
                                  if (!c || c->IsDestroying()) return false;
                                  set(*c, value);
                                  return true;
                                };
                              });
}

}  // namespace

void RegisterUIAnimationProperties() {
  RegisterOn<CanvasGroup>("alpha", [](CanvasGroup& g, float v) { g.SetAlpha(v); });
  RegisterOn<Image>("fillAmount", [](Image& i, float v) { i.SetFillAmount(v); });
  const char* channels[4] = {"r", "g", "b", "a"};
  for (int c = 0; c < 4; ++c) {
    RegisterOn<Graphic>(std::string("color.") + channels[c], [c](Graphic& g, float v) {
      Color color = g.Color();
      float* parts[4] = {&color.r, &color.g, &color.b, &color.a};
      *parts[c] = v;
      g.SetColor(color);
    });
  }
  const char* axes[2] = {"x", "y"};
  for (int a = 0; a < 2; ++a) {
    RegisterOn<RectTransform>(std::string("anchoredPosition.") + axes[a],
                              [a](RectTransform& r, float v) {
                                Vector2 p = r.AnchoredPosition();
                                (a == 0 ? p.x : p.y) = v;
                                r.SetAnchoredPosition(p);
                              });
    RegisterOn<RectTransform>(std::string("sizeDelta.") + axes[a], [a](RectTransform& r, float v) {
      Vector2 s = r.SizeDelta();
      (a == 0 ? s.x : s.y) = v;
      r.SetSizeDelta(s);
    });
  }
}

}  // namespace platform
