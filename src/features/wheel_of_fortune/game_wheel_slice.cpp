/*
 * Dresses one wheel slice as a wedge of the slice's angle, with the reward's icon and amount on
 * its middle line. The configuration is copied, and the wheel later reads the reward to pay from
 * that copy.
 */
#include "features/wheel_of_fortune/game_wheel_slice.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "ui/widgets/reward_look.h"

namespace MonetizationFramework::WheelOfFortune {

void GameWheelSlice::Initialize(const GameWheelSliceConfiguration& config, int /*wheelIndex*/,
                                float sliceAngle) {
  _config = config;
  if (platform::Image* wedge = _wedge.Get()) {
    // A counter-clockwise sweep from the right edge: the wedge spans 0 to sliceAngle degrees.
    wedge->SetType(platform::ImageType::Filled);
    wedge->SetFillMethod(platform::ImageFillMethod::Radial360);
    wedge->SetFillOrigin(1);
    wedge->SetFillClockwise(false);
    // The share of a full circle: with 8 slices of 45 degrees, 0.125.
    wedge->SetFillAmount(sliceAngle / 360.0f);
    wedge->SetColor(config.color);
  }
  if (platform::RectTransform* content = _content.Get()) {
    // For a 90-degree slice and the default radius of 300, the middle is at 45 degrees, so the
    // content sits near (212, 212) and is turned by -45 degrees.
    const float middle = sliceAngle * 0.5f * platform::Mathf::Deg2Rad;
    content->SetAnchoredPosition(
        {std::cos(middle) * _contentRadius, std::sin(middle) * _contentRadius});
    // Upright along the slice's middle, pointing outwards.
    content->transform()->SetLocalEulerAngles({0.0f, 0.0f, sliceAngle * 0.5f - 90.0f});
  }
  if (config.reward) {
    if (_icon) RewardLook::ShowIcon(*_icon, *config.reward);
    if (_amount) _amount->SetText(RewardLook::AmountOrText(*config.reward));
  }
}

}  // namespace MonetizationFramework::WheelOfFortune
