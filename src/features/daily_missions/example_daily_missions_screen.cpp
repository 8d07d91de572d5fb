#include "features/daily_missions/example_daily_missions_screen.h"

#include "features/daily_missions/daily_mission_manager.h"
#include "localization/localized_text.h"
#include "monetization/advertisement_manager.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

using MonetizationFramework::Localization::LocalizedText;

namespace {

void SkipActiveMission(const std::string& type) {
  DailyMissionManager* manager = DailyMissionManager::Existing();
  if (!manager) return;
  auto it = manager->ActiveMissions().find(type);
  if (it != manager->ActiveMissions().end() && !it->second->IsCompleted())
    it->second->SkipMission();
}

}  // namespace

void ExampleDailyMissionsScreen::Show() {
  MonetizationBaseScreen::Show();
  DailyMissionManager::Instance().StartMissions();
  Listen(true);
  Refresh();
}

void ExampleDailyMissionsScreen::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  MonetizationBaseScreen::Hide(std::move(data));
  Listen(false);
}

void ExampleDailyMissionsScreen::OnDestroy() {
  Listen(false);
}

void ExampleDailyMissionsScreen::Listen(bool listen) {
  if (listen == _listening) return;
  _listening = listen;
  if (listen) {
    DailyMissionManager::Instance().OnNewMissionAdded.Add(
        this, &ExampleDailyMissionsScreen::OnNewMission);
  } else if (DailyMissionManager* manager = DailyMissionManager::Existing()) {
    manager->OnNewMissionAdded.Remove(this, &ExampleDailyMissionsScreen::OnNewMission);
  }
}

void ExampleDailyMissionsScreen::Refresh() {
  const auto& missions = DailyMissionManager::Instance().ActiveMissions();
  if (!_elementTemplate || !_elementsRoot) {
    platform::Log::Error(ScreenName() + ": _elementTemplate and _elementsRoot must be set");
    return;
  }
  while (_elements.size() < missions.size()) {
    auto* element = platform::Engine::Current().GetScene().Instantiate(*_elementTemplate,
                                                                       _elementsRoot->transform());
    element->ClaimClicked.Add(this, &ExampleDailyMissionsScreen::OnClaimClicked);
    element->SkipClicked.Add(this, &ExampleDailyMissionsScreen::OnSkipClicked);
    element->gameObject()->SetName("Mission" + std::to_string(_elements.size() + 1));
    if (auto* rect = element->gameObject()->GetComponent<platform::RectTransform>()) {
      rect->SetAnchoredPosition({0.0f, -_rowStep * float(_elements.size())});
    }
    _elements.emplace_back(element);
  }
  size_t index = 0;
  for (const auto& [type, mission] : missions) {
    DailyMissionScreenElement* element = _elements[index++].Get();
    if (!element) continue;
    element->gameObject()->SetActive(true);
    element->SetMission(type, *mission);
    element->SetSkipAvailable(!_adPlaying);
  }
  for (; index < _elements.size(); ++index) {
    if (auto* element = _elements[index].Get()) element->gameObject()->SetActive(false);
  }
  LocalizedText::Show(_statusText.Get(), _adPlaying         ? _adPlayingKey
                                         : missions.empty() ? _noMissionsKey
                                                            : "");
}

void ExampleDailyMissionsScreen::OnClaimClicked(DailyMissionScreenElement* element) {
  if (!IsActive()) return;
  const auto& missions = DailyMissionManager::Instance().ActiveMissions();
  auto it = missions.find(element->MissionType());
  if (it == missions.end() || !it->second->IsCompleted()) return;
  // The manager replaces the claimed mission and announces the new one, which refreshes.
  it->second->ClaimRewardMission();
  Refresh();
}

void ExampleDailyMissionsScreen::OnSkipClicked(DailyMissionScreenElement* element) {
  if (!IsActive() || _adPlaying) return;
  _adPlaying = true;
  Refresh();
  platform::Ref<ExampleDailyMissionsScreen> self(this);
  AdvertisementManager::Instance().ShowVideo(
      [self, type = element->MissionType()](bool watched) {
        // The skip is earned by the ad, even when the screen went while it played.
        if (watched) SkipActiveMission(type);
        if (ExampleDailyMissionsScreen* screen = self.Get()) screen->OnSkipAdEnded();
      },
      "");
}

void ExampleDailyMissionsScreen::OnSkipAdEnded() {
  _adPlaying = false;
  if (IsActive()) Refresh();
}
