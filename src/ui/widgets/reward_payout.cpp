#include "ui/widgets/reward_payout.h"

#include "platform/log/log.h"
#include "resources/i_skin_reward.h"
#include "resources/reward_types.h"
#include "ui/framework/screens_manager.h"
#include "ui/widgets/i_currency_flight_screen.h"

namespace RewardPayout {

using Quorvane::ResourcesFramework::ISkinReward;
using Quorvane::ResourcesFramework::RewardSO;
using Quorvane::ResourcesFramework::RewardTypes;
using Quorvane::ResourcesFramework::SkinState;

void Pay(RewardSO& reward, platform::Vector3 from) {
  auto* skin = dynamic_cast<ISkinReward*>(&reward);
  const bool skinWasLocked = skin && skin->CurrentSkinState() == SkinState::Locked;
  reward.Collect();
  if (skinWasLocked && skin->CurrentSkinState() != SkinState::Locked) skin->Use();
  reward.SaveCollected();
  if (reward.RewardType() != RewardTypes::CurrencyMain) return;
  auto* header = dynamic_cast<ICurrencyFlightScreen*>(
      ScreensManager::Instance().GetUniversalScreen<ScreenBase>());
  if (!header) return;  // paid all the same; there is no counter to fly to
  CurrencyAnimationSpawnInfo spawn;
  spawn.SpawnPosition = from;
  header->PlayCurrencyAnimation(RewardTypes::CurrencyMain, spawn, nullptr, nullptr);
}

}  // namespace RewardPayout
