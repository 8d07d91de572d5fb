#pragma once

#include "platform/scene/component.h"

namespace MonetizationFramework::WheelOfFortune {

// The base of a slice widget, made once per slice from the wheel's template.
template <class T>
class BaseWheelSlice : public platform::Component {
 public:
  virtual void Initialize(const T& config, int wheelIndex, float sliceAngle) = 0;
};

}  // namespace MonetizationFramework::WheelOfFortune
