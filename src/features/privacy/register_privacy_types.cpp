/*
 * Registers the privacy feature's types, each under a string equal to its class name: the settings
 * as an asset, the manager and the two screens as components.
 */
#include "features/privacy/register_privacy_types.h"

#include "features/privacy/example_privacy_policy_ui.h"
#include "features/privacy/privacy_policy_manager.h"
#include "platform/assets/type_registry.h"

void RegisterPrivacyTypes(platform::TypeRegistry& registry) {
  registry.RegisterAsset<PrivacyPolicySettings>("PrivacyPolicySettings");
  registry.RegisterComponent<PrivacyPolicyManager>("PrivacyPolicyManager");
  registry.RegisterComponent<PrivacyPolicyPopup>("PrivacyPolicyPopup");
  registry.RegisterComponent<ExamplePrivacyPolicyUI>("ExamplePrivacyPolicyUI");
}
