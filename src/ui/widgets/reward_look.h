#pragma once

#include <string>

#include "platform/ui/image.h"
#include "resources/reward_so.h"

// How reward widgets show a reward.
namespace RewardLook {

// The reward's amount in decimal when it has one, else its text.
std::string AmountOrText(const Quorvane::ResourcesFramework::RewardSO& reward);
// The reward's icon; a skin's icon takes the colour of the first element of its look.
void ShowIcon(platform::Image& image, const Quorvane::ResourcesFramework::RewardSO& reward);
// `format` with "{0}" replaced by `value` (the whole format when it has no "{0}").
std::string Format(const std::string& format, const std::string& value);

}  // namespace RewardLook
