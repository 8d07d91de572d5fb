/*
 * Keeps the consent flag in the save library and decides by country whether the popup is needed.
 * The header's check calls ConsentFor with the geo answer: null means OnAccepted has already
 * fired, anything else is the popup's show data, whose callback stores the flag and fires
 * OnAccepted.
 */
#include "features/privacy/privacy_policy_manager.h"

#include "platform/engine/engine.h"
#include "platform/storage/storage_system.h"

namespace {

void DeleteSavedData() {
  platform::StorageSystem& storage = platform::StorageSystem::Get();
  storage.Preferences().DeleteAll();
  storage.Preferences().Save();
  storage.Library().DeleteAllFiles();
}

}  // namespace

bool PrivacyPolicyManager::IsAccepted() const {
  return platform::StorageSystem::Get().Library().Load(AcceptStorageKey, false);
}

void PrivacyPolicyManager::SetIsAccepted(bool accepted) {
  platform::StorageSystem::Get().Library().Save(AcceptStorageKey, accepted);
}

std::shared_ptr<PrivacyPolicyPopupInfo> PrivacyPolicyManager::ConsentFor(const GeoDataInfo& geo) {
  if (!privacyPolicySettings) {
    platform::Log::Error(
        "PrivacyPolicyManager: no privacyPolicySettings; no country asks for consent");
  }
  // The flag stays unset on this path, so the next check asks the look-up again.
  if (!privacyPolicySettings || !privacyPolicySettings->ContainsCountry(geo.country)) {
    AcceptInvoke();
    return nullptr;
  }
  auto info = std::make_shared<PrivacyPolicyPopupInfo>();
  info->Texts = privacyPolicySettings->PolicyTexts();
  // The callback may run after this component is gone; it then finds the Ref empty and does
  // nothing.
  platform::Ref<PrivacyPolicyManager> self(this);
  info->AcceptCallback = [self] {
    if (PrivacyPolicyManager* manager = self.Get()) {
      // Stored before the event, so a listener that reads IsAccepted already sees the new value.
      manager->SetIsAccepted(true);
      manager->AcceptInvoke();
    }
  };
  return info;
}

void PrivacyPolicyManager::RemoveData() {
  DeleteSavedData();
  // What the teardown of the running game writes is deleted too, before the game starts again.
  platform::Engine::Current().RequestFreshStart(DeleteSavedData);
}
