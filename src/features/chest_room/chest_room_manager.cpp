#include "features/chest_room/chest_room_manager.h"

#include "monetization/advertisement_manager.h"
#include "monetization/banner_controller.h"
#include "platform/log/log.h"

bool ChestRoomManager::OpenChestRoom(bool debug) {
  if (!chestRoomData) {
    platform::Log::Error("ChestRoomManager.chestRoomData: no chest room settings; the room stays closed");
    return false;
  }
  bool usable = true;
  for (const std::string& problem : chestRoomData->Problems()) {
    platform::Log::Error(chestRoomData->Path() + ": " + problem + " (the room stays closed)");
    usable = false;
  }
  if (!usable) return false;
  BannerController::Instance().HideBanner();
  ChestRoomChestData visit;
  visit.chestRewards[0] = chestRoomData->GetRewards(false).rewards;
  visit.chestRewards[1] = chestRoomData->GetRewards(false).rewards;
  ChestRoomRewardsReturnData best = chestRoomData->GetRewards(true);
  visit.chestRewards[2] = best.rewards;
  bestReward = best.bestReward;
  if (!debug) SpendChestRoomCurrency();
  currentChestData = std::move(visit);
  return true;
}

ChestRoomManager::RewardSO* ChestRoomManager::AddRewardToPlayer() {
  return currentChestData ? currentChestData->GetReward() : nullptr;
}

void ChestRoomManager::TryOpenSlot() {
  if (!currentChestData || currentChestData->baseSlots <= 0) return;
  RewardSO* reward = AddRewardToPlayer();
  currentChestData->baseSlots -= 1;
  OpenSlotEvent.Invoke(reward);
  if (currentChestData && currentChestData->baseSlots == 0) {
    if (currentChestData->canUnlockTimes <= 0) {
      AdditionalSlotsIsOver.Invoke();
    } else {
      BaseSlotsIsOver.Invoke();
    }
  }
}

void ChestRoomManager::TryAddSlots() {
  platform::Ref<ChestRoomManager> self(this);
  AdvertisementManager::Instance().ShowVideo(
      [self](bool watched) {
        if (ChestRoomManager* manager = self.Get(); manager && watched) manager->AddSlots();
      },
      "");
}

void ChestRoomManager::AddSlots() {
  if (currentChestData && currentChestData->AddSlots()) AddSlotsEvent.Invoke();
}

void ChestRoomManager::CloseChestRoom() {
  currentChestData.reset();
  CloseChestRoomEvent.Invoke();
}
