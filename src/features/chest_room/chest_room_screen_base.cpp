#include "features/chest_room/chest_room_screen_base.h"

#include "core/delays/delay_manager.h"
#include "features/chest_room/chest_room_manager.h"
#include "monetization/banner_controller.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "ui/framework/screens_manager.h"
#include "ui/widgets/reward_look.h"

void ChestRoomScreenBase::Create() {
  PopupBase::Create();
  ChestRoomManager& manager = ChestRoomManager::Instance();
  for (const auto& chest : chestRoomElements) {
    if (!chest) continue;
    chest->ButtonDownEvent.Add(this, &ChestRoomScreenBase::OnChestDown);
    chest->SetClosed(manager.Settings() ? manager.Settings()->ClosedElementSprite() : nullptr);
  }
  manager.OpenSlotEvent.Add(this, &ChestRoomScreenBase::OnOpenSlot);
  manager.AddSlotsEvent.Add(this, &ChestRoomScreenBase::OnAddSlots);
  manager.BaseSlotsIsOver.Add(this, &ChestRoomScreenBase::OnBaseSlotsOver);
  manager.AdditionalSlotsIsOver.Add(this, &ChestRoomScreenBase::OnAdditionalSlotsOver);
  manager.CloseChestRoomEvent.Add(this, &ChestRoomScreenBase::OnRoomClosed);
  _subscribed = true;
  if (ChestRoomRewardedPanel* panel = chestRoomRewardedPanel.Get()) {
    panel->RewardedKeysButtonDown.Add(this, &ChestRoomScreenBase::OnRefillAsked);
    panel->NoThanksButtonDown.Add(this, &ChestRoomScreenBase::CloseRoom);
  }
  if (continueButton) continueButton->onClick.Add(this, &ChestRoomScreenBase::CloseRoom);
}

void ChestRoomScreenBase::OnDestroy() {
  // The manager outlives the screens; a destroyed screen stops listening.
  if (!_subscribed) return;
  ChestRoomManager& manager = ChestRoomManager::Instance();
  manager.OpenSlotEvent.Remove(this, &ChestRoomScreenBase::OnOpenSlot);
  manager.AddSlotsEvent.Remove(this, &ChestRoomScreenBase::OnAddSlots);
  manager.BaseSlotsIsOver.Remove(this, &ChestRoomScreenBase::OnBaseSlotsOver);
  manager.AdditionalSlotsIsOver.Remove(this, &ChestRoomScreenBase::OnAdditionalSlotsOver);
  manager.CloseChestRoomEvent.Remove(this, &ChestRoomScreenBase::OnRoomClosed);
}

void ChestRoomScreenBase::Show() {
  PopupBase::Show();
  ChestRoomManager& manager = ChestRoomManager::Instance();
  if (int(chestRoomElements.size()) < kChestCount) {
    platform::Log::Error(ScreenName() + ".chestRoomElements: " +
                         std::to_string(chestRoomElements.size()) +
                         " chests, the room needs 9; it stays closed");
    ScreensManager::Instance().HidePopup(this, nullptr);
    return;
  }
  if (!manager.OpenChestRoom(false)) {
    ScreensManager::Instance().HidePopup(this, nullptr);
    return;
  }
  if (continueButton) continueButton->gameObject()->SetActive(false);
  if (chestRoomRewardedPanel) chestRoomRewardedPanel->DisablePanel();
  if (bestRewardImage && manager.BestReward()) RewardLook::ShowIcon(*bestRewardImage, *manager.BestReward());
  ShowKeys(true, 3);
  for (const auto& chest : chestRoomElements) {
    if (chest) chest->SetClosed(manager.Settings()->ClosedElementSprite());
  }
}

void ChestRoomScreenBase::ShowKeys(bool shown, int lit) {
  if (!chestRoomKeys) return;
  chestRoomKeys->gameObject()->SetActive(shown);
  if (shown) chestRoomKeys->SetKeysCount(lit);
}

void ChestRoomScreenBase::OnChestDown(ChestRoomElement* chest) {
  if (!IsActive() || chest->IsOpen()) return;
  lastPushedElement = chest;
  ChestRoomManager::Instance().TryOpenSlot();
}

void ChestRoomScreenBase::OnOpenSlot(Quorvane::ResourcesFramework::RewardSO* reward) {
  const ChestRoomChestData* visit = ChestRoomManager::Instance().ChestRoomData();
  if (chestRoomKeys && visit) chestRoomKeys->SetKeysCount(visit->baseSlots);
  if (ChestRoomElement* chest = lastPushedElement.Get()) chest->SetRewarded(reward);
}

void ChestRoomScreenBase::OnBaseSlotsOver() {
  ShowKeys(false, 0);
  if (chestRoomRewardedPanel) chestRoomRewardedPanel->EnablePanel();
}

void ChestRoomScreenBase::OnAddSlots() {
  if (chestRoomRewardedPanel) chestRoomRewardedPanel->DisablePanel();
  ShowKeys(true, 3);
}

void ChestRoomScreenBase::OnAdditionalSlotsOver() {
  ShowKeys(false, 0);
  if (chestRoomRewardedPanel) chestRoomRewardedPanel->DisablePanel();
  if (continueButton) continueButton->gameObject()->SetActive(true);
}

void ChestRoomScreenBase::OnRefillAsked() {
  ChestRoomManager::Instance().TryAddSlots();
}

void ChestRoomScreenBase::CloseRoom() {
  ChestRoomManager::Instance().CloseChestRoom();
}

void ChestRoomScreenBase::OnRoomClosed() {
  platform::Ref<ChestRoomScreenBase> self(this);
  DelayManager::Instance().ExecuteInTime(1.0f, [self] {
    if (ChestRoomScreenBase* screen = self.Get()) screen->OnClosed.Invoke();
  });
  BannerController::Instance().ShowBanner();
  ScreensManager::Instance().HidePopup(this, nullptr);
}
