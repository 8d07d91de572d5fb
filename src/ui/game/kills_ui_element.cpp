#include "ui/game/kills_ui_element.h"

#include "audio/sound_manager.h"
#include "characters/player.h"
#include "core/delays/delay_manager.h"
#include "localization/localized_text.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/tween/tween_system.h"
#include "ui/game/current_level_player.h"

void KillsUiElement::Show() {
  SwitchVisibility(false, false);
  Hide();
  if (Player* player = CurrentLevelPlayer("KillsUiElement")) {
    player->OnKillEnemies.Add(this, &KillsUiElement::OnKillEnemies);
    _player = player;
  }
}

void KillsUiElement::Hide() {
  if (Player* player = _player.Get()) {
    player->OnKillEnemies.Remove(this, &KillsUiElement::OnKillEnemies);
  }
  _player.Reset();
}

void KillsUiElement::OnKillEnemies(int count) {
  const KillInfo* info = nullptr;
  for (const KillInfo& candidate : _killInfos) {
    if (candidate.Count == count) {
      info = &candidate;
      break;
    }
  }
  if (!info) {
    platform::Log::Warning("KillsUiElement on " + gameObject()->Name() + " has no banner for " +
                           std::to_string(count) + " kills; showing it empty");
  }
  if (platform::Text* label = _fillText.Get()) {
    std::string text = info ? info->Text : std::string();
    // The banner's text is its label's localization key when the label carries one.
    using MonetizationFramework::Localization::LocalizedText;
    if (auto* localized = label->gameObject()->GetComponent<LocalizedText>()) {
      localized->SetKey(std::move(text));
    } else {
      label->SetText(std::move(text));
    }
  }
  SwitchVisibility(true, true);
  if (info) MonetizationFramework::SoundManager::SoundManager::Instance().PlaySxf(info->AudioName);
  // A later burst does not cancel this hide.
  platform::Ref<KillsUiElement> self(this);
  DelayManager::Instance().ExecuteInTime(_hideDelay, [self] {
    if (KillsUiElement* banner = self.Get()) banner->SwitchVisibility(false, true);
  });
}

void KillsUiElement::SwitchVisibility(bool isActive, bool isAnimated) {
  platform::Transform* root = _rootObject.Get();
  if (!root) return;
  // One change at a time: a show or hide in progress gives way to the newer one.
  _visibilityBlend.Kill();
  if (!isAnimated) {
    root->SetLocalScale(platform::Vector3::one() * (isActive ? _maxScale : 0.0f));
    return;
  }
  auto& tweens = platform::Engine::Current().GetSystem<platform::TweenSystem>();
  if (isActive) {
    root->SetLocalScale(platform::Vector3::zero());
    _visibilityBlend = tweens.Scale(root, _maxScale, _showDuration).SetEase(_showCurve);
  } else {
    _visibilityBlend = tweens.Scale(root, 0.0f, _hideDuration).SetEase(_hideCurve);
  }
}
