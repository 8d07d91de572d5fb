#pragma once

#include <optional>

#include "core/singletons/singleton_component.h"
#include "features/chest_room/chest_room_chest_data.h"
#include "features/chest_room/chest_room_settings.h"
#include "platform/events/event.h"

// The chest room: a visit gives three keys, each opening a chest that pays a reward of the
// current tier; twice, a watched rewarded ad gives three more keys and moves to the next tier.
// The third tier holds the room's best reward. Visits live in memory only.
class ChestRoomManager : public SingletonComponent<ChestRoomManager> {
 public:
  using RewardSO = Quorvane::ResourcesFramework::RewardSO;

  platform::Event<RewardSO*> OpenSlotEvent;
  platform::Event<> BaseSlotsIsOver;
  platform::Event<> AdditionalSlotsIsOver;
  platform::Event<> AddSlotsEvent;
  platform::Event<> CloseChestRoomEvent;

  // Starts a visit; false (reported) when the room's settings are unusable: no visit starts.
  bool OpenChestRoom(bool debug);
  // Spends a key on a chest: the drawn reward goes to OpenSlotEvent's listeners.
  void TryOpenSlot();
  // Three more keys for a watched rewarded ad; a failed ad changes nothing.
  void TryAddSlots();
  void AddSlots();
  void CloseChestRoom();
  RewardSO* AddRewardToPlayer();

  const ChestRoomChestData* ChestRoomData() const {
    return currentChestData ? &*currentChestData : nullptr;
  }
  RewardSO* BestReward() const { return bestReward; }
  const ChestRoomSettings* Settings() const { return chestRoomData; }

  template <class F>
  static void Reflect(F& f) {
    f.Field("chestRoomData", &ChestRoomManager::chestRoomData);
  }

 protected:
  // The price of entering the room; free here.
  virtual void SpendChestRoomCurrency() {}

 private:
  const ChestRoomSettings* chestRoomData = nullptr;
  RewardSO* bestReward = nullptr;
  std::optional<ChestRoomChestData> currentChestData;
};
