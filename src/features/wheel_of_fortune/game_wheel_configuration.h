/*
 * Adds a reward and a colour to each slice's data, and extends the usability check so that a
 * single slice without a reward keeps the whole wheel from being built.
 */
#pragma once

#include "features/wheel_of_fortune/base_wheel_configuration.h"
#include "platform/render/color.h"
#include "resources/reward_so.h"

namespace MonetizationFramework::WheelOfFortune {

// A slice of the game's wheel: the reward it pays and its colour.
struct GameWheelSliceConfiguration : BaseWheelSliceConfiguration {
  Quorvane::ResourcesFramework::RewardSO* reward = nullptr;
  platform::Color color = platform::Color::white();

  template <class F>
  static void Reflect(F& f) {
    // Without this call exceptionalReward would be missing from the fields reflected for a slice.
    BaseWheelSliceConfiguration::Reflect(f);
    f.Field("reward", &GameWheelSliceConfiguration::reward)
        .Field("color", &GameWheelSliceConfiguration::color);
  }
};

class GameWheelConfiguration : public BaseWheelConfiguration<GameWheelSliceConfiguration> {
 public:
  std::vector<std::string> Problems() const override {
    std::vector<std::string> problems = BaseWheelConfiguration::Problems();
    // Loops over the configurations present, not up to slicesCount, so a mismatch of the two
    // cannot lead past the end.
    for (size_t i = 0; i < sliceConfigurations.size(); ++i) {
      if (!sliceConfigurations[i].reward) {
        problems.push_back("sliceConfigurations[" + std::to_string(i) + "].reward: no reward");
      }
    }
    return problems;
  }
};

}  // namespace MonetizationFramework::WheelOfFortune
