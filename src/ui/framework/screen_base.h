#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "ui/framework/i_screen.h"
#include "ui/framework/i_screen_component.h"
#include "ui/framework/scene_objects_switcher.h"
#include "ui/framework/state_machine_custom_behaviour.h"

// Base of every screen and popup. The enabled flag of the screen's canvas is its visibility:
//   Hidden  (canvas off)                          Show acts, Hide does nothing;
//   Visible (canvas on, ray caster on)            Hide acts, Show does nothing;
//   Hiding  (canvas on, ray caster off, waiting for the hide animation's state exit; only when
//            hidden with animation)              Hide acts again, Show does nothing.
// Show and hide animate only when the screen has animators and those carry
// StateMachineCustomBehaviour notifiers; the animators get the triggers "Show" and "Hide", and
// the first notifier's state exit during a hide makes the screen invisible.
//
// OnShown, OnStartHide and OnHide are one-shot: each is cleared right after it fires, so a
// listener that wants every show subscribes again each time.
class ScreenBase : public platform::Component, public IScreen {
 public:
  static constexpr const char* kShowTrigger = "Show";
  static constexpr const char* kHideTrigger = "Hide";

  platform::Event<> OnShown;      // at the end of Show
  platform::Event<> OnStartHide;  // at the end of Hide
  platform::Event<> OnHide;       // when the screen has become invisible

  // The simple name of the screen's class; the screens manager finds screens by it.
  const std::string& ScreenName() const { return Type().name; }
  // The screen's visibility: the enabled flag of its canvas.
  bool IsActive() const;

  // Called once by the screens manager right after the screen was made from its template.
  virtual void Create();
  void Initialize(std::shared_ptr<ScreenBaseShowInfo> data) override;
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;

  const std::shared_ptr<ScreenBaseShowInfo>& ShowData() const { return showData; }
  const std::shared_ptr<ScreenBaseHideInfo>& HideData() const { return hideData; }

  void Awake() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("screenCanvas", &ScreenBase::screenCanvas)
        .Field("raycaster", &ScreenBase::raycaster)
        .Field("animators", &ScreenBase::animators)
        .Field("showObjectsSwitcher", &ScreenBase::showObjectsSwitcher);
  }

 protected:
  platform::Ref<platform::Canvas> screenCanvas;
  platform::Ref<platform::GraphicRaycaster> raycaster;
  std::vector<platform::Ref<platform::Animator>> animators;
  SceneObjectsSwitcher showObjectsSwitcher;
  // The notifiers of the animators above, found at Create; each is owned by its animator, so it is
  // used only while that animator lives.
  struct AnimatorBehaviourHandle {
    platform::Ref<platform::Animator> animator;
    StateMachineCustomBehaviour* behaviour;
  };
  std::vector<AnimatorBehaviourHandle> screenAnimatorBehaviours;
  std::shared_ptr<ScreenBaseShowInfo> showData;
  std::shared_ptr<ScreenBaseHideInfo> hideData;
  int hidedAnimatorsCount = 0;
  std::function<void()> hideScreenCallback;
  // The screen parts of the children, found at Create; a part destroyed since is skipped.
  struct ScreenComponentHandle {
    platform::Ref<platform::Component> component;
    IScreenComponent* part;
  };
  std::vector<ScreenComponentHandle> screenComponents;

 private:
  template <class F>
  void ForEachScreenComponent(F&& call) const {
    for (const ScreenComponentHandle& handle : screenComponents) {
      if (handle.component) call(*handle.part);
    }
  }
  bool CanAnimate() const;
  void SwitchActivity(bool isActive, bool withAnimation);
  void OnAnimatorStateExit();
  void ListenToStateExits(bool listen);
  void CompleteHide();
  static void FireOnce(platform::Event<>& event);
};
