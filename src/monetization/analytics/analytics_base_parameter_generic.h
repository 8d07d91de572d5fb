#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "monetization/analytics/analytics_base_parameter.h"

namespace MonetizationFramework::Analytics {

// A parameter asset whose value is a T (text, 64-bit integer or double).
template <class T>
class AnalyticsBaseParameterGeneric : public AnalyticsBaseParameter {
 public:
  AnalyticsParameter GetParameter() const override {
    return AnalyticsParameter(parameterName, parameterValue);
  }
  virtual void SetParameter(T value) { parameterValue = std::move(value); }
  // A missing text (null) is stored as empty text.
  void SetParameter(const char* value) requires std::is_same_v<T, std::string> {
    SetParameter(std::string(value ? value : ""));
  }

  template <class F>
  static void Reflect(F& f) {
    f.template Inherit<AnalyticsBaseParameter>().Field(
        "parameterValue", &AnalyticsBaseParameterGeneric::parameterValue);
  }

  T parameterValue{};
};

}  // namespace MonetizationFramework::Analytics
