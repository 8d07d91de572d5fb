#pragma once

#include <memory>

#include "core/singletons/singleton_component.h"
#include "features/privacy/privacy_policy_popup.h"
#include "features/privacy/privacy_policy_settings.h"
#include "monetization/remote/location_manager.h"
#include "platform/events/event.h"
#include "ui/framework/screens_manager.h"

// Makes sure players in the listed countries accepted the privacy policy before going on: a
// check passes at once when the policy was accepted, asks the geo look-up for the country, and
// shows the consent popup only for a listed country. Also removes every saved datum on request.
class PrivacyPolicyManager : public SingletonComponent<PrivacyPolicyManager> {
 public:
  static constexpr const char* AcceptStorageKey = "is_privacy_policy_accepted";

  platform::Event<> OnAccepted;
  platform::Ref<PrivacyPolicySettings> privacyPolicySettings;

  bool IsAccepted() const;
  void SetIsAccepted(bool accepted);

  // OnAccepted fires when the player may go on: at once when accepted before, once the geo
  // look-up answered with a country not listed (or failed; nothing is stored then), or when the
  // player accepted in popup T. A popup closed without accepting fires nothing.
  template <class T>
  void CheckPrivacyPolicy() {
    if (IsAccepted()) {
      AcceptInvoke();
      return;
    }
    platform::Ref<PrivacyPolicyManager> self(this);
    LocationManager::Instance().GetGeographicalCoordinates([self](const GeoDataInfo& geo) {
      PrivacyPolicyManager* manager = self.Get();
      if (!manager) return;
      if (auto info = manager->ConsentFor(geo)) ScreensManager::Instance().ShowPopup<T>(info);
    });
  }

  // Empties the preferences store and deletes every save file, then starts the game afresh
  // (its services read their data again, now empty) without ending the app.
  void RemoveData();
  void AcceptInvoke() { OnAccepted.Invoke(); }

  template <class F>
  static void Reflect(F& f) {
    f.Field("privacyPolicySettings", &PrivacyPolicyManager::privacyPolicySettings);
  }

 private:
  // The popup's show data when the country of `geo` is listed; none (and OnAccepted fired)
  // when it is not.
  std::shared_ptr<PrivacyPolicyPopupInfo> ConsentFor(const GeoDataInfo& geo);
};
