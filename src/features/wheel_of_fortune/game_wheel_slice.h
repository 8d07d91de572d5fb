#pragma once

#include "features/wheel_of_fortune/base_wheel_slice.h"
#include "features/wheel_of_fortune/game_wheel_configuration.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace MonetizationFramework::WheelOfFortune {

// A slice of the game's wheel: a wedge of the slice's colour with the reward's icon and amount
// half-way along its middle.
class GameWheelSlice : public BaseWheelSlice<GameWheelSliceConfiguration> {
 public:
  void Initialize(const GameWheelSliceConfiguration& config, int wheelIndex,
                  float sliceAngle) override;
  const GameWheelSliceConfiguration& Config() const { return _config; }

  template <class F>
  static void Reflect(F& f) {
    f.Field("_wedge", &GameWheelSlice::_wedge)
        .Field("_content", &GameWheelSlice::_content)
        .Field("_icon", &GameWheelSlice::_icon)
        .Field("_amount", &GameWheelSlice::_amount)
        .Field("_contentRadius", &GameWheelSlice::_contentRadius);
  }

 private:
  platform::Ref<platform::Image> _wedge;
  platform::Ref<platform::RectTransform> _content;
  platform::Ref<platform::Image> _icon;
  platform::Ref<platform::Text> _amount;
  float _contentRadius = 300.0f;
  GameWheelSliceConfiguration _config;
};

}  // namespace MonetizationFramework::WheelOfFortune
