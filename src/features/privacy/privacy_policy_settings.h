#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/assets/asset.h"

// Where players must accept the privacy policy before playing, and the policy's texts (keys
// of the localization tables, one a label of the consent popup).
class PrivacyPolicySettings : public platform::Asset {
 public:
  std::vector<std::string> countriesWithPrivacy;
  std::vector<std::string> policyTexts;

  const std::vector<std::string>& PolicyTexts() const { return policyTexts; }
  // Compared exactly with the country the geo look-up reports.
  bool ContainsCountry(const std::string& country) const {
    return std::find(countriesWithPrivacy.begin(), countriesWithPrivacy.end(), country) !=
           countriesWithPrivacy.end();
  }

  template <class F>
  static void Reflect(F& f) {
    f.Field("countriesWithPrivacy", &PrivacyPolicySettings::countriesWithPrivacy)
        .Field("policyTexts", &PrivacyPolicySettings::policyTexts);
  }
};
