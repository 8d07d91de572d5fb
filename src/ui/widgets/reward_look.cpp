#include "ui/widgets/reward_look.h"

#include "resources/i_has_amount.h"
#include "resources/i_skin_reward.h"
#include "resources/skin_info.h"

namespace RewardLook {

using namespace Quorvane::ResourcesFramework;

std::string AmountOrText(const RewardSO& reward) {
  if (const auto* amount = dynamic_cast<const IHasAmount*>(&reward)) {
    return std::to_string(amount->Amount());
  }
  return reward.Text();
}

void ShowIcon(platform::Image& image, const RewardSO& reward) {
  if (reward.Sprite()) image.SetSprite(reward.Sprite());
  platform::Color color = platform::Color::white();
  if (const auto* skin = dynamic_cast<const ISkinReward*>(&reward)) {
    const auto* look = dynamic_cast<const RendererSkinInfo*>(&skin->GetSkinInfo());
    if (look && !look->SkinElements.empty() && !look->SkinElements.front().Materials.empty()) {
      color = look->SkinElements.front().Materials.front();
    }
  }
  image.SetColor(color);
}

std::string Format(const std::string& format, const std::string& value) {
  std::string out = format;
  const size_t at = out.find("{0}");
  if (at != std::string::npos) out.replace(at, 3, value);
  return out;
}

}  // namespace RewardLook
