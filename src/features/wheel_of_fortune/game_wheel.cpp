#include "features/wheel_of_fortune/game_wheel.h"

#include "ui/widgets/reward_payout.h"

namespace MonetizationFramework::WheelOfFortune {

void GameWheel::OnStoppedOnIndex(int index) {
  GameWheelSlice* slice = WheelSlices[index];
  if (Quorvane::ResourcesFramework::RewardSO* reward = slice->Config().reward) {
    // The coins spring up from the middle of the wheel.
    RewardPayout::Pay(*reward, transform()->Position());
  }
  OnStopped.Invoke(index);
}

}  // namespace MonetizationFramework::WheelOfFortune
