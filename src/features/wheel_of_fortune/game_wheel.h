#pragma once

#include "features/wheel_of_fortune/base_wheel.h"
#include "features/wheel_of_fortune/game_wheel_configuration.h"
#include "features/wheel_of_fortune/game_wheel_slice.h"
#include "platform/events/event.h"

namespace MonetizationFramework::WheelOfFortune {

// The game's wheel: the slice it stops on pays its reward (coins fly to the header).
class GameWheel
    : public BaseWheel<GameWheelSlice, GameWheelConfiguration, GameWheelSliceConfiguration> {
 public:
  // Fired with the slice a spin stopped on, after its reward was paid.
  platform::Event<int> OnStopped;

  template <class F>
  static void Reflect(F& f) {
    BaseWheel::Reflect(f);
  }

 protected:
  void OnStoppedOnIndex(int index) override;
};

}  // namespace MonetizationFramework::WheelOfFortune
