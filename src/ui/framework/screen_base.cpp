#include "ui/framework/screen_base.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"

bool ScreenBase::IsActive() const {
  return screenCanvas && screenCanvas->Enabled();
}

void ScreenBase::Awake() {
  if (!screenCanvas) screenCanvas = gameObject()->GetComponent<platform::Canvas>();
  if (!raycaster) raycaster = gameObject()->GetComponent<platform::GraphicRaycaster>();
}

void ScreenBase::Create() {
  if (!screenCanvas)
    platform::Log::Error("Screen " + ScreenName() + " has no canvas; it cannot be shown");
  for (const auto& animator : animators) {
    if (!animator) continue;
    for (auto* behaviour : animator->GetBehaviours<StateMachineCustomBehaviour>()) {
      screenAnimatorBehaviours.push_back({animator, behaviour});
    }
  }
  screenComponents.clear();
  for (IScreenComponent* part : gameObject()->GetComponentsInChildren<IScreenComponent>()) {
    if (auto* component = dynamic_cast<platform::Component*>(part)) {
      screenComponents.push_back({component, part});
    }
  }
  ForEachScreenComponent([](IScreenComponent& part) { part.Create(); });
}

void ScreenBase::Initialize(std::shared_ptr<ScreenBaseShowInfo> data) {
  showData = data;
  ForEachScreenComponent([&data](IScreenComponent& part) { part.Initialize(data); });
}

void ScreenBase::Show() {
  if (!screenCanvas || screenCanvas->Enabled()) return;
  screenCanvas->SetEnabled(true);
  showObjectsSwitcher.SwitchActivity(true);
  SwitchActivity(true, showData && showData->ShouldShowWithAnimation);
  ForEachScreenComponent([](IScreenComponent& part) { part.Show(); });
  FireOnce(OnShown);
}

void ScreenBase::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  if (!screenCanvas || !screenCanvas->Enabled()) return;
  hideData = data;
  hideScreenCallback = [this] {
    if (screenCanvas) screenCanvas->SetEnabled(false);
    showObjectsSwitcher.SwitchActivity(false);
  };
  SwitchActivity(false, data && data->ShouldHideWithAnimation);
  ForEachScreenComponent([](IScreenComponent& part) { part.Hide(); });
  FireOnce(OnStartHide);
}

bool ScreenBase::CanAnimate() const {
  if (animators.empty()) return false;
  for (const AnimatorBehaviourHandle& handle : screenAnimatorBehaviours) {
    if (handle.animator) return true;
  }
  return false;
}

void ScreenBase::SwitchActivity(bool isActive, bool withAnimation) {
  if (raycaster) raycaster->SetEnabled(isActive);
  if (withAnimation && CanAnimate()) {
    if (isActive) {
      for (const auto& animator : animators) {
        if (animator) animator->SetTrigger(kShowTrigger);
      }
    } else {
      hidedAnimatorsCount = 0;
      ListenToStateExits(true);
      for (const auto& animator : animators) {
        if (animator) animator->SetTrigger(kHideTrigger);
      }
    }
    return;
  }
  if (!isActive) CompleteHide();
}

void ScreenBase::OnAnimatorStateExit() {
  ++hidedAnimatorsCount;
  CompleteHide();
}

// Keeps at most one subscription per notifier, so a hide asked again while the hide animation
// runs does not stack handlers.
void ScreenBase::ListenToStateExits(bool listen) {
  for (const AnimatorBehaviourHandle& handle : screenAnimatorBehaviours) {
    if (!handle.animator) continue;
    StateMachineCustomBehaviour* behaviour = handle.behaviour;
    behaviour->OnStateExitEvent.Remove(this, &ScreenBase::OnAnimatorStateExit);
    if (listen) behaviour->OnStateExitEvent.Add(this, &ScreenBase::OnAnimatorStateExit);
  }
}

// Every way a hide completes stops listening to the notifiers: a state exit that comes after
// an immediate hide (or after the next show) must not complete a hide that is over.
void ScreenBase::CompleteHide() {
  ListenToStateExits(false);
  if (hideScreenCallback) {
    auto callback = std::move(hideScreenCallback);
    hideScreenCallback = nullptr;
    callback();
  }
  FireOnce(OnHide);
}

// The subscriptions are taken out before delivery, so a listener may subscribe again from its
// handler for the next time.
void ScreenBase::FireOnce(platform::Event<>& event) {
  platform::Event<> fired = std::move(event);
  fired.Invoke();
}
